// zelmar --report: CSV that Python's csv module reads, a row a game, hostile names back unchanged and no formula.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "app/history_report.h"
#include "records/history_format.h"
#include "records/history_writer.h"
#include "tests/support/c_locale.h"

namespace {

// Reads CSV on its input with Python's csv module; prints each row's fields as JSON, and fails on a row whose
// fields are not the header's, or a text that a spreadsheet would take for a formula.
const char* const ReadCsv = R"(
import csv, json, sys
rows = list(csv.reader(sys.stdin))
header = rows[0]
out = []
for row in rows[1:]:
    assert len(row) == len(header), row
    user = row[header.index("user")]
    assert user[:1] not in "=+-@\t\r", user
    out.append(dict(zip(header, row), user=user[1:] if user.startswith("'") else user))
print(json.dumps(out))
)";

// Every field comes back as a string, numbers included, because the csv module doesn't convert
// them. If Python can't be started the array is empty, and the callers notice by their row count.
QJsonArray PythonRead(const QByteArray& csv)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(ReadCsv)});
    if (!python.waitForStarted(60000))
        return {};
    python.write(csv);
    // The script reads its input to the end before it prints, so without closing the channel it
    // would wait for more until the time ran out.
    python.closeWriteChannel();
    python.waitForFinished(60000);
    // A failed assertion in the script ends Python with a non-zero status, and its message on
    // stderr names the offending row.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

THistoryGame GameOf(const std::string& user, int32_t score)
{
    THistoryGame game;
    // This moment is 07:15:30 UTC, and with the offset of three hours the local time is 10:15:30.
    // The report test expects both texts, so change them together.
    game.WhenUtc = 1714547730;
    game.OffsetSeconds = 3 * 3600;
    game.User = user;
    game.Score = score;
    game.RowsSolved = 1;
    game.Rows = {{5, 2, 1800}};
    game.PlayedMs = 9000;
    return game;
}

// HistoryLine brings its own line end, since the lines are joined with nothing between them. A
// failed ASSERT only leaves this function, and the calling test goes on.
void WriteHistory(const QString& path, const std::vector<THistoryGame>& games)
{
    std::string text;
    for (const THistoryGame& game : games)
        text += HistoryLine(game);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text.data(), qint64(text.size())), qint64(text.size()));
}

} // namespace

TEST(HistoryReport, EveryNameComesBackUnchangedAndNoneStartsAFormula)
{
    // Commas, quotes and line breaks try the CSV quoting, and the signs, tab and carriage return
    // try the formula guard. The name that already starts with an apostrophe needs a guard too:
    // the script strips one, so unguarded it would come back as "quoted".
    const std::vector<std::string> names{
        "Иванов, Пётр", "say \"hi\"", "two\nlines", "=HYPERLINK(\"http://x\",\"y\")", "+1", "-2", "@SUM(A1)",
        "'quoted", "\ttab", "\rreturn", " edges ", "plain"};
    QTemporaryDir dir;
    const TRecordPlace place{dir.filePath(QStringLiteral("zelmar-history.tsv")), {}, false};
    std::vector<THistoryGame> games;
    // The scores run from -150 to -139, so each row can be recognised. They also show that the
    // guard stays off numbers, as a score with an apostrophe in front would read as 0.
    for (size_t i = 0; i < names.size(); ++i)
        games.push_back(GameOf(names[i], -150 + static_cast<int32_t>(i)));
    WriteHistory(place.Path, games);
    TTableTrouble trouble;
    // With no player given, the games of all the names are reported.
    const std::string csv = HistoryReport(place, std::nullopt, trouble);
    ASSERT_FALSE(trouble);
    const QJsonArray rows = PythonRead(QByteArray::fromStdString(csv));
    // The count also shows that the line break inside a name didn't split its game into two rows.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const QJsonObject row = rows[static_cast<qsizetype>(i)].toObject();
        EXPECT_EQ(row[QStringLiteral("user")].toString().toStdString(), names[i]);
        EXPECT_EQ(row[QStringLiteral("score")].toString().toInt(), -150 + static_cast<int>(i));
        EXPECT_EQ(row[QStringLiteral("when_utc")].toString(), QStringLiteral("2024-05-01T07:15:30Z"));
        // The local time follows the offset stored with the game, so the result doesn't depend on
        // the time zone of the machine running the test.
        EXPECT_EQ(row[QStringLiteral("local_time")].toString(), QStringLiteral("2024-05-01 10:15:30"));
        EXPECT_EQ(row[QStringLiteral("rows_solved")].toString(), QStringLiteral("1"));
    }
}

// The real program, a portable copy with its history beside it, and no display at all.
TEST(HistoryReport, TheProgramPrintsThePlayersOwnGamesOnly)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("zelmar"));
    // QFile::copy carries the permissions over, so the copy can be run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELMAR_EXECUTABLE), program));
    // Another player's game sits between two of the user's own, so the checks below cover both the
    // filtering and the order of what remains.
    WriteHistory(dir.filePath(QString::fromLatin1(HistoryFileName)),
                 {GameOf(LoginName(), 100), GameOf("someone else", 200), GameOf(LoginName(), 300)});
    QProcess report;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    UseTheCLocale(env);
    report.setProcessEnvironment(env);
    report.start(program, {QStringLiteral("--report")});
    ASSERT_TRUE(report.waitForFinished(60000));
    EXPECT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
    const QJsonArray rows = PythonRead(report.readAllStandardOutput());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("score")].toString(), QStringLiteral("100"));
    EXPECT_EQ(rows[1].toObject()[QStringLiteral("score")].toString(), QStringLiteral("300"));

    QFile::remove(dir.filePath(QString::fromLatin1(HistoryFileName)));
    // A folder can't be read as a file whatever rights the user has, so this fails even for root,
    // where taking away read permission would not.
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QString::fromLatin1(HistoryFileName))));
    report.start(program, {QStringLiteral("--report")});
    ASSERT_TRUE(report.waitForFinished(60000));
    EXPECT_EQ(report.exitCode(), UnreadableHistoryStatus) << "a folder where the history belongs is told";
    // Not even the header row may be printed, so that a failed report can't be taken for an empty
    // history.
    EXPECT_TRUE(report.readAllStandardOutput().isEmpty());
}
