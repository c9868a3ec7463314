// The player's history as the main window keeps it: each game that counts reaches the progress window.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/history_keeper.h"
#include "app/main_form.h"
#include "app/progress_form.h"
#include "core/modal.h"
#include "tests/support/scripted.h"

namespace {

class ProgressWiring : public ::testing::Test {
protected:
    ProgressWiring()
    {
        form.UseHistory(TRecordPlace{dir.filePath(QStringLiteral("zelmar-history.tsv")), {}, false},
                        [] { return std::optional<TRecordPlace>(); });
    }
    int64_t Now() const { return world.Clock.Now(); }
    // Fills the board and lets the next row come: the game ends, and its end dialog answers "play again".
    void EndTheGame()
    {
        world.Modal.ThenResult(mrOk);
        for (int32_t row = 0; row < BoardRows; ++row)
            form.Game().SetUpRow(row, RowActive, 1 << row);
        world.Clock.Advance(form.Game().NextRowDue().value() - Now());
        ASSERT_FALSE(form.Game().GameOver()) << "the end dialog was answered";
    }
    size_t GamesShown()
    {
        EXPECT_TRUE(form.History()->Finish(std::chrono::seconds(60)));
        QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
        TProgressForm& progress = form.Windows().Progress();
        EXPECT_TRUE(progress.isVisible());
        progress.Reload();
        const size_t games = progress.Figures().Games.size();
        progress.close();
        return games;
    }

    QTemporaryDir settings;
    const bool settingsHere =
        (QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()), true);
    QTemporaryDir dir;
    ScriptedWorld world;
    TMainForm form;
};

TEST_F(ProgressWiring, ThreeGamesEndedAreThreeInTheProgressWindow)
{
    // A record game from level 1 enters no table: its end dialog comes at once.
    form.Game().StartGame({TGameKind::Record, 1}, Now());
    for (int game = 0; game < 3; ++game)
        EndTheGame();
    EXPECT_EQ(GamesShown(), 3u);
    EXPECT_FALSE(form.Game().Paused()) << "the progress window let go of its hold as it closed";
}

TEST_F(ProgressWiring, AGameLeftCountsOnceARowWasSolved)
{
    form.Game().StartGame({TGameKind::Practice, 0}, Now());
    form.Game().StartGame({TGameKind::Practice, 0}, Now()); // left with nothing solved
    const int32_t target = form.Game().Board().RowTarget[0];
    for (int32_t bit = 0; bit < RowCells; ++bit)
        if ((target >> bit) & 1)
            form.Game().ToggleCell(0, bit, Now());
    world.Clock.Advance(1);
    form.Game().StartGame({}, Now()); // left with one row solved
    EXPECT_EQ(GamesShown(), 1u);
}

} // namespace
