// The records window, the name dialog and the keeper behind them: entering results, the name prompt, the shown
// table, the layouts.
#include <gtest/gtest.h>


#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <random>

#include "engine/random.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "app/records_keeper.h"
#include "tests/table/table_support.h"
#include "tests/support/scripted.h"
#include "tests/app/table_waits.h"
#include "ui/readable_lines.h"

namespace {

// Drives the records window, the name dialog and the keeper together on a table file in a test
// folder. Scripted answers, queued before the call that opens a dialog, play the part of the
// player. A result passes from AddResultAndWait through the name prompt into the keeper's lines
// and the file, and tests compare either or both. The remaining tests show the windows and check
// their text, place, fonts and drawing, up to tables far larger or more damaged than a game would
// leave.
const QString Barsik = QStringLiteral(" 8530 Барсик");

class RecordWindow : public RecordFolder {
protected:
    void SetUp() override
    {
        // The base prepares its folder first; the keeper then gets its path and generator before a
        // test body can touch the table.
        RecordFolder::SetUp();
        Keeper.SetPath(Path());
        Keeper.SetGenerator(Game);
    }

    // The next prompt types this name and closes with the given result; returns what the edit showed.
    void Answer(const QString& name, int result = mrOk, QString* shown = nullptr)
    {
        // The edit is read before it is overwritten, so shown receives the name the dialog
        // offered. The name is captured by value, but shown must outlive the dialog. If some other
        // dialog comes up, the reference cast throws and the test fails.
        World.Modal.Then([name, result, shown](QDialog& dialog) {
            auto& form = dynamic_cast<TNameForm&>(dialog);
            if (shown)
                *shown = form.NameEdit->text();
            form.NameEdit->setText(name);
            return result;
        });
    }

    // The keeper's lines in memory and the file's lines are read separately, so a test can tell a
    // table that was changed from one that was also saved.
    QStringList Table() const { return Readable(Keeper.Lines()); }
    QStringList FileTable() const { return Readable(SplitRecords(FileText())); }

    // Members are built in this order and destroyed in reverse: the scripted world surrounds the
    // dialogs and the keeper, and Form goes before the Keeper it refers to.
    ScriptedWorld World;
    TNameForm Names;
    TRandom Game;
    TRecordsKeeper Keeper;
    TRecordForm Form{Keeper};
};

QStringList DefaultTable() { return Readable(DefaultRecords()); }

// The widget Tab moves to from this one.
QWidget* NextTabStop(QWidget* from)
{
    QWidget* next = from->nextInFocusChain();
    // The focus chain is a ring that also holds widgets Tab skips. The loop passes over those and
    // comes back to the starting widget if nothing else accepts Tab.
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Code page 1251 lacks the German letters: they reach the table written out rather than as "?".
TEST_F(RecordWindow, GermanLettersAreWrittenOutInTheTable)
{
    // Only the German letters are written out. Ё has its own byte, A8, in code page 1251, while Ŀ
    // and é have neither a byte nor a spelling and become "?".
    const struct {
        const char* Typed;
        const char* Kept; // as the file holds it, in code page 1251
    } cases[] = {
        {"Jürgen Groß", "Juergen Gross"},
        {"ÄÖÜ äöü ß ẞ", "AeOeUe aeoeue ss SS"},
        {"Ёлка ü", "\xA8\xEB\xEA\xE0 ue"},
        {"Ŀuba é", "?uba ?"},
        {"Müller", "Mueller"},
    };
    // The table is not reset between cases, so the score rises each time: 30001 beats the default
    // best of 17290, and each later result beats the one before. The new line is therefore the
    // first in the file.
    int32_t score = 30000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        World.Modal.Then(TypedName(QString::fromUtf8(c.Typed)));
        AddResultAndWait(Keeper, Names, ++score);
        const TRecordLines lines = SplitRecords(FileText());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), ScoreField(score) + c.Kept);
    }
}

