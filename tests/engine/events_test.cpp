// What the engine tells its subscribers: in the order of their rank, only to those still subscribed, a game
// left once, and each change of when it must next be told.
#include "tests/engine/engine_fixture.h"

namespace {

// Writes its name into a shared log when told the score or the board, and runs a step when told the score.
class TProbe final : public TGameSubscriber {
public:
    // The log is held by reference and shared by several probes, so it must outlive them; the
    // tests declare it first.
    TProbe(std::vector<std::string>& log, std::string name) : FLog(log), FName(std::move(name)) {}

    // Runs after the probe has logged its own score line, so a probe that unsubscribes itself here
    // still leaves that line.
    std::function<void()> AtScore;

    void ScoreChanged(int32_t /*score*/) override
    {
        FLog.push_back(FName + " score");
        if (AtScore)
            AtScore();
    }
    void BoardChanged() override { FLog.push_back(FName + " board"); }

private:
    std::vector<std::string>& FLog;
    std::string FName;
};

// The order of subscribing differs from the order of ranks: board2 subscribes last, yet is told
// second, right after board1. other1 names no rank and is told just before other2, which names
// R::Other, so leaving the rank out works like Other.
TEST(Subscribers, AreToldInRankOrderAndThoseOfARankInTheOrderTheyCame)
{
    using R = TSubscriberRank;
    TGameEngine game;
    std::vector<std::string> log;
    TProbe history(log, "history"), other1(log, "other1"), board1(log, "board1"), caption(log, "caption"),
        announcer(log, "announcer"), keeper(log, "keeper"), other2(log, "other2"), board2(log, "board2");
    game.Subscribe(history, R::History);
    game.Subscribe(other1);
    game.Subscribe(board1, R::BoardView);
    game.Subscribe(caption, R::Caption);
    game.Subscribe(announcer, R::Announcer);
    game.Subscribe(keeper, R::RecordsKeeper);
    game.Subscribe(other2, R::Other);
    game.Subscribe(board2, R::BoardView);
    game.NewGame(0); // tells the score, then the board
    // The events form the outer loop because everyone hears the score before anyone hears the
    // board.
    std::vector<std::string> expected;
    for (const char* event : {" score", " board"})
        for (const char* name : {"board1", "board2", "announcer", "caption", "keeper", "history", "other1", "other2"})
            expected.push_back(name + std::string(event));
    EXPECT_EQ(log, expected);
}

TEST(Subscribers, OneMayUnsubscribeItselfOrAnotherWhileItIsTold)
{
    TGameEngine game;
    std::vector<std::string> log;
    TProbe first(log, "first"), self(log, "self"), remover(log, "remover"), removed(log, "removed");
    for (TProbe* probe : {&first, &self, &remover, &removed})
        game.Subscribe(*probe);
    // self drops out while the score is told, so it leaves a score line and no board line.
    self.AtScore = [&] { game.Unsubscribe(self); };
    // removed stands after remover in the same rank, so it misses even the score that is being
    // told at that moment.
    remover.AtScore = [&] { game.Unsubscribe(removed); };
    game.NewGame(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first score", "self score", "remover score", "first board",
                                             "remover board"}));

    // Back again, it comes after those already there; unsubscribing one that is gone changes nothing.
    log.clear();
    // With the old step still in place, self would drop out again at the score and miss the board.
    self.AtScore = {};
    game.Subscribe(self);
    game.NewGame(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first score", "remover score", "self score", "first board",
                                             "remover board", "self board"}));
}

class EventsTest : public EngineTest {};

TEST_F(EventsTest, NextDueIsToldOnceEachTimeItChanges)
{
    EXPECT_EQ(told.Of("NextDue"), std::vector<std::string>{"NextDue 1000"}) << "told by the first game";
    // `due` is what NextDue() gives after the step, and `told` holds the NextDue lines heard
    // during it; it is empty when the due time stays the same.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::optional<TMs> due;
        std::vector<std::string> told;
    };
    // The steps build on one another, so their order matters. The pause at 2500 finds 501 ms left
    // of the removal due at 3001, and the resume at 3000 makes it due at 3501. Two holders keep
    // the pause until both have let go. The refill at 3501 then starts a fresh count of 5000 ms.
    const Step steps[] = {
        {"half way to the first row", [&] { At(500); }, 1000, {}},
        {"the first row", [&] { At(1000); }, 6000, {"NextDue 6000"}},
        {"a solve", [&] { At(2000), Solve(0); }, 2001, {"NextDue 2001"}},
        {"its first stage", [&] { At(2001); }, 3001, {"NextDue 3001"}},
        {"a pause", [&] { At(2500), game.HoldPause(TPauseHolder::Key, now); }, std::nullopt, {"NextDue none"}},
        {"a second holder", [&] { game.HoldPause(TPauseHolder::Rules, now); }, std::nullopt, {}},
        {"one holder gone", [&] { At(3000), game.ReleasePause(TPauseHolder::Key, now); }, std::nullopt, {}},
        {"the resume", [&] { game.ReleasePause(TPauseHolder::Rules, now); }, 3501, {"NextDue 3501"}},
        {"the empty board refilled", [&] { At(3501); }, 3501 + 5000, {"NextDue 8501"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        told.Clear();
        s.act();
        EXPECT_EQ(game.NextDue(), s.due);
        EXPECT_EQ(told.Of("NextDue"), s.told);
    }
}

TEST_F(EventsTest, AGameLeftIsToldOnceAndAnEndedOneNever)
{
    At(1000);
    SetWrongOne(0);
    game.LeaveGame(now);
    game.LeaveGame(now);
    ASSERT_EQ(told.Left.size(), 1u);
    EXPECT_FALSE(told.Left[0].Finished);
    EXPECT_EQ(told.Left[0].Score, -50);
    EXPECT_EQ(told.Left[0].WrongBits, 1);
    EXPECT_EQ(told.Left[0].Options, Record());
    // Starting over a game that was already left must not tell it a second time.
    Start(Practice(3));
    EXPECT_EQ(told.Left.size(), 1u) << "that game was told as left already";

    Wait(500);
    // Nobody calls LeaveGame here: replacing a running game is enough to have it told as left.
    Start();
    ASSERT_EQ(told.Left.size(), 2u) << "the game a new one replaces";
    EXPECT_EQ(told.Left[1].Options, Practice(3));
    EXPECT_EQ(told.Left[1].LevelReached, 3);

    FillBoard();
    // The board is full, so the next row due finds no place and ends the game. Neither leaving it
    // nor starting another adds to Left after that.
    At(*game.NextRowDue());
    ASSERT_TRUE(game.GameOver());
    game.LeaveGame(now);
    Start();
    EXPECT_EQ(told.Left.size(), 2u);
    EXPECT_EQ(told.Count("GameOver"), 1);
}

} // namespace
