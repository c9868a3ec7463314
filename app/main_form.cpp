// TMainForm: creation, the board's drawing and input, the two buttons, and the engine's hooks.
#include "app/main_form.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTime>
#include <QtMath>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/new_game_form.h"
#include "app/version_info.h"
#include "app/windows.h"
#include "engine/random.h"
#include "records/record_form.h"
#include "ui/errors.h"
#include "ui/fault_points.h"
#include "ui/modal.h"
#include "ui/scaled_pictures.h"
#include "ui/scope_guard.h"
#include "view/pointer_input.h"

namespace {

const char* const CellPictureNames[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};

// A font of the layout, which a stored layout cannot give in pixels.
QFont PixelFont(QFont font, const char* family, int pixels)
{
    font.setFamily(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

// The strip's and the footer's captions are pale cyan on their black panels, whatever their state.
void ShowPaleCyan(QLabel& label, const QFont& font)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(0xCC, 0xFF, 0xFF));
    label.setPalette(colours);
    label.setFont(font);
}

} // namespace

QStringList TMainForm::PictureFiles()
{
    QStringList files;
    for (const char* name : CellPictureNames)
        files.append(QString::fromLatin1(name) + QStringLiteral(".bmp"));
    return files + QStringList{QStringLiteral("IMGBACK.bmp"), QStringLiteral("TOP.bmp"), QStringLiteral("BOTTOM.bmp"),
                               QStringLiteral("SCOREBTN.bmp"), QStringLiteral("HELPBTN.bmp")};
}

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
    SetUpLook();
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
    FAccessibility = new TBoardAccessibility(*PaintBox1, *this, {LevelLabel, ScoreLabel});
    Guarded([this] { FormCreate(); });
}

TMainForm::~TMainForm() { FormDestroy(); }

// Fonts and colours are set on the widgets, not by style sheets: the first frame then needs no style sheet engine.
void TMainForm::SetUpLook()
{
    setFont(PixelFont(font(), "MS Sans Serif", 11));
    QFont strip = PixelFont(font(), "arial", 27);
    strip.setBold(true);
    ShowPaleCyan(*LevelLabel, strip);
    ShowPaleCyan(*ScoreLabel, strip);
    const QFont footer = PixelFont(font(), "MS Sans Serif", 13);
    ShowPaleCyan(*Label7, footer);
    QFont link = footer;
    link.setUnderline(true);
    ShowPaleCyan(*zvURLLabel2, link);
}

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
    for (std::size_t i = 0; i < FCellImages.size(); ++i)
        FCellImages[i] = LoadBitmapResource(QString::fromLatin1(CellPictureNames[i]), ratio);
    // Cut to the buffer's size, the background is the empty board itself, which the buffer can share.
    FBackground = LoadBitmapResource(QStringLiteral("IMGBACK"), ratio).copy(QRect(QPoint(0, 0), FBuffer.size()));
    FBackground.setDevicePixelRatio(ratio);
    FWrongOne = {};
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
    FPlainCaption = CaptionWithVersion(windowTitle(), QCoreApplication::applicationFilePath());
    setWindowTitle(FPlainCaption);
}

void TMainForm::ShowCaptionSuffix(const std::string& suffix)
{
    setWindowTitle(FPlainCaption + QString::fromStdString(suffix));
}

void TMainForm::DrawBoard()
{
    const int32_t framed = FKeyboard.FramedRow();
    if (Paused()) {
        FRenderer.DrawPauseCover(FBuffer, FBackground);
    } else {
        FRenderer.Draw(FBuffer, FCellImages, FBackground, WrongOneTile());
        FRenderer.DrawSelection(FBuffer, framed);
    }
    PaintBox1->repaint();
    FAccessibility->Update(FKeyboard.SelectedRow());
}

const QImage* TMainForm::WrongOneTile()
{
    if (FOptions.Kind != TGameKind::Practice)
        return nullptr;
    if (FWrongOne.isNull())
        FWrongOne = LoadBitmapResource(QStringLiteral("IMG1X"), devicePixelRatio());
    return &FWrongOne;
}

void TMainForm::PaintBox1Paint(QPainter& canvas)
{
    canvas.drawImage(0, 0, FBuffer);
}

void TMainForm::PaintBox1MouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    if (Paused()) {
        CoverClick(x, y);
        return;
    }
    if (FKeyboard.HideFrame())
        DrawBoard();
    ::PaintBox1MouseUp(*this, PaintBox1->height(), x, y);
}

void TMainForm::CoverClick(int x, int y)
{
    if (TBoardRenderer::NewGameLinkRect().contains(x, y)) {
        NewGameClick();
        return;
    }
    ReleasePlayersPause();
    if (HoldsPause(TPauseHolder::Rules) && HelpForm)
        HelpForm->ShowAndRaise();
    if (HoldsPause(TPauseHolder::Records) && RecordForm)
        RecordForm->ShowAndRaise();
}

void TMainForm::HelpBtnClick()
{
    if (!HelpForm)
        return;
    HelpForm->ShowAndRaise();
    HoldWhileOpen(*HelpForm, TPauseHolder::Rules);
}

void TMainForm::ScoreBtnClick()
{
    if (!RecordForm)
        return;
    RecordForm->ShowRecords();
    HoldWhileOpen(*RecordForm, TPauseHolder::Records);
}

void TMainForm::HoldWhileOpen(TForm& window, TPauseHolder holder)
{
    // Play stops while the window is open, and the timers keep the time they had left.
    const auto hidden = holder == TPauseHolder::Rules ? &TMainForm::RulesHidden : &TMainForm::RecordsHidden;
    connect(&window, &TForm::Hidden, this, hidden, Qt::UniqueConnection);
    if (window.isVisible())
        HoldPause(holder);
}

void TMainForm::RulesHidden()
{
    Guarded([this] { ReleasePause(TPauseHolder::Rules); });
}

void TMainForm::RecordsHidden()
{
    Guarded([this] { ReleasePause(TPauseHolder::Records); });
}

TNewGameForm* TMainForm::NewGameForm()
{
    if (!FNewGameForm)
        FNewGameForm = std::make_unique<TNewGameForm>(this);
    return FNewGameForm.get();
}

void TMainForm::NewGameClick()
{
    std::optional<TGameOptions> chosen;
    {
        HoldPause(TPauseHolder::NewGameWindow);
        ScopeGuard release([this] { ReleasePause(TPauseHolder::NewGameWindow); });
        chosen = NewGameForm()->Choose(FOptions);
    }
    if (chosen)
        StartGame(*chosen);
}

void TMainForm::FormKeyDown(const TKeyMeaning& key)
{
    switch (key.Command) {
    case TKeyCommand::Pause:
        PauseKey();
        break;
    case TKeyCommand::NewGame:
        NewGameClick();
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

void TMainForm::PauseKey()
{
    if (HoldsPause(TPauseHolder::Key) || HoldsPause(TPauseHolder::Minimised))
        ReleasePlayersPause();
    else
        HoldPause(TPauseHolder::Key);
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
        Guarded([this] { HoldPause(TPauseHolder::Minimised); });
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
    FAccessibility->Update(FKeyboard.SelectedRow()); // the game has just ended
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
        ReleaseEveryPause();
        QWidget::closeEvent(event);
    });
    // The program ends even when the close itself failed.
    QCoreApplication::quit();
}
