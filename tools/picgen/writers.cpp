// Writers for the picture formats the game ships: 24-bit BMP, baseline JPEG and PNG, all through Qt's writers.
#include "writers.h"

#include <QImageWriter>

namespace picgen {

namespace {

bool write(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    return writer.write(image);
}

} // namespace

bool writeBmp24(const QImage &image, const QString &path)
{
    // Qt writes a picture without a palette as 24 bits a pixel, bottom-up rows.
    return write(image.convertToFormat(QImage::Format_RGB888), path, "bmp");
}

bool writeJpeg(const QImage &image, const QString &path, int quality)
{
    // Qt's writer is baseline unless asked for progressive, and writes an RGB picture as three components.
    return write(image.convertToFormat(QImage::Format_RGB888), path, "jpeg", quality);
}

bool writePng(const QImage &image, const QString &path)
{
    return write(image.convertToFormat(QImage::Format_ARGB32), path, "png");
}

} // namespace picgen
