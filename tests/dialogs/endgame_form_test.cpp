// The end-of-game dialog: the result of every way out, the score text, and how it looks.
#include "ui_endgame_form.h" // needed by the form header; the core library does not export it

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "app/endgame_form.h"
#include "app/records_keeper.h"
#include "tests/support/scripted.h"

namespace {

// Runs the dialog's real modal loop and, once it is up, does what the player does; returns the result.
// A watchdog ends a dialog the player's action failed to close, so a fault fails instead of hanging.
int RunModal(TEndGameForm& form, const std::function<void()>& player)
{
    QTimer::singleShot(0, &form, player);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &form, [&form] { form.done(-1); });
    watchdog.start(5000);
    return form.ShowAndWait();
}

// The widget that takes the keys once the dialog window is active.
QWidget* FocusedOnceActive(TEndGameForm& form)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    return QApplication::focusWidget();
}

void PressKey(TEndGameForm& form, Qt::Key key, QWidget* expectedFocus)
{
    QWidget* focused = FocusedOnceActive(form);
    EXPECT_EQ(focused, expectedFocus);
    QTest::keyClick(focused, key);
}

void TabThenPress(TEndGameForm& form, Qt::Key key)
{
    QTest::keyClick(FocusedOnceActive(form), Qt::Key_Tab);
    PressKey(form, key, form.FinishBtn);
}

struct WayOut {
    std::string Name;
    std::function<void(TEndGameForm&)> Player;
    int Result;
};

const WayOut WaysOut[] = {
    {"click on NewBtn", [](TEndGameForm& f) { QTest::mouseClick(f.NewBtn, Qt::LeftButton); }, mrOk},
    {"Return at opening", [](TEndGameForm& f) { PressKey(f, Qt::Key_Return, f.NewBtn); }, mrOk},
    {"keypad Enter at opening", [](TEndGameForm& f) { PressKey(f, Qt::Key_Enter, f.NewBtn); }, mrOk},
    {"click on FinishBtn", [](TEndGameForm& f) { QTest::mouseClick(f.FinishBtn, Qt::LeftButton); }, mrCancel},
    {"Return on FinishBtn", [](TEndGameForm& f) { TabThenPress(f, Qt::Key_Return); }, mrCancel},
    {"Escape on NewBtn", [](TEndGameForm& f) { PressKey(f, Qt::Key_Escape, f.NewBtn); }, mrCancel},
    {"Escape on FinishBtn", [](TEndGameForm& f) { TabThenPress(f, Qt::Key_Escape); }, mrCancel},
    {"close box", [](TEndGameForm& f) { f.windowHandle()->close(); }, mrCancel},
};

TEST(EndGameForm, EveryWayOutButPlayingAgainFinishes)
{
    for (const WayOut& way : WaysOut) {
        SCOPED_TRACE(way.Name);
        TEndGameForm form;
        EXPECT_EQ(RunModal(form, [&form, &way] { way.Player(form); }), way.Result);
        EXPECT_FALSE(form.isVisible());
    }
}

// The same dialog serves every game: each opening is modal, at its stored place, with Enter playing again.
TEST(EndGameForm, EachOpeningIsModalAtItsPlaceWithFocusOnNewBtn)
{
    TEndGameForm form;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        const int result = RunModal(form, [&form] {
            EXPECT_EQ(QApplication::activeModalWidget(), &form);
            EXPECT_EQ(form.pos(), QPoint(418, 249));
            EXPECT_EQ(form.size(), QSize(300, 195));
            PressKey(form, Qt::Key_Return, form.NewBtn);
        });
        EXPECT_EQ(result, mrOk);
        form.FinishBtn->setFocus(); // left on the other button, as if the player had tabbed before
    }
}

TEST(EndGameForm, ScoreIsWrittenInPlainDecimal)
{
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {10900, "10900"},
        {1234567, "1234567"},
        {-50, "-50"},
        {std::numeric_limits<int32_t>::max(), "2147483647"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
    };
    TEndGameForm form;
    EXPECT_EQ(form.ResultLabel->text(), QStringLiteral("10900")) << "the stored text";
    for (const auto& [score, text] : cases) {
        form.SetScore(score);
        EXPECT_EQ(form.ResultLabel->text(), QString::fromLatin1(text));
    }
}

