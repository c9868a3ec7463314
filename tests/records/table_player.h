// Other games on the same table, as real processes: this test binary started again to end one game each.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <optional>

// In a player's process the test that started it runs the player instead of its own body.
bool IsPlayer();
void Play();
#define PLAYER_OR_TEST()  \
    do {                  \
        if (IsPlayer()) { \
            Play();       \
            return;       \
        }                 \
    } while (false)

// What a player does. "add": ends a game with the score, waits at the open name prompt for a name on its
// standard input, and says what it saw on its output, then "done", the milliseconds the result took and the
// kilobytes its memory peaked above what it was. "hold": takes the table's lock and keeps it until its input
// closes; "readhold" takes a lock that only keeps writers out, as any reader of the table may. "burst": says "ready", waits for a line, then changes the table `Updates` times as fast as it can, each time adding
// the line "<Tag> <n>", and says "done" and how many changes were not kept.
struct TPlayerPart {
    QByteArray Role = "add";
    // The table's path; empty for the program's own place (the class table when the settings name one).
    QString Table;
    int32_t Score = 0;
    int LockWaitMs = 60000;
    int Updates = 0;
    QByteArray Tag{};
    // The table is the class table of the administrator's setting, with its rules.
    bool ClassTable = false;
};

// Who a player runs as, under setpriv (as root only).
struct TPlayerUser {
    QString Name = QStringLiteral("nobody");
    QString Group = QStringLiteral("nogroup");
    // Supplementary groups, comma-separated; none when empty.
    QString Groups;
    // A copy of the suite this user may run; one is made for the player when empty.
    QString Runnable;
};

class TPlayer {
public:
    // Starts the player, as `user` when one is given (as root only). Unless `env` names them otherwise than
    // this process's, the player gets a home and a system settings folder of its own.
    TPlayer(const TPlayerPart& part, const QProcessEnvironment& env, const std::optional<TPlayerUser>& user = {});
    ~TPlayer();

    // Waits for a line of the player's that starts with this word; true when it came.
    bool WaitFor(const QByteArray& word, int timeoutMs = 60000);
    // The rest of the last line waited for.
    const QByteArray& Said() const { return FSaid; }
    // Answers the open name prompt, or starts a burst.
    void Type(const QByteArray& line);
    // Closes the player's input and waits for it to end well.
    bool Finish(int timeoutMs = 60000);
    void Kill();
    // Sends a signal to the player's process: SIGSTOP and SIGCONT stop a game and let it go on.
    void Signal(int signal);
    QByteArray Output() const { return FAll; }

private:
    std::unique_ptr<QTemporaryDir> FCopyDir;
    // What the player's user needs and may not reach where it is, and its own home and settings folder.
    QTemporaryDir FOwn;
    QProcess FProcess;
    QByteArray FAll;
    QByteArray FPending;
    QByteArray FSaid;
};

// A copy of this binary that any user may run, in a folder made with SharedTemporaryTemplate(); empty when
// none could be made.
QString RunnableByNobody(const QTemporaryDir& dir);
