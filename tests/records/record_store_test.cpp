// Loading and saving the table file: edge cases of its content, damaged files and failed saves.
#include <gtest/gtest.h>


#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <sys/stat.h>

#include "engine/random.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"

namespace {

// Checks that the table file survives loading, saving, odd content, blocked paths and killed
// processes. The tests plant a file through the base fixture, let the form or the file functions
// work on it, and compare both the lines in memory and the bytes on disk. Scrambling a second time
// restores the text, which is how FileText() reads what was saved. This function steps a generator
// from the scramble seed and drops the values drawn, giving the state that the game's generator
// must show after scrambling n bytes.
uint32_t StateAfterDraws(size_t n)
{
    TRandom scrambler(ScrambleSeed);
    for (size_t i = 0; i < n; ++i)
        scrambler.Random(256);
    return scrambler.RandSeed;
}

// Form works on Game itself, not on a copy, so a test can read the generator's state after a load
// or a save. World and Game are declared first and so outlive Form.
class RecordStore : public RecordFolder {
protected:
    void SetUp() override
    {
        RecordFolder::SetUp();
        Form.SetRecordPath(Path());
        Form.SetGenerator(Game);
    }

    // Everything in the folder but the table itself: a save must leave no temporary file behind.
    QStringList Leftovers() const
    {
        QStringList names = QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("zelmar.dat"));
        return names;
    }

    ScriptedWorld World;
    TRandom Game;
    TRecordForm Form;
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
    // Only the pair CR LF ends a line: in the third case the lone CR and the lone LF stay inside
    // the first line, and " x" is the second. A trailing pair leaves an empty last line, and a
    // file of zero bytes is one empty line, not a missing table.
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
    // The name has bytes above 127 in the code page, and the empty line added at the end must come
    // back from a trailing CR LF.
    lines.insert(std::next(lines.begin(), 3), RecordLine(12000, Cp1251(QStringLiteral("Ёжик в тумане"))));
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
    // 777 is a value that must not survive: loading and saving each restart the generator from the
    // scramble seed. The text has 7 + 2 + 7 = 16 bytes, hence 16 draws.
    Game.RandSeed = 777;
    Form.LoadRecords();
    const uint32_t afterLoad = Game.RandSeed;
    Game.RandSeed = 777;
    Form.SaveRecords();
    const uint32_t afterSave = Game.RandSeed;
    EXPECT_EQ(afterLoad, StateAfterDraws(16));
    EXPECT_EQ(afterSave, StateAfterDraws(16));
    // One draw fewer leaves another state, so the two checks above do tell byte counts apart.
    EXPECT_NE(afterSave, StateAfterDraws(15));
}

TEST_F(RecordStore, RandomBytesOfAnyLengthLoadWithoutHarm)
{
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> byte(0, 255);
    // Sizes go from 0 to 8 one by one, then 10, 12, 14, 16, 19 and on, as size / 8 widens the
    // step.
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
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    Form.LoadRecords();
    EXPECT_EQ(Form.Records(), DefaultRecords());
    EXPECT_FALSE(QFileInfo(Path()).isFile());
}

