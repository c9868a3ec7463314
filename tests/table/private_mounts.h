// Runs a test in a mount namespace of its own, where it may mount a file system of its own making.
#pragma once

#include <string>

struct PrivateMountsRun {
    // Whether the calling test runs its body in this process (it already runs in such a namespace).
    bool Here = false;
    // As root: the namespace of root. Else a user namespace, where the test is root only by name: it may
    // mount, but owns no file of another user.
    bool RealRoot = false;
    // Why the test cannot run in such a namespace at all; empty when it can.
    std::string SkipReason;
};

// Re-runs the calling test in a copy of this process under `unshare -m` (as root) or `unshare -rm`, and adds
// a failure with the child's output when it fails there.
PrivateMountsRun RunInPrivateMounts();

// Opens a test that mounts.
#define IN_PRIVATE_MOUNTS(run)                   \
    const PrivateMountsRun run = RunInPrivateMounts(); \
    if (!run.SkipReason.empty())                 \
        GTEST_SKIP() << run.SkipReason;          \
    if (!run.Here)                               \
        return
