// The language the built program speaks for each locale, and its lines without a window in English.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Each case starts the built program as a process of its own and compares its exit status and text
// with a table. The child sees a fixed PATH and the case's variables, so the locale and display of
// the machine running the tests do not leak in. A run that fails to start or to finish in time
// comes back with status -1 and empty texts, which no case expects, so it fails the comparisons.
// One test tells the language by the first line of the help; the other compares whole error
// messages.
struct ProgramRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// The built program in an environment of these variables alone.
ProgramRun RunProgram(const QStringList& arguments, const QStringList& environment)
{
    // A default-constructed environment is empty, and nothing is copied into it from the test's
    // own process.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // The name ends at the first '=' and the value at a second one, so a value holding '=' would
    // be cut short.
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(ZELMAR_EXECUTABLE), arguments);
    // A hung program is killed and then waited for, so that the QProcess is not destroyed while
    // its child still runs.
    if (!program.waitForStarted(10000) || !program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(10000);
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

enum class Speaks { Russian, English };

// LC_ALL goes before LC_MESSAGES, and that before LANG. Under a C or POSIX locale LANGUAGE is
// ignored; otherwise it overrides them, and its first entry that is Russian or English decides:
// fr:ru:en gives Russian, since French is passed over. When no entry matches, as with uk alone,
// the result is English even under a Russian LANG.
TEST(LanguageChoice, TheLocaleThatRulesDecidesAndTheCLocaleIsRussian)
{
    const struct {
        QStringList Environment;
        Speaks Language;
    } cases[] = {
        {{}, Speaks::Russian},
        {{"LANG=C"}, Speaks::Russian},
        {{"LANG=C.UTF-8", "LANGUAGE=en"}, Speaks::Russian},
        {{"LC_ALL=POSIX", "LANG=en_US.UTF-8"}, Speaks::Russian},
        {{"LANG=ru_RU.UTF-8"}, Speaks::Russian},
        {{"LANG=en_GB.UTF-8"}, Speaks::English},
        {{"LANG=de_DE.UTF-8"}, Speaks::English},
        {{"LANG=ja_JP.UTF-8"}, Speaks::English},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, Speaks::Russian},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, Speaks::English},
        {{"LANG=ru_RU.UTF-8", "LC_ALL=de_AT.UTF-8"}, Speaks::English},
        {{"LC_ALL=C", "LC_MESSAGES=en_US.UTF-8"}, Speaks::Russian},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:ru:en"}, Speaks::Russian},
        {{"LANG=ru_RU.UTF-8", "LANGUAGE=fr:en_GB"}, Speaks::English},
        {{"LANG=ru_RU.UTF-8", "LANGUAGE=uk"}, Speaks::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Environment.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram({QStringLiteral("--help")}, c.Environment);
        EXPECT_EQ(run.Status, 0);
        const QString first = run.Out.section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(first.toStdString(),
                  c.Language == Speaks::English ? "Usage: zelmar [OPTION]..." : "Использование: zelmar [ПАРАМЕТР]...");
    }
}

// The locale is German, so these cases also show that English is the fallback for other languages.
// The run without arguments fails because its environment names no display. Scale 5 and level 27
// lie just past the top of their ranges.
TEST(LanguageChoice, LinesWithoutAWindowAreEnglishOnAnEnglishDesktop)
{
    const struct {
        QStringList Arguments;
        int Status;
        const char* Err;
    } cases[] = {
        {{}, 1, "zelmar: no access to the display\n"},
        {{"--bogus"}, 2, "zelmar: unknown option '--bogus'\nMore: zelmar --help\n"},
        {{"-x"}, 2, "zelmar: unknown option '-x'\nMore: zelmar --help\n"},
        {{"--level"}, 2, "zelmar: option '--level' needs a value\nMore: zelmar --help\n"},
        {{"--scale", "5"}, 2, "zelmar: scale '5' is not a number from 1 to 4\nMore: zelmar --help\n"},
        {{"--level", "27"}, 2, "zelmar: level '27' is not a whole number from 0 to 26\nMore: zelmar --help\n"},
        {{"game.dat"}, 2, "zelmar: unexpected argument 'game.dat'\nMore: zelmar --help\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.Arguments, {QStringLiteral("LANG=de_DE.UTF-8")});
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Err.toStdString(), c.Err);
    }
    const ProgramRun help = RunProgram({QStringLiteral("--help")}, {QStringLiteral("LANG=de_DE.UTF-8")});
    // The comparison of the first line would miss a Russian option further down, so the whole help
    // text is searched.
    EXPECT_FALSE(help.Out.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) << help.Out.toStdString();
    for (const QString& line : help.Out.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

} // namespace
