// The records window: the table of the ten best results, its file, and the entry of a finished game.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/random.h"
#include "records/not_kept.h"
#include "records/record_file.h"
#include "records/record_place.h"
#include "records/table_lock.h"
#include "records/table_store.h"
#include "ui/busy_work.h"
#include "ui/form.h"
#include "ui_record_form.h"

class TNameForm;

class TRecordForm : public TForm, public Ui::TRecordForm {
    Q_OBJECT
public:
    explicit TRecordForm(QWidget* parent = nullptr);
    ~TRecordForm() override;

    // Refills the list from the file, or with the default table, and writes the file when it is still missing.
    void LoadRecords();
    // Enters a finished game's score when it beats a line, asking the name, into the table as it is on disk
    // by then; keeps the table at ten lines. A result that cannot be compared with the table, or earns a place
    // but cannot be kept, is told. The table is read and written on a worker while the windows wait, drawn
    // but disabled; `done` follows once all is over, whatever happened, and only once.
    void AddResult(int32_t score, std::function<void()> done);
    // Writes the list to the file; a failure is ignored.
    void SaveRecords();
    // Reloads the table on a worker, then fills both texts and shows the window without waiting for it to
    // close; then `shown`.
    void ShowRecords(std::function<void()> shown = {});

    // Where the table lives; "zelmar.dat" beside the executable unless set.
    void SetRecordPlace(const TRecordPlace& place) { FPlace = place; }
    void SetRecordPath(const QString& path) { FPlace = TRecordPlace{path, {}, false}; }
    // Where the table lives, asked for when the table is first needed.
    void SetRecordPlaceSource(std::function<TRecordPlace()> source);
    const QString& RecordPath() { return Place().Path; }
    // How long to wait for another game that holds the table.
    void SetLockLimits(const TLockLimits& limits) { FLimits = limits; }
    // Where the run's best score comes from; with none it reads 0.
    void SetBestScoreSource(std::function<int32_t()> source) { FBestScoreSource = std::move(source); }

    // The game's generator, which every read and write of the table leaves where scrambling it would; with
    // none handed in, the window moves one of its own.
    void SetGenerator(TRandom& random) { FRandom = &random; }
    // The dialog that asks the name; with none handed in, the window makes one of its own when first needed.
    void SetNameForm(TNameForm& form) { FNameForm = &form; }

    const TRecordLines& Records() const { return FRecords; }

private:
    void FormCreate();
    void FormDestroy();
    const TRecordPlace& Place();
    TNameForm& TheNameForm();
    void CentreOnScreen();
    void TellNotKept(TNotKept why);
    using TTableOperation = std::function<TTableOutcome(const TRecordPlace&, const TLockLimits&)>;
    // Runs a table operation on the worker at the window's place and limits, then takes its lines as the list,
    // moves the generator on as scrambling them would, and runs `then` with the rest of the outcome.
    void OnTable(TTableOperation operation, std::function<void(const TTableOutcome&)> then);
    void EnterResult(int32_t score, const std::shared_ptr<void>& finished);

    // Set as the window goes, before the worker is waited for: a result's `done` no longer runs then.
    bool FGoing = false;
    TBusyWork FWork;
    TRecordLines FRecords;
    TRandom FOwnRandom;
    TRandom* FRandom = &FOwnRandom;
    std::optional<TRecordPlace> FPlace;
    std::function<TRecordPlace()> FPlaceSource;
    TLockLimits FLimits;
    std::function<int32_t()> FBestScoreSource;
    TNameForm* FNameForm = nullptr;
    std::unique_ptr<TNameForm> FOwnNameForm;
};

