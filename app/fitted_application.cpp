// The application object made again at a smaller scale when the main window would not fit its screen.
#include "app/fitted_application.h"

#include <QByteArray>
#include <QScreen>
#include <cstdio>

#include "app/language.h"
#include "ui/screen_fit.h"

namespace {

// The factor Qt applies on top of the desktop's scale: QT_SCALE_FACTOR, which --scale sets too.
double ScaleFactorAsked()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

QString ScaleText(double scale) { return QString::number(scale, 'g', 3); }

void TellShrunk(double asked, double fitting)
{
    const QString line = BeforeApplication::translate("ScreenFit",
        "zelmar: в масштабе %1 окно не помещается на экране, оно нарисовано в масштабе %2").arg(ScaleText(asked), ScaleText(fitting));
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace

std::unique_ptr<TApplication> MakeFittedApplication(int& argc, char** argv, QSize window)
{
    auto app = std::make_unique<TApplication>(argc, argv);
    const QScreen* screen = TApplication::primaryScreen();
    if (!screen)
        return app;
    const double scale = screen->devicePixelRatio();
    const double factor = ScaleFactorAsked();
    const TScreenRoom room{(QSizeF(screen->availableGeometry().size()) * scale).toSize(), scale / factor};
    const double fitting = FittingScale(window, scale, room);
    if (fitting == scale)
        return app;
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * fitting / scale, 'g', 6));
    TellShrunk(scale, fitting);
    return std::make_unique<TApplication>(argc, argv);
}