// A screen reader hears the result as the dialog opens: the score, and where a result of the table went. The
// title says what the window is.
TEST(EndGameForm, TheDialogSaysTheResultAndWhereItWent)
{
    TResultOutcome kept;
    kept.Ranked = true;
    kept.Place = 3;
    TResultOutcome lockedOut;
    lockedOut.Ranked = true;
    lockedOut.NotKept = TNotKept::NoLock;
    const TResultOutcome belowTheTable;
    const struct {
        int32_t score;
        const TResultOutcome* outcome;
        const char* heard;
    } cases[] = {
        {770, nullptr, "Ваш результат: 770"},
        {770, &kept, "Ваш результат: 770. Результат записан: 3-е место"},
        {770, &lockedOut, "Ваш результат: 770. Результат не записан"},
        {-100, &belowTheTable, "Ваш результат: -100, в таблицу рекордов не вошёл"},
    };
    TEndGameForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Игра окончена"));
    for (const auto& c : cases) {
        form.SetScore(c.score, c.outcome);
        EXPECT_EQ(form.accessibleDescription(), QString::fromUtf8(c.heard));
        EXPECT_EQ(form.ResultLabel->text(), QString::number(c.score)) << "the label shows the score alone";
    }
}

// The game shows the dialog through its modal runner, and the score is in place by then and stays after.
TEST(EndGameForm, ShowAndWaitShowsTheScoreThroughTheModalRunner)
{
    ScriptedWorld world;
    TEndGameForm form;
    QString shown;
    world.Modal.Then([&shown](QDialog& dialog) {
        shown = static_cast<TEndGameForm&>(dialog).ResultLabel->text();
        return mrOk;
    });
    form.SetScore(-150);
    EXPECT_EQ(form.ShowAndWait(), mrOk);
    EXPECT_EQ(world.Modal.Shown(), 1);
    EXPECT_EQ(shown, QStringLiteral("-150"));
    EXPECT_EQ(form.ResultLabel->text(), QStringLiteral("-150"));
}

TEST(EndGameForm, FontsAreGivenInPixelsAndFoundOnThisSystem)
{
    TEndGameForm form;
    form.ensurePolished();
    struct Case {
        QWidget* Widget;
        int Pixels;
        bool Bold;
    };
    const Case cases[] = {{form.ResultLabel, 43, true}, {form.NewBtn, 13, true}, {form.FinishBtn, 13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Widget->objectName().toStdString());
        c.Widget->ensurePolished();
        const QFontInfo info(c.Widget->font());
        EXPECT_EQ(info.pixelSize(), c.Pixels);
        EXPECT_EQ(info.bold(), c.Bold);
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    }
}

bool IsPaleCyan(QRgb pixel)
{
    const QColor c(pixel);
    return c.red() >= 0xC4 && c.red() <= 0xD4 && c.green() >= 0xF7 && c.blue() >= 0xF7;
}

// The columns of ResultLabel's area that hold pale cyan ink, as [first, last]; {-1, -1} when none.
std::pair<int, int> InkColumns(const QImage& shot, const QRect& area)
{
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (IsPaleCyan(shot.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The digits are drawn pale cyan inside ResultLabel, centred whatever their number and sign.
TEST(EndGameForm, ScoreIsDrawnPaleCyanAndCentred)
{
    TEndGameForm form;
    form.show();
    const QRect area = form.ResultLabel->geometry();
    for (const int32_t score : {10900, -50, 7, -2147483647 - 1}) {
        SCOPED_TRACE(score);
        form.SetScore(score);
        const QImage shot = form.grab().toImage();
        const auto [first, last] = InkColumns(shot, area);
        ASSERT_GE(first, 0) << "no pale cyan ink in the label";
        const double middle = (first + last) / 2.0;
        EXPECT_NEAR(middle, area.left() + (area.width() - 1) / 2.0, 3.0);
    }
    form.hide();
}

// Around the digits the result picture shows through: the label paints no background of its own.
TEST(EndGameForm, ResultLabelIsTransparentOverThePicture)
{
    const QImage picture(QStringLiteral(":/images/RESULT.bmp"));
    ASSERT_FALSE(picture.isNull()) << "the result picture is missing from the resources";
    TEndGameForm form;
    form.show();
    EXPECT_EQ(form.ResultPicture->geometry(), QRect(QPoint(0, 0), picture.size()));
    form.SetScore(1);
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = form.ResultLabel->geometry();
    for (const QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        EXPECT_EQ(shot.pixel(corner), expected.pixel(corner)) << corner.x() << "," << corner.y();
}

} // namespace
