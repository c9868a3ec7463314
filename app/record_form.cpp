// The records window: loading and showing the table, and entering a finished game's result.
#include "app/record_form.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "records/codepage.h"
#include "app/name_form.h"
#include "core/errors.h"
#include "core/fault_points.h"
#include "records/record_ranking.h"
#include "records/table_store.h"
#include "ui/scaled_pictures.h"
#include "ui/screen_fit.h"

namespace {

// The window shows about twelve lines of twenty characters. A damaged file of a megabyte would
// take the label seconds to lay out at every repaint, so it gets no more than could ever be seen.
constexpr size_t ShownLines = 20;
constexpr size_t ShownChars = 100;

// The table text as the label shows it: the lines joined with CR LF, cut to what fits in the window.
QString ShownTable(const TRecordLines& lines)
{
    TRecordLines shown;
    for (size_t i = 0; i < lines.size() && i < ShownLines; ++i)
        shown.push_back(lines[i].substr(0, ShownChars));
    return DecodeCp1251(JoinRecords(shown));
}

} // namespace

TRecordForm::TRecordForm(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // A table taller than the space between the panels runs under them, not over them.
    BestPanel->raise();
    HeadingPanel->raise();
    // Without the picture the window's own colour shows through.
    ShowPicturesWhenShown(*this, [this] {
        RecordsPicture->setPixmap(LoadPixmap(QStringLiteral("RECORDS.bmp"), devicePixelRatio()));
    });
    FormCreate();
}

TRecordForm::~TRecordForm()
{
    FGoing = true;
    FormDestroy();
}

void TRecordForm::FormCreate() { FRecords.clear(); }

void TRecordForm::FormDestroy() { TRecordLines().swap(FRecords); }

void TRecordForm::SetRecordPlaceSource(std::function<TRecordPlace()> source)
{
    FPlaceSource = std::move(source);
    FPlace.reset();
}

const TRecordPlace& TRecordForm::Place()
{
    if (!FPlace)
        FPlace = FPlaceSource ? FPlaceSource() : PortableRecordPlace();
    return *FPlace;
}

void TRecordForm::LoadRecords()
{
    TTableOutcome table = ReadRecordTable(Place(), FLimits);
    LeaveGeneratorAsSaved(*FRandom, JoinedSize(table.Lines));
    FRecords = std::move(table.Lines);
}

void TRecordForm::SaveRecords()
{
    const TTableOutcome table = UpdateRecordTable(Place(), ReplaceWith(FRecords), &FRecords, FLimits);
    LeaveGeneratorAsSaved(*FRandom, JoinedSize(table.Lines));
}

void TRecordForm::OnTable(TTableOperation operation, std::function<void(const TTableOutcome&)> then)
{
    auto outcome = std::make_shared<TTableOutcome>();
    FWork.Run([outcome, operation = std::move(operation), place = Place(), limits = FLimits] {
                  *outcome = operation(place, limits);
              },
              [this, outcome, then = std::move(then)] {
                  LeaveGeneratorAsSaved(*FRandom, JoinedSize(outcome->Lines));
                  FRecords = std::move(outcome->Lines);
                  then(*outcome);
              });
}

void TRecordForm::AddResult(int32_t score, std::function<void()> done)
{
    // Whoever holds it last, on whatever path, calls `done`; not once the window is going, as the game it
    // would answer is going too.
    const std::shared_ptr<void> finished(nullptr, [this, done = std::move(done)](void*) {
        if (!FGoing)
            Guarded(done);
    });
    FaultPoint("TRecordForm.AddResult");
    OnTable(ReadRecordTable, [this, score, finished](const TTableOutcome& table) {
        // Without the table itself nobody knows whether the result would have ranked: it is told, whatever
        // the score, rather than compared with lines that are not the table's.
        if (!table.Read) {
            TellNotKept(table.Trouble.value_or(TNotKept::Unreadable));
            return;
        }
        if (!EarnsAPlace(FRecords, score))
            return;
        // Known before the prompt: no name is asked for a result that cannot be kept.
        if (table.Trouble) {
            TellNotKept(*table.Trouble);
            return;
        }
        EnterResult(score, finished);
    });
}

void TRecordForm::EnterResult(int32_t score, const std::shared_ptr<void>& finished)
{
    const std::string line = RecordLine(score, TheNameForm().AskName());
    // Other games may have changed the table while the prompt was open: the line goes into the table as it is now.
    auto entered = std::make_shared<bool>(false);
    const auto enter = [entered, score, line](TRecordLines& lines) { return *entered = InsertResult(lines, score, line); };
    OnTable([enter, seen = FRecords](const TRecordPlace& place, const TLockLimits& limits) {
                return UpdateRecordTable(place, enter, &seen, limits);
            },
            [this, entered, finished](const TTableOutcome& table) {
                if (*entered && table.Trouble)
                    TellNotKept(*table.Trouble);
            });
}

void TRecordForm::ShowRecords(std::function<void()> shown)
{
    OnTable(ReadRecordTable, [this, shown](const TTableOutcome&) {
        RecordLabel->setText(ShownTable(FRecords));
        RecordLabel->adjustSize();
        const int32_t best = FBestScoreSource ? FBestScoreSource() : 0;
        ThisLabel->setText(tr("Ваш рекорд: %1").arg(best));
        if (!isVisible())
            CentreOnScreen();
        ShowAndRaise();
        if (shown)
            shown();
    });
}

TNameForm& TRecordForm::TheNameForm()
{
    if (FNameForm)
        return *FNameForm;
    if (!FOwnNameForm)
        FOwnNameForm = std::make_unique<TNameForm>();
    return *FOwnNameForm;
}

void TRecordForm::TellNotKept(TNotKept why)
{
    QMessageBox box(QMessageBox::Warning, NotKeptCaption(), NotKeptSentence(why, Place().Path), QMessageBox::Ok);
    ShowModal(box);
}

void TRecordForm::CentreOnScreen()
{
    if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen())
        ::CentreOnScreen(*this, *shown);
}
