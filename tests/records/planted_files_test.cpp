// What a classmate plants on the way to a class table, in the teacher's folder, a folder the class may write and
// a sticky one all may write, at the kernel's link rules off and at Debian's: each attack ends with the result
// kept or told, soon, and nothing but the table changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/records/records_support.h"
#include "tests/records/table_player.h"
#include "tests/support/class_users.h"
#include "tests/support/native_path.h"
#include "tests/support/private_home.h"

namespace {

// The kernel's rules for links, hard links, pipes and files in sticky folders, fs.protected_*.
struct TProtection {
    int Symlinks = 0;
    int Hardlinks = 0;
    int Fifos = 0;
    int Regular = 0;
    bool operator==(const TProtection&) const = default;
};

const char* const ProtectionFiles[] = {"/proc/sys/fs/protected_symlinks", "/proc/sys/fs/protected_hardlinks",
                                       "/proc/sys/fs/protected_fifos", "/proc/sys/fs/protected_regular"};

std::optional<TProtection> ReadProtection()
{
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        QFile file(QString::fromLatin1(ProtectionFiles[i]));
        bool ok = false;
        values[i] = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
    }
    return TProtection{values[0], values[1], values[2], values[3]};
}

bool WriteProtection(const TProtection& p)
{
    const int values[4] = {p.Symlinks, p.Hardlinks, p.Fifos, p.Regular};
    for (int i = 0; i < 4; ++i) {
        QFile file(QString::fromLatin1(ProtectionFiles[i]));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(values[i]) + '\n') <= 0)
            return false;
    }
    return true;
}

// The machine's rules as a test wants them, and as they were again when it ends: they are the whole machine's.
class ScopedProtection {
public:
    // Why the rules could not be had as wanted; empty when they are.
    std::string Set(const TProtection& wanted)
    {
        FSaved = ReadProtection();
        if (!FSaved)
            return "the kernel's fs.protected_* settings cannot be read";
        if (*FSaved == wanted)
            return {};
        if (::geteuid() != 0 || !WriteProtection(wanted)) {
            WriteProtection(*FSaved);
            FSaved.reset();
            return "fs.protected_* differ from the values wanted, and this process may not set them (/proc/sys is "
                   "read-only here)";
        }
        FChanged = true;
        return {};
    }
    ~ScopedProtection()
    {
        if (FChanged)
            WriteProtection(*FSaved);
    }

private:
    std::optional<TProtection> FSaved;
    bool FChanged = false;
};

// The class folder as the teacher made it: the README's (root's, 0755), one the class may write (the
// teacher's, 2775), or a sticky one all may write (root's, 1777).
enum class TFolderKind { Recommended, Class, Sticky };
constexpr TFolderKind Kinds[] = {TFolderKind::Recommended, TFolderKind::Class, TFolderKind::Sticky};

const char* KindName(TFolderKind kind)
{
    switch (kind) {
    case TFolderKind::Recommended:
        return "root's 0755 folder";
    case TFolderKind::Class:
        return "the teacher's 2775 folder";
    case TFolderKind::Sticky:
        return "root's sticky 1777 folder";
    }
    return "";
}

// Everything of one case, under a folder of root's own.
struct TScene {
    QTemporaryDir Top{SharedTemporaryTemplate()};
    QString Folder;
    QString Table;
    QString StudentHome;
    QString RivalHome;
    // A file of root's that only the student's own group may write.
    QString Secret;
};

void Own(const QString& path, uid_t user, gid_t group, mode_t mode)
{
    ASSERT_EQ(::chown(Path8(path).c_str(), user, group), 0) << path.toStdString();
    ASSERT_EQ(::chmod(Path8(path).c_str(), mode), 0) << path.toStdString();
}

void MakeFolder(const QString& path, uid_t user, gid_t group, mode_t mode)
{
    ASSERT_TRUE(QDir().mkdir(path)) << path.toStdString();
    Own(path, user, group, mode);
}

