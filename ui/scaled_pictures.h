// Pictures at the screen's resolution: each ships at 1x, 2x and 3x, and a window takes the one for its pixel ratio.
#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// The largest scale a picture ships at.
constexpr int LargestPictureScale = 3;

// The scale of the variant drawn for a device pixel ratio: the next larger of 1, 2 and 3.
int PictureScaleFor(qreal ratio);

// The path of a picture's variant under Qt's names: ":/images/IMG0.bmp" at 2 is ":/images/IMG0@2x.png"
// (the larger bitmaps ship as PNG); at 1 the path itself.
QString PictureVariantPath(const QString& path, int scale);

// A variant drawn at the scale, made ready for the ratio: as it is when they match, otherwise
// smoothly resampled to the ratio's size. Either way it draws at its logical size.
QImage FitPictureToRatio(QImage image, int scale, qreal ratio);

// One picture file read by the decoder of the format its suffix names ("png", "bmp", "jpg"); nothing when
// the file is not of that format.
QImage ReadPictureFile(const QString& path);

// The picture for a ratio, from the nearest variant that can be read; a bare name is one of the
// program's own ("IMG0.bmp" is ":/images/IMG0.bmp"), a path is taken as it is.
// The decoder reads one file; by default Qt's own readers.
using TPictureDecoder = std::function<QImage(const QString& path)>;
QImage LoadPicture(const QString& name, qreal ratio, const TPictureDecoder& decode = {});
QPixmap LoadPixmap(const QString& name, qreal ratio);
// An icon of pictures of several sizes, each at 1x and, on a scaled screen, at the screen's ratio too; the
// window system chooses among them. Only what the screen needs is decoded, so start-up stays light.
QIcon LoadIcon(const QStringList& names, qreal ratio);

// Calls back when the window comes to another device pixel ratio (another screen, or the screen's own
// scale changed), so that it can take the pictures for it. Lives as the window's child.
class TPixelRatioWatcher : public QObject {
public:
    TPixelRatioWatcher(QWidget& window, std::function<void()> onChange);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
    qreal FRatio;
    std::function<void()> FOnChange;
};

// Shows a window's pictures from the moment it is first shown, before it is drawn, and again whenever it comes
// to another device pixel ratio: a window that is never opened reads none of its pictures.
void ShowPicturesWhenShown(QWidget& window, std::function<void()> show);
