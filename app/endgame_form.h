// The end-of-game dialog: the final score over the result picture, and the choice to play again or finish.
#pragma once

#include <cstdint>

#include "ui/form.h"
#include "ui_endgame_form.h"

class QShowEvent;

// Only NewBtn gives 1; FinishBtn, Escape and the close box all give 2.
class TEndGameForm : public TForm, public Ui::TEndGameForm {
    Q_OBJECT
public:
    explicit TEndGameForm(QWidget* parent = nullptr);

    // Writes the score into ResultLabel, where it stays until the next game's end.
    void SetScore(int32_t score);
    // Shows the dialog modally through the game's modal runner and returns the player's choice.
    int ShowAndWait();

protected:
    // Every opening starts with the focus on NewBtn, so Enter plays again.
    void showEvent(QShowEvent* event) override;

private:
    // The result picture at the window's pixel ratio; the label takes its logical size.
    void ShowPicture();
};