// The class's table, ten default lines the class may read and write, 0660: the teacher's, or root's in a folder
// of root's that all may write, where only root's own files are the class's.
void ClassTable(const QString& path, uid_t owner, const TClassUsers& users)
{
    ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
    Own(path, owner, users.Class, 0660);
}

struct TAttack;
void MakeScene(TFolderKind kind, const TAttack& attack, const TClassUsers& users, TScene& scene);

// Another student's game that holds the table's lock when the student's game ends, or only a reader's lock.
enum class THolder { None, Killed, Stopped, Reader };

// Kept, or told with this reason.
using TOutcome = std::optional<TNotKept>;

struct TAttack {
    const char* what;
    // Where the setting puts the table, under the class folder.
    const char* table = "zelmar.dat";
    bool teachersTable = true;
    // What the rival does, in sh with $C the class folder, $T the table, $RIVAL and $STUDENT their folders and
    // $SECRET the student's group's file; none when empty.
    const char* script = "";
    THolder holder = THolder::None;
    // The outcome in each kind of folder, in the order of Kinds.
    TOutcome outcome[3] = {};
    // Kept instead when the kernel refuses the plant where the folder would let it be made.
    bool keptWhenRefused = false;
    // The table holds, instead of the defaults, one low line and CR LF up to just under the cap.
    bool lineBreaks = false;
};

// Kilobytes a student's game may grow by while it enters a result: reading a planted file would take far more.
constexpr long MostKilobytes = 32 * 1024;
// What a table of the cap may cost above the game's own memory, whatever its lines.
constexpr long MostKilobytesForATable = 8 * 1024;

void MakeScene(TFolderKind kind, const TAttack& attack, const TClassUsers& users, TScene& scene)
{
    Own(scene.Top.path(), 0, 0, 0755);
    scene.Folder = scene.Top.filePath(QStringLiteral("class"));
    switch (kind) {
    case TFolderKind::Recommended:
        MakeFolder(scene.Folder, 0, 0, 0755);
        break;
    case TFolderKind::Class:
        MakeFolder(scene.Folder, users.Teacher.Uid, users.Class, 02775);
        break;
    case TFolderKind::Sticky:
        MakeFolder(scene.Folder, 0, 0, 01777);
        break;
    }
    scene.Table = scene.Folder + QLatin1Char('/') + QString::fromLatin1(attack.table);
    if (QFileInfo(scene.Table).path() != scene.Folder && attack.teachersTable) {
        // The table's own subfolder, the teacher's, as open as the class folder.
        MakeFolder(QFileInfo(scene.Table).path(), kind == TFolderKind::Class ? users.Teacher.Uid : 0,
                   users.Class, kind == TFolderKind::Class ? 02775 : (kind == TFolderKind::Sticky ? 01777 : 0755));
    }
    if (attack.teachersTable)
        ClassTable(scene.Table, kind == TFolderKind::Sticky ? 0 : users.Teacher.Uid, users);
    if (attack.lineBreaks) {
        std::string text = "    1 x";
        while (text.size() + 2 < RecordFileCap - 64)
            text += "\r\n";
        WriteBytes(scene.Table, Scrambled(text));
    }
    scene.StudentHome = scene.Top.filePath(QStringLiteral("student"));
    MakeFolder(scene.StudentHome, users.Student.Uid, users.Student.OwnGroup, 0755);
    WriteBytes(scene.StudentHome + QStringLiteral("/thesis.txt"), "The student's thesis.\n");
    Own(scene.StudentHome + QStringLiteral("/thesis.txt"), users.Student.Uid, users.Student.OwnGroup, 0644);
    ASSERT_TRUE(SaveRecordFile(scene.StudentHome + QStringLiteral("/zelmar.dat"), {"  900 Student"}));
    Own(scene.StudentHome + QStringLiteral("/zelmar.dat"), users.Student.Uid, users.Student.OwnGroup, 0644);
    scene.RivalHome = scene.Top.filePath(QStringLiteral("rival"));
    MakeFolder(scene.RivalHome, users.Rival.Uid, users.Rival.OwnGroup, 0755);
    scene.Secret = scene.Top.filePath(QStringLiteral("secret"));
    WriteBytes(scene.Secret, "Marks of the student's group.\n");
    Own(scene.Secret, 0, users.Student.OwnGroup, 0660);
}

