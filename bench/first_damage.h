// An X client that tells when a program's window is first drawn: the first damage of a new top-level window.
#pragma once

#include <optional>
#include <set>
#include <string>

struct xcb_connection_t;

// Watches the screen's root for new windows from its construction on; start it before the program.
class TFirstDamageWatch {
public:
    explicit TFirstDamageWatch(const std::string& display);
    ~TFirstDamageWatch();
    TFirstDamageWatch(const TFirstDamageWatch&) = delete;
    TFirstDamageWatch& operator=(const TFirstDamageWatch&) = delete;

    // Empty when the server or its damage extension could not be reached.
    const std::string& Error() const { return FError; }
    // The monotonic time, in ms, of the first damage to a mapped top-level window made since the watch began,
    // or nothing when none came in time. Windows are mapped by the watch, on their program's request, once
    // their damage object exists.
    std::optional<double> WaitForFirstFrame(int timeoutMs);

private:
    void WatchAndMap(unsigned window);
    void PassOnConfigure(const void* event);

    xcb_connection_t* FConnection = nullptr;
    unsigned FRoot = 0;
    int FDamageEvent = 0;
    std::set<unsigned> FWatched;
    std::set<unsigned> FMapped;
    std::string FError;
};

double MonotonicMs();
