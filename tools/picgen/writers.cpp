// Writers for the picture formats the game ships: 24-bit BMP, baseline JPEG and PNG, all through Qt's writers.
#include "writers.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace picgen {

namespace {

bool write(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    return writer.write(image);
}

// The JFIF header's resolution: no unit, a pixel aspect of 1:1 (libjpeg's own default), as Qt would otherwise
// write the resolution of the screen picgen runs on.
void nameNoResolution(QByteArray &jpeg)
{
    constexpr int unit = 13; // after SOI, the APP0 marker and length, "JFIF\0" and the version
    if (jpeg.size() < unit + 5 || !jpeg.mid(6, 5).startsWith("JFIF"))
        return;
    const char none[] = {0, 0, 1, 0, 1};
    jpeg.replace(unit, 5, none, 5);
}

} // namespace

bool writeBmp24(const QImage &image, const QString &path)
{
    // Qt writes a picture without a palette as 24 bits a pixel, bottom-up rows. Its header says 72 dpi whatever
    // the screen picgen runs on, so the same drawing gives the same bytes everywhere.
    QImage bitmap = image.convertToFormat(QImage::Format_RGB888);
    bitmap.setDotsPerMeterX(2835);
    bitmap.setDotsPerMeterY(2835);
    return write(bitmap, path, "bmp");
}

bool writeJpeg(const QImage &image, const QString &path, int quality)
{
    // Qt's writer is baseline unless asked for progressive, and writes an RGB picture as three components.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return false;
    nameNoResolution(jpeg);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(jpeg) == jpeg.size();
}

bool writePng(const QImage &image, const QString &path)
{
    return write(image.convertToFormat(QImage::Format_ARGB32), path, "png");
}

} // namespace picgen
