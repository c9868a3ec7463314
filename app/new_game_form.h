// The window "Новая игра": the kind of game and its start level, offered as the game being played.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/game_options.h"
#include "view/look.h"
#include "ui/form.h"
#include "ui_new_game_form.h"

class QShowEvent;

// "Начать" gives 1; "Отмена", Escape and the close box give 2.
class TNewGameForm : public TForm, public Ui::TNewGameForm {
    Q_OBJECT
public:
    explicit TNewGameForm(QWidget* parent = nullptr);

    // Shows the window modally, pre-filled with the game being played; the game chosen, or none when cancelled.
    std::optional<TGameOptions> Choose(const TGameOptions& playing);
    // The game the controls show now.
    TGameOptions Shown() const;
    void ShowChoice(const TGameOptions& options);
    // The look the window offers, in the order of AllLooks, and the one chosen in it.
    void ShowLook(TLook look);
    TLook ChosenLook() const;
    // "Успехи…": the player's progress, shown over this window; the window shows no button without it.
    std::function<void(QWidget& over)> OnShowProgress;

protected:
    // Every opening starts on "Начать", so Enter starts the game shown.
    void showEvent(QShowEvent* event) override;

private:
    void ShowLevelMeaning();
    // The lines below the level stacked at the heights their texts take, the note only with a record game, and
    // the window ending under the buttons.
    void LayOut();
};

// What a level means to the player: how many ones a number has and how often a row comes.
QString LevelMeaning(int32_t level);
