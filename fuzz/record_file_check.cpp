// TRecordFileCheck: the properties of the record file, its lines and the entry of a result under the table's locks.
#include "fuzz/record_file_check.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <algorithm>

#include "engine/random.h"
#include "records/codepage.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/support/table_waits.h"

namespace {

// Cuts up to n bytes off the front and moves the view past them. Short input gives a short part
// and no fault: asked for 4 with 2 left, it returns 2.
std::string_view Take(std::string_view& bytes, std::size_t n)
{
    const std::string_view part = bytes.substr(0, std::min(n, bytes.size()));
    bytes.remove_prefix(part.size());
    return part;
}

std::string WithUnknownAsQuestionMark(std::string line)
{
    // 0x98 is the one byte of code page 1251 without a character.
    std::replace(line.begin(), line.end(), '\x98', '?');
    return line;
}

std::string Stored(const TRecordLines& lines)
{
    std::string text = JoinRecords(lines);
    // Scrambling undoes itself, so the same call makes stored bytes from text and text from stored
    // bytes.
    Scramble(text);
    return text;
}

uint32_t GeneratorAfter(size_t bytes)
{
    // Starts from ScrambleSeed, so where the game's generator stood before plays no part. The
    // draws are made one by one, and Random(256) uses exactly one word each time, which makes one
    // step per byte.
    TRandom scrambler(ScrambleSeed);
    for (size_t i = 0; i < bytes; ++i)
        scrambler.Random(256);
    return scrambler.RandSeed;
}

} // namespace

TRecordInput TRecordInput::Parse(std::string_view bytes)
{
    TRecordInput in;
    const std::string_view flags = Take(bytes, 1);
    const unsigned flagBits = flags.empty() ? 0u : static_cast<unsigned char>(flags[0]);
    in.PlainText = flagBits & 1u;
    in.OtherGame = flagBits & 2u;
    const std::string_view score = Take(bytes, 4);
    uint32_t raw = 0;
    // The lowest byte comes first: 01 02 gives 513. Bytes the input lacks count as zero, and FF
    // four times gives -1.
    for (std::size_t i = 0; i < score.size(); ++i)
        raw |= static_cast<uint32_t>(static_cast<unsigned char>(score[i])) << (8 * i);
    in.Score = static_cast<int32_t>(raw);
    const std::string_view length = Take(bytes, 1);
    // The length is taken modulo 32: a byte of 33 asks for one byte of name.
    in.Name = std::string(Take(bytes, length.empty() ? 0 : static_cast<unsigned char>(length[0]) % 32));
    if (in.OtherGame) {
        // The half is rounded down: of 5 bytes left, File gets 2 and OtherFile 3.
        in.File = std::string(Take(bytes, bytes.size() / 2));
        in.OtherFile = std::string(bytes);
    } else {
        in.File = std::string(bytes);
    }
    if (in.PlainText) {
        // Table text is turned into stored form here, so that Check can treat both kinds of input
        // alike.
        Scramble(in.File);
        Scramble(in.OtherFile);
    }
    return in;
}

TRecordFileCheck::TRecordFileCheck()
    : FDir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zelmar-check-XXXXXX") : QString()),
      FForm(std::make_unique<TRecordForm>())
{
    FPath = FDir.filePath(QString::fromLatin1(RecordFileName));
    FForm->SetRecordPath(FPath);
    FForm->SetGenerator(FGame);
    // Dialogs that go through the runner are answered by Run from now on, with no user to wait
    // for.
    SetModalRunner(this);
}

// The runner is withdrawn before the members go, or a later dialog would call into a destroyed
// object.
TRecordFileCheck::~TRecordFileCheck() { SetModalRunner(nullptr); }

const TRecordLines& TRecordFileCheck::Records() const { return FForm->Records(); }

std::string TRecordFileCheck::Check(std::string_view bytes)
{
    // Kept in a member because Run needs the name and the other game's file while the prompt is
    // open.
    FInput = TRecordInput::Parse(bytes);
    std::string text = FInput.File;
    Scramble(text);
    std::string again = text;
    Scramble(again);
    if (again != FInput.File)
        return "scrambling twice does not give the file back";
    if (std::string broken = CheckLines(FInput, text); !broken.empty())
        return broken;
    // A file that cannot be written says nothing about the input, so it counts as no breach.
    if (!WriteFile(FInput.File))
        return "";
    TRecordLines loaded;
    if (!LoadRecordFile(FPath, loaded))
        return "a readable file was reported unreadable";
    if (loaded != SplitRecords(text))
        return "LoadRecordFile gives other lines than the file holds";
    return CheckEntry(FInput, loaded);
}

