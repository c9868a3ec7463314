// The window "Успехи" from the fixture history: each figure for its player, this week as the locale counts weeks,
// every chart's figures in its table, and clearing after a confirmation.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/history_keeper.h"
#include "app/progress_charts.h"
#include "app/progress_form.h"
#include "tests/support/scripted.h"

namespace {

// Checks the progress window against a fixed history. Each test works on its own copy of the
// fixture, which the form reaches through a keeper, and reads the figures back from labels, table
// models and a chart. The clock and the locale are set before a reload, because the bounds of the
// week depend on both. Clearing is driven by a click and a scripted answer, then checked in the
// form's figures and in the file itself.
const QString Fixture = QStringLiteral(ZELMAR_SOURCE_DIR "/tests/data/history_fixture.tsv");

// A Thursday, far enough from midnight that every time zone's week holds the same games.
QDateTime Thursday() { return QDateTime(QDate(2024, 5, 2), QTime(12, 0), Qt::UTC); }

// Reads the model rather than the widget, so no window has to be shown. No-break spaces become
// plain blanks, which lets the expected strings be written with ordinary ones.
QString Cell(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString().replace(QChar(0x00A0), QLatin1Char(' '));
}

QString Seconds(double s) { return QLocale().toString(s, 'f', 1) + QStringLiteral(" с"); }

// The fixture copied where it may be cleared.
class ProgressWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // QFile::copy refuses to overwrite, so it needs the fresh folder; a failure here keeps the
        // test body from running.
        ASSERT_TRUE(QFile::copy(Fixture, Place.Path));
        // A copy takes over the permissions of its source, so a read-only fixture would give a
        // read-only history that could not be relied on to be cleared.
        ASSERT_TRUE(QFile::setPermissions(Place.Path, QFile::ReadOwner | QFile::WriteOwner));
        Form.SetKeeper(Keeper, "pupil");
        Form.SetClock(Thursday);
        Form.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    }

    // The order of these members matters: Place needs the path from Dir, Keeper needs Place, and
    // Form is destroyed before the keeper it was given.
    QTemporaryDir Dir;
    TRecordPlace Place{Dir.filePath(QStringLiteral("zelmar-history.tsv")), {}, false};
    THistoryKeeper Keeper{Place};
    TProgressForm Form;
};

} // namespace

TEST_F(ProgressWindow, ShowsThePlayersGamesTheirTimesByOnesThePlaceValuesAndTheHardestNumbers)
{
    Form.Reload();
    EXPECT_EQ(Form.WeekLabel->text(), QStringLiteral("На этой неделе: игр 2, время игры 1 мин 25 с"));
    EXPECT_EQ(Form.AllLabel->text(), QStringLiteral("Всего: игр 5, время игры 3 мин 27 с"))
        << "the damaged line, the newer one and the classmate's are left out";
    EXPECT_EQ(Form.BestLabel->text(), QStringLiteral("Лучший счёт в игре на рекорд: 820"));

    const QTableView* scores = Form.ScoreTable;
    ASSERT_EQ(scores->model()->rowCount(), 5);
    EXPECT_EQ(Cell(scores, 0, 0), WhenText(1713769200, 3 * 3600));
    EXPECT_EQ(Cell(scores, 0, 1), QStringLiteral("700"));
    EXPECT_EQ(Cell(scores, 1, 1), QStringLiteral("—"));
    EXPECT_EQ(Cell(scores, 1, 2), QStringLiteral("350"));
    EXPECT_EQ(Form.ScoreView->Data().Mark, 820);

    const QTableView* ones = Form.OnesTable;
    ASSERT_EQ(ones->model()->rowCount(), 5);
    EXPECT_EQ(ones->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Единиц: 1"));
    EXPECT_EQ(Cell(ones, 0, 1), Seconds(1.7));
    EXPECT_EQ(Cell(ones, 2, 1), Seconds(1.1));
    EXPECT_EQ(Cell(ones, 4, 1), Seconds(0.9)) << "the rows of one one got faster";
    EXPECT_EQ(Cell(ones, 1, 3), Seconds(3.2));
    EXPECT_EQ(Cell(ones, 3, 3), Seconds(2.7));

    const QTableView* places = Form.PlaceTable;
    ASSERT_EQ(places->model()->rowCount(), 8);
    // Row bit stands for the place value 1 << bit, so the mistakes lie on 1, 2, 8 and 16; the
    // other rows must say "0".
    const QStringList wrong{"1", "1", "0", "1", "1", "0", "0", "0"};
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(Cell(places, bit, 1), wrong[bit]) << "the place value " << (1 << bit);

    // 37 is 32 + 4 + 1, hence 00100101 in eight digits.
    EXPECT_EQ(Cell(Form.SlowestTable, 0, 0), QStringLiteral("37 = 00100101"));
    EXPECT_EQ(Cell(Form.SlowestTable, 0, 1), Seconds(4.7));
    const QTableView* mistakes = Form.WrongTable;
    ASSERT_EQ(mistakes->model()->rowCount(), 3);
    EXPECT_EQ(Cell(mistakes, 0, 0), QStringLiteral("37 = 00100101"));
    EXPECT_EQ(Cell(mistakes, 0, 1), QStringLiteral("3"));
    EXPECT_EQ(Cell(mistakes, 0, 2), QStringLiteral("2"));
    // A braced list in a range-for needs one common type, so the form's own pointer is cast to
    // match the const ones.
    for (const QTableView* table : {scores, ones, places, static_cast<const QTableView*>(Form.SlowestTable), mistakes})
        EXPECT_FALSE(table->accessibleName().isEmpty());
}

TEST_F(ProgressWindow, ThisWeekIsTheWeekAsTheLocaleCountsIt)
{
    // The fixture's Sunday game is in a week that starts on Sunday, not in one that starts on Monday.
    const struct {
        QLocale locale;
        const char* line;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "На этой неделе: игр 2, время игры 1 мин 25 с"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "На этой неделе: игр 3, время игры 1 мин 34 с"},
    };
    // The two lines differ by one game of 9 seconds, 94 against 85. The week of Thursday 2 May
    // starts on Monday 29 April in Russia and on Sunday 28 April in the United States.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Form.setLocale(c.locale);
        Form.Reload();
        EXPECT_EQ(Form.WeekLabel->text(), QString::fromUtf8(c.line));
    }
}

TEST_F(ProgressWindow, ClearsTheHistoryOnlyOnceThePlayerConfirms)
{
    // The scripted world has to exist before the click, so that the question is answered by the
    // script and does not wait for a player.
    ScriptedWorld world;
    Form.Reload();
    world.Modal.ThenResult(QMessageBox::No);
    QTest::mouseClick(Form.ClearBtn, Qt::LeftButton);
    EXPECT_EQ(world.Modal.Shown(), 1);
    // Waiting for the keeper's work gives a clearing started in spite of "No" the time to take
    // effect before the games are counted.
    ASSERT_TRUE(Keeper.Finish(std::chrono::seconds(60)));
    EXPECT_EQ(Form.Figures().Games.size(), 5u);

    world.Modal.ThenResult(QMessageBox::Yes);
    QTest::mouseClick(Form.ClearBtn, Qt::LeftButton);
    // The figures empty only while events are processed, so the test runs the event loop until
    // they do, for a minute at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Figures().Games.empty(); }, 60000));
    EXPECT_EQ(QFile(Place.Path).size(), 0);
    EXPECT_EQ(Form.AllLabel->text(), QStringLiteral("Всего: игр 0, время игры 0 с"));
    EXPECT_FALSE(Form.ClearBtn->isEnabled());
}
