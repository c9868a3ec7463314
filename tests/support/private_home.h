// What a game a test starts may read of the machine: nothing of the user's or the administrator's settings.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A template for QTemporaryDir in /tmp, which every user can reach whatever TMPDIR names: the place for what
// a test shares with another user.
QString SharedTemporaryTemplate();

// Gives the game a home and a system settings folder of its own under `folder` (both made here), so that a
// class table named in /etc/xdg/Zelmar/Zelmar.conf, or the user's own settings, never reach it.
void UsePrivateHome(QProcessEnvironment& env, const QString& folder);

// Copies into `dir` the files the environment names that another user may not be able to read where they
// are (the offscreen platform's screen, the leak checker's suppressions, under a private checkout), makes
// `dir` readable by all, and names the copies instead.
void UseCopiesAnotherUserCanRead(QProcessEnvironment& env, const QTemporaryDir& dir);
