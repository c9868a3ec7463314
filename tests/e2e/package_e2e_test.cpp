// The Debian package made from this build: Debian's own checkers, its contents, and the installed game under Xvfb.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "records/record_file.h"
#include "records/table_store.h"
#include "tests/e2e/x_session.h"
#include "tests/support/c_locale.h"
#include "tests/support/private_home.h"

namespace {

// Builds the Debian package with CPack, unpacks it into a temporary folder and checks both the
// .deb and the unpacked tree. External programs run to their end go through one helper that
// returns exit code and output, and the tests judge those. The package is made by the first test
// that needs it and shared by the rest, so a test must leave the unpacked tree as it found it. The
// last test starts the unpacked game in its own X server and follows where the table of records
// lands.
struct ToolRun {
    int Code = -1;
    QString Output;
};

// A program that cannot start, crashes or outlasts the limit gives -1, so a caller that expects 0
// fails in each of these cases. Standard error is merged into the output, which lets a test that
// wants empty output catch warnings too.
ToolRun Tool(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    const bool finished = process.waitForFinished(timeoutMs);
    ToolRun run{finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    return run;
}

// Every path under a folder, one a line, to show that running the game added nothing there.
std::string Tree(const QString& root)
{
    QStringList paths;
    // Hidden and System bring in dot files and special files, which a plain listing would leave
    // out.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // The iterator promises no order, so two listings of the same tree could differ without the
    // sort.
    paths.sort();
    return paths.join(QLatin1Char('\n')).toStdString();
}

// Trimmed because the tool ends its answer with a newline, which would otherwise land in the
// middle of the package's file name.
QString Architecture() { return Tool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).Output.trimmed(); }

// One package for all the tests in a process: making it takes most of their time.
class Package : public ::testing::Test {
protected:
    // Fills the shared fields but asserts nothing: a failed run is kept in Made, and SetUp reports
    // it for each test.
    static void Make()
    {
        Work = new QTemporaryDir();
        const QString out = Work->filePath(QStringLiteral("out"));
        Made = new ToolRun(Tool(QStringLiteral(ZELMAR_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                                              QStringLiteral("--config"),
                                                              QStringLiteral(ZELMAR_BINARY_DIR "/CPackConfig.cmake"),
                                                              QStringLiteral("-B"), out},
                                    240000));
        // With version 1.2 on amd64 this gives zelmar_1.2_amd64.deb.
        Deb = QDir(out).filePath(QStringLiteral("zelmar_" ZELMAR_VERSION "_%1.deb").arg(Architecture()));
        Root = Work->filePath(QStringLiteral("root"));
        if (QFile::exists(Deb))
            Tool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), Deb, Root});
    }
    // Deleting Work removes the package and the unpacked tree from the disk. The pointers go back
    // to null so that a repeated run in the same process makes the package anew; after skipped
    // tests they are null already, and deleting null does nothing.
    static void TearDownTestSuite()
    {
        delete Made;
        Made = nullptr;
        delete Work;
        Work = nullptr;
    }

    // A skip or a failed assertion here keeps the test's body from running, so the bodies may
    // count on a package that was built under the expected name.
    void SetUp() override
    {
        if (ZELMAR_SANITIZED)
            GTEST_SKIP() << "a sanitizer build is not one to package; the package is checked in the plain build";
        // Made is set even when CPack fails, so later tests show the same output without waiting
        // for another build.
        if (!Made)
            Make();
        ASSERT_EQ(Made->Code, 0) << Made->Output.toStdString();
        ASSERT_TRUE(QFile::exists(Deb)) << "Debian's name for the package: " << Deb.toStdString() << "\n"
                                        << Made->Output.toStdString();
    }

    // The path is given without a leading slash, as in "usr/games/zelmar".
    static QString Unpacked(const char* path) { return Root + QLatin1Char('/') + QLatin1String(path); }
    static QString Field(const char* name)
    {
        return Tool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), Deb, QLatin1String(name)}).Output.trimmed();
    }

    // Static, because GoogleTest creates a new fixture object for every test and ordinary members
    // would not outlive it.
    static inline QTemporaryDir* Work = nullptr;
    static inline ToolRun* Made = nullptr;
    static inline QString Deb;
    static inline QString Root;
};

TEST_F(Package, LintianFindsNoErrorsOrWarnings)
{
    // With --fail-on the exit code tells of errors and warnings; milder tags may still appear in
    // the output.
    const ToolRun lintian = Tool(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), Deb});
    EXPECT_EQ(lintian.Code, 0) << lintian.Output.toStdString();
}

