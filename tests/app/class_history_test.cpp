// A class's files as a teacher and two students meet them, each an ordinary user: the teacher's --new-table,
// both students' games at once in the class history they may only write, and --report for each.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/class_table.h"
#include "app/history_keeper.h"
#include "records/class_files.h"
#include "records/history_format.h"
#include "records/record_ranking.h"
#include "records/table_store.h"
#include "tests/support/c_locale.h"
#include "tests/support/class_users.h"
#include "tests/support/private_home.h"

namespace {

// Being set makes a process a student's, and its value is the number of games to play. SetUp and
// the test body both look at it.
const char* const StudentVariable = "ZELMAR_CLASS_STUDENT_GAMES";
constexpr int GamesEach = 15;
// Read and enter for all and write for no one, mode 0555. What SetUp still creates below such a
// folder needs a process that the mode does not bind, such as root.
constexpr auto Everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                          QFile::ExeOther;

// The prefix lets the waiting test tell these lines from GoogleTest's own output. Output to a pipe
// is buffered, so the flush keeps a line from being lost if the process is killed.
void Say(const std::string& line)
{
    std::printf("student: %s\n", line.c_str());
    std::fflush(stdout);
}

// A student's side: games kept as the game keeps them, a result entered into the class table, and a look at
// whether the class history can be read.
void PlayAsStudent(int games)
{
    QDir().mkpath(QDir::home().filePath(QStringLiteral("Zelmar")));
    THistoryKeeper keeper(TRecordPlace{QDir::home().filePath(QStringLiteral("Zelmar/zelmar-history.tsv")), {}, false});
    // The keeper is given the function, not a path. It finds the class history from the settings
    // that Start() put in this process's environment.
    keeper.SetClassHistorySource(ClassHistoryPlace);
    // A sentence meant for the player is printed as a "told" line, and the test fails on such a
    // line: keeping the games must raise no complaint.
    keeper.SetTeller([](const QString&, const QString& sentence) { Say("told " + sentence.toStdString()); });
    for (int i = 0; i < games; ++i) {
        TGameSummary summary;
        summary.Score = 100 + i;
        summary.Finished = true;
        summary.Rows = {{3, 900, 0}};
        keeper.Keep(summary);
    }
    // The kept games get up to a minute to be finished before the process goes on to the table and
    // ends.
    keeper.Finish(std::chrono::seconds(60));
    // Lets queued calls run, so that a sentence for the player still waiting in the event loop is
    // printed before the exit.
    QCoreApplication::processEvents();
    const TTableOutcome entered = UpdateRecordTable(ClassRecordPlace(ClassTableSetting()), [](TRecordLines& lines) {
        return InsertResult(lines, 50, RecordLine(50, "Student"));
    });
    Say(entered.Trouble ? "table refused" : "table kept");
    // Opened with a bare system call rather than through the game's own reading, so that the
    // answer comes from the file's owner, group and mode.
    const int fd = ::open(QFile::encodeName(ClassHistoryPlace()->Path).constData(), O_RDONLY | O_CLOEXEC);
    Say(fd < 0 ? "history unreadable" : "history readable");
    if (fd >= 0)
        ::close(fd);
}

struct TRun {
    // Finished() also gives -1 for a program that crashed, a value no normal exit status has.
    int Status = -1;
    QString Out;
    QString Err;
};

class ClassFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A student's process only plays.
        if (qEnvironmentVariableIsSet(StudentVariable))
            return;
        // An empty string means the users were found and filled in. Otherwise the test is skipped
        // with the reason, as it cannot run without other accounts.
        if (const std::string why = FindClassUsers(Users); !why.empty())
            GTEST_SKIP() << why;
        ASSERT_TRUE(Top.isValid());
        // QTemporaryDir makes its folder for the owner alone, so without this the other users
        // could not even reach what lies below it.
        ASSERT_TRUE(QFile::setPermissions(Top.path(), Everyone));
        ASSERT_TRUE(QDir().mkpath(Folder()));
        // A folder only the teacher writes, which the class may enter: the README's own setup.
        ASSERT_EQ(::chown(QFile::encodeName(Folder()).constData(), Users.Teacher.Uid, Users.Class), 0);
        // 0750 lets the teacher write, lets the class's group enter and list, and keeps everyone
        // else out.
        ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0750), 0);
        // The programs run as copies beside the class folder, because the build folder may be
        // closed to the other users.
        for (const auto& [from, to] : {std::pair{QStringLiteral(ZELMAR_EXECUTABLE), Game()},
                                       std::pair{QCoreApplication::applicationFilePath(), Suite()}}) {
            ASSERT_TRUE(QFile::copy(from, to));
            ASSERT_TRUE(QFile::setPermissions(to, Everyone));
        }
        ASSERT_TRUE(QDir().mkpath(Top.filePath(QStringLiteral("xdg/Zelmar"))));
        // Start() names the xdg folder in XDG_CONFIG_DIRS, so this one file serves as the
        // system-wide settings for the teacher and both students.
        QFile settings(Top.filePath(QStringLiteral("xdg/Zelmar/Zelmar.conf")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Records]\nTable=" + QFile::encodeName(Table()) + "\n");
        settings.close();
        for (const QString& folder : {Top.filePath(QStringLiteral("xdg")), Top.filePath(QStringLiteral("xdg/Zelmar"))})
            QFile::setPermissions(folder, Everyone);
        QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    QString Folder() const { return Top.filePath(QStringLiteral("class")); }
    QString Table() const { return Folder() + QStringLiteral("/zelmar.dat"); }
    QString History() const { return Folder() + QLatin1Char('/') + QLatin1String(ClassHistoryFileName); }
    QString Game() const { return Top.filePath(QStringLiteral("zelmar")); }
    QString Suite() const { return Top.filePath(QStringLiteral("suite")); }

    // A program run as the user, in the class group, with a home of its own and the settings that name the table.
    QProcess* Start(const TClassUser& user, const QString& program, QStringList arguments, const QByteArray& role = {})
    {
        auto* process = new QProcess();
        // Processes takes ownership at once, so the returned pointer stays valid until the fixture
        // is destroyed, and callers must not delete it.
        Processes.emplace_back(process);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString own = Top.filePath(user.Name);
        UsePrivateHome(env, own);
        QFile::setPermissions(own, Everyone | QFile::WriteOwner);
        if (::chown(QFile::encodeName(own + QStringLiteral("/home")).constData(), user.Uid, user.OwnGroup) != 0)
            ADD_FAILURE() << "the home of " << user.Name.toStdString() << " could not be given to them";
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), Top.filePath(QStringLiteral("xdg")));
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        UseTheCLocale(env);
        UseCopiesAnotherUserCanRead(env, Top);
        if (!role.isEmpty())
            env.insert(QString::fromLatin1(StudentVariable), QString::fromLatin1(role));
        process->setProcessEnvironment(env);
        // The suite's own working folder may be closed to the user, while the root folder can be
        // entered.
        process->setWorkingDirectory(QStringLiteral("/"));
        // Prepending builds the command from its end: setpriv --reuid --regid --groups, then the
        // program, then its arguments. setpriv takes on the user and the class's group before it
        // runs the program.
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--groups=") + Users.ClassName);
        arguments.prepend(QStringLiteral("--regid=") + QString::number(user.OwnGroup));
        arguments.prepend(QStringLiteral("--reuid=") + user.Name);
        process->start(QStandardPaths::findExecutable(QStringLiteral("setpriv")), arguments);
        return process;
    }

    static TRun Finished(QProcess* process)
    {
        if (!process->waitForFinished(120000))
            process->kill();
        return {process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
                QString::fromUtf8(process->readAllStandardOutput()), QString::fromUtf8(process->readAllStandardError())};
    }

    // Waits for the end, so two calls run one after the other. Programs that must overlap are
    // started with Start() and collected with Finished().
    TRun Run(const TClassUser& user, const QString& program, const QStringList& arguments)
    {
        return Finished(Start(user, program, arguments));
    }

    TClassUsers Users;
    QTemporaryDir Top{SharedTemporaryTemplate()};
    // Declared after Top and so destroyed first: a program still running is ended before its
    // folder is removed.
    std::vector<std::unique_ptr<QProcess>> Processes;
};

