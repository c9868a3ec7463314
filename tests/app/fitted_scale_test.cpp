// The real program on screens of many sizes and desktop scales: a main window too large for its screen at the scale
// asked for is drawn at the largest that fits, and the program says so once; one that fits is left alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include "tests/support/c_locale.h"
#include "tests/support/mapped_files.h"

namespace {

struct FitCase {
    const char* screen;
    QSize logical; // the screen as the offscreen platform gives it, in the desktop's own logical pixels
    int desktopScale;
    QStringList arguments;
    const char* told; // the whole line on stderr, or empty when the scale stands
};

// An offscreen screen of this size at this desktop scale: a platform that scales by itself, as Wayland does.
QString ScreenFile(const QTemporaryDir& folder, QSize logical, int desktopScale)
{
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens": [{"name": "only", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                  R"( "logicalDpi": 96, "dpr": %3}]})")
                       .arg(logical.width())
                       .arg(logical.height())
                       .arg(desktopScale)
                       .toUtf8());
    return path;
}

// Stderr up to the game's first frame, which it draws well after the scale is settled: its fonts are mapped then.
QString ToldUpToTheFirstFrame(const QString& screenFile, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenFile);
    UseTheCLocale(env);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(ZELMAR_EXECUTABLE), arguments);
    if (!program.waitForStarted(60000))
        return QStringLiteral("did not start");
    QElapsedTimer waited;
    waited.start();
    while (program.state() == QProcess::Running && !HasMapped(program.processId(), {QStringLiteral("Liberation")}) &&
           waited.elapsed() < 60000)
        program.waitForFinished(50);
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(60000);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    return running ? err : QStringLiteral("ended early: ") + err;
}

TEST(FittedScale, AWindowTooLargeForItsScreenIsDrawnSmallerAndTheProgramSaysSoOnce)
{
    const FitCase cases[] = {
        {"1280 x 1024", {1280, 1024}, 1, {}, ""},
        {"1280 x 1024", {1280, 1024}, 1, {"--scale", "2"},
         "zelmar: в масштабе 2 окно не помещается на экране, оно нарисовано в масштабе 1.68\n"},
        {"1920 x 1080", {1920, 1080}, 1, {"--scale", "1.75"}, ""},
        {"3840 x 2160", {3840, 2160}, 1, {"--scale", "4"},
         "zelmar: в масштабе 4 окно не помещается на экране, оно нарисовано в масштабе 3.64\n"},
        {"1920 x 1080 at a desktop scale of 2", {960, 540}, 2, {},
         "zelmar: в масштабе 2 окно не помещается на экране, оно нарисовано в масштабе 1.69\n"},
        {"3840 x 2160 at a desktop scale of 2", {1920, 1080}, 2, {}, ""},
        {"3840 x 2160 at a desktop scale of 2", {1920, 1080}, 2, {"--scale", "2"},
         "zelmar: в масштабе 4 окно не помещается на экране, оно нарисовано в масштабе 3.55\n"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << " " << c.arguments.join(QLatin1Char(' ')).toStdString());
        const QTemporaryDir folder;
        const QString err = ToldUpToTheFirstFrame(ScreenFile(folder, c.logical, c.desktopScale), c.arguments);
        const QString told = QString::fromUtf8(c.told);
        if (told.isEmpty()) {
            EXPECT_FALSE(err.contains(QStringLiteral("масштаб"))) << err.toStdString();
        } else {
            EXPECT_EQ(err.count(QStringLiteral("масштаб")), 2) << "one line: " << err.toStdString();
            EXPECT_TRUE(err.contains(told)) << err.toStdString();
        }
    }
}

} // namespace
