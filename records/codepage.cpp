// Code page 1251 through glibc's iconv, with one replacement per character iconv cannot convert.
#include "records/codepage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// One conversion descriptor for the length of one conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (Valid())
            iconv_close(FHandle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at a sequence it cannot convert, leaving `in` on it.
    bool Convert(std::string_view& in, std::string& out)
    {
        if (!Valid())
            return false;
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            size_t srcLeft = in.size();
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t done = iconv(FHandle, &src, &srcLeft, &dst, &dstLeft);
            const int error = errno;
            out.append(buffer, dst);
            in.remove_prefix(in.size() - srcLeft);
            if (done == static_cast<size_t>(-1) && error != E2BIG)
                return false;
        }
        return true;
    }

private:
    bool Valid() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

    iconv_t FHandle;
};

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The length of the UTF-8 sequence that starts with this byte.
size_t Utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    if (byte >= 0xC0)
        return 2;
    return 1;
}

// glibc's iconv drops the tag characters U+E0000 to U+E007F (F3 A0 80 80 to F3 A0 81 BF) without an error,
// so they are made '?' before it sees them, like every other character the code page lacks.
bool IsTagCharacter(std::string_view utf8)
{
    return utf8.size() >= 4 && utf8[0] == '\xF3' && utf8[1] == '\xA0' && (utf8[2] == '\x80' || utf8[2] == '\x81');
}

std::string TagsAsQuestionMarks(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    while (!utf8.empty()) {
        const bool tag = IsTagCharacter(utf8);
        result += tag ? '?' : utf8.front();
        utf8.remove_prefix(tag ? 4 : 1);
    }
    return result;
}

} // namespace

QString DecodeCp1251(std::string_view bytes)
{
    Converter converter("UTF-8", "CP1251");
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    while (!converter.Convert(bytes, utf8) && !bytes.empty()) {
        // Without a converter ASCII still reads; any other unconvertible byte shows as unknown.
        if (IsAscii(bytes.front()))
            utf8 += bytes.front();
        else
            utf8 += "\xEF\xBF\xBD";
        bytes.remove_prefix(1);
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string EncodeCp1251(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string untagged = TagsAsQuestionMarks(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    std::string_view rest(untagged);
    Converter converter("CP1251", "UTF-8");
    std::string bytes;
    bytes.reserve(rest.size());
    while (!converter.Convert(rest, bytes) && !rest.empty()) {
        // A character the code page lacks becomes one '?' for the whole character.
        bytes += IsAscii(rest.front()) ? rest.front() : '?';
        rest.remove_prefix(std::min(Utf8Length(rest.front()), rest.size()));
    }
    return bytes;
}
