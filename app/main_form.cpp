// TMainForm: creation, the board's drawing and input, the two buttons, and the engine's hooks.
#include "app/main_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTime>
#include <QtMath>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/version_info.h"
#include "app/windows.h"
#include "engine/random.h"
#include "records/record_form.h"
#include "ui/errors.h"
#include "ui/fault_points.h"
#include "ui/modal.h"
#include "ui/scaled_pictures.h"
#include "view/pointer_input.h"

QImage LoadBitmapResource(const QString& name, qreal ratio)
{
    return LoadPicture(name + QStringLiteral(".bmp"), ratio).convertToFormat(QImage::Format_RGB32);
}

QString CaptionWithVersion(const QString& caption, const QString& executable)
{
    TVersionInfo version;
    QString result = caption;
    if (version.Open(executable))
        result = caption + QStringLiteral(". Версия ") + version.VersionText();
    version.Close();
    return result;
}

TMainForm::TMainForm(const TGameOptions& options, QWidget* parent) : QWidget(parent)
{
    FOptions = options;
    // Flags first: changing them later makes Qt apply every style sheet of the window a second time.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setupUi(this);
    setFixedSize(580, 580);
    move(270, 159);
    PaintBox1->OnPaint = [this](QPainter& canvas) { PaintBox1Paint(canvas); };
    PaintBox1->OnMouseUp = [this](Qt::MouseButton button, int x, int y) { PaintBox1MouseUp(button, x, y); };
    connect(HelpBtn, &QToolButton::clicked, this, [this] { Guarded([this] { HelpBtnClick(); }); });
    connect(ScoreBtn, &QToolButton::clicked, this, [this] { Guarded([this] { ScoreBtnClick(); }); });
    new TPixelRatioWatcher(*this, [this] {
        LoadPictures();
        DrawBoard();
    });
    Guarded([this] { FormCreate(); });
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::FormCreate()
{
    ShowVersionInCaption();
    RandSeed = static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
    FPendingRemovals = 0;
    LoadPictures();
    FBestScore = 0;
    NewGame();
}

void TMainForm::LoadPictures()
{
    // Laid out in logical pixels, drawn at the screen's: the buffer holds the device's pixels.
    const qreal ratio = devicePixelRatio();
    FBuffer = QImage(qCeil(PaintBox1->width() * ratio), qCeil(PaintBox1->height() * ratio), QImage::Format_RGB32);
    FBuffer.setDevicePixelRatio(ratio);
    const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
    for (std::size_t i = 0; i < FCellImages.size(); ++i)
        FCellImages[i] = LoadBitmapResource(QString::fromLatin1(names[i]), ratio);
    FBackground = LoadBitmapResource(QStringLiteral("IMGBACK"), ratio);
    ImageTop->setPixmap(LoadPixmap(QStringLiteral("TOP.bmp"), ratio));
    ImageBottom->setPixmap(LoadPixmap(QStringLiteral("BOTTOM.bmp"), ratio));
    ScoreBtn->setIcon(LoadPixmap(QStringLiteral("SCOREBTN.bmp"), ratio));
    HelpBtn->setIcon(LoadPixmap(QStringLiteral("HELPBTN.bmp"), ratio));
}

void TMainForm::FormDestroy()
{
    FCellImages = {};
    FBuffer = {};
    FBackground = {};
}

void TMainForm::ShowVersionInCaption()
{
    setWindowTitle(CaptionWithVersion(windowTitle(), QCoreApplication::applicationFilePath()));
}

void TMainForm::DrawBoard()
{
    const int32_t framed = FKeyboard.FramedRow();
    if (Paused()) {
        FRenderer.DrawPauseCover(FBuffer, FBackground);
    } else {
        FRenderer.Draw(FBuffer, FCellImages, FBackground);
        FRenderer.DrawSelection(FBuffer, framed);
    }
    PaintBox1->repaint();
}

void TMainForm::PaintBox1Paint(QPainter& canvas)
{
    canvas.drawImage(0, 0, FBuffer);
}

void TMainForm::PaintBox1MouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    if (Paused())
        return;
    if (FKeyboard.HideFrame())
        DrawBoard();
    ::PaintBox1MouseUp(*this, PaintBox1->height(), x, y);
}

void TMainForm::HelpBtnClick()
{
    // The game goes on beside the window; holding the timer only starts its interval over.
    const TTimerHold hold(AddTimer);
    if (HelpForm)
        HelpForm->ShowAndRaise();
}

void TMainForm::ScoreBtnClick()
{
    const TTimerHold hold(AddTimer);
    if (RecordForm)
        RecordForm->ShowRecords();
}

void TMainForm::FormKeyDown(const TKeyMeaning& key)
{
    switch (key.Command) {
    case TKeyCommand::Pause:
        SetGamePaused(!Paused());
        break;
    case TKeyCommand::Rules:
        HelpBtnClick();
        break;
    case TKeyCommand::Records:
        ScoreBtnClick();
        break;
    case TKeyCommand::Close:
        close();
        break;
    default:
        FKeyboard.BoardKey(*this, key);
    }
}

void TMainForm::SetGamePaused(bool paused)
{
    if (paused == Paused())
        return;
    SetPaused(paused);
    if (Paused() != paused)
        return; // an ended game does not pause
    if (paused) {
        FPlainCaption = windowTitle();
        setWindowTitle(FPlainCaption + QStringLiteral(" — пауза"));
    } else {
        setWindowTitle(FPlainCaption);
    }
    DrawBoard();
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    const TKeyMeaning key = KeyOfEvent(*event);
    if (key.Command == TKeyCommand::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    Guarded([&] { FormKeyDown(key); });
}

void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restoring the window does not resume: the player does that on purpose.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Guarded([this] { SetGamePaused(true); });
}

void TMainForm::SetLevelCaption(const std::string& text)
{
    LevelLabel->setText(QString::fromStdString(text));
    LevelLabel->adjustSize();
}

void TMainForm::SetScoreCaption(const std::string& text)
{
    ScoreLabel->setText(QString::fromStdString(text));
    ScoreLabel->adjustSize();
}

void TMainForm::SetResultScore(int32_t score)
{
    if (EndGameForm)
        EndGameForm->SetScore(score);
}

void TMainForm::AddResult(int32_t score)
{
    if (RecordForm)
        RecordForm->AddResult(score);
}

int TMainForm::ShowEndGameDialog() { return EndGameForm ? EndGameForm->ShowAndWait() : mrCancel; }

void TMainForm::CloseMainWindow() { close(); }

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A spawn may be waiting for a paused removal; the pause ends so that the wait can end with the program.
    Guarded([&] {
        FaultPoint("TMainForm.closeEvent");
        SetPaused(false);
        QWidget::closeEvent(event);
    });
    // The program ends even when the close itself failed.
    QCoreApplication::quit();
}
