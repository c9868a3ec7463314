// TNewGameForm.
#include "app/new_game_form.h"

#include <QFontMetrics>
#include <QShowEvent>
#include <algorithm>

#include "engine/level_table.h"
#include "app/spoken_value.h"
#include "core/errors.h"
#include "ui/accessible_roles.h"

namespace {

// A count's word takes the form its language's plural rule gives (1 единица, 2 единицы, 5 единиц): each text with a
// count is one text whose forms the language's translation holds, Russian's included.
QString OnesText(int32_t level)
{
    const TOnesRange ones = OnesRangeForLevel(level);
    if (ones.Fewest != ones.Most)
        return TNewGameForm::tr("от %1 до %n единиц", nullptr, ones.Most).arg(ones.Fewest);
    return TNewGameForm::tr("%n единиц", nullptr, ones.Fewest);
}

QString PaceText(int32_t level)
{
    const int32_t n = PaceForLevel(level) / 1000;
    if (n == 1)
        return TNewGameForm::tr("каждую секунду");
    return TNewGameForm::tr("каждые %n секунд", nullptr, n);
}

// The window's lines below the level, laid out for the language's wrap: each line of text has the 18 pixels the
// layout gives a one-line label, with the layout's gaps between them.
constexpr int LineSlot = 18;
constexpr int NoteGap = 4;
// The look's row below the lines, its caption level with the middle of its list.
constexpr int LookGap = 8;
constexpr int LookCaptionDrop = 4;
constexpr int ButtonGap = 14;
constexpr int BottomMargin = 11;

// The height of the whole lines the text takes in the label at its width.
int LinesHeight(const QLabel& label, const QString& text)
{
    const QFontMetrics metrics(label.font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 1 << 20), Qt::TextWordWrap, text);
    const int lines = (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing();
    return std::max(1, lines) * LineSlot;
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
    // A screen reader reads each kind with the group's label, and the level with what it means.
    TieToGroupLabel(*KindLabel, {RecordRadio, PracticeRadio, HardRadio});
    HardRadio->setAccessibleDescription(tr("Тренировка: чаще приходят числа, которые давались с трудом"));
    LevelInfoLabel->ensurePolished();
    TableNoteLabel->ensurePolished();
    ShowLevelMeaning();
    SpeakValueMeaning(*LevelSpin, LevelMeaning);
    connect(LevelSpin, &QSpinBox::valueChanged, this, [this] { Guarded([this] { ShowLevelMeaning(); }); });
    connect(RecordRadio, &QRadioButton::toggled, this, [this] { Guarded([this] { LayOut(); }); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { Guarded([this] { done(mrOk); }); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Guarded([this] { done(mrCancel); }); });
    connect(ProgressBtn, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            if (OnShowProgress)
                OnShowProgress(*this);
        });
    });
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
    options.Kind = PracticeRadio->isChecked() ? TGameKind::Practice
                   : HardRadio->isChecked()   ? TGameKind::HardPractice
                                              : TGameKind::Record;
    options.StartLevel = LevelSpin->value();
    return options;
}

void TNewGameForm::ShowChoice(const TGameOptions& options)
{
    (options.Kind == TGameKind::Practice       ? PracticeRadio
     : options.Kind == TGameKind::HardPractice ? HardRadio
                                               : RecordRadio)
        ->setChecked(true);
    LevelSpin->setValue(options.StartLevel);
    ShowLevelMeaning();
}

void TNewGameForm::ShowLook(TLook look)
{
    const auto at = std::find(AllLooks.begin(), AllLooks.end(), look);
    LookCombo->setCurrentIndex(static_cast<int>(at - AllLooks.begin()));
}

TLook TNewGameForm::ChosenLook() const
{
    const int index = LookCombo->currentIndex();
    return index >= 0 && index < static_cast<int>(AllLooks.size()) ? AllLooks.at(static_cast<std::size_t>(index))
                                                                   : TLook::Standard;
}

void TNewGameForm::ShowLevelMeaning()
{
    LevelInfoLabel->setText(LevelMeaning(LevelSpin->value()));
    LevelSpin->setAccessibleDescription(LevelInfoLabel->text());
    LayOut();
}

void TNewGameForm::LayOut()
{
    // The note on the table is about the record game alone.
    const bool noted = RecordRadio->isChecked();
    LevelInfoLabel->resize(LevelInfoLabel->width(), LinesHeight(*LevelInfoLabel, LevelInfoLabel->text()));
    int bottom = LevelInfoLabel->geometry().bottom() + 1;
    if (noted) {
        TableNoteLabel->setGeometry(TableNoteLabel->x(), bottom + NoteGap, TableNoteLabel->width(),
                                    LinesHeight(*TableNoteLabel, TableNoteLabel->text()));
        bottom = TableNoteLabel->geometry().bottom() + 1;
    }
    TableNoteLabel->setVisible(noted);
    LookCombo->move(LookCombo->x(), bottom + LookGap);
    LookCaption->move(LookCaption->x(), LookCombo->y() + LookCaptionDrop);
    bottom = LookCombo->geometry().bottom() + 1;
    for (QPushButton* button : {StartBtn, CancelBtn, ProgressBtn})
        button->move(button->x(), bottom + ButtonGap);
    setFixedSize(width(), StartBtn->geometry().bottom() + 1 + BottomMargin);
}

void TNewGameForm::showEvent(QShowEvent* event)
{
    ProgressBtn->setVisible(bool(OnShowProgress));
    if (!event->spontaneous())
        StartBtn->setFocus(Qt::OtherFocusReason);
    TForm::showEvent(event);
}
