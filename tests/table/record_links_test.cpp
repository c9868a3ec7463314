// Links and owners: root never follows a planted link, and a class table keeps its owner, group and mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/name_form.h"
#include "app/records_keeper.h"
#include "records/table_store.h"
#include "tests/table/table_support.h"
#include "tests/table/table_player.h"
#include "tests/support/class_users.h"
#include "tests/support/native_path.h"
#include "tests/support/private_home.h"
#include "tests/support/scripted.h"
#include "tests/app/table_waits.h"

namespace {

struct Ids {
    uid_t User = 0;
    gid_t Group = 0;
};

// The user nobody and the group nogroup, as setpriv gives them to the ordinary-user tests.
bool Nobody(Ids& ids)
{
    // getpwnam and getgrnam return null for an unknown name; the caller then skips its test. The
    // numbers are copied out, because the returned records belong to the C library and may be
    // overwritten by a later call.
    const passwd* user = getpwnam("nobody");
    const group* grp = getgrnam("nogroup");
    if (!user || !grp)
        return false;
    ids = {user->pw_uid, grp->gr_gid};
    return true;
}

// Uses lstat, so a link is described itself and not the file it leads to. When the path does not
// exist the zeroed structure comes back, and S_ISLNK on its mode is false.
struct stat Stat(const QString& path)
{
    struct stat st {};
    ::lstat(Path8(path).c_str(), &st);
    return st;
}

// How many descriptors of this process have the file open.
int OpenHere(const QString& path)
{
    int count = 0;
    const QString fds = QStringLiteral("/proc/self/fd/");
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink adds no terminating zero, so the string is built from the returned size. A
        // descriptor closed since the listing, such as the one the listing itself used, gives -1
        // and is not counted.
        const ssize_t size = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof target);
        // The kernel reports the resolved path, so the given path must contain no links for the
        // two to match. Once a file is unlinked, its entry gains a " (deleted)" suffix and no
        // longer matches.
        count += size > 0 && std::string(target, static_cast<size_t>(size)) == Path8(path);
    }
    return count;
}

} // namespace

