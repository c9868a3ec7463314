// Links and owners: root never follows a planted link, and a class table keeps its owner, group and mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/name_form.h"
#include "app/record_form.h"
#include "records/table_store.h"
#include "tests/records/records_support.h"
#include "tests/records/table_player.h"
#include "tests/support/native_path.h"
#include "tests/support/private_home.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"

namespace {

// Both ids start at 0, which is root's own, so a test may use them only after Nobody has returned
// true; with the defaults a planted link would be root's link.
struct Ids {
    uid_t User = 0;
    gid_t Group = 0;
};

// The user nobody and the group nogroup, as setpriv gives them to the ordinary-user tests.
bool Nobody(Ids& ids)
{
    const passwd* user = getpwnam("nobody");
    const group* grp = getgrnam("nogroup");
    // Both lookups return null for a name the system does not have. The ids are then left as they
    // were, and the calling test skips itself instead of going on with root's ids.
    if (!user || !grp)
        return false;
    ids = {user->pw_uid, grp->gr_gid};
    return true;
}

// lstat describes the link itself and not the file it leads to. The checks with S_ISLNK depend on
// this: a plain stat would report the target, and a link that is still there would look like a
// regular file.
struct stat Stat(const QString& path)
{
    struct stat st {};
    ::lstat(Path8(path).c_str(), &st);
    return st;
}

// How many descriptors of this process have the file open.
int OpenHere(const QString& path)
{
    // Counts descriptors, not files, so a file opened twice counts twice. The test of the swapped
    // link waits for 2: the descriptor it holds itself and the one the game has opened.
    int count = 0;
    const QString fds = QStringLiteral("/proc/self/fd/");
    // The entries are links, and those of pipes and sockets lead to no real path; QDir lists such
    // links only with the System flag.
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink writes no closing zero byte, so the string below is built from the returned
        // size. A descriptor that is gone by now, such as the one the listing itself used, gives
        // -1 and is not counted.
        const ssize_t size = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof target);
        count += size > 0 && std::string(target, static_cast<size_t>(size)) == Path8(path);
    }
    return count;
}

} // namespace

