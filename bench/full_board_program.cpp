// The game as its program entry starts it, run on to a full board drawn through every number once every
// window exists; then it quits, so that its peak memory tells the cost of a long game's caches.
#include <QScreen>
#include <QTimer>

#include "app/main_form.h"
#include "view/board_view.h"
#include "app/main_window.h"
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
        for (int32_t row = 0; row < BoardRows; ++row)
            form.Game().SetUpRow(row, RowActive, n, n);
        form.Board().DrawBoard();
    }
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    SetUpApplication(QStringLiteral("Zelmar"), ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    const std::unique_ptr<TMainForm> window = MakeMainWindow();
    TMainForm& form = *window;
    form.show();
    // Every window made, as in a long game, then every number drawn.
    QTimer::singleShot(0, &form, [&form] {
        Guarded([&form] {
            form.Windows().MakeAll();
            DrawEveryNumber(form);
        });
        QCoreApplication::quit();
    });
    return TApplication::exec();
}
