// THistoryWriter: one worker thread and its queue, living on past the writer if a closing write is given up.
#include "records/history_writer.h"

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <pwd.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "records/history_write.h"

struct THistoryWriter::TState {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<std::function<void()>> Jobs;
    // Jobs queued and jobs finished, ever: Finish waits for the second to reach the first.
    uint64_t Queued = 0;
    uint64_t Finished = 0;
    bool Running = false;
    // The callbacks run under their own lock, which the writer takes as it goes: none runs after it has gone.
    std::mutex Callbacks;
    bool Gone = false;
    std::function<void(TNotKept)> Failed;
    bool Told = false;

    // Runs the jobs until the queue is empty; the thread then ends, and the next job starts another.
    void Work()
    {
        std::unique_lock lock(Mutex);
        while (!Jobs.empty()) {
            std::function<void()> job = std::move(Jobs.front());
            Jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
            ++Finished;
            Changed.notify_all();
        }
        Running = false;
    }

    // The first failure of a write only is told; a clearing tells its own to its caller.
    void Tell(const TTableTrouble& trouble, const TDone& done, bool write)
    {
        const std::lock_guard lock(Callbacks);
        if (Gone)
            return;
        if (trouble && write && !Told && Failed) {
            Told = true;
            Failed(*trouble);
        }
        if (done)
            done(trouble);
    }
};

THistoryWriter::THistoryWriter(const TRecordPlace& place, bool summaries)
    : FPlace(place), FSummaries(summaries), FState(std::make_shared<TState>())
{
}

THistoryWriter::~THistoryWriter()
{
    Finish(HistoryClosingBound);
    const std::lock_guard lock(FState->Callbacks);
    FState->Gone = true;
}

void THistoryWriter::SetFailureHandler(std::function<void(TNotKept why)> failed)
{
    const std::lock_guard lock(FState->Callbacks);
    FState->Failed = std::move(failed);
}

void THistoryWriter::Append(THistoryGame game, TDone done)
{
    if (game.WhenUtc == 0)
        StampNow(game);
    if (game.User.empty())
        game.User = LoginName();
    Queue([place = FPlace, line = FSummaries ? HistorySummaryLine(game) : HistoryLine(game)] {
        return AppendHistory(place, line);
    }, std::move(done), true);
}

void THistoryWriter::Clear(TDone done)
{
    Queue([place = FPlace] { return ClearHistory(place); }, std::move(done), false);
}

void THistoryWriter::Queue(std::function<TTableTrouble()> job, TDone done, bool write)
{
    // The thread holds the state, not the writer: a job given up at closing still has it to finish with.
    auto run = [state = FState.get(), job = std::move(job), done = std::move(done), write] {
        state->Tell(job(), done, write);
    };
    const std::lock_guard lock(FState->Mutex);
    FState->Jobs.push_back(std::move(run));
    ++FState->Queued;
    if (FState->Running)
        return;
    FState->Running = true;
    std::thread([state = FState] { state->Work(); }).detach();
}

bool THistoryWriter::Finish(std::chrono::milliseconds bound)
{
    std::unique_lock lock(FState->Mutex);
    const uint64_t wanted = FState->Queued;
    return FState->Changed.wait_for(lock, bound, [&] { return FState->Finished >= wanted; });
}

void StampNow(THistoryGame& game)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    game.WhenUtc = static_cast<int64_t>(now);
    game.OffsetSeconds = static_cast<int32_t>(local.tm_gmtoff);
}

std::string LoginName()
{
    const uid_t uid = ::geteuid();
    passwd entry {};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        found->pw_name[0])
        return found->pw_name;
    return std::to_string(uid);
}
