// The main window: the score strip, the board between its heading strips, and the footer. It owns the game
// and listens to it, and it owns the secondary windows through their one owner.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/windows.h"
#include "engine/game_engine.h"
#include "ui_main_form.h"
#include "view/announcer.h"
#include "view/board_accessible.h"
#include "view/board_renderer.h"
#include "view/keyboard_input.h"

class TForm;
class TPicturePrefetch;

class TMainForm : public QWidget, public Ui::TMainForm, private TGameListener {
    Q_OBJECT
public:
    // The window's fixed size, in logical pixels.
    static constexpr QSize Size{580, 580};

    // Pictures read ahead by the prefetch are taken from it as the window loads them.
    explicit TMainForm(const TGameOptions& options = {}, const TPicturePrefetch* prefetch = nullptr,
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    TGameEngine& Game() { return FGame; }
    const TGameEngine& Game() const { return FGame; }
    TWindows& Windows() { return FWindows; }
    const TAnnouncer& Announcer() const { return FAnnouncer; }
    // Where the board's cells lie, as the last frame drew them.
    const TCellGeometry& Cells() const { return FRenderer.Geometry(); }

    // Composes the board in the back buffer and shows it at once.
    void DrawBoard() override;
    void BoardViewPaint(QPainter& canvas);
    void BoardViewMouseUp(Qt::MouseButton button, int x, int y);
    void HelpBtnClick();
    void ScoreBtnClick();
    // Opens "Новая игра", which holds the pause while it is open, and starts the game chosen there.
    void NewGameClick();
    // A key on the main window: the board's keys, pause, the rules, the records, a new game, closing.
    void FormKeyDown(const TKeyMeaning& key);
    // A digit or an arrow.
    void BoardKey(const TKeyMeaning& key);
    // P: ends a pause of the key or of minimising, or else pauses.
    void PauseKey();
    // The pictures the window loads as it is made, in that order.
    static QStringList PictureFiles();

    TCellImages FCellImages;
    QImage FBuffer;
    QImage FBackground;

protected:
    // Closing the main window ends the program, even with the rules or records still open.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window stands at its place while it fits the screen there.
    void showEvent(QShowEvent* event) override;
    // Each time the window is active again (a window or message box closed), a screen reader is told where
    // the player is: the selected row.
    bool event(QEvent* event) override;

private:
    // What the game tells the window.
    void LevelChanged(int32_t level) override;
    void ScoreChanged(int32_t score) override;
    void PlayChanged() override;
    void GameOver(int32_t score) override;
    void RowArrived(int32_t row) override;
    void CellToggled(int32_t row, int32_t bit) override;
    void RowSolved(int32_t row, int32_t points) override;
    void LevelRose(int32_t level) override;
    // The end of a record game: the score into the end dialog, the result into the table, and the choice to
    // play again or finish.
    void EndOfGame(int32_t score);
    // The end dialog, after the table: play again or finish.
    void AskPlayAgain();

    void SetUpLook();
    void FormCreate(const TPicturePrefetch* prefetch);
    void FormDestroy();
    // The back buffer and every picture of the window at the window's device pixel ratio; as the window is
    // made they come from the prefetch, which goes once it is made.
    void LoadPictures(const TPicturePrefetch* prefetch = nullptr);
    void ShowVersionInCaption();
    // What the caption adds for this game: its kind or start level, and the pause.
    QString CaptionSuffix() const;
    // A click on the covered board: the link opens a new game; elsewhere it resumes what the player paused
    // and brings a window that still holds the pause to the front.
    void CoverClick(int x, int y);
    // The tile of a wrong one, loaded when a practice game first needs it.
    const QImage* WrongOneTile();
    // The window's hold ends when it is closed; each is wired once, on its first showing.
    void HoldWhileOpen(TForm& window, TPauseHolder holder);
    void RulesHidden();
    void RecordsHidden();

    TBoardRenderer FRenderer;
    TKeyboardInput FKeyboard;
    TGameEngine FGame;
    TWindows FWindows;
    TAnnouncer FAnnouncer;
    // Tells a screen reader what the board shows; a child of the board.
    TBoardAccessibility* FAccessibility = nullptr;
    // The caption with its version, before what the game and the pause add to it.
    QString FPlainCaption;
    QImage FWrongOne;
    // Set once the end dialog's answer is to finish: only then may the window close during the game's end.
    bool FFinishing = false;
};

// The window's caption with the version text of the given executable, as start-up writes it.
QString CaptionWithVersion(const QString& caption, const QString& executable);

// Loads one of the program's own bitmaps by its resource name ("IMG0", "IMGBACK" ...), at a device pixel ratio.
QImage LoadBitmapResource(const QString& name, qreal ratio = 1, const TPicturePrefetch* prefetch = nullptr);
