// The player's history as the game keeps it: each game that counts, stamped and written off the window's thread.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game_summary.h"
#include "records/history_format.h"
#include "records/history_writer.h"
#include "records/record_place.h"

// Whether a game goes into the history: a record game that filled the board, any game left with a row solved.
bool WorthKeeping(const TGameSummary& summary);
// The summary as the history keeps it, not yet stamped with its time and player.
THistoryGame HistoryGameOf(const TGameSummary& summary);

// "zelmar-history.tsv" where this copy of the game keeps its own table: the user's data folder for the installed
// game, beside the executable for a portable copy. A class table does not move it: it is the player's own.
TRecordPlace OwnHistoryPlace(bool perUserTable);

// Lives on the window's thread; everything it is told, it tells there.
class THistoryKeeper : public QObject {
public:
    explicit THistoryKeeper(const TRecordPlace& place, QObject* parent = nullptr);
    // Waits for the writes still to do, within HistoryClosingBound.
    ~THistoryKeeper() override;

    // Keeps the game when it is worth keeping, in the player's history and, as a summary line, in the class
    // history when there is one; returns at once.
    void Keep(const TGameSummary& summary);
    // Where the class history is, asked for when the first game is kept; none without a class table.
    void SetClassHistorySource(std::function<std::optional<TRecordPlace>()> source) { FClassSource = std::move(source); }
    // Empties the history; `done` follows on the window's thread, with the trouble when it could not.
    void Clear(std::function<void(const TTableTrouble& trouble)> done = {});
    // Waits until what was handed in so far is written, at most `bound`; true when it all was.
    bool Finish(std::chrono::milliseconds bound);

    // Told on the window's thread after each game written, so that an open progress window reads it again.
    void SetWrittenHandler(std::function<void()> written) { FWritten = std::move(written); }
    // How the first failure is told; by default a message box that does not wait for the player.
    void SetTeller(std::function<void(const QString& caption, const QString& sentence)> tell) { FTell = std::move(tell); }

    const TRecordPlace& Place() const { return FWriter.Place(); }
    // The weights of this player's practice of hard numbers, read from the history now, on the calling thread.
    std::array<uint32_t, 256> HardNumberWeights() const;

private:
    void Told(TNotKept why, const QString& path);
    THistoryWriter* ClassWriter();

    std::function<void()> FWritten;
    std::function<std::optional<TRecordPlace>()> FClassSource;
    std::function<void(const QString&, const QString&)> FTell;
    // Last, so that they go first: no write of theirs is told to a keeper that has gone.
    std::unique_ptr<THistoryWriter> FClassWriter;
    THistoryWriter FWriter;
};
