// The main window: its controls, size and captions, the board's mouse releases, its two buttons, its keys
// and the pause.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QFontInfo>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTest>
#include <QTimer>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "view/board_view.h"
#include "app/new_game_form.h"
#include "app/windows.h"
#include "engine/board.h"
#include "app/record_form.h"
#include "tests/support/scripted.h"
#include "core/fault_points.h"

namespace {

// The fixture builds a real main window on a scripted clock and drives it with synthetic mouse and
// key events. Tests then compare the engine's board, read through references, with the frame the
// window drew. Nothing moves on its own: a step due later happens once a test advances the clock.
// Member order matters here, because each initialiser below uses members declared above it.
class MainFormTest : public ::testing::Test {
protected:
    // Rows stand still unless a test lets them come at their pace.
    explicit MainFormTest(bool rowsStill = true) : stillRows(rowsStill && (game.SetUpCounters({.RowsStill = true}), true)) {}
    // Looks a child widget up by its object name at any depth. An unknown name gives null, so the
    // caller asserts before using the result.
    QWidget* Control(const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); }
    // Sends a release with no press before it, since the board acts on the release. The
    // coordinates are in the board's own pixels: x = 100, y = 350 falls in the leftmost tile of
    // the bottom row, which is bit 7 of row 0.
    void Release(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseRelease(form->BoardView, button, Qt::NoModifier, QPoint(x, y));
    }
    // Keys go to the window itself, not to a focused child, so a test doesn't depend on where the
    // focus happens to be.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // The board as the renderer draws it without a frame or a cover.
    QImage PlainBoard()
    {
        QImage image(578, 396, QImage::Format_RGB32);
        // Uses the window's own tiles and background, so when a test finds a difference from the
        // window's buffer, it comes from a frame, a cover or a tile chosen another way, not from
        // other artwork.
        TBoardRenderer().Draw(image, game.Board(), form->Board().CellImages(), form->Board().Background());
        return image;
    }
    QImage PauseCover()
    {
        QImage image(578, 396, QImage::Format_RGB32);
        TBoardRenderer().DrawPauseCover(image, form->Board().Background());
        return image;
    }
    // Puts in an active row with no bits entered yet. It replaces whatever stood in that place, so
    // tests can call it again to start a row over.
    void PlaceRow(int32_t row, int32_t target) { game.SetUpRow(row, RowActive, target); }
    // The window's own records window, with its table in a folder of the test's own.
    TRecordForm& Records()
    {
        // The path is set before the window is handed out, so that no table is read or written
        // outside the temporary folder.
        form->Keeper().SetPath(tables.filePath(QStringLiteral("zelmar.dat")));
        return form->Windows().Records();
    }

    // A window opened from the main one is shown once the table is read, on a worker for the records window.
    static bool Shown(const QWidget& window)
    {
        // The wait runs the real event loop for up to 60 real seconds and leaves the scripted
        // clock alone, so row times worked out by a test still hold after it.
        return QTest::qWaitFor([&] { return window.isVisible(); }, 60000);
    }

    // The tile drawn in place k (0 leftmost) of the bottom row.
    QImage BottomTile(int k) const { return form->Board().Buffer().copy(80 + 53 * k, 396 - 3 - 62, 50, 62); }
    QString PausedCaption() const { return plainCaption + QStringLiteral(" — пауза"); }

    // Whatever a window keeps in the player's settings goes to a folder of the test's own.
    QTemporaryDir settings;
    // The comma expression turns a call that returns nothing into an initialiser, so the path is
    // set while members are being built. It must stay above the form, whose constructor may
    // already read the settings.
    const bool settingsHere =
        (QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()), true);
    QTemporaryDir tables;
    // Stands before the form, so the scripted clock and dialogs exist when the window is built and
    // are still there when it is destroyed.
    ScriptedWorld world;
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    // Bound to the game of the window made just above, as are the three board references below.
    // After form.reset() they dangle, so a test that drops the window must read the board through
    // its own one.
    TGameEngine& game = form->Game();
    // The board under the names the rules give it.
    const TCheckedArray<uint8_t, BoardRows>& RowKind = game.Board().RowKind;
    // The index is the power of two: RowBits[r][0] is the rightmost tile and RowBits[r][7] the
    // leftmost.
    const TCheckedArray<TRowBits, BoardRows>& RowBits = game.Board().RowBits;
    const TCheckedArray<int32_t, BoardRows>& RowTarget = game.Board().RowTarget;
    // Initialised in the constructor through game, which is why it is declared after it. When rows
    // are to run, the && stops early and the counters are left untouched.
    const bool stillRows;
    const QString plainCaption = QStringLiteral("Zelmar");

    // Scripted time in milliseconds. It moves only as a test advances it, so exact equality on
    // moments is sound.
    int64_t Now() const { return world.Clock.Now(); }
    // When the next row comes, or -1 while rows stand still.
    int64_t RowDue() const { return game.NextRowDue().value_or(-1); }
    // Lets time run to the next row's moment, which a test must have.
    void AdvanceToTheNextRow() { world.Clock.Advance(game.NextRowDue().value() - Now()); }
    // Fills the board and lets the next row come: a record game ends.
    void FillTheBoard()
    {
        // The targets 1, 2, 4 and so on are never zero, so a row with nothing entered can't count
        // as solved and leave before the board is full.
        for (int32_t row = 0; row < BoardRows; ++row)
            PlaceRow(row, 1 << row);
        // Needs a paced game: while rows stand still there is no next moment, and value() throws.
        AdvanceToTheNextRow();
    }
};

