// The main window: its controls, size and captions, the board's mouse releases, and its two buttons.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "app/help_form.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "engine/board.h"
#include "records/record_form.h"
#include "tests/support/scripted.h"

namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetBoardState();
        form = std::make_unique<TMainForm>();
        form->AddTimer.SetEnabled(false);
    }
    void TearDown() override
    {
        form.reset();
        ResetBoardState();
    }

    QWidget* Control(const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); }
    void Release(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseRelease(form->PaintBox1, button, Qt::NoModifier, QPoint(x, y));
    }

    ScriptedWorld world;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormTest, ControlsStandWhereTheLayoutPutsThem)
{
    struct Case {
        const char* name;
        const char* parent;
        QRect rect;
    };
    const Case cases[] = {
        {"ScorePanel", "TMainForm", {0, 0, 580, 41}},     {"ScoreBtn", "ScorePanel", {208, 5, 29, 31}},
        {"HelpBtn", "ScorePanel", {546, 5, 29, 31}},      {"WorkPanel", "TMainForm", {0, 41, 580, 512}},
        {"TopPanel", "WorkPanel", {1, 1, 578, 45}},       {"ImageTop", "TopPanel", {0, 0, 578, 45}},
        {"PaintBox1", "WorkPanel", {1, 46, 578, 396}},    {"BottomPanel", "WorkPanel", {1, 442, 578, 69}},
        {"ImageBottom", "BottomPanel", {0, 0, 578, 69}},  {"Panel1", "TMainForm", {0, 553, 580, 27}},
        {"Label7", "Panel1", {10, 4, 181, 16}},           {"Panel3", "Panel1", {421, 0, 159, 27}},
        {"zvURLLabel2", "Panel3", {16, 4, 135, 16}},
    };
    for (const Case& c : cases) {
        QWidget* w = Control(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.rect) << c.name;
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), c.parent) << c.name;
    }
    EXPECT_EQ(Control("LevelLabel")->pos(), QPoint(12, 6));
    EXPECT_EQ(Control("ScoreLabel")->pos(), QPoint(240, 6));
    EXPECT_EQ(form->ScoreBtn->toolTip().toStdString(), "Лучшие результаты (Ctrl+H)");
    EXPECT_EQ(form->HelpBtn->toolTip().toStdString(), "Правила игры (F1)");
    EXPECT_EQ(form->zvURLLabel2->toolTip().toStdString(), "Сайт автора");
    EXPECT_TRUE(form->zvURLLabel2->text().startsWith(QStringLiteral("http://")));
    EXPECT_EQ(form->ImageTop->pixmap().size(), QSize(580, 45));
    EXPECT_EQ(form->ImageBottom->pixmap().size(), QSize(580, 69));
}

TEST_F(MainFormTest, WindowIsFixedWithoutMaximiseAndCaptionedWithoutARecord)
{
    EXPECT_EQ(form->size(), QSize(580, 580));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->pos(), QPoint(270, 159));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelmar")) << "the test binary has no version record";
    EXPECT_EQ(form->FBuffer.size(), QSize(578, 396));
}

TEST_F(MainFormTest, CaptionsFollowTheCountersAndTheLabelsTheirText)
{
    EXPECT_EQ(form->LevelLabel->text().toStdString(), "Уровень: 0");
    EXPECT_EQ(form->ScoreLabel->text().toStdString(), "Счёт: 0");
    const int narrow = form->ScoreLabel->width();
    form->AddScore(-12345);
    EXPECT_EQ(form->ScoreLabel->text().toStdString(), "Счёт: -12345");
    EXPECT_GT(form->ScoreLabel->width(), narrow);
    const QFontInfo font(form->LevelLabel->font());
    EXPECT_EQ(font.pixelSize(), 27);
    EXPECT_TRUE(font.bold());
}

TEST_F(MainFormTest, AnyButtonsReleaseTogglesTheCellUnderIt)
{
    RowKind[0] = RowActive;
    RowTarget[0] = 255 - 1;
    form->FRowCount = 1;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        Release(button, 100, 350);
    EXPECT_EQ(RowBits[0][7], 1) << "three toggles leave the bit set";
    EXPECT_EQ(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), form->FBuffer)
        << "the paint box shows the last frame";
    Release(Qt::LeftButton, 100, 20);
    EXPECT_EQ(RowBits[0][7], 1) << "an empty row takes no toggle";
}

TEST_F(MainFormTest, HelpButtonShowsOneRulesWindowAndRestartsTheCountdown)
{
    THelpForm help;
    HelpForm = &help;
    form->AddTimer.SetEnabled(true);
    world.Clock.Advance(600);
    form->HelpBtn->click();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(form->AddTimer.Enabled());
    EXPECT_EQ(world.Clock.DueTime(form->AddTimer), 600 + 1000);
    form->HelpBtn->click();
    EXPECT_TRUE(help.isVisible());
    HelpForm = nullptr;
}

TEST_F(MainFormTest, ScoreButtonShowsTheTableAndTheBestScore)
{
    QTemporaryDir dir;
    TRecordForm records;
    records.SetRecordPath(dir.filePath(QStringLiteral("zelmar.dat")));
    records.SetBestScoreSource([this] { return form->FBestScore; });
    RecordForm = &records;
    form->AddScore(250);
    form->ScoreBtn->click();
    EXPECT_TRUE(records.isVisible());
    EXPECT_EQ(records.ThisLabel->text().toStdString(), "Ваш рекорд: 250");
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("zelmar.dat"))));
    RecordForm = nullptr;
}

} // namespace
