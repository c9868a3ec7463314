// Writers for the picture formats the game ships: 24-bit BMP, baseline JPEG and PNG, all through Qt's writers.
#pragma once

#include <QImage>
#include <QString>

namespace picgen {

// Uncompressed 24-bit BMP; alpha is dropped.
bool writeBmp24(const QImage &image, const QString &path);

// Baseline (not progressive) three-component JPEG.
bool writeJpeg(const QImage &image, const QString &path, int quality);

bool writePng(const QImage &image, const QString &path);

} // namespace picgen