// Each case puts a link in a folder, lets root's game add a result of 20000, and then checks which
// file received it: the link's target, the table itself, or neither.
TEST(RecordLinks, RootNeverFollowsALinkPlantedInAFolderOthersMayWrite)
{
    Ids nobody;
    if (geteuid() != 0 || !Nobody(nobody))
        GTEST_SKIP() << "only root can plant another user's link, and only root is at risk of following it";
    // IntoTarget means the link is followed, IntoTable that it is ignored and the real table
    // beside it changes, Refused that nothing is written and the player gets a message.
    enum Outcome { IntoTarget, IntoTable, Refused };
    // Taken together, the cases of a linked table expect it to be followed when the link belongs
    // to root or to the folder's owner, or when nobody but the owner may write in the folder. For
    // example, mode 01777 with nobody's link in root's folder is refused, but the same link in
    // nobody's own folder is followed.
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
        // QTemporaryDir makes its folder with mode 0700, so the mode under test has to be set
        // explicitly; chmod, unlike mkdir, is not reduced by the umask.
        ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), c.folderMode), 0);
        if (c.nobodysFolder) {
            ASSERT_EQ(::chown(Path8(shared.path()).c_str(), nobody.User, nobody.Group), 0);
        }
        const QString table = shared.filePath(QStringLiteral("zelmar.dat"));
        const QString link = shared.filePath(QString::fromLatin1(c.entry));
        // Only the "zelmar.dat.lock" case has a real table next to the link; in the others the
        // link itself takes the table's name, and a table saved there would make symlink fail.
        if (link != table) {
            ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
        }
        ASSERT_EQ(::symlink(Path8(target).c_str(), Path8(link).c_str()), 0);
        if (c.nobodysLink) {
            // lchown changes the owner of the link; chown would follow it and give away the target
            // instead.
            ASSERT_EQ(::lchown(Path8(link).c_str(), nobody.User, nobody.Group), 0);
        }
        const std::string tableBytes = ReadBytes(table);

        ScriptedWorld world;
        TResultDesk form;
        form.Keeper.SetPath(table);
        QString told;
        // The script has to be ready before the result is added. A refused table brings the
        // message without first asking for a name; otherwise the one dialog is the name form.
        world.Modal.Then(c.outcome == Refused ? Told(told) : TypedName(QStringLiteral("Root")));
        AddResultAndWait(form, 20000);
        // Exactly one dialog: no name is asked for a result that cannot be kept, and no message
        // follows one that was.
        EXPECT_EQ(world.Modal.Shown(), 1);
        EXPECT_TRUE(S_ISLNK(Stat(link).st_mode)) << "the link itself stays";
        TRecordLines lines;
        if (c.outcome == IntoTarget) {
            ASSERT_TRUE(LoadRecordFile(target, lines));
            // 20000 beats the 900 already there, so the new result has to be the first line.
            EXPECT_EQ(lines.front(), "20000 Root");
        } else {
            // Covers both other outcomes: whether the link was ignored or refused, the file it
            // points at keeps every byte.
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
    ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), 01777), 0);
    const QString target = elsewhere.filePath(QStringLiteral("precious"));
    ASSERT_TRUE(SaveRecordFile(target, {"  900 Target"}));
    const std::string targetBytes = ReadBytes(target);
    const QString table = shared.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));

    // The table's lock, held here, keeps the game waiting after it has looked at the folder.
    const int held = ::open(Path8(table).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The braces zero l_start and l_len, which with SEEK_SET locks the whole file, and l_pid,
    // which has to be 0 for an open file description lock.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // The lock belongs to the open file description and not to the process, so it also holds back
    // the game's thread in this same process. An ordinary F_SETLK lock would not conflict with
    // another one taken by the same process.
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
    TTableOutcome outcome;
    TLockLimits limits;
    // As long as the wait for the second descriptor below, so that on a slow machine the game does
    // not give up before the swap has been made.
    limits.Wait = std::chrono::milliseconds(60000);
    // The thread writes to outcome and reads limits by reference, so both must outlive it, and
    // outcome is read only after the join.
    std::thread game([&] {
        outcome = UpdateRecordTable(TRecordPlace{table, {}, false}, [](TRecordLines& lines) {
            lines.insert(lines.begin(), "20000 Root");
            return true;
        }, nullptr, limits);
    });
    // The game has looked at the folder and opened the table: it waits for the lock held here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenHere(table) == 2; }, 60000));
    // Two descriptors were expected, the one held here and the game's. From the thread's start to
    // its join the checks are EXPECT, not ASSERT: an early return would destroy a joinable thread
    // and end the process.
    EXPECT_EQ(::unlink(Path8(table).c_str()), 0);
    // Unlinking takes away only the name; the game's descriptor still refers to the old file while
    // the name now leads to the target. That is the state the game has to notice once it gets the
    // lock.
    EXPECT_EQ(::symlink(Path8(target).c_str(), Path8(table).c_str()), 0);
    EXPECT_EQ(::lchown(Path8(table).c_str(), nobody.User, nobody.Group), 0);
    ::close(held);
    // Closing the only descriptor of its open file description released the lock, so the game can
    // go on and the join comes to an end.
    game.join();

    EXPECT_EQ(outcome.Trouble, TTableTrouble(TNotKept::PlantedLink));
    EXPECT_TRUE(S_ISLNK(Stat(table).st_mode)) << "the link itself stays";
    EXPECT_EQ(ReadBytes(target), targetBytes);
    ASSERT_EQ(::chmod(Path8(shared.path()).c_str(), 0700), 0);
}

