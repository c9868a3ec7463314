// The rules window: how it closes, what Escape and Enter do, and that it comes back unchanged.
#include "ui_help_form.h" // needed by the form header; the core library does not export it

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "app/help_form.h"
#include "ui/readable_lines.h"
#include "view/cover_texts.h"

namespace {

// The player comes from the game window, whose rules button shows the rules window; returns the widget that
// takes the keys then.
QWidget* OpenFromGame(THelpForm& form, QWidget& game)
{
    game.show();
    game.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&game, 60000));
    form.ShowAndRaise();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    EXPECT_EQ(QApplication::focusWidget(), form.OKButton);
    return QApplication::focusWidget();
}

struct Closing {
    std::string Name;
    std::function<void(THelpForm&)> Player;
};

const Closing Closings[] = {
    {"click on OK", [](THelpForm& f) { QTest::mouseClick(f.OKButton, Qt::LeftButton); }},
    {"Return", [](THelpForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
    {"keypad Enter", [](THelpForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); }},
    {"Space on OK", [](THelpForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
    {"close box", [](THelpForm& f) { f.windowHandle()->close(); }},
};

// Every way of closing hides the window, which then opens again as it was.
TEST(HelpForm, ClosesByOkEnterOrCloseBoxAndOpensAgainUnchanged)
{
    QWidget game;
    THelpForm form;
    OpenFromGame(form, game);
    form.hide();
    const QString text = form.RulesLabel->text();
    const qint64 picture = form.RulesPicture->pixmap().cacheKey();
    for (const Closing& closing : Closings) {
        SCOPED_TRACE(closing.Name);
        OpenFromGame(form, game);
        closing.Player(form);
        EXPECT_FALSE(form.isVisible());
        OpenFromGame(form, game);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.RulesLabel->text(), text);
        EXPECT_EQ(form.RulesPicture->pixmap().cacheKey(), picture);
        EXPECT_EQ(form.size(), QSize(561, 259));
        form.hide();
    }
}

// As the records and new-game windows close, and as desktop windows do.
TEST(HelpForm, EscapeClosesIt)
{
    QWidget game;
    THelpForm form;
    QTest::keyClick(OpenFromGame(form, game), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    OpenFromGame(form, game);
    QTest::keyClick(&form, Qt::Key_Escape); // also when the window itself gets the key
    EXPECT_FALSE(form.isVisible());
}

// OK has the focus as the window opens and keeps it on a click; Tab reaches the rules' lines for a screen reader,
// where the arrows move and Enter still presses OK.
TEST(HelpForm, OkHasTheFocusAndTabReachesTheRulesLines)
{
    QWidget game;
    THelpForm form;
    QWidget* focused = OpenFromGame(form, game);
    EXPECT_EQ(focused, form.OKButton);
    QTest::mouseClick(form.RulesLabel, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.OKButton);
    QTest::keyClick(form.OKButton, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.RulesLabel);
    TReadableLines* lines = ReadableLinesOf(form.RulesLabel);
    ASSERT_TRUE(lines);
    QTest::keyClick(form.RulesLabel, Qt::Key_Down);
    EXPECT_EQ(lines->Current(), 1);
    QTest::keyClick(form.RulesLabel, Qt::Key_End);
    EXPECT_EQ(lines->Lines().value(lines->Current()), CoverTexts::KeyLines().last());
    QTest::keyClick(form.RulesLabel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.OKButton) << "and back";
    QTest::keyClick(form.OKButton, Qt::Key_Tab);
    QTest::keyClick(form.RulesLabel, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible()) << "Enter presses OK";
}

// The rules stand beside the game: showing them blocks nothing, and a second press brings the open
// window to the front instead of opening another.
TEST(HelpForm, ModelessAndBroughtToTheFrontWhenShownAgain)
{
    QWidget game;
    THelpForm form;
    OpenFromGame(form, game);
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    game.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game, 60000));
    const QPoint place = form.pos();
    form.ShowAndRaise();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    EXPECT_EQ(form.pos(), place);
    EXPECT_EQ(QApplication::topLevelWidgets().count(&form), 1);
    form.hide();
}

TEST(HelpForm, OpensCentredOnTheScreenAtItsFixedSize)
{
    THelpForm form;
    form.ShowAndRaise();
    EXPECT_EQ(form.minimumSize(), QSize(561, 259));
    EXPECT_EQ(form.maximumSize(), QSize(561, 259));
    EXPECT_EQ(form.frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    form.move(5, 7);
    form.hide();
    form.ShowAndRaise();
    EXPECT_EQ(form.frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    form.hide();
}

TEST(HelpForm, OnlyTheCloseBoxIsInTheTitleBar)
{
    THelpForm form;
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Правила игры"));
}

TEST(HelpForm, FontsAreGivenInPixelsAndFoundOnThisSystem)
{
    THelpForm form;
    form.ensurePolished();
    const std::pair<QWidget*, int> cases[] = {{form.RulesLabel, 16}, {form.OKButton, 13}};
    for (const auto& [widget, pixels] : cases) {
        SCOPED_TRACE(widget->objectName().toStdString());
        widget->ensurePolished();
        const QFontInfo info(widget->font());
        EXPECT_EQ(info.pixelSize(), pixels);
        EXPECT_FALSE(info.bold());
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    }
}

// The rules text wraps at words inside its fixed box: every line fits the width, all lines fit the height.
TEST(HelpForm, RulesTextWrapsInsideItsBox)
{
    THelpForm form;
    form.ensurePolished();
    form.RulesLabel->ensurePolished();
    EXPECT_TRUE(form.RulesLabel->wordWrap());
    const QFontMetrics metrics(form.RulesLabel->font());
    const QRect box(QPoint(0, 0), form.RulesLabel->size());
    const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                              form.RulesLabel->text());
    EXPECT_LE(needed.width(), box.width());
    EXPECT_LE(needed.height(), box.height());
    EXPECT_GT(needed.height(), 5 * metrics.lineSpacing()) << "the text should take several lines";
    EXPECT_EQ(form.RulesLabel->geometry(), QRect(171, 6, 376, 206));
}

} // namespace
