// Code page 1251 text shown in and typed into the widgets.
#include <gtest/gtest.h>

#include "records/codepage.h"

TEST(CodePage, CyrillicRoundTrips)
{
    const QString text = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя №");
    const std::string bytes = EncodeCp1251(text);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(text.size()));
    EXPECT_EQ(bytes.substr(0, 3), "\xC0\xC1\xC2");
    EXPECT_EQ(DecodeCp1251(bytes), text);
}

TEST(CodePage, EveryByteButTheHoleRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != 0x98)
            all += static_cast<char>(b);
    const QString text = DecodeCp1251(all);
    EXPECT_EQ(text.size(), static_cast<qsizetype>(all.size()));
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(EncodeCp1251(text), all);
}

TEST(CodePage, TheByteWithoutACharacterShowsAsUnknown)
{
    EXPECT_EQ(DecodeCp1251("a\x98" "b\x98\x98"), QStringLiteral("a\uFFFDb\uFFFD\uFFFD"));
    EXPECT_EQ(DecodeCp1251("\x98"), QStringLiteral("\uFFFD"));
}

// A name typed in any script keeps the letters the code page has; every other character is one "?".
TEST(CodePage, ACharacterTheCodePageLacksIsStoredAsOneQuestionMark)
{
    const struct {
        QString typed;
        std::string stored;
    } cases[] = {
        {QStringLiteral("über"), "?ber"},
        {QStringLiteral("日本"), "??"},
        {QString::fromUtf8("a\xF0\x9F\x98\x80z"), "a?z"},
        {QStringLiteral("\uFFFD"), "?"},
        {QStringLiteral("€5"), "\x88" "5"},
        {QStringLiteral("Ваня ü"), "\xC2\xE0\xED\xFF ?"},
        {QStringLiteral("Jürgen Groß"), "J?rgen Gro?"},
        {QStringLiteral("Αλέξανδρος"), "??????????"},
        {QStringLiteral("محمد"), "????"},
        {QStringLiteral("राम"), "???"},
        {QStringLiteral("สมชาย"), "?????"},
        {QStringLiteral("김민준"), "???"},
        {QStringLiteral("李明 😀"), "?? ?"},
        {QStringLiteral("Zoë 👩\u200D💻"), "Zo? ???"},
        {QStringLiteral("e\u0301"), "e?"},
        {QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"), "???????"},
        {QStringLiteral("Пётр «Ёж» №1 €"), "\xCF\xB8\xF2\xF0 \xAB\xA8\xE6\xBB \xB9" "1 \x88"},
        {QStringLiteral("Ґанна"), "\xA5\xE0\xED\xED\xE0"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(EncodeCp1251(c.typed), c.stored);
    }
}

// A character iconv refuses is skipped by the length its lead byte gives: each length, at the first and last
// lead byte of its range and at the leads where the second byte's range narrows (E0, ED, F0, F4).
TEST(CodePage, EveryLengthAndLeadByteOfUtf8GivesOneQuestionMarkPerCharacter)
{
    const struct {
        const char* letter;
        const char* utf8;
    } letters[] = {
        {"u with diaeresis", "\xC3\xBC"},
        {"Greek alpha", "\xCE\xB1"},
        {"NKo a, lead DF", "\xDF\x8A"},
        {"Samaritan alaf, the first of three bytes", "\xE0\xA0\x80"},
        {"Devanagari ka", "\xE0\xA4\x95"},
        {"Thai ko kai", "\xE0\xB8\x81"},
        {"Georgian an", "\xE1\x83\x90"},
        {"Hangul ji, lead EC", "\xEC\xA7\x80"},
        {"Hangul han, lead ED", "\xED\x95\x9C"},
        {"Hangul phieuph-thieuth, the last below the surrogates", "\xED\x9F\xBB"},
        {"halfwidth katakana a, lead EF", "\xEF\xBD\xB1"},
        {"Linear B a, the first of four bytes", "\xF0\x90\x80\x80"},
        {"mathematical bold A", "\xF0\x9D\x90\x80"},
        {"CJK ideograph 20000", "\xF0\xA0\x80\x80"},
        {"tag A, lead F3", "\xF3\xA0\x81\x81"},
        {"private use 10FFFD, lead F4", "\xF4\x8F\xBF\xBD"},
    };
    for (const auto& l : letters) {
        SCOPED_TRACE(l.letter);
        const QString letter = QString::fromUtf8(l.utf8);
        ASSERT_EQ(letter.toUtf8().toStdString(), l.utf8);
        // The neighbours show that no byte of the next character is swallowed and none left over.
        EXPECT_EQ(EncodeCp1251(QStringLiteral("а") + letter + QStringLiteral("z")), "\xE0?z");
        EXPECT_EQ(EncodeCp1251(letter + letter + QStringLiteral("€")), "??\x88");
        EXPECT_EQ(EncodeCp1251(QStringLiteral("№") + letter), "\xB9?");
    }
}

TEST(CodePage, LongTextConvertsWhole)
{
    const QString text = QString(100000, QChar(u'ж')) + QStringLiteral("end");
    const std::string bytes = EncodeCp1251(text);
    EXPECT_EQ(bytes.size(), 100003u);
    EXPECT_EQ(DecodeCp1251(bytes), text);
}
