// Several games on one table at once, as real processes: every result kept, a held lock waited for, a killed one gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/records/records_support.h"
#include "tests/records/table_player.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"

namespace {

constexpr auto OpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto ClosedFolder = QFile::ReadOwner | QFile::ExeOwner;

// How often each meeting of games is played through; a lost result shows in the first runs.
constexpr int Runs = 5;

// A system settings folder whose Zelmar.conf names the class table.
void NameClassTable(const QTemporaryDir& settings, const QString& table)
{
    ASSERT_TRUE(QDir(settings.path()).mkpath(QStringLiteral("Zelmar")));
    WriteBytes(settings.filePath(QStringLiteral("Zelmar/Zelmar.conf")),
               "[Records]\nTable=" + QFile::encodeName(table).toStdString() + "\n");
}

// Whether a process other than this one has the file open.
bool OpenedElsewhere(const QString& path)
{
    const std::string wanted = QFile::encodeName(path).toStdString();
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit())
            continue;
        const QString fds = QStringLiteral("/proc/%1/fd/").arg(pid);
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t size = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof target);
            if (size > 0 && std::string(target, static_cast<size_t>(size)) == wanted)
                return true;
        }
    }
    return false;
}

} // namespace

// A teacher may replace the table through a temporary file, holding only the lock on the table itself.
TEST(TableSharing, ATableReplacedWhileAGameWaitsForItsLockGetsTheResult)
{
    PLAYER_OR_TEST();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
    TPlayer player(TPlayerPart{"add", path, 20000}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(player.WaitFor("prompt")) << player.Output().toStdString();

    const int teachers = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(teachers, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(teachers, F_OFD_SETLK, &lock), 0);
    player.Type("Student");
    // The game has the old file open and waits for its lock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenedElsewhere(path); }, 60000));
    TRecordLines teachersTable = DefaultRecords();
    teachersTable.insert(teachersTable.begin(), "30000 Teacher");
    teachersTable.pop_back();
    const QString temporary = dir.filePath(QStringLiteral("teacher.tmp"));
    WriteBytes(temporary, Scrambled(JoinRecords(teachersTable)));
    ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
    ::close(teachers);

    EXPECT_TRUE(player.WaitFor("done")) << player.Output().toStdString();
    EXPECT_TRUE(player.Finish());
    EXPECT_FALSE(player.Output().contains("told")) << player.Output().toStdString();
    TRecordLines lines;
    ASSERT_TRUE(LoadRecordFile(path, lines));
    EXPECT_EQ(lines.front(), "30000 Teacher") << "the teacher's table is the one changed";
    EXPECT_EQ(lines.at(1), RecordLine(20000, "Student"));
    EXPECT_EQ(lines.size(), 10u);
}

TEST(TableSharing, GamesThatFinishTogetherKeepEveryResult)
{
    PLAYER_OR_TEST();
    AS_ORDINARY_USER();
    const struct {
        const char* what;
        int players;
        bool folderWritable;
        bool classTable; // the installed program, finding the table through the system settings
    } cases[] = {
        {"two portable copies", 2, true, false},
        {"five portable copies", 5, true, false},
        {"two copies in place, in a folder the players cannot write", 2, false, false},
        {"two installed copies on the class table", 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int run = 0; run < Runs; ++run) {
            SCOPED_TRACE(run);
            QTemporaryDir dir;
            QTemporaryDir settings;
            const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
            ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
            ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folderWritable ? OpenFolder : ClosedFolder));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (c.classTable) {
                NameClassTable(settings, path);
                env.insert(QStringLiteral("XDG_CONFIG_DIRS"), settings.path());
            }
            std::vector<std::unique_ptr<TPlayer>> players;
            for (int i = 0; i < c.players; ++i)
                players.push_back(std::make_unique<TPlayer>(TPlayerPart{"add", c.classTable ? QString() : path, 20000 + i}, env));
            // Every prompt is open before the first is answered: no game holds the table meanwhile.
            for (auto& player : players)
                ASSERT_TRUE(player->WaitFor("prompt")) << player->Output().toStdString();
            for (int i = 0; i < c.players; ++i) {
                players[i]->Type("P" + QByteArray::number(i));
                EXPECT_TRUE(players[i]->WaitFor("done")) << players[i]->Output().toStdString();
                EXPECT_TRUE(players[i]->Finish());
                EXPECT_FALSE(players[i]->Output().contains("told")) << players[i]->Output().toStdString();
            }
            ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
            TRecordLines lines;
            ASSERT_TRUE(LoadRecordFile(path, lines));
            for (int i = 0; i < c.players; ++i)
                EXPECT_NE(std::find(lines.begin(), lines.end(), RecordLine(20000 + i, "P" + std::to_string(i))), lines.end())
                    << "the result of player " << i << " was lost";
            EXPECT_EQ(lines.size(), 10u);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("zelmar.dat")});
        }
    }
}

