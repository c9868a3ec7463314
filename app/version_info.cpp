// TVersionInfo: a small ELF section reader and the record's line format ("key=value" between a magic line and END).
#include "app/version_info.h"

#include <QFile>
#include <QList>
#include <cstring>
#include <elf.h>

namespace {

// Finds a named section in a 64-bit ELF file and turns its text into a version record, from which
// the version string is built. Open chains the two steps: a file or section that cannot be read
// comes back as a null array, which the parser refuses because its first line is not this magic
// line, so both kinds of failure end as one false. VersionText reads the parsed record, and Close
// empties it.
const QByteArray Magic = "ZELMAR-VERSION-RECORD";

template <class T>
bool ReadAt(QFile& file, qint64 offset, T& out)
{
    return file.seek(offset) && file.read(reinterpret_cast<char*>(&out), sizeof out) == sizeof out;
}

// "a.b" gives a << 16 | b, each part a 16-bit number.
bool ParseVersionPair(const QByteArray& text, uint32_t& out)
{
    // "1.2" gives 1 << 16 | 2 = 0x00010002; "1", "1.2.3" and "65536.0" are refused, and out then
    // keeps its value.
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 2)
        return false;
    bool okHigh = false, okLow = false;
    const uint high = parts[0].toUInt(&okHigh), low = parts[1].toUInt(&okLow);
    if (!okHigh || !okLow || high > 0xFFFF || low > 0xFFFF)
        return false;
    out = high << 16 | low;
    return true;
}

} // namespace

QByteArray ReadElfSection(const QString& fileName, const QByteArray& sectionName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Elf64_Ehdr header;
    // The structures used here fit only an ELFCLASS64 file with section headers of exactly this
    // size. The index test also turns away a file with no section headers, as 0 >= 0.
    if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shstrndx >= header.e_shnum)
        return {};
    Elf64_Shdr names;
    if (!ReadAt(file, qint64(header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr)), names) ||
        names.sh_size > 1 << 20 || !file.seek(qint64(names.sh_offset)))
        return {};
    const QByteArray table = file.read(qint64(names.sh_size));
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        if (!ReadAt(file, qint64(header.e_shoff + i * sizeof(Elf64_Shdr)), section))
            return {};
        // sh_name is an offset into the name table, checked against the bytes really read;
        // QByteArray ends its data with a zero, so the comparison stops even at a last name cut
        // short.
        if (section.sh_name >= uint64_t(table.size()) || table.constData() + section.sh_name != sectionName)
            continue;
        if (section.sh_size > 1 << 16 || !file.seek(qint64(section.sh_offset)))
            return {};
        QByteArray bytes = file.read(qint64(section.sh_size));
        return bytes.size() == qsizetype(section.sh_size) ? bytes : QByteArray();
    }
    return {};
}

bool ParseVersionRecord(const QByteArray& text, TVersionRecord& record)
{
    // A zero byte ends the record, so whatever follows it in the section is dropped before the
    // split.
    const QList<QByteArray> lines = text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0')).split('\n');
    if (lines.isEmpty() || lines.front() != Magic)
        return false;
    TVersionRecord parsed;
    bool haveMS = false, haveLS = false, ended = false;
    // Kept until the end, since Translation, which picks the string wanted, may come after them.
    QList<QPair<QByteArray, QByteArray>> strings;
    for (qsizetype i = 1; i < lines.size() && !ended; ++i) {
        const QByteArray& line = lines[i];
        if (line == "END") {
            ended = true;
            continue;
        }
        // Splits at the first '=', so a value may hold more of them; a line with none or with an
        // empty key, a blank line included, spoils the whole record.
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            return false;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        if (key == "FileVersionMS")
            haveMS = ParseVersionPair(value, parsed.FileVersionMS);
        else if (key == "FileVersionLS")
            haveLS = ParseVersionPair(value, parsed.FileVersionLS);
        else if (key == "Translation")
            parsed.Translation = QString::fromLatin1(value.split(',').front());
        else
            strings.append({key, value});
    }
    if (!ended || !haveMS || !haveLS)
        return false;
    const QByteArray wanted = parsed.Translation.toLatin1() + ".FileVersion";
    for (const auto& [key, value] : strings)
        if (!parsed.Translation.isEmpty() && key == wanted)
            parsed.FileVersion = QString::fromUtf8(value);
    // Copied only here, so a refused text leaves the caller's record as it was.
    record = parsed;
    return true;
}

bool TVersionInfo::Open(const QString& fileName)
{
    FValid = ParseVersionRecord(ReadElfSection(fileName, ".zelmar_version"), FRecord);
    return FValid;
}

QString TVersionInfo::VersionText() const
{
    if (!FRecord.FileVersion.isEmpty())
        return FRecord.FileVersion;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(FRecord.FileVersionMS >> 16)
        .arg(FRecord.FileVersionMS & 0xFFFF)
        .arg(FRecord.FileVersionLS >> 16)
        .arg(FRecord.FileVersionLS & 0xFFFF);
}

void TVersionInfo::Close()
{
    FValid = false;
    FRecord = {};
}
