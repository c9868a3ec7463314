// Files another student plants beside a class table, in a folder the class may write and in a sticky one
// all may write: each attack ends with the result kept or told, soon, and nothing but the table changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/records/records_support.h"
#include "tests/records/table_player.h"
#include "tests/support/native_path.h"

namespace {

// The kernel's rules for links, pipes and files in sticky folders, fs.protected_*.
struct TProtection {
    int Symlinks = 0;
    int Fifos = 0;
    int Regular = 0;
    bool operator==(const TProtection&) const = default;
};

const char* const ProtectionFiles[] = {"/proc/sys/fs/protected_symlinks", "/proc/sys/fs/protected_fifos",
                                       "/proc/sys/fs/protected_regular"};

std::optional<TProtection> ReadProtection()
{
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        QFile file(QString::fromLatin1(ProtectionFiles[i]));
        bool ok = false;
        values[i] = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
    }
    return TProtection{values[0], values[1], values[2]};
}

bool WriteProtection(const TProtection& p)
{
    const int values[3] = {p.Symlinks, p.Fifos, p.Regular};
    for (int i = 0; i < 3; ++i) {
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
            FSaved.reset();
            return "fs.protected_* differ from the values wanted, and this process may not set them";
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

struct TStudents {
    uid_t Player = 0;
    uid_t Attacker = 0;
    gid_t Class = 0;
};

// Two ordinary users of one group, as two students of a class: nobody plays, daemon attacks, both of "users".
bool FindStudents(TStudents& students)
{
    const passwd* player = ::getpwnam("nobody");
    const passwd* attacker = ::getpwnam("daemon");
    const group* klass = ::getgrnam("users");
    if (!player || !attacker || !klass)
        return false;
    students = {player->pw_uid, attacker->pw_uid, klass->gr_gid};
    return true;
}

enum class TFolderKind { Class, Sticky };

// A class folder under a folder of the teacher's (root's) own; the table, when there is one, the teacher's.
struct TClassFolder {
    QTemporaryDir Top;
    QString Folder;
    QString Table;
    QString Victim; // a folder of another student's, outside the class folder
};

void MakeClassFolder(TFolderKind kind, bool withTable, const TStudents& students, TClassFolder& out)
{
    ASSERT_EQ(::chmod(Path8(out.Top.path()).c_str(), 0755), 0);
    out.Folder = out.Top.filePath(QStringLiteral("class"));
    out.Table = out.Folder + QStringLiteral("/zelmar.dat");
    out.Victim = out.Top.filePath(QStringLiteral("victim"));
    ASSERT_TRUE(QDir().mkdir(out.Folder));
    ASSERT_EQ(::chown(Path8(out.Folder).c_str(), 0, students.Class), 0);
    ASSERT_EQ(::chmod(Path8(out.Folder).c_str(), kind == TFolderKind::Class ? 02775 : 01777), 0);
    // The victim's folder and table are open to the player, so that only the rule on links keeps them safe.
    ASSERT_TRUE(QDir().mkdir(out.Victim));
    ASSERT_EQ(::chmod(Path8(out.Victim).c_str(), 0777), 0);
    ASSERT_TRUE(SaveRecordFile(out.Victim + QStringLiteral("/zelmar.dat"), {"  900 Victim"}));
    ASSERT_EQ(::chmod(Path8(out.Victim + QStringLiteral("/zelmar.dat")).c_str(), 0666), 0);
    if (!withTable)
        return;
    ASSERT_TRUE(SaveRecordFile(out.Table, DefaultRecords()));
    ASSERT_EQ(::chown(Path8(out.Table).c_str(), 0, students.Class), 0);
    ASSERT_EQ(::chmod(Path8(out.Table).c_str(), kind == TFolderKind::Class ? 0664 : 0666), 0);
}

// Makes the entry at `path`; the test gives it to the attacker afterwards.
using TPlant = std::function<void(const TClassFolder&, const QString& path)>;

void Pipe(const TClassFolder&, const QString& path) { ASSERT_EQ(::mkfifo(Path8(path).c_str(), 0664), 0); }

void DeviceLink(const TClassFolder&, const QString& path) { ASSERT_EQ(::symlink("/dev/zero", Path8(path).c_str()), 0); }

void HugeSparseFile(const TClassFolder&, const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64{2} << 30));
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther));
}

