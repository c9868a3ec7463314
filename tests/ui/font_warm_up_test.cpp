// The font database filled on a thread while the window measures its text: the same fonts and sizes either way.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>

#include "ui/font_warm_up.h"

namespace {

struct Measure {
    QString Family;
    int Width;
    int Height;
    bool operator==(const Measure&) const = default;
};

Measure Of(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // QFontInfo names the family actually matched, not the one asked for, so a different
    // substitute shows up even where the sizes agree.
    return {QFontInfo(font).family(), metrics.horizontalAdvance(text), metrics.height()};
}

QFont Font(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    // Pixels, unlike points, do not depend on the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TEST(FontWarmUp, FontsMeasureAlikeWhileAndAfterTheThreadFillsTheDatabase)
{
    const QList<QFont> fonts{Font("arial", 27, true), Font("MS Sans Serif", 13, false),
                             Font("Courier New", 32, true)};
    const QString text = QStringLiteral("Счёт: 0 © Zelmar");
    std::vector<Measure> during;
    {
        // Alive for the whole loop; the block ends it before the fonts are measured again below.
        const TFontWarmUp warmUp;
        for (const QFont& font : fonts)
            during.push_back(Of(font, text));
    }
    for (std::size_t k = 0; k < during.size(); ++k) {
        SCOPED_TRACE(fonts[static_cast<qsizetype>(k)].family().toStdString());
        EXPECT_EQ(Of(fonts[static_cast<qsizetype>(k)], text), during[k]);
        // Two empty measurements would also be equal, so the width must be a real one.
        EXPECT_GT(during[k].Width, 0);
    }
}

} // namespace