struct stat StatOf(const QString& path)
{
    // Zeroed, so that a path that cannot be looked up shows mode 0 instead of leftover memory.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

TEST_F(ClassFiles, TheTeachersNewTableTakesTheClasssGamesAndOnlyTheTeacherReadsThemAll)
{
    // The same test is run by the suite and, through the filter below, by each student's copy of
    // it. The variable decides which part this process plays.
    const QByteArray role = qgetenv(StudentVariable);
    if (!role.isEmpty()) {
        PlayAsStudent(role.toInt());
        return;
    }
    const TRun made = Run(Users.Teacher, Game(), {QStringLiteral("--new-table"), Table()});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    for (const auto& [path, mode] : {std::pair{Table(), ClassTableMode}, std::pair{History(), ClassHistoryMode}}) {
        SCOPED_TRACE(path.toStdString());
        const struct stat st = StatOf(path);
        // The mask drops the file type and keeps the permissions with the setuid, setgid and
        // sticky bits, so an extra one of those would be noticed.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(st.st_uid, Users.Teacher.Uid);
        EXPECT_EQ(st.st_gid, Users.Class) << "the folder's group, the class's";
    }
    EXPECT_EQ(Run(Users.Teacher, Game(), {QStringLiteral("--new-table"), Table()}).Status, 0) << "made again: kept";

    // Two students end their games at the same moment.
    const QString filter = QStringLiteral("--gtest_filter=ClassFiles.TheTeachersNewTableTakesTheClasssGamesAndOnlyTheTeacherReadsThemAll");
    // Both students are started before either is waited for, so their writes to the shared history
    // and table can overlap.
    QProcess* student = Start(Users.Student, Suite(), {filter}, QByteArray::number(GamesEach));
    QProcess* rival = Start(Users.Rival, Suite(), {filter}, QByteArray::number(GamesEach));
    for (QProcess* played : {student, rival}) {
        const TRun run = Finished(played);
        EXPECT_EQ(run.Status, 0) << run.Out.toStdString() << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains(QStringLiteral("student: table kept"))) << run.Out.toStdString();
        EXPECT_TRUE(run.Out.contains(QStringLiteral("student: history unreadable"))) << run.Out.toStdString();
        EXPECT_FALSE(run.Out.contains(QStringLiteral("student: told"))) << run.Out.toStdString();
    }

