// Other games on the same table, as real processes: this test binary started again to end one game each.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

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
// standard input, and says what it saw on its output. "hold": takes the table's locks and keeps them until
// its input closes.
struct TPlayerPart {
    QByteArray Role = "add";
    // The table's path; empty for the program's own place (the class table when the settings name one).
    QString Table;
    int32_t Score = 0;
    int LockWaitMs = 60000;
};

class TPlayer {
public:
    // Starts the player; with `asNobody` (as root only) under setpriv as the user nobody.
    TPlayer(const TPlayerPart& part, const QProcessEnvironment& env, bool asNobody = false);
    ~TPlayer();

    // Waits for a line of the player's that starts with this word; true when it came.
    bool WaitFor(const QByteArray& word, int timeoutMs = 60000);
    // The rest of the last line waited for.
    const QByteArray& Said() const { return FSaid; }
    // Answers the open name prompt.
    void Type(const QByteArray& name);
    // Closes the player's input and waits for it to end well.
    bool Finish(int timeoutMs = 60000);
    void Kill();
    QByteArray Output() const { return FAll; }

private:
    std::unique_ptr<QTemporaryDir> FCopyDir;
    QProcess FProcess;
    QByteArray FAll;
    QByteArray FPending;
    QByteArray FSaid;
};

// A copy of this binary that the user nobody may run; empty when none could be made.
QString RunnableByNobody(const QTemporaryDir& dir);
