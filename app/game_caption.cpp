// TGameCaption: the caption with its version and what the game adds, and the strip's level and score.
#include "app/game_caption.h"

#include <QLabel>
#include <QWidget>

#include "app/version_info.h"

QString CaptionWithVersion(const QString& caption, const QString& executable)
{
    TVersionInfo version;
    QString result = caption;
    if (version.Open(executable))
        result = caption + TGameCaption::tr(". Версия %1").arg(version.VersionText());
    version.Close();
    return result;
}

TGameCaption::TGameCaption(TGameEngine& game, QWidget& window, QLabel& level, QLabel& score)
    : FGame(game), FWindow(window), FLevel(level), FScore(score), FShort(window.windowTitle()), FPlain(FShort)
{
    FGame.Subscribe(*this, TSubscriberRank::Caption);
}

TGameCaption::~TGameCaption() { FGame.Unsubscribe(*this); }

void TGameCaption::ShowVersion(const QString& executable)
{
    FPlain = CaptionWithVersion(FShort, executable);
    PlayChanged();
}

QString TGameCaption::Suffix() const
{
    QString suffix;
    const TGameOptions& options = FGame.Options();
    if (options.Kind == TGameKind::Practice)
        suffix = tr(" — тренировка");
    else if (options.Kind == TGameKind::HardPractice)
        suffix = tr(" — трудные числа");
    else if (options.StartLevel > 0)
        suffix = tr(" — с уровня %1").arg(options.StartLevel);
    if (FGame.Paused())
        suffix += tr(" — пауза");
    return suffix;
}

void TGameCaption::PlayChanged()
{
    FWindow.setWindowTitle(FPlain + Suffix());
    // A screen reader says the window's name each time the player comes back to it: the version stays unsaid.
    FWindow.setAccessibleName(FShort + Suffix());
}

void TGameCaption::LevelChanged(int32_t level)
{
    FLevel.setText(tr("Уровень: %1").arg(level));
    FLevel.adjustSize();
}

void TGameCaption::ScoreChanged(int32_t score)
{
    FScore.setText(tr("Счёт: %1").arg(score));
    FScore.adjustSize();
}
