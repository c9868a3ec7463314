// A real X server (Xvfb) for one test, with the game started in it, screenshots and synthetic input.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// The limit of every wait for the real program or an X client: far beyond what any of them takes on a
// loaded machine, well inside a test's own timeout.
constexpr int WaitLimitMs = 60000;
// How often a wait looks again.
constexpr int PollMs = 30;

class XSession {
public:
    // A server with one screen of the given size in pixels, on a display it chose as free.
    explicit XSession(QSize screen = QSize(1280, 1024));
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Started() const { return !FDisplay.isEmpty(); }
    // Runs an X client to completion and returns its standard output.
    QString Run(const QString& program, const QStringList& args, int timeoutMs = WaitLimitMs);
    QImage Screenshot();
    // Polls until a visible window's name matches the pattern; returns its id.
    std::optional<QString> WaitForWindow(const QString& pattern, int timeoutMs = WaitLimitMs);
    QRect Geometry(const QString& window);
    QString Display() const { return FDisplay; }

private:
    QProcess FServer;
    QString FDisplay;
};

// The game, copied into a folder of its own so that its record file lands there, and with the player's settings
// in a folder of its own too (XDG_CONFIG_HOME, unless the environment given names another).
class GameProcess {
public:
    // The preparation runs on the game's folder before the game starts (a record file to find, say).
    // The environment entries ("NAME=value") are added to the test's own; the arguments go to the game.
    explicit GameProcess(const XSession& x, const std::function<void(const QString& folder)>& prepare = {},
                         const QStringList& environment = {}, const QStringList& arguments = {});
    ~GameProcess();
    qint64 SinceStart() const { return FStarted.elapsed(); }
    QString Folder() const { return FFolder.path(); }
    // Where the game keeps the player's settings; it exists before the preparation runs.
    static QString ConfigFolder(const QString& folder) { return folder + QStringLiteral("/config"); }
    QProcess& Process() { return FProcess; }
    // Whether the game still runs, or how it ended, with what it wrote to stderr: for a failure's message.
    std::string State();

private:
    QTemporaryDir FFolder;
    QProcess FProcess;
    QElapsedTimer FStarted;
};

// Whether a colour is within a tolerance of another, channel by channel.
bool Near(QRgb pixel, QRgb wanted, int tolerance = 30);
// Looks until the condition holds; returns the time it took, or -1 when the limit passed first.
qint64 WaitUntil(const std::function<bool()>& condition, int timeoutMs = WaitLimitMs);
// Whether the condition holds at every look for the given time: how a test shows that something does not happen.
bool HoldsFor(int ms, const std::function<bool()>& condition);
