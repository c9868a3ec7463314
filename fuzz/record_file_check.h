// Loads a record file made of arbitrary bytes and enters a score into it, checking what must hold for any file;
// shared by the fuzzer and by the test that replays the inputs the fuzzer kept.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "records/record_file.h"
#include "core/modal.h"

class TResultDesk;


// One input, as the fuzzer lays it out:
//   byte 0      bit 0 set: the rest is table text, scrambled here; clear: the rest is the file's bytes as stored
//               bit 1 set: another game saves while the name is asked: the file's second half is what it leaves
//               bit 2 set: the table is written in place and the save stops before its last step, as a kill there
//               would stop it
//   bytes 1-4   the score to enter, a little-endian signed 32-bit integer
//   byte 5      the length of the name typed (modulo 32), then the name's bytes in code page 1251
//   the rest    the file
struct TRecordInput {
    bool PlainText = false;
    int32_t Score = 0;
    std::string Name;
    std::string File;
    // What another game leaves in the file while the prompt is open, when it saves then.
    bool OtherGame = false;
    std::string OtherFile;
    bool CutShort = false;

    static TRecordInput Parse(std::string_view bytes);
};

// The window that runs AddResult, a folder for its file, and a name dialog that answers with the input's name.
class TRecordFileCheck : private ModalRunner {
public:
    TRecordFileCheck();
    ~TRecordFileCheck() override;
    TRecordFileCheck(const TRecordFileCheck&) = delete;
    TRecordFileCheck& operator=(const TRecordFileCheck&) = delete;

    bool Ready() const { return FDir.isValid(); }
    // The table as the last check left it in the records window.
    const TRecordLines& Records() const;

    // The first property the input breaks, or an empty text when all hold.
    std::string Check(std::string_view bytes);

private:
    int Run(QDialog& dialog) override;
    std::string CheckLines(const TRecordInput& in, const std::string& text) const;
    std::string CheckEntry(const TRecordInput& in, const TRecordLines& before);
    std::string CheckCutShort(const TRecordLines& saved, const TRecordLines& expected) const;
    // Makes the file one the game writes in place, or one it replaces again.
    void WriteInPlace(bool inPlace) const;
    bool WriteFile(const std::string& bytes) const;
    std::string ReadFile() const;

    QTemporaryDir FDir;
    QString FPath;
    // The game's generator, which the records window moves on.
    TRandom FGame;
    std::unique_ptr<TResultDesk> FForm;
    TRecordInput FInput;
    std::string FTyped;
    int FAsked = 0;
    int FTold = 0;
};