TEST_F(RecordStore, AnUnreadableTableIsNotReplacedByTheDefaults)
{
    // Root reads any file, so a folder stands for the unreadable table; the load must not write.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("zelmar.dat")));
    // A load that gave up before touching the generator would leave 4242 standing. The 150 draws
    // expected below are one for each byte of the default table.
    Game.RandSeed = 4242;
    Form.LoadRecords();
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    // The generator stands where the skipped save of the defaults would have left it.
    EXPECT_EQ(Game.RandSeed, StateAfterDraws(150));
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
    Form.LoadRecords();
    const std::string old = ReadBytes(Path());
    World.Modal.Then([](QDialog& dialog) {
        static_cast<TNameForm&>(dialog).NameEdit->setText(QString(5000, QChar(u'я')));
        return mrOk;
    });
    {
        // The new line alone is 5006 bytes, so the write cannot finish within 1000. The limit
        // holds for the whole process and must last until the save is over, which is why the wait
        // is inside this scope.
        FileSizeLimit limit(1000);
        AddResultAndWait(Form, 20000);
    }
    EXPECT_EQ(ReadBytes(Path()), old);
    ASSERT_EQ(Form.Records().size(), 10u);
    // The list in memory keeps the new line although the file does not: five digits and a space,
    // then one byte for each letter.
    EXPECT_EQ(Form.Records()[0].size(), 6u + 5000u);
    EXPECT_TRUE(Leftovers().isEmpty());
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(RecordStore, AMegabyteOfShortLinesLoadsAndSavesByteForByte)
{
    // Short lines make the most separators: cutting the front off the text line by line would take minutes.
    std::string text;
    text.reserve(RecordFileCap);
    // A line is at most 11 bytes: up to five digits of score, a space, abc and CR LF. Keeping 16
    // bytes free therefore holds the text under the cap, at over 90 thousand lines.
    for (int i = 0; text.size() + 16 < RecordFileCap; ++i)
        text += RecordLine(i % 20000, "abc") + "\r\n";
    WriteText(text);
    Form.LoadRecords();
    EXPECT_EQ(JoinRecords(Form.Records()), text);
    Form.SaveRecords();
    EXPECT_EQ(FileText(), text);
}

TEST_F(RecordStore, AFileOverTheCapIsNeitherReadNorTouchedAndTheDefaultsAreShown)
{
    const struct {
        const char* what;
        off_t size;
        bool sparse;
        bool readable;
    } cases[] = {
        {"exactly 1 MiB of a table", static_cast<off_t>(RecordFileCap), false, true},
        {"one byte over", static_cast<off_t>(RecordFileCap) + 1, false, false},
        {"200 MB, sparse", off_t{200} << 20, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::remove(Path()) || !QFileInfo::exists(Path()));
        if (c.sparse) {
            QFile file(Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(c.size));
        } else {
            WriteText(std::string(static_cast<size_t>(c.size), 'x'));
        }
        // Size, blocks and the time to the nanosecond together show a rewrite with equal content
        // as well as a filled hole in the sparse file.
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &before), 0);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // The peak only rises, so it is taken before the window loads. The 64 MiB allowed would
        // expose a read of the 200 MB file; for the file one byte over, the defaults and the
        // message are the evidence.
        const long peakBefore = usage.ru_maxrss;

        ShowRecordsAndWait(Form);
        Form.grab();
        QString told;
        if (!c.readable)
            World.Modal.Then(Told(told));
        // 20000 would top the defaults now shown, so its message proves that nothing was ranked;
        // -1 is a result that must leave the full-size table unchanged.
        AddResultAndWait(Form, c.readable ? -1 : 20000);

        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss - peakBefore, 64 * 1024) << "kilobytes more at the peak: the file was read";
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &after), 0);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_blocks, before.st_blocks);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (c.readable) {
            EXPECT_EQ(Form.Records(), TRecordLines{std::string(RecordFileCap, 'x')});
        } else {
            EXPECT_EQ(Form.Records(), DefaultRecords());
            EXPECT_EQ(Form.RecordLabel->text(), Readable(DefaultRecords()).join(QStringLiteral("\r\n")));
            EXPECT_EQ(told, NotKeptSentence(TNotKept::Unreadable, Path()));
        }
        // A new runner, so no answer or count is carried into the next case.
        World.Modal = ScriptedModalRunner();
    }
}

