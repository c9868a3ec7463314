// Keys on the board: what each key means, the selected row as the board changes, and when keys do nothing.
#include <gtest/gtest.h>

#include "tests/view/view_fixture.h"
#include "view/keyboard_input.h"

namespace {

// A table first checks what single keys and chords mean. The other tests place rows, move a
// selection or press board keys, advance the time, and read back the selected row, the tiles and
// the score. Row 0 is the lowest, and a solved row leaves only after time has passed, upon which
// the rows above it move down. Most checks therefore turn on whether the selection keeps to its
// row or to its place, and on which keys are ignored.
TEST(KeyMeaningTest, EveryKeyAndChord)
{
    using C = TKeyCommand;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        TKeyCommand command;
        // Digit d stands for bit 8 - d, so 1 gives 7 and 8 gives 0; -1 fills the field for
        // commands that have no bit.
        int32_t bit;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        {Qt::Key_1, none, C::ToggleBit, 7},
        {Qt::Key_4, none, C::ToggleBit, 4},
        {Qt::Key_8, none, C::ToggleBit, 0},
        {Qt::Key_1, Qt::KeypadModifier, C::ToggleBit, 7},
        {Qt::Key_8, Qt::KeypadModifier | Qt::ShiftModifier, C::ToggleBit, 0}, // keypad with Num Lock off
        {Qt::Key_0, none, C::None, -1},
        {Qt::Key_9, Qt::KeypadModifier, C::None, -1},
        {Qt::Key_3, Qt::ControlModifier, C::None, -1},
        {Qt::Key_3, Qt::AltModifier, C::None, -1},
        {Qt::Key_Up, none, C::SelectAbove, -1},
        {Qt::Key_Down, Qt::KeypadModifier, C::SelectBelow, -1},
        {Qt::Key_Left, none, C::None, -1},
        {Qt::Key_P, none, C::Pause, -1},
        {Qt::Key_P, Qt::ShiftModifier, C::Pause, -1},
        {0x0417, none, C::Pause, -1}, // the Russian layout's letter on P
        {Qt::Key_Pause, none, C::Pause, -1},
        {Qt::Key_P, Qt::ControlModifier, C::None, -1},
        {Qt::Key_F1, none, C::Rules, -1},
        {Qt::Key_F1, Qt::ControlModifier, C::None, -1},
        {Qt::Key_H, Qt::ControlModifier, C::Records, -1},
        {0x0420, Qt::ControlModifier, C::Records, -1},
        {Qt::Key_H, none, C::None, -1},
        {Qt::Key_Q, Qt::ControlModifier, C::Close, -1},
        {0x0419, Qt::ControlModifier, C::Close, -1},
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, C::None, -1},
        {Qt::Key_Q, none, C::None, -1},
        {Qt::Key_N, Qt::ControlModifier, C::NewGame, -1},
        {0x0422, Qt::ControlModifier, C::NewGame, -1}, // the Russian layout's letter on N
        {Qt::Key_N, none, C::None, -1},
        {Qt::Key_F2, none, C::NewGame, -1},
        {Qt::Key_F2, Qt::ControlModifier, C::None, -1},
    };
    for (const Case& c : cases) {
        const TKeyMeaning meaning = KeyMeaning(c.key, c.modifiers);
        EXPECT_EQ(meaning.Command, c.command) << std::hex << c.key << " " << c.modifiers.toInt();
        // The bit is compared for digits only, so the -1 of the other cases is not a promise about
        // what KeyMeaning returns there.
        if (c.command == C::ToggleBit) {
            EXPECT_EQ(meaning.Bit, c.bit) << std::hex << c.key;
        }
    }
}

class KeyboardTest : public ViewTest {
protected:
    // As the main window takes a board key: what only moves the selection or its frame, it redraws.
    void Press(TKeyCommand command, int32_t bit = -1)
    {
        // Only a true result counts as a redraw, which lets a test tell an ignored key from one
        // that changed the frame or the selection.
        if (keys.BoardKey(game, {command, bit}, now))
            ++Draws;
    }
    void Digit(int digit) { Press(TKeyCommand::ToggleBit, 8 - digit); }
    // The digits of the selected row's target, pressed left to right.
    void TypeTarget(int32_t row)
    {
        // Each digit toggles its tile, so the row must start with clear tiles and be the selected
        // one: the row passed here only supplies the target. For 0b10000000 only digit 1 passes
        // the test, as 128 >> 7 is 1.
        for (int digit = 1; digit <= 8; ++digit)
            if ((RowTarget[row] >> (8 - digit)) & 1)
                Digit(digit);
    }
    // This selection is apart from the one the keys move: a test that uses it calls MoveUp and
    // MoveDown directly, and checks on the keys go through FramedRow.
    TRowSelection selection;
    TKeyboardInput keys;
};

