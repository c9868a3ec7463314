// The history's lines read back, damaged lines passed over, appends under the lock, the bound, and clearing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <ctime>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "records/history_format.h"
#include "records/history_read.h"
#include "records/history_write.h"
#include "records/history_writer.h"
#include "tests/records/records_support.h"
#include "tests/support/ordinary_user.h"

namespace {

// A valid game that the tests alter one field at a time. RowsSolved matches the three rows, and a
// test that changes one has to keep the other in step unless the mismatch is its point.
THistoryGame SomeGame()
{
    THistoryGame game;
    game.WhenUtc = 1714547730; // 2024-05-01T07:15:30Z
    game.OffsetSeconds = 3 * 3600;
    game.User = "pupil";
    game.Kind = THistoryKind::Record;
    game.StartLevel = 0;
    game.LevelReached = 2;
    game.Score = 1150;
    game.RowsSolved = 3;
    game.WrongBits = 1;
    game.PlayedMs = 48210;
    game.Finished = true;
    // The members go target, wrong mask, solve time, but the line puts the time before the mask:
    // {3, 8, 5120} is written as 3:5120:8.
    game.Rows = {{4, 0, 2300}, {3, 8, 5120}, {128, 0, 900}};
    return game;
}

// Collects the games in the order the reader visits them; the count, where asked for, also tells
// how many lines were skipped.
std::vector<THistoryGame> GamesIn(std::string_view text, THistoryCount* count = nullptr)
{
    std::vector<THistoryGame> games;
    const THistoryCount read = ReadHistoryText(text, [&](const THistoryGame& game) { games.push_back(game); });
    if (count)
        *count = read;
    return games;
}

std::vector<THistoryGame> GamesAt(const TRecordPlace& place, TTableTrouble* trouble = nullptr)
{
    std::vector<THistoryGame> games;
    const THistoryRead read = ReadHistoryFile(place, [&](const THistoryGame& game) { games.push_back(game); });
    if (trouble)
        *trouble = read.Trouble;
    return games;
}

// The score serves as a tag, so a test can tell which games were kept and in what order.
THistoryGame GameWithScore(int32_t score)
{
    THistoryGame game = SomeGame();
    game.Score = score;
    return game;
}

std::vector<int32_t> Scores(const std::vector<THistoryGame>& games)
{
    std::vector<int32_t> scores;
    for (const THistoryGame& game : games)
        scores.push_back(game.Score);
    return scores;
}

// A history folder of its own.
class HistoryFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QString Path() const { return Dir.filePath(QString::fromLatin1(HistoryFileName)); }
    // With false as the last member a missing folder is an error (TNotKept::NoFolder); the test
    // that wants the folder made passes true.
    TRecordPlace Place() const { return TRecordPlace{Path(), {}, false}; }

    QTemporaryDir Dir;
};

// Set only in the child processes that the last test starts, as "path,process number,games to
// append".
const char* const AppenderVariable = "ZELMAR_HISTORY_APPENDER";

} // namespace

TEST(HistoryLine, ReadsBackWhatWasWritten)
{
    const std::string line = HistoryLine(SomeGame());
    EXPECT_EQ(line, "1\t2024-05-01T07:15:30Z\t+03:00\tpupil\trecord\t0\t2\t1150\t3\t1\t48210\tfull\t"
                    "4:2300:0 3:5120:8 128:900:0\n");

    THistoryGame odd = SomeGame();
    // A tab parts the fields and a newline ends the line, so either one left raw in a name would
    // break the line apart.
    odd.User = "a\tb\\c\nd\re,\"=x";
    odd.Kind = THistoryKind::HardPractice;
    odd.OffsetSeconds = -(9 * 3600 + 30 * 60);
    odd.Score = -150;
    odd.Finished = false;
    // The largest values a row may hold: target 254, as 255 is refused by the reader, a mask with
    // all eight bits set, and the capped time. RowsSolved goes up to 4 with it, or the rows would
    // not match their count.
    odd.Rows.push_back({254, 255, HistorySolveMsCap});
    odd.RowsSolved = 4;
    const struct {
        const char* what;
        THistoryGame game;
    } cases[] = {
        {"a usual game", SomeGame()},
        {"a name with every byte that needs escaping, a negative score and offset, a game left", odd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<THistoryGame> games = GamesIn(HistoryLine(c.game));
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0], c.game);
    }
}

