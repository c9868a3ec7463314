// The window "Новая игра": every way out, what a level means, the game being played offered at each opening, and the look.
#include "ui_new_game_form.h" // needed by the form header; the core library does not export it

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "app/new_game_form.h"

namespace {

// The fixture keeps no state between tests. It lends them Choose, which takes the caller through
// one whole opening of the window and hands back what the form's own Choose returned.
class NewGameFormTest : public ::testing::Test {
protected:
    // Runs the window's real modal loop over the game being played; once it is up, the player acts. A watchdog
    // ends a window the action failed to close, so a fault fails instead of hanging.
    std::optional<TGameOptions> Choose(TNewGameForm& form, const std::function<void()>& player,
                                       const TGameOptions& playing = {})
    {
        // Queued before the modal call, since form.Choose blocks until the window closes; the zero
        // timer fires from inside that loop. Capturing by reference is sound because this call
        // outlasts the loop.
        QTimer::singleShot(0, &form, [&] {
            // Until the window is active QApplication::focusWidget() may be null, and the players
            // that send keys rely on it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            player();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // The watchdog is a local, so leaving this method destroys it and it cannot close a later
        // opening of the same form. Its five seconds also cover the wait for activation.
        QObject::connect(&watchdog, &QTimer::timeout, &form, [&form] { form.done(-1); });
        watchdog.start(5000);
        return form.Choose(playing);
    }
};

TEST_F(NewGameFormTest, StartGivesTheGameShownAndEveryOtherWayOutGivesNone)
{
    struct WayOut {
        std::string name;
        std::function<void(TNewGameForm&)> player;
        bool starts;
    };
    // The third value says whether a game must come back: true for the two ways that press Начать,
    // false for the three that leave the window.
    const WayOut ways[] = {
        {"click on Начать", [](TNewGameForm& f) { QTest::mouseClick(f.StartBtn, Qt::LeftButton); }, true},
        {"Enter at opening", [](TNewGameForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, true},
        {"click on Отмена", [](TNewGameForm& f) { QTest::mouseClick(f.CancelBtn, Qt::LeftButton); }, false},
        {"Escape", [](TNewGameForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"close box", [](TNewGameForm& f) { f.windowHandle()->close(); }, false},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        // A new form for each way, so neither the values set nor the result of one way can reach
        // the next.
        TNewGameForm form;
        const auto chosen = Choose(form, [&] {
            // Read before the player acts, because the two key cases send their key to whichever
            // widget has the focus.
            EXPECT_EQ(QApplication::focusWidget(), form.StartBtn) << "Начать is the default";
            // Practice from level 4 differs from the default game in both kind and level, so a
            // result that ignored the controls would not match.
            form.PracticeRadio->setChecked(true);
            form.LevelSpin->setValue(4);
            way.player(form);
        });
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(chosen.has_value(), way.starts);
        // The check above does not stop the test on failure, so an empty result must not be
        // dereferenced here.
        if (chosen) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(*chosen, (TGameOptions{TGameKind::Practice, 4}));
        }
    }
}

TEST_F(NewGameFormTest, TheWindowOffersTheRecordGameFromLevelZeroWhileThatIsPlayed)
{
    TNewGameForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Новая игра");
    EXPECT_EQ(form.RecordRadio->text().toStdString(), "Игра на рекорд");
    EXPECT_EQ(form.PracticeRadio->text().toStdString(), "Тренировка");
    EXPECT_EQ(form.StartBtn->text().toStdString(), "Начать");
    EXPECT_EQ(form.CancelBtn->text().toStdString(), "Отмена");
    EXPECT_TRUE(form.StartBtn->isDefault());
    EXPECT_EQ(form.LevelSpin->minimum(), 0);
    EXPECT_EQ(form.LevelSpin->maximum(), 26);
    const auto chosen = Choose(form, [&] { QTest::mouseClick(form.StartBtn, Qt::LeftButton); });
    // An optional equals a plain value only when it holds one, so a window that was cancelled by
    // mistake fails here too.
    EXPECT_EQ(chosen, (TGameOptions{}));
    EXPECT_TRUE(form.TableNoteLabel->text().contains(QStringLiteral("не заносится")));
}

// After "zelmar --practice", say, the window offers practice, not the record game; a change the player
// cancelled is not offered again.
TEST_F(NewGameFormTest, EachOpeningOffersTheGameBeingPlayed)
{
    const TGameOptions games[] = {
        {TGameKind::Practice, 0}, {TGameKind::Record, 0}, {TGameKind::Practice, 7}, {TGameKind::Record, 12},
        {TGameKind::Practice, 26},
    };
    // One form serves all the games, so anything left from an earlier opening would show in the
    // next.
    TNewGameForm form;
    for (const TGameOptions& playing : games) {
        SCOPED_TRACE(playing.StartLevel);
        // The second opening with the same game is the one that would reveal a cancelled change.
        for (int opening = 0; opening < 2; ++opening) {
            Choose(
                form,
                [&] {
                    EXPECT_EQ(form.Shown(), playing);
                    EXPECT_EQ(form.LevelInfoLabel->text(), LevelMeaning(playing.StartLevel));
                    (playing.Kind == TGameKind::Practice ? form.RecordRadio : form.PracticeRadio)->setChecked(true);
                    // The level must differ from the one played, or the cancelled change would be
                    // no change: 7 gives 3, while a game at 3 would give 4.
                    form.LevelSpin->setValue(playing.StartLevel == 3 ? 4 : 3);
                    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
                },
                playing);
        }
    }
}

TEST_F(NewGameFormTest, EachLevelSaysHowManyOnesAndHowOftenARowComes)
{
    struct Case {
        int32_t level;
        const char* meaning;
    };
    // The levels are picked for the Russian word forms: 1 единица, 2 единицы, от 5 до 7 единиц; 5
    // секунд, 4 секунды, and каждую секунду with no number.
    const Case cases[] = {
        {0, "В каждом числе 1 единица; новая строка приходит каждые 5 секунд."},
        {1, "В каждом числе 2 единицы; новая строка приходит каждые 10 секунд."},
        {5, "В каждом числе 3 единицы; новая строка приходит каждые 7 секунд."},
        {7, "В каждом числе 4 единицы; новая строка приходит каждые 10 секунд."},
        {16, "В каждом числе от 5 до 7 единиц; новая строка приходит каждые 10 секунд."},
        {19, "В каждом числе от 3 до 7 единиц; новая строка приходит каждые 4 секунды."},
        {21, "В каждом числе от 3 до 7 единиц; новая строка приходит каждые 3 секунды."},
        {23, "В каждом числе от 3 до 7 единиц; новая строка приходит каждые 2 секунды."},
        {26, "В каждом числе от 3 до 7 единиц; новая строка приходит каждую секунду."},
    };
    TNewGameForm form;
    for (const Case& c : cases) {
        EXPECT_EQ(LevelMeaning(c.level).toStdString(), c.meaning);
        // The form is not shown here; the label has to follow the spin box's value without a modal
        // loop.
        form.LevelSpin->setValue(c.level);
        EXPECT_EQ(form.LevelInfoLabel->text().toStdString(), c.meaning) << "the line follows the level chosen";
    }
}

TEST_F(NewGameFormTest, TheLookShownIsTheOneChosenAndEveryLookIsOffered)
{
    TNewGameForm form;
    EXPECT_EQ(form.LookCaption->buddy(), form.LookCombo);
    // In the order of the combo's entries. A new look needs its name here too, as the loop below
    // indexes this array up to the combo's count.
    const char* const names[] = {"Обычное", "Для дальтоников", "Высокий контраст"};
    ASSERT_EQ(form.LookCombo->count(), static_cast<int>(AllLooks.size()));
    for (int i = 0; i < form.LookCombo->count(); ++i)
        EXPECT_EQ(form.LookCombo->itemText(i).toStdString(), names[i]);
    EXPECT_EQ(form.ChosenLook(), TLook::Standard) << "the standard look until another is shown";
    for (const TLook look : AllLooks) {
        form.ShowLook(look);
        EXPECT_EQ(form.ChosenLook(), look);
    }
    // Puts the choice back to a known look, so that picking index 2 below is a real change.
    form.ShowLook(TLook::Standard);
    Choose(form, [&] {
        form.LookCombo->setCurrentIndex(2);
        QTest::mouseClick(form.StartBtn, Qt::LeftButton);
    });
    // The look is not part of the game options returned; it is read from the form, which still
    // holds it after closing.
    EXPECT_EQ(form.ChosenLook(), TLook::HighContrast);
}

// In Russian the record game keeps the stored layout at every level, as its lines wrap to two; practice has no
// note, and the buttons and the window's end come up by its lines and gap.
TEST_F(NewGameFormTest, InRussianTheRecordGameKeepsTheStoredLayoutAtEveryLevel)
{
    TNewGameForm form;
    for (int level = form.LevelSpin->minimum(); level <= form.LevelSpin->maximum(); ++level) {
        SCOPED_TRACE(level);
        // From the second level on, this follows a practice layout, so it also checks that the
        // note comes back and the controls move down again.
        form.ShowChoice(TGameOptions{TGameKind::Record, level});
        EXPECT_EQ(form.LevelInfoLabel->geometry(), QRect(12, 134, 376, 36));
        EXPECT_EQ(form.TableNoteLabel->geometry(), QRect(12, 174, 376, 36));
        EXPECT_EQ(form.LookCaption->geometry(), QRect(12, 222, 140, 18));
        EXPECT_EQ(form.LookCombo->geometry(), QRect(156, 218, 232, 24));
        EXPECT_EQ(form.StartBtn->geometry(), QRect(112, 256, 85, 25));
        EXPECT_EQ(form.CancelBtn->geometry(), QRect(203, 256, 85, 25));
        EXPECT_EQ(form.ProgressBtn->geometry(), QRect(12, 256, 94, 25));
        EXPECT_EQ(form.size(), QSize(400, 292));
        for (const TGameKind practice : {TGameKind::Practice, TGameKind::HardPractice}) {
            form.ShowChoice(TGameOptions{practice, level});
            EXPECT_EQ(form.Shown().Kind, practice);
            // The form is never shown in this test, so isVisible() would be false for any child;
            // isVisibleTo tells whether the note itself is hidden.
            EXPECT_FALSE(form.TableNoteLabel->isVisibleTo(&form));
            // Without the note, its height of 36 and the gap of 4 above it go: the combo moves
            // from 218 to 178, the buttons from 256 to 216, and the window's height drops from 292
            // to 252.
            EXPECT_EQ(form.LookCombo->geometry(), QRect(156, 178, 232, 24));
            EXPECT_EQ(form.StartBtn->geometry(), QRect(112, 216, 85, 25));
            EXPECT_EQ(form.size(), QSize(400, 252));
        }
    }
}

} // namespace
