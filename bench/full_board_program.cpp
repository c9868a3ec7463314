// The game as its program entry starts it, run on to a full board drawn through every number once the five
// windows exist; then it quits, so that its peak memory tells the cost of a long game's caches.
#include <QScreen>
#include <QTimer>

#include "app/main_form.h"
#include "app/windows.h"
#include "engine/board.h"
#include "engine/game_options.h"
#include "ui/application.h"
#include "core/errors.h"

namespace {

// Every row active with every target from 1 to 255 leaves the renderer's number cache full.
void DrawEveryNumber(TMainForm& form)
{
    for (int32_t n = 1; n <= 255; ++n) {
        for (int32_t row = 0; row < BoardRows; ++row) {
            RowKind[row] = RowActive;
            RowTarget[row] = n;
            NumberToBits(n, RowBits[row]);
        }
        form.DrawBoard();
    }
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    SetUpApplication(QStringLiteral("Zelmar"), ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    CreateWindows(TGameOptions{});
    WhenAllWindowsExist([] {
        QTimer::singleShot(0, MainForm, [] {
            Guarded([] { DrawEveryNumber(*MainForm); });
            QCoreApplication::quit();
        });
    });
    MainForm->show();
    const int status = TApplication::exec();
    DestroyWindows();
    return status;
}
