// The main window: the score strip, the board between its heading strips, and the footer. It makes the game,
// the board view, the announcer and the secondary windows, and wires them; the caption and the strip's labels
// are its own part of showing the game.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "app/game_end.h"
#include "app/game_history.h"
#include "app/history_keeper.h"
#include "app/records_keeper.h"
#include "app/windows.h"
#include "engine/game_engine.h"
#include "ui_main_form.h"
#include "view/end_key_guard.h"
#include "view/look.h"

class TAnnouncer;
class TBoardView;
class TForm;
class TGameCaption;
class TGameTicker;
class TPicturePrefetch;
struct TKeyMeaning;

class TMainForm : public QWidget, public Ui::TMainForm {
    Q_OBJECT
public:
    // The window's fixed size, in logical pixels.
    static constexpr QSize Size{580, 580};

    // The board is drawn in the look given. Pictures read ahead by the prefetch are taken from it as the window
    // loads them.
    explicit TMainForm(const TGameOptions& options = {}, TLook look = TLook::Standard,
                       const TPicturePrefetch* prefetch = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    TGameEngine& Game() { return FGame; }
    const TGameEngine& Game() const { return FGame; }
    TBoardView& Board() { return *FBoard; }
    TRecordsKeeper& Keeper() { return FKeeper; }
    TWindows& Windows() { return FWindows; }
    const TAnnouncer& Announcer() const { return *FAnnouncer; }

    // Keeps the player's history at this place, and the class history where the source says; until then no game
    // is kept and the progress window does not open.
    void UseHistory(const TRecordPlace& place, std::function<std::optional<TRecordPlace>()> classHistory);
    THistoryKeeper* History() { return FHistory.get(); }
    // Opens "Успехи", which holds the pause while it is open.
    void ProgressClick();
    void HelpBtnClick();
    void ScoreBtnClick();
    // Opens "Новая игра", which holds the pause while it is open, and starts the game chosen there in the look
    // chosen there.
    void NewGameClick();
    // Draws the board in the look from now on.
    void SetLook(TLook look);
    // Where the look chosen in "Новая игра" is kept for the next run.
    void SetLookMemory(std::function<void(TLook)> remember) { FRememberLook = std::move(remember); }
    // A key on the main window: the board's keys, pause, the rules, the records, a new game, closing.
    void FormKeyDown(const TKeyMeaning& key);
    // P: ends a pause of the key or of minimising, or else pauses.
    void PauseKey();
    // The pictures the window loads as it is made in the look, in that order.
    static QStringList PictureFiles(TLook look = TLook::Standard);

protected:
    // Closing the main window ends the program, even with the rules or records still open.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window stands at its place while it fits the screen there.
    void showEvent(QShowEvent* event) override;

private:

    void SetUpLook();
    // Every picture of the window at the window's device pixel ratio; as the window is made they come from
    // the prefetch.
    void LoadPictures(const TPicturePrefetch* prefetch = nullptr);
    // A click on the covered board: the link opens a new game; elsewhere the player's pause has ended, and a
    // window that still holds the pause comes to the front.
    void CoverClick(bool onNewGameLink);
    // The window's hold ends when it is closed; each is wired once, on its first showing.
    void HoldWhileOpen(TForm& window, TPauseHolder holder);


    TGameEngine FGame;
    TEndKeyGuard FKeys{FGame};
    std::unique_ptr<TBoardView> FBoard;
    std::function<void(TLook)> FRememberLook;
    std::unique_ptr<TAnnouncer> FAnnouncer;
    std::unique_ptr<TGameCaption> FCaption;
    std::unique_ptr<TGameTicker> FTicker;
    // Every read and write of the table moves the game's generator on.
    TRecordsKeeper FKeeper{FGame.Random()};
    TWindows FWindows;
    TGameEnd FEnd;
    // Last made, first gone: a game left as the window closes is handed over before the keeper finishes.
    std::unique_ptr<THistoryKeeper> FHistory;
    std::unique_ptr<TGameHistory> FGameHistory;
    // The windows whose closing lets go of their hold already.
    std::set<const TForm*> FHoldsWired;
    // Set once the end dialog's answer is to finish: only then may the window close during the game's end.
    bool FFinishing = false;
};

// Loads one of the program's own bitmaps by its resource name ("IMG0", "IMGBACK" ...), at a device pixel ratio.
QImage LoadBitmapResource(const QString& name, qreal ratio = 1, const TPicturePrefetch* prefetch = nullptr);