TEST(HistoryLine, KeepsWhatFitsItsCapsAndSaysSo)
{
    THistoryGame longGame = SomeGame();
    // Goes past two caps at once: 200 rows more than a line keeps, each with a time above
    // HistorySolveMsCap that still fits in 32 unsigned bits.
    longGame.Rows.assign(HistoryDetailRows + 200, THistoryRow{255 - 1, 255, 4'000'000'000u});
    longGame.RowsSolved = static_cast<int32_t>(longGame.Rows.size());
    // The last letter takes two bytes in UTF-8, so the name is one byte over the cap. Cutting at
    // the cap would leave half a letter, so the whole letter goes and HistoryUserCap - 1 bytes
    // remain.
    longGame.User = std::string(HistoryUserCap - 1, 'x') + "й"; // the cap falls inside the last letter
    const std::string line = HistoryLine(longGame);
    EXPECT_LT(line.size(), HistoryLineCap);
    const std::vector<THistoryGame> games = GamesIn(line);
    ASSERT_EQ(games.size(), 1u);
    // The count of solved rows stays whole although the rows are cut to HistoryDetailRows, so the
    // reader has to accept fewer rows than solved in this case.
    EXPECT_EQ(games[0].RowsSolved, longGame.RowsSolved);
    EXPECT_EQ(games[0].Rows.size(), HistoryDetailRows);
    EXPECT_EQ(games[0].Rows[0].SolveMs, HistorySolveMsCap);
    EXPECT_EQ(games[0].User, std::string(HistoryUserCap - 1, 'x'));

    THistoryGame summary = SomeGame();
    summary.Rows.clear();
    const std::vector<THistoryGame> summed = GamesIn(HistorySummaryLine(SomeGame()));
    ASSERT_EQ(summed.size(), 1u);
    EXPECT_EQ(summed[0], summary) << "a summary line keeps the counts without the rows";
    // Seven rows solved but three listed: written as they are, the reader would refuse the line,
    // so the writer drops the rows and the game itself is still read.
    THistoryGame promisesMore = SomeGame();
    promisesMore.RowsSolved = 7;
    EXPECT_EQ(GamesIn(HistoryLine(promisesMore)).size(), 1u) << "rows that do not match their count are left out";
}

TEST(HistoryReader, PassesOverEveryLineThatIsNotAWholeLineOfItsVersion)
{
    const std::string good = HistoryLine(SomeGame());
    const std::string body = good.substr(0, good.size() - 1);
    // Rebuilds the good line with one field replaced, counting from 0: 0 is the version, 3 the
    // name, 7 the score, 8 the rows solved and 12 the rows. The loop stops at the last tab, so the
    // final field is added after it.
    const auto with = [&](size_t field, const std::string& value) {
        std::vector<std::string> fields;
        size_t at = 0;
        for (size_t tab; (tab = body.find('\t', at)) != std::string::npos; at = tab + 1)
            fields.push_back(body.substr(at, tab - at));
        fields.push_back(body.substr(at));
        fields[field] = value;
        std::string line;
        for (const std::string& f : fields)
            line += (line.empty() ? "" : "\t") + f;
        return line;
    };
    // Each line breaks the format in its own way. The cut between two rows leaves well-formed
    // text, and only the count gives it away: two rows are listed where three were solved.
    const struct {
        const char* what;
        std::string line;
    } bad[] = {
        {"cut short inside the rows", body.substr(0, body.size() - 3)},
        {"cut short between two rows", body.substr(0, body.rfind(' '))},
        {"cut short inside a field", body.substr(0, 30)},
        {"cut after the last tab", body.substr(0, body.rfind('\t') + 1)},
        {"empty", ""},
        {"garbage", "\x01\xff\xfe garbage \x7f"},
        {"a newer version", with(0, "2")},
        {"a newer version with more fields", with(0, "2") + "\textra"},
        {"one field too many", body + "\textra"},
        {"a time that is no date", with(1, "2024-02-30T07:15:30Z")},
        {"a time without its zone", with(1, "2024-05-01T07:15:30")},
        {"an offset past 18 hours", with(2, "+19:00")},
        {"a name with an unknown escape", with(3, "a\\q")},
        {"an unknown kind", with(4, "marathon")},
        {"a level past the top", with(5, "27")},
        {"a level reached below the start", with(5, "3")},
        {"a score past 32 bits", with(7, "2147483648")},
        {"a plus sign", with(7, "+5")},
        {"a negative count", with(8, "-1")},
        {"an unknown end", with(11, "over")},
        {"more rows than solved", with(8, "2")},
        {"a target of 0", with(12, "0:2300:0 3:5120:8 128:900:0")},
        {"a target of 255", with(12, "255:2300:0 3:5120:8 128:900:0")},
        {"a wrong mask past a byte", with(12, "4:2300:256 3:5120:8 128:900:0")},
        {"two spaces between rows", with(12, "4:2300:0  3:5120:8 128:900:0")},
        {"a row of two parts", with(12, "4:2300 3:5120:8 128:900:0")},
        {"huge", body + std::string(HistoryLineCap, 'x')},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        THistoryCount count;
        // The bad line stands between two good ones, so a reader that loses its place after it
        // would miss the second. An empty line counts as skipped too.
        const std::vector<THistoryGame> games = GamesIn(good + c.line + "\n" + good, &count);
        EXPECT_EQ(games.size(), 2u) << "the lines before and after it are read";
        EXPECT_EQ(count.Skipped, 1u);
    }
    THistoryCount count;
    // The last line has no newline, so it is only judged once the text has ended, and then counts
    // as skipped.
    EXPECT_EQ(GamesIn(good + good + body.substr(0, body.size() - 5), &count).size(), 2u)
        << "a last line cut short by a crash is the only one lost";
    EXPECT_EQ(count.Skipped, 1u);
}

TEST(HistoryReader, AHugeLineSplitAcrossPiecesIsPassedOverWithoutBeingHeld)
{
    const std::string good = HistoryLine(SomeGame());
    std::vector<THistoryGame> games;
    const THistoryVisitor keep = [&](const THistoryGame& game) { games.push_back(game); };
    THistoryLines lines(keep);
    lines.Feed(good);
    // 409,600 bytes without a newline, fed in 100 pieces, are still one line, so Skipped must come
    // out as 1 and not 100.
    for (int i = 0; i < 100; ++i)
        lines.Feed(std::string(4096, 'x'));
    // The newline ends the huge line, and the good line after it is split at its tenth byte: the
    // reader must hold the first part until the next piece completes it.
    lines.Feed("\n" + good.substr(0, 10));
    lines.Feed(good.substr(10));
    const THistoryCount count = lines.Finish();
    EXPECT_EQ(games.size(), 2u);
    EXPECT_EQ(count.Skipped, 1u);

    THistoryLines fromInside(keep);
    fromInside.StartInsideALine();
    // The first five bytes of a line are missing. Its rest, up to the newline, is dropped and only
    // the whole line after it is counted.
    fromInside.Feed(good.substr(5) + good);
    EXPECT_EQ(fromInside.Finish().Games, 1u) << "a read that starts inside a line passes over its rest";
}

TEST_F(HistoryFile, AppendsMakeTheFileAndItsFolderAndReadBackInOrder)
{
    const TRecordPlace inNewFolder{Dir.filePath(QStringLiteral("data/Zelmar/")) + QString::fromLatin1(HistoryFileName), {},
                                   true};
    // Starts out as a trouble, so the check below passes only if the read has cleared it.
    TTableTrouble trouble = TNotKept::SaveFailed;
    EXPECT_TRUE(GamesAt(inNewFolder, &trouble).empty());
    EXPECT_FALSE(trouble) << "a missing history, folder and all, is an empty one";
    // AppendHistory returns the trouble it met, so an empty result, which tests as false, means
    // the line was written.
    for (const int32_t score : {100, 200, 300})
        ASSERT_FALSE(AppendHistory(inNewFolder, HistoryLine(GameWithScore(score))));
    EXPECT_EQ(Scores(GamesAt(inNewFolder)), (std::vector<int32_t>{100, 200, 300}));
}

TEST_F(HistoryFile, ALineCutShortByACrashCostsThatLineOnly)
{
    const std::string cut = HistoryLine(GameWithScore(200));
    // The file ends in half a line without a newline. An append that simply wrote on would join
    // its line to that half, and the reader would then lose both; the new line has to start on its
    // own.
    WriteBytes(Path(), HistoryLine(GameWithScore(100)) + cut.substr(0, cut.size() / 2));
    ASSERT_FALSE(AppendHistory(Place(), HistoryLine(GameWithScore(300))));
    EXPECT_EQ(Scores(GamesAt(Place())), (std::vector<int32_t>{100, 300}));
    EXPECT_EQ(ReadBytes(Path()).back(), '\n');
}

TEST_F(HistoryFile, ClearingEmptiesItAndAMissingOneStaysMissing)
{
    // Clearing a history that does not exist succeeds and must not create the file.
    ASSERT_FALSE(ClearHistory(Place()));
    EXPECT_FALSE(QFile::exists(Path()));
    ASSERT_FALSE(AppendHistory(Place(), HistoryLine(SomeGame())));
    ASSERT_FALSE(ClearHistory(Place()));
    EXPECT_TRUE(GamesAt(Place()).empty());
    ASSERT_FALSE(AppendHistory(Place(), HistoryLine(GameWithScore(5))));
    EXPECT_EQ(Scores(GamesAt(Place())), std::vector<int32_t>{5});
}

TEST_F(HistoryFile, PastItsBoundTheOldestGamesGo)
{
    // Short lines, so that the bound by count is met before the one by size.
    std::string text;
    // The file starts exactly at the bound, and the one append below pushes it over. Trimming then
    // goes down to HistoryKeptGames, not just back to the bound. With 100 kept and a slack of 10,
    // 110 games become 111, the 11 oldest go, and the first score left is 11.
    const size_t over = HistoryKeptGames + HistorySlackGames;
    for (size_t i = 0; i < over; ++i)
        text += HistorySummaryLine(GameWithScore(static_cast<int32_t>(i)));
    WriteBytes(Path(), text);
    // Trimming replaces the file, so a mode set beforehand shows whether the new file takes it
    // over.
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0640), 0);
    ASSERT_FALSE(AppendHistory(Place(), HistorySummaryLine(GameWithScore(-1))));
    std::vector<int32_t> scores = Scores(GamesAt(Place()));
    ASSERT_EQ(scores.size(), HistoryKeptGames);
    EXPECT_EQ(scores.front(), static_cast<int32_t>(over + 1 - HistoryKeptGames));
    EXPECT_EQ(scores.back(), -1);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the file replaced keeps its mode";

    // This makes one game more than HistoryKeptGames, which is within the slack, so the file is
    // not trimmed again. The slack saves a rewrite on every append once the history is full.
    ASSERT_FALSE(AppendHistory(Place(), HistorySummaryLine(GameWithScore(-2))));
    EXPECT_EQ(GamesAt(Place()).size(), HistoryKeptGames + 1) << "below the bound nothing goes";
}