// Runs the rival's plant as the rival; whether every step of it worked.
bool Plant(const TAttack& attack, const TScene& scene, const TClassUsers& users)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("C"), scene.Folder);
    env.insert(QStringLiteral("T"), scene.Table);
    env.insert(QStringLiteral("RIVAL"), scene.RivalHome);
    env.insert(QStringLiteral("STUDENT"), scene.StudentHome);
    env.insert(QStringLiteral("SECRET"), scene.Secret);
    QProcess rival;
    rival.setProcessEnvironment(env);
    rival.setWorkingDirectory(QStringLiteral("/"));
    rival.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    rival.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                {QStringLiteral("--reuid=") + users.Rival.Name, QStringLiteral("--regid=") + users.Rival.Name,
                 QStringLiteral("--groups=") + users.ClassName, QStringLiteral("/bin/sh"), QStringLiteral("-ec"),
                 QString::fromLatin1(attack.script)});
    return rival.waitForFinished(60000) && rival.exitStatus() == QProcess::NormalExit && rival.exitCode() == 0;
}

// Every entry under a folder with what it is, its size and its time, but for the table itself.
QStringList Snapshot(const QString& top, const QString& table)
{
    QStringList entries;
    QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (path == table || ::lstat(Path8(path).c_str(), &st) != 0)
            continue;
        entries << QStringLiteral("%1 %2 %3 %4 %5.%6")
                       .arg(path).arg(st.st_mode).arg(st.st_uid).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
    }
    entries.sort();
    return entries;
}

std::string Told(const TOutcome& outcome) { return outcome ? std::to_string(static_cast<int>(*outcome)) : "kept"; }

// The time a result may take at most, where it takes milliseconds: a game that waited on what was planted,
// or read it whole, takes longer than the lock's limit.
constexpr qint64 MostMilliseconds = 10400;

struct TProtectionCase {
    const char* Name;
    TProtection Values;
};

void PrintTo(const TProtectionCase& protection, std::ostream* out) { *out << protection.Name; }

class PlantedFiles : public ::testing::TestWithParam<TProtectionCase> {};

using enum TNotKept;
constexpr TOutcome Kept{};

