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
        {QString(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(EncodeCp1251(c.typed), c.stored);
    }
}

TEST(CodePage, LongTextConvertsWhole)
{
    const QString text = QString(100000, QChar(u'ж')) + QStringLiteral("end");
    const std::string bytes = EncodeCp1251(text);
    EXPECT_EQ(bytes.size(), 100003u);
    EXPECT_EQ(DecodeCp1251(bytes), text);
}
