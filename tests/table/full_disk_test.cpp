// A real full disk, not a file size limit: a small tmpfs of the test's own, filled to its last page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

#include "app/name_form.h"
#include "app/records_keeper.h"
#include "tests/table/private_mounts.h"
#include "tests/table/table_support.h"
#include "tests/support/native_path.h"
#include "tests/support/scripted.h"
#include "tests/app/table_waits.h"

namespace {

// Writes a file until the disk takes no more; false when it stopped for another reason.
bool FillTheDisk(const QString& path)
{
    const int fd = ::open(Path8(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string chunk(4096, 'f');
    ssize_t put = 0;
    while ((put = ::write(fd, chunk.data(), chunk.size())) > 0) {
    }
    const bool full = put < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace

TEST(RecordFullDisk, ARealFullDiskIsToldInItsOwnWordsAndTheTableStaysWhole)
{
    IN_PRIVATE_MOUNTS(run);
    QTemporaryDir mountPoint;
    ASSERT_EQ(::mount("zelmar-full", Path8(mountPoint.path()).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755"), 0)
        << std::strerror(errno);
    const struct {
        const char* what;
        bool othersTable; // another user's table is written in place, after room is made for it
    } cases[] = {
        {"the player's own table, replaced", false},
        {"another user's table, written in place", true},
    };
    const passwd* nobody = ::getpwnam("nobody");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.othersTable && (!run.RealRoot || !nobody)) {
            std::printf("not played: %s (a user namespace owns no other user's file)\n", c.what);
            continue;
        }
        const QString folder = mountPoint.filePath(QString::fromLatin1(c.othersTable ? "others" : "own"));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString table = folder + QStringLiteral("/zelmar.dat");
        ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
        if (c.othersTable) {
            ASSERT_EQ(::chown(Path8(table).c_str(), nobody->pw_uid, static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(::chmod(Path8(table).c_str(), 0666), 0);
        }
        const std::string before = ReadBytes(table);
        const QString filler = mountPoint.filePath(QStringLiteral("filler"));
        ASSERT_TRUE(FillTheDisk(filler));

        ScriptedWorld world;
        TResultDesk form;
        form.Keeper.SetPath(table);
        // A name of more than a page, so that the table needs a page the disk has not got.
        world.Modal.Then(TypedName(QString(5000, QChar(u'я'))));
        QString told;
        world.Modal.Then(Told(told));
        AddResultAndWait(form, 20000);
        EXPECT_EQ(world.Modal.Shown(), 2);
        EXPECT_EQ(told, NotKeptSentence(TNotKept::DiskFull, table));
        EXPECT_EQ(ReadBytes(table), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("zelmar.dat")});
        ASSERT_TRUE(QFile::remove(filler));
    }
    EXPECT_EQ(::umount(Path8(mountPoint.path()).c_str()), 0);
}