void Folder(const TClassFolder&, const QString& path)
{
    ASSERT_TRUE(QDir().mkdir(path));
    ASSERT_EQ(::chmod(Path8(path).c_str(), 0775), 0);
}

void Garbage(const TClassFolder&, const QString& path)
{
    std::mt19937 random(7);
    std::string bytes(3000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    WriteBytes(path, bytes);
    ASSERT_EQ(::chmod(Path8(path).c_str(), 0664), 0);
}

void OldLockFile(const TClassFolder&, const QString& path) { WriteBytes(path, "4242\nzelmar\nanother-machine\n"); }

void LinkToVictim(const TClassFolder& folder, const QString& path)
{
    ASSERT_EQ(::symlink(Path8(folder.Victim + QStringLiteral("/zelmar.dat")).c_str(), Path8(path).c_str()), 0);
}

void DanglingLinkToVictim(const TClassFolder& folder, const QString& path)
{
    ASSERT_EQ(::symlink(Path8(folder.Victim + QStringLiteral("/new.dat")).c_str(), Path8(path).c_str()), 0);
}

// Another student's game that holds the table's lock when the player's game ends.
enum class THolder { None, Killed, Stopped };

struct TAttack {
    const char* what;
    const char* entry; // what is planted, beside or as the table
    TPlant plant;
    THolder holder;
    std::optional<TNotKept> told; // else the result is kept
};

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

// The time a result may take at most, where it takes milliseconds: a game that waited on what was planted,
// or read it whole, takes longer than the lock's limit.
constexpr qint64 MostMilliseconds = 10000;
// Kilobytes a game's memory may grow by while it enters a result: reading a planted file would take far more.
constexpr long MostKilobytes = 32 * 1024;

struct TProtectionCase {
    const char* Name;
    TProtection Values;
};

void PrintTo(const TProtectionCase& protection, std::ostream* out) { *out << protection.Name; }

class PlantedFiles : public ::testing::TestWithParam<TProtectionCase> {};

} // namespace

