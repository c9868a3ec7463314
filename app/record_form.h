// The records window: shows the table of the ten best results as its keeper last read it, and the run's best.
#pragma once

#include <cstdint>
#include <functional>

#include "app/records_keeper.h"
#include "ui/form.h"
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

private:
    void CentreOnScreen();

    TRecordsKeeper& FKeeper;
    std::function<int32_t()> FBestScoreSource;
};