TEST_F(KeyboardTest, SelectionMovesOverActiveRowsOnly)
{
    EXPECT_EQ(selection.Row(Board()), -1) << "an empty board has no selection";
    PlaceRow(0, 1, RowSolved);
    PlaceRow(1, 2);
    PlaceRow(2, 4, RowSolved);
    PlaceRow(3, 8);
    PlaceRow(4, 16);
    EXPECT_EQ(selection.Row(Board()), 1) << "the lowest active row";
    struct Step {
        bool up;
        int32_t row;
    };
    // From row 1 the steps go up over solved row 2 to 3, then to 4, and stay there at the top;
    // down they go to 3, over row 2 to 1, and stay, since row 0 is solved.
    for (const Step s : {Step{true, 3}, Step{true, 4}, Step{true, 4}, Step{false, 3}, Step{false, 1},
                         Step{false, 1}}) {
        s.up ? selection.MoveUp(Board()) : selection.MoveDown(Board());
        EXPECT_EQ(selection.Row(Board()), s.row);
    }
    PlaceRow(0, 1); // an active row below: a step onto a solved row would fall back to it
    selection.MoveUp(Board());
    // Reaching 3 also shows that the new active row 0 did not take the selection: from row 0 a
    // step up would have ended at 1.
    ASSERT_EQ(selection.Row(Board()), 3);
    selection.MoveDown(Board());
    EXPECT_EQ(selection.Row(Board()), 1) << "down over the solved row";
}

TEST_F(KeyboardTest, SelectionStaysWithItsRowAndFallsBackWhenItIsSolvedOrGone)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    PlaceRow(2, 4);
    selection.MoveUp(Board());
    selection.MoveUp(Board());
    ASSERT_EQ(selection.Row(Board()), 2);
    Solve(0);
    Advance(1001); // row 0 leaves; the rows above move down
    EXPECT_EQ(selection.Row(Board()), 1) << "the row with 4, one place lower";
    EXPECT_EQ(RowTarget[1], 4);

    Solve(1);
    Advance(1);
    EXPECT_EQ(selection.Row(Board()), 0) << "solved: back to the lowest active row";
    selection.MoveUp(Board());
    EXPECT_EQ(selection.Row(Board()), 0) << "the solved row above is skipped";
    // The solved row was above the selected one, so its leaving must not shift the selection.
    Advance(1000);
    EXPECT_EQ(selection.Row(Board()), 0);

    PlaceRow(1, 32);
    selection.MoveUp(Board());
    ASSERT_EQ(selection.Row(Board()), 1);
    PlaceRow(1, 0, RowEmpty); // gone without being seen solved
    EXPECT_EQ(selection.Row(Board()), 0);
}

// A row below the selected one leaves: the selection moves down with its row, not staying at its place,
// where the row above has come.
TEST_F(KeyboardTest, DigitsFollowTheSelectedRowWhenARowBelowLeaves)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    PlaceRow(2, 4);
    PlaceRow(3, 8);
    Press(TKeyCommand::SelectAbove);
    Press(TKeyCommand::SelectAbove);
    ASSERT_EQ(keys.FramedRow(Board()), 2);
    Solve(0);
    Advance(1001);
    ASSERT_EQ(RowTarget[1], 4);
    ASSERT_EQ(RowTarget[2], 8);
    EXPECT_EQ(keys.FramedRow(Board()), 1);
    // The digit is pressed after the rows have moved, so it shows where input really goes and not
    // just where the frame is drawn.
    Digit(6); // 4 is 2^2, the sixth tile
    EXPECT_EQ(RowBits[1][2], 1) << "the row of 4, one place lower";
    EXPECT_EQ(RowBits[2], TRowBits{}) << "not the row of 8 that came into its place";
    Advance(1);
    EXPECT_EQ(RowKind[1], RowSolved);
}