// Rows come at their pace from the window's start.
class MainFormRunning : public MainFormTest {
protected:
    // Passing false leaves the window's pace as it starts: the first row at 1000 ms, then one each
    // 5000 ms at level 0.
    MainFormRunning() : MainFormTest(false) {}
};

TEST_F(MainFormTest, ControlsStandWhereTheLayoutPutsThem)
{
    struct Case {
        const char* name;
        const char* parent;
        QRect rect;
    };
    // Each rectangle is relative to its parent. The strips stack without gaps: 41 + 512 = 553,
    // where the footer starts, and 553 + 27 = 580, the window's height. Inside WorkPanel a
    // one-pixel border comes first, then 1 + 45 = 46 for the board and 46 + 396 = 442 for the
    // bottom panel.
    const Case cases[] = {
        {"ScorePanel", "TMainForm", {0, 0, 580, 41}},     {"ScoreBtn", "ScorePanel", {208, 5, 29, 31}},
        {"HelpBtn", "ScorePanel", {546, 5, 29, 31}},      {"WorkPanel", "TMainForm", {0, 41, 580, 512}},
        {"TopPanel", "WorkPanel", {1, 1, 578, 45}},       {"ImageTop", "TopPanel", {0, 0, 578, 45}},
        {"BoardView", "WorkPanel", {1, 46, 578, 396}},    {"BottomPanel", "WorkPanel", {1, 442, 578, 69}},
        {"ImageBottom", "BottomPanel", {0, 0, 578, 69}},  {"FooterPanel", "TMainForm", {0, 553, 580, 27}},
        {"CreditLabel", "FooterPanel", {10, 4, 181, 16}},           {"LinkPanel", "FooterPanel", {421, 0, 159, 27}},
        {"SiteLink", "LinkPanel", {16, 4, 135, 16}},
    };
    for (const Case& c : cases) {
        QWidget* w = Control(c.name);
        // An assertion rather than an expectation, since the next lines dereference the widget.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.rect) << c.name;
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), c.parent) << c.name;
    }
    // Only the position is checked for these two, because their width follows their text.
    EXPECT_EQ(Control("LevelLabel")->pos(), QPoint(12, 6));
    EXPECT_EQ(Control("ScoreLabel")->pos(), QPoint(240, 6));
    EXPECT_EQ(form->ScoreBtn->toolTip().toStdString(), "Лучшие результаты (Ctrl+H)");
    EXPECT_EQ(form->HelpBtn->toolTip().toStdString(), "Правила игры (F1)");
    EXPECT_EQ(form->SiteLink->toolTip().toStdString(), "Сайт автора");
    EXPECT_TRUE(form->SiteLink->text().startsWith(QStringLiteral("http://")));
    // The pictures are 580 pixels wide, two more than the 578-pixel labels that hold them.
    EXPECT_EQ(form->ImageTop->pixmap().size(), QSize(580, 45));
    EXPECT_EQ(form->ImageBottom->pixmap().size(), QSize(580, 69));
}

TEST_F(MainFormTest, WindowIsFixedWithoutMaximiseAndCaptionedWithoutARecord)
{
    EXPECT_EQ(form->size(), QSize(580, 580));
    // Equal minimum and maximum sizes are what stops the player from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->pos(), QPoint(270, 159));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelmar")) << "the test binary has no version record";
    EXPECT_EQ(form->Board().Buffer().size(), QSize(578, 396));
}

TEST_F(MainFormTest, CaptionsFollowTheCountersAndTheLabelsTheirText)
{
    EXPECT_EQ(form->LevelLabel->text().toStdString(), "Уровень: 0");
    EXPECT_EQ(form->ScoreLabel->text().toStdString(), "Счёт: 0");
    // Measured before the score changes, to show that the label grows with a longer caption
    // instead of cutting it off.
    const int narrow = form->ScoreLabel->width();
    game.SetUpCounters({.Score = -12345});
    EXPECT_EQ(form->ScoreLabel->text().toStdString(), "Счёт: -12345");
    EXPECT_GT(form->ScoreLabel->width(), narrow);
    const QFontInfo font(form->LevelLabel->font());
    EXPECT_EQ(font.pixelSize(), 27);
    EXPECT_TRUE(font.bold());
}

TEST_F(MainFormTest, AnyButtonsReleaseTogglesTheCellUnderIt)
{
    // 254 is 11111110, so bit 7 belongs to the target but can't complete the row alone. The row
    // stays active and goes on taking toggles.
    PlaceRow(0, 255 - 1);
    // Three toggles take the bit 0, 1, 0, 1. If a single button were ignored, the bit would end at
    // 0.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        Release(button, 100, 350);
    EXPECT_EQ(RowBits[0][7], 1) << "three toggles leave the bit set";
    EXPECT_EQ(form->BoardView->grab().toImage().convertToFormat(QImage::Format_RGB32), form->Board().Buffer())
        << "the paint box shows the last frame";
    // y = 20 lies in the topmost place, which spans 6 to 67 and holds no row here.
    Release(Qt::LeftButton, 100, 20);
    EXPECT_EQ(RowBits[0][7], 1) << "an empty row takes no toggle";
}

// The rules window pauses the game while it is open; it no longer starts the add timer's interval over.
TEST_F(MainFormRunning, HelpButtonShowsOneRulesWindowAndPausesTheGameUntilItCloses)
{
    THelpForm& help = form->Windows().Help();
    // The first row is due at 1000, so the pause below begins with 400 ms still to run.
    world.Clock.Advance(600);
    const QString caption = form->windowTitle();
    form->HelpBtn->click();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(game.Paused());
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(" — пауза"));
    world.Clock.Advance(5000);
    // The second click must not take a second hold: one close further down is enough to resume the
    // game.
    form->HelpBtn->click();
    EXPECT_TRUE(help.isVisible()) << "one window, brought to the front";
    help.OKButtonClick();
    EXPECT_FALSE(game.Paused());
    EXPECT_EQ(form->windowTitle(), caption);
    // The pause lasted from 600 to 5600 on the clock. The 400 ms that were left then run on, which
    // puts the row at 6000.
    EXPECT_EQ(RowDue(), 5600 + 400) << "the add timer kept the time it had left";
}

