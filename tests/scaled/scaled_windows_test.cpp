// The windows on a scaled screen: the board at device resolution, pictures from their variants,
// clicks in logical pixels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QtMath>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "view/board_view.h"
#include "engine/board.h"
#include "app/name_form.h"
#include "app/new_game_form.h"
#include "app/record_form.h"
#include "tests/support/scripted.h"
#include "ui/scaled_pictures.h"
#include "view/board_renderer.h"

namespace {

// Each scale the suite runs at has its exact device sizes written out, so a rounding fault shows.
struct TScaleCase {
    qreal Scale;
    QSize Buffer;
};
const TScaleCase ScaleCases[] = {{1, {578, 396}}, {1.5, {867, 594}}, {2, {1156, 792}}};

const TScaleCase* CaseFor(qreal ratio)
{
    for (const TScaleCase& c : ScaleCases)
        if (qFuzzyCompare(c.Scale, ratio))
            return &c;
    return nullptr;
}

bool IntegralRatio(qreal ratio) { return qFuzzyCompare(ratio, qreal(qRound(ratio))); }

// True when the image is a plain enlargement: every factor x factor block of one colour.
bool MadeOfBlocks(const QImage& image, int factor)
{
    for (int y = 0; y + factor <= image.height(); y += factor)
        for (int x = 0; x + factor <= image.width(); x += factor)
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y))
                        return false;
    return true;
}

QImage Pixels(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class ScaledWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->Game().SetUpCounters({.RowsStill = true});
        ratio = form->devicePixelRatio();
    }

    void SetRow(int row, uint8_t kind, int32_t target, int32_t value) { form->Game().SetUpRow(row, kind, target, value); }

    // A logical rectangle of the board in the buffer's device pixels.
    QRect Device(int x, int y, int w, int h) const
    {
        return QRect(qRound(x * ratio), qRound(y * ratio), qRound(w * ratio), qRound(h * ratio));
    }

    ScriptedWorld world;
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    const TCheckedArray<TRowBits, BoardRows>& RowBits = form->Game().Board().RowBits;
    qreal ratio = 1;
};

TEST_F(ScaledWindows, RunsAtTheScaleItWasStartedWith)
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        EXPECT_DOUBLE_EQ(ratio, scale.toDouble()) << "the offscreen platform honours QT_SCALE_FACTOR";
    }
    EXPECT_NE(CaseFor(ratio), nullptr) << "a scale this suite has no sizes for: " << ratio;
}

// A window too large for the screen at this scale is moved onto it: inside its available area, or, when taller
// than the area, with its bottom rows inside.
TEST_F(ScaledWindows, EveryWindowStandsOnItsScreen)
{
    TWindows& windows = form->Windows();
    const std::pair<const char*, QWidget*> shown[] = {
        {"main", form.get()},           {"rules", &windows.Help()}, {"records", &windows.Records()},
        {"end", &windows.EndGame()},    {"name", &windows.Name()},  {"new game", &windows.NewGame()},
    };
    for (const auto& [name, window] : shown) {
        window->show();
        const QRect frame = window->frameGeometry();
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(frame) || (frame.height() > area.height() && frame.bottom() == area.bottom()))
            << name << " at (" << frame.x() << ", " << frame.y() << ") " << frame.width() << " x " << frame.height()
            << " on " << area.width() << " x " << area.height();
        window->hide();
    }
}

TEST_F(ScaledWindows, BufferHoldsTheDevicePixelsAndCellsStayLogical)
{
    const TScaleCase* c = CaseFor(ratio);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(form->Board().Buffer().size(), c->Buffer);
    EXPECT_DOUBLE_EQ(form->Board().Buffer().devicePixelRatio(), ratio);
    EXPECT_EQ(form->Board().Buffer().deviceIndependentSize(), QSizeF(578, 396));
    SetRow(0, RowActive, 200, 5);
    form->Board().DrawBoard();
    EXPECT_EQ(form->Board().Cells().CellWidth, 50);
    EXPECT_EQ(form->Board().Cells().CellHeight, 62);
    EXPECT_EQ(form->size(), QSize(580, 580));
    EXPECT_EQ(form->BoardView->geometry(), QRect(1, 46, 578, 396));
}