TEST(RecordLinks, RootNeverFollowsALinkPlantedInAFolderOthersMayWrite)
{
    Ids nobody;
    if (geteuid() != 0 || !Nobody(nobody))
        GTEST_SKIP() << "only root can plant another user's link, and only root is at risk of following it";
    // Where the new result must end up: in the file behind the link, in the real table beside the
    // link, or nowhere, with a message in place of the name prompt.
    enum Outcome { IntoTarget, IntoTable, Refused };
    // The rows fix one rule: a link at the table's path is followed if it belongs to root or to
    // the folder's owner, or if nobody else may write the folder. Another user's link in a folder
    // open to a group or to all is refused, with or without the sticky bit (01000).
    const struct {
        const char* what;
        mode_t folderMode;
        const char* entry;    // the link's name
        bool nobodysLink;     // else root's own
        bool nobodysFolder;
        Outcome outcome;
    } cases[] = {
        {"another user's table link in a sticky folder all may write", 01777, "zelmar.dat", true, false, Refused},
        {"another user's link in a sticky folder a group may write", 01775, "zelmar.dat", true, false, Refused},
        {"another user's link in a folder a group may write", 02775, "zelmar.dat", true, false, Refused},
        {"another user's link in a folder all may write, not sticky", 0777, "zelmar.dat", true, false, Refused},
        {"another user's link beside the table, where a lock file once was", 01777, "zelmar.dat.lock", true, false, IntoTable},
        {"the player's own link in a sticky folder all may write", 01777, "zelmar.dat", false, false, IntoTarget},
        {"the folder owner's link in a sticky folder all may write", 01777, "zelmar.dat", true, true, IntoTarget},
        {"the folder owner's link in a folder a group may write", 02775, "zelmar.dat", true, true, IntoTarget},
        {"another user's link in a folder only its owner may write", 0755, "zelmar.dat", true, false, IntoTarget},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir shared;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("precious"));
        ASSERT_TRUE(SaveRecordFile(target, {"  900 Target"}));
        const std::string targetBytes = ReadBytes(target);
        ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), c.folderMode), 0);
        // The folder is made by root. Giving it to nobody makes the link's owner and the folder's
        // owner the same user, which turns a refused link into one that is followed.
        if (c.nobodysFolder) {
            ASSERT_EQ(::chown(Path8(shared.path()).c_str(), nobody.User, nobody.Group), 0);
        }
        const QString table = shared.filePath(QStringLiteral("zelmar.dat"));
        const QString link = shared.filePath(QString::fromLatin1(c.entry));
        // Only the lock file row needs a table of its own: its link is zelmar.dat.lock, so
        // zelmar.dat is still free. In the other rows the link takes the table's name, and a file
        // saved there first would make symlink fail.
        if (link != table) {
            ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
        }
        ASSERT_EQ(::symlink(Path8(target).c_str(), Path8(link).c_str()), 0);
        // lchown changes the owner of the link; chown would go through it and give away the
        // target.
        if (c.nobodysLink) {
            ASSERT_EQ(::lchown(Path8(link).c_str(), nobody.User, nobody.Group), 0);
        }
        const std::string tableBytes = ReadBytes(table);

        ScriptedWorld world;
        TRecordForm form;
        form.SetRecordPath(table);
        QString told;
        // One dialog is scripted for each row, either the message or the name prompt. A refusal
        // must come before the prompt, so one dialog shown is right for every outcome.
        world.Modal.Then(c.outcome == Refused ? Told(told) : TypedName(QStringLiteral("Root")));
        AddResultAndWait(form, 20000);
        EXPECT_EQ(world.Modal.Shown(), 1);
        EXPECT_TRUE(S_ISLNK(Stat(link).st_mode)) << "the link itself stays";
        TRecordLines lines;
        if (c.outcome == IntoTarget) {
            ASSERT_TRUE(LoadRecordFile(target, lines));
            EXPECT_EQ(lines.front(), "20000 Root");
        } else {
            // Holds for the refused rows and for the lock file row: the bytes are compared, so
            // even a rewrite with the same lines in another form would be noticed.
            EXPECT_EQ(ReadBytes(target), targetBytes);
        }
        if (c.outcome == IntoTable) {
            ASSERT_TRUE(LoadRecordFile(table, lines));
            EXPECT_EQ(lines.front(), "20000 Root");
        }
        if (c.outcome == Refused) {
            EXPECT_EQ(told, NotKeptSentence(TNotKept::PlantedLink, table));
            EXPECT_EQ(ReadBytes(table), tableBytes);
        }
        ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), 0700), 0);
    }
}

// Between the check of the folder and the open, another user may swap the table for a link: never followed.
TEST(RecordLinks, ALinkPlantedWhileTheGameWaitsForTheTableIsNeverFollowed)
{
    Ids nobody;
    if (geteuid() != 0 || !Nobody(nobody))
        GTEST_SKIP() << "only root can plant another user's link, and only root is at risk of following it";
    QTemporaryDir shared;
    QTemporaryDir elsewhere;
    // Sticky and open to all, as in the first row of the test above, so a link owned by nobody
    // must be refused here.
    ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), 01777), 0);
    const QString target = elsewhere.filePath(QStringLiteral("precious"));
    ASSERT_TRUE(SaveRecordFile(target, {"  900 Target"}));
    const std::string targetBytes = ReadBytes(target);
    const QString table = shared.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));

    // The table's lock, held here, keeps the game waiting after it has looked at the folder.
    const int held = ::open(Path8(table).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // Zeroed fields matter: a start and length of 0 cover the whole file however far it grows, and
    // a lock of an open file description requires l_pid to be 0.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // This lock belongs to the open file description, not to the process. The game runs in a
    // thread of this same process, and an ordinary fcntl lock would not keep it out.
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
    TTableOutcome outcome;
    TLockLimits limits;
    // The wait has to outlast the swap below; if it ran out first, the update could end because of
    // the lock and not because of the link.
    limits.Wait = std::chrono::milliseconds(60000);
    // The thread writes to outcome by reference, so outcome is read only after join. Until then
    // the checks are EXPECT and not ASSERT: an early return would destroy a running std::thread,
    // which ends the whole program.
    std::thread game([&] {
        outcome = UpdateRecordTable(TRecordPlace{table, {}, false}, [](TRecordLines& lines) {
            lines.insert(lines.begin(), "20000 Root");
            return true;
        }, nullptr, limits);
    });
    // The game has looked at the folder and opened the table: it waits for the lock held here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenHere(table) == 2; }, 60000));
    // The name must go first, since symlink does not replace an existing entry. The old file lives
    // on through the open descriptors, so the game is left waiting on a file that no longer has
    // the table's name.
    EXPECT_EQ(::unlink(Path8(table).c_str()), 0);
    EXPECT_EQ(::symlink(Path8(target).c_str(), Path8(table).c_str()), 0);
    // Done while the lock is still held, so that the link already belongs to nobody when closing
    // the descriptor lets the game go on.
    EXPECT_EQ(::lchown(Path8(table).c_str(), nobody.User, nobody.Group), 0);
    ::close(held);
    game.join();

    EXPECT_EQ(outcome.Trouble, TTableTrouble(TNotKept::PlantedLink));
    EXPECT_TRUE(S_ISLNK(Stat(table).st_mode)) << "the link itself stays";
    EXPECT_EQ(ReadBytes(target), targetBytes);
    ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), 0700), 0);
}

