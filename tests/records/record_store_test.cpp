// Loading and saving the table file: edge cases of its content, damaged files and failed saves.
#include <gtest/gtest.h>


#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/random.h"
#include "records/name_form.h"
#include "records/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/scripted.h"

namespace {

uint32_t StateAfterDraws(size_t n)
{
    RandSeed = ScrambleSeed;
    for (size_t i = 0; i < n; ++i)
        Random(256);
    return RandSeed;
}

class RecordStore : public RecordFolder {
protected:
    void SetUp() override
    {
        RecordFolder::SetUp();
        Form.SetRecordPath(Path());
    }

    // Everything in the folder but the table itself: a save must leave no temporary file behind.
    QStringList Leftovers() const
    {
        QStringList names = QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("zelmar.dat"));
        return names;
    }

    ScriptedWorld World;
    TRecordForm Form;
};

// Keeps files from growing past a size for one scope, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FHandler);
    }

private:
    rlimit FSaved{};
    void (*FHandler)(int) = nullptr;
};

} // namespace

TEST_F(RecordStore, NoFileGivesTheDefaultsAndCreatesA150ByteFile)
{
    Form.LoadRecords();
    EXPECT_EQ(Form.Records(), DefaultRecords());
    EXPECT_EQ(QFileInfo(Path()).size(), 150);
    EXPECT_EQ(FileText(), JoinRecords(DefaultRecords()));
    EXPECT_TRUE(Leftovers().isEmpty());
}

TEST_F(RecordStore, TheFileIsScrambledOnDisk)
{
    Form.LoadRecords();
    EXPECT_NE(ReadBytes(Path()), JoinRecords(DefaultRecords()));
}

TEST_F(RecordStore, ContentLoadsUnchangedAndIsWrittenBackByteForByte)
{
    const struct {
        const char* what;
        std::string text;
        TRecordLines lines;
    } cases[] = {
        {"zero bytes", "", {""}},
        {"trailing CR LF", "  100 a\r\n   50 b\r\n", {"  100 a", "   50 b", ""}},
        {"lone CR and LF", "  100 a\rb\n\r\n x", {"  100 a\rb\n", " x"}},
        {"not record lines", "hello\r\n\r\n$1F z", {"hello", "", "$1F z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(c.text);
        const std::string before = ReadBytes(Path());
        Form.LoadRecords();
        EXPECT_EQ(Form.Records(), c.lines);
        EXPECT_EQ(ReadBytes(Path()), before);
    }
}

TEST_F(RecordStore, MoreThanTenLinesAllLoad)
{
    TRecordLines lines;
    for (int i = 0; i < 25; ++i)
        lines.push_back(RecordLine(1000 - i, "n" + std::to_string(i)));
    WriteLines(lines);
    Form.LoadRecords();
    EXPECT_EQ(Form.Records(), lines);
    EXPECT_EQ(FileText(), JoinRecords(lines));
}

TEST_F(RecordStore, ASavedTableLoadsBackToTheSameLinesAndBytes)
{
    TRecordLines lines = DefaultRecords();
    lines.insert(lines.begin() + 3, RecordLine(12000, Cp1251(QStringLiteral("Ёжик в тумане"))));
    lines.push_back("");
    ASSERT_TRUE(SaveRecordFile(Path(), lines));
    const std::string saved = ReadBytes(Path());
    Form.LoadRecords();
    EXPECT_EQ(Form.Records(), lines);
    EXPECT_EQ(ReadBytes(Path()), saved);
}

TEST_F(RecordStore, TheGeneratorStandsOneDrawPerSavedByteAfterTheSeed)
{
    WriteText("  100 a\r\n   50 b");
    RandSeed = 777;
    Form.LoadRecords();
    const uint32_t afterLoad = RandSeed;
    RandSeed = 777;
    Form.SaveRecords();
    const uint32_t afterSave = RandSeed;
    EXPECT_EQ(afterLoad, StateAfterDraws(16));
    EXPECT_EQ(afterSave, StateAfterDraws(16));
    EXPECT_NE(afterSave, StateAfterDraws(15));
}

TEST_F(RecordStore, RandomBytesOfAnyLengthLoadWithoutHarm)
{
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t size = 0; size < 600; size += 1 + size / 8) {
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(byte(rng));
        WriteBytes(Path(), bytes);
        Form.LoadRecords();
        EXPECT_FALSE(Form.Records().empty());
        EXPECT_EQ(ReadBytes(Path()), bytes) << size;
    }
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(RecordStore, AFolderInPlaceOfTheFileGivesTheDefaultsAndStaysUntouched)
{
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("zelmar.dat/inner")));
    WriteBytes(Path() + QStringLiteral("/inner/keep.txt"), "keep");
    Form.LoadRecords();
    EXPECT_EQ(Form.Records(), DefaultRecords());
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_EQ(ReadBytes(Path() + QStringLiteral("/inner/keep.txt")), "keep");
    EXPECT_TRUE(Leftovers().isEmpty());

    Form.SaveRecords();
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_TRUE(Leftovers().isEmpty());
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(RecordStore, APipeInPlaceOfTheFileIsUnreadableAndDoesNotBlock)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    Form.LoadRecords();
    EXPECT_EQ(Form.Records(), DefaultRecords());
    EXPECT_FALSE(QFileInfo(Path()).isFile());
}

TEST_F(RecordStore, AnUnreadableTableIsNotReplacedByTheDefaults)
{
    // Root reads any file, so a folder stands for the unreadable table; the load must not write.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("zelmar.dat")));
    RandSeed = 4242;
    Form.LoadRecords();
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    // The generator stands where the skipped save of the defaults would have left it.
    const uint32_t after = RandSeed;
    EXPECT_EQ(after, StateAfterDraws(150));
}

TEST_F(RecordStore, ASaveIntoAMissingOrBlockedFolderFailsQuietly)
{
    WriteBytes(Dir.filePath(QStringLiteral("plain")), "x");
    for (const QString& path : {Dir.filePath(QStringLiteral("missing/zelmar.dat")),
                                Dir.filePath(QStringLiteral("plain/zelmar.dat"))}) {
        SCOPED_TRACE(path.toStdString());
        Form.SetRecordPath(path);
        Form.LoadRecords();
        EXPECT_EQ(Form.Records(), DefaultRecords());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_EQ(ReadBytes(Dir.filePath(QStringLiteral("plain"))), "x");
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(RecordStore, AFailedWriteLeavesTheOldFileWholeAndTheListAsItWas)
{
    TNameForm names;
    NameForm = &names;
    Form.LoadRecords();
    const std::string old = ReadBytes(Path());
    World.Modal.Then([](QDialog& dialog) {
        static_cast<TNameForm&>(dialog).NameEdit->setText(QString(5000, QChar(u'я')));
        return mrOk;
    });
    {
        FileSizeLimit limit(1000);
        Form.AddResult(20000);
    }
    NameForm = nullptr;
    EXPECT_EQ(ReadBytes(Path()), old);
    ASSERT_EQ(Form.Records().size(), 10u);
    EXPECT_EQ(Form.Records()[0].size(), 6u + 5000u);
    EXPECT_TRUE(Leftovers().isEmpty());
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(RecordStore, TenMegabytesOfShortLinesLoadAndSaveByteForByte)
{
    // Short lines make the most separators: cutting the front off the text line by line would take hours.
    std::string text;
    text.reserve(10u << 20);
    for (int i = 0; text.size() + 16 < (10u << 20); ++i)
        text += RecordLine(i % 20000, "abc") + "\r\n";
    WriteText(text);
    Form.LoadRecords();
    EXPECT_EQ(FileText(), text);
}
