// The main window: the score strip, the board between its heading strips, and the footer.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "engine/game_engine.h"
#include "ui_main_form.h"
#include "view/board_accessible.h"
#include "view/board_renderer.h"
#include "view/keyboard_input.h"

class TForm;
class TNewGameForm;

class TMainForm : public QWidget, public TGameEngine, public Ui::TMainForm {
    Q_OBJECT
public:
    explicit TMainForm(const TGameOptions& options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    void DrawBoard() override;
    void PaintBox1Paint(QPainter& canvas);
    void PaintBox1MouseUp(Qt::MouseButton button, int x, int y);
    void HelpBtnClick();
    void ScoreBtnClick();
    // Opens "Новая игра", which holds the pause while it is open, and starts the game chosen there.
    void NewGameClick();
    // A key on the main window: the board's keys, pause, the rules, the records, a new game, closing.
    void FormKeyDown(const TKeyMeaning& key);
    // P: ends a pause of the key or of minimising, or else pauses.
    void PauseKey();
    // The new-game window, made when it is first opened.
    TNewGameForm* NewGameForm();
    // The pictures the window loads as it is made, in that order.
    static QStringList PictureFiles();

    TCellImages FCellImages;
    QImage FBuffer;
    QImage FBackground;

protected:
    void SetLevelCaption(const std::string& text) override;
    void SetScoreCaption(const std::string& text) override;
    void ShowCaptionSuffix(const std::string& suffix) override;
    void SetResultScore(int32_t score) override;
    void AddResult(int32_t score) override;
    int ShowEndGameDialog() override;
    void CloseMainWindow() override;
    // Closing the main window ends the program, even with the rules or records still open.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetUpLook();
    void FormCreate();
    void FormDestroy();
    // The back buffer and every picture of the window at the window's device pixel ratio.
    void LoadPictures();
    void ShowVersionInCaption();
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
    // Tells a screen reader what the board shows; a child of the board.
    TBoardAccessibility* FAccessibility = nullptr;
    // The caption with its version, before what the game and the pause add to it.
    QString FPlainCaption;
    QImage FWrongOne;
    std::unique_ptr<TNewGameForm> FNewGameForm;
};

// The window's caption with the version text of the given executable, as start-up writes it.
QString CaptionWithVersion(const QString& caption, const QString& executable);

// Loads one of the program's own bitmaps by its resource name ("IMG0", "IMGBACK" ...), at a device pixel ratio.
QImage LoadBitmapResource(const QString& name, qreal ratio = 1);
