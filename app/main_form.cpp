// TMainForm: creation, the board's drawing and input, the two buttons, and what the game tells it.
#include "app/main_form.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTime>
#include <QtMath>
#include <utility>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/new_game_form.h"
#include "app/version_info.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "core/errors.h"
#include "core/fault_points.h"
#include "core/modal.h"
#include "ui/accessible_roles.h"
#include "ui/screen_fit.h"
#include "ui/picture_prefetch.h"
#include "ui/scaled_pictures.h"
#include "core/scope_guard.h"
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

// From the prefetch while the window is being made, read as usual after.
QImage Picture(const QString& name, qreal ratio, const TPicturePrefetch* prefetch)
{
    return prefetch ? prefetch->Picture(name, ratio) : LoadPicture(name, ratio);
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

QImage LoadBitmapResource(const QString& name, qreal ratio, const TPicturePrefetch* prefetch)
{
    return Picture(name + QStringLiteral(".bmp"), ratio, prefetch).convertToFormat(QImage::Format_RGB32);
}

QString CaptionWithVersion(const QString& caption, const QString& executable)
{
    TVersionInfo version;
    QString result = caption;
    if (version.Open(executable))
        result = caption + TMainForm::tr(". Версия %1").arg(version.VersionText());
    version.Close();
    return result;
}

TMainForm::TMainForm(const TGameOptions& options, const TPicturePrefetch* prefetch, QWidget* parent)
    : QWidget(parent), FGame(*this, options), FWindows(*this), FAnnouncer(*this, FGame)
{
    // Before the layout's widgets exist: a screen reader may ask for them as they are made.
    InstallAccessibleRoles();
    // Flags first: changing them later makes Qt apply every style sheet of the window a second time.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setupUi(this);
    SetUpLook();
    setFixedSize(Size);
    move(270, 159);
    BoardView->OnPaint = [this](QPainter& canvas) { BoardViewPaint(canvas); };
    BoardView->OnMouseUp = [this](Qt::MouseButton button, int x, int y) { BoardViewMouseUp(button, x, y); };
    connect(HelpBtn, &QToolButton::clicked, this, [this] { Guarded([this] { HelpBtnClick(); }); });
    connect(ScoreBtn, &QToolButton::clicked, this, [this] { Guarded([this] { ScoreBtnClick(); }); });
    new TPixelRatioWatcher(*this, [this] {
        LoadPictures();
        DrawBoard();
    });
    FAccessibility = new TBoardAccessibility(*BoardView, FGame, FRenderer.Geometry(), {LevelLabel, ScoreLabel});
    FWindows.AfterFirstFrame(*BoardView);
    Guarded([this, prefetch] { FormCreate(prefetch); });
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
    ShowPaleCyan(*CreditLabel, footer);
    QFont link = footer;
    link.setUnderline(true);
    ShowPaleCyan(*SiteLink, link);
}

void TMainForm::FormCreate(const TPicturePrefetch* prefetch)
{
    ShowVersionInCaption();
    FGame.Random().RandSeed = static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
    LoadPictures(prefetch);
    FGame.NewGame();
}

void TMainForm::LoadPictures(const TPicturePrefetch* prefetch)
{
    // Laid out in logical pixels, drawn at the screen's: the buffer holds the device's pixels.
    const qreal ratio = devicePixelRatio();
    FBuffer = QImage(qCeil(BoardView->width() * ratio), qCeil(BoardView->height() * ratio), QImage::Format_RGB32);
    FBuffer.setDevicePixelRatio(ratio);
    for (std::size_t i = 0; i < FCellImages.size(); ++i)
        FCellImages[i] = LoadBitmapResource(QString::fromLatin1(CellPictureNames[i]), ratio, prefetch);
    // Cut to the buffer's size, the background is the empty board itself, which the buffer can share.
    FBackground = LoadBitmapResource(QStringLiteral("IMGBACK"), ratio, prefetch).copy(QRect(QPoint(0, 0), FBuffer.size()));
    FBackground.setDevicePixelRatio(ratio);
    FWrongOne = {};
    ImageTop->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("TOP.bmp"), ratio, prefetch)));
    ImageBottom->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("BOTTOM.bmp"), ratio, prefetch)));
    ScoreBtn->setIcon(QPixmap::fromImage(Picture(QStringLiteral("SCOREBTN.bmp"), ratio, prefetch)));
    HelpBtn->setIcon(QPixmap::fromImage(Picture(QStringLiteral("HELPBTN.bmp"), ratio, prefetch)));
}

