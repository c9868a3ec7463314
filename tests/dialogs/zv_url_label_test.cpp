// The link label: its look, the target a click opens for each protocol and caption, and which clicks count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

#include "app/zv_url_label.h"
#include "tests/dialogs/url_recorder.h"
#include "tests/support/scripted.h"

static_assert(sizeof(TzvURLLabel::TInternetProtocol) == 1, "the protocol is stored in one byte");
static_assert(TzvURLLabel::ipMail == 0 && TzvURLLabel::ipWWW == 1 && TzvURLLabel::ipFTP == 2 &&
              TzvURLLabel::ipFILE == 3);

namespace {

class LinkLabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Label.setText(QStringLiteral("http://zelmar.example/"));
        Label.resize(200, 20);
        Label.show();
    }
    UrlRecorder Desktop;
    TzvURLLabel Label;
};

TEST_F(LinkLabel, MadeInCodeItLooksLikeAWebLink)
{
    TzvURLLabel label;
    EXPECT_EQ(label.Protocol(), TzvURLLabel::ipWWW);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.palette().color(QPalette::Active, QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(label.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
    const QFont font = label.font();
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.strikeOut());
}

TEST_F(LinkLabel, TheTextIsDrawnBlue)
{
    Label.setText(QStringLiteral("WWWWWWWW"));
    const QImage shot = Label.grab().toImage();
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(0, 0, 0xFF))
                ++blue;
    EXPECT_GT(blue, 20);
}

struct TargetCase {
    TzvURLLabel::TInternetProtocol Protocol;
    const char* Caption;
    const char* Target;
};

const TargetCase TargetCases[] = {
    {TzvURLLabel::ipWWW, "http://zelmar.example/", "http://zelmar.example/"},
    {TzvURLLabel::ipWWW, "zelmar.example/rules", "http://zelmar.example/rules"},
    {TzvURLLabel::ipWWW, "HTTP://zelmar.example", "http://HTTP://zelmar.example"},
    {TzvURLLabel::ipWWW, "Http://zelmar.example", "http://Http://zelmar.example"},
    {TzvURLLabel::ipWWW, "see http://zelmar.example", "http://see http://zelmar.example"},
    {TzvURLLabel::ipWWW, "http:/zelmar.example", "http://http:/zelmar.example"},
    {TzvURLLabel::ipWWW, "", "http://"},
    {TzvURLLabel::ipMail, "player@zelmar.example", "mailto:player@zelmar.example"},
    {TzvURLLabel::ipMail, "mailto:player@zelmar.example", "mailto:player@zelmar.example"},
    {TzvURLLabel::ipMail, "", "mailto:"},
    {TzvURLLabel::ipFTP, "ftp.zelmar.example/pub", "ftp://ftp.zelmar.example/pub"},
    {TzvURLLabel::ipFTP, "ftp://ftp.zelmar.example/pub", "ftp://ftp.zelmar.example/pub"},
    {TzvURLLabel::ipFTP, "http://zelmar.example", "ftp://http://zelmar.example"},
    {TzvURLLabel::ipFTP, "", "ftp://"},
    {TzvURLLabel::ipFILE, "/tmp/zelmar.dat", "file:/tmp/zelmar.dat"},
    {TzvURLLabel::ipFILE, "file:///tmp/zelmar.dat", "file:///tmp/zelmar.dat"},
    {TzvURLLabel::ipFILE, "", "file:"},
};

// The prefix comes in front unless the caption begins with exactly that prefix, and the desktop is asked
// to open the result.
TEST_F(LinkLabel, AClickOpensThePrefixedCaption)
{
    for (const TargetCase& c : TargetCases) {
        SCOPED_TRACE(std::to_string(c.Protocol) + " \"" + c.Caption + "\"");
        Desktop.Urls.clear();
        Label.setProtocol(c.Protocol);
        Label.setText(QString::fromUtf8(c.Caption));
        EXPECT_EQ(Label.Target(), QString::fromUtf8(c.Target));
        Label.Click();
        ASSERT_EQ(Desktop.Urls.size(), 1u);
        EXPECT_EQ(Desktop.Urls[0], QUrl(QString::fromUtf8(c.Target)));
    }
}

// A double click as Qt delivers it to a widget: press, release, the double-click press, release.
void DoubleClick(QWidget& widget)
{
    const QPoint at(5, 5);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&widget, &second);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, at);
}

struct Gesture {
    std::string Name;
    std::function<void(QWidget&)> Do;
    int Clicks;
};

const Gesture Gestures[] = {
    {"left click", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5)); }, 1},
    {"right click", [](QWidget& w) { QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5)); }, 0},
    {"middle click", [](QWidget& w) { QTest::mouseClick(&w, Qt::MiddleButton, {}, QPoint(5, 5)); }, 0},
    {"double click", DoubleClick, 1},
    {"released outside",
     [](QWidget& w) {
         QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(5, 5));
         QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(5, 40));
     },
     0},
    {"release without a press", [](QWidget& w) { QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(5, 5)); }, 0},
};