// The student is a separate process under another user, and finds the table through the settings
// file alone. Owner, group and mode are compared before and after its result.
TEST(RecordLinks, AClassTableKeepsItsOwnerGroupAndModeAfterAStudentsResult)
{
    PLAYER_OR_TEST();
    Ids nobody;
    if (geteuid() != 0 || !Nobody(nobody))
        GTEST_SKIP() << "a table owned by another user needs root to set up";
    const struct {
        const char* what;
        // With 0755 only root may add or rename files in the folder, so the student can write only
        // into the existing file. With 02775 the group may do so too, and the set-group-ID bit
        // gives new files the folder's group.
        mode_t folderMode; // the class folder, the teacher's (root's), of the students' group
    } cases[] = {
        {"in the teacher's folder", 0755},
        {"in a folder the class may write", 02775},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir(SharedTemporaryTemplate());
        QTemporaryDir settings(SharedTemporaryTemplate());
        // Opens the way through the temporary folder, which QTemporaryDir makes 0700; otherwise
        // the student could not reach the class folder inside it.
        ASSERT_EQ(::chmod(Path8(dir.path()).c_str(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("class"));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(Path8(folder).c_str(), 0, nobody.Group), 0);
        ASSERT_EQ(::chmod(Path8(folder).c_str(), c.folderMode), 0);
        const QString table = folder + QStringLiteral("/zelmar.dat");
        ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
        ASSERT_EQ(::chown(Path8(table).c_str(), 0, nobody.Group), 0);
        // 0664 with the group nogroup lets the class write to a table that stays root's.
        ASSERT_EQ(::chmod(Path8(table).c_str(), 0664), 0);
        // Taken after the last chown and chmod, so that it describes the table exactly as the
        // student finds it.
        const struct stat before = Stat(table);
        ASSERT_TRUE(QDir(settings.path()).mkpath(QStringLiteral("Zelmar")));
        WriteBytes(settings.filePath(QStringLiteral("Zelmar/Zelmar.conf")), "[Records]\nTable=" + Path8(table) + "\n");
        ASSERT_EQ(::chmod(Path8(settings.path()).c_str(), 0755), 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The player is given an empty table path below, so the place has to come from the
        // settings file in this folder; HOME names a folder that is not there.
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), settings.path());
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        TPlayer student(TPlayerPart{"add", {}, 20000}, env, TPlayerUser());
        // The name may be typed only once the form is up; without a prompt the rest of the case
        // has no meaning, hence ASSERT.
        ASSERT_TRUE(student.WaitFor("prompt")) << student.Output().toStdString();
        student.Type("Student");
        EXPECT_TRUE(student.WaitFor("done")) << student.Output().toStdString();
        EXPECT_TRUE(student.Finish());
        // "told" in the output marks a message to the player, and a result that was kept brings
        // none.
        EXPECT_FALSE(student.Output().contains("told")) << student.Output().toStdString();

        const struct stat after = Stat(table);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(table, lines));
        EXPECT_EQ(lines.front(), "20000 Student");
    }
}

// The game reads each link itself: a relative target, ".." included, starts at the link's own folder, never at
// the folder the game runs in, where the same names may lead elsewhere.
TEST(RecordLinks, ALinksRelativeTargetStartsAtTheLinksOwnFolder)
{
    // From the link's folder, top, all four lead to top/kept/zelmar.dat. From decoy/inner the
    // third leads to decoy/top/kept/zelmar.dat and the others to decoy/inner/kept/zelmar.dat,
    // which is why there are two decoys.
    const char* const targets[] = {"kept/zelmar.dat", "./kept/zelmar.dat", "../top/kept/zelmar.dat", "kept/../kept/zelmar.dat"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("top/kept/zelmar.dat"));
        // The game runs in decoy/inner, where each target leads to a decoy.
        const QStringList decoys{dir.filePath(QStringLiteral("decoy/inner/kept/zelmar.dat")),
                                 dir.filePath(QStringLiteral("decoy/top/kept/zelmar.dat"))};
        const QStringList files = QStringList(decoys) << real;
        for (const QString& file : files)
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(SaveRecordFile(real, {"  900 Real"}));
        for (const QString& decoy : decoys)
            ASSERT_TRUE(SaveRecordFile(decoy, {"  900 Decoy"}));
        const QString link = dir.filePath(QStringLiteral("top/zelmar.dat"));
        // The target is stored in the link as the text given, so it stays relative.
        ASSERT_EQ(::symlink(target, Path8(link).c_str()), 0);
        const QString saved = QDir::currentPath();
        // The working folder belongs to the whole process; it is put back right after the update,
        // before any check can end the test early.
        ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("decoy/inner"))));
        const TTableOutcome outcome = UpdateRecordTable(TRecordPlace{link, {}, false}, [](TRecordLines& lines) {
            lines.insert(lines.begin(), "20000 Linked");
            return true;
        });
        QDir::setCurrent(saved);
        EXPECT_FALSE(outcome.Trouble);
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(real, lines));
        // The old line must still be there: it shows that the real table was read and added to,
        // not just created anew.
        EXPECT_EQ(lines, (TRecordLines{"20000 Linked", "  900 Real"}));
        for (const QString& decoy : decoys) {
            ASSERT_TRUE(LoadRecordFile(decoy, lines));
            EXPECT_EQ(lines, TRecordLines{"  900 Decoy"}) << decoy.toStdString();
        }
        EXPECT_TRUE(S_ISLNK(Stat(link).st_mode)) << "the link itself stays";
    }
}