// The desktop may hide a window on its own (minimised with the rest of the program): that is no close.
TEST_F(MainFormTest, OnlyClosingAWindowLetsGoOfItsHold)
{
    THelpForm& help = form->Windows().Help();
    TRecordForm& records = Records();
    struct Case {
        const char* name;
        QWidget& window;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the rules", help, [&] { form->HelpBtn->click(); }},
        {"the records", records, [&] { form->ScoreBtn->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(Shown(c.window));
        ASSERT_TRUE(game.Paused());
        // Qt marks events that come from the window system as spontaneous, and a hide() called by
        // the program isn't marked. The test helper class is used here because it can set that
        // mark on an event built by hand.
        QHideEvent byTheDesktop;
        QSpontaneKeyEvent::setSpontaneous(&byTheDesktop);
        // Delivered through notify because sendEvent clears the spontaneous mark, and the event
        // would then look like the program's own hide.
        qApp->notify(&c.window, &byTheDesktop); // as the window system delivers it
        EXPECT_TRUE(game.Paused()) << "the window is still open";
        c.window.close();
        EXPECT_FALSE(game.Paused());
    }
}

TEST_F(MainFormTest, ScoreButtonShowsTheTableAndTheBestScore)
{
    TRecordForm& records = Records();
    game.SetUpCounters({.Score = 250});
    form->ScoreBtn->click();
    // The game is held from the click, before the window is visible. Otherwise rows could come
    // while the worker reads the table.
    EXPECT_TRUE(game.Paused()) << "held while the table is read";
    ASSERT_TRUE(Shown(records));
    EXPECT_EQ(records.ThisLabel->text().toStdString(), "Ваш рекорд: 250");
    EXPECT_TRUE(QFile::exists(tables.filePath(QStringLiteral("zelmar.dat"))));
}

TEST_F(MainFormTest, ScoreStripBevelLikeTheBoardPanels)
{
    form->show();
    const QImage strip = form->ScorePanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int w = strip.width(), h = strip.height();
    // One probe in the middle of each side: white along the top and left, grey along the bottom
    // and right, which makes the strip look raised. pixel() returns an opaque alpha for this
    // format, hence the leading FF.
    const struct {
        QPoint at;
        QRgb colour;
    } edges[] = {{{w / 2, 0}, 0xFFFFFFFF}, {{0, h / 2}, 0xFFFFFFFF}, {{w / 2, h - 1}, 0xFF808080}, {{w - 1, h / 2}, 0xFF808080}};
    for (const auto& e : edges)
        EXPECT_EQ(strip.pixel(e.at), e.colour) << e.at.x() << "," << e.at.y();
}

// The window's looks are set on its widgets, so that its first frame needs no style sheet engine.
TEST_F(MainFormTest, CaptionsArePaleCyanInTheLayoutsFontsWithoutAStyleSheet)
{
    form->show();
    struct Case {
        QLabel* label;
        int pixels;
        bool bold, underline;
    };
    const Case cases[] = {{form->LevelLabel, 27, true, false},
                          {form->ScoreLabel, 27, true, false},
                          {form->CreditLabel, 13, false, false},
                          {form->SiteLink, 13, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        const QFontInfo font(c.label->font());
        EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(0xCC, 0xFF, 0xFF));
        EXPECT_EQ(c.label->palette().color(QPalette::Window), QColor(Qt::black));
    }
    EXPECT_EQ(QFontInfo(form->font()).pixelSize(), 11);
    // findChildren leaves out the window itself, so it is added by hand.
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.append(form.get());
    for (QWidget* w : widgets) {
        EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();
        // Qt wraps a widget's style in this class once a style sheet applies to it, even one set
        // on a parent or on the application. The check on the widget's own sheet above would miss
        // those.
        EXPECT_FALSE(w->style()->inherits("QStyleSheetStyle")) << w->objectName().toStdString();
    }
}

TEST_F(MainFormTest, TheLinksHintIsAPlainTooltip)
{
    form->show();
    QWidget* link = form->SiteLink;
    // The link is passed as the tip's owner, the way Qt does it on a real hover, so that anything
    // the tip would take over from the label shows up here.
    QToolTip::showText(link->mapToGlobal(QPoint(4, 4)), link->toolTip(), link);
    // Qt offers no call that returns the tip's widget. It is found among the top-level windows by
    // the name of Qt's internal class.
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    // A widget may get its final font and palette only when it is polished, so this comes before
    // they are read.
    tip->ensurePolished();
    EXPECT_FALSE(tip->font().underline());
    EXPECT_NE(tip->palette().color(QPalette::WindowText), QColor(0xCC, 0xFF, 0xFF));
    QToolTip::hideText();
    link->ensurePolished();
    EXPECT_TRUE(link->font().underline()) << "the label itself keeps its look";
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0xCC, 0xFF, 0xFF));
}

