// TNewGameForm.
#include "app/new_game_form.h"

#include <QShowEvent>

#include "engine/level_table.h"
#include "app/spoken_value.h"
#include "core/errors.h"
#include "ui/accessible_roles.h"

namespace {

// Russian counts take one of three forms: 1 единица, 2 единицы, 5 единиц. With no translation loaded a text gets
// no plural choice, so the code chooses the Russian form, and each form is a text of its own that English gives
// its forms through %n.
QString InRussianForm(int32_t n, const QString& one, const QString& few, const QString& many)
{
    const int32_t tens = n % 100;
    const int32_t units = n % 10;
    if (units == 1 && tens != 11)
        return one;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return few;
    return many;
}

QString OnesText(int32_t level)
{
    const TOnesRange ones = OnesRangeForLevel(level);
    const int32_t n = ones.Fewest;
    if (n != ones.Most)
        return TNewGameForm::tr("от %1 до %2 единиц").arg(n).arg(ones.Most);
    return InRussianForm(n, TNewGameForm::tr("%n единица", nullptr, n), TNewGameForm::tr("%n единицы", nullptr, n),
                         TNewGameForm::tr("%n единиц", nullptr, n));
}

QString PaceText(int32_t level)
{
    const int32_t n = PaceForLevel(level) / 1000;
    if (n == 1)
        return TNewGameForm::tr("каждую секунду");
    return InRussianForm(n, TNewGameForm::tr("каждые %n секунду", nullptr, n),
                         TNewGameForm::tr("каждые %n секунды", nullptr, n), TNewGameForm::tr("каждые %n секунд", nullptr, n));
}

} // namespace

QString LevelMeaning(int32_t level)
{
    return TNewGameForm::tr("В каждом числе %1; новая строка приходит %2.").arg(OnesText(level), PaceText(level));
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
    SpeakValueMeaning(*LevelSpin, LevelMeaning);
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
