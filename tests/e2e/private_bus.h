// A session bus of a test's own, with its accessibility bus, and the game's accessibility tree read over it.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/e2e/x_session.h"

// dbus-run-session around a command that waits, for as long as it lives. The accessibility bus it starts keeps
// its socket in the runtime folder, named after the display: both are the test's own, so that suites running at
// once never share a bus.
class PrivateBus {
public:
    explicit PrivateBus(const QString& display);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString Address() const { return FAddress; }
    QString Runtime() const { return FRuntime.path(); }
    QString Why() { return QString::fromUtf8(FSession.readAllStandardError()); }
    // The test's own environment with this bus and the display, for a client of the bus.
    QProcessEnvironment Environment(const QString& display) const;
    // The same as "NAME=value" entries, for the game.
    QStringList GameEnvironment() const;

private:
    QTemporaryDir FRuntime;
    QProcess FSession;
    QString FAddress;
};

struct Tree {
    int Status = -1;
    QStringList Lines; // "role<TAB>name"
    QString Errors;
};

// Waits until an object of the game is named to match the pattern, then the whole tree (accessibility_tree.py).
Tree ReadTree(const PrivateBus& bus, const XSession& x, const QString& pattern, int seconds = 60);