TEST_F(HistoryFile, PastItsSizeTheOldestGamesGoUntilTheRestFits)
{
    THistoryGame longGame = SomeGame();
    longGame.Rows.assign(HistoryDetailRows, THistoryRow{200, 255, HistorySolveMsCap});
    longGame.RowsSolved = static_cast<int32_t>(HistoryDetailRows);
    const std::string line = HistoryLine(longGame);
    // The smallest number of lines that goes over the cap: for a cap of 100 bytes and lines of 30
    // it is 100 / 30 + 1 = 4, or 120 bytes.
    const size_t count = HistoryByteCap / line.size() + 1;
    std::string text;
    text.reserve(count * line.size());
    for (size_t i = 0; i < count; ++i)
        text += line;
    WriteBytes(Path(), text);
    ASSERT_FALSE(AppendHistory(Place(), line));
    const auto size = static_cast<size_t>(QFileInfo(Path()).size());
    // These two bounds together say that as many lines are kept as fit: one more line would go
    // past HistoryTrimmedBytes. The game count below then shows that the cut fell between lines.
    EXPECT_LE(size, HistoryTrimmedBytes);
    EXPECT_GT(size, HistoryTrimmedBytes - line.size());
    EXPECT_EQ(GamesAt(Place()).size(), size / line.size());
}