std::string TRecordFileCheck::CheckLines(const TRecordInput& in, const std::string& text) const
{
    const TRecordLines lines = SplitRecords(text);
    if (lines.empty())
        return "a text split into no lines";
    if (JoinRecords(lines) != text)
        return "joining the split lines does not give the text back";
    if (JoinedSize(lines) != text.size())
        return "the joined size is not the text's";
    std::size_t i = 0;
    for (auto it = lines.begin(); it != lines.end(); ++it, ++i) {
        const std::string line(*it);
        if (line.find("\r\n") != std::string::npos)
            return "line " + std::to_string(i) + " holds a line break";
        if (LineScore(line) != LineScore(std::string_view(line).substr(0, 5)))
            return "the score of line " + std::to_string(i) + " depends on more than its first five characters";
        // The window shows only the first lines; decoding is checked where it is used.
        if (i < 20 && EncodeCp1251(DecodeCp1251(line)) != WithUnknownAsQuestionMark(line))
            return "line " + std::to_string(i) + " does not survive decoding and encoding";
    }
    const std::string field = RecordLine(in.Score, in.Name);
    // Five characters hold -9999 to 99999, and a line's score may depend on no more than five, so
    // ranking is required only in that range.
    if (in.Score >= -9999 && in.Score <= 99999 && LineScore(field) != in.Score)
        return "the record line of " + std::to_string(in.Score) + " does not rank by its score";
    if (field.find('\r') != std::string::npos || field.find('\n') != std::string::npos)
        return "a record line holds CR or LF";
    return "";
}

std::string TRecordFileCheck::CheckEntry(const TRecordInput& in, const TRecordLines& before)
{
    // Finds the first line with a lower score, so a tie goes below: 300 entered into 500, 300, 100
    // lands before the 100.
    const auto lowerIn = [&in](TRecordLines& lines) {
        return std::find_if(lines.begin(), lines.end(), [&](std::string_view line) { return LineScore(line) < in.Score; });
    };
    TRecordLines first = before;
    const bool asks = lowerIn(first) != first.end();
    FAsked = 0;
    FTold = 0;
    AddResultAndWait(*FForm, in.Score);
    if (FTold != 0)
        return "a result on a readable, writable table was not kept";
    if (FAsked != (asks ? 1 : 0))
        return "the name was asked " + std::to_string(FAsked) + " times where " + (asks ? "once" : "never") + " was right";

    // The result goes into the table as it is on disk at the save, which another game may have changed.
    TRecordLines expected = before;
    // The other game's file is written by Run at the name prompt; without a prompt the table on
    // disk stays the first one.
    if (asks && in.OtherGame) {
        std::string other = in.OtherFile;
        Scramble(other);
        expected = SplitRecords(other);
    }
    // Looked up afresh, because the other game's table may have no lower score; then the name was
    // asked but nothing is entered.
    const auto lower = lowerIn(expected);
    const bool entered = asks && lower != expected.end();
    if (entered) {
        expected.insert(lower, RecordLine(in.Score, FTyped));
        // One line at most is dropped: 10 lines become 11 and then 10, while a table of 14 stays
        // at 14.
        if (expected.size() > 10)
            expected.pop_back();
    }
    if (FForm->Records() != expected)
        return "AddResult left other lines than the table on disk with the result entered";
    const std::string onDisk = ReadFile();
    // Three outcomes: the new table scrambled, the other game's bytes untouched, or the input's
    // own bytes untouched.
    if (entered ? onDisk != Stored(expected) : onDisk != (asks && in.OtherGame ? in.OtherFile : in.File))
        return entered ? "AddResult saved other bytes than the scrambled table" : "a table that took no result was changed";
    if (FGame.RandSeed != GeneratorAfter(JoinedSize(expected)))
        return "the generator does not stand where saving the table leaves it";
    if (QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
        QStringList{QString::fromLatin1(RecordFileName)})
        return "a temporary file was left beside the table";
    return "";
}

int TRecordFileCheck::Run(QDialog& dialog)
{
    if (auto* form = dynamic_cast<TNameForm*>(&dialog)) {
        ++FAsked;
        form->NameEdit->setText(DecodeCp1251(FInput.Name));
        // Read back from the field, which may hold something other than the text set.
        FTyped = EncodeCp1251(form->NameEdit->text());
        // Another game saves while this one's prompt is open.
        if (FInput.OtherGame)
            WriteFile(FInput.OtherFile);
    } else if (dynamic_cast<QMessageBox*>(&dialog)) {
        ++FTold;
    }
    return mrOk;
}

bool TRecordFileCheck::WriteFile(const std::string& bytes) const
{
    QFile file(FPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

std::string TRecordFileCheck::ReadFile() const
{
    QFile file(FPath);
    // A file that cannot be opened reads as empty, which CheckEntry sees as a mismatch unless it
    // expects an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}
