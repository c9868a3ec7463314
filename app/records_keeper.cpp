// TRecordsKeeper: every operation on the table under its lock, on the worker, its outcome told on the window's thread.
#include "app/records_keeper.h"

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "core/fault_points.h"
#include "records/record_ranking.h"

namespace {

TResultOutcome NotKeptFor(TNotKept why)
{
    TResultOutcome outcome;
    outcome.NotKept = why;
    return outcome;
}

} // namespace

void TRecordsKeeper::SetPlaceSource(std::function<TRecordPlace()> source)
{
    FPlaceSource = std::move(source);
    FPlace.reset();
}

const TRecordPlace& TRecordsKeeper::Place()
{
    if (!FPlace)
        FPlace = FPlaceSource ? FPlaceSource() : PortableRecordPlace();
    return *FPlace;
}

void TRecordsKeeper::Load()
{
    TTableOutcome table = ReadRecordTable(Place(), FLimits);
    LeaveGeneratorAsSaved(*FRandom, JoinedSize(table.Lines));
    FLines = std::move(table.Lines);
}

void TRecordsKeeper::Save()
{
    const TTableOutcome table = UpdateRecordTable(Place(), ReplaceWith(FLines), &FLines, FLimits);
    LeaveGeneratorAsSaved(*FRandom, JoinedSize(table.Lines));
}

void TRecordsKeeper::OnTable(TOperation operation, std::function<void(const TTableOutcome&)> then)
{
    auto outcome = std::make_shared<TTableOutcome>();
    FWork.Run([outcome, operation = std::move(operation), place = Place(), limits = FLimits] {
                  *outcome = operation(place, limits);
              },
              [this, outcome, then = std::move(then)] {
                  LeaveGeneratorAsSaved(*FRandom, JoinedSize(outcome->Lines));
                  FLines = std::move(outcome->Lines);
                  then(*outcome);
              });
}

void TRecordsKeeper::Read(std::function<void()> then)
{
    OnTable(ReadRecordTable, [then = std::move(then)](const TTableOutcome&) {
        if (then)
            then();
    });
}

void TRecordsKeeper::AddResult(int32_t score, std::function<std::string()> askName,
                               std::function<void(const TResultOutcome&)> done)
{
    // A fault anywhere on the way still ends the entry, so that the game's end goes on; it is reported too.
    const auto finish = [done](const TResultOutcome& outcome) { Guarded([&] { done(outcome); }); };
    try {
        FaultPoint("TRecordsKeeper.AddResult");
        OnTable(ReadRecordTable, [this, score, askName, finish](const TTableOutcome& table) {
            try {
                // Without the table itself nobody knows whether the result would have ranked: it is told,
                // whatever the score, rather than compared with lines that are not the table's.
                if (!table.Read)
                    return finish(NotKeptFor(table.Trouble.value_or(TNotKept::Unreadable)));
                if (!EarnsAPlace(FLines, score))
                    return finish({});
                // Known before the prompt: no name is asked for a result that cannot be kept.
                if (table.Trouble)
                    return finish(NotKeptFor(*table.Trouble));
                EnterResult(score, askName(), finish);
            } catch (...) {
                finish({});
                throw;
            }
        });
    } catch (...) {
        finish({});
        throw;
    }
}

void TRecordsKeeper::EnterResult(int32_t score, const std::string& name,
                                 std::function<void(const TResultOutcome&)> done)
{
    const std::string line = RecordLine(score, name);
    // Other games may have changed the table while the prompt was open: the line goes into the table as it is now.
    auto entered = std::make_shared<bool>(false);
    const auto enter = [entered, score, line](TRecordLines& lines) { return *entered = InsertResult(lines, score, line); };
    OnTable([enter, seen = FLines](const TRecordPlace& place, const TLockLimits& limits) {
                return UpdateRecordTable(place, enter, &seen, limits);
            },
            [this, entered, line, done](const TTableOutcome& table) {
                TResultOutcome outcome;
                outcome.Ranked = true;
                if (*entered && table.Trouble)
                    outcome.NotKept = table.Trouble;
                const auto kept = std::find(FLines.begin(), FLines.end(), line);
                if (!outcome.NotKept && kept != FLines.end())
                    outcome.Place = static_cast<int32_t>(kept.Index()) + 1;
                done(outcome);
            });
}
