// The record file's format: lines and their joining, the record line, the score of a line, the scrambling.
#include <gtest/gtest.h>

#include <random>

#include "engine/random.h"
#include "tests/records/records_support.h"

namespace {

// Checks the table's text form and its scrambling on strings in memory, from the lines up to the
// file's bytes. Lines are joined into one text and split again, scores are written into a field
// and read back from the first five characters, and the joined text is scrambled with draws of
// TRandom from ScrambleSeed. Expected values are written out where the format is fixed, and
// computed from a second generator where the draws matter. The random inputs have fixed seeds, so
// a failure comes back on the next run.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

std::string RandomBytes(std::mt19937& rng, size_t size)
{
    // The distribution is over int, as the standard allows no character type there; the cast keeps
    // the eight bits of 0 to 255.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string data(size, '\0');
    for (char& c : data)
        c = static_cast<char>(byte(rng));
    return data;
}

// The generator as it stands after seeding with the scramble seed and making n draws.
uint32_t StateAfterDraws(size_t n)
{
    TRandom scrambler(ScrambleSeed);
    for (size_t i = 0; i < n; ++i)
        scrambler.Random(256);
    return scrambler.RandSeed;
}

} // namespace

TEST(DefaultTable, HoldsTheTenLinesInOrderIn150Bytes)
{
    const QStringList expected{
        "17290 Абдурасул", "16550 Шеннон",  "13280 Кузьма",         "11320 Митрич",  "10980 Савелий",
        " 9950 Антон",     " 9330 Сонечка", " 8720 Петр Петрович", " 8760 Учитель", " 8530 Барсик",
    };
    EXPECT_EQ(Readable(DefaultRecords()), expected);
    // The ten lines take 132 bytes at one byte a letter, and nine CR LF pairs add 18: no pair
    // follows the last line.
    EXPECT_EQ(JoinRecords(DefaultRecords()).size(), 150u);
}

TEST(TableText, OnlyThePairCrLfSeparatesLines)
{
    // There is at least one line, so the empty text is one empty line, and a pair at the end opens
    // another. A CR or LF outside a pair stays in its line: in a, CR, CR, LF, b the first CR
    // belongs to a. Only so can joining give back the same bytes.
    const struct {
        std::string text;
        TRecordLines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\n", {"a", ""}},
        {"\r\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\nc", {"a\rb\nc"}},
        {"a\r\r\nb", {"a\r", "b"}},
        {"a\n\r\nb", {"a\n", "b"}},
        {"\n\r", {"\n\r"}},
        {"x\r\n\n\ry", {"x", "\n\ry"}},
        {Bytes({0, 13, 10, 0}), {Bytes({0}), Bytes({0})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(SplitRecords(c.text), c.lines);
        EXPECT_EQ(JoinRecords(c.lines), c.text);
    }
}

TEST(TableText, SplitAndJoinAreInversesOnAnyBytes)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 3);
    for (size_t size = 0; size < 200; ++size) {
        // Mostly CR and LF, so that pairs, lone breaks and runs of them all occur.
        std::string text(size, '\0');
        // A draw of 0 to 3 lands on CR or LF. One time in four 2 is added, which carries 2 and 3
        // on to a and b, so about one character in eight is a letter.
        for (char& c : text)
            c = "\r\n\r\nab"[pick(rng) + (pick(rng) == 0 ? 2 : 0)];
        EXPECT_EQ(JoinRecords(SplitRecords(text)), text);
    }
}

