// Writers for the picture formats the game ships: 24-bit BMP, baseline JPEG and PNG.
#include "writers.h"

#include <QFile>
#include <QImageWriter>

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace picgen {

namespace {

void putLe(std::vector<unsigned char> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

} // namespace

bool writeBmp24(const QImage &image, const QString &path)
{
    // Written by hand so the header is exactly what the game expects whatever Qt's writer prefers.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    const std::uint32_t headerBytes = 14 + 40;

    std::vector<unsigned char> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    putLe(out, headerBytes + pixelBytes, 4);
    putLe(out, 0, 4);           // reserved
    putLe(out, headerBytes, 4); // offset of the pixels
    putLe(out, 40, 4);          // BITMAPINFOHEADER
    putLe(out, static_cast<std::uint32_t>(width), 4);
    putLe(out, static_cast<std::uint32_t>(height), 4); // positive: bottom-up
    putLe(out, 1, 2);           // planes
    putLe(out, 24, 2);          // bits per pixel
    putLe(out, 0, 4);           // BI_RGB
    putLe(out, pixelBytes, 4);
    putLe(out, 2835, 4);        // 72 dpi
    putLe(out, 2835, 4);
    putLe(out, 0, 4);           // no palette
    putLe(out, 0, 4);

    for (int y = height - 1; y >= 0; --y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            out.push_back(line[3 * x + 2]);
            out.push_back(line[3 * x + 1]);
            out.push_back(line[3 * x]);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(out.size());
    return file.write(reinterpret_cast<const char *>(out.data()), size) == size;
}

bool writeJpeg(const QImage &image, const QString &path, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // a broken encoder ends the tool, which is fine here
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

bool writePng(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    return writer.write(image.convertToFormat(QImage::Format_ARGB32));
}

} // namespace picgen