// As ordinary users: a player's own table is reached through the player's own link wherever it lies, a folder
// of root's that others may write included; and a teacher's result replaces the teacher's table with one of
// the same group and mode, so that the class may still write it.
TEST(RecordLinks, APlayersOwnLinkIsFollowedAndATeachersTableKeepsItsGroup)
{
    PLAYER_OR_TEST();
    TClassUsers users;
    // The reason is empty when the users were found; otherwise it becomes the text of the skip.
    if (const std::string why = FindClassUsers(users); !why.empty())
        GTEST_SKIP() << why;
    const struct {
        const char* what;
        // Not used when teacher is set, since that case makes no shared folder and no link; hence
        // the 0 there.
        mode_t sharedMode; // root's folder holding the player's link
        bool teacher;      // the teacher's own table in the teacher's own folder, named by the setting
    } cases[] = {
        {"the student's link in a sticky folder of root's all may write", 01777, false},
        {"the student's link in a folder of root's the class may write", 02775, false},
        {"the teacher's table, in the teacher's folder, of the class's group", 0, true},
    };
    QTemporaryDir copies(SharedTemporaryTemplate());
    // Made once for all the cases, as the path is the same for each player; an empty path means
    // that there is no program to run.
    const QString runnable = RunnableByNobody(copies);
    ASSERT_FALSE(runnable.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TClassUser& who = c.teacher ? users.Teacher : users.Student;
        QTemporaryDir top(SharedTemporaryTemplate());
        ASSERT_EQ(::chmod(Path8(top.path()).c_str(), 0755), 0);
        const QString own = top.filePath(QStringLiteral("own"));
        ASSERT_TRUE(QDir().mkdir(own));
        ASSERT_EQ(::chown(Path8(own).c_str(), who.Uid, who.OwnGroup), 0);
        ASSERT_EQ(::chmod(Path8(own).c_str(), 0755), 0);
        const QString file = own + QStringLiteral("/zelmar.dat");
        ASSERT_TRUE(SaveRecordFile(file, DefaultRecords()));
        // The teacher's file belongs to the class's group, while its folder has the teacher's own
        // group and no set-group-ID bit. A new file made there would take the group of the process
        // that makes it, so a replacement keeps the class's group only if it is set on purpose.
        ASSERT_EQ(::chown(Path8(file).c_str(), who.Uid, c.teacher ? users.Class : who.OwnGroup), 0);
        ASSERT_EQ(::chmod(Path8(file).c_str(), c.teacher ? 0660 : 0644), 0);
        // table is the path given to the player, file the place where the bytes have to arrive;
        // the two differ only when a link lies between them.
        QString table = file;
        if (!c.teacher) {
            const QString shared = top.filePath(QStringLiteral("shared"));
            ASSERT_TRUE(QDir().mkdir(shared));
            ASSERT_EQ(::chown(Path8(shared).c_str(), 0, users.Class), 0);
            ASSERT_EQ(::chmod(Path8(shared).c_str(), c.sharedMode), 0);
            table = shared + QStringLiteral("/zelmar.dat");
            ASSERT_EQ(::symlink(Path8(file).c_str(), Path8(table).c_str()), 0);
            // The link becomes the player's own although the folder is root's, which is what sets
            // these cases apart from a link planted by someone else.
            ASSERT_EQ(::lchown(Path8(table).c_str(), who.Uid, who.OwnGroup), 0);
        }
        const struct stat before = Stat(file);

        TPlayerPart part{"add", table, 20000};
        // Marks the path as one named by the setting, not as the player's own choice.
        part.ClassTable = c.teacher;
        TPlayer player(part, QProcessEnvironment::systemEnvironment(), TPlayerUser{who.Name, who.Name, users.ClassName, runnable});
        ASSERT_TRUE(player.WaitFor("prompt")) << player.Output().toStdString();
        player.Type("Own");
        EXPECT_TRUE(player.WaitFor("done")) << player.Output().toStdString();
        EXPECT_TRUE(player.Finish());
        EXPECT_FALSE(player.Output().contains("told")) << player.Output().toStdString();
        // The file itself is examined again, not the link, so a replacement put in the wrong place
        // or with other rights would show here.
        const struct stat after = Stat(file);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid) << "the table's group";
        EXPECT_EQ(after.st_mode, before.st_mode);
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(file, lines));
        EXPECT_EQ(lines.front(), "20000 Own");
    }
}
