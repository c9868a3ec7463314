// Each translation is in step with the code and finished, and the texts with a count take each language's forms.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <vector>

namespace {

struct TranslationFile {
    const char* Language;
    int Forms;         // how many forms a text with a count has in the language
    bool PluralsOnly;  // Russian's file holds only the texts with a count: the others are its source texts
};

const TranslationFile Files[] = {
    {"en", 2, false},
    {"uk", 3, false},
    {"de", 2, false},
    {"ru", 3, true},
};

QString Committed(const TranslationFile& file)
{
    return QStringLiteral(ZELMAR_SOURCE_DIR "/translations/zelmar_") + QLatin1String(file.Language) +
           QStringLiteral(".ts");
}

QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of `now` that `before` does not have, for a message that shows what lupdate would change.
QStringList LinesNotIn(const QByteArray& now, const QByteArray& before)
{
    const QStringList old = QString::fromUtf8(before).split(QLatin1Char('\n'));
    QStringList added;
    for (const QString& line : QString::fromUtf8(now).split(QLatin1Char('\n')))
        if (!old.contains(line))
            added << line.trimmed();
    return added;
}

TEST(Translations, AreInStepWithTheCode)
{
    for (const TranslationFile& file : Files) {
        SCOPED_TRACE(file.Language);
        QTemporaryDir folder;
        const QString fresh = folder.filePath(QStringLiteral("zelmar.ts"));
        ASSERT_TRUE(QFile::copy(Committed(file), fresh));
        QStringList arguments = QStringLiteral(ZELMAR_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (file.PluralsOnly)
            arguments << QStringLiteral("-pluralonly");
        arguments << QStringLiteral("@" ZELMAR_LUPDATE_LIST) << QStringLiteral("-ts") << fresh;
        QProcess lupdate;
        lupdate.start(QStringLiteral(ZELMAR_LUPDATE), arguments);
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        EXPECT_TRUE(lupdate.readAllStandardError().isEmpty()) << "lupdate could not read every text";
        const QByteArray now = ReadWhole(fresh);
        const QByteArray before = ReadWhole(Committed(file));
        EXPECT_TRUE(now == before) << Committed(file).toStdString()
                                   << " is behind the code; `cmake --build build --target update_translations` "
                                      "brings it in step, then translate what it marks. It would gain:\n"
                                   << LinesNotIn(now, before).join(QLatin1Char('\n')).toStdString() << "\nand lose:\n"
                                   << LinesNotIn(before, now).join(QLatin1Char('\n')).toStdString();
    }
}

struct Message {
    QString Context;
    QString Source;
    QString Kind; // the translation's type: empty when finished
    QStringList Forms;
    bool Numerus = false;
};

std::vector<Message> ReadMessages(const QByteArray& ts)
{
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(ts);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (name == u"source") {
            messages.back().Source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().Kind = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's forms are elements of their own.
            if (!messages.back().Numerus)
                messages.back().Forms << xml.readElementText();
        } else if (name == u"numerusform") {
            messages.back().Forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The place markers of a text, %1 and %n, sorted: a translation keeps each one its source has.
QStringList Markers(const QString& text)
{
    QStringList markers;
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        markers << m.captured();
    markers.sort();
    return markers;
}

bool HasCyrillic(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))); }

// Every text finished, with its language's number of forms, its markers, and words of its own: a translation the
// same as its Russian source is a text left untranslated, but for numbers and names, which have no Cyrillic.
TEST(Translations, EveryTextIsFinished)
{
    for (const TranslationFile& file : Files) {
        const std::vector<Message> messages = ReadMessages(ReadWhole(Committed(file)));
        EXPECT_FALSE(messages.empty()) << file.Language;
        for (const Message& m : messages) {
            SCOPED_TRACE((QLatin1String(file.Language) + QStringLiteral(" ") + m.Context + QStringLiteral(": ") + m.Source)
                             .toStdString());
            EXPECT_TRUE(m.Kind.isEmpty()) << "marked " << m.Kind.toStdString();
            EXPECT_TRUE(m.Numerus || !file.PluralsOnly) << "a text without a count in a plurals-only file";
            EXPECT_EQ(m.Forms.size(), m.Numerus ? file.Forms : 1);
            for (const QString& form : m.Forms) {
                EXPECT_FALSE(form.isEmpty());
                EXPECT_EQ(Markers(form), Markers(m.Source)) << form.toStdString();
                // Russian's forms are its own words, the source among them.
                if (!file.PluralsOnly && HasCyrillic(m.Source)) {
                    EXPECT_NE(form, m.Source) << "left as its source";
                }
            }
        }
    }
}

// The counts where the rules of the four languages part: 0, one, the few, the many, the teens, 21 and its kin,
// and a hundred and twelve.
const int Counts[] = {0, 1, 2, 5, 11, 12, 14, 21, 22, 25, 112};

struct PluralText {
    const char* Source;
    const char* Language;
    std::vector<const char*> Shown; // for each of Counts
};

const PluralText Plurals[] = {
    {"%n единиц", "ru",
     {"0 единиц", "1 единица", "2 единицы", "5 единиц", "11 единиц", "12 единиц", "14 единиц", "21 единица",
      "22 единицы", "25 единиц", "112 единиц"}},
    {"%n единиц", "uk",
     {"0 одиниць", "1 одиниця", "2 одиниці", "5 одиниць", "11 одиниць", "12 одиниць", "14 одиниць", "21 одиниця",
      "22 одиниці", "25 одиниць", "112 одиниць"}},
    {"%n единиц", "de",
     {"0 gesetzte Bits", "1 gesetztes Bit", "2 gesetzte Bits", "5 gesetzte Bits", "11 gesetzte Bits",
      "12 gesetzte Bits", "14 gesetzte Bits", "21 gesetzte Bits", "22 gesetzte Bits", "25 gesetzte Bits",
      "112 gesetzte Bits"}},
    {"%n единиц", "en",
     {"0 bits set", "1 bit set", "2 bits set", "5 bits set", "11 bits set", "12 bits set", "14 bits set",
      "21 bits set", "22 bits set", "25 bits set", "112 bits set"}},
    {"от %1 до %n единиц", "ru",
     {"от %1 до 0 единиц", "от %1 до 1 единицы", "от %1 до 2 единиц", "от %1 до 5 единиц", "от %1 до 11 единиц",
      "от %1 до 12 единиц", "от %1 до 14 единиц", "от %1 до 21 единицы", "от %1 до 22 единиц", "от %1 до 25 единиц",
      "от %1 до 112 единиц"}},
    {"от %1 до %n единиц", "uk",
     {"від %1 до 0 одиниць", "від %1 до 1 одиниці", "від %1 до 2 одиниць", "від %1 до 5 одиниць",
      "від %1 до 11 одиниць", "від %1 до 12 одиниць", "від %1 до 14 одиниць", "від %1 до 21 одиниці",
      "від %1 до 22 одиниць", "від %1 до 25 одиниць", "від %1 до 112 одиниць"}},
    {"от %1 до %n единиц", "de",
     {"%1 bis 0 gesetzte Bits", "%1 bis 1 gesetztes Bit", "%1 bis 2 gesetzte Bits", "%1 bis 5 gesetzte Bits",
      "%1 bis 11 gesetzte Bits", "%1 bis 12 gesetzte Bits", "%1 bis 14 gesetzte Bits", "%1 bis 21 gesetzte Bits",
      "%1 bis 22 gesetzte Bits", "%1 bis 25 gesetzte Bits", "%1 bis 112 gesetzte Bits"}},
    {"от %1 до %n единиц", "en",
     {"%1 to 0 bits set", "%1 to 1 bit set", "%1 to 2 bits set", "%1 to 5 bits set", "%1 to 11 bits set",
      "%1 to 12 bits set", "%1 to 14 bits set", "%1 to 21 bits set", "%1 to 22 bits set", "%1 to 25 bits set",
      "%1 to 112 bits set"}},
    {"каждые %n секунд", "ru",
     {"каждые 0 секунд", "каждые 1 секунду", "каждые 2 секунды", "каждые 5 секунд", "каждые 11 секунд",
      "каждые 12 секунд", "каждые 14 секунд", "каждые 21 секунду", "каждые 22 секунды", "каждые 25 секунд",
      "каждые 112 секунд"}},
    {"каждые %n секунд", "uk",
     {"кожні 0 секунд", "кожні 1 секунду", "кожні 2 секунди", "кожні 5 секунд", "кожні 11 секунд",
      "кожні 12 секунд", "кожні 14 секунд", "кожні 21 секунду", "кожні 22 секунди", "кожні 25 секунд",
      "кожні 112 секунд"}},
    {"каждые %n секунд", "de",
     {"alle 0 Sekunden", "alle 1 Sekunde", "alle 2 Sekunden", "alle 5 Sekunden", "alle 11 Sekunden",
      "alle 12 Sekunden", "alle 14 Sekunden", "alle 21 Sekunden", "alle 22 Sekunden", "alle 25 Sekunden",
      "alle 112 Sekunden"}},
    {"каждые %n секунд", "en",
     {"every 0 seconds", "every 1 second", "every 2 seconds", "every 5 seconds", "every 11 seconds",
      "every 12 seconds", "every 14 seconds", "every 21 seconds", "every 22 seconds", "every 25 seconds",
      "every 112 seconds"}},
};

// The forms come from each language's translation as the program loads it, Russian's included.
TEST(Translations, TextsWithACountTakeTheirLanguagesForms)
{
    for (const PluralText& text : Plurals) {
        QTranslator translation;
        ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/zelmar_") + QLatin1String(text.Language) +
                                     QStringLiteral(".qm")))
            << text.Language;
        ASSERT_EQ(text.Shown.size(), std::size(Counts));
        // Asked first while it is installed, as tr() asks the program's own.
        QCoreApplication::installTranslator(&translation);
        for (size_t i = 0; i < std::size(Counts); ++i) {
            SCOPED_TRACE(std::string(text.Language) + " " + text.Source + " " + std::to_string(Counts[i]));
            EXPECT_EQ(QCoreApplication::translate("TNewGameForm", text.Source, nullptr, Counts[i]).toStdString(),
                      text.Shown[i]);
        }
        QCoreApplication::removeTranslator(&translation);
    }
}

} // namespace
