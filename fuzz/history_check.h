// Reads a history made of arbitrary bytes, whole and in pieces, and appends a game to it, checking what must
// hold for any file; shared by the fuzzer and by the test that replays the inputs it kept.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <string_view>

// The input is the file itself; its first byte also sets the size of the pieces it is fed in.
class THistoryCheck {
public:
    bool Ready() const { return FDir.isValid(); }
    // The first property the input breaks, or an empty text when all hold.
    std::string Check(std::string_view bytes);

private:
    QTemporaryDir FDir;
};
