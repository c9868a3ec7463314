// Choosing, loading and fitting the picture variants, and the watch for a change of pixel ratio.
#include "ui/scaled_pictures.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/errors.h"

int PictureScaleFor(qreal ratio)
{
    // A hair of tolerance: a ratio of 2 reported as 2.0000001 still takes the 2x pictures unscaled.
    const int scale = qCeil(ratio - 1e-6);
    return std::clamp(scale, 1, LargestPictureScale);
}

QString PictureVariantPath(const QString& path, int scale)
{
    if (scale <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return path + QStringLiteral("@%1x").arg(scale);
    const QString suffix = path.mid(dot).compare(QStringLiteral(".bmp"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral(".png")
                               : path.mid(dot);
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + suffix;
}

QImage FitPictureToRatio(QImage image, int scale, qreal ratio)
{
    if (image.isNull())
        return image;
    if (qFuzzyCompare(ratio, qreal(scale))) {
        image.setDevicePixelRatio(scale);
        return image;
    }
    const QSize logical = image.size() / scale;
    const QSize device(std::max(1, qRound(logical.width() * ratio)), std::max(1, qRound(logical.height() * ratio)));
    QImage fitted = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

QImage ReadPictureFile(const QString& path)
{
    // Named by its format and with no guessing, the reader goes straight to the one decoder the file needs
    // instead of loading every image plugin to ask whether it reads the file.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage LoadPicture(const QString& name, qreal ratio, const TPictureDecoder& decode)
{
    const QString path = name.contains(QLatin1Char('/')) ? name : QStringLiteral(":/images/") + name;
    // A picture without the wanted variant falls back to the next smaller one that exists.
    for (int scale = PictureScaleFor(ratio); scale >= 1; --scale) {
        const QString variant = PictureVariantPath(path, scale);
        if (scale > 1 && !QFile::exists(variant))
            continue;
        const QImage image = decode ? decode(variant) : ReadPictureFile(variant);
        if (!image.isNull() || scale == 1)
            return FitPictureToRatio(image, scale, ratio);
    }
    return {};
}

QPixmap LoadPixmap(const QString& name, qreal ratio) { return QPixmap::fromImage(LoadPicture(name, ratio)); }

QIcon LoadIcon(const QStringList& names, qreal ratio)
{
    QIcon icon;
    for (const QString& name : names) {
        icon.addPixmap(LoadPixmap(name, 1));
        if (!qFuzzyCompare(ratio, qreal(1)))
            icon.addPixmap(LoadPixmap(name, ratio));
    }
    return icon;
}

TPixelRatioWatcher::TPixelRatioWatcher(QWidget& window, std::function<void()> onChange)
    : QObject(&window), FWindow(window), FRatio(window.devicePixelRatio()), FOnChange(std::move(onChange))
{
    window.installEventFilter(this);
}

bool TPixelRatioWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Qt 6.4 tells a widget of a new screen with its internal event; later versions add one for the ratio.
    const bool screenOrRatio = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                               || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    if (watched == &FWindow && screenOrRatio && !qFuzzyCompare(FWindow.devicePixelRatio(), FRatio)) {
        FRatio = FWindow.devicePixelRatio();
        if (FOnChange)
            Guarded(FOnChange);
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Shows a window's pictures at once, and again whenever it comes to another device pixel ratio.
void ShowPicturesNow(QWidget& window, const std::function<void()>& show)
{
    Guarded(show);
    new TPixelRatioWatcher(window, show);
}

// Waits for the window to be shown, then shows its pictures and leaves them to a ratio watcher.
class TPicturesAtShow : public QObject {
public:
    TPicturesAtShow(QWidget& window, std::function<void()> show)
        : QObject(&window), FWindow(window), FShow(std::move(show))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FWindow && event->type() == QEvent::Show) {
            FWindow.removeEventFilter(this);
            ShowPicturesNow(FWindow, FShow);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& FWindow;
    std::function<void()> FShow;
};

} // namespace

void ShowPicturesWhenShown(QWidget& window, std::function<void()> show)
{
    if (window.isVisible())
        ShowPicturesNow(window, show);
    else
        new TPicturesAtShow(window, std::move(show));
}