TEST_F(HistoryFile, WhatCannotBeWrittenIsToldAndTheFileStaysAsItWas)
{
    // Permission bits do not hold root back, so the refusals below only show for an ordinary user.
    AS_ORDINARY_USER();
    // Without the write bit, files in the folder can still be opened, but none can be created,
    // renamed or removed there.
    const auto closed = QFile::ReadOwner | QFile::ExeOwner;
    const auto open = closed | QFile::WriteOwner;
    const struct {
        const char* what;
        bool file;
        QFile::Permissions fileMode;
        QFile::Permissions folder;
        TTableTrouble told;
    } cases[] = {
        {"a writable file in a folder that is not", true, QFile::ReadOwner | QFile::WriteOwner, closed, {}},
        {"a read-only file", true, QFile::ReadOwner, open, TNotKept::Unwritable},
        {"no file in a read-only folder", false, {}, closed, TNotKept::Unwritable},
    };
    const std::string first = HistoryLine(GameWithScore(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(HistoryFileName));
        if (c.file) {
            WriteBytes(path, first);
            ASSERT_TRUE(QFile::setPermissions(path, c.fileMode));
        }
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder));
        EXPECT_EQ(AppendHistory(TRecordPlace{path, {}, false}, HistoryLine(GameWithScore(2))), c.told);
        // No file stays no file, which reads as empty; a refused append leaves the first line
        // alone; a successful one adds the second.
        const std::string expected = !c.file ? "" : c.told ? first : first + HistoryLine(GameWithScore(2));
        EXPECT_EQ(ReadBytes(path), expected);
        // Gives the write bit back, as the temporary folder could not delete its contents without
        // it.
        QFile::setPermissions(dir.path(), open);
    }
}

