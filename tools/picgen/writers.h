// Writers for the picture formats the game ships: 24-bit BMP, baseline JPEG and PNG.
#pragma once

#include <QImage>
#include <QString>

namespace picgen {

// Plain uncompressed 24-bit BMP, bottom-up rows; alpha is dropped.
bool writeBmp24(const QImage &image, const QString &path);

// Baseline (not progressive) three-component JPEG through libjpeg.
bool writeJpeg(const QImage &image, const QString &path, int quality);

bool writePng(const QImage &image, const QString &path);

} // namespace picgen
