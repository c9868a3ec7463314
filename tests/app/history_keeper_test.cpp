// The games the history keeps, as the engine's summary tells them, and what the player is told when it cannot.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <ctime>
#include <vector>

#include "app/history_keeper.h"
#include "records/history_read.h"
#include "records/history_trouble.h"

namespace {

// Every row gets its own values: row 0 is number 7 in 1500 ms with 0 wrong bits, row 1 is number 8
// in 1501 ms with 1. Rows that are mixed up or fields that are swapped therefore show in the
// comparison.
TGameSummary Summary(TGameKind kind, bool finished, size_t rows)
{
    TGameSummary summary;
    summary.Options = {kind, 3};
    summary.LevelReached = 5;
    summary.Score = 2500;
    summary.WrongBits = 4;
    summary.PlayedMs = 61000;
    summary.Finished = finished;
    for (size_t i = 0; i < rows; ++i)
        summary.Rows.push_back({static_cast<int32_t>(7 + i), static_cast<int64_t>(1500 + i), static_cast<uint8_t>(i)});
    return summary;
}

std::vector<THistoryGame> GamesAt(const TRecordPlace& place)
{
    std::vector<THistoryGame> games;
    ReadHistoryFile(place, [&](const THistoryGame& game) { games.push_back(game); });
    return games;
}

} // namespace

TEST(HistoryKeeper, KeepsARecordGameAtItsEndAndAnyGameLeftWithARowSolved)
{
    // Either reason is enough: a record game that reached its end, or any game with at least one
    // row solved. The first row has no solved rows and the second is unfinished, so each reason is
    // tested alone.
    const struct {
        const char* what;
        TGameSummary summary;
        bool kept;
    } cases[] = {
        {"a record game that filled the board, no row solved", Summary(TGameKind::Record, true, 0), true},
        {"a record game left with a row solved", Summary(TGameKind::Record, false, 1), true},
        {"a record game left before any row was solved", Summary(TGameKind::Record, false, 0), false},
        {"a practice game left with rows solved", Summary(TGameKind::Practice, false, 3), true},
        {"a practice game left before any row was solved", Summary(TGameKind::Practice, false, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WorthKeeping(c.summary), c.kept);
    }
}

TEST(HistoryKeeper, WritesTheGameStampedWithItsTimeAndPlayerBeforeItGoes)
{
    QTemporaryDir dir;
    const TRecordPlace place{dir.filePath(QStringLiteral("zelmar-history.tsv")), {}, false};
    TGameSummary summary = Summary(TGameKind::Practice, false, 2);
    summary.Rows.push_back({300, -5, 0x81}); // out of bounds: kept within them
    const std::time_t before = std::time(nullptr);
    {
        // The keeper lives in its own block so that its destructor runs before the file is read.
        // Nothing waits for the writes explicitly, so the destructor must not return until they
        // are done.
        THistoryKeeper keeper(place);
        keeper.Keep(summary);
        // This game isn't worth keeping, and the count of one game below shows that Keep drops it
        // by itself.
        keeper.Keep(Summary(TGameKind::Record, false, 0));
    }
    const std::vector<THistoryGame> games = GamesAt(place);
    ASSERT_EQ(games.size(), 1u);
    const THistoryGame& game = games[0];
    EXPECT_EQ(game.Kind, THistoryKind::Practice);
    EXPECT_EQ(game.StartLevel, 3);
    EXPECT_EQ(game.LevelReached, 5);
    EXPECT_EQ(game.Score, 2500);
    // The summary carries no such count, so it comes from the rows: two from Summary and the one
    // pushed above.
    EXPECT_EQ(game.RowsSolved, 3);
    EXPECT_EQ(game.WrongBits, 4);
    EXPECT_EQ(game.PlayedMs, 61000);
    EXPECT_FALSE(game.Finished);
    // The history row puts the wrong bits before the time, the reverse of the summary's order. The
    // out-of-bounds row {300, -5, 0x81} comes back as 254 with a time of 0, its bits unchanged.
    EXPECT_EQ(game.Rows, (std::vector<THistoryRow>{{7, 0, 1500}, {8, 1, 1501}, {254, 0x81, 0}}));
    EXPECT_EQ(game.User, LoginName());
    EXPECT_GE(game.WhenUtc, before);
    EXPECT_LE(game.WhenUtc, std::time(nullptr));
}

TEST(HistoryKeeper, TellsTheFirstFailureOnceOnTheWindowsThreadAndEachWriteAfterwards)
{
    QTemporaryDir dir;
    // The folder "gone" is never created, so each write to this path fails for the same reason.
    const QString missing = dir.filePath(QStringLiteral("gone/zelmar-history.tsv"));
    THistoryKeeper keeper(TRecordPlace{missing, {}, false});
    std::vector<QString> told;
    keeper.SetTeller([&](const QString& caption, const QString& sentence) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        told.push_back(caption + QStringLiteral(": ") + sentence);
    });
    for (int i = 0; i < 3; ++i)
        keeper.Keep(Summary(TGameKind::Record, true, 1));
    ASSERT_TRUE(keeper.Finish(std::chrono::seconds(60)));
    // Finish only waits for the writes. The message reaches the teller through this thread's event
    // loop, which qWaitFor keeps turning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 60000));
    // A wrongly repeated message could still be queued, so it gets its chance to arrive before the
    // count is taken.
    QCoreApplication::processEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], HistoryNotWrittenCaption() + QStringLiteral(": ") + HistoryTroubleSentence(TNotKept::NoFolder, missing));

    const TRecordPlace place{dir.filePath(QStringLiteral("zelmar-history.tsv")), {}, false};
    THistoryKeeper working(place);
    int written = 0;
    working.SetWrittenHandler([&] { ++written; });
    working.Keep(Summary(TGameKind::Record, true, 1));
    working.Keep(Summary(TGameKind::Record, true, 1));
    // Both writes must be reported before clearing, so that Clear has games to remove and the
    // empty history at the end proves something.
    ASSERT_TRUE(QTest::qWaitFor([&] { return written == 2; }, 60000));
    bool cleared = false;
    working.Clear([&](const TTableTrouble& trouble) { cleared = !trouble; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return cleared; }, 60000));
    EXPECT_TRUE(GamesAt(place).empty());
}
