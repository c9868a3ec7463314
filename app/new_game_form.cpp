// TNewGameForm.
#include "app/new_game_form.h"

#include <QShowEvent>

#include "engine/level_table.h"
#include "core/errors.h"
#include "ui/accessible_roles.h"

namespace {

// The Russian form of a count: 1 единица, 2 единицы, 5 единиц.
QString Counted(int32_t n, const char* one, const char* few, const char* many)
{
    const int32_t tens = n % 100;
    const int32_t units = n % 10;
    const char* word = many;
    if (units == 1 && tens != 11)
        word = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        word = few;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

QString OnesText(int32_t level)
{
    const TOnesRange ones = OnesRangeForLevel(level);
    if (ones.Fewest == ones.Most)
        return Counted(ones.Fewest, "единица", "единицы", "единиц");
    return QStringLiteral("от %1 до %2 единиц").arg(ones.Fewest).arg(ones.Most);
}

QString PaceText(int32_t level)
{
    const int32_t seconds = PaceForLevel(level) / 1000;
    if (seconds == 1)
        return QStringLiteral("каждую секунду");
    return QStringLiteral("каждые ") + Counted(seconds, "секунду", "секунды", "секунд");
}

} // namespace

QString LevelMeaning(int32_t level)
{
    return QStringLiteral("В каждом числе %1; новая строка приходит %2.").arg(OnesText(level), PaceText(level));
}

TNewGameForm::TNewGameForm(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // A screen reader reads each kind with the group's label, and the level with what it means.
    TieToGroupLabel(*KindLabel, {RecordRadio, PracticeRadio});
    ShowLevelMeaning();
    connect(LevelSpin, &QSpinBox::valueChanged, this, [this] { Guarded([this] { ShowLevelMeaning(); }); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { Guarded([this] { done(mrOk); }); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Guarded([this] { done(mrCancel); }); });
}

std::optional<TGameOptions> TNewGameForm::Choose(const TGameOptions& playing)
{
    // A change the player cancelled is not offered again: the window shows the game that goes on.
    ShowChoice(playing);
    if (ShowModal(*this) != mrOk)
        return std::nullopt;
    return Shown();
}

TGameOptions TNewGameForm::Shown() const
{
    TGameOptions options;
    options.Kind = PracticeRadio->isChecked() ? TGameKind::Practice : TGameKind::Record;
    options.StartLevel = LevelSpin->value();
    return options;
}

void TNewGameForm::ShowChoice(const TGameOptions& options)
{
    (options.Kind == TGameKind::Practice ? PracticeRadio : RecordRadio)->setChecked(true);
    LevelSpin->setValue(options.StartLevel);
    ShowLevelMeaning();
}

void TNewGameForm::ShowLevelMeaning()
{
    LevelInfoLabel->setText(LevelMeaning(LevelSpin->value()));
    LevelSpin->setAccessibleDescription(LevelInfoLabel->text());
}

void TNewGameForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        StartBtn->setFocus(Qt::OtherFocusReason);
    TForm::showEvent(event);
}
