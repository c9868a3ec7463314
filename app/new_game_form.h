// The window "Новая игра": the kind of game and its start level, remembered from the last choice.
#pragma once

#include <QString>
#include <optional>

#include "engine/game_options.h"
#include "ui/form.h"
#include "ui_new_game_form.h"

class QShowEvent;

// "Начать" gives 1; "Отмена", Escape and the close box give 2.
class TNewGameForm : public TForm, public Ui::TNewGameForm {
    Q_OBJECT
public:
    explicit TNewGameForm(QWidget* parent = nullptr);

    // Shows the window modally, pre-filled with the last game started from it; the game chosen, or none
    // when cancelled. A choice is remembered for the next time, a cancelled change is not.
    std::optional<TGameOptions> Choose();
    // The game the controls show now.
    TGameOptions Shown() const;
    void ShowChoice(const TGameOptions& options);

protected:
    // Every opening starts on "Начать", so Enter starts the game shown.
    void showEvent(QShowEvent* event) override;

private:
    void ShowLevelMeaning();

    std::optional<TGameOptions> FLastChoice;
};

// What a level means to the player: how many ones a number has and how often a row comes.
QString LevelMeaning(int32_t level);

// The last choice in the user's settings; the record game from level 0 when none is stored or it is not valid.
TGameOptions ReadLastChoice();
void WriteLastChoice(const TGameOptions& options);
