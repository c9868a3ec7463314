// The records window: the table as its keeper read it, cut to what the window can show.
#include "app/record_form.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <utility>

#include "records/codepage.h"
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

TRecordForm::TRecordForm(TRecordsKeeper& keeper, QWidget* parent) : TForm(parent), FKeeper(keeper)
{
    setupUi(this);
    // The table is read line by line, and is the window's one control, so it has the focus as the window opens.
    FLines = new TReadableLines(*RecordLabel, tr("Таблица рекордов"));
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
}

void TRecordForm::ShowRecords(std::function<void()> shown)
{
    FKeeper.Read([this, shown] {
        RecordLabel->setText(ShownTable(FKeeper.Lines()));
        RecordLabel->adjustSize();
        const int32_t best = FBestScoreSource ? FBestScoreSource() : 0;
        ThisLabel->setText(tr("Ваш рекорд: %1").arg(best));
        // Beside a table of every run, the words say whose best this is.
        ThisLabel->setAccessibleName(tr("Ваш лучший счёт в этом запуске: %1").arg(best));
        FLines->SetCurrent(std::exchange(FNextCurrent, std::nullopt).value_or(1) - 1);
        if (!isVisible())
            CentreOnScreen();
        ShowAndRaise();
        if (shown)
            shown();
    });
}

void TRecordForm::CentreOnScreen()
{
    if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen())
        ::CentreOnScreen(*this, *shown);
}