TEST_F(RecordWindow, ThePromptSaysSoWhileTheNameHoldsSuchALetter)
{
    const QString prompt = Names.PromptLabel->text();
    Names.NameEdit->setText(QStringLiteral("Jürgen"));
    EXPECT_EQ(Names.PromptLabel->text(), QStringLiteral("ä, ö, ü, ß запишутся как ae, oe, ue, ss:"));
    EXPECT_EQ(Names.NameEdit->accessibleDescription(), Names.PromptLabel->text()) << "a screen reader is told too";
    // The label has to be resized with its text, or the longer sentence would be cut at the width
    // of the usual prompt.
    EXPECT_EQ(Names.PromptLabel->size(), Names.PromptLabel->sizeHint());
    // A name without German letters must bring back the usual prompt and clear the description, so
    // the notice does not outlast its cause.
    Names.NameEdit->setText(QStringLiteral("Юрий"));
    EXPECT_EQ(Names.PromptLabel->text(), prompt);
    EXPECT_TRUE(Names.NameEdit->accessibleDescription().isEmpty());
}

} // namespace

TEST_F(RecordWindow, AResultOnTheDefaultTableGoesAboveTheFirstStrictlyLowerLine)
{
    // Equal is not higher: 17290 lands at place 1, under the older 17290, and 8530 only ties with
    // the tenth line of a full table, so it is not entered. 8531 beats that line and takes place
    // 9.
    const struct {
        int32_t score;
        int place; // -1: not entered
    } cases[] = {
        {17291, 0}, {17290, 1}, {8760, 7}, {8720, 9}, {8531, 9}, {8530, -1}, {100, -1}, {0, -1}, {-50, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // Each case starts from the default table, which stands in when there is no file. On the
        // first turn there may be nothing to remove, which is accepted as long as the file really
        // is absent.
        ASSERT_TRUE(QFile::remove(Path()) || !QFileInfo::exists(Path()));
        const int shownBefore = World.Modal.Shown();
        // An answer is queued even for a score that should not be entered; the count of shown
        // dialogs below then proves that nobody asked for it.
        Answer(QStringLiteral("Новый"));
        AddResultAndWait(Keeper, Names, c.score);
        QStringList expected = DefaultTable();
        if (c.place >= 0) {
            // The score field is five characters wide, filled with blanks on the left and followed
            // by one blank, as in " 8530 ".
            expected.insert(c.place, DecodeCp1251(ScoreField(c.score)) + QStringLiteral("Новый"));
            // The insertion makes eleven lines, and the default table's last one has to be the
            // line that falls off.
            EXPECT_EQ(expected.takeLast(), Barsik);
        }
        EXPECT_EQ(World.Modal.Shown() - shownBefore, c.place >= 0 ? 1 : 0);
        EXPECT_EQ(Table(), expected);
        // The file was removed at the start of the case, so for a score not entered this also
        // shows that the default table is written all the same.
        EXPECT_EQ(FileTable(), expected);
        // A fresh runner drops an answer that was not used; otherwise it would be waiting for the
        // next case.
        World.Modal = ScriptedModalRunner();
    }
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(RecordWindow, EqualScoresStayBelowTheOlderLine)
{
    Answer(QStringLiteral("Второй"));
    AddResultAndWait(Keeper, Names, 17290);
    ASSERT_GE(Table().size(), 2);
    EXPECT_EQ(Table()[0], QStringLiteral("17290 Абдурасул"));
    EXPECT_EQ(Table()[1], QStringLiteral("17290 Второй"));
}

TEST_F(RecordWindow, AShortTableGrowsUntilItHasTenLines)
{
    WriteLines({RecordLine(300, "a"), RecordLine(200, "b"), RecordLine(100, "c")});
    // The steps build on each other. 50 and 100 do not beat the last line, 100, and stay out
    // although there is room. 101 goes above it, and 996 brings the table to ten lines. 995 then
    // pushes out the 100, which leaves 101 last.
    const struct {
        int32_t score;
        int size;
        int place; // -1: not entered
    } steps[] = {
        {250, 4, 1}, {50, 4, -1}, {100, 4, -1}, {101, 5, 3}, {1000, 6, 0}, {999, 7, 1}, {998, 8, 2},
        {997, 9, 3}, {996, 10, 4}, {995, 10, 5},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.score);
        Answer(QStringLiteral("x"));
        // On the first turn the keeper may not have read the table yet, so the file supplies the
        // lines to compare with.
        const QStringList before = Table().isEmpty() ? Readable(SplitRecords(FileText())) : Table();
        AddResultAndWait(Keeper, Names, s.score);
        EXPECT_EQ(Table().size(), s.size);
        if (s.place >= 0) {
            EXPECT_EQ(Table()[s.place], DecodeCp1251(RecordLine(s.score, "x")));
        } else {
            EXPECT_EQ(Table(), before);
        }
        World.Modal = ScriptedModalRunner();
    }
    EXPECT_EQ(Table().last(), DecodeCp1251(RecordLine(101, "x")));
}

TEST_F(RecordWindow, ALongTableLosesOnlyItsLastLinePerEntry)
{
    TRecordLines lines;
    for (int i = 0; i < 14; ++i)
        lines.push_back(RecordLine(1400 - 100 * i, "n" + std::to_string(i)));
    WriteLines(lines);
    Answer(QStringLiteral("x"));
    AddResultAndWait(Keeper, Names, 1350);
    // The table is not cut down to ten lines: 1350 goes in below 1400, the line with 100 drops off
    // the end, and fourteen lines remain.
    TRecordLines expected = lines;
    expected.insert(std::next(expected.begin()), RecordLine(1350, "x"));
    expected.pop_back();
    EXPECT_EQ(Keeper.Lines(), expected);
    EXPECT_EQ(SplitRecords(FileText()), expected);
}

TEST_F(RecordWindow, TheEmptyLineOfAnEmptyFileMovesDownUntilItFallsOff)
{
    // An empty file is not a missing one: it gives a table of one empty line instead of the
    // default ten, and a score of -5 does not get above that line.
    WriteText("");
    AddResultAndWait(Keeper, Names, -5);
    EXPECT_EQ(Keeper.Lines(), TRecordLines{""});
    EXPECT_EQ(World.Modal.Shown(), 0);
    // The scores fall from 100 to 91, so each goes below the earlier ones but above the empty
    // line. After the ninth entry there are ten lines with the empty one last, and the tenth entry
    // pushes it out.
    for (int i = 0; i < 10; ++i) {
        Answer(QStringLiteral("x"));
        AddResultAndWait(Keeper, Names, 100 - i);
        EXPECT_EQ(Keeper.Lines().size(), static_cast<size_t>(std::min(i + 2, 10)));
        EXPECT_EQ(Keeper.Lines().back().empty(), i < 9) << i;
    }
    EXPECT_EQ(Keeper.Lines().front(), RecordLine(100, "x"));
}

TEST_F(RecordWindow, AnEmptyNameLeavesTheScoreFieldAlone)
{
    Answer(QString());
    AddResultAndWait(Keeper, Names, 20000);
    ASSERT_FALSE(Keeper.Lines().empty());
    EXPECT_EQ(Keeper.Lines()[0], "20000 ");
}

TEST_F(RecordWindow, LineBreaksTypedIntoTheNameBecomeBlanks)
{
    Answer(QStringLiteral("Вася\r\nПупкин\nи\rко"));
    AddResultAndWait(Keeper, Names, 20000);
    // A break left in the name would split the record and make more than ten lines. Each break
    // character turns into its own blank, so "\r\n" leaves two.
    EXPECT_EQ(FileTable().size(), 10);
    EXPECT_EQ(FileTable()[0], QStringLiteral("20000 Вася  Пупкин и ко"));
}

TEST_F(RecordWindow, TheFirstPromptOffersNoNameAndLaterOnesTheLastName)
{
    QString first;
    QString second;
    QString third;
    Answer(QStringLiteral("Вася"), mrOk, &first);
    AddResultAndWait(Keeper, Names, 30000);
    // The scores rise so that each result is entered and prompts for a name. This prompt ends with
    // mrCancel, yet the third one offers "Петя", so the name was remembered as well as entered.
    Answer(QStringLiteral("Петя"), mrCancel, &second);
    AddResultAndWait(Keeper, Names, 30001);
    Answer(QStringLiteral("Петя"), mrOk, &third);
    AddResultAndWait(Keeper, Names, 30002);
    EXPECT_EQ(first, QStringLiteral("без имени"));
    EXPECT_EQ(second, QStringLiteral("Вася"));
    EXPECT_EQ(third, QStringLiteral("Петя"));
    // Closing the prompt by its close box enters the name as OK does.
    EXPECT_EQ(Table().mid(0, 3),
              (QStringList{QStringLiteral("30002 Петя"), QStringLiteral("30001 Петя"), QStringLiteral("30000 Вася")}));
}

TEST_F(RecordWindow, AskNameReturnsTheEditInTheCodePageWhateverTheResult)
{
    for (const int result : {mrOk, mrCancel, 0}) {
        World.Modal.Then([result](QDialog& dialog) {
            dynamic_cast<TNameForm&>(dialog).NameEdit->setText(QStringLiteral("Ёлка ü ł"));
            return result;
        });
        EXPECT_EQ(Names.AskName(), "\xA8\xEB\xEA\xE0 ue ?") << result;
    }
}

TEST_F(RecordWindow, AnUnreadableTableTakesNoResultUntilItCanBeReadAgain)
{
    // Root reads any file, so a folder stands for the table that cannot be read here.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("zelmar.dat")));
    QString told;
    World.Modal.Then(Told(told));
    AddResultAndWait(Keeper, Names, 17291);
    // The table is read before the player is asked, so no name is typed for a result that cannot
    // be kept.
    EXPECT_EQ(World.Modal.Shown(), 1) << "the message alone, no name asked";
    EXPECT_EQ(told, NotKeptSentence(TNotKept::IsFolder, Path()));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_TRUE(World.Errors.empty());

    // The same keeper carries on once the folder is gone: an earlier failure must not stop it from
    // reading the table again.
    ASSERT_TRUE(QDir(Dir.path()).rmdir(QStringLiteral("zelmar.dat")));
    Answer(QStringLiteral("x"));
    AddResultAndWait(Keeper, Names, 17291);
    // The count runs on from above: one message and one name prompt.
    EXPECT_EQ(World.Modal.Shown(), 2);
    EXPECT_EQ(FileTable().front(), QStringLiteral("17291 x"));
}

TEST_F(RecordWindow, ATableOperationLeavesTheGeneratorAtTheSeedPlusTheSavedBytes)
{
    Answer(QStringLiteral("ab"));
    // A seed unlike the expected one shows that the operation sets the generator anew instead of
    // moving on from where the game had left it.
    Game.RandSeed = 99;
    AddResultAndWait(Keeper, Names, 20000);
    // The final state depends on how many bytes were saved, not on their values: one draw of
    // Random(256) for each byte, starting from ScrambleSeed. The loop below repeats those draws.
    const size_t saved = JoinRecords(Keeper.Lines()).size();
    TRandom scrambler(ScrambleSeed);
    for (size_t i = 0; i < saved; ++i)
        scrambler.Random(256);
    EXPECT_EQ(Game.RandSeed, scrambler.RandSeed) << "the game's own generator, handed to the keeper";
}

TEST_F(RecordWindow, ShowRecordsFillsBothTextsAndShowsTheWindow)
{
    ShowRecordsAndWait(Form);
    EXPECT_EQ(Form.RecordLabel->text(), DefaultTable().join(QStringLiteral("\r\n")));
    EXPECT_EQ(Form.ThisLabel->text(), QStringLiteral("Ваш рекорд: 0"));
    EXPECT_TRUE(Form.isVisible());
    EXPECT_FALSE(Form.isModal());
    EXPECT_EQ(World.Modal.Shown(), 0);
    EXPECT_EQ(QFileInfo(Path()).size(), 150);

    int32_t best = 12345;
    // The source captures best by reference and is asked again at each showing, so the change to
    // -20 below appears without setting it anew.
    Form.SetBestScoreSource([&best] { return best; });
    WriteLines({RecordLine(500, Cp1251(QStringLiteral("Ёж"))), ""});
    ShowRecordsAndWait(Form);
    // Lines are joined by "\r\n", so the empty last record shows up as a trailing break.
    EXPECT_EQ(Form.RecordLabel->text(), QStringLiteral("  500 Ёж\r\n"));
    EXPECT_EQ(Form.ThisLabel->text(), QStringLiteral("Ваш рекорд: 12345"));
    best = -20;
    ShowRecordsAndWait(Form);
    EXPECT_EQ(Form.ThisLabel->text(), QStringLiteral("Ваш рекорд: -20"));
}

// A screen reader reads the table a line at a time, from the first, or the next time after a result of this run
// from the line it took; the run's best is said to be the run's.
TEST_F(RecordWindow, AScreenReaderReadsTheTableByLinesFromTheRunsResult)
{
    Form.SetBestScoreSource([] { return 350; });
    ShowRecordsAndWait(Form);
    TReadableLines* lines = ReadableLinesOf(Form.RecordLabel);
    ASSERT_TRUE(lines);
    // The blanks that pad the score to its width are for the eye alone and are taken off the lines
    // a screen reader gets.
    EXPECT_EQ(lines->Lines(), DefaultTable().replaceInStrings(QRegularExpression(QStringLiteral("^ +")), QString()));
    EXPECT_EQ(lines->Current(), 0);
    EXPECT_EQ(Form.ThisLabel->text(), QStringLiteral("Ваш рекорд: 350")) << "as drawn";
    EXPECT_EQ(Form.ThisLabel->accessibleName(), QStringLiteral("Ваш лучший счёт в этом запуске: 350"));
    EXPECT_EQ(Form.RecordLabel->focusPolicy(), Qt::TabFocus) << "the window's one control";

    const struct {
        std::optional<int32_t> place;
        int current;
    } showings[] = {{3, 2}, {std::nullopt, 0}, {10, 9}, {11, 0}};
    for (const auto& showing : showings) {
        if (showing.place)
            Form.StartNextShowingAt(*showing.place);
        ShowRecordsAndWait(Form);
        EXPECT_EQ(lines->Current(), showing.current) << showing.place.value_or(0);
    }
}

TEST_F(RecordWindow, TheTableShowsOneRecordPerLine)
{
    ShowRecordsAndWait(Form);
    const QFontMetrics metrics(Form.RecordLabel->font());
    int widest = 0;
    for (const QString& line : DefaultTable())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Between ten and twelve line spacings leaves room for margins but not for a wrapped record,
    // and the width may exceed the widest line by less than two average characters.
    EXPECT_GE(Form.RecordLabel->height(), 10 * metrics.lineSpacing());
    EXPECT_LT(Form.RecordLabel->height(), 12 * metrics.lineSpacing());
    EXPECT_GE(Form.RecordLabel->width(), widest);
    EXPECT_LT(Form.RecordLabel->width(), widest + metrics.averageCharWidth() * 2);
    EXPECT_EQ(Form.RecordLabel->pos(), QPoint(30, 30));
    EXPECT_LE(Form.RecordLabel->y() + 10 * metrics.lineSpacing(), Form.BestPanel->y())
        << "the tenth line, descenders included, stands above the bottom panel";
}

TEST_F(RecordWindow, MarkupInANameIsShownAsTyped)
{
    Answer(QStringLiteral("<b>жирный</b>"));
    AddResultAndWait(Keeper, Names, 20000);
    ShowRecordsAndWait(Form);
    EXPECT_TRUE(Form.RecordLabel->text().startsWith(QStringLiteral("20000 <b>жирный</b>\r\n")));
    // With the label's default format Qt would take such a name for rich text and draw it bold
    // without its tags.
    EXPECT_EQ(Form.RecordLabel->textFormat(), Qt::PlainText);
}

TEST_F(RecordWindow, TheWindowIsCentredOnTheScreenWhenShownAndStaysPutWhileOpen)
{
    // The distance is summed over both axes and measured from the window's frame, not its
    // contents; the checks allow up to 4 pixels.
    const auto offCentre = [this] {
        return (Form.frameGeometry().center() - Form.screen()->geometry().center()).manhattanLength();
    };
    ShowRecordsAndWait(Form);
    EXPECT_LE(offCentre(), 4);

    // Showing the records again while the window is open must not move it from where the player
    // put it. Only a showing after it was closed centres it again.
    Form.move(20, 30);
    ShowRecordsAndWait(Form);
    EXPECT_EQ(Form.pos(), QPoint(20, 30));

    Form.close();
    EXPECT_FALSE(Form.isVisible());
    ShowRecordsAndWait(Form);
    EXPECT_LE(offCentre(), 4);
}

TEST_F(RecordWindow, TheRecordsWindowLayout)
{
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Лучшие результаты")) << "a title that says what the window is";
    EXPECT_EQ(Form.size(), QSize(263, 285));
    EXPECT_EQ(Form.minimumSize(), QSize(263, 285));
    EXPECT_EQ(Form.maximumSize(), QSize(263, 285));
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowMinMaxButtonsHint);

    // Each place is relative to the parent, so both labels sit 3 pixels down inside their panels.
    // Heading, picture and bottom panel fill the height without a gap: 29 + 227 + 29 = 285.
    const struct {
        QWidget* widget;
        QWidget* parent;
        QRect place;
    } controls[] = {
        {Form.HeadingPanel, &Form, {0, 0, 263, 29}},
        {Form.HeadingLabel, Form.HeadingPanel, {0, 3, 263, 24}},
        {Form.RecordsPicture, &Form, {0, 29, 263, 227}},
        {Form.BestPanel, &Form, {0, 256, 263, 29}},
        {Form.ThisLabel, Form.BestPanel, {0, 3, 263, 24}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->geometry(), c.place);
    }
    EXPECT_EQ(Form.HeadingLabel->text(), QStringLiteral("Лучшие результаты:"));
    EXPECT_EQ(Form.ThisLabel->text(), QStringLiteral("Ваш рекорд: 0"));
    EXPECT_EQ(Form.HeadingLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(Form.ThisLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(RecordWindow, TheRecordsWindowFontsAndColours)
{
    // A style sheet reaches a widget's font and palette only when it is polished, which otherwise
    // waits until the widget is shown.
    Form.ensurePolished();
    const struct {
        QWidget* widget;
        int pixels;
        const char* family;
        QColor text;
    } fonts[] = {
        {&Form, 13, "Liberation Sans", QColor()},
        {Form.HeadingLabel, 21, "Liberation Sans", Qt::white},
        {Form.ThisLabel, 21, "Liberation Sans", Qt::white},
        {Form.RecordLabel, 19, "Liberation Mono", Qt::black},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.widget->objectName().toStdString());
        f.widget->ensurePolished();
        EXPECT_EQ(f.widget->font().pixelSize(), f.pixels);
        // QFontInfo names the font really in use, so a missing family shows up here even though
        // font() would still repeat the one asked for.
        EXPECT_EQ(QFontInfo(f.widget->font()).family(), QString::fromLatin1(f.family));
        // The window's own row has an invalid colour, which means its text colour is not checked.
        if (f.text.isValid()) {
            EXPECT_EQ(f.widget->palette().color(QPalette::WindowText), f.text);
        }
    }
    EXPECT_TRUE(QFontInfo(Form.RecordLabel->font()).fixedPitch());
    EXPECT_EQ(Form.palette().color(QPalette::Window), QColor(0xCC, 0xFF, 0xFF));
    for (QWidget* panel : {Form.BestPanel, Form.HeadingPanel}) {
        panel->ensurePolished();
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0x14, 0x30, 0x50));
    }
}

