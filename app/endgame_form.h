// The end-of-game dialog: the final score over the result picture, and the choice to play again or finish.
#pragma once

#include <cstdint>

#include "ui/form.h"
#include "ui_endgame_form.h"

class QShowEvent;
struct TResultOutcome;

// What a screen reader says of the result as the dialog opens: the score, and for a game that entered the table,
// where its result went ("Ваш результат: 770. Результат записан: 3-е место").
QString ResultReading(int32_t score, const TResultOutcome* outcome = nullptr);

// Only NewBtn gives 1; FinishBtn, Escape and the close box all give 2.
class TEndGameForm : public TForm, public Ui::TEndGameForm {
    Q_OBJECT
public:
    explicit TEndGameForm(QWidget* parent = nullptr);

    // Writes the score into ResultLabel, where it stays until the next game's end, and has it read as the
    // dialog opens, with what became of it in the table when the game entered one.
    void SetScore(int32_t score, const TResultOutcome* outcome = nullptr);
    // Shows the dialog modally through the game's modal runner and returns the player's choice.
    int ShowAndWait();

protected:
    // Every opening starts with the focus on NewBtn, so Enter plays again.
    void showEvent(QShowEvent* event) override;

private:
    // The result picture at the window's pixel ratio; the label takes its logical size.
    void ShowPicture();
};
