// Runs a clean-up when the scope ends, whether it ends normally or by a fault.
#pragma once

#include <utility>

#include "core/errors.h"

template <class F>
class ScopeGuard {
public:
    explicit ScopeGuard(F cleanUp) : FCleanUp(std::move(cleanUp)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard()
    {
        if (FActive)
            Guarded(FCleanUp);
    }
    void Dismiss() { FActive = false; }

private:
    F FCleanUp;
    bool FActive = true;
};