// A click is a left release inside the label after a left press on it.
TEST_F(LinkLabel, OnlyALeftReleaseInsideAfterAPressClicks)
{
    for (const Gesture& gesture : Gestures) {
        SCOPED_TRACE(gesture.Name);
        Desktop.Urls.clear();
        QSignalSpy clicks(&Label, &TzvURLLabel::clicked);
        gesture.Do(Label);
        EXPECT_EQ(clicks.count(), gesture.Clicks);
        EXPECT_EQ(static_cast<int>(Desktop.Urls.size()), gesture.Clicks);
    }
}

// Placed in its panel as the main window's layout places it: where the release counts is the label's own
// rectangle, corner to corner, not its place in the panel.
TEST(LinkLabelInAPanel, AReleaseCountsInsideTheLabelsOwnRectangle)
{
    UrlRecorder desktop;
    QWidget panel;
    panel.resize(159, 27);
    TzvURLLabel label(&panel);
    label.setText(QStringLiteral("http://zelmar.example/"));
    label.setGeometry(16, 4, 135, 16);
    panel.show();
    const struct {
        QPoint press, release;
        int clicks;
    } cases[] = {
        {{0, 0}, {0, 0}, 1},          {{5, 2}, {5, 2}, 1},       {{134, 15}, {134, 15}, 1},
        {{60, 8}, {0, 15}, 1},        {{60, 8}, {-1, 8}, 0},     {{60, 8}, {60, -1}, 0},
        {{60, 8}, {135, 8}, 0},       {{60, 8}, {60, 16}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.release.x()) + "," + std::to_string(c.release.y()));
        desktop.Urls.clear();
        QTest::mousePress(&label, Qt::LeftButton, {}, c.press);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(static_cast<int>(desktop.Urls.size()), c.clicks);
    }
}

TEST_F(LinkLabel, ADisabledLabelDoesNothing)
{
    QSignalSpy clicks(&Label, &TzvURLLabel::clicked);
    Label.setEnabled(false);
    Label.Click();
    QTest::mouseClick(&Label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(Desktop.Urls.empty());
    Label.setEnabled(true);
    Label.Click();
    EXPECT_EQ(clicks.count(), 1);
}

// The click event runs first, and the target is formed afterwards from the caption as it then stands.
TEST_F(LinkLabel, TheClickEventComesBeforeTheOpening)
{
    std::size_t openedBefore = 99;
    QObject::connect(&Label, &TzvURLLabel::clicked, &Label, [this, &openedBefore] {
        openedBefore = Desktop.Urls.size();
        Label.setText(QStringLiteral("zelmar.example/changed"));
    });
    Label.Click();
    EXPECT_EQ(openedBefore, 0u);
    ASSERT_EQ(Desktop.Urls.size(), 1u);
    EXPECT_EQ(Desktop.Urls[0], QUrl(QStringLiteral("http://zelmar.example/changed")));
}

TEST_F(LinkLabel, AClickEventMayFreeTheLabel)
{
    auto* label = new TzvURLLabel;
    QObject::connect(label, &TzvURLLabel::clicked, label, [label] { delete label; });
    label->Click();
    EXPECT_TRUE(Desktop.Urls.empty());
}

// An address the desktop cannot open is not reported, and the label stays as it was.
TEST_F(LinkLabel, AFailedOpeningIsNotReported)
{
    ScriptedWorld world;
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    Label.setText(QStringLiteral("http://[not an address"));
    QTest::mouseClick(&Label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(world.Errors.empty());
    EXPECT_EQ(Label.text(), QStringLiteral("http://[not an address"));
    EXPECT_TRUE(Desktop.Urls.empty());
}

// A stored layout sets the protocol the ways uic and Designer write it: the setter, or the property by value,
// number or name.
TEST_F(LinkLabel, AStoredLayoutSetsTheProtocol)
{
    TzvURLLabel label;
    label.setProtocol(TzvURLLabel::ipFTP);
    EXPECT_EQ(label.Protocol(), TzvURLLabel::ipFTP);
    EXPECT_TRUE(label.setProperty("Protocol", QVariant::fromValue(TzvURLLabel::ipMail)));
    EXPECT_EQ(label.Protocol(), TzvURLLabel::ipMail);
    EXPECT_TRUE(label.setProperty("Protocol", 3));
    EXPECT_EQ(label.Protocol(), TzvURLLabel::ipFILE);
    EXPECT_TRUE(label.setProperty("Protocol", QStringLiteral("ipWWW")));
    EXPECT_EQ(label.Protocol(), TzvURLLabel::ipWWW);
    EXPECT_EQ(label.property("Protocol").value<TzvURLLabel::TInternetProtocol>(), TzvURLLabel::ipWWW);
}

// A protocol outside the table is a fault of the click, reported like any other; nothing is opened.
TEST_F(LinkLabel, AProtocolOutsideTheTableIsAReportedFault)
{
    ScriptedWorld world;
    Label.setProtocol(static_cast<TzvURLLabel::TInternetProtocol>(4));
    EXPECT_THROW(static_cast<void>(Label.Target()), ERangeError);
    QTest::mouseClick(&Label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(world.Errors.size(), 1u);
    EXPECT_TRUE(Desktop.Urls.empty());
}

} // namespace
