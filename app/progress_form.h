// The window "Успехи": this player's games over time, the time per row by its count of ones, the place values set
// wrongly, the hardest numbers, the games and time of this week and of all; each chart's figures in a table too.
#pragma once

#include <QDateTime>
#include <functional>
#include <string>

#include "records/history_figures.h"
#include "ui/chart_table.h"
#include "ui/form.h"
#include "ui_progress_form.h"

class QShowEvent;
class THistoryKeeper;

class TProgressForm : public TForm, public Ui::TProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* parent = nullptr);

    // The history it shows and clears, and whose games in it are shown (the login name, unless told).
    // It reads the history again whenever it is shown, and after each game the keeper writes while it is open.
    void SetKeeper(THistoryKeeper& keeper);
    void SetKeeper(THistoryKeeper& keeper, const std::string& user);
    // What "now" is, for this week's figures; the system's clock unless set.
    void SetClock(std::function<QDateTime()> now) { FNow = std::move(now); }

    // Reads the history and shows what it holds.
    void Reload();
    const TProgressFigures& Figures() const { return FFigures; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TChartPart {
        TChartView* Chart = nullptr;
        QTableView* Table = nullptr;
        TChartModel Model;
    };
    void Show(TChartPart& part, const TChartData& data);
    // Asks first; clears only on "Да".
    void AskToClear();

    THistoryKeeper* FKeeper = nullptr;
    std::string FUser;
    std::function<QDateTime()> FNow;
    TProgressFigures FFigures;
    TChartPart FScore, FOnes, FPlace, FSlowest, FWrong;
};