TEST_F(MainFormTest, AFaultInClosingStillEndsTheProgramAndLeavesNothingToQt)
{
    ArmFault("TMainForm.closeEvent");
    QCloseEvent close;
    // Goes through QObject because event() is public there but protected in QWidget. Nothing may
    // be thrown out of the handler, as Qt doesn't support exceptions passing through its event
    // delivery.
    EXPECT_NO_THROW(static_cast<QObject*>(form.get())->event(&close));
    EXPECT_EQ(world.Errors, std::vector<std::string>{"Сбой в TMainForm.closeEvent"});
    // Clears what is still armed, so that no fault is carried into the next test of the same
    // process.
    DisarmFaults();
}

TEST_F(MainFormTest, AFaultInAPaintIsReportedOnceThePaintHasReturned)
{
    for (int paint = 0; paint < 2; ++paint) {
        // Armed anew for each paint, since a fault fires once. That is also why the grab further
        // down paints normally without disarming anything.
        ArmFault("TPaintBox.paintEvent");
        static_cast<void>(form->BoardView->grab()); // paints the box
    }
    EXPECT_TRUE(world.Errors.empty()) << "no message box inside the paint";
    // The report is a posted event, so it is shown here, outside the paint. A message box opened
    // inside one would run an event loop in the middle of drawing.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(world.Errors, std::vector<std::string>{"Сбой в TPaintBox.paintEvent"})
        << "a paint that fails again before its report is shown adds no second report";
    EXPECT_EQ(form->BoardView->grab().toImage().convertToFormat(QImage::Format_RGB32), form->Board().Buffer())
        << "the next paint shows the frame";
    // A second pass over the queue, to show that the good paint left no late report behind.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(world.Errors.size(), 1u);
}

TEST_F(MainFormTest, DigitKeysPlayTheLowestRowAndItsFrameShowsOnlyAfterAKey)
{
    // Row 0 needs bits 7 and 0, row 1 only bit 1. Digit d stands for the d-th tile from the left,
    // which is bit 8 - d: key 1 enters bit 7 and key 8 bit 0.
    PlaceRow(0, 0b10000001);
    PlaceRow(1, 0b00000010);
    form->Board().DrawBoard();
    EXPECT_EQ(form->Board().Buffer(), PlainBoard()) << "until a key, the board is the same as without keys";
    Key(Qt::Key_1);
    EXPECT_EQ(RowBits[0][7], 1);
    const QImage framed = form->Board().Buffer();
    EXPECT_NE(framed, PlainBoard());
    // Row 0's first tile starts at (80, 331), so this point lies two pixels outside its corner,
    // where only the frame is drawn. Rows are 65 pixels apart, which gives y = 264 for the same
    // point of row 1.
    EXPECT_EQ(framed.pixelColor(78, 329), QColor(0xCC, 0xFF, 0xFF)) << "the frame around row 0";
    Release(Qt::LeftButton, 100, 280); // a click on row 1, bit 7: a wrong bit
    EXPECT_EQ(RowBits[1][7], 1);
    EXPECT_EQ(form->Board().Buffer(), PlainBoard()) << "a click hides the frame";
    Key(Qt::Key_8, Qt::KeypadModifier);
    // The row is marked solved on a later turn of the clock, not inside the key press, so a
    // millisecond has to pass first.
    world.Clock.Advance(1);
    EXPECT_EQ(RowKind[0], RowSolved) << "the keypad's 8 completed row 0";
    // The wrong bit entered in row 1 cost 50 and the solved row brought 100, which leaves 50.
    EXPECT_EQ(game.Score(), -50 + 100);
    EXPECT_EQ(form->Board().Buffer().pixelColor(78, 264), QColor(0xCC, 0xFF, 0xFF)) << "the frame moved to row 1";
    Key(Qt::Key_Down);
    Key(Qt::Key_7);
    EXPECT_EQ(RowBits[1][1], 1) << "down stays on row 1: the row below is solved";
}

TEST_F(MainFormTest, PauseCoversTheBoardAndMarksTheCaption)
{
    PlaceRow(0, 4);
    game.SetUpCounters({.Score = 30});
    form->Board().DrawBoard();
    const QString caption = form->windowTitle();
    // The second key runs on the same game, so it also shows that the first pause and resume left
    // nothing behind.
    for (const int pauseKey : {int(Qt::Key_P), int(Qt::Key_Pause)}) {
        Key(pauseKey);
        ASSERT_TRUE(game.Paused());
        EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(" — пауза"));
        EXPECT_EQ(form->Board().Buffer(), PauseCover());
        EXPECT_EQ(form->BoardView->grab().toImage().convertToFormat(QImage::Format_RGB32), form->Board().Buffer());
        // Key 6 is bit 2, the whole of target 4. A digit that got through the pause would solve
        // the row, so a leak couldn't go unseen.
        Key(Qt::Key_6);
        Key(Qt::Key_Up);
        EXPECT_EQ(RowBits[0], TRowBits{}) << "digits do nothing";
        EXPECT_EQ(form->Board().Buffer(), PauseCover()) << "and show nothing";
        EXPECT_EQ(form->ScoreLabel->text().toStdString(), "Счёт: 30") << "the captions stay";
        EXPECT_EQ(form->LevelLabel->text().toStdString(), "Уровень: 0");
        Key(pauseKey);
        EXPECT_FALSE(game.Paused());
        EXPECT_EQ(form->windowTitle(), caption);
        // No frame appears after the resume either, so the arrow pressed under the cover wasn't
        // kept for later.
        EXPECT_EQ(form->Board().Buffer(), PlainBoard());
    }
}