TEST_F(RecordWindow, ThePictureIsDrawnUnscaledFromItsCornerAndClipped)
{
    const QPixmap picture(QStringLiteral(":/images/RECORDS.bmp"));
    // Pending events are run first, so a picture loaded by a delayed call before opening would be
    // noticed too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form.RecordsPicture->pixmap().isNull()) << "a window not yet opened has read no picture";
    Form.show();
    EXPECT_EQ(Form.RecordsPicture->pixmap().size(), picture.size());
    EXPECT_FALSE(Form.RecordsPicture->hasScaledContents());
    EXPECT_EQ(Form.RecordsPicture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    if (picture.isNull())
        GTEST_SKIP() << "the picture is not in the resources yet";
    EXPECT_EQ(picture.size(), QSize(269, 319));
    const QImage shown = Form.grab().toImage();
    const QImage source = picture.toImage();
    // The picture starts below the 29-pixel heading, so its point (5, 200) is the window's (5,
    // 229). (262, 226) is the last visible pixel of an area of 263 by 227; the rest of the 269 by
    // 319 picture is cut off.
    for (const QPoint p : {QPoint(0, 0), QPoint(262, 0), QPoint(5, 200), QPoint(262, 226)})
        EXPECT_EQ(shown.pixelColor(p + QPoint(0, 29)), source.pixelColor(p)) << p.x() << "," << p.y();
}

TEST_F(RecordWindow, ThePanelsStayAboveALongTable)
{
    TRecordLines lines(15, RecordLine(100, "x"));
    WriteLines(lines);
    ShowRecordsAndWait(Form);
    // A table taller than the window runs under the bottom panel rather than over it.
    EXPECT_GT(Form.RecordLabel->geometry().bottom(), Form.BestPanel->y());
    // The point lies inside the bottom panel, which covers y from 256 to 284. Finding the panel's
    // label there proves that the table is stacked beneath it.
    EXPECT_EQ(Form.childAt(100, 270), Form.ThisLabel);
}

TEST_F(RecordWindow, TheNameDialogLayout)
{
    EXPECT_EQ(Names.windowTitle(), QStringLiteral("Таблица рекордов"));
    EXPECT_EQ(Names.size(), QSize(361, 97));
    EXPECT_EQ(Names.minimumSize(), Names.maximumSize());
    EXPECT_EQ(Names.pos(), QPoint(411, 275));
    EXPECT_TRUE(Names.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Names.windowFlags() & Qt::WindowContextHelpButtonHint);

    EXPECT_EQ(Names.PromptLabel->pos(), QPoint(7, 5));
    EXPECT_EQ(Names.PromptLabel->size(), Names.PromptLabel->sizeHint());
    EXPECT_EQ(Names.PromptLabel->text(), QStringLiteral("Введите ваше имя для таблицы рекордов:"));
    EXPECT_EQ(Names.NameEdit->geometry(), QRect(9, 30, 343, 28));
    EXPECT_EQ(Names.NameEdit->text(), QStringLiteral("без имени"));
    // A line edit stops at 32767 characters by default, which would cut the very long name entered
    // in a later test.
    EXPECT_EQ(Names.NameEdit->maxLength(), INT32_MAX);
    EXPECT_EQ(Names.OKButton->geometry(), QRect(143, 65, 75, 25));
    EXPECT_EQ(Names.OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Names.OKButton->isDefault());
    EXPECT_EQ(NextTabStop(&Names), Names.NameEdit);
    EXPECT_EQ(NextTabStop(Names.NameEdit), Names.OKButton);
    for (QWidget* w : {static_cast<QWidget*>(&Names), static_cast<QWidget*>(Names.PromptLabel)}) {
        w->ensurePolished();
        EXPECT_EQ(w->font().pixelSize(), 16);
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
    }
}

TEST_F(RecordWindow, TheNameDialogClosesWithOkByButtonOrEnterAndCancelByCloseBox)
{
    Names.show();
    QTest::mouseClick(Names.OKButton, Qt::LeftButton);
    EXPECT_EQ(Names.result(), mrOk);
    EXPECT_FALSE(Names.isVisible());

    Names.show();
    Names.NameEdit->setFocus();
    // Return typed in the edit has to reach the default button, so the player can finish without
    // leaving the field.
    QTest::keyClick(Names.NameEdit, Qt::Key_Return);
    EXPECT_EQ(Names.result(), mrOk);

    Names.show();
    Names.close();
    EXPECT_EQ(Names.result(), mrCancel);
}

TEST_F(RecordWindow, ALongNameIsKeptWhole)
{
    // 100000 letters go well past the usual limit of a line edit, and in code page 1251 each takes
    // one byte in the file.
    const QString name(100000, QChar(u'ы'));
    Answer(name);
    AddResultAndWait(Keeper, Names, 20000);
    EXPECT_EQ(FileTable()[0], QStringLiteral("20000 ") + name);
}

TEST_F(RecordWindow, AHugeTableLooksTheSameAsIfShownWhole)
{
    TRecordLines lines;
    for (int i = 0; i < 150; ++i) {
        std::string line = RecordLine(9000 - i, Cp1251(QStringLiteral("Длинное имя ")));
        // Each record is filled up to 1500 characters, far wider than the window; the letter
        // follows from the position, so text that was shifted would look different.
        while (line.size() < 1500)
            line += static_cast<char>('a' + line.size() % 26);
        lines.push_back(line);
    }
    WriteLines(lines);
    ShowRecordsAndWait(Form);
    const QImage shown = Form.grab().toImage();
    const QStringList shownLines = Form.RecordLabel->text().split(QStringLiteral("\r\n"));
    // Only part of the table is given to the label: 20 of the 150 records, each cut to 100
    // characters.
    EXPECT_EQ(shownLines.size(), 20);
    for (const QString& line : shownLines)
        EXPECT_EQ(line.size(), 100);

    // Now the label gets the whole table. Both pictures must match, so whatever was cut has to lie
    // outside the visible area; a larger window or a smaller font would need higher limits.
    Form.RecordLabel->setText(DecodeCp1251(JoinRecords(lines)));
    Form.RecordLabel->adjustSize();
    EXPECT_EQ(Form.grab().toImage(), shown);
}

TEST_F(RecordWindow, ShowingTenMegabytesOfDamageLeavesTheFileAlone)
{
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 rng(5);
    std::string bytes(10u << 20, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng());
    WriteBytes(Path(), bytes);
    ShowRecordsAndWait(Form);
    // Grabbing forces the window to be painted, so the damaged text is really drawn and not merely
    // set.
    Form.grab();
    // Reading must not repair or rewrite the table: all 10485760 bytes have to come back as they
    // were.
    EXPECT_EQ(ReadBytes(Path()), bytes);
    EXPECT_TRUE(World.Errors.empty());
}