TEST_F(KeyboardTest, DigitsPlayTheSelectedRowLikeClicks)
{
    // The target has bits 5, 2 and 0, which are digits 3, 6 and 8; digit 1 below is the deliberate
    // mistake.
    PlaceRow(0, 0b00100101);
    PlaceRow(1, 0b10000000);
    Digit(8);
    EXPECT_EQ(RowBits[0][0], 1) << "8 is the rightmost tile, 2^0";
    Digit(1);
    EXPECT_EQ(RowBits[0][7], 1) << "1 is the leftmost tile, 2^7";
    EXPECT_EQ(game.Score(), -50) << "a wrong bit costs as a click does";
    // The second press clears the wrong tile again; without it the row could not match its target.
    Digit(1);
    Digit(6);
    EXPECT_EQ(RowBits[0][7], 0);
    EXPECT_EQ(RowBits[0][2], 1);
    Digit(3);
    EXPECT_EQ(static_cast<int>(game.Leaving().size()), 1) << "the completing digit starts the removal";
    Advance(1);
    // The row is worth 100 once time advances, and -50 + 100 is 50; the next row, typed without a
    // mistake, brings 150.
    EXPECT_EQ(game.Score(), 50);
    EXPECT_EQ(keys.FramedRow(Board()), 1) << "the row above is selected once this one is solved";
    TypeTarget(1);
    Advance(1);
    EXPECT_EQ(RowKind[1], RowSolved);
    EXPECT_EQ(game.Score(), 150);
}

TEST_F(KeyboardTest, FrameShowsAfterABoardKeyThatActsAndHidesOnAClick)
{
    EXPECT_EQ(keys.FramedRow(Board()), -1);
    Digit(3); // on an empty board
    PlaceRow(0, 1);
    EXPECT_EQ(keys.FramedRow(Board()), -1) << "a key on an empty board does not count";
    Press(TKeyCommand::Pause);
    EXPECT_EQ(keys.FramedRow(Board()), -1) << "only digits and arrows are board keys";
    // The count is taken just before the arrow, so that earlier redraws do not matter.
    const int draws = Draws;
    // With a single row there is nowhere to move, so the redraw can only come from the frame
    // appearing.
    Press(TKeyCommand::SelectAbove);
    EXPECT_EQ(keys.FramedRow(Board()), 0) << "an arrow shows it, even where the selection cannot move";
    EXPECT_EQ(Draws, draws + 1) << "and the board is redrawn with it";
    // The result tells whether a frame was there to hide, hence true once and false on the second
    // call.
    EXPECT_TRUE(keys.HideFrame());
    EXPECT_EQ(keys.FramedRow(Board()), -1);
    EXPECT_FALSE(keys.HideFrame()) << "nothing left to hide";
}

TEST_F(KeyboardTest, KeysDoNothingWhilePausedAfterTheEndOrOnSolvedRows)
{
    struct Case {
        const char* state;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    // Each leave undoes its enter, so every case begins with row 0 active, unsolved and unframed.
    const Case cases[] = {
        {"paused", [&] { game.HoldPause(TPauseHolder::Key, now); }, [&] { game.ReleasePause(TPauseHolder::Key, now); }},
        {"only a solved row", [&] { PlaceRow(0, 1, RowSolved); }, [&] { PlaceRow(0, 1); }},
    };
    PlaceRow(0, 1);
    for (const Case& c : cases) {
        c.enter();
        // Taken after entering the state, so only redraws caused by the keys are compared.
        const int draws = Draws;
        for (int digit = 1; digit <= 8; ++digit)
            Digit(digit);
        Press(TKeyCommand::SelectAbove);
        Press(TKeyCommand::SelectBelow);
        EXPECT_EQ(RowBits[0], TRowBits{}) << c.state;
        EXPECT_EQ(Draws, draws) << c.state;
        // The state is left before the frame is checked: with only a solved row there may be no
        // row to frame, and -1 would then prove nothing about the keys.
        c.leave();
        EXPECT_EQ(keys.FramedRow(Board()), -1) << c.state << ": ignored keys leave the frame hidden";
    }
    // Seven of the eight digits are wrong for a target of 1, so a single one let through would
    // have cost points.
    EXPECT_EQ(game.Score(), 0);

    TGameEngine ended;
    EndAGame(ended);
    // A fresh keyboard object keeps the ended game apart from what the cases above did to the
    // fixture's own.
    TKeyboardInput endedKeys;
    for (int digit = 1; digit <= 8; ++digit)
        EXPECT_FALSE(endedKeys.BoardKey(ended, {TKeyCommand::ToggleBit, 8 - digit}, 1000));
    EXPECT_FALSE(endedKeys.BoardKey(ended, {TKeyCommand::SelectAbove}, 1000)) << "game over";
    EXPECT_EQ(ended.Board().RowBits[0], TRowBits{});
    EXPECT_EQ(endedKeys.FramedRow(ended.Board()), -1);
}

} // namespace
