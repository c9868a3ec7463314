// Loads a record file made of arbitrary bytes and enters a score into it, checking what must hold for any file;
// shared by the fuzzer and by the test that replays the inputs the fuzzer kept.
#pragma once

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "records/codepage.h"
#include "records/name_form.h"
#include "records/record_file.h"
#include "records/record_form.h"
#include "ui/modal.h"

// One input, as the fuzzer lays it out:
//   byte 0      bit 0 set: the rest is table text, scrambled here; clear: the rest is the file's bytes as stored
//   bytes 1-4   the score to enter, a little-endian signed 32-bit integer
//   byte 5      the length of the name typed (modulo 32), then the name's bytes in code page 1251
//   the rest    the file
struct TRecordInput {
    bool PlainText = false;
    int32_t Score = 0;
    std::string Name;
    std::string File;

    static TRecordInput Parse(std::string_view bytes)
    {
        TRecordInput in;
        auto take = [&bytes](std::size_t n) {
            const std::string_view part = bytes.substr(0, std::min(n, bytes.size()));
            bytes.remove_prefix(part.size());
            return part;
        };
        const std::string_view flags = take(1);
        in.PlainText = !flags.empty() && (static_cast<unsigned char>(flags[0]) & 1u);
        const std::string_view score = take(4);
        uint32_t raw = 0;
        for (std::size_t i = 0; i < score.size(); ++i)
            raw |= static_cast<uint32_t>(static_cast<unsigned char>(score[i])) << (8 * i);
        in.Score = static_cast<int32_t>(raw);
        const std::string_view length = take(1);
        in.Name = std::string(take(length.empty() ? 0 : static_cast<unsigned char>(length[0]) % 32));
        in.File = std::string(bytes);
        if (in.PlainText)
            Scramble(in.File);
        return in;
    }
};

// The window that runs AddResult, a folder for its file, and a name dialog that answers with the input's name.
class TRecordFileCheck : private ModalRunner {
public:
    TRecordFileCheck()
        : FDir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zelmar-check-XXXXXX") : QString())
    {
        FPath = FDir.filePath(QString::fromLatin1(RecordFileName));
        FForm.SetRecordPath(FPath);
        SetModalRunner(this);
    }
    ~TRecordFileCheck() override { SetModalRunner(nullptr); }
    TRecordFileCheck(const TRecordFileCheck&) = delete;
    TRecordFileCheck& operator=(const TRecordFileCheck&) = delete;

    bool Ready() const { return FDir.isValid(); }
    // The table as the last check left it in the records window.
    const TRecordLines& Records() const { return FForm.Records(); }

    // The first property the input breaks, or an empty text when all hold.
    std::string Check(std::string_view bytes)
    {
        const TRecordInput in = TRecordInput::Parse(bytes);
        FName = in.Name;

        std::string text = in.File;
        Scramble(text);
        std::string again = text;
        Scramble(again);
        if (again != in.File)
            return "scrambling twice does not give the file back";

        const TRecordLines lines = SplitRecords(text);
        if (lines.empty())
            return "a text split into no lines";
        if (JoinRecords(lines) != text)
            return "joining the split lines does not give the text back";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.find("\r\n") != std::string::npos)
                return "line " + std::to_string(i) + " holds a line break";
            if (LineScore(line) != LineScore(std::string_view(line).substr(0, 5)))
                return "the score of line " + std::to_string(i) + " depends on more than its first five characters";
            // The window shows only the first lines; decoding is checked where it is used.
            if (i < 64 && EncodeCp1251(DecodeCp1251(line)) != WithUnknownAsQuestionMark(line))
                return "line " + std::to_string(i) + " does not survive decoding and encoding";
        }
        const std::string field = RecordLine(in.Score, in.Name);
        if (in.Score >= -9999 && in.Score <= 99999 && LineScore(field) != in.Score)
            return "the record line of " + std::to_string(in.Score) + " does not rank by its score";
        if (field.find('\r') != std::string::npos || field.find('\n') != std::string::npos)
            return "a record line holds CR or LF";

        if (!WriteFile(in.File))
            return "";
        TRecordLines loaded;
        if (!LoadRecordFile(FPath, loaded))
            return "a readable file was reported unreadable";
        if (loaded != lines)
            return "LoadRecordFile gives other lines than the file holds";

        // AddResult as a finished game calls it, with the name dialog answering.
        FAsked = 0;
        FForm.AddResult(in.Score);
        TRecordLines expected = lines;
        const auto lower = std::find_if(expected.begin(), expected.end(),
                                        [&](const std::string& line) { return LineScore(line) < in.Score; });
        if (lower == expected.end()) {
            if (FAsked != 0)
                return "the name was asked for a score that beats no line";
        } else {
            if (FAsked != 1)
                return "the name was asked " + std::to_string(FAsked) + " times for a score that beats a line";
            expected.insert(lower, RecordLine(in.Score, FTyped));
            if (expected.size() > 10)
                expected.pop_back();
        }
        if (FForm.Records() != expected)
            return "AddResult left other lines than expected";
        std::string stored = JoinRecords(expected);
        Scramble(stored);
        if (ReadFile() != stored)
            return "AddResult saved other bytes than the scrambled table";
        return "";
    }

private:
    int Run(QDialog& dialog) override
    {
        ++FAsked;
        if (auto* form = dynamic_cast<TNameForm*>(&dialog)) {
            form->NameEdit->setText(DecodeCp1251(FName));
            FTyped = EncodeCp1251(form->NameEdit->text());
        }
        return mrOk;
    }

    static std::string WithUnknownAsQuestionMark(std::string line)
    {
        // 0x98 is the one byte of code page 1251 without a character.
        std::replace(line.begin(), line.end(), '\x98', '?');
        return line;
    }

    bool WriteFile(const std::string& bytes)
    {
        QFile file(FPath);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    }

    std::string ReadFile()
    {
        QFile file(FPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray data = file.readAll();
        return std::string(data.constData(), static_cast<std::size_t>(data.size()));
    }

    QTemporaryDir FDir;
    QString FPath;
    TRecordForm FForm;
    std::string FName;
    std::string FTyped;
    int FAsked = 0;
};
