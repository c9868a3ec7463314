// The command line: what each argument list asks for, and the built program's status and output with and
// without a display.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include "app/command_line.h"
#include "tests/support/c_locale.h"
#include "tests/support/mapped_files.h"

namespace {

// Which fields get compared depends on the outcome. A Misuse row is judged by its Error alone, so
// its Options and Scale are only fillers, while every other row is judged by Options and Scale and
// its Error is left unread.
struct ParseCase {
    QStringList Arguments;
    TCommandAction Action;
    TGameOptions Options;
    // Zero means that no scale was asked for. It can't be confused with a real request, because a
    // given scale has to lie from 1 to 4.
    double Scale;
    const char* Error; // the start of the error line, for Misuse
};

TEST(CommandLine, ParsesEachArgumentList)
{
    const TGameOptions record;
    const TGameOptions practice{TGameKind::Practice, 0};
    // Both ranges include their ends: scales 1 and 4 pass while 0.99 and 4.01 fail, and levels 0
    // and 26 pass while -1 and 27 fail. Two questions at once have a fixed winner, help over
    // version and version over report, but an unknown option turns even --help into Misuse.
    const ParseCase cases[] = {
        {{}, TCommandAction::Play, record, 0, ""},
        {{"--help"}, TCommandAction::Help, record, 0, ""},
        {{"-h"}, TCommandAction::Help, record, 0, ""},
        {{"--version"}, TCommandAction::Version, record, 0, ""},
        {{"--help", "--version"}, TCommandAction::Help, record, 0, ""},
        {{"--report"}, TCommandAction::Report, record, 0, ""},
        {{"--version", "--report"}, TCommandAction::Version, record, 0, ""},
        {{"--new-table", "/srv/class/zelmar.dat"}, TCommandAction::NewTable, record, 0, ""},
        {{"--new-table"}, TCommandAction::Misuse, record, 0, "zelmar: у параметра «--new-table» нет значения"},
        {{"--scale", "2"}, TCommandAction::Play, record, 2, ""},
        {{"--scale=1.75"}, TCommandAction::Play, record, 1.75, ""},
        {{"--scale", "1"}, TCommandAction::Play, record, 1, ""},
        {{"--scale", "4"}, TCommandAction::Play, record, 4, ""},
        {{"--practice"}, TCommandAction::Play, practice, 0, ""},
        {{"--level", "26"}, TCommandAction::Play, {TGameKind::Record, 26}, 0, ""},
        {{"--practice", "--level", "0"}, TCommandAction::Play, practice, 0, ""},
        {{"--level", "5", "--practice", "--scale", "3"}, TCommandAction::Play, {TGameKind::Practice, 5}, 3, ""},
        {{"--bogus"}, TCommandAction::Misuse, record, 0, "zelmar: неизвестный параметр «--bogus»"},
        {{"-x"}, TCommandAction::Misuse, record, 0, "zelmar: неизвестный параметр «-x»"},
        {{"--help", "--bogus"}, TCommandAction::Misuse, record, 0, "zelmar: неизвестный параметр"},
        {{"--scale"}, TCommandAction::Misuse, record, 0, "zelmar: у параметра «--scale» нет значения"},
        {{"--level"}, TCommandAction::Misuse, record, 0, "zelmar: у параметра «--level» нет значения"},
        {{"--scale", "0.99"}, TCommandAction::Misuse, record, 0, "zelmar: масштаб «0.99»"},
        {{"--scale", "4.01"}, TCommandAction::Misuse, record, 0, "zelmar: масштаб"},
        {{"--scale", "1,5"}, TCommandAction::Misuse, record, 0, "zelmar: масштаб"},
        {{"--scale", "nan"}, TCommandAction::Misuse, record, 0, "zelmar: масштаб"},
        {{"--scale", ""}, TCommandAction::Misuse, record, 0, "zelmar: масштаб"},
        {{"--level", "-1"}, TCommandAction::Misuse, record, 0, "zelmar: уровень «-1»"},
        {{"--level", "27"}, TCommandAction::Misuse, record, 0, "zelmar: уровень «27»"},
        {{"--level", "2.5"}, TCommandAction::Misuse, record, 0, "zelmar: уровень"},
        {{"game.dat"}, TCommandAction::Misuse, record, 0, "zelmar: лишний аргумент «game.dat»"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
        // The parser takes the whole list as a program receives it, with the program's name first.
        // Without the name in front, the first real argument would stand in its place.
        const TCommandLine line = ParseCommandLine(QStringList{QStringLiteral("zelmar")} + c.Arguments);
        EXPECT_EQ(line.Action, c.Action);
        if (line.Action == TCommandAction::Misuse) {
            // Only the start is compared, so a row can stop before the part of the sentence it
            // doesn't care about. Three complete messages are pinned by the run of the built
            // program further down.
            EXPECT_TRUE(line.Error.startsWith(QString::fromUtf8(c.Error))) << line.Error.toStdString();
            // The error has to stay a single line, since the program prints its own second line,
            // the pointer to --help, after it.
            EXPECT_FALSE(line.Error.contains(QLatin1Char('\n')));
            continue;
        }
        EXPECT_EQ(line.Options, c.Options);
        // Exact comparison of doubles holds here because 1, 1.75, 2, 3 and 4 all have exact binary
        // forms. A new row with a scale such as 1.1 would rely on both sides rounding alike.
        EXPECT_EQ(line.Scale, c.Scale);
        if (line.Action == TCommandAction::NewTable) {
            // The path is the last argument in the one NewTable row. A new row that puts another
            // option after the path would break this.
            EXPECT_EQ(line.TablePath, c.Arguments.back());
        }
    }
}

TEST(CommandLine, ALookIsNamedAsTheSettingsNameIt)
{
    const struct {
        QStringList arguments;
        // An empty optional means that no look was named, which is kept apart from naming the
        // standard one.
        std::optional<TLook> look;
        const char* error;
    } cases[] = {
        {{}, std::nullopt, ""},
        {{"--look", "standard"}, TLook::Standard, ""},
        {{"--look=colour-blind"}, TLook::ColourBlind, ""},
        {{"--look", "high-contrast", "--practice"}, TLook::HighContrast, ""},
        {{"--look", "High-Contrast"}, std::nullopt, "zelmar: оформление «High-Contrast» не standard"},
        {{"--look", ""}, std::nullopt, "zelmar: оформление «»"},
        {{"--look"}, std::nullopt, "zelmar: у параметра «--look» нет значения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const TCommandLine line = ParseCommandLine(QStringList{QStringLiteral("zelmar")} + c.arguments);
        // A non-empty error text marks a row that must be refused. The match is by exact case, so
        // "High-Contrast" is refused where "high-contrast" is taken.
        if (*c.error) {
            EXPECT_EQ(line.Action, TCommandAction::Misuse);
            EXPECT_TRUE(line.Error.startsWith(QString::fromUtf8(c.error))) << line.Error.toStdString();
            continue;
        }
        EXPECT_EQ(line.Action, TCommandAction::Play);
        EXPECT_EQ(line.Look, c.look);
    }
}

TEST(CommandLine, UsageNamesEveryOption)
{
    // Each option that takes a value is looked up together with its placeholder, so dropping the
    // "F" from "--scale F" fails as well.
    for (const char* option :
         {"--help", "--version", "--scale F", "--practice", "--level N", "--look L", "--report", "--new-table PATH"})
        EXPECT_TRUE(UsageText().contains(QLatin1String(option))) << option;
    EXPECT_EQ(VersionLine(), QStringLiteral("zelmar 1.0.1.47\n"));
}

TEST(CommandLine, AScaleIsHandedToQtAndNoScaleLeavesQtAlone)
{
    // The variable belongs to the whole process, and RunProgram hands the process environment on
    // to the programs it starts. A value left behind here would change the scale of later runs, so
    // the old one is put back at the end.
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    UseScale(0);
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // The text is the shortest form of the number, so 2.0 must become "2" and not "2.0".
    for (const auto& [scale, text] : {std::pair{1.75, "1.75"}, std::pair{2.0, "2"}, std::pair{4.0, "4"}}) {
        UseScale(scale);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR").toStdString(), text);
    }
    // A null array means the variable was not set at all, which differs from set but empty. Only
    // the first case may be restored by removing it.
    if (before.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
}

// A run that never started or didn't end in time is reported as Status -1 with Crashed set, so it
// can't pass for a normal exit.
struct ProgramRun {
    int Status = -1;
    bool Crashed = false;
    QString Out;
    QString Err;
};

// The built program with the given arguments; the display variables are removed, then the extras added.
ProgramRun RunProgram(const QStringList& arguments, const QStringList& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    UseTheCLocale(env);
    // The extras go in last, so they win over the removals and the locale. Only the first equals
    // sign splits an entry: "DISPLAY=:7999" gives the value ":7999", and "A=b=c" would give "b=c".
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(ZELMAR_EXECUTABLE), arguments);
    const bool finished = program.waitForStarted(10000) && program.waitForFinished(60000);
    if (!finished)
        program.kill();
    // The output is read even after a kill, so a failing comparison still shows what the program
    // managed to print.
    return {finished ? program.exitCode() : -1, !finished || program.exitStatus() != QProcess::NormalExit,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

const QString NoDisplayLine = QStringLiteral("zelmar: нет доступа к дисплею\n");

TEST(CommandLineOfTheProgram, AnswersWithoutADisplayWhatNeedsNone)
{
    // Three statuses are told apart: 0 for an answered question, 2 for a misused command line and
    // 1 for a game that has no display. A refusal writes to stderr only, and its check comes
    // before the display is missed.
    const struct {
        QStringList arguments;
        int status;
        QString out;
        QString err; // the whole of it
    } cases[] = {
        {{"--version"}, 0, QStringLiteral("zelmar 1.0.1.47\n"), {}},
        {{"--help"}, 0, UsageText(), {}},
        {{"--practice", "--help"}, 0, UsageText(), {}},
        {{"--bogus"}, 2, {}, QStringLiteral("zelmar: неизвестный параметр «--bogus»\nПодробнее: zelmar --help\n")},
        {{"--scale", "5"}, 2, {}, QStringLiteral("zelmar: масштаб «5» не число от 1 до 4\nПодробнее: zelmar --help\n")},
        {{"--level"}, 2, {}, QStringLiteral("zelmar: у параметра «--level» нет значения\nПодробнее: zelmar --help\n")},
        {{}, 1, {}, NoDisplayLine},
        {{"--practice", "--level", "3", "--scale", "2"}, 1, {}, NoDisplayLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments, {});
        // Qt by itself aborts the process when no platform plugin can start. An ordinary exit with
        // status 1 shows that the program noticed the missing display first.
        EXPECT_FALSE(run.Crashed) << "never an abort";
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Out.toStdString(), c.out.toStdString());
        EXPECT_EQ(run.Err.toStdString(), c.err.toStdString());
    }
}

TEST(CommandLineOfTheProgram, ADisplayThatCannotBeReachedIsNoDisplay)
{
    // The variable is set but no server is expected to answer there, so a check that only looks
    // for the variable would not be enough.
    const ProgramRun run = RunProgram({}, {QStringLiteral("DISPLAY=:7999")});
    EXPECT_FALSE(run.Crashed);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err.toStdString(), NoDisplayLine.toStdString());
}

TEST(CommandLineOfTheProgram, TheOffscreenPlatformStillPlays)
{
    // The game reads no hooks, so it is seen from outside: its platform loaded and a font mapped to draw with,
    // and still running then, where a refused display would have ended it at once.
    const QStringList drawing{QStringLiteral("libqoffscreen"), QStringLiteral("Liberation")};
    for (const QStringList& arguments : {QStringList{}, QStringList{"--scale", "2"}, QStringList{"--practice", "--level", "26"}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(QDir::tempPath());
        // RunProgram doesn't suit here, because it waits for the program to end and this one is
        // meant to keep running.
        program.start(QStringLiteral(ZELMAR_EXECUTABLE), arguments);
        ASSERT_TRUE(program.waitForStarted(60000));
        QElapsedTimer waited;
        waited.start();
        // The short wait does more than pace the polling. No event loop runs here, so QProcess
        // only learns inside such a call that the program has ended, and without it the state
        // would stay Running.
        while (program.state() == QProcess::Running && !HasMapped(program.processId(), drawing) &&
               waited.elapsed() < 60000)
            program.waitForFinished(50);
        EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
        // Asked again because the loop also stops after 60 seconds, and only this tells that from
        // success. It has to come before the kill, while the process still has its mappings.
        EXPECT_TRUE(HasMapped(program.processId(), drawing));
        program.kill();
        program.waitForFinished(60000);
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

} // namespace
