// DecodeJpeg: libjpeg with its faults and warnings turned into a failed decode.
#include "app/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

struct DecodeErrors {
    jpeg_error_mgr Manager; // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf Escape;
};

// libjpeg's own handler calls exit(); ours jumps back into RunDecode, which then fails.
[[noreturn]] void LeaveDecode(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<DecodeErrors*>(info->err)->Escape, 1);
}

// A warning means damaged data (a truncated file would be padded with grey): no picture then.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0)
        LeaveDecode(info);
}

void Silence(j_common_ptr) {}

bool SideIsSane(JDIMENSION side) { return side > 0 && side <= static_cast<JDIMENSION>(MaxJpegSide); }

// Runs libjpeg over the bytes into image. Only plain locals live here, so a jump skips no destructor.
bool RunDecode(jpeg_decompress_struct& info, DecodeErrors& errors, const QByteArray& bytes, QImage& image)
{
    if (setjmp(errors.Escape) != 0)
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SideIsSane(info.image_width) || !SideIsSane(info.image_height))
        return false;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != (grey ? 1 : 3))
        return false;
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

std::optional<QImage> DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    jpeg_decompress_struct info{};
    DecodeErrors errors{};
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = LeaveDecode;
    errors.Manager.emit_message = OnMessage;
    errors.Manager.output_message = Silence;
    QImage image;
    const bool decoded = RunDecode(info, errors, bytes, image);
    jpeg_destroy_decompress(&info);
    if (!decoded)
        return std::nullopt;
    return image;
}
