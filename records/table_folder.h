// The table's folder held open by descriptor, so that every entry in it is checked and opened in the same folder.
#pragma once

#include <QString>
#include <string>
#include <sys/stat.h>
#include <utility>

// A file descriptor closed when it goes out of scope; closing a table's descriptor also lets go of its lock.
class TFd {
public:
    TFd() = default;
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() { Close(); }
    TFd(TFd&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
    TFd& operator=(TFd&& other) noexcept
    {
        if (this != &other) {
            Close();
            FFd = std::exchange(other.FFd, -1);
        }
        return *this;
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    void Close();

private:
    int FFd = -1;
};

// What the protected-symlinks rule makes of an entry.
enum class TEntryLinks {
    Missing,  // no entry of that name
    Plain,    // an entry that is not a link
    Link,     // a link that may be followed: outside a world-writable sticky folder, or owned by the
              // player or the folder's owner
    Planted,  // a link in such a folder owned by someone else: never followed
};

class TTableFolder {
public:
    // Opens the folder; false with errno set when it cannot be opened.
    bool Open(const QString& path);
    int Fd() const { return FFd.Get(); }
    // World-writable and sticky, as /tmp is: other users may put entries in it.
    bool Shared() const;

    // The entry as the kernel's protected-symlinks rule sees it, whether or not the machine enforces the rule.
    TEntryLinks Links(const std::string& name) const;
    // openat() in the folder; in a shared folder the last part is not followed unless it is a link that may be.
    int OpenEntry(const std::string& name, int flags, TEntryLinks links, mode_t mode = 0) const;
    // fstatat() in the folder, following the entry just as OpenEntry does.
    int StatEntry(const std::string& name, TEntryLinks links, struct stat& st) const;

private:
    int NoFollow(TEntryLinks links) const;

    TFd FFd;
    struct stat FStat {};
};