void TMainForm::FormDestroy()
{
    // The board's accessible reading reads the game and the geometry, members that go before the board's
    // children do: it goes first, and a screen reader that asks meanwhile reads an empty board. Whatever the
    // going windows still tell the main window finds none.
    delete std::exchange(FAccessibility, nullptr);
    FCellImages = {};
    FBuffer = {};
    FBackground = {};
}

void TMainForm::ShowVersionInCaption()
{
    FPlainCaption = CaptionWithVersion(windowTitle(), QCoreApplication::applicationFilePath());
    setWindowTitle(FPlainCaption);
}

QString TMainForm::CaptionSuffix() const
{
    QString suffix;
    const TGameOptions& options = FGame.Options();
    if (options.Kind == TGameKind::Practice)
        suffix = tr(" — тренировка");
    else if (options.StartLevel > 0)
        suffix = tr(" — с уровня %1").arg(options.StartLevel);
    if (FGame.Paused())
        suffix += tr(" — пауза");
    return suffix;
}

void TMainForm::PlayChanged()
{
    setWindowTitle(FPlainCaption + CaptionSuffix());
    FAnnouncer.PlayChanged();
}

void TMainForm::DrawBoard()
{
    const TBoard& board = FGame.Board();
    const int32_t framed = FKeyboard.FramedRow(board);
    if (FGame.Paused()) {
        FRenderer.DrawPauseCover(FBuffer, FBackground);
    } else {
        FRenderer.Draw(FBuffer, board, FCellImages, FBackground, WrongOneTile());
        FRenderer.DrawSelection(FBuffer, framed);
    }
    BoardView->repaint();
    if (FAccessibility)
        FAccessibility->Update(FKeyboard.SelectedRow(board));
}

const QImage* TMainForm::WrongOneTile()
{
    if (FGame.Options().Kind != TGameKind::Practice)
        return nullptr;
    if (FWrongOne.isNull())
        FWrongOne = LoadBitmapResource(QStringLiteral("IMG1X"), devicePixelRatio());
    return &FWrongOne;
}

void TMainForm::BoardViewPaint(QPainter& canvas)
{
    canvas.drawImage(0, 0, FBuffer);
}

void TMainForm::BoardViewMouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    if (FGame.Paused()) {
        CoverClick(x, y);
        return;
    }
    if (FKeyboard.HideFrame())
        DrawBoard();
    const TCellHit hit = CellAt(FRenderer.Geometry(), BoardView->height(), x, y);
    if (hit.Row >= 0)
        FGame.ToggleCell(hit.Row, hit.Bit);
}

void TMainForm::CoverClick(int x, int y)
{
    if (TBoardRenderer::NewGameLinkRect().contains(x, y)) {
        NewGameClick();
        return;
    }
    FGame.ReleasePlayersPause();
    if (FGame.HoldsPause(TPauseHolder::Rules))
        FWindows.Help().ShowAndRaise();
    if (FGame.HoldsPause(TPauseHolder::Records))
        FWindows.Records().ShowAndRaise();
}

void TMainForm::HelpBtnClick()
{
    // From the full board to the end dialog's answer, nothing the player does reaches the game.
    if (FGame.GameOver())
        return;
    THelpForm& rules = FWindows.Help();
    rules.ShowAndRaise();
    HoldWhileOpen(rules, TPauseHolder::Rules);
}

void TMainForm::ScoreBtnClick()
{
    if (FGame.GameOver())
        return;
    // Held from the start: no timer moves while the table is read, nor while the window is open.
    TRecordForm& records = FWindows.Records();
    HoldWhileOpen(records, TPauseHolder::Records);
    ScopeGuard release([this] { FGame.ReleasePause(TPauseHolder::Records); });
    records.ShowRecords();
    release.Dismiss();
}