// Each tile is the picture for the ratio, copied pixel for pixel. At a fractional ratio a tile's
// logical place can fall between device pixels; it is then copied to the nearer one, never resampled.
TEST_F(ScaledWindows, TilesAreTheirPicturesPixelForPixel)
{
    SetRow(0, RowActive, 200, 0b01010011);
    SetRow(1, RowSolved, 96, 96);
    form->Board().DrawBoard();
    const struct {
        int row, column;
        const char* picture;
    } cases[] = {
        {0, 0, "IMG0"}, {0, 1, "IMG1"}, {0, 2, "IMG0A"}, {0, 7, "IMG1"},
        {1, 0, "IMGEMPTY"}, {1, 1, "IMG1R"}, {1, 3, "IMG0R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " at row " + std::to_string(c.row) + ", column " +
                     std::to_string(c.column));
        const QImage picture = Pixels(LoadBitmapResource(QString::fromLatin1(c.picture), ratio));
        const qreal x = (80 + c.column * 53) * ratio;
        const qreal y = (396 - (c.row + 1) * 65) * ratio;
        bool found = false;
        for (const int dx : {qFloor(x), qCeil(x)})
            for (const int dy : {qFloor(y), qCeil(y)})
                found = found || Pixels(form->Board().Buffer().copy(QRect(QPoint(dx, dy), picture.size()))) == picture;
        EXPECT_TRUE(found);
        if (IntegralRatio(ratio)) {
            EXPECT_EQ(Pixels(form->Board().Buffer().copy(QRect(QPoint(qRound(x), qRound(y)), picture.size()))), picture);
        }
    }
}

// An enlarged 1x frame would be made of ratio x ratio blocks; the numbers' strokes are finer than that.
TEST_F(ScaledWindows, NumbersAreRasterisedAtDeviceResolution)
{
    if (!IntegralRatio(ratio) || ratio < 2)
        GTEST_SKIP() << "blocks show an enlargement only at a whole ratio above 1";
    SetRow(0, RowActive, 237, 101);
    form->Board().DrawBoard();
    EXPECT_FALSE(MadeOfBlocks(form->Board().Buffer().copy(Device(0, 0, 578, 200)), qRound(ratio))) << "the background";
    // On a plain background only the numbers' own pixels are left to judge.
    QImage black(form->Board().Background().size(), QImage::Format_RGB32);
    black.setDevicePixelRatio(ratio);
    black.fill(Qt::black);
    QImage plain(form->Board().Buffer().size(), QImage::Format_RGB32);
    plain.setDevicePixelRatio(ratio);
    TBoardRenderer().Draw(plain, form->Game().Board(), form->Board().CellImages(), black);
    const int factor = qRound(ratio);
    const QImage target = plain.copy(Device(10, 331 + 15, 67, 36));
    const QImage value = plain.copy(Device(80 + 3 + 8 * 53, 331 + 15, 70, 36));
    EXPECT_FALSE(MadeOfBlocks(target, factor));
    EXPECT_FALSE(MadeOfBlocks(value, factor));
}

