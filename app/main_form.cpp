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
#include "app/record_form.h"
#include "app/version_info.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/fault_points.h"
#include "core/modal.h"
#include "core/scope_guard.h"
#include "ui/accessible_roles.h"
#include "ui/picture_prefetch.h"
#include "ui/scaled_pictures.h"
#include "ui/screen_fit.h"
#include "view/keyboard_input.h"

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

QStringList TMainForm::PictureFiles()
{
    QStringList files;
    for (const QString& name : TBoardView::PictureNames())
        files.append(name + QStringLiteral(".bmp"));
    return files + QStringList{QStringLiteral("TOP.bmp"), QStringLiteral("BOTTOM.bmp"), QStringLiteral("SCOREBTN.bmp"),
                               QStringLiteral("HELPBTN.bmp")};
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
    setFixedSize(580, 580);
    move(270, 159);
    connect(HelpBtn, &QToolButton::clicked, this, [this] { Guarded([this] { HelpBtnClick(); }); });
    connect(ScoreBtn, &QToolButton::clicked, this, [this] { Guarded([this] { ScoreBtnClick(); }); });
    FBoard = std::make_unique<TBoardView>(
        *BoardView, FGame, [](const QString& name, qreal ratio) { return LoadBitmapResource(name, ratio); },
        QList<QWidget*>{LevelLabel, ScoreLabel});
    FBoard->OnCoverClick = [this](bool onLink) { CoverClick(onLink); };
    FAnnouncer = std::make_unique<TAnnouncer>(*this, FGame, [this] { return FBoard->SelectedRow(); }, &FKeys);
    FGame.Subscribe(*this, TSubscriberRank::Caption);
    new TPixelRatioWatcher(*this, [this] {
        LoadPictures();
        FBoard->DrawBoard();
    });
    FWindows.AfterFirstFrame(*BoardView);
    Guarded([this, prefetch] {
        ShowVersionInCaption();
        FGame.Random().RandSeed = static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
        LoadPictures(prefetch);
        FGame.NewGame(TheClock().Now());
    });
    FTicker = std::make_unique<TGameTicker>(FGame);
}

TMainForm::~TMainForm()
{
    FGame.Unsubscribe(*this);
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

void TMainForm::ShowVersionInCaption()
{
    FShortCaption = windowTitle();
    FPlainCaption = CaptionWithVersion(FShortCaption, QCoreApplication::applicationFilePath());
    setWindowTitle(FPlainCaption);
    setAccessibleName(FShortCaption);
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
    // A screen reader says the window's name each time the player comes back to it: the version stays unsaid.
    setAccessibleName(FShortCaption + CaptionSuffix());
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
    // Play stops while the window is open, and the timers keep the time they had left.
    const auto hidden = holder == TPauseHolder::Rules ? &TMainForm::RulesHidden : &TMainForm::RecordsHidden;
    connect(&window, &TForm::Hidden, this, hidden, Qt::UniqueConnection);
    FGame.HoldPause(holder, TheClock().Now());
}

void TMainForm::RulesHidden()
{
    Guarded([this] { FGame.ReleasePause(TPauseHolder::Rules, TheClock().Now()); });
}

void TMainForm::RecordsHidden()
{
    Guarded([this] { FGame.ReleasePause(TPauseHolder::Records, TheClock().Now()); });
}

void TMainForm::NewGameClick()
{
    if (FGame.GameOver())
        return;
    std::optional<TGameOptions> chosen;
    {
        FGame.HoldPause(TPauseHolder::NewGameWindow, TheClock().Now());
        ScopeGuard release([this] { FGame.ReleasePause(TPauseHolder::NewGameWindow, TheClock().Now()); });
        chosen = FWindows.NewGame().Choose(FGame.Options());
    }
    if (chosen)
        FGame.StartGame(*chosen, TheClock().Now());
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
