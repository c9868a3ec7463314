// Creation of the five windows in the order the program depends on: the main one at start-up, the four
// hidden ones once its first frame is on screen.
#include "app/windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "ui/application.h"
#include "core/errors.h"
#include "ui/font_warm_up.h"
#include "ui/scaled_pictures.h"
#include "core/timer.h"

TMainForm* MainForm = nullptr;
TEndGameForm* EndGameForm = nullptr;
THelpForm* HelpForm = nullptr;

namespace {

constexpr int LatestHiddenWindowsMs = 1000;

std::vector<std::function<void()>>& StepsAfterHiddenWindows()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

// A main window that is never drawn (on a desktop not shown, say) still gets its hidden windows before
// anything could need them: the first row comes after a second, a full board long after.
class THiddenWindowsDeadline : public TObject {
public:
    explicit THiddenWindowsDeadline(void (*create)()) : FCreate(create)
    {
        FTimer.SetInterval(LatestHiddenWindowsMs);
        FTimer.SetOnTimer(TNotifyEvent::Of(this, &THiddenWindowsDeadline::OnTimer));
    }
    void Cancel() { FTimer.SetEnabled(false); }

private:
    void OnTimer(TObject*)
    {
        Cancel();
        FCreate();
    }

    void (*FCreate)();
    TTimer FTimer;
};

std::unique_ptr<THiddenWindowsDeadline> Deadline;

void CreateHiddenWindows()
{
    if (Deadline)
        Deadline->Cancel();
    if (EndGameForm || !MainForm)
        return;
    InstallQtTranslation();
    EndGameForm = new TEndGameForm(MainForm);
    HelpForm = new THelpForm();
    RecordForm = new TRecordForm();
    NameForm = new TNameForm(RecordForm);
    RecordForm->SetBestScoreSource([] { return MainForm ? MainForm->FBestScore : 0; });
    for (const std::function<void()>& step : std::exchange(StepsAfterHiddenWindows(), {}))
        step();
}

void CreateHiddenWindowsGuarded() { Guarded(CreateHiddenWindows); }

// Sees the board's first paint and leaves the hidden windows to the event loop's next turn, once the
// frame has gone to the screen. None of them can be reached before: their buttons are not yet drawn.
class TFirstFrameWatch : public QObject {
public:
    explicit TFirstFrameWatch(QWidget& board) : QObject(&board) { board.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, MainForm, CreateHiddenWindowsGuarded);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QIcon ProgramIcon(double ratio)
{
    return LoadIcon(QStringList{QStringLiteral("ICON16.png"), QStringLiteral("ICON48.png")}, ratio);
}

void CreateWindows(const TGameOptions& options)
{
    {
        // The font database fills, and its pictures are read, on threads of their own while its widgets are set up.
        const TFontWarmUp fonts;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const TPicturePrefetch prefetch(TMainForm::PictureFiles(), screen ? screen->devicePixelRatio() : 1);
        MainForm = new TMainForm(options);
    }
    new TFirstFrameWatch(*MainForm->PaintBox1);
    Deadline = std::make_unique<THiddenWindowsDeadline>(CreateHiddenWindowsGuarded);
}

void WhenAllWindowsExist(std::function<void()> step)
{
    if (EndGameForm)
        step();
    else
        StepsAfterHiddenWindows().push_back(std::move(step));
}

void DestroyWindows()
{
    StepsAfterHiddenWindows().clear();
    Deadline.reset();
    delete NameForm;
    NameForm = nullptr;
    delete RecordForm;
    RecordForm = nullptr;
    delete HelpForm;
    HelpForm = nullptr;
    delete EndGameForm;
    EndGameForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}
