// TWindows: each secondary window made once, on demand or after the first frame, and destroyed with its owner.
#include "app/windows.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "app/endgame_form.h"
#include "app/focus_home.h"
#include "app/help_form.h"
#include "app/name_form.h"
#include "app/new_game_form.h"
#include "app/progress_form.h"
#include "app/record_form.h"
#include "core/errors.h"
#include "engine/game_engine.h"
#include "ui/application.h"
#include "ui/scaled_pictures.h"

namespace {

// Sees the board's first paint and leaves the rest to the event loop's next turn, once the frame has gone to
// the screen: the first frame never waits for a window it does not show.
class TFirstFrameWatch : public QObject {
public:
    TFirstFrameWatch(QWidget& board, std::function<void()> after) : QObject(&board), FAfter(std::move(after))
    {
        board.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [after = FAfter] { Guarded(after); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAfter;
};

// Made once: every window after the first finds Qt's translation of its standard buttons in place.
template <typename TWindow, typename... TArgs>
TWindow& MadeOnce(std::unique_ptr<TWindow>& window, TArgs&&... args)
{
    if (!window) {
        InstallQtTranslation();
        window = std::make_unique<TWindow>(std::forward<TArgs>(args)...);
    }
    return *window;
}

} // namespace

TWindows::TWindows(TGameEngine& game, QWidget& parent, TRecordsKeeper& keeper)
    : FGame(game), FParent(parent), FKeeper(keeper)
{
    // Owned by the main window: the focus comes home whenever a window or message box closes.
    new TFocusHome(parent);
}

TWindows::~TWindows() = default;

void TWindows::AfterFirstFrame(QWidget& board)
{
    new TFirstFrameWatch(board, [this] { MakeAll(); });
}

void TWindows::MakeAll()
{
    EndGame();
    Help();
    Records();
    Name();
    NewGame();
}

bool TWindows::AllMade() const { return FEndGame && FHelp && FRecords && FName && FNewGame; }

TEndGameForm& TWindows::EndGame() { return MadeOnce(FEndGame, &FParent); }

THelpForm& TWindows::Help() { return MadeOnce(FHelp); }

TRecordForm& TWindows::Records()
{
    if (FRecords)
        return *FRecords;
    TRecordForm& records = MadeOnce(FRecords, FKeeper);
    records.SetBestScoreSource([this] { return FGame.BestScore(); });
    return records;
}

TNameForm& TWindows::Name()
{
    if (FName)
        return *FName;
    // The prompt stands over the records window, as it did when the two came together.
    TNameForm& name = MadeOnce(FName, &Records());
    name.SetNameMemory(FNameMemory);
    return name;
}

TNewGameForm& TWindows::NewGame() { return MadeOnce(FNewGame, &FParent); }

TProgressForm& TWindows::Progress() { return MadeOnce(FProgress, &FParent); }

void TWindows::SetNameMemory(TNameMemory memory)
{
    FNameMemory = std::move(memory);
    if (FName)
        FName->SetNameMemory(FNameMemory);
}

QIcon ProgramIcon(double ratio)
{
    return LoadIcon(QStringList{QStringLiteral("ICON16.png"), QStringLiteral("ICON48.png")}, ratio);
}