void TMainForm::HoldWhileOpen(TForm& window, TPauseHolder holder)
{
    // Play stops while the window is open, and the timers keep the time they had left.
    const auto hidden = holder == TPauseHolder::Rules ? &TMainForm::RulesHidden : &TMainForm::RecordsHidden;
    connect(&window, &TForm::Hidden, this, hidden, Qt::UniqueConnection);
    FGame.HoldPause(holder);
}

void TMainForm::RulesHidden()
{
    Guarded([this] { FGame.ReleasePause(TPauseHolder::Rules); });
}

void TMainForm::RecordsHidden()
{
    Guarded([this] { FGame.ReleasePause(TPauseHolder::Records); });
}

void TMainForm::NewGameClick()
{
    if (FGame.GameOver())
        return;
    std::optional<TGameOptions> chosen;
    {
        FGame.HoldPause(TPauseHolder::NewGameWindow);
        ScopeGuard release([this] { FGame.ReleasePause(TPauseHolder::NewGameWindow); });
        chosen = FWindows.NewGame().Choose(FGame.Options());
    }
    if (chosen)
        FGame.StartGame(*chosen);
}

void TMainForm::FormKeyDown(const TKeyMeaning& key)
{
    if (FGame.GameOver())
        return;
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
        BoardKey(key);
    }
}

void TMainForm::BoardKey(const TKeyMeaning& key)
{
    const int32_t selected = FKeyboard.SelectedRow(FGame.Board());
    if (FKeyboard.BoardKey(FGame, key))
        DrawBoard();
    // The player moved to another row: a screen reader reads it.
    if (FKeyboard.SelectedRow(FGame.Board()) != selected && FAccessibility)
        FAccessibility->TellFocus();
}

void TMainForm::PauseKey()
{
    if (FGame.HoldsPlayersPause())
        FGame.ReleasePlayersPause();
    else
        FGame.HoldPause(TPauseHolder::Key);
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
        Guarded([this] { FGame.HoldPause(TPauseHolder::Minimised); });
}

void TMainForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        KeepInsideScreen(*this);
    QWidget::showEvent(event);
}

bool TMainForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && FAccessibility)
        Guarded([this] { FAccessibility->TellFocus(); });
    return handled;
}

void TMainForm::RowArrived(int32_t row) { FAnnouncer.RowArrived(row); }

void TMainForm::CellToggled(int32_t row, int32_t bit) { FAnnouncer.CellToggled(row, bit); }

void TMainForm::RowSolved(int32_t /*row*/, int32_t points)
{
    FAnnouncer.RowSolved(points, FKeyboard.SelectedRow(FGame.Board()));
}

void TMainForm::LevelRose(int32_t level) { FAnnouncer.LevelRose(level); }

void TMainForm::LevelChanged(int32_t level)
{
    LevelLabel->setText(tr("Уровень: %1").arg(level));
    LevelLabel->adjustSize();
}

void TMainForm::ScoreChanged(int32_t score)
{
    ScoreLabel->setText(tr("Счёт: %1").arg(score));
    ScoreLabel->adjustSize();
}

void TMainForm::GameOver(int32_t score)
{
    FAnnouncer.GameOver(score);
    Guarded([&] { EndOfGame(score); });
}

void TMainForm::EndOfGame(int32_t score)
{
    if (FAccessibility)
        FAccessibility->Update(FKeyboard.SelectedRow(FGame.Board())); // the game has just ended
    FWindows.EndGame().SetScore(score);
    if (!FGame.Options().EntersTable()) {
        AskPlayAgain();
        return;
    }
    // The end dialog follows the table's work whatever became of it, even a fault: the window runs it once.
    Guarded([this, score] { FWindows.Records().AddResult(score, [this] { AskPlayAgain(); }); });
}

void TMainForm::AskPlayAgain()
{
    if (FWindows.EndGame().ShowAndWait() == mrOk) {
        FGame.PlayAgain();
        return;
    }
    FFinishing = true;
    close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // At the game's end the window closes only by the end dialog's answer.
    if (FGame.GameOver() && !FFinishing) {
        event->ignore();
        return;
    }
    Guarded([&] {
        FaultPoint("TMainForm.closeEvent");
        QWidget::closeEvent(event);
    });
    // The program ends even when the close itself failed.
    QCoreApplication::quit();
}
