// The records window: shows the table of the ten best results as its keeper last read it, and the run's best.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/records_keeper.h"
#include "ui/form.h"
#include "ui/readable_lines.h"
#include "ui_record_form.h"

class TRecordForm : public TForm, public Ui::TRecordForm {
    Q_OBJECT
public:
    TRecordForm(TRecordsKeeper& keeper, QWidget* parent = nullptr);

    // Has the keeper read the table afresh, then fills both texts and shows the window without waiting for it
    // to close; then `shown`.
    void ShowRecords(std::function<void()> shown = {});
    // Where the run's best score comes from; with none it reads 0.
    void SetBestScoreSource(std::function<int32_t()> source) { FBestScoreSource = std::move(source); }
    TRecordsKeeper& Keeper() { return FKeeper; }
    // The next showing starts a screen reader on this line of the table (1 for the best), the place a result of
    // this run took; later showings start on the first.
    void StartNextShowingAt(int32_t place) { FNextCurrent = place; }

private:
    void CentreOnScreen();

    TRecordsKeeper& FKeeper;
    std::function<int32_t()> FBestScoreSource;
    TReadableLines* FLines;
    std::optional<int32_t> FNextCurrent;
};