TEST_F(MainFormTest, TheFrameHidesUnderTheCoverAndTheClickThatResumesLeavesIt)
{
    PlaceRow(0, 4);
    // An arrow alone is enough to choose a row and show its frame, with no digit entered.
    Key(Qt::Key_Up);
    const QImage framed = form->Board().Buffer();
    Key(Qt::Key_P);
    EXPECT_EQ(form->Board().Buffer(), PauseCover()) << "no frame on the cover";
    // Without the cover this point would be bit 7 of row 0, so the release shows that the click is
    // used up by resuming.
    Release(Qt::LeftButton, 100, 350);
    EXPECT_FALSE(game.Paused()) << "a click on the cover resumes";
    EXPECT_EQ(form->Board().Buffer(), framed) << "and, touching no cell, leaves the frame";
}

TEST_F(MainFormTest, MinimisingPausesAndRestoringDoesNotResume)
{
    form->show();
    form->showMinimized();
    EXPECT_TRUE(game.Paused());
    form->showNormal();
    EXPECT_TRUE(game.Paused()) << "the player resumes on purpose";
    form->showMinimized();
    EXPECT_TRUE(game.Paused()) << "minimising a paused game keeps it paused";
    form->showNormal();
    // Minimising holds the pause in its own name, yet one press of P lets it go.
    Key(Qt::Key_P);
    EXPECT_FALSE(game.Paused());
}

TEST_F(MainFormRunning, DesktopKeysOpenTheRulesAndRecordsAndClose)
{
    THelpForm& help = form->Windows().Help();
    TRecordForm& records = Records();
    world.Clock.Advance(600);
    Key(Qt::Key_P); // the windows open while paused, and the add timer keeps its time through them
    Key(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    Key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(Shown(records));
    world.Clock.Advance(5000);
    // P gives back only its own hold. The game runs again when the last holder has let go, here
    // the second of the two windows to be hidden.
    Key(Qt::Key_P);
    EXPECT_TRUE(game.Paused()) << "both windows still hold the pause";
    // A hide() made by the program counts as closing the window, unlike one that the window system
    // reports.
    help.hide();
    records.hide();
    EXPECT_FALSE(game.Paused());
    EXPECT_EQ(RowDue(), 5600 + 400);
    form->show();
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible()) << "Ctrl+Q closes the main window";
}

// Ctrl+Q takes the close box's path, which ends the program: the event loop returns.
TEST_F(MainFormTest, CtrlQEndsTheProgram)
{
    form->show();
    // Queued with a zero delay so that the key arrives once exec() is running. An exit asked for
    // before the loop starts would be lost, and the loop would then never end.
    QTimer::singleShot(0, form.get(), [this] { Key(Qt::Key_Q, Qt::ControlModifier); });
    bool stuck = false;
    // Runs on real time. If the key fails to end the loop, this ends it after 60 s with code 1, so
    // the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(60000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(stuck) << "the program went on after Ctrl+Q";
    EXPECT_FALSE(form->isVisible());
}

// An ended game waits in its dialogs; neither P nor minimising pauses it, so nothing marks the caption.
TEST_F(MainFormRunning, AnEndedGameTakesNoPauseAndItsCaptionStaysPlain)
{
    // A game that enters no table: its end dialog comes at once.
    game.StartGame({TGameKind::Record, 1}, Now());
    const QString caption = form->windowTitle();
    // Queued for the next modal dialog: the function runs while that dialog is open, and what it
    // returns is taken as the player's answer.
    world.Modal.Then([&](QDialog&) {
        const QImage board = form->Board().Buffer();
        Key(Qt::Key_P);
        form->show();
        form->showMinimized();
        EXPECT_FALSE(game.Paused());
        EXPECT_EQ(form->windowTitle(), caption);
        EXPECT_EQ(form->Board().Buffer(), board) << "no cover";
        form->showNormal();
        return mrOk;
    });
    FillTheBoard();
    // No wait is needed before this, because no table is read for such a game and the dialog opens
    // within the clock's advance.
    ASSERT_EQ(world.Modal.Shown(), 1);
    EXPECT_EQ(form->windowTitle(), caption) << "the next game starts with the plain caption";
    Key(Qt::Key_P);
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(" — пауза"));
}

TEST_F(MainFormTest, AClickBesideTheRowsHidesTheFrameToo)
{
    PlaceRow(0, 4);
    Key(Qt::Key_Up);
    ASSERT_NE(form->Board().Buffer(), PlainBoard());
    Release(Qt::LeftButton, 100, 20); // the top place, empty
    EXPECT_EQ(RowBits[0], TRowBits{});
    EXPECT_EQ(form->Board().Buffer(), PlainBoard());
}

// The board is drawn again when a solved row leaves, whether or not rows are left on it.
TEST_F(MainFormTest, ASolvedRowLeavingIsRedrawnAtOnce)
{
    PlaceRow(0, 4);
    PlaceRow(1, 8);
    // x = 370 is the middle of place 5 and y = 362 the middle of the bottom row. Place 5 is bit 2,
    // which completes target 4 in one click.
    Release(Qt::LeftButton, 80 + 5 * 53 + 25, 396 - 65 + 31); // bit 2 of row 0
    world.Clock.Advance(1);
    ASSERT_EQ(RowKind[0], RowSolved);
    EXPECT_EQ(form->Board().Buffer(), PlainBoard()) << "shown green";
    // A solved row stays on the board for 1000 ms before it leaves and the rows above it move
    // down.
    world.Clock.Advance(1000);
    ASSERT_EQ(RowTarget[0], 8);
    EXPECT_EQ(form->Board().Buffer(), PlainBoard()) << "gone from the board, the row of 8 one place lower";
    EXPECT_EQ(form->BoardView->grab().toImage().convertToFormat(QImage::Format_RGB32), form->Board().Buffer());
}