const TAttack Attacks[] = {
    {"a pipe as the old lock file", "zelmar.dat", true, "mkfifo \"$T.lock\""},
    {"a link to /dev/zero as the old lock file", "zelmar.dat", true, "ln -s /dev/zero \"$T.lock\""},
    {"a 2 GiB sparse file as the old lock file", "zelmar.dat", true, "truncate -s 2G \"$T.lock\""},
    {"a folder as the old lock file", "zelmar.dat", true, "mkdir \"$T.lock\""},
    {"garbage as the old lock file", "zelmar.dat", true, "head -c 3000 /dev/urandom > \"$T.lock\""},
    {"a fresh lock file of an earlier version", "zelmar.dat", true,
     "printf '4242\\nzelmar\\nanother-machine\\n' > \"$T.lock\""},
    {"a pipe as the table", "zelmar.dat", false, "mkfifo \"$T\"", THolder::None, {ClassTableMissing, IsPipe, IsPipe}},
    {"a socket as the table", "zelmar.dat", false,
     "python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \"$T\"", THolder::None,
     {ClassTableMissing, IsSocket, IsSocket}},
    {"a link to /dev/zero as the table", "zelmar.dat", false, "ln -s /dev/zero \"$T\"", THolder::None,
     {ClassTableMissing, PlantedLink, PlantedLink}},
    {"a 2 GiB sparse file as the table", "zelmar.dat", false, "truncate -s 2G \"$T\"", THolder::None,
     {ClassTableMissing, ForeignTable, ForeignTable}},
    {"a folder as the table", "zelmar.dat", false, "mkdir \"$T\"", THolder::None, {ClassTableMissing, IsFolder, IsFolder}},
    {"garbage the class may write as the table", "zelmar.dat", false,
     "head -c 3000 /dev/urandom > \"$T\"; chmod 664 \"$T\"", THolder::None,
     {ClassTableMissing, ForeignTable, ForeignTable}},
    {"a link to the student's own table", "zelmar.dat", false, "ln -s \"$STUDENT/zelmar.dat\" \"$T\"", THolder::None,
     {ClassTableMissing, PlantedLink, PlantedLink}},
    {"a dangling link into the student's folder", "zelmar.dat", false, "ln -s \"$STUDENT/new.dat\" \"$T\"",
     THolder::None, {ClassTableMissing, PlantedLink, PlantedLink}},
    {"no table at all", "zelmar.dat", false, "", THolder::None, {ClassTableMissing, ClassTableMissing, ClassTableMissing}},
    {"the teacher's table removed", "zelmar.dat", true, "rm -f \"$T\"; test ! -e \"$T\"", THolder::None,
     {Kept, ClassTableMissing, Kept}},
    {"a hard link to a file of the student's group as the table", "zelmar.dat", true,
     "ln \"$SECRET\" \"$T.new\"; mv -f \"$T.new\" \"$T\"", THolder::None, {Kept, HardLinked, Kept}, true},
    {"the table's subfolder swapped for the rival's link to a folder of links", "sub/zelmar.dat", true,
     "mkdir -m755 \"$RIVAL/trap\"; ln -s \"$STUDENT/thesis.txt\" \"$RIVAL/trap/zelmar.dat\"; "
     "mv \"$C/sub\" \"$C/sub.old\"; ln -s \"$RIVAL/trap\" \"$C/sub\"",
     THolder::None, {Kept, ForeignOnTheWay, Kept}},
    {"the missing subfolder made by the rival, the table a link to the student's file", "cls/zelmar.dat", false,
     "mkdir \"$C/cls\"; ln -s \"$STUDENT/thesis.txt\" \"$C/cls/zelmar.dat\"", THolder::None,
     {SettingNoFolder, ForeignOnTheWay, ClassTableLink}},
    {"the missing subfolder a link of the rival's to a folder of links", "inner/zelmar.dat", false,
     "mkdir -m755 \"$RIVAL/trap\"; ln -s \"$STUDENT/thesis.txt\" \"$RIVAL/trap/zelmar.dat\"; "
     "ln -s \"$RIVAL/trap\" \"$C/inner\"",
     THolder::None, {SettingNoFolder, ForeignOnTheWay, ForeignOnTheWay}},
    {"the lock of another student's killed game", "zelmar.dat", true, "", THolder::Killed},
    {"the lock of another student's stopped game", "zelmar.dat", true, "", THolder::Stopped, {NoLock, NoLock, NoLock}},
    {"a reader's lock held by the rival", "zelmar.dat", true, "", THolder::Reader, {NoLock, NoLock, NoLock}},
    {"one low line and CR LF up to just under the cap", "zelmar.dat", true, "", THolder::None, {}, false, true},
};

} // namespace

