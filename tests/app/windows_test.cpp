// The secondary windows' one owner: each is made when first needed, or just after the main window's first
// frame, and never within the paint of that frame.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "app/name_form.h"
#include "app/new_game_form.h"
#include "app/record_form.h"
#include "app/windows.h"
#include "tests/support/scripted.h"

namespace {

// Each test starts with a main window not yet shown, since showing it is what leads to the other
// windows being made. World is declared before Main so that the scripted surroundings exist when
// the main window is built and outlast it. FirstPaintWatch tells windows made inside the first
// paint from those made later, by looking at them on the loop's next turn.
class WindowsTest : public ::testing::Test {
protected:
    ScriptedWorld World;
    TMainForm Main;
};

TEST_F(WindowsTest, TheRestComeJustAfterTheMainWindowsFirstFrame)
{
    // Runs what is already queued, so that the check below does not pass merely because the loop
    // had no turn yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Main.Windows().AllMade()) << "nothing is drawn yet";
    Main.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Main.Windows().AllMade(); }, 60000));
    TWindows& windows = Main.Windows();
    EXPECT_EQ(windows.EndGame().parentWidget(), &Main);
    EXPECT_EQ(windows.Name().parentWidget(), &windows.Records());
    for (QWidget* made : std::initializer_list<QWidget*>{&windows.EndGame(), &windows.Help(), &windows.Records(),
                                                        &windows.Name(), &windows.NewGame()})
        EXPECT_FALSE(made->isVisible());
    THelpForm* const rules = &windows.Help();
    Main.HelpBtnClick();
    EXPECT_TRUE(rules->isVisible());
    EXPECT_EQ(&windows.Help(), rules) << "each is made once";
}

TEST_F(WindowsTest, AWindowNeededBeforeTheFirstFrameIsMadeThen)
{
    Main.HelpBtnClick();
    ASSERT_NE(Main.Windows().HelpIfMade(), nullptr);
    EXPECT_TRUE(Main.Windows().HelpIfMade()->isVisible()) << "the rules open before anything is drawn";
    Main.ScoreBtnClick();
    ASSERT_NE(Main.Windows().RecordsIfMade(), nullptr);
    // The records open only once their table has been read on a worker, so they are waited for,
    // while the rules are visible at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Main.Windows().RecordsIfMade()->isVisible(); }, 60000));
    // Main was never shown, so the windows nobody asked for are still to be made.
    EXPECT_FALSE(Main.Windows().AllMade());
}

// Sees the board's first paint before anything else does, and looks at the windows on the loop's next turn.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(TMainForm& main) : FMain(main) { qApp->installEventFilter(this); }
    ~FirstPaintWatch() override { qApp->removeEventFilter(this); }
    bool Looked = false;
    bool MadeByThen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first paint starts a look; a repaint would start another and could overwrite
        // MadeByThen.
        if (!FSeen && watched == FMain.BoardView && event->type() == QEvent::Paint) {
            FSeen = true;
            // The zero delay lets this paint finish first, so windows made within it count as
            // made. With this as its context, the call is dropped if the watch is destroyed before
            // it runs.
            QTimer::singleShot(0, this, [this] {
                MadeByThen = FMain.Windows().AllMade();
                Looked = true;
            });
        }
        return false;
    }

private:
    TMainForm& FMain;
    bool FSeen = false;
};

TEST_F(WindowsTest, TheFirstFrameIsNotKeptWaitingForTheOtherWindows)
{
    FirstPaintWatch watch(Main);
    Main.show();
    // MadeByThen is false until the look has happened, so without this wait the next check would
    // pass having seen nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.Looked; }, 60000));
    EXPECT_FALSE(watch.MadeByThen) << "made within the paint of the first frame";
    EXPECT_TRUE(QTest::qWaitFor([this] { return Main.Windows().AllMade(); }, 60000));
}

} // namespace
