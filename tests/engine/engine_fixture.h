// A game engine with no window: a subscriber that writes down what it is told, and the test's own time, which
// moves only when a test moves it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/game_engine.h"

// Every event as a line, "Solved 0 100" for RowSolved(0, 100), in the order it was told.
class TRecorder final : public TGameSubscriber {
public:
    explicit TRecorder(const TGameEngine& game) : FGame(game) {}

    std::vector<std::string> Events;
    std::vector<TGameSummary> Ended, Left;
    // The row kinds as each BoardChanged found them.
    std::vector<TCheckedArray<uint8_t, BoardRows>> DrawnKinds;
    // Runs once, inside the next BoardChanged.
    std::function<void()> AtNextBoardChange;

    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(Events.begin(), Events.end(), event));
    }
    // The events that start with this word, as "Score" picks every ScoreChanged.
    std::vector<std::string> Of(const std::string& word) const
    {
        std::vector<std::string> picked;
        for (const std::string& e : Events)
            if (e == word || e.starts_with(word + " "))
                picked.push_back(e);
        return picked;
    }
    void Clear()
    {
        Events.clear();
        Ended.clear();
        Left.clear();
        DrawnKinds.clear();
    }

    void BoardChanged() override
    {
        Events.push_back("Board");
        DrawnKinds.push_back(FGame.Board().RowKind);
        if (AtNextBoardChange)
            std::exchange(AtNextBoardChange, {})();
    }
    void LevelChanged(int32_t level) override { Tell("Level", level); }
    void ScoreChanged(int32_t score) override { Tell("Score", score); }
    void PlayChanged() override { Events.push_back("Play"); }
    void RowArrived(int32_t row) override { Tell("Arrived", row); }
    void CellToggled(int32_t row, int32_t bit) override { Tell("Toggled", row, bit); }
    void WrongOneSet(int32_t row, int32_t bit, int32_t penalty) override { Tell("Wrong", row, bit, penalty); }
    void RowSolved(int32_t row, int32_t points) override { Tell("Solved", row, points); }
    void LevelRose(int32_t level) override { Tell("Rose", level); }
    void GameOver(const TGameSummary& summary) override
    {
        Events.push_back("GameOver");
        Ended.push_back(summary);
    }
    void GameLeft(const TGameSummary& summary) override
    {
        Events.push_back("Left");
        Left.push_back(summary);
    }
    void NextDueChanged(std::optional<TMs> due) override
    {
        Events.push_back(due ? "NextDue " + std::to_string(*due) : "NextDue none");
    }

private:
    template <class... Numbers>
    void Tell(const char* word, Numbers... numbers)
    {
        std::string line = word;
        ((line += " " + std::to_string(numbers)), ...);
        Events.push_back(line);
    }

    const TGameEngine& FGame;
};

// A new game made at time 0 with a fixed seed, as the window makes one: its first row comes at 1000 ms.
class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        game.Random().RandSeed = 20261222;
        game.Subscribe(told);
        game.NewGame(now);
    }

    // Moves the test's time to `t`, or on by `ms`, and tells the engine.
    void At(TMs t)
    {
        now = t;
        game.Advance(now);
    }
    void Wait(TMs ms) { At(now + ms); }

    void Toggle(int32_t row, int32_t bit) { game.ToggleCell(row, bit, now); }
    // Toggles, now, every cell that differs from the row's target, the completing one last.
    void Solve(int32_t row)
    {
        TRowBits want;
        NumberToBits(Board().RowTarget[row], want);
        for (int32_t cell = 0; cell < RowCells; ++cell)
            if (Board().RowBits[row][cell] != want[cell])
                Toggle(row, cell);
    }
    // Sets, now, a one where the row's target has none, which costs points; gives its bit.
    int32_t SetWrongOne(int32_t row)
    {
        for (int32_t bit = 0; bit < RowCells; ++bit)
            if (((Board().RowTarget[row] >> bit) & 1) == 0 && Board().RowBits[row][bit] == 0) {
                Toggle(row, bit);
                return bit;
            }
        ADD_FAILURE() << "row " << row << " has no cell left to set wrongly";
        return -1;
    }
    // Solves the row now and waits until it has left.
    void SolveAndLeave(int32_t row)
    {
        Solve(row);
        Wait(1001);
    }
    void Place(int32_t row, int32_t target, uint8_t kind = RowActive) { game.SetUpRow(row, kind, target); }
    // The first row, solved at 5500 below a row of 3, leaves at 6501: the row due at 6000 waits for it.
    void DueRowWaitsForARemoval()
    {
        At(1000);
        Place(1, 3);
        At(5500);
        Solve(0);
    }
    // Fills the board with the targets 1, 2, 4 ... 32 from the bottom.
    void FillBoard()
    {
        for (int32_t row = 0; row < BoardRows; ++row)
            Place(row, 1 << row);
    }
    void Start(const TGameOptions& options = {}) { game.StartGame(options, now); }

    const TBoard& Board() const { return game.Board(); }

    TMs now = 0;
    TGameEngine game{{}, now};
    TRecorder told{game};
};

// A game started at time 0 with its first row at once: the next row comes at 5000 ms, which leaves the tests
// that set up a position five seconds in which no row arrives unasked.
class BoardTest : public EngineTest {
protected:
    BoardTest() { Start(); }
};

// The rules of each level: the pace of rows, and the fewest and the most one-bits of a new target.
struct TLevelRule {
    int32_t Level, Pace, Fewest, Most;
};
inline constexpr TLevelRule LevelRules[] = {
    {0, 5000, 1, 1},  {1, 10000, 2, 2}, {2, 7000, 2, 2},  {3, 5000, 2, 2},  {4, 10000, 3, 3},  {5, 7000, 3, 3},
    {6, 5000, 3, 3},  {7, 10000, 4, 4}, {8, 7000, 4, 4},  {9, 5000, 4, 4},  {10, 10000, 3, 5}, {11, 7000, 3, 5},
    {12, 5000, 3, 5}, {13, 10000, 4, 6}, {14, 7000, 4, 6}, {15, 5000, 4, 6}, {16, 10000, 5, 7}, {17, 7000, 5, 7},
    {18, 5000, 5, 7}, {19, 4000, 3, 7}, {20, 4000, 3, 7}, {21, 3000, 3, 7}, {22, 3000, 3, 7},  {23, 2000, 3, 7},
    {24, 2000, 3, 7}, {25, 1000, 3, 7}, {26, 1000, 3, 7},
};

inline int OneBits(int32_t n) { return __builtin_popcount(static_cast<unsigned>(n)); }

inline TGameOptions Record(int32_t level = 0) { return {TGameKind::Record, level}; }
inline TGameOptions Practice(int32_t level = 0) { return {TGameKind::Practice, level}; }
