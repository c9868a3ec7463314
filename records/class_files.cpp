// MakeClassFiles: each file made only where none stands, never through a link, with its folder's group.
#include "records/class_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "records/history_format.h"
#include "records/table_entry.h"
#include "records/table_write.h"

namespace {

// Makes the file, empty, with the mode and its folder's group; `existed` when one stood there already.
TTableTrouble MakeFile(const QString& path, mode_t mode, bool& existed)
{
    TTableEntry entry;
    if (const TTableTrouble trouble = FindTableEntry(QFile::encodeName(path).toStdString(), TWalkRules{true}, entry))
        return trouble;
    existed = entry.Found.Exists;
    if (existed)
        return {};
    const TFd fd(entry.Folder.OpenEntry(entry.Name, O_WRONLY | O_CREAT | O_EXCL, mode));
    if (!fd.Valid()) {
        existed = errno == EEXIST;
        return existed ? TTableTrouble() : WriteFailure(errno);
    }
    // The umask would take the class's write off; the group is the folder's, so that the class can reach it.
    if (::fchown(fd.Get(), static_cast<uid_t>(-1), entry.Folder.Stat().st_gid) != 0 || ::fchmod(fd.Get(), mode) != 0) {
        const int error = errno;
        ::unlinkat(entry.Folder.Fd(), entry.Name.c_str(), 0);
        return WriteFailure(error);
    }
    return {};
}

} // namespace

TClassFiles MakeClassFiles(const QString& path)
{
    TClassFiles made;
    if (!QDir::isAbsolutePath(path)) {
        made.TableTrouble = TNotKept::NotAbsolute;
        return made;
    }
    if ((made.TableTrouble = MakeFile(path, ClassTableMode, made.TableExisted)))
        return made;
    const QString history = QFileInfo(path).dir().filePath(QString::fromLatin1(ClassHistoryFileName));
    made.HistoryTrouble = MakeFile(history, ClassHistoryMode, made.HistoryExisted);
    return made;
}