TEST_F(ScaledWindows, AClickAtATilesLogicalPlaceTogglesThatTile)
{
    SetRow(0, RowActive, 255, 0);
    SetRow(1, RowActive, 254, 0);
    form->Board().DrawBoard();
    const struct {
        int row, column;
        QPoint offset; // inside the tile, from its top left corner
    } cases[] = {
        {0, 0, {25, 31}}, {0, 7, {0, 1}}, {0, 3, {49, 61}}, {1, 5, {25, 31}}, {1, 1, {1, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", column " + std::to_string(c.column));
        const int bit = 7 - c.column;
        const uint8_t before = RowBits[c.row][bit];
        const QPoint at = QPoint(80 + c.column * 53, 396 - (c.row + 1) * 65) + c.offset;
        QTest::mouseClick(form->BoardView, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(RowBits[c.row][bit], 1 - before);
    }
}

// Every window's pictures are the variants for the ratio of the screen it shows on, at their logical sizes.
TEST_F(ScaledWindows, EveryPictureIsTheVariantForTheRatio)
{
    TEndGameForm endGame(form.get());
    TRecordForm records(form->Keeper());
    THelpForm help;
    for (QWidget* window : std::initializer_list<QWidget*>{&endGame, &records, &help})
        window->show();
    const struct {
        const char* what;
        QPixmap shown;
        const char* picture;
        QSize logical;
        qreal ratio;
    } cases[] = {
        {"top strip", form->ImageTop->pixmap(), "TOP.bmp", {580, 45}, ratio},
        {"bottom strip", form->ImageBottom->pixmap(), "BOTTOM.bmp", {580, 69}, ratio},
        {"score button", form->ScoreBtn->icon().pixmap(QSize(26, 26), ratio), "SCOREBTN.bmp", {26, 26}, ratio},
        {"rules button", form->HelpBtn->icon().pixmap(QSize(26, 26), ratio), "HELPBTN.bmp", {26, 26}, ratio},
        {"end dialog", endGame.ResultPicture->pixmap(), "RESULT.bmp", {300, 169}, endGame.devicePixelRatio()},
        {"records", records.RecordsPicture->pixmap(), "RECORDS.bmp", {269, 319}, records.devicePixelRatio()},
        // Centred on the primary screen, which need not be the game's.
        {"rules", help.RulesPicture->pixmap(), "RULES.jpg", {150, 150}, help.devicePixelRatio()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QSize device(qRound(c.logical.width() * c.ratio), qRound(c.logical.height() * c.ratio));
        EXPECT_EQ(c.shown.size(), device);
        EXPECT_DOUBLE_EQ(c.shown.devicePixelRatio(), c.ratio);
        EXPECT_EQ(c.shown.deviceIndependentSize().toSize(), c.logical);
        if (QString::fromLatin1(c.picture).endsWith(QStringLiteral(".bmp"))) {
            EXPECT_EQ(Pixels(c.shown.toImage()), Pixels(LoadPicture(QString::fromLatin1(c.picture), c.ratio)));
        }
    }
    EXPECT_EQ(endGame.ResultPicture->size(), QSize(300, 169));
    EXPECT_EQ(help.RulesPicture->size(), QSize(150, 150));
    EXPECT_EQ(form->ImageTop->geometry(), QRect(0, 0, 578, 45));
}

// Texts follow Qt's scaling on their own; at every scale each must still fit its control.
TEST_F(ScaledWindows, NoTextIsClippedInAnyWindow)
{
    // The widest captions a long game reaches, sized to their text as the engine's hooks do.
    const std::pair<QLabel*, const char*> captions[] = {{form->LevelLabel, "Уровень: 99"},
                                                         {form->ScoreLabel, "Счёт: 99999"}};
    for (auto [label, text] : captions) {
        label->setText(QString::fromUtf8(text));
        label->adjustSize();
    }
    TEndGameForm endGame(form.get());
    endGame.SetScore(99999);
    TRecordForm records(form->Keeper());
    THelpForm help;
    TNameForm name;
    for (QWidget* window : std::initializer_list<QWidget*>{form.get(), &endGame, &records, &help, &name}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || label->text().contains(QLatin1Char('\n')))
                continue;
            SCOPED_TRACE((window->objectName() + QStringLiteral(".") + label->objectName()).toStdString());
            const int wanted = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(wanted, label->contentsRect().width());
            EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty())
                continue;
            SCOPED_TRACE((window->objectName() + QStringLiteral(".") + button->objectName()).toStdString());
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
    }
    EXPECT_LT(form->LevelLabel->geometry().right(), form->ScoreBtn->x());
    EXPECT_LT(form->ScoreLabel->geometry().right(), form->HelpBtn->x());
}

// Two screens of different ratios: the window moved between them takes the other set each time.
TEST_F(ScaledWindows, MovingToAScreenOfAnotherRatioTakesItsPictures)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || qFuzzyCompare(screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio()))
        GTEST_SKIP() << "needs two screens of different ratios";
    TEndGameForm endGame(form.get());
    THelpForm help;
    TRecordForm records(form->Keeper());
    SetRow(0, RowActive, 200, 3);
    form->show();
    help.show(); // a window that is open when it is moved
    records.show();
    endGame.show(); // one that has been opened and closed again
    endGame.hide();
    form->Board().DrawBoard();
    const QScreen* start = form->screen();
    QScreen* other = start == screens[0] ? screens[1] : screens[0];
    for (QScreen* screen : {other, screens[0], screens[1], other}) {
        const qreal wanted = screen->devicePixelRatio();
        SCOPED_TRACE(wanted);
        form->setScreen(screen);
        for (QWidget* window : std::initializer_list<QWidget*>{&endGame, &help, &records})
            window->setScreen(screen);
        QCoreApplication::processEvents();
        ASSERT_DOUBLE_EQ(form->devicePixelRatio(), wanted);
        EXPECT_EQ(form->Board().Buffer().size(), QSize(qRound(578 * wanted), qRound(396 * wanted)));
        EXPECT_DOUBLE_EQ(form->ImageTop->pixmap().devicePixelRatio(), wanted);
        EXPECT_DOUBLE_EQ(form->Board().CellImages()[ciZero].devicePixelRatio(), wanted);
        EXPECT_DOUBLE_EQ(endGame.ResultPicture->pixmap().devicePixelRatio(), wanted);
        EXPECT_DOUBLE_EQ(help.RulesPicture->pixmap().devicePixelRatio(), wanted);
        EXPECT_DOUBLE_EQ(records.RecordsPicture->pixmap().devicePixelRatio(), wanted);
        EXPECT_EQ(form->Board().Cells().CellWidth, 50);
        // The board was drawn again at once, from the new tiles.
        const QImage tile = Pixels(LoadBitmapResource(QStringLiteral("IMG0"), wanted));
        EXPECT_EQ(Pixels(form->Board().Buffer().copy(QRect(QPoint(qRound(80 * wanted), qRound(331 * wanted)), tile.size()))),
                  tile);
        // Numbers kept from the other ratio would not match those of a renderer that starts at this one.
        QImage fresh(form->Board().Buffer().size(), QImage::Format_RGB32);
        fresh.setDevicePixelRatio(wanted);
        TBoardRenderer().Draw(fresh, form->Game().Board(), form->Board().CellImages(), form->Board().Background());
        EXPECT_EQ(Pixels(form->Board().Buffer()), Pixels(fresh));
    }
}

} // namespace