TEST(RecordLinks, AClassTableKeepsItsOwnerGroupAndModeAfterAStudentsResult)
{
    PLAYER_OR_TEST();
    Ids nobody;
    if (geteuid() != 0 || !Nobody(nobody))
        GTEST_SKIP() << "a table owned by another user needs root to set up";
    // In the first folder the group cannot create or rename files, so the result has to go into
    // the existing file. In the second it can, and a replacement file made by the student would
    // carry the student's user id, which the checks at the end would catch.
    const struct {
        const char* what;
        mode_t folderMode; // the class folder, the teacher's (root's), of the students' group
    } cases[] = {
        {"in the teacher's folder", 0755},
        {"in a folder the class may write", 02775},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir(SharedTemporaryTemplate());
        QTemporaryDir settings(SharedTemporaryTemplate());
        // QTemporaryDir makes its folder with mode 0700; the student, another user, could not pass
        // through it to the class folder.
        ASSERT_EQ(::chmod(Path8(dir.path()).c_str(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("class"));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(Path8(folder).c_str(), 0, nobody.Group), 0);
        ASSERT_EQ(::chmod(Path8(folder).c_str(), c.folderMode), 0);
        const QString table = folder + QStringLiteral("/zelmar.dat");
        ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
        ASSERT_EQ(::chown(Path8(table).c_str(), 0, nobody.Group), 0);
        // The group's write bit in 0664 is what lets the student change a table that belongs to
        // root.
        ASSERT_EQ(::chmod(Path8(table).c_str(), 0664), 0);
        // Taken after the last chown and chmod, so it shows the table exactly as the student's
        // game finds it.
        const struct stat before = Stat(table);
        ASSERT_TRUE(QDir(settings.path()).mkpath(QStringLiteral("Zelmar")));
        WriteBytes(settings.filePath(QStringLiteral("Zelmar/Zelmar.conf")), "[Records]\nTable=" + Path8(table) + "\n");
        ASSERT_EQ(::chmod(Path8(settings.path()).c_str(), 0755), 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), settings.path());
        // With no usable home folder, the table's path has to come from the settings folder named
        // above.
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        TPlayer student(TPlayerPart{"add", {}, 20000}, env, TPlayerUser());
        ASSERT_TRUE(student.WaitFor("prompt")) << student.Output().toStdString();
        student.Type("Student");
        EXPECT_TRUE(student.WaitFor("done")) << student.Output().toStdString();
        EXPECT_TRUE(student.Finish());
        EXPECT_FALSE(student.Output().contains("told")) << student.Output().toStdString();

        const struct stat after = Stat(table);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        // st_mode holds the file type as well as the permission bits, so this also shows that the
        // table is still a regular file.
        EXPECT_EQ(after.st_mode, before.st_mode);
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(table, lines));
        EXPECT_EQ(lines.front(), "20000 Student");
    }
}
