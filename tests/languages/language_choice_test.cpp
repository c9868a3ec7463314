// The language the built program speaks for each locale, its lines without a window in English, and its reading of
// a scale whatever the locale.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <clocale>
#include <locale.h>

namespace {

// Runs the built executable as a child process and judges it from outside, by its exit status and
// its two output streams. Each test hands RunProgram the arguments and the few variables that
// matter, then compares the ProgramRun it gets back. No state passes from one run to the next, so
// the cases may stand in any order. The statuses expected here are 0 for the help, 1 where the
// display is missing and 2 for a command line that is refused.
struct ProgramRun {
    // Stays -1 when the program did not start or finish in time, a value that no test here
    // expects.
    int Status = -1;
    QString Out;
    QString Err;
};

// The built program in an environment of these variables alone.
ProgramRun RunProgram(const QStringList& arguments, const QStringList& environment)
{
    // Built up from nothing instead of from the system environment, so the tester's own locale
    // variables and display do not reach the program.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // Split at the first '=' only, so a value may hold further ones: "LANG=de_DE.UTF-8" sets LANG
    // to "de_DE.UTF-8".
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(ZELMAR_EXECUTABLE), arguments);
    if (!program.waitForStarted(10000) || !program.waitForFinished(60000)) {
        program.kill();
        // kill() does not wait for the process to end; this does, before the QProcess is
        // destroyed.
        program.waitForFinished(10000);
        return {};
    }
    // Decoded as UTF-8 under every locale, so the Russian help must come out as UTF-8 even in the
    // C locale.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(LanguageChoice, TheLocaleThatRulesDecidesAndTheCLocaleIsRussian)
{
    const char* const russian = "Использование: zelmar [ПАРАМЕТР]...";
    const char* const english = "Usage: zelmar [OPTION]...";
    const char* const ukrainian = "Використання: zelmar [ПАРАМЕТР]...";
    const char* const german = "Aufruf: zelmar [OPTION]...";
    // The cases fix an order: LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE counts
    // only when the locale so found is not C: with LANG=C.UTF-8 its "en" is ignored, while with
    // LANG=de_DE.UTF-8 "fr:ru:en" passes over French and gives Russian. A locale of some other
    // language, such as ja_JP, falls back to English.
    const struct {
        QStringList Environment;
        const char* FirstLine;
    } cases[] = {
        {{}, russian},
        {{"LANG=C"}, russian},
        {{"LANG=C.UTF-8", "LANGUAGE=en"}, russian},
        {{"LC_ALL=POSIX", "LANG=en_US.UTF-8"}, russian},
        {{"LANG=ru_RU.UTF-8"}, russian},
        {{"LANG=en_GB.UTF-8"}, english},
        {{"LANG=de_DE.UTF-8"}, german},
        {{"LANG=uk_UA.UTF-8"}, ukrainian},
        {{"LANG=ja_JP.UTF-8"}, english},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, russian},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, german},
        {{"LANG=ru_RU.UTF-8", "LC_ALL=de_AT.UTF-8"}, german},
        {{"LC_ALL=C", "LC_MESSAGES=en_US.UTF-8"}, russian},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:ru:en"}, russian},
        {{"LANG=ru_RU.UTF-8", "LANGUAGE=fr:en_GB"}, english},
        {{"LANG=ru_RU.UTF-8", "LANGUAGE=uk"}, ukrainian},
        {{"LANG=uk_UA.UTF-8", "LANGUAGE=pl:de"}, german},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Environment.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram({QStringLiteral("--help")}, c.Environment);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out.section(QLatin1Char('\n'), 0, 0).toStdString(), c.FirstLine);
    }
}

// The help in every language is read in a terminal of 80 columns.
TEST(LanguageChoice, TheHelpFitsATerminalInEveryLanguage)
{
    // C.UTF-8 stands for Russian here.
    for (const char* locale : {"C.UTF-8", "uk_UA.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        const ProgramRun help = RunProgram({QStringLiteral("--help")}, {QStringLiteral("LANG=") + QLatin1String(locale)});
        EXPECT_EQ(help.Status, 0);
        // Measured on the decoded text, where a Cyrillic letter counts as one; in UTF-8 bytes it
        // would count as two.
        for (const QString& line : help.Out.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// A scale is written with a point whatever the desktop's numbers use: --scale 1.5 is read alike under every
// locale, a German or Russian one with its decimal comma included, and "1,5" under none. Read, it leads on to
// the display, which these runs do not have.
TEST(LanguageChoice, TheScaleIsReadAlikeUnderEveryLocale)
{
    const char* const locales[] = {"C.UTF-8", "ru_RU.UTF-8", "uk_UA.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"};
    QStringList environments;
    for (const char* locale : locales) {
        environments << QStringLiteral("LANG=") + QLatin1String(locale)
                     << QStringLiteral("LC_ALL=") + QLatin1String(locale);
    }
    // LC_NUMERIC alone changes the decimal sign while leaving the language at the C locale's.
    environments << QStringLiteral("LC_NUMERIC=de_DE.UTF-8") << QStringLiteral("LC_NUMERIC=ru_RU.UTF-8");
    for (const QString& environment : environments) {
        SCOPED_TRACE(environment.toStdString());
        const ProgramRun read = RunProgram({QStringLiteral("--scale"), QStringLiteral("1.5")}, {environment});
        // Status 1 means the scale was accepted and the run stopped at the missing display; a
        // refused scale ends with 2.
        EXPECT_EQ(read.Status, 1) << read.Err.toStdString();
        const ProgramRun refused = RunProgram({QStringLiteral("--scale"), QStringLiteral("1,5")}, {environment});
        EXPECT_EQ(refused.Status, 2) << refused.Err.toStdString();
    }
    // Without the C library's own data for these locales, only Qt's reading of them was put to the test.
    QStringList missing;
    // Asked after the runs, so their failures still count when the test ends as skipped. newlocale
    // returns null for a locale the system does not have.
    for (const char* locale : locales) {
        if (locale_t loaded = newlocale(LC_ALL_MASK, locale, nullptr))
            freelocale(loaded);
        else
            missing << QLatin1String(locale);
    }
    if (!missing.isEmpty())
        GTEST_SKIP() << "the system lacks the locales " << missing.join(QStringLiteral(", ")).toStdString()
                     << " (scripts/setup.sh generates them)";
}

TEST(LanguageChoice, LinesWithoutAWindowAreEnglishOnAnEnglishDesktop)
{
    // Only the empty command line gets as far as the display; the others end with 2, so arguments
    // are checked first. Level 27 lies just past the upper bound of 26. Err is compared whole,
    // line ends included.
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
        const ProgramRun run = RunProgram(c.Arguments, {QStringLiteral("LANG=en_GB.UTF-8")});
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Err.toStdString(), c.Err);
    }
    // Searches the whole help, where the locale cases above compare only its first line.
    const ProgramRun help = RunProgram({QStringLiteral("--help")}, {QStringLiteral("LANG=en_GB.UTF-8")});
    EXPECT_FALSE(help.Out.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) << help.Out.toStdString();
}

} // namespace
