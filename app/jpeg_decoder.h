// Decoding of JPEG pictures through libjpeg, where damaged data yields no picture instead of ending the program.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// Pictures wider or taller than this are taken for damage rather than decoded.
constexpr int MaxJpegSide = 4096;

// Decodes a whole JPEG file held in memory: grey pictures as 8-bit grey, colour ones as RGB;
// nothing when the data is not a sound JPEG picture.
std::optional<QImage> DecodeJpeg(const QByteArray& bytes);
