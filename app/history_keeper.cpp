// THistoryKeeper: the summary made a history game, written on the writer's thread, its outcome brought back.
#include "app/history_keeper.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

#include "records/history_place.h"
#include "records/history_trouble.h"
#include "records/history_weights.h"
#include "records/record_place.h"

namespace {

THistoryKind KindOf(TGameKind kind)
{
    // Record breaks out to the final return, so a value outside the three kinds is also kept as a
    // record game.
    switch (kind) {
    case TGameKind::Practice:
        return THistoryKind::Practice;
    case TGameKind::HardPractice:
        return THistoryKind::HardPractice;
    case TGameKind::Record:
        break;
    }
    return THistoryKind::Record;
}

// A message that does not wait: the game goes on beneath it.
void ShowMessage(const QString& caption, const QString& sentence)
{
    // The box may have no parent when no window is active, so WA_DeleteOnClose is what frees it
    // then.
    auto* box = new QMessageBox(QMessageBox::Warning, caption, sentence, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace

// A finished game counts even with no rows; an unfinished one needs at least one solved row.
bool WorthKeeping(const TGameSummary& summary) { return summary.Finished || !summary.Rows.empty(); }

THistoryGame HistoryGameOf(const TGameSummary& summary)
{
    THistoryGame game;
    game.Kind = KindOf(summary.Options.Kind);
    game.StartLevel = summary.Options.StartLevel;
    game.LevelReached = summary.LevelReached;
    game.Score = summary.Score;
    game.RowsSolved = static_cast<int32_t>(summary.Rows.size());
    game.WrongBits = summary.WrongBits;
    game.PlayedMs = summary.PlayedMs;
    game.Finished = summary.Finished;
    // Only the first HistoryDetailRows rows are kept in detail, while RowsSolved above counts them
    // all, so the two may differ in a long game.
    const size_t kept = std::min(summary.Rows.size(), HistoryDetailRows);
    game.Rows.reserve(kept);
    for (size_t i = 0; i < kept; ++i) {
        const TSolvedRow& row = summary.Rows[i];
        // Clamping comes before the narrowing casts, which would otherwise wrap: a target of 300
        // is kept as 254 rather than 44, and a negative time as 0.
        game.Rows.push_back({static_cast<uint8_t>(std::clamp(row.Target, 1, 254)), row.WrongBits,
                             static_cast<uint32_t>(std::clamp<int64_t>(row.SolveMs, 0, HistorySolveMsCap))});
    }
    return game;
}

TRecordPlace OwnHistoryPlace(bool perUserTable)
{
    return HistoryPlaceBeside(perUserTable ? UserRecordPlace() : PortableRecordPlace(), HistoryFileName);
}

THistoryKeeper::THistoryKeeper(const TRecordPlace& place, QObject* parent)
    : QObject(parent), FTell(ShowMessage), FWriter(place)
{
    // The handler only posts to the keeper's thread, where Told may open a window; the path is
    // copied in, as the call runs after this constructor has returned.
    FWriter.SetFailureHandler([this, path = place.Path](TNotKept why) {
        QMetaObject::invokeMethod(this, [this, why, path] { Told(why, path); }, Qt::QueuedConnection);
    });
}

THistoryKeeper::~THistoryKeeper() = default;

void THistoryKeeper::Keep(const TGameSummary& summary)
{
    if (!WorthKeeping(summary))
        return;
    THistoryGame game = HistoryGameOf(summary);
    // Time and player are set before either writer gets the game, so both histories carry the same
    // stamp.
    StampNow(game);
    game.User = LoginName();
    // Goes before the player's own writer, whose call moves the game away.
    if (THistoryWriter* classWriter = ClassWriter())
        classWriter->Append(game);
    FWriter.Append(std::move(game), [this](const TTableTrouble& trouble) {
        // Only a success is told here; FWritten is tested when the queued call runs, so the
        // handler set at that moment is the one used.
        if (!trouble)
            QMetaObject::invokeMethod(this, [this] { if (FWritten) FWritten(); }, Qt::QueuedConnection);
    });
}

bool THistoryKeeper::Finish(std::chrono::milliseconds bound)
{
    // Both write at once, on threads of their own: the second is given what the first left of the bound.
    const auto start = std::chrono::steady_clock::now();
    if (!FWriter.Finish(bound))
        return false;
    const auto left = bound - std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // With a bound of 500 ms and 200 spent above, the class writer gets 300; an overrun gives 0,
    // not a negative wait.
    return !FClassWriter || FClassWriter->Finish(std::max(left, std::chrono::milliseconds(0)));
}

THistoryWriter* THistoryKeeper::ClassWriter()
{
    if (FClassWriter || !FClassSource)
        return FClassWriter.get();
    // The source is emptied as it is called, so it is asked once: a class history not found now is
    // not looked for at the next game.
    const std::optional<TRecordPlace> place = std::exchange(FClassSource, {})();
    if (!place)
        return nullptr;
    FClassWriter = std::make_unique<THistoryWriter>(*place, true);
    FClassWriter->SetFailureHandler([this, path = place->Path](TNotKept why) {
        QMetaObject::invokeMethod(this, [this, why, path] { Told(why, path); }, Qt::QueuedConnection);
    });
    return FClassWriter.get();
}

void THistoryKeeper::Clear(std::function<void(const TTableTrouble& trouble)> done)
{
    FWriter.Clear([this, done = std::move(done)](const TTableTrouble& trouble) {
        QMetaObject::invokeMethod(this, [done, trouble] { if (done) done(trouble); }, Qt::QueuedConnection);
    });
}

void THistoryKeeper::Told(TNotKept why, const QString& path)
{
    if (FTell)
        FTell(HistoryNotWrittenCaption(), HistoryTroubleSentence(why, path));
}

// The leading :: picks the free function, which this member's name would otherwise hide; the login
// name is the one Keep stamps on games.
std::array<uint32_t, 256> THistoryKeeper::HardNumberWeights() const { return ::HardNumberWeights(Place(), LoginName()); }
