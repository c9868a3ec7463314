// The main window: the score strip, the board between its heading strips, and the footer.
#pragma once

#include <QImage>
#include <QWidget>

#include "engine/game_engine.h"
#include "ui_main_form.h"
#include "view/board_renderer.h"
#include "view/keyboard_input.h"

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
    // A key on the main window: the board's keys, pause, the rules, the records, closing.
    void FormKeyDown(const TKeyMeaning& key);
    // Pauses or resumes the game with its cover and its caption; minimising pauses too.
    void SetGamePaused(bool paused);

    TCellImages FCellImages;
    QImage FBuffer;
    QImage FBackground;

protected:
    void SetLevelCaption(const std::string& text) override;
    void SetScoreCaption(const std::string& text) override;
    void SetResultScore(int32_t score) override;
    void AddResult(int32_t score) override;
    int ShowEndGameDialog() override;
    void CloseMainWindow() override;
    // Closing the main window ends the program, even with the rules or records still open.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    // The back buffer and every picture of the window at the window's device pixel ratio.
    void LoadPictures();
    void ShowVersionInCaption();

    TBoardRenderer FRenderer;
    TKeyboardInput FKeyboard;
    // The caption as it stands outside a pause.
    QString FPlainCaption;
};

// The window's caption with the version text of the given executable, as start-up writes it.
QString CaptionWithVersion(const QString& caption, const QString& executable);

// Loads one of the program's own bitmaps by its resource name ("IMG0", "IMGBACK" ...), at a device pixel ratio.
QImage LoadBitmapResource(const QString& name, qreal ratio = 1);
