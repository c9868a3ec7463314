// TProgressForm: one reading of the history fills every line, chart and table; clearing asks first.
#include "app/progress_form.h"

#include <QMessageBox>
#include <QShowEvent>

#include "app/history_keeper.h"
#include "app/progress_charts.h"
#include "core/errors.h"
#include "core/modal.h"
#include "records/history_trouble.h"

// Ties the progress window's widgets to the history through Reload, which runs when the window is
// shown, when a game is written while it is visible, and when a clearing ends. The constructor has
// to pair each chart with its table first, since Show dereferences both pointers. Until SetKeeper
// supplies a keeper and user, Reload works from empty figures and leaves the clear button
// disabled.
TProgressForm::TProgressForm(QWidget* parent)
    : TForm(parent), FNow([] { return QDateTime::currentDateTime(); })
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    const std::pair<TChartPart*, std::pair<TChartView*, QTableView*>> parts[] = {
        {&FScore, {ScoreView, ScoreTable}},       {&FOnes, {OnesView, OnesTable}}, {&FPlace, {PlaceView, PlaceTable}},
        {&FSlowest, {SlowestView, SlowestTable}}, {&FWrong, {WrongView, WrongTable}}};
    for (const auto& [part, widgets] : parts) {
        part->Chart = widgets.first;
        part->Table = widgets.second;
        // Tables start on empty data; later readings reach them through the same model, in Show.
        ShowAsTable(*part->Table, part->Model, {});
    }
    connect(ClearBtn, &QPushButton::clicked, this, [this] { Guarded([this] { AskToClear(); }); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { Guarded([this] { done(mrOk); }); });
}

void TProgressForm::SetKeeper(THistoryKeeper& keeper) { SetKeeper(keeper, LoginName()); }

void TProgressForm::SetKeeper(THistoryKeeper& keeper, const std::string& user)
{
    FKeeper = &keeper;
    FUser = user;
    keeper.SetWrittenHandler([this] {
        // A hidden window skips the reading, as showEvent reads the history afresh anyway.
        if (isVisible())
            Guarded([this] { Reload(); });
    });
}

void TProgressForm::Reload()
{
    TTableTrouble trouble;
    FFigures = FKeeper ? ReadProgress(FKeeper->Place(), FUser, WeekStartUtc(FNow(), locale()), &trouble)
                       : TProgressFigures();
    // Trouble can be set only by ReadProgress, which needs a keeper, so FKeeper is not null where
    // its path is taken.
    WeekLabel->setText(trouble ? HistoryTroubleSentence(*trouble, FKeeper->Place().Path) : WeekLine(FFigures));
    AllLabel->setText(AllLine(FFigures));
    BestLabel->setText(BestLine(FFigures));
    Show(FScore, ScoreChart(FFigures));
    Show(FOnes, OnesTimeChart(FFigures));
    Show(FPlace, PlaceChart(FFigures));
    Show(FSlowest, SlowestChart(FFigures));
    Show(FWrong, MostWrongChart(FFigures));
    // Also undoes the disabling in AskToClear when games remain after a failed clearing.
    ClearBtn->setEnabled(FKeeper && !FFigures.Games.empty());
}

void TProgressForm::Show(TChartPart& part, const TChartData& data)
{
    part.Chart->SetData(data);
    part.Model.SetData(data);
    part.Table->setAccessibleName(data.Title);
    // A screen reader reads the row the table's cursor is on, and ↑ ↓ move it: it starts on the first.
    if (part.Model.rowCount() > 0)
        part.Table->setCurrentIndex(part.Model.index(0, 0));
}

void TProgressForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, as on restoring a minimised window, and
    // cause no new reading.
    if (!event->spontaneous())
        Reload();
    TForm::showEvent(event);
}

void TProgressForm::AskToClear()
{
    QMessageBox box(QMessageBox::Question, tr("Очистить историю"),
                    tr("Удалить из истории все ваши игры? Графики начнутся заново; вернуть игры будет нельзя."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    // Only the caption changes: the button still answers Yes, which the test below relies on.
    box.button(QMessageBox::Yes)->setText(tr("Удалить"));
    box.button(QMessageBox::No)->setText(tr("Оставить"));
    if (ShowModal(box) != QMessageBox::Yes || !FKeeper)
        return;
    // Stays disabled until the outcome arrives, so a second clearing cannot be started meanwhile.
    ClearBtn->setEnabled(false);
    FKeeper->Clear([this](const TTableTrouble& trouble) {
        if (trouble) {
            // Shown without blocking, so Reload follows at once; the box therefore lives on the
            // heap and deletes itself on closing.
            auto* told = new QMessageBox(QMessageBox::Warning, HistoryNotClearedCaption(),
                                         HistoryTroubleSentence(*trouble, FKeeper->Place().Path), QMessageBox::Ok, this);
            told->setAttribute(Qt::WA_DeleteOnClose);
            told->show();
        }
        Reload();
    });
}