TEST_F(MainFormTest, KeysDoNothingUnderAModalDialogOrWhenHeldDown)
{
    PlaceRow(0, 4);
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // Either key would show if it got through: 6 would solve the row and P would pause the game.
    Key(Qt::Key_6);
    Key(Qt::Key_P);
    EXPECT_EQ(RowBits[0], TRowBits{});
    EXPECT_FALSE(game.Paused());
    dialog.hide();

    for (int repeats = 0; repeats < 4; ++repeats) { // an odd number of toggles would hide the repeats
        // The last argument marks an auto-repeat: the first event is a real press and the three
        // after it are repeats.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"), repeats > 0);
        QApplication::sendEvent(form.get(), &held);
    }
    EXPECT_EQ(RowBits[0][2], 1) << "a held digit toggles once";
    PlaceRow(1, 8);
    PlaceRow(2, 16);
    // One press and one repeat carry the choice up to row 2. Were the repeat ignored, it would
    // stop a row lower and key 5 would land there instead.
    for (int repeats = 0; repeats < 2; ++repeats) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), repeats > 0);
        QApplication::sendEvent(form.get(), &held);
    }
    Key(Qt::Key_5);
    EXPECT_EQ(RowBits[2][3], 1) << "a held arrow repeats";
}

// A row due while a removal is pending holds nothing up: the close box ends the game at once, paused or not.
TEST_F(MainFormRunning, ClosingWhileARowIsDueClosesAtOnce)
{
    PlaceRow(0, 4);
    PlaceRow(1, 8);
    Key(Qt::Key_6);
    world.Clock.Advance(1); // row 0 solved; it leaves at 1001
    form->show();
    // Just after the tick at 1 s, which meets the pending removal.
    world.Clock.At(1000, [&] { Key(Qt::Key_P); });
    world.Clock.Advance(5000);
    EXPECT_TRUE(game.SpawnDue());
    EXPECT_EQ(game.RowsLeaving(), 1) << "the removal waits through the pause";
    form->close();
    EXPECT_FALSE(form->isVisible());
    // 1 ms before the pause was set up and 5000 after it. A close that waited for the removal
    // would have moved the clock further.
    EXPECT_EQ(world.Clock.Now(), 5001) << "no time passed in the close";
}

TEST_F(MainFormTest, AClickOnTheCoverResumesWhatThePlayerPausedAndTogglesNothing)
{
    THelpForm& help = form->Windows().Help();
    form->show();
    struct Case {
        const char* name;
        std::function<void()> pause;
        bool pausedAfter;
    };
    const Case cases[] = {
        {"P", [&] { Key(Qt::Key_P); }, false},
        {"minimised and restored", [&] { form->showMinimized(); form->showNormal(); }, false},
        {"P, then minimised", [&] { Key(Qt::Key_P); form->showMinimized(); form->showNormal(); }, false},
        {"the rules window", [&] { form->HelpBtn->click(); }, true},
        {"P over the rules window", [&] { form->HelpBtn->click(); Key(Qt::Key_P); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the row over for each case, so that a bit toggled in one can't show up in the
        // next.
        PlaceRow(0, 4);
        c.pause();
        QCoreApplication::processEvents(); // the window system's own report of a change of state
        ASSERT_TRUE(game.Paused());
        form->activateWindow(); // the player went back to the game's window
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // A release over bit 7 of row 0, so a click passed on to the board would change the row.
        // In the last case it lets go of the key's hold only, and the rules window keeps the game
        // paused.
        Release(Qt::LeftButton, 100, 350);
        EXPECT_EQ(RowBits[0], TRowBits{}) << "the click toggles no cell";
        EXPECT_EQ(game.Paused(), c.pausedAfter);
        EXPECT_EQ(form->windowTitle(), c.pausedAfter ? PausedCaption() : plainCaption);
        EXPECT_EQ(form->Board().Buffer(), c.pausedAfter ? PauseCover() : PlainBoard());
        if (c.pausedAfter) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&help)) << "the window that holds the pause comes to the front";
        }
        help.hide();
        // Holds in the last case only because the click had already released what P held. Hiding
        // the rules window releases nothing but its own share.
        ASSERT_FALSE(game.Paused());
    }
}