TEST(RecordLine, ScoreFieldIsAtLeastSixCharactersEndingInABlank)
{
    // The number is padded on the left to five characters and one blank follows. A longer number
    // is not cut but moves the name to the right: INT32_MIN takes twelve characters with its
    // blank.
    const struct {
        int32_t score;
        std::string field;
    } cases[] = {
        {5, "    5 "},     {42, "   42 "},     {360, "  360 "},       {8530, " 8530 "},
        {17290, "17290 "}, {-50, "  -50 "},   {123456, "123456 "},  {0, "    0 "},
        {-9999, "-9999 "}, {-10000, "-10000 "}, {INT32_MIN, "-2147483648 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(ScoreField(c.score), c.field);
        EXPECT_EQ(RecordLine(c.score, "Vasya"), c.field + "Vasya");
    }
}

TEST(RecordLine, EmptyNameLeavesTheScoreFieldAlone)
{
    EXPECT_EQ(RecordLine(100, ""), "  100 ");
}

TEST(RecordLine, LineBreaksInTheNameBecomeBlanksSoTheLineStaysOne)
{
    // Each CR and each LF gives a blank of its own, so the pair after a leaves two.
    const std::string line = RecordLine(900, "a\r\nb\rc\nd\r\n");
    EXPECT_EQ(line, "  900 a  b c d  ");
    EXPECT_EQ(SplitRecords(JoinRecords({line, "  800 x"})).size(), 2u);
}

TEST(LineScore, ReadsTheFirstFiveCharactersAsAWholeNumber)
{
    // The cut to five characters comes first, and what is left must be a number to its end, with
    // blanks allowed only in front. So 123456 reads as 12345 and -10000 as -1000, while "85 30"
    // gives 0. A dollar sign starts a hexadecimal number without a sign: $1F is 31, but "$1F x"
    // keeps its blank and x within the five and gives 0.
    const struct {
        std::string line;
        int32_t score;
    } cases[] = {
        {"17290 Абдурасул", 17290},
        {" 8530 Барсик", 8530},
        {" 8530 x", 8530},
        {"    5 a", 5},
        {"  -50 minus", -50},
        {"123456 long", 12345},
        {"-10000 x", -1000},
        {"+5", 5},
        {"   +5 x", 5},
        {"-50", -50},
        {"$1F", 31},
        {"$1f", 31},
        {"$1F x", 0},
        {"$FFFF", 65535},
        {"00042", 42},
        {"42", 42},
        {"", 0},
        {"     ", 0},
        {"      8530", 0},
        {"Барсик", 0},
        {"abc", 0},
        {"+", 0},
        {"-", 0},
        {"  -  x", 0},
        {"$", 0},
        {"$G1", 0},
        {"-$1F", 0},
        {"$-1", 0},
        {"12a45", 0},
        {"  1a", 0},
        {"1 2", 0},
        {"85 30", 0},
        {"\t8530", 0},
        {"8530\r", 0},
        {"0x1F", 0},
        {"--5", 0},
        {"+-5", 0},
        {Bytes({0, '1', '2'}), 0},
        {std::string("\xA0") + "123", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        EXPECT_EQ(LineScore(c.line), c.score);
    }
}

TEST(LineScore, RanksEveryFormattedScoreByItsFirstFiveCharacters)
{
    // 99999 and -9999 are the widest scores that five characters hold; past them the score read
    // back is no longer the one written.
    for (const int32_t score : {0, 1, 99, 8530, 17290, 99999, -1, -9999})
        EXPECT_EQ(LineScore(RecordLine(score, "x")), score) << score;
}

TEST(Scrambling, TheDefaultTablesFileBeginsWithTheseBytes)
{
    // Tables written by earlier versions must load: the scramble stream may never change.
    const std::string expected =
        Bytes({0x62, 0xD6, 0xB3, 0x9A, 0x11, 0x99, 0xA2, 0x1B, 0x3B, 0xC5, 0x0D, 0x22, 0x82, 0x56, 0x4E});
    std::string file = JoinRecords(DefaultRecords());
    Scramble(file);
    EXPECT_EQ(file.substr(0, expected.size()), expected);
}

TEST(Scrambling, TwiceGivesTheDataBack)
{
    std::mt19937 rng(11);
    for (const size_t size : {0, 1, 2, 150, 1000, 70000}) {
        const std::string data = RandomBytes(rng, size);
        std::string copy = data;
        Scramble(copy);
        // An empty text cannot change and one of a byte or two may meet draws of 0, so only the
        // longer ones must differ.
        if (size >= 150) {
            EXPECT_NE(copy, data);
        }
        Scramble(copy);
        EXPECT_EQ(copy, data) << size;
    }
}

TEST(Scrambling, TextsAgreeingInTheirFirstKBytesGiveFilesAgreeingInKBytes)
{
    const std::string table = JoinRecords(DefaultRecords());
    for (size_t k = 0; k < table.size(); k += 7) {
        std::string other = table;
        // XOR with a value other than 0 is sure to change byte k. The files must then differ in
        // that byte alone, which shows that no byte's scrambling depends on the text before it.
        other[k] = static_cast<char>(other[k] ^ 0x5A);
        const std::string a = Scrambled(table);
        const std::string b = Scrambled(other);
        EXPECT_EQ(a.substr(0, k), b.substr(0, k));
        EXPECT_NE(a[k], b[k]);
        EXPECT_EQ(a.substr(k + 1), b.substr(k + 1));
    }
}

TEST(Scrambling, LeavesTheGameGeneratorOneDrawPerByteAfterTheSeed)
{
    for (const size_t n : {0, 1, 150, 4097}) {
        TRandom game(12345);
        // The expected state is counted from ScrambleSeed, so the game's own 12345 must be gone
        // even when n is 0.
        LeaveGeneratorAsSaved(game, n);
        EXPECT_EQ(game.RandSeed, StateAfterDraws(n)) << n;
    }
}

TEST(Scrambling, EachByteTakesTheDrawOfItsPosition)
{
    // The stream depends on the position alone: a zero text shows the draws themselves, over a stretch long
    // enough that any draw out of turn would show.
    std::string zeros(70000, '\0');
    Scramble(zeros);
    TRandom draws(ScrambleSeed);
    // The size stands for "none found". The loop stops at the first wrong byte, so a broken stream
    // gives one failure with its position and not thousands.
    size_t firstOff = zeros.size();
    for (size_t i = 0; i < zeros.size() && firstOff == zeros.size(); ++i)
        if (static_cast<unsigned char>(zeros[i]) != draws.Random(256))
            firstOff = i;
    EXPECT_EQ(firstOff, zeros.size()) << "the first byte that is not its position's draw";
}