    const TRun teachers = Run(Users.Teacher, Game(), {QStringLiteral("--report")});
    ASSERT_EQ(teachers.Status, 0) << teachers.Err.toStdString();
    const QStringList lines = teachers.Out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line more than the games: 1 + 2 * 15 = 31. A lost game, or two written into one line,
    // would change the count.
    ASSERT_EQ(lines.size(), 1 + 2 * GamesEach) << teachers.Out.toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^") + Users.Student.Name + QStringLiteral(","))).size(),
              GamesEach);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^") + Users.Rival.Name + QStringLiteral(","))).size(),
              GamesEach);

    const TRun students = Run(Users.Student, Game(), {QStringLiteral("--report")});
    // The student cannot read the class history, yet the report must still succeed.
    EXPECT_EQ(students.Status, 0) << students.Err.toStdString();
    EXPECT_FALSE(students.Out.contains(Users.Rival.Name)) << "a student sees no classmate's game";
}

// Needs no other accounts: it works as whoever runs the suite, in a folder of their own.
TEST(ClassFilesMade, AnEmptyTableAndAHistoryEachOnlyWhereNoneStands)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("zelmar.dat"));
    const QString history = dir.filePath(QString::fromLatin1(ClassHistoryFileName));
    TClassFiles made = MakeClassFiles(table);
    ASSERT_FALSE(made.TableTrouble);
    ASSERT_FALSE(made.HistoryTrouble);
    EXPECT_FALSE(made.TableExisted);
    EXPECT_EQ(QFileInfo(table).size(), 0);

    // A first game at level 0 with a score above 0 enters the empty table.
    const TTableOutcome entered = UpdateRecordTable(ClassRecordPlace(table), [](TRecordLines& lines) {
        return InsertResult(lines, 10, RecordLine(10, "Anna"));
    });
    EXPECT_FALSE(entered.Trouble);
    EXPECT_EQ(ReadRecordTable(ClassRecordPlace(table)).Lines.front(), RecordLine(10, "Anna"));

    QFile kept(history);
    ASSERT_TRUE(kept.open(QIODevice::Append));
    // This line is 20 bytes long with its line break, the size expected below: making the files
    // again must neither empty the history nor add to it.
    kept.write("a line of the class\n");
    kept.close();
    made = MakeClassFiles(table);
    EXPECT_TRUE(made.TableExisted);
    EXPECT_TRUE(made.HistoryExisted);
    EXPECT_EQ(ReadRecordTable(ClassRecordPlace(table)).Lines.front(), RecordLine(10, "Anna")) << "left as it was";
    EXPECT_EQ(QFileInfo(history).size(), 20);

    EXPECT_EQ(MakeClassFiles(QStringLiteral("zelmar.dat")).TableTrouble, TNotKept::NotAbsolute);
    // The folder itself is absent. It is reported as trouble, not created.
    EXPECT_EQ(MakeClassFiles(dir.filePath(QStringLiteral("missing/zelmar.dat"))).TableTrouble, TNotKept::NoFolder);
}