TEST_F(MainFormTest, CtrlNF2AndTheCoversLinkOpenTheNewGameWindowWhichHoldsThePause)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        bool pausedAfter;
    };
    const QPoint link = TBoardRenderer::NewGameLinkRect().center();
    const Case cases[] = {
        {"Ctrl+N", [&] { Key(Qt::Key_N, Qt::ControlModifier); }, false},
        {"F2", [&] { Key(Qt::Key_F2); }, false},
        {"the link on the cover", [&] { Key(Qt::Key_P); Release(Qt::LeftButton, link.x(), link.y()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceRow(0, 4);
        // The count of dialogs runs on through the cases, so each one compares with its own
        // starting value.
        const int shown = world.Modal.Shown();
        world.Modal.Then([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Новая игра");
            EXPECT_TRUE(game.Paused());
            EXPECT_EQ(form->windowTitle(), PausedCaption());
            return mrCancel;
        });
        c.open();
        EXPECT_EQ(world.Modal.Shown(), shown + 1);
        EXPECT_EQ(game.Paused(), c.pausedAfter) << "cancelled, the game goes on as it was";
        EXPECT_EQ(RowKind[0], RowActive) << "and the game is the same";
        EXPECT_EQ(RowBits[0], TRowBits{}) << "the link toggled nothing";
        // The third case leaves the key's hold in place because its dialog was cancelled. Each
        // holder is released, so that no case hands a paused game to the next.
        for (TPauseHolder holder : {TPauseHolder::Key, TPauseHolder::Minimised, TPauseHolder::Rules,
                                    TPauseHolder::Records, TPauseHolder::NewGameWindow})
            game.ReleasePause(holder, Now());
    }
}

TEST_F(MainFormRunning, StartingTheChosenGameAbandonsTheOneInPlay)
{
    PlaceRow(0, 4);
    PlaceRow(1, 8);
    game.SetUpCounters({.Score = 70});
    Key(Qt::Key_P);
    world.Modal.Then([](QDialog& dialog) {
        auto& chosen = dynamic_cast<TNewGameForm&>(dialog);
        chosen.PracticeRadio->setChecked(true);
        chosen.LevelSpin->setValue(3);
        return mrOk;
    });
    Key(Qt::Key_N, Qt::ControlModifier);
    // The hold taken by P belonged to the abandoned game and isn't carried over into the new one.
    EXPECT_FALSE(game.Paused()) << "the chosen game runs";
    EXPECT_EQ(game.Options(), (TGameOptions{TGameKind::Practice, 3}));
    EXPECT_EQ(game.Level(), 3);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.RowCount(), 1) << "its first row at once";
    EXPECT_EQ(form->LevelLabel->text().toStdString(), "Уровень: 3");
    EXPECT_EQ(form->windowTitle(), plainCaption + QStringLiteral(" — тренировка"));
    // The first row comes with the start itself, so the pace counts one full interval from that
    // moment.
    EXPECT_EQ(RowDue(), world.Clock.Now() + 5000);

    // The window opens with the options of the game in play, not with defaults, so a player
    // changes only what should differ.
    world.Modal.Then([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<TNewGameForm&>(dialog).Shown(), (TGameOptions{TGameKind::Practice, 3}));
        dynamic_cast<TNewGameForm&>(dialog).RecordRadio->setChecked(true);
        dynamic_cast<TNewGameForm&>(dialog).LevelSpin->setValue(5);
        return mrOk;
    });
    Key(Qt::Key_F2);
    EXPECT_EQ(form->windowTitle(), plainCaption + QStringLiteral(" — с уровня 5"));
    Key(Qt::Key_P);
    EXPECT_EQ(form->windowTitle(), plainCaption + QStringLiteral(" — с уровня 5 — пауза"));
}

TEST_F(MainFormTest, AWrongOneHasATileOfItsOwnInPracticeOnly)
{
    const QImage one = LoadBitmapResource(QStringLiteral("IMG1"));
    const QImage wrong = LoadBitmapResource(QStringLiteral("IMG1X"));
    ASSERT_FALSE(wrong.isNull());
    EXPECT_EQ(wrong.size(), one.size());
    // Were the two tiles alike, the comparisons below would pass whichever one was drawn.
    EXPECT_NE(wrong, one);
    struct Case {
        TGameKind kind;
        const QImage& wrongTile;
    };
    for (const Case& c : {Case{TGameKind::Record, one}, Case{TGameKind::Practice, wrong}}) {
        game.StartGame({c.kind, 0}, Now());
        // Comes after StartGame, which sets the pace going again and would undo it. The row placed
        // next then replaces the one the new game starts with.
        game.SetUpCounters({.RowsStill = true});
        // 00100001 asks for bits 5 and 0. The first click enters bit 7, which is wrong, and the
        // second, two tiles further right, enters bit 5. The row stays unsolved, so its tiles keep
        // their active look.
        PlaceRow(0, 0b00100001);
        Release(Qt::LeftButton, 100, 350);               // bit 7: wrong
        Release(Qt::LeftButton, 100 + 53 * 2, 350);      // bit 5: right
        EXPECT_EQ(BottomTile(0), c.wrongTile);
        EXPECT_EQ(BottomTile(2), one) << "a right 1 keeps its tile";
        EXPECT_EQ(BottomTile(3), LoadBitmapResource(QStringLiteral("IMG0A")));
    }
    game.StartGame({}, Now());
    PlaceRow(0, 0b00100001);
    Release(Qt::LeftButton, 100, 350);
    EXPECT_EQ(form->Board().Buffer(), PlainBoard()) << "the record game draws only the six tiles";
}

TEST_F(MainFormRunning, TheRulesOpenedEveryTwoSecondsNoLongerHoldRowsBack)
{
    THelpForm& help = form->Windows().Help();
    world.Clock.Advance(1000);
    ASSERT_EQ(game.RowCount(), 1);
    for (int opening = 0; opening < 12; ++opening) {
        form->HelpBtn->click();
        world.Clock.Advance(1000);
        help.OKButtonClick();
        world.Clock.Advance(1000);
    }
    // 12 openings of 2 s make 24 s, half of them paused, which leaves 12 s of play. At one row in
    // 5 s that is two rows after the first.
    EXPECT_GE(game.RowCount() - 1, 2) << "at least two more rows in 24 s at level 0";
}

TEST_F(MainFormRunning, AnEndedGameIsNeverPausedNorCaptionedSo)
{
    Records(); // the result goes to a table of the test's own
    form->show();
    world.Modal.Then([&](QDialog&) {
        // The dialog's own event loop takes what the window system says of the change meanwhile.
        form->showMinimized();
        QCoreApplication::processEvents();
        EXPECT_FALSE(game.Paused());
        EXPECT_EQ(form->windowTitle(), plainCaption);
        form->showNormal();
        QCoreApplication::processEvents();
        return mrOk;
    });
    FillTheBoard();
    // The result is entered in a table read on a worker, so the dialog comes only after real time
    // has passed. Advancing the scripted clock alone isn't enough.
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.Modal.Shown() == 1; }, 60000)) << "the table is read first";
    EXPECT_EQ(game.RowCount(), 1) << "the next game began";
    EXPECT_FALSE(game.Paused());
    EXPECT_EQ(form->windowTitle(), plainCaption);
}

