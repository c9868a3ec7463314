// The one owner of the secondary windows: each is made when it is first needed, or just after the main
// window's first frame has gone to the screen, whichever comes first.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "app/name_memory.h"

class QIcon;
class QWidget;
class TEndGameForm;
class THelpForm;
class TGameEngine;
class TNameForm;
class TNewGameForm;
class TProgressForm;
class TRecordForm;
class TRecordsKeeper;

class TWindows {
public:
    // The windows are the parent's; the records window shows what the keeper keeps, and the game's best score.
    TWindows(TGameEngine& game, QWidget& parent, TRecordsKeeper& keeper);
    ~TWindows();
    TWindows(const TWindows&) = delete;
    TWindows& operator=(const TWindows&) = delete;

    // Makes the rest once the board's first paint has gone to the screen; the main window calls it once its
    // widgets exist.
    void AfterFirstFrame(QWidget& board);
    // Makes every window not made yet.
    void MakeAll();
    bool AllMade() const;

    TEndGameForm& EndGame();
    THelpForm& Help();
    TRecordForm& Records();
    TNameForm& Name();
    TNewGameForm& NewGame();
    // The player's progress; made only when first asked for, as it reads the history.
    TProgressForm& Progress();
    // Whether a window is made, without making it.
    THelpForm* HelpIfMade() const { return FHelp.get(); }
    TRecordForm* RecordsIfMade() const { return FRecords.get(); }

    // What the name dialog keeps between runs; handed to it now or when it is made.
    void SetNameMemory(TNameMemory memory);

private:
    TGameEngine& FGame;
    QWidget& FParent;
    TRecordsKeeper& FKeeper;
    TNameMemory FNameMemory;
    std::unique_ptr<TEndGameForm> FEndGame;
    std::unique_ptr<THelpForm> FHelp;
    std::unique_ptr<TRecordForm> FRecords;
    std::unique_ptr<TNameForm> FName;
    std::unique_ptr<TNewGameForm> FNewGame;
    std::unique_ptr<TProgressForm> FProgress;
};

// The program's icon in both sizes it ships, 16 and 48 pixels, for a screen of this pixel ratio.
QIcon ProgramIcon(double ratio);
