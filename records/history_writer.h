// The history's writer: each line is written on a thread of its own, in the order handed in, so that neither
// the window nor the engine ever waits for the disk, and a game that closes waits for it within a bound.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "records/history_format.h"
#include "records/not_kept.h"
#include "records/record_place.h"

// How long a closing game waits for its history to be written: the history's lock wait and a write.
constexpr std::chrono::milliseconds HistoryClosingBound{3000};

class THistoryWriter {
public:
    // What a write came to; told on the writer's thread.
    using TDone = std::function<void(const TTableTrouble& trouble)>;

    // `summaries`: each game is written without its rows, as a class history keeps it.
    explicit THistoryWriter(const TRecordPlace& place, bool summaries = false);
    // Waits for what is still to write, up to HistoryClosingBound; what is left then is given up.
    ~THistoryWriter();
    THistoryWriter(const THistoryWriter&) = delete;
    THistoryWriter& operator=(const THistoryWriter&) = delete;

    // Told of the first append that fails, once: on the writer's thread, with the reason.
    void SetFailureHandler(std::function<void(TNotKept why)> failed);

    // Stamps the game with this moment and the login name, unless it has them, and queues its line.
    void Append(THistoryGame game, TDone done = {});
    void Clear(TDone done = {});
    // Waits until everything queued so far is written, at most `bound`; true when it all was.
    bool Finish(std::chrono::milliseconds bound);

    const TRecordPlace& Place() const { return FPlace; }

private:
    struct TState;
    // `write`: a failure is one the failure handler is told of.
    void Queue(std::function<TTableTrouble()> job, TDone done, bool write);

    const TRecordPlace FPlace;
    const bool FSummaries;
    std::shared_ptr<TState> FState;
};

// This moment: seconds since 1970 UTC and the local offset east of UTC.
void StampNow(THistoryGame& game);
// The login name the system gives the player, or the user's number when it gives none.
std::string LoginName();
