// TRecordForm.
#include "records/record_form.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "records/codepage.h"
#include "records/name_form.h"
#include "ui/scaled_pictures.h"

TRecordForm* RecordForm = nullptr;

namespace {

constexpr size_t TableSize = 10;

// The window shows about twelve lines of twenty characters. A damaged file of megabytes would
// take the label seconds to lay out at every repaint, so it gets no more than could ever be seen.
constexpr size_t ShownLines = 64;
constexpr size_t ShownChars = 1024;

// The table text as the label shows it: the lines joined with CR LF, cut to what fits in the window.
QString ShownTable(const TRecordLines& lines)
{
    TRecordLines shown;
    for (size_t i = 0; i < lines.size() && i < ShownLines; ++i)
        shown.push_back(lines[i].substr(0, ShownChars));
    return DecodeCp1251(JoinRecords(shown));
}

} // namespace

TRecordForm::TRecordForm(QWidget* parent) : TForm(parent), FPlace(PortableRecordPlace())
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // A table taller than the space between the panels runs under them, not over them.
    Panel1->raise();
    Panel2->raise();
    // Without the picture the window's own colour shows through.
    const auto showPicture = [this] {
        Image1->setPixmap(LoadPixmap(QStringLiteral("RECORDS.bmp"), devicePixelRatio()));
    };
    showPicture();
    new TPixelRatioWatcher(*this, showPicture);
    FormCreate();
}

TRecordForm::~TRecordForm() { FormDestroy(); }

void TRecordForm::FormCreate() { FRecords.clear(); }

void TRecordForm::FormDestroy() { TRecordLines().swap(FRecords); }

void TRecordForm::LoadRecords()
{
    // A table that could not be read stays on disk rather than being replaced by the defaults.
    FTableUnread = !LoadRecordTable(FPlace, FRecords);
    if (!FTableUnread)
        SaveRecords();
}

void TRecordForm::SaveRecords() { SaveRecordTable(FPlace, FRecords); }

void TRecordForm::AddResult(int32_t score)
{
    LoadRecords();
    // Ranked against the defaults, a result would be saved over the table that could not be read.
    if (FTableUnread)
        return;
    const auto lower = std::find_if(FRecords.begin(), FRecords.end(),
                                    [score](const std::string& line) { return LineScore(line) < score; });
    if (lower == FRecords.end())
        return;
    const auto place = static_cast<size_t>(lower - FRecords.begin());
    const std::string name = TheNameForm().AskName();
    // The prompt lets events run, so the list is not trusted to have kept its length.
    const size_t at = std::min(place, FRecords.size());
    FRecords.insert(FRecords.begin() + static_cast<std::ptrdiff_t>(at), RecordLine(score, name));
    if (FRecords.size() > TableSize)
        FRecords.pop_back();
    SaveRecords();
}

void TRecordForm::ShowRecords()
{
    LoadRecords();
    RecordLabel->setText(ShownTable(FRecords));
    RecordLabel->adjustSize();
    const int32_t best = FBestScoreSource ? FBestScoreSource() : 0;
    ThisLabel->setText(QStringLiteral("Ваш рекорд: ") + QString::number(best));
    if (!isVisible())
        CentreOnScreen();
    ShowAndRaise();
}

TNameForm& TRecordForm::TheNameForm()
{
    if (NameForm)
        return *NameForm;
    if (!FOwnNameForm)
        FOwnNameForm = std::make_unique<TNameForm>();
    return *FOwnNameForm;
}

void TRecordForm::CentreOnScreen()
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(shown->geometry().center());
    move(frame.topLeft());
}