TEST_F(Package, DependsOnItsLibrariesAndFontsAndRecommendsQtsTranslations)
{
    // Searched by substring, so a version condition after a name, as in "libc6 (>= 2.34)", does
    // not matter.
    const QString depends = Field("Depends");
    // libqt6gui6 carries Qt's JPEG reader, which the rules picture needs, and brings libjpeg-turbo with it.
    for (const char* wanted : {"fonts-liberation2", "fonts-dejavu-core", "libqt6widgets6", "libqt6gui6", "libc6"})
        EXPECT_TRUE(depends.contains(QLatin1String(wanted))) << wanted << " in " << depends.toStdString();
    EXPECT_EQ(Field("Recommends"), QStringLiteral("qt6-translations-l10n"));
    EXPECT_EQ(Field("Section"), QStringLiteral("games"));
    EXPECT_EQ(Field("Version"), QStringLiteral(ZELMAR_VERSION));
}

TEST_F(Package, HoldsTheGameWhereDebianExpectsEachPart)
{
    EXPECT_TRUE(QFileInfo(Unpacked("usr/games/zelmar")).isExecutable());
    for (const char* path : {"usr/share/applications/zelmar.desktop", "usr/share/man/man6/zelmar.6.gz",
                             "usr/share/man/ru/man6/zelmar.6.gz", "usr/share/doc/zelmar/copyright",
                             "usr/share/doc/zelmar/changelog.gz", "usr/share/metainfo/example.zelmar.zelmar.metainfo.xml"})
        EXPECT_TRUE(QFileInfo(Unpacked(path)).isFile()) << path;
    EXPECT_FALSE(QFileInfo::exists(Unpacked("usr/bin"))) << "a game lives in /usr/games only";
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %1 marks take the same number: 48 gives the folder 48x48. A missing or unreadable
        // icon loads as a null image of size 0 by 0 and fails the comparison.
        const QString icon = Unpacked("usr/share/icons/hicolor/%1x%1/apps/zelmar.png").arg(size);
        EXPECT_EQ(QImage(icon).size(), QSize(size, size)) << icon.toStdString();
    }
    for (const char* page : {"usr/share/man/man6/zelmar.6.gz", "usr/share/man/ru/man6/zelmar.6.gz"}) {
        // gzip -t unpacks the page without writing it, which finds a damaged or cut file.
        const ToolRun manual = Tool(QStringLiteral("gzip"), {QStringLiteral("-t"), Unpacked(page)});
        EXPECT_EQ(manual.Code, 0) << page << ": " << manual.Output.toStdString();
    }
}

TEST_F(Package, DesktopEntryAndMetainfoPassTheirValidators)
{
    const QString entry = Unpacked("usr/share/applications/zelmar.desktop");
    const ToolRun desktop = Tool(QStringLiteral("desktop-file-validate"), {QStringLiteral("--warn-kde"), entry});
    EXPECT_EQ(desktop.Code, 0);
    // The exit code can be 0 while hints are printed, so the output has to be empty as well.
    EXPECT_EQ(desktop.Output.toStdString(), "") << "not even a hint";
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nCategories=Education;ComputerScience;Math;\n")))
        << "one main category, so that menus list the game once";
    // The newlines at both ends demand a whole line; without the last one "Exec=zelmar --practice"
    // would match too.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=zelmar\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=zelmar --practice\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=zelmar --scale 1.75\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nGenericName=")));
    for (const char* language : {"ru", "uk", "de"}) {
        EXPECT_TRUE(text.contains(QStringLiteral("\nGenericName[%1]=").arg(QLatin1String(language)))) << language;
    }

    const QString metainfo = Unpacked("usr/share/metainfo/example.zelmar.zelmar.metainfo.xml");
    // With --no-net the validator does not fetch the screenshots, so the result does not depend on
    // a connection.
    const ToolRun appstream = Tool(QStringLiteral("appstreamcli"),
                                   {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), metainfo});
    EXPECT_EQ(appstream.Code, 0) << appstream.Output.toStdString();
    // MultilineOption lets ^ match at each line's start; without it only the first line of the
    // output would be examined.
    static const QRegularExpression notAnInfo(QStringLiteral("^[EWP]: "), QRegularExpression::MultilineOption);
    EXPECT_FALSE(appstream.Output.contains(notAnInfo)) << "infos at most\n" << appstream.Output.toStdString();
    QFile component(metainfo);
    ASSERT_TRUE(component.open(QIODevice::ReadOnly));
    const QString described = QString::fromUtf8(component.readAll());
    // The game, the records, practice, and the two other looks.
    EXPECT_EQ(described.count(QStringLiteral("</screenshot>")), 5);
    // 5 screenshots in 2 languages make 10 images, and the next check finds the 5 Russian ones
    // among them.
    EXPECT_EQ(described.count(QStringLiteral("<image type=\"source\"")), 10) << "each screenshot in both languages";
    EXPECT_EQ(described.count(QStringLiteral("xml:lang=\"ru\">https://")), 5);
    for (const char* language : {"ru", "uk", "de"}) {
        EXPECT_TRUE(described.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(QLatin1String(language))))
            << language;
    }
}