TEST_F(HistoryFile, TheWriterStampsTheGameTellsItsFirstFailureOnceAndFinishesBeforeItGoes)
{
    // Taken before the game is handed over, so that the stamped time must lie between this moment
    // and the check.
    const std::time_t before = std::time(nullptr);
    {
        // The inner scope matters: the destructor waits for the lines still to be written, so the
        // file can be read right after it.
        THistoryWriter writer(Place());
        THistoryGame game = GameWithScore(7);
        // A time of 0 and an empty name are what the writer fills in, with the current time and
        // the login name.
        game.WhenUtc = 0;
        game.User.clear();
        writer.Append(game);
        writer.Append(GameWithScore(8));
    }
    const std::vector<THistoryGame> games = GamesAt(Place());
    ASSERT_EQ(Scores(games), (std::vector<int32_t>{7, 8})) << "both lines are written before the writer goes";
    EXPECT_GE(games[0].WhenUtc, before);
    EXPECT_LE(games[0].WhenUtc, std::time(nullptr));
    EXPECT_EQ(games[0].User, LoginName());

    THistoryWriter nowhere(TRecordPlace{Dir.filePath(QStringLiteral("missing/")) + HistoryFileName, {}, false});
    // Atomic, so the counts hold whichever thread the handlers are called on.
    std::atomic<int> told = 0;
    std::atomic<int> done = 0;
    nowhere.SetFailureHandler([&](TNotKept why) {
        EXPECT_EQ(why, TNotKept::NoFolder);
        ++told;
    });
    // All three appends fail for the same reason. The failure handler hears of it once, while the
    // callback given with each append gets its own trouble, hence 1 and 3 below.
    for (int i = 0; i < 3; ++i)
        nowhere.Append(SomeGame(), [&](const TTableTrouble& trouble) { done += trouble ? 1 : 0; });
    // The counts are settled only when the writer has worked through its games, so this has to
    // come before they are checked.
    ASSERT_TRUE(nowhere.Finish(std::chrono::seconds(60)));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(done, 3);
}

// Real processes of one user, each ending games as fast as it can: every line is kept.
TEST_F(HistoryFile, GamesEndingAtOnceInSeveralProcessesAllKeepTheirLines)
{
    // The same test plays both parts: with the variable set it is one of the appending processes,
    // without it the parent that starts them.
    const QByteArray appender = qgetenv(AppenderVariable);
    if (!appender.isEmpty()) {
        // One of the processes: waits for the word, then appends its games.
        const QList<QByteArray> parts = appender.split(',');
        char go = 0;
        // Blocks until the parent sends a byte, so that no process begins to append before all
        // have started.
        ASSERT_EQ(std::fread(&go, 1, 1, stdin), 1u);
        for (int i = 0; i < parts[2].toInt(); ++i) {
            // Gives every game a score of its own: game 5 of process 3 gets 3005. This works as
            // long as a process appends no more than 1000 games.
            THistoryGame game = GameWithScore(parts[1].toInt() * 1000 + i);
            ASSERT_FALSE(AppendHistory(TRecordPlace{QString::fromLocal8Bit(parts[0]), {}, false}, HistoryLine(game)));
        }
        return;
    }
    constexpr int Processes = 4;
    constexpr int GamesEach = 200;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int p = 0; p < Processes; ++p) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(AppenderVariable), QStringLiteral("%1,%2,%3").arg(Path()).arg(p).arg(GamesEach));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        // Runs this very test program again, with the filter set to this one test.
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=HistoryFile.GamesEndingAtOnceInSeveralProcessesAllKeepTheirLines")});
        ASSERT_TRUE(process->waitForStarted(60000));
        processes.push_back(std::move(process));
    }
    // The word goes out in a loop of its own, after the last process has started, so that their
    // appends overlap and compete for the lock.
    for (const auto& process : processes) {
        process->write("g");
        process->closeWriteChannel();
    }
    for (const auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(120000));
        // A failed assertion in a child makes its exit code nonzero, and its merged output then
        // tells which one it was.
        EXPECT_EQ(process->exitCode(), 0) << process->readAll().toStdString();
    }
    // A set counts a score once however often it was read, so 4 * 200 = 800 different scores mean
    // that no line was lost or damaged by another process.
    std::set<int32_t> kept;
    for (const int32_t score : Scores(GamesAt(Place())))
        kept.insert(score);
    EXPECT_EQ(kept.size(), static_cast<size_t>(Processes * GamesEach));
}
