// The phrases, and TAnnouncer reading each event's details from the game.
#include "view/announcer.h"

#include <utility>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "view/end_key_guard.h"
#include "view/spoken_notices.h"

namespace Phrases {

QString NewRow(int32_t target, int32_t occupied)
{
    if (occupied == BoardRows - 1)
        return TAnnouncer::tr("Новая строка %1, осталось одно место").arg(target);
    return TAnnouncer::tr("Новая строка %1, занято %2 из %3").arg(target).arg(occupied).arg(BoardRows);
}

QString Toggled(int32_t weight, bool on, int32_t value)
{
    const QString phrase = on ? TAnnouncer::tr("%1 включён, введено %2") : TAnnouncer::tr("%1 выключен, введено %2");
    return phrase.arg(weight).arg(value);
}

QString WrongOne(int32_t weight, int32_t penalty, int32_t score)
{
    // The word before %2 already says minus, so the penalty is passed as a positive number.
    return TAnnouncer::tr("%1 включён, лишний, минус %2, счёт %3").arg(weight).arg(penalty).arg(score);
}

QString WithOnePlaceLeft(const QString& phrase) { return TAnnouncer::tr("%1, осталось одно место").arg(phrase); }

QString Solved(int32_t points, int32_t score, int32_t nextTarget)
{
    const QString solved = TAnnouncer::tr("Решено, плюс %1, счёт %2").arg(points).arg(score);
    return nextTarget > 0 ? solved + TAnnouncer::tr(", дальше %1").arg(nextTarget) : solved;
}

QString Level(int32_t level) { return TAnnouncer::tr("Уровень %1").arg(level); }

QString Paused() { return TAnnouncer::tr("Пауза"); }

QString Resumed() { return TAnnouncer::tr("Продолжение"); }

QString GameOver(int32_t score) { return TAnnouncer::tr("Игра окончена, счёт %1").arg(score); }

} // namespace Phrases

TAnnouncer::TAnnouncer(QWidget& window, TGameEngine& game, std::function<int32_t()> selectedRow, TEndKeyGuard* keys)
    : FGame(game), FSelectedRow(std::move(selectedRow)), FKeys(keys), FNotices(new TSpokenNotices(window))
{
    FGame.Subscribe(*this, TSubscriberRank::Announcer);
}

// The destructor still calls the game, so the game must outlive its announcer.
TAnnouncer::~TAnnouncer() { FGame.Unsubscribe(*this); }

const QString& TAnnouncer::Last() const { return FNotices->Last(); }

void TAnnouncer::Say(const QString& phrase) { FNotices->Say(phrase); }

void TAnnouncer::SayBit(const QString& phrase)
{
    // The screen reader stops speaking at each key, so the key after the warning may have cut it.
    const bool carry = std::exchange(FWarningDue, false) && FGame.RowCount() == BoardRows - 1;
    // The exchange has cleared the flag whether or not the warning is carried, so one warning is
    // repeated by one bit's phrase at the most. If the row count has changed since, the phrase
    // goes out plain.
    Say(carry ? Phrases::WithOnePlaceLeft(phrase) : phrase);
}

void TAnnouncer::RowArrived(int32_t row)
{
    // Set anew by each arrival: with six rows the fifth raises the flag, and a sixth would lower
    // it.
    FWarningDue = FGame.RowCount() == BoardRows - 1;
    Say(Phrases::NewRow(FGame.Board().RowTarget[row], FGame.RowCount()));
}

void TAnnouncer::CellToggled(int32_t row, int32_t bit)
{
    const TBoard& board = FGame.Board();
    const int32_t value = BitsToNumber(board.RowBits[row]);
    // Returning before SayBit leaves FWarningDue as it was, so after a wrong one the warning is
    // still there for WrongOneSet to carry.
    if (value == board.RowTarget[row] || WrongOne(board, row, bit))
        return;
    // The weight is the bit's place value: bit 5 is spoken as 32.
    SayBit(Phrases::Toggled(1 << bit, board.RowBits[row][bit] == 1, value));
}

void TAnnouncer::WrongOneSet(int32_t /*row*/, int32_t bit, int32_t penalty)
{
    SayBit(Phrases::WrongOne(1 << bit, penalty, FGame.Score()));
}

void TAnnouncer::RowSolved(int32_t /*row*/, int32_t points)
{
    const int32_t nextRow = FSelectedRow ? FSelectedRow() : -1;
    const TBoard& board = FGame.Board();
    // The sign is tested first because -1 must not index RowKind. A selected row that is not
    // active counts as no next row, and the 0 passed below leaves the target out of the phrase.
    const bool next = nextRow >= 0 && board.RowKind[nextRow] == RowActive;
    Say(Phrases::Solved(points, FGame.Score(), next ? board.RowTarget[nextRow] : 0));
}

void TAnnouncer::LevelRose(int32_t level) { Say(Phrases::Level(level)); }

void TAnnouncer::PlayChanged()
{
    // FToldPaused pairs the two phrases: a pause that was never told ends in silence, and further
    // changes during a told pause say nothing. A pause that becomes the player's only later is
    // told at that moment.
    if (!FToldPaused && FGame.Paused() && FGame.HoldsPlayersPause()) {
        FToldPaused = true;
        Say(Phrases::Paused());
    } else if (FToldPaused && !FGame.Paused()) {
        FToldPaused = false;
        Say(Phrases::Resumed());
    }
}

void TAnnouncer::GameOver(const TGameSummary& summary)
{
    const QString phrase = Phrases::GameOver(summary.Score);
    // The phrase is built beforehand and captured by value, so it keeps this game's score however
    // late the guard runs it.
    if (FKeys)
        FKeys->AfterLastKey([this, phrase] { Say(phrase); });
    else
        Say(phrase);
}
