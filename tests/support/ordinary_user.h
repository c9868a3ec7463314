// Runs a test as an ordinary user: root may write anywhere, so file permissions mean nothing to it.
#pragma once

#include <string>

struct OrdinaryUserRun {
    // Whether the calling test runs its body in this process (it already runs as an ordinary user).
    bool Here = false;
    // Why the test cannot run as an ordinary user at all; empty when it can.
    std::string SkipReason;
};

// As root, re-runs the calling test in a copy of this binary as "nobody" (setpriv) and adds a failure
// with the child's output when it fails there.
OrdinaryUserRun RunAsOrdinaryUser();

// Opens a test whose body only means something to an ordinary user.
#define AS_ORDINARY_USER()                              \
    do {                                                \
        const OrdinaryUserRun run = RunAsOrdinaryUser(); \
        if (!run.SkipReason.empty())                    \
            GTEST_SKIP() << run.SkipReason;             \
        if (!run.Here)                                  \
            return;                                     \
    } while (false)
