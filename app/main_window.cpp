// MakeMainWindow.
#include "app/main_window.h"

#include <QScreen>

#include "ui/application.h"
#include "ui/font_warm_up.h"
#include "ui/picture_prefetch.h"

std::unique_ptr<TMainForm> MakeMainWindow(const TGameOptions& options, TLook look)
{
    // Both helpers are locals, so they live until the form is constructed; without a primary
    // screen the pictures are read at a ratio of 1.
    const TFontWarmUp fonts;
    const QScreen* screen = TApplication::primaryScreen();
    const TPicturePrefetch prefetch(TMainForm::PictureFiles(look), screen ? screen->devicePixelRatio() : 1);
    return std::make_unique<TMainForm>(options, look, &prefetch);
}