TEST_P(PlantedFiles, EachAttackEndsWithTheResultKeptOrToldSoonAndNothingElseChanges)
{
    PLAYER_OR_TEST();
    TStudents students;
    if (::geteuid() != 0 || !FindStudents(students))
        GTEST_SKIP() << "two students and a class need root and the users nobody and daemon and the group users";
    ScopedProtection protection;
    if (const std::string why = protection.Set(GetParam().Values); !why.empty())
        GTEST_SKIP() << why;
    const TAttack attacks[] = {
        {"a pipe as the old lock file", "zelmar.dat.lock", Pipe, THolder::None, {}},
        {"a link to /dev/zero as the old lock file", "zelmar.dat.lock", DeviceLink, THolder::None, {}},
        {"a 2 GiB sparse file as the old lock file", "zelmar.dat.lock", HugeSparseFile, THolder::None, {}},
        {"a folder as the old lock file", "zelmar.dat.lock", Folder, THolder::None, {}},
        {"garbage as the old lock file", "zelmar.dat.lock", Garbage, THolder::None, {}},
        {"a fresh lock file of an earlier version", "zelmar.dat.lock", OldLockFile, THolder::None, {}},
        {"a pipe as the table", "zelmar.dat", Pipe, THolder::None, TNotKept::IsPipe},
        {"a link to /dev/zero as the table", "zelmar.dat", DeviceLink, THolder::None, TNotKept::PlantedLink},
        {"a 2 GiB sparse file as the table", "zelmar.dat", HugeSparseFile, THolder::None, TNotKept::ForeignTable},
        {"a folder as the table", "zelmar.dat", Folder, THolder::None, TNotKept::IsFolder},
        {"garbage the class may write as the table", "zelmar.dat", Garbage, THolder::None, TNotKept::ForeignTable},
        {"a link to another student's table", "zelmar.dat", LinkToVictim, THolder::None, TNotKept::PlantedLink},
        {"a dangling link into another student's folder", "zelmar.dat", DanglingLinkToVictim, THolder::None,
         TNotKept::PlantedLink},
        {"the lock of another student's killed game", nullptr, nullptr, THolder::Killed, {}},
        {"the lock of another student's stopped game", nullptr, nullptr, THolder::Stopped, TNotKept::NoLock},
    };
    QTemporaryDir copies;
    const QString runnable = RunnableByNobody(copies);
    ASSERT_FALSE(runnable.isEmpty());
    const TPlayerUser player{QStringLiteral("nobody"), QStringLiteral("nogroup"), QStringLiteral("users"), runnable};
    const TPlayerUser attacker{QStringLiteral("daemon"), QStringLiteral("daemon"), QStringLiteral("users"), runnable};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    for (const TFolderKind kind : {TFolderKind::Class, TFolderKind::Sticky}) {
        SCOPED_TRACE(kind == TFolderKind::Class ? "a folder the class may write, 2775" : "a sticky folder all may write, 1777");
        for (const TAttack& attack : attacks) {
            SCOPED_TRACE(attack.what);
            TClassFolder folder;
            const bool teachersTable = !attack.entry || QByteArray(attack.entry) != "zelmar.dat";
            MakeClassFolder(kind, teachersTable, students, folder);
            if (attack.plant) {
                const QString planted = folder.Folder + QLatin1Char('/') + QString::fromLatin1(attack.entry);
                attack.plant(folder, planted);
                ASSERT_EQ(::lchown(Path8(planted).c_str(), students.Attacker, students.Class), 0);
            }
            const QStringList before = Snapshot(folder.Top.path(), folder.Table);

            std::optional<TPlayer> holder;
            if (attack.holder != THolder::None) {
                holder.emplace(TPlayerPart{"hold", folder.Table}, env, attacker);
                ASSERT_TRUE(holder->WaitFor("held")) << holder->Output().toStdString();
                if (attack.holder == THolder::Killed)
                    holder->Kill();
                else
                    holder->Signal(SIGSTOP);
            }
            TPlayerPart part{"add", folder.Table, 20000};
            part.LockWaitMs = attack.holder == THolder::Stopped ? 1500 : 20000;
            TPlayer game(part, env, player);
            if (attack.told) {
                ASSERT_TRUE(game.WaitFor("told")) << game.Output().toStdString();
                EXPECT_EQ(game.Said().toStdString(),
                          (NotKeptCaption() + QStringLiteral(": ") + NotKeptSentence(*attack.told, folder.Table)).toStdString());
            } else {
                ASSERT_TRUE(game.WaitFor("prompt")) << game.Output().toStdString();
                game.Type("Student");
            }
            ASSERT_TRUE(game.WaitFor("done")) << game.Output().toStdString();
            const QList<QByteArray> figures = game.Said().split(' ');
            ASSERT_EQ(figures.size(), 2) << game.Said().toStdString();
            EXPECT_LT(figures[0].toLongLong(), MostMilliseconds) << "milliseconds to the result";
            EXPECT_LT(figures[1].toLong(), MostKilobytes) << "kilobytes more at the peak";
            EXPECT_TRUE(game.Finish());
            EXPECT_EQ(game.Output().contains("player: prompt"), !attack.told) << game.Output().toStdString();
            if (holder && attack.holder == THolder::Stopped) {
                holder->Signal(SIGCONT);
                EXPECT_TRUE(holder->Finish());
            }
            if (!attack.told) {
                TRecordLines lines;
                ASSERT_TRUE(LoadRecordFile(folder.Table, lines));
                EXPECT_NE(std::find(lines.begin(), lines.end(), "20000 Student"), lines.end());
            }
            EXPECT_EQ(Snapshot(folder.Top.path(), folder.Table), before) << "an entry other than the table changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlantedFiles,
                         ::testing::Values(TProtectionCase{"KernelRulesOff", {0, 0, 0}},
                                           TProtectionCase{"DebianKernelRules", {1, 1, 2}}),
                         [](const ::testing::TestParamInfo<TProtectionCase>& info) { return std::string(info.param.Name); });