// The English manual and its Russian twin.
TEST_F(Package, TheManualPageHasNoWarningsAndTellsTheKeys)
{
    const struct {
        const char* Page;
        std::vector<const char*> Headings;
    } manuals[] = {
        {"usr/share/man/man6/zelmar.6.gz",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "ENVIRONMENT", "EXIT STATUS"}},
        {"usr/share/man/ru/man6/zelmar.6.gz",
         {"ИМЯ", "ОБЗОР", "ОПИСАНИЕ", "ПАРАМЕТРЫ", "КЛАВИШИ", "ФАЙЛЫ", "ОКРУЖЕНИЕ", "КОД ВЫХОДА"}},
    };
    for (const auto& manual : manuals) {
        SCOPED_TRACE(manual.Page);
        const QString page = Unpacked(manual.Page);
        // As man converts it: every warning on, output thrown away, warnings kept.
        const ToolRun groff =
            Tool(QStringLiteral("sh"), {QStringLiteral("-c"),
                                        QStringLiteral("zcat \"$1\" | LC_ALL=C.UTF-8 groff -k -ww -man -Tutf8 >/dev/null"),
                                        QStringLiteral("sh"), page});
        // A pipeline's exit code is that of its last command, here groff.
        EXPECT_EQ(groff.Code, 0);
        EXPECT_EQ(groff.Output.toStdString(), "");
        // The second "sh" fills $0, so the page's path arrives as $1 and needs no quoting inside
        // the script. The -P options keep bold and underline codes out of the text, which would
        // break up the headings.
        const ToolRun text =
            Tool(QStringLiteral("sh"), {QStringLiteral("-c"),
                                        QStringLiteral("zcat \"$1\" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -P-cbou"),
                                        QStringLiteral("sh"), page});
        // A heading must stand alone on its line and start at the left edge, so the same word
        // inside a paragraph does not count.
        for (const char* heading : manual.Headings)
            EXPECT_TRUE(text.Output.contains(QStringLiteral("\n%1\n").arg(QString::fromUtf8(heading)))) << heading;
    }
}

// The installed game run from the unpacked package by a user with a home of their own: the records button
// puts the table in that home, beside the program nothing changes.
TEST_F(Package, TheInstalledGameKeepsTheTableInTheUsersHome)
{
    const QString program = Unpacked("usr/games/zelmar");
    const QString beside = Unpacked("usr/games/zelmar.dat");
    const struct {
        const char* what;
        TRecordLines starting;
        TRecordLines table;
    } cases[] = {
        {"no table beside the program", {}, DefaultRecords()},
        {"an administrator's starting table beside it", {"  900 Class", "  500 Teacher"}, {"  900 Class", "  500 Teacher"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unpacked tree is shared, so a starting table from the case before must go first.
        QFile::remove(beside);
        if (!c.starting.empty()) {
            ASSERT_TRUE(SaveRecordFile(beside, c.starting));
        }
        // Taken after the starting table is in place, so that the table counts as part of the tree
        // before the run.
        const std::string before = Tree(Root);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());

        XSession x;
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.Display());
        UsePrivateHome(env, home.path());
        UseTheCLocale(env);
        // Any of the XDG folders inherited from the tester's session could lead the game away from
        // the private home, and QT_QPA_PLATFORM could keep it off the X server.
        for (const char* name : {"QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.remove(QLatin1String(name));
        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(home.path());
        game.start(program, {});
        ASSERT_TRUE(game.waitForStarted(WaitLimitMs));

        const auto main = x.WaitForWindow(QStringLiteral("^Zelmar\\. Версия "));
        ASSERT_TRUE(main) << "the main window shows with the version read from the stripped program";
        // The button's offset from the window's corner is (222, 20): a window at (100, 50) is
        // clicked at (322, 70).
        const QPoint star = x.Geometry(*main).topLeft() + QPoint(208 + 14, 5 + 15);
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(star.x()),
                                          QString::number(star.y()), QStringLiteral("click"), QStringLiteral("1")});
        EXPECT_TRUE(x.WaitForWindow(QStringLiteral("^Лучшие результаты$"))) << "the records window opens";
        const QString table = home.filePath(QStringLiteral("home/.local/share/Zelmar/zelmar.dat"));
        // The game is another process, so the file may appear a little after the window; the test
        // waits for it instead of looking once.
        EXPECT_GE(WaitUntil([&] { return QFile::exists(table); }), 0) << "the table is written";
        // Killed, the game cannot save on exit, so the table read below was written while the
        // records window was open.
        game.kill();
        game.waitForFinished(WaitLimitMs);

        TRecordLines lines;
        EXPECT_TRUE(LoadRecordFile(table, lines)) << "the table is in the user's data folder";
        EXPECT_EQ(lines, c.table);
        EXPECT_EQ(Tree(Root), before) << "nothing was written beside the program";
        // The tree comparison sees names only, so the starting table is read back to show that its
        // lines are unchanged.
        if (!c.starting.empty()) {
            TRecordLines start;
            EXPECT_TRUE(LoadRecordFile(beside, start));
            EXPECT_EQ(start, c.starting);
        }
    }
    QFile::remove(beside);
}

} // namespace