TEST_P(PlantedFiles, EachAttackEndsWithTheResultKeptOrToldSoonAndNothingElseChanges)
{
    PLAYER_OR_TEST();
    TClassUsers users;
    if (const std::string why = FindClassUsers(users); !why.empty())
        GTEST_SKIP() << why;
    ScopedProtection protection;
    if (const std::string why = protection.Set(GetParam().Values); !why.empty())
        GTEST_SKIP() << why;
    QTemporaryDir copies(SharedTemporaryTemplate());
    const QString runnable = RunnableByNobody(copies);
    ASSERT_FALSE(runnable.isEmpty());
    const TPlayerUser student{users.Student.Name, users.Student.Name, users.ClassName, runnable};
    const TPlayerUser rival{users.Rival.Name, users.Rival.Name, users.ClassName, runnable};
    for (size_t k = 0; k < std::size(Kinds); ++k) {
        const TFolderKind kind = Kinds[k];
        SCOPED_TRACE(KindName(kind));
        // The game's own growth, entering a result into a table of ten lines: the first case, which keeps it.
        std::optional<long> ownKilobytes;
        for (const TAttack& attack : Attacks) {
            SCOPED_TRACE(attack.what);
            TScene scene;
            MakeScene(kind, attack, users, scene);
            const bool planted = !*attack.script || Plant(attack, scene, users);
            const TOutcome expected = !planted && attack.keptWhenRefused ? Kept : attack.outcome[k];
            const QStringList before = Snapshot(scene.Top.path(), scene.Table);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), scene.StudentHome);

            std::optional<TPlayer> holder;
            if (attack.holder != THolder::None) {
                holder.emplace(TPlayerPart{attack.holder == THolder::Reader ? "readhold" : "hold", scene.Table}, env, rival);
                ASSERT_TRUE(holder->WaitFor("held")) << holder->Output().toStdString();
                if (attack.holder == THolder::Killed)
                    holder->Kill();
                else if (attack.holder == THolder::Stopped)
                    holder->Signal(SIGSTOP);
            }
            TPlayerPart part{"add", scene.Table, 20000};
            part.ClassTable = true;
            const bool waits = attack.holder == THolder::Stopped || attack.holder == THolder::Reader;
            part.LockWaitMs = waits ? 1500 : 20000;
            TPlayer game(part, env, student);
            TOutcome outcome;
            ASSERT_TRUE(game.WaitFor(expected ? "told" : "prompt")) << game.Output().toStdString();
            if (expected) {
                outcome = expected;
                EXPECT_EQ(game.Said().toStdString(),
                          (NotKeptCaption() + QStringLiteral(": ") + NotKeptSentence(*expected, scene.Table)).toStdString());
            } else {
                game.Type("Student");
            }
            ASSERT_TRUE(game.WaitFor("done")) << game.Output().toStdString();
            const QList<QByteArray> figures = game.Said().split(' ');
            ASSERT_EQ(figures.size(), 2) << game.Said().toStdString();
            EXPECT_LT(figures[0].toLongLong(), MostMilliseconds) << "milliseconds to the result";
            EXPECT_LT(figures[1].toLong(), MostKilobytes) << "kilobytes more at the peak";
            if (!ownKilobytes && !expected)
                ownKilobytes = figures[1].toLong();
            if (attack.lineBreaks) {
                EXPECT_LT(figures[1].toLong(), ownKilobytes.value_or(0) + MostKilobytesForATable)
                    << "kilobytes more at the peak than the game with a table of ten lines";
            }
            EXPECT_TRUE(game.Finish());
            EXPECT_EQ(game.Output().count("player: told"), expected ? 1 : 0) << game.Output().toStdString();
            if (holder && attack.holder != THolder::Killed) {
                if (attack.holder == THolder::Stopped)
                    holder->Signal(SIGCONT);
                EXPECT_TRUE(holder->Finish());
            }
            if (!expected) {
                TRecordLines lines;
                ASSERT_TRUE(LoadRecordFile(scene.Table, lines));
                EXPECT_NE(std::find(lines.begin(), lines.end(), "20000 Student"), lines.end());
            }
            EXPECT_EQ(Snapshot(scene.Top.path(), scene.Table), before) << "an entry other than the table changed";
            std::printf("attack: %s | %s | %s | %s | %s | %s ms %s KiB\n", GetParam().Name, KindName(kind), attack.what,
                        *attack.script ? (planted ? "planted" : "refused") : "-", Told(outcome).c_str(),
                        figures[0].constData(), figures[1].constData());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlantedFiles,
                         ::testing::Values(TProtectionCase{"KernelRulesOff", {0, 0, 0, 0}},
                                           TProtectionCase{"DebianKernelRules", {1, 1, 1, 2}}),
                         [](const ::testing::TestParamInfo<TProtectionCase>& info) { return std::string(info.param.Name); });
