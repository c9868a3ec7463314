// The English translation is in step with the code, and every text of the program has its English.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

namespace {

// Two checks look at the same committed translation file from different sides. One lets lupdate
// refresh a temporary copy and compares the bytes, which shows whether the file lists the texts
// now in the code. The other parses the XML into messages and requires a finished, non-empty
// English text for each. Both are needed: a file can be in step with the code while its new
// entries are still untranslated.
const QString Committed = QStringLiteral(ZELMAR_SOURCE_DIR "/translations/zelmar_en.ts");

// A file that cannot be opened reads as empty. The callers notice that: one has already copied the
// file, the other expects messages in it.
QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of `now` that `before` does not have, for a message that shows what lupdate would change.
QStringList LinesNotIn(const QByteArray& now, const QByteArray& before)
{
    // Lines are looked up by content, not by position, so a line that only moved appears in
    // neither list although the byte comparison fails.
    const QStringList old = QString::fromUtf8(before).split(QLatin1Char('\n'));
    QStringList added;
    for (const QString& line : QString::fromUtf8(now).split(QLatin1Char('\n')))
        if (!old.contains(line))
            added << line.trimmed();
    return added;
}

TEST(EnglishTranslation, IsInStepWithTheCode)
{
    QTemporaryDir folder;
    const QString fresh = folder.filePath(QStringLiteral("zelmar_en.ts"));
    // lupdate rewrites the file it is given and keeps the translations already there, so it works
    // on a copy and the source tree stays as it was.
    ASSERT_TRUE(QFile::copy(Committed, fresh));
    QProcess lupdate;
    // The options are split at spaces, so a single option cannot contain one; an empty setting
    // adds no arguments.
    const QStringList options = QStringLiteral(ZELMAR_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    lupdate.start(QStringLiteral(ZELMAR_LUPDATE),
                  options + QStringList{QStringLiteral("@" ZELMAR_LUPDATE_LIST), QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    // The streamed message is evaluated only on failure, so the error output is still unread for
    // the check that follows.
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    EXPECT_TRUE(lupdate.readAllStandardError().isEmpty()) << "lupdate could not read every text";
    const QByteArray now = ReadWhole(fresh);
    const QByteArray before = ReadWhole(Committed);
    EXPECT_TRUE(now == before) << "translations/zelmar_en.ts is behind the code; `cmake --build build --target "
                                  "update_translations` brings it in step, then translate what it marks. It would gain:\n"
                               << LinesNotIn(now, before).join(QLatin1Char('\n')).toStdString() << "\nand lose:\n"
                               << LinesNotIn(before, now).join(QLatin1Char('\n')).toStdString();
}

// One entry of the file. An ordinary message has a single form; one with Numerus set has a form
// for each grammatical number.
struct Message {
    QString Context;
    QString Source;
    QString Kind; // the translation's type: empty when finished
    QStringList Forms;
    bool Numerus = false;
};

// Reads the elements in document order: a context's name is remembered for the messages after it,
// and each message element opens an entry that its later elements fill in. This relies on source
// and translation standing inside a message, since they write to the last entry.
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
            // The attributes are read first, because readElementText moves the reader past the
            // element. It is also not called for a plural, where child elements would be an error;
            // the reader goes on to each numerusform instead.
            messages.back().Kind = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's forms are elements of their own.
            if (!messages.back().Numerus)
                messages.back().Forms << xml.readElementText();
        } else if (name == u"numerusform") {
            messages.back().Forms << xml.readElementText();
        }
    }
    // An XML error fails the test but does not stop it; the messages read up to that point are
    // still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

TEST(EnglishTranslation, EveryTextHasItsEnglish)
{
    const std::vector<Message> messages = ReadMessages(ReadWhole(Committed));
    EXPECT_FALSE(messages.empty());
    for (const Message& m : messages) {
        SCOPED_TRACE((m.Context + QStringLiteral(": ") + m.Source).toStdString());
        // Any type counts as not done: unfinished entries fail, and so do those kept for texts
        // that have left the code.
        EXPECT_TRUE(m.Kind.isEmpty()) << "marked " << m.Kind.toStdString();
        // English has two forms: one and many.
        EXPECT_EQ(m.Forms.size(), m.Numerus ? 2 : 1);
        for (const QString& form : m.Forms)
            EXPECT_FALSE(form.isEmpty());
    }
}

} // namespace