// Games that change the table at the very same moment, over and over: a lock let go too early, or a missing
// table created over another game's, loses changes here within a few rounds.
TEST(TableSharing, GamesThatChangeTheTableAtOnceKeepEveryChange)
{
    PLAYER_OR_TEST();
    AS_ORDINARY_USER();
    constexpr int Players = 4;
    constexpr int Updates = 40;
    const struct {
        const char* what;
        bool tableMissing; // all of them create it at once, then replace it by rename
        bool folderWritable; // else the table is written in place
    } cases[] = {
        {"a missing table, created at once by every game", true, true},
        {"a table written in place", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        if (!c.tableMissing) {
            ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
        }
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folderWritable ? OpenFolder : ClosedFolder));
        std::vector<std::unique_ptr<TPlayer>> players;
        for (int i = 0; i < Players; ++i) {
            TPlayerPart part{"burst", path};
            part.Updates = Updates;
            part.Tag = "P" + QByteArray::number(i);
            players.push_back(std::make_unique<TPlayer>(part, QProcessEnvironment::systemEnvironment()));
        }
        // Every game is started and waiting before the first goes.
        for (auto& player : players)
            ASSERT_TRUE(player->WaitFor("ready")) << player->Output().toStdString();
        for (auto& player : players)
            player->Type("go");
        for (auto& player : players) {
            EXPECT_TRUE(player->WaitFor("done")) << player->Output().toStdString();
            EXPECT_EQ(player->Said(), "0") << "changes told as not kept";
            EXPECT_TRUE(player->Finish());
        }
        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(path, lines));
        for (int i = 0; i < Players; ++i) {
            for (int k = 0; k < Updates; ++k) {
                const std::string line = "P" + std::to_string(i) + " " + std::to_string(k);
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << " was lost";
            }
        }
        EXPECT_EQ(lines.size(), static_cast<size_t>(Players * Updates) + DefaultRecords().size());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("zelmar.dat")});
    }
}

TEST(TableSharing, AStalledGameIsWaitedForAndAKilledOneIsTakenOverAtOnce)
{
    PLAYER_OR_TEST();
    AS_ORDINARY_USER();
    const struct {
        const char* what;
        bool folderWritable; // else the table is written in place
        bool killed;
    } cases[] = {
        {"stalled, in a folder the players may write", true, false},
        {"killed, in a folder the players may write", true, true},
        {"stalled, in a folder the players cannot write", false, false},
        {"killed, in a folder the players cannot write", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
        const std::string before = ReadBytes(path);
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folderWritable ? OpenFolder : ClosedFolder));
        TPlayer holder(TPlayerPart{"hold", path}, QProcessEnvironment::systemEnvironment());
        ASSERT_TRUE(holder.WaitFor("held")) << holder.Output().toStdString();
        if (c.killed)
            holder.Kill();

        ScriptedWorld world;
        TRecordForm form;
        form.SetRecordPath(path);
        // A killed game's lock goes with it; waiting out a long limit would show as a refusal below.
        TLockLimits limits;
        limits.Wait = std::chrono::milliseconds(c.killed ? 60000 : 1500);
        form.SetLockLimits(limits);
        QString told;
        world.Modal.Then(c.killed ? TypedName(QStringLiteral("After")) : Told(told));
        AddResultAndWait(form, 20000);
        EXPECT_EQ(world.Modal.Shown(), 1);
        if (c.killed) {
            EXPECT_EQ(form.Records().front(), "20000 After");
        } else {
            EXPECT_EQ(told, NotKeptSentence(TNotKept::NoLock, path));
            EXPECT_EQ(ReadBytes(path), before);
            EXPECT_TRUE(holder.Finish());
        }
        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
    }
}

// Earlier versions kept a lock file beside the table. This one takes no lock file: whatever stands under that
// name, fresh, old, damaged or a pipe, neither holds a game up nor is touched.
TEST(TableSharing, ALockFileOfAnEarlierVersionIsLeftAloneAndHoldsNoGameUp)
{
    const struct {
        const char* what;
        int ageSeconds;
        std::string bytes; // written into the lock file; none makes it a pipe
        bool pipe;
    } cases[] = {
        {"fresh, of a game on another machine", 0, "4242\nzelmar\nanother-machine\n", false},
        {"a day old", 86400, "4242\nzelmar\nanother-machine\n", false},
        {"damaged", 0, std::string(3000, '\xFF'), false},
        {"a pipe", 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
        const QString lockFile = path + QStringLiteral(".lock");
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lockFile).constData(), 0644), 0);
        } else {
            WriteBytes(lockFile, c.bytes);
        }
        const timespec times[2] = {{time(nullptr) - c.ageSeconds, 0}, {time(nullptr) - c.ageSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockFile).constData(), times, 0), 0);
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(lockFile).constData(), &before), 0);

        ScriptedWorld world;
        TRecordForm form;
        form.SetRecordPath(path);
        // A lock file that counted would show as a message after this short wait, not as a prompt.
        TLockLimits limits;
        limits.Wait = std::chrono::milliseconds(1500);
        form.SetLockLimits(limits);
        world.Modal.Then(TypedName(QStringLiteral("After")));
        AddResultAndWait(form, 20000);
        EXPECT_EQ(world.Modal.Shown(), 1);
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(path, lines));
        EXPECT_EQ(lines.front(), "20000 After");
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(lockFile).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        if (!c.pipe) {
            EXPECT_EQ(ReadBytes(lockFile), c.bytes);
        }
    }
}
