// A teacher and two students of one class group, as ordinary users of this machine, made once when missing.
#pragma once

#include <QString>
#include <string>
#include <sys/types.h>

struct TClassUser {
    QString Name;
    uid_t Uid = 0;
    // The user's own group, which only that user is in.
    gid_t OwnGroup = 0;
};

struct TClassUsers {
    TClassUser Teacher;
    TClassUser Student;
    // The classmate who attacks the student's games.
    TClassUser Rival;
    QString ClassName;
    gid_t Class = 0;
};

// Finds the users zelmar-teacher, zelmar-student and zelmar-rival and their group zelmar-class, making
// whichever is missing (useradd, groupadd: as root only). Why they cannot be had; empty when they are.
std::string FindClassUsers(TClassUsers& users);
