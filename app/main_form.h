// The main window: the score strip, the board between its heading strips, and the footer. It makes the game,
// the board view, the announcer and the secondary windows, and wires them; the caption and the strip's labels
// are its own part of showing the game.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/game_end.h"
#include "app/records_keeper.h"
#include "app/windows.h"
#include "engine/game_engine.h"
#include "ui_main_form.h"
#include "view/announcer.h"
#include "view/board_view.h"
#include "view/end_key_guard.h"
#include "view/game_ticker.h"

class TForm;
class TPicturePrefetch;
struct TKeyMeaning;

class TMainForm : public QWidget, public Ui::TMainForm, private TGameSubscriber {
    Q_OBJECT
public:
    // Pictures read ahead by the prefetch are taken from it as the window loads them.
    explicit TMainForm(const TGameOptions& options = {}, const TPicturePrefetch* prefetch = nullptr,
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    TGameEngine& Game() { return FGame; }
    const TGameEngine& Game() const { return FGame; }
    TBoardView& Board() { return *FBoard; }
    TRecordsKeeper& Keeper() { return FKeeper; }
    TWindows& Windows() { return FWindows; }
    const TAnnouncer& Announcer() const { return *FAnnouncer; }

    void HelpBtnClick();
    void ScoreBtnClick();
    // Opens "Новая игра", which holds the pause while it is open, and starts the game chosen there.
    void NewGameClick();
    // A key on the main window: the board's keys, pause, the rules, the records, a new game, closing.
    void FormKeyDown(const TKeyMeaning& key);
    // P: ends a pause of the key or of minimising, or else pauses.
    void PauseKey();
    // The pictures the window loads as it is made, in that order.
    static QStringList PictureFiles();

protected:
    // Closing the main window ends the program, even with the rules or records still open.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window stands at its place while it fits the screen there.
    void showEvent(QShowEvent* event) override;

private:
    // What the game tells the window's caption and strip.
    void LevelChanged(int32_t level) override;
    void ScoreChanged(int32_t score) override;
    void PlayChanged() override;

    void SetUpLook();
    // Every picture of the window at the window's device pixel ratio; as the window is made they come from
    // the prefetch.
    void LoadPictures(const TPicturePrefetch* prefetch = nullptr);
    void ShowVersionInCaption();
    // What the caption adds for this game: its kind or start level, and the pause.
    QString CaptionSuffix() const;
    // A click on the covered board: the link opens a new game; elsewhere the player's pause has ended, and a
    // window that still holds the pause comes to the front.
    void CoverClick(bool onNewGameLink);
    // The window's hold ends when it is closed; each is wired once, on its first showing.
    void HoldWhileOpen(TForm& window, TPauseHolder holder);
    void RulesHidden();
    void RecordsHidden();

    TGameEngine FGame;
    TEndKeyGuard FKeys{FGame};
    std::unique_ptr<TBoardView> FBoard;
    std::unique_ptr<TAnnouncer> FAnnouncer;
    std::unique_ptr<TGameTicker> FTicker;
    // Every read and write of the table moves the game's generator on.
    TRecordsKeeper FKeeper{FGame.Random()};
    TWindows FWindows;
    TGameEnd FEnd;
    // The caption with its version, before what the game and the pause add to it, and without it.
    QString FPlainCaption;
    QString FShortCaption;
    // Set once the end dialog's answer is to finish: only then may the window close during the game's end.
    bool FFinishing = false;
};

// The window's caption with the version text of the given executable, as start-up writes it.
QString CaptionWithVersion(const QString& caption, const QString& executable);

// Loads one of the program's own bitmaps by its resource name ("IMG0", "IMGBACK" ...), at a device pixel ratio.
QImage LoadBitmapResource(const QString& name, qreal ratio = 1, const TPicturePrefetch* prefetch = nullptr);
