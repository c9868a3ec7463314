// What a player who hears the game is told as it happens: each event of the game in one short phrase, spoken by
// the screen reader as a notice. Rows come every 4 s at level 20, so no phrase may hold up the next.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>

#include "engine/game_subscriber.h"

class QWidget;
class TEndKeyGuard;
class TGameEngine;
class TSpokenNotices;

namespace Phrases {

// "Новая строка 37, занято 4 из 6"; with one place left it says so instead.
QString NewRow(int32_t target, int32_t occupied);
// "32 включён, введено 40".
QString Toggled(int32_t weight, bool on, int32_t value);
// "2 включён, лишний, минус 50, счёт 50": a one where the target has none, and what it cost.
QString WrongOne(int32_t weight, int32_t penalty, int32_t score);
// A bit's phrase that carries the warning a key may have cut: "…, осталось одно место".
QString WithOnePlaceLeft(const QString& phrase);
// "Решено, плюс 110, счёт 1230", and the target the keys play next when there is one.
QString Solved(int32_t points, int32_t score, int32_t nextTarget = 0);
QString Level(int32_t level);
QString Paused();
QString Resumed();
QString GameOver(int32_t score);

} // namespace Phrases

// Told of the game's events by the engine, it reads the rest from the game and says the phrase.
class TAnnouncer : private TGameSubscriber {
    Q_DECLARE_TR_FUNCTIONS(TAnnouncer)

public:
    // `selectedRow` gives the row the keys play, or -1. The end is told once the keys are quiet, when a guard
    // is given.
    TAnnouncer(QWidget& window, TGameEngine& game, std::function<int32_t()> selectedRow,
               TEndKeyGuard* keys = nullptr);
    ~TAnnouncer();
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;

    // What was said last.
    const QString& Last() const;

private:
    void RowArrived(int32_t row) override;
    // A toggle that spells the target says nothing: the solve follows at once and says it. Nor does one that
    // sets a wrong one: what it cost follows at once.
    void CellToggled(int32_t row, int32_t bit) override;
    void WrongOneSet(int32_t row, int32_t bit, int32_t penalty) override;
    void RowSolved(int32_t row, int32_t points) override;
    void LevelRose(int32_t level) override;
    // A pause the player made (P or minimising) and the end of any pause once one was told.
    void PlayChanged() override;
    void GameOver(const TGameSummary& summary) override;
    void Say(const QString& phrase);
    // A bit's phrase, with the warning of the last place when the key may have cut it.
    void SayBit(const QString& phrase);

    TGameEngine& FGame;
    std::function<int32_t()> FSelectedRow;
    TEndKeyGuard* FKeys;
    TSpokenNotices* FNotices;
    bool FToldPaused = false;
    // The warning of the last place was said, and no bit's phrase has carried it since.
    bool FWarningDue = false;
};
