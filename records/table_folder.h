// A folder held open by descriptor (O_PATH), so that every entry in it is looked at and opened in the same folder.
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

// An entry of a folder as it is, a link not followed.
struct TFolderEntry {
    bool Exists = false;
    struct stat Stat {};
    // Where a link points, read from the very link that Stat describes.
    std::string LinkTarget;

    bool IsLink() const { return Exists && S_ISLNK(Stat.st_mode); }
};

class TTableFolder {
public:
    // Opens the root folder; false with errno set.
    bool OpenRoot();
    // Opens the folder `name` in `from`, a link not followed (ENOTDIR for a link or a file); ".." is the
    // parent. An automounted share there is mounted. False with errno set.
    bool OpenChild(const TTableFolder& from, const std::string& name);
    // A second descriptor of the same folder; false with errno set.
    bool CopyOf(const TTableFolder& other);
    int Fd() const { return FFd.Get(); }
    const struct stat& Stat() const { return FStat; }

    // Users other than its owner may write it, by its group or by everyone, sticky or not: any of them may
    // have put an entry there.
    bool OthersMayWrite() const;
    // Whether a link found here may be followed: in a folder others may write, only one of its owner's or the
    // player's (stricter than the kernel's fs.protected_symlinks, whatever it is set to); in any other folder,
    // every link.
    bool MayFollow(const struct stat& link) const;

    // The entry, a link not followed and nothing opened, so that a pipe or a device cannot block;
    // false with errno set when it cannot be looked at (a missing entry can).
    bool Look(const std::string& name, TFolderEntry& entry) const;
    // openat() in the folder, never following a link: one put there since the entry was looked at is refused.
    int OpenEntry(const std::string& name, int flags, mode_t mode = 0) const;
    // fstatat() of the entry itself, a link not followed.
    int StatEntry(const std::string& name, struct stat& st) const;

private:
    bool Keep(int fd);

    TFd FFd;
    struct stat FStat {};
};
