// The program's windows: the main one at once, the four hidden ones just after its first frame, or a second
// after start-up for a main window that is never drawn.
#include "ui_endgame_form.h" // needed by the form headers; the core library does not export them
#include "ui_help_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "engine/board.h"
#include "engine/game_options.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/support/scripted.h"

namespace {

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBoardState(); }
    void TearDown() override
    {
        DestroyWindows();
        ResetBoardState();
    }

    static bool NoneHidden() { return !EndGameForm && !HelpForm && !RecordForm && !NameForm; }
    static bool AllHidden() { return EndGameForm && HelpForm && RecordForm && NameForm; }

    ScriptedWorld World;
};

TEST_F(WindowsTest, TheHiddenWindowsComeJustAfterTheMainWindowsFirstFrame)
{
    std::vector<std::string> steps;
    CreateWindows(TGameOptions{});
    WhenAllWindowsExist([&] { steps.push_back(AllHidden() ? "after all four" : "too early"); });
    ASSERT_NE(MainForm, nullptr);
    EXPECT_TRUE(NoneHidden());
    // What reaches them before does nothing rather than fail.
    MainForm->HelpBtnClick();
    MainForm->ScoreBtnClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(NoneHidden()) << "nothing is drawn yet";
    EXPECT_TRUE(steps.empty());

    MainForm->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return EndGameForm != nullptr; }, 60000));
    EXPECT_TRUE(AllHidden());
    EXPECT_EQ(EndGameForm->parentWidget(), MainForm);
    EXPECT_EQ(NameForm->parentWidget(), RecordForm);
    for (QWidget* hidden : std::initializer_list<QWidget*>{EndGameForm, HelpForm, RecordForm, NameForm})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(steps, std::vector<std::string>{"after all four"});
    WhenAllWindowsExist([&] { steps.push_back("at once"); });
    EXPECT_EQ(steps.back(), "at once");

    MainForm->HelpBtnClick();
    EXPECT_TRUE(HelpForm->isVisible());
    // The deadline that would have built them finds them there.
    const TEndGameForm* const built = EndGameForm;
    World.Clock.Advance(5000);
    EXPECT_EQ(EndGameForm, built);
}

// Sees the board's first paint before anything else does, and looks at the windows on the loop's next turn.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch() { qApp->installEventFilter(this); }
    ~FirstPaintWatch() override { qApp->removeEventFilter(this); }
    bool Looked = false;
    bool BuiltByThen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!FSeen && MainForm && watched == MainForm->PaintBox1 && event->type() == QEvent::Paint) {
            FSeen = true;
            QTimer::singleShot(0, this, [this] {
                BuiltByThen = EndGameForm != nullptr;
                Looked = true;
            });
        }
        return false;
    }

private:
    bool FSeen = false;
};

TEST_F(WindowsTest, TheFirstFrameIsNotKeptWaitingForTheHiddenWindows)
{
    CreateWindows(TGameOptions{});
    FirstPaintWatch watch;
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.Looked; }, 60000));
    EXPECT_FALSE(watch.BuiltByThen) << "built within the paint of the first frame";
    EXPECT_TRUE(QTest::qWaitFor([] { return EndGameForm != nullptr; }, 60000));
}

TEST_F(WindowsTest, AMainWindowNeverDrawnGetsThemASecondAfterStartUp)
{
    CreateWindows(TGameOptions{});
    World.Clock.Advance(999);
    EXPECT_TRUE(NoneHidden());
    World.Clock.Advance(1);
    EXPECT_TRUE(AllHidden());
    const TEndGameForm* const built = EndGameForm;
    World.Clock.Advance(5000);
    EXPECT_EQ(EndGameForm, built);
}

} // namespace