// A fault in the table's work is reported, and the end dialog still comes, its answer kept.
TEST_F(MainFormRunning, AFaultInTheTablesWorkStillLeadsToTheEndDialog)
{
    Records(); // the result goes to a table of the test's own
    // The refusal comes last, because it leaves the game over with a full board and no further
    // game could then be filled.
    for (const auto& [answer, playsOn] : {std::pair{mrOk, true}, {mrCancel, false}}) {
        SCOPED_TRACE(answer);
        world.Errors.clear();
        ArmFault("TRecordsKeeper.AddResult");
        int ends = 0;
        world.Modal.Then([&](QDialog& dialog) {
            ends += dialog.objectName() == QLatin1String("TEndGameForm");
            return answer;
        });
        FillTheBoard();
        EXPECT_EQ(world.Errors, std::vector<std::string>{"Сбой в TRecordsKeeper.AddResult"});
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(game.GameOver(), !playsOn);
        EXPECT_EQ(game.RowCount(), playsOn ? 1 : BoardRows);
    }
    DisarmFaults();
}

// The tick that fills the board opens nothing; from then until the end dialog is answered, nothing the player
// does reaches the game, and no row comes.
TEST_F(MainFormRunning, FromTheFullBoardToTheEndDialogsAnswerNothingReachesTheGame)
{
    Records(); // the result goes to a table of the test's own
    form->show();
    for (int32_t row = 0; row < BoardRows; ++row)
        PlaceRow(row, 3 << row);
    std::vector<std::string> order;
    const auto tryEverything = [&] {
        Key(Qt::Key_P);
        Key(Qt::Key_N, Qt::ControlModifier);
        Key(Qt::Key_H, Qt::ControlModifier);
        form->ScoreBtn->click();
        form->HelpBtn->click();
        form->close();
        Release(Qt::LeftButton, 100, 350);
    };
    // Just after the tick at 1 s that finds the board full, before anything else the event loop has.
    world.Clock.At(1000, [&] {
        ASSERT_TRUE(game.GameOver());
        order.push_back(world.Modal.Shown() == 0 ? "tick returned with nothing shown" : "shown inside the tick");
        tryEverything();
    });
    world.Modal.Then([&](QDialog& dialog) {
        order.push_back(dialog.objectName().toStdString());
        tryEverything();
        world.Clock.Advance(30000); // the dialog stays open a while
        EXPECT_EQ(RowDue(), -1) << "the add timer is held";
        return mrOk;
    });
    world.Clock.Advance(5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.GameOver(); }, 60000)) << "the table is read first";
    EXPECT_EQ(order, (std::vector<std::string>{"tick returned with nothing shown", "TEndGameForm"}));
    EXPECT_EQ(world.Modal.Shown(), 1) << "no other window opened";
    EXPECT_FALSE(game.Paused());
    EXPECT_TRUE(form->isVisible()) << "the close box did nothing";
    // Asks for the window only if one was made, and checks for null before using it, since in this
    // test the rules may never have been opened.
    EXPECT_FALSE(form->Windows().HelpIfMade() && form->Windows().HelpIfMade()->isVisible());
    EXPECT_EQ(game.RowCount(), 1) << "play again: the new game's first row at once";
    EXPECT_EQ(RowBits[0], TRowBits{}) << "the click reached no cell";
    // Taken after the answer, because the 30 s spent in the dialog moved the clock. The new game's
    // pace counts from here, not from the end of the old one.
    const int64_t answered = world.Clock.Now();
    EXPECT_EQ(RowDue(), answered + 5000) << "its second row one interval later";
}

TEST_F(MainFormTest, APracticeGameAskedForAtStartFillsTheBoardIn45SecondsAndNeverEnds)
{
    // The fixture's window goes first, so that the clock drives only the one made below. From here
    // on the test must not touch game or the board references.
    form.reset();
    TMainForm practice(TGameOptions{TGameKind::Practice, 0});
    EXPECT_EQ(practice.windowTitle(), plainCaption + QStringLiteral(" — тренировка"));
    // The board is full at 26 s, so the moments at 31, 36 and 41 s find no free place. In practice
    // they neither add a row nor end the game.
    world.Clock.Advance(45000);
    EXPECT_EQ(practice.Game().RowCount(), BoardRows) << "rows at 1, 6, 11, 16, 21 and 26 s";
    EXPECT_EQ(world.Modal.Shown(), 0) << "no end dialog";
    EXPECT_FALSE(practice.Game().GameOver());
    EXPECT_TRUE(practice.Game().NextRowDue().has_value()) << "rows are still paced";
}

TEST_F(MainFormTest, TheNewGameWindowOffersTheGameAskedForAtStart)
{
    form.reset();
    for (const TGameOptions& asked : {TGameOptions{TGameKind::Practice, 0}, TGameOptions{TGameKind::Record, 9}}) {
        SCOPED_TRACE(asked.StartLevel);
        TMainForm started(asked);
        world.Modal.Then([&](QDialog& dialog) {
            EXPECT_EQ(dynamic_cast<TNewGameForm&>(dialog).Shown(), asked);
            return mrCancel;
        });
        // The window's script was queued before this key, since the dialog is answered while the
        // key press is still being handled.
        QTest::keyClick(&started, Qt::Key_N, Qt::ControlModifier);
    }
    EXPECT_EQ(world.Modal.Shown(), 2);
}

TEST(ProgramIcon, ShipsTheSmallAndTheLargeImage)
{
    const QList<QSize> sizes = ProgramIcon(1).availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

} // namespace
