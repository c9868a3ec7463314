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

#include "app/help_form.h"
#include "app/new_game_form.h"
#include "app/progress_form.h"
#include "app/record_form.h"
#include "app/game_caption.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/fault_points.h"
#include "core/modal.h"
#include "core/scope_guard.h"
#include "ui/accessible_roles.h"
#include "ui/picture_prefetch.h"
#include "ui/scaled_pictures.h"
#include "ui/screen_fit.h"
#include "view/announcer.h"
#include "view/board_view.h"
#include "view/game_ticker.h"
#include "view/key_meaning.h"

namespace {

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

QStringList TMainForm::PictureFiles(TLook look)
{
    QStringList files;
    for (const QString& name : TBoardView::PictureNames(look))
        files.append(name + QStringLiteral(".bmp"));
    return files + QStringList{QStringLiteral("TOP.bmp"), QStringLiteral("BOTTOM.bmp"), QStringLiteral("SCOREBTN.bmp"),
                               QStringLiteral("HELPBTN.bmp")};
}

QImage LoadBitmapResource(const QString& name, qreal ratio, const TPicturePrefetch* prefetch)
{
    return Picture(name + QStringLiteral(".bmp"), ratio, prefetch).convertToFormat(QImage::Format_RGB32);
}

TMainForm::TMainForm(const TGameOptions& options, TLook look, const TPicturePrefetch* prefetch, QWidget* parent)
    : QWidget(parent), FGame(options, TheClock().Now()), FWindows(FGame, *this, FKeeper),
      FEnd(FGame, FKeeper, FWindows, FKeys, [this] {
          FFinishing = true;
          close();
      })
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
    connect(HelpBtn, &QToolButton::clicked, this, [this] { Guarded([this] { HelpBtnClick(); }); });
    connect(ScoreBtn, &QToolButton::clicked, this, [this] { Guarded([this] { ScoreBtnClick(); }); });
    FBoard = std::make_unique<TBoardView>(
        *BoardView, FGame, [](const QString& name, qreal ratio) { return LoadBitmapResource(name, ratio); },
        QList<QWidget*>{LevelLabel, ScoreLabel});
    FBoard->OnCoverClick = [this](bool onLink) { CoverClick(onLink); };
    FBoard->SetLook(look);
    FAnnouncer = std::make_unique<TAnnouncer>(*this, FGame, [this] { return FBoard->SelectedRow(); }, &FKeys);
    FCaption = std::make_unique<TGameCaption>(FGame, *this, *LevelLabel, *ScoreLabel);
    new TPixelRatioWatcher(*this, [this] {
        LoadPictures();
        FBoard->DrawBoard();
    });
    FWindows.AfterFirstFrame(*BoardView);
    Guarded([this, prefetch] {
        FCaption->ShowVersion(QCoreApplication::applicationFilePath());
        FGame.Random().RandSeed = static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
        LoadPictures(prefetch);
        FGame.NewGame(TheClock().Now());
    });
    FTicker = std::make_unique<TGameTicker>(FGame);
}

TMainForm::~TMainForm()
{
    // The board's reading goes first, before the game and the geometry it reads.
    FTicker.reset();
    FAnnouncer.reset();
    FBoard.reset();
}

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

void TMainForm::LoadPictures(const TPicturePrefetch* prefetch)
{
    const qreal ratio = devicePixelRatio();
    if (prefetch)
        FBoard->LoadPictures([prefetch](const QString& name, qreal r) { return LoadBitmapResource(name, r, prefetch); });
    else
        FBoard->LoadPictures();
    ImageTop->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("TOP.bmp"), ratio, prefetch)));
    ImageBottom->setPixmap(QPixmap::fromImage(Picture(QStringLiteral("BOTTOM.bmp"), ratio, prefetch)));
    ScoreBtn->setIcon(QPixmap::fromImage(Picture(QStringLiteral("SCOREBTN.bmp"), ratio, prefetch)));
    HelpBtn->setIcon(QPixmap::fromImage(Picture(QStringLiteral("HELPBTN.bmp"), ratio, prefetch)));
}

