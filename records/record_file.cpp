// The record file's format and its reading and writing; every failure is absorbed here.
#include "records/record_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/random.h"
#include "records/table_folder.h"

namespace {

constexpr size_t ScoreChars = 5;
constexpr size_t EnteredLineRoom = 4096;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Digits in the given base, at least one and nothing else, within the range of a signed 32-bit int.
std::optional<int64_t> ParseDigits(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    int64_t value = 0;
    for (const char c : digits) {
        const int digit = base == 16 ? HexValue(c) : (IsDigit(c) ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Checked after each digit, so value * base stays far inside 64 bits. The limit is one
        // above INT32_MAX to let 2147483648 through for -2147483648; the caller refuses it without
        // the sign.
        if (value > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    return value;
}

// The runtime's whole-number text: an optional sign and decimal digits, or "$" and hexadecimal digits.
std::optional<int32_t> ParseWholeNumber(std::string_view text)
{
    std::optional<int64_t> value;
    bool negative = false;
    // The sign belongs to the decimal form alone: $FF is 255, while -$FF and $-1 are no numbers.
    if (!text.empty() && text.front() == '$') {
        value = ParseDigits(text.substr(1), 16);
    } else {
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        value = ParseDigits(text, 10);
    }
    if (!value)
        return std::nullopt;
    const int64_t signedValue = negative ? -*value : *value;
    if (signedValue > INT32_MAX || signedValue < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(signedValue);
}

// The file's content when it is a regular file within the cap; a pipe or a device could block or never end.
std::optional<std::string> ReadWholeFile(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; ReadRecordBytes then
    // refuses the pipe by its type.
    const TFd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid())
        return std::nullopt;
    return ReadRecordBytes(file.Get());
}

} // namespace

QString DefaultRecordPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(RecordFileName);
}

const TRecordLines& DefaultRecords()
{
    // Built at the first call, which can throw when memory is short, so LoadRecordFile asks for it
    // inside a try.
    static const TRecordLines lines{
        "17290 \xC0\xE1\xE4\xF3\xF0\xE0\xF1\xF3\xEB",  // Абдурасул
        "16550 \xD8\xE5\xED\xED\xEE\xED",  // Шеннон
        "13280 \xCA\xF3\xE7\xFC\xEC\xE0",  // Кузьма
        "11320 \xCC\xE8\xF2\xF0\xE8\xF7",  // Митрич
        "10980 \xD1\xE0\xE2\xE5\xEB\xE8\xE9",  // Савелий
        " 9950 \xC0\xED\xF2\xEE\xED",  // Антон
        " 9330 \xD1\xEE\xED\xE5\xF7\xEA\xE0",  // Сонечка
        " 8720 \xCF\xE5\xF2\xF0 \xCF\xE5\xF2\xF0\xEE\xE2\xE8\xF7",  // Петр Петрович
        " 8760 \xD3\xF7\xE8\xF2\xE5\xEB\xFC",  // Учитель
        " 8530 \xC1\xE0\xF0\xF1\xE8\xEA",  // Барсик
    };
    return lines;
}

size_t JoinedSize(const TRecordLines& lines) noexcept { return lines.Text().size(); }

std::string JoinRecords(const TRecordLines& lines) { return lines.Text(); }

TRecordLines SplitRecords(std::string_view text) { return TRecordLines::FromText(std::string(text)); }

void Scramble(std::string& data)
{
    // A fresh generator each time ties each byte's mask to its position alone, so a second pass
    // repeats the same masks and cancels them.
    TRandom scrambler(ScrambleSeed);
    scrambler.XorWithByteDraws(data);
}

std::string ScrambledBlanks(size_t from, size_t to)
{
    std::string blanks(to > from ? to - from : 0, ' ');
    TRandom scrambler(ScrambleSeed);
    scrambler.SkipRandomSteps(from);
    scrambler.XorWithByteDraws(blanks);
    return blanks;
}

void LeaveGeneratorAsSaved(TRandom& random, size_t bytes)
{
    random.RandSeed = ScrambleSeed;
    random.SkipRandomSteps(bytes);
}

std::optional<std::string> ReadRecordBytes(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<uint64_t>(st.st_size) > RecordFileCap)
        return std::nullopt;
    std::string data;
    // Room for the result a game enters, so that entering it does not copy the whole table.
    data.reserve(static_cast<size_t>(st.st_size) + EnteredLineRoom);
    data.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t got = ::pread(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        done += static_cast<size_t>(got);
    }
    return data;
}

int32_t LineScore(std::string_view line)
{
    std::string_view field = line.substr(0, ScoreChars);
    // Only leading blanks are dropped: "  950" scores 950, but "950 A" is no whole number and
    // scores 0.
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    return ParseWholeNumber(field).value_or(0);
}

std::string ScoreField(int32_t score)
{
    std::string field = std::to_string(score) + ' ';
    // 950 makes "950 ", which gets two blanks to reach six characters; 123456 with its blank is
    // already seven and stays.
    if (field.size() < ScoreChars + 1)
        field.insert(0, ScoreChars + 1 - field.size(), ' ');
    return field;
}

std::string RecordLine(int32_t score, std::string_view name)
{
    std::string line = ScoreField(score);
    line.reserve(line.size() + name.size());
    for (const char c : name)
        line += (c == '\r' || c == '\n') ? ' ' : c;
    return line;
}

bool LoadRecordFile(const QString& path, TRecordLines& lines) noexcept
{
    bool readable = true;
    try {
        lines.clear();
        if (QFileInfo::exists(path)) {
            std::optional<std::string> text = ReadWholeFile(path);
            readable = text.has_value();
            if (readable) {
                Scramble(*text);
                lines = TRecordLines::FromText(std::move(*text));
            }
        }
    } catch (...) {
        readable = false;
    }
    if (!readable)
        lines.clear();
    try {
        if (lines.empty())
            lines = DefaultRecords();
    } catch (...) {
        // Not even the defaults fit in memory; the empty list is all there is.
    }
    return readable;
}