TEST_F(RecordStore, ASaveRemovesTheOldTemporaryFilesOfItsOwnPatternAndNothingElse)
{
    Form.LoadRecords();
    const auto make = [this](const QString& name, int ageSeconds) {
        WriteBytes(Dir.filePath(name), "left");
        const timespec times[2] = {{time(nullptr) - ageSeconds, 0}, {time(nullptr) - ageSeconds, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(Dir.filePath(name)).constData(), times, AT_SYMLINK_NOFOLLOW);
    };
    // Of the files made by these calls only this one must go: the table's name, .new- and exactly
    // six characters, two minutes old. The next is only ten seconds old; the others have five or
    // seven characters, another ending or another table's name.
    make(QStringLiteral("zelmar.dat.new-Ab12Cd"), 120);
    make(QStringLiteral("zelmar.dat.new-young1"), 10);
    make(QStringLiteral("zelmar.dat.new-Ab12C"), 120);
    make(QStringLiteral("zelmar.dat.new-Ab12Cde"), 120);
    make(QStringLiteral("zelmar.dat.bak"), 120);
    make(QStringLiteral("other.dat.new-Ab12Cd"), 120);
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("zelmar.dat.new-Folder")));
    ASSERT_TRUE(QFile::link(Dir.filePath(QStringLiteral("zelmar.dat.bak")), Dir.filePath(QStringLiteral("zelmar.dat.new-LinkAa"))));
    QStringList kept{QStringLiteral("other.dat.new-Ab12Cd"), QStringLiteral("zelmar.dat.bak"),
                     QStringLiteral("zelmar.dat.new-Ab12C"), QStringLiteral("zelmar.dat.new-Ab12Cde"),
                     QStringLiteral("zelmar.dat.new-Folder"), QStringLiteral("zelmar.dat.new-LinkAa"),
                     QStringLiteral("zelmar.dat.new-young1")};
    // In a shared folder, another user's leftover is theirs to remove (only root can make one here).
    if (const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr) {
        // Six characters and two minutes old, so neither name nor age keeps this file, only its
        // owner.
        const QString theirs = QStringLiteral("zelmar.dat.new-Nobody");
        make(theirs, 120);
        ASSERT_EQ(::lchown(QFile::encodeName(Dir.filePath(theirs)).constData(), nobody->pw_uid, static_cast<gid_t>(-1)), 0);
        kept.append(theirs);
        kept.sort();
    }

    // The table exists, so this load has nothing to write. The one file above the kept count is
    // the leftover that the next save removes.
    Form.LoadRecords();
    EXPECT_EQ(Leftovers().size(), kept.size() + 1) << "a load that writes nothing removes nothing";
    World.Modal.Then(TypedName(QStringLiteral("x")));
    AddResultAndWait(Form, 20000);
    QStringList left = Leftovers();
    left.sort();
    EXPECT_EQ(left, kept);
    EXPECT_EQ(SplitRecords(FileText()).front(), "20000 x");
}

TEST_F(RecordStore, GamesKilledWhileSavingNeverDamageTheTableAndTheirLeftoversGo)
{
    // Each kill lands somewhere in a save; whatever it leaves, the table reads as one of the two tables.
    const TRecordLines first = DefaultRecords();
    TRecordLines second = first;
    // The second table is 308 bytes longer than the first, 306 for the line and 2 for CR LF, so a
    // mix of the two would match neither.
    second.insert(second.begin(), RecordLine(30000, std::string(300, 'k')));
    ASSERT_TRUE(SaveRecordFile(Path(), first));
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed, so it never returns into the test program's own
        // code.
        if (child == 0) {
            for (int i = 0;; ++i)
                SaveRecordFile(Path(), i % 2 ? first : second);
        }
        // The wait grows from 200 to 3983 microseconds over the 40 rounds, which moves the kill
        // through different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 97 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // waitpid() has returned, so the child can no longer write while the table is read.
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(Path(), lines));
        EXPECT_TRUE(lines == first || lines == second);
    }
    // Make whatever the kills left an old leftover; the next save clears it.
    for (const QString& name : Leftovers()) {
        const timespec times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(Dir.filePath(name)).constData(), times, 0);
    }
    ASSERT_TRUE(SaveRecordFile(Path(), {"  1 last"}));
    EXPECT_EQ(Leftovers(), QStringList{});
}