void TMainForm::CoverClick(bool onNewGameLink)
{
    if (onNewGameLink) {
        NewGameClick();
        return;
    }
    if (FGame.HoldsPause(TPauseHolder::Rules))
        FWindows.Help().ShowAndRaise();
    if (FGame.HoldsPause(TPauseHolder::Records))
        FWindows.Records().ShowAndRaise();
    if (FGame.HoldsPause(TPauseHolder::Progress))
        FWindows.Progress().ShowAndRaise();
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
    ScopeGuard release([this] { FGame.ReleasePause(TPauseHolder::Records, TheClock().Now()); });
    records.ShowRecords();
    release.Dismiss();
}

void TMainForm::HoldWhileOpen(TForm& window, TPauseHolder holder)
{
    // Play stops while the window is open, and the timers keep the time they had left; each window's hold is
    // wired once, on its first showing.
    if (FHoldsWired.insert(&window).second) {
        connect(&window, &TForm::Hidden, this,
                [this, holder] { Guarded([this, holder] { FGame.ReleasePause(holder, TheClock().Now()); }); });
    }
    FGame.HoldPause(holder, TheClock().Now());
}

void TMainForm::UseHistory(const TRecordPlace& place, std::function<std::optional<TRecordPlace>()> classHistory)
{
    FGameHistory.reset();
    FHistory = std::make_unique<THistoryKeeper>(place);
    FHistory->SetClassHistorySource(std::move(classHistory));
    FGameHistory = std::make_unique<TGameHistory>(FGame, *FHistory);
    TProgressForm& progress = FWindows.Progress();
    progress.SetKeeper(*FHistory);
    FWindows.NewGame().OnShowProgress = [&progress](QWidget&) { ShowModal(progress); };
}

void TMainForm::ProgressClick()
{
    if (FGame.GameOver() || !FHistory)
        return;
    TProgressForm& progress = FWindows.Progress();
    progress.ShowAndRaise();
    HoldWhileOpen(progress, TPauseHolder::Progress);
}

void TMainForm::NewGameClick()
{
    if (FGame.GameOver())
        return;
    std::optional<TGameOptions> chosen;
    {
        FGame.HoldPause(TPauseHolder::NewGameWindow, TheClock().Now());
        ScopeGuard release([this] { FGame.ReleasePause(TPauseHolder::NewGameWindow, TheClock().Now()); });
        FWindows.NewGame().ShowLook(FBoard->Look());
        chosen = FWindows.NewGame().Choose(FGame.Options());
    }
    if (!chosen)
        return;
    const TLook look = FWindows.NewGame().ChosenLook();
    if (FRememberLook)
        FRememberLook(look);
    if (look != FBoard->Look())
        SetLook(look);
    FGame.StartGame(*chosen, TheClock().Now());
}

void TMainForm::SetLook(TLook look)
{
    FBoard->SetLook(look);
    FBoard->LoadPictures();
    FBoard->DrawBoard();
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
    case TKeyCommand::Progress:
        ProgressClick();
        break;
    case TKeyCommand::Close:
        close();
        break;
    default:
        FBoard->BoardKey(key);
    }
}

void TMainForm::PauseKey()
{
    const TMs now = TheClock().Now();
    if (FGame.HoldsPlayersPause())
        FGame.ReleasePlayersPause(now);
    else
        FGame.HoldPause(TPauseHolder::Key, now);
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
        Guarded([this] { FGame.HoldPause(TPauseHolder::Minimised, TheClock().Now()); });
}

void TMainForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        KeepInsideScreen(*this);
    QWidget::showEvent(event);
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
    // A game still in play is left unfinished, for the player's history.
    Guarded([this] { FGame.LeaveGame(TheClock().Now()); });
    // The program ends even when the close itself failed.
    QCoreApplication::quit();
}
