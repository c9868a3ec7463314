// Replays the fuzzers' seed inputs and every input they were once broken by through the same checks the fuzzers run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "fuzz/history_check.h"
#include "fuzz/record_file_check.h"

namespace {

QStringList InputsIn(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (!name.startsWith(QLatin1Char('.')) && name != QStringLiteral("README.md"))
            files << dir.filePath(name);
    return files;
}

std::string Bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void ExpectAllHold(const QStringList& inputs)
{
    TRecordFileCheck check;
    ASSERT_TRUE(check.Ready());
    for (const QString& path : inputs) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.exists());
        EXPECT_EQ(check.Check(Bytes(path)), "");
    }
}

TEST(RecordFileInputs, TheSeedInputsHold)
{
    const QStringList seeds = InputsIn(QStringLiteral(ZELMAR_SOURCE_DIR "/fuzz/corpus"));
    EXPECT_FALSE(seeds.isEmpty());
    ExpectAllHold(seeds);
}

// The history fuzzer's seeds, through its own check.
TEST(HistoryInputs, TheSeedInputsHold)
{
    const QStringList seeds = InputsIn(QStringLiteral(ZELMAR_SOURCE_DIR "/fuzz/history_corpus"));
    EXPECT_FALSE(seeds.isEmpty());
    THistoryCheck check;
    ASSERT_TRUE(check.Ready());
    for (const QString& path : seeds) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(check.Check(Bytes(path)), "");
    }
}

TEST(RecordFileInputs, TheInputsThatOnceBrokeTheRecordFileHold)
{
    ExpectAllHold(InputsIn(QStringLiteral(ZELMAR_SOURCE_DIR "/tests/data/fuzz-regressions")));
}

// An input of plain table text with Anna's score of 15000, laid out as the fuzzer's inputs are.
std::string AnnasInput(char flags, const std::string& tables)
{
    std::string input(1, flags);
    const int32_t score = 15000;
    for (int i = 0; i < 4; ++i)
        input += static_cast<char>((score >> (8 * i)) & 0xFF);
    return input + '\x04' + "Anna" + tables;
}

// The check itself must notice a file whose table AddResult would change, or it would prove nothing.
TEST(RecordFileInputs, TheCheckEntersABeatingScoreAndKeepsTen)
{
    TRecordFileCheck check;
    ASSERT_TRUE(check.Ready());
    EXPECT_EQ(check.Check(AnnasInput('\x01', JoinRecords(DefaultRecords()))), "");
    EXPECT_EQ(check.Records().size(), 10u);
    EXPECT_EQ(check.Records()[2], "15000 Anna");
}

// The check must follow a table that another game changed while the prompt was open.
TEST(RecordFileInputs, TheCheckEntersTheResultIntoTheTableAnotherGameLeft)
{
    TRecordFileCheck check;
    ASSERT_TRUE(check.Ready());
    const std::string first = JoinRecords(DefaultRecords());
    std::string other = JoinRecords({"20000 Other", " 5000 Low"});
    other.resize(first.size(), 'x');
    EXPECT_EQ(check.Check(AnnasInput('\x03', first + other)), "");
    ASSERT_EQ(check.Records().size(), 3u);
    EXPECT_EQ(check.Records()[1], "15000 Anna");
}

} // namespace
