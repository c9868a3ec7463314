// The looks as the player sees them, measured on the board the main window draws: in the colour-blind look the
// meanings stay apart for deutan, protan and tritan eyes; in the high-contrast look every text and every tile
// stands out from its ground; the look chosen in "Новая игра" is drawn at once and kept for the next run.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <tuple>

#include "app/main_form.h"
#include "app/new_game_form.h"
#include "app/player_settings.h"
#include "engine/board.h"
#include "tests/support/colour_vision.h"
#include "tests/support/scripted.h"
#include "view/board_view.h"
#include "view/cell_geometry.h"

namespace {

constexpr int BoardHeight = 396;
constexpr int TileWidth = 50;
constexpr int TileHeight = 62;

// The tile in place k (0 leftmost) of board row r (0 at the bottom), in the board's pixels.
QRect TileRect(int row, int k)
{
    return QRect(FirstColumnLeft + k * (TileWidth + BoardGap), BoardHeight - (row + 1) * (TileHeight + BoardGap), TileWidth,
                 TileHeight);
}

// A board with every kind of tile: a solved row of 13 (four blanks, 1 1 0 1), an active row of 37 spelt
// 0 0 1 1 0 1 0 0 (a wrong one at 2^4), and an active row of 5 with one 1 entered.
struct TPlaced {
    const char* kind;
    int row, k;
};
const TPlaced Kinds[] = {
    {"active 0, leading", 1, 0}, {"active 0", 1, 4}, {"active 1", 1, 2}, {"wrong 1", 1, 3},
    {"solved blank", 0, 0},      {"solved 0", 0, 6}, {"solved 1", 0, 4},
};
// The meaning each kind carries: the colour-blind look keeps them apart, each from every other meaning.
const std::map<std::string, std::string> Meaning{
    {"active 0, leading", "active 0"}, {"active 0", "active 0"}, {"active 1", "active 1"}, {"wrong 1", "wrong 1"},
    {"solved blank", "solved"},        {"solved 0", "solved"},   {"solved 1", "solved"},   {"ground", "ground"},
};

class LooksTest : public ::testing::Test {
protected:
    void Show(TLook look)
    {
        form = std::make_unique<TMainForm>(TGameOptions{}, look);
        TGameEngine& game = form->Game();
        game.SetUpCounters({.RowsStill = true});
        game.SetUpRow(0, RowSolved, 13, 13);
        game.SetUpRow(1, RowActive, 37, 0b00110100);
        game.SetUpRow(2, RowActive, 5, 1);
        form->Board().DrawBoard();
    }
    QImage Board() const { return form->BoardView->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The field above the rows, where nothing but the ground is drawn.
    static QRgb Ground(const QImage& board) { return MedianColour(board, QRect(0, 0, board.width(), 120)); }

    QTemporaryDir settings;
    const bool settingsHere = (QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()), true);
    ScriptedWorld world;
    std::unique_ptr<TMainForm> form;
};

TEST_F(LooksTest, TheColourBlindLooksMeaningsDifferByDeltaETwentyForEveryEye)
{
    Show(TLook::ColourBlind);
    const QImage board = Board();
    std::vector<std::pair<std::string, QRgb>> medians{{"ground", Ground(board)}};
    for (const TPlaced& placed : Kinds)
        medians.emplace_back(placed.kind, MedianColour(board, TileRect(placed.row, placed.k)));
    for (const TVision vision : {TVision::Normal, TVision::Deutan, TVision::Protan, TVision::Tritan}) {
        double least = 100;
        for (std::size_t i = 0; i < medians.size(); ++i)
            for (std::size_t j = i + 1; j < medians.size(); ++j) {
                if (Meaning.at(medians[i].first) == Meaning.at(medians[j].first))
                    continue;
                const double delta = DeltaE2000(SeenAs(medians[i].second, vision), SeenAs(medians[j].second, vision));
                least = std::min(least, delta);
                EXPECT_GE(delta, 20) << VisionName(vision).toStdString() << ", " << medians[i].first << " / "
                                     << medians[j].first;
            }
        std::printf("colour-blind look, %s: the least difference of two meanings is %.1f\n",
                    VisionName(vision).toLocal8Bit().constData(), least);
    }
}

// The colour of a patch's text or mark: the median of its pixels that stand well apart from the patch's ground.
QRgb InkOn(const QImage& image, const QRect& patch, QRgb ground)
{
    std::vector<std::pair<double, QRgb>> pixels;
    double farthest = 1;
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double ratio = ContrastRatio(p, ground);
            pixels.emplace_back(ratio, p);
            farthest = std::max(farthest, ratio);
        }
    std::vector<QRgb> ink;
    for (const auto& [ratio, p] : pixels)
        if (ratio >= 1 + (farthest - 1) * 0.75)
            ink.push_back(p);
    return MedianColour(ink);
}

// A tile's edge: its straight borders, two pixels deep, where it meets the board.
QRgb EdgeOf(const QImage& board, const QRect& tile)
{
    std::vector<QRgb> pixels;
    const auto take = [&](const QRect& band) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                pixels.push_back(board.pixel(x, y));
    };
    take(QRect(tile.left() + 10, tile.top(), tile.width() - 20, 2));
    take(QRect(tile.left() + 10, tile.bottom() - 1, tile.width() - 20, 2));
    take(QRect(tile.left(), tile.top() + 10, 2, tile.height() - 20));
    take(QRect(tile.right() - 1, tile.top() + 10, 2, tile.height() - 20));
    return MedianColour(pixels);
}

TEST_F(LooksTest, TheHighContrastLooksTextsStandSevenToOneAndItsTilesThreeToOne)
{
    Show(TLook::HighContrast);
    const QImage board = Board();
    const QRgb ground = Ground(board);
    double leastText = 21, leastTile = 21, leastNeighbours = 21;
    // Texts: each row's target and value on the ground, each tile's digit on its face.
    for (int row = 0; row < 3; ++row) {
        const int top = TileRect(row, 0).top() + NumberTopOffset;
        const QRect target(0, top, TargetRightEdge, 34);
        const QRect value(FirstColumnLeft + 8 * (TileWidth + BoardGap), top, 578 - 504, 34);
        for (const auto& [what, patch] : {std::pair{"target", target}, std::pair{"value", value}}) {
            const double ratio = ContrastRatio(InkOn(board, patch, ground), ground);
            leastText = std::min(leastText, ratio);
            EXPECT_GE(ratio, 7) << "row " << row << ", " << what;
        }
    }
    for (const TPlaced& placed : Kinds) {
        if (std::string(placed.kind) == "solved blank")
            continue;
        const QRect tile = TileRect(placed.row, placed.k);
        const QRgb face = MedianColour(board, tile);
        const QRect digit = tile.adjusted(12, 14, -12, -14);
        const double ratio = ContrastRatio(InkOn(board, digit, face), face);
        leastText = std::min(leastText, ratio);
        EXPECT_GE(ratio, 7) << placed.kind << "'s digit";
    }
    // Tiles: each one's edge against the board, and each against a neighbour of the other value in its row.
    for (const TPlaced& placed : Kinds) {
        const double ratio = ContrastRatio(EdgeOf(board, TileRect(placed.row, placed.k)), ground);
        leastTile = std::min(leastTile, ratio);
        EXPECT_GE(ratio, 3) << placed.kind << " against the board";
    }
    const TBoard& cells = form->Game().Board();
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k + 1 < RowCells; ++k) {
            if (cells.RowBits[row][RowCells - 1 - k] == cells.RowBits[row][RowCells - 2 - k])
                continue;
            const double ratio =
                ContrastRatio(MedianColour(board, TileRect(row, k)), MedianColour(board, TileRect(row, k + 1)));
            leastNeighbours = std::min(leastNeighbours, ratio);
            EXPECT_GE(ratio, 3) << "row " << row << ", a 0 beside a 1 at places " << k << " and " << k + 1;
        }
    std::printf("high-contrast look: texts %.1f : 1 at least, tiles on the board %.1f : 1, a 0 beside a 1 %.1f : 1\n",
                leastText, leastTile, leastNeighbours);
}

TEST_F(LooksTest, TheHighContrastLooksWindowTextsStandSevenToOne)
{
    Show(TLook::HighContrast);
    // The strips' captions, the column headings and place values, and the footer.
    const auto band = [](QWidget* widget, int top, int bottom) { return std::tuple{widget, top, bottom}; };
    for (const auto& [widget, top, bottom] :
         {band(form->LevelLabel, 0, 99), band(form->ScoreLabel, 0, 99), band(form->ImageTop, 0, 44),
          band(form->ImageBottom, 0, 37), band(form->ImageBottom, 38, 68), band(form->CreditLabel, 0, 99),
          band(form->SiteLink, 0, 99)}) {
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = QRect(0, top, shown.width(), bottom - top + 1) & shown.rect();
        const QRgb ground = MedianColour(shown, area);
        EXPECT_GE(ContrastRatio(InkOn(shown, area, ground), ground), 7) << widget->objectName().toStdString() << " from y = " << top;
    }
    // The paused board's lines, each in its band.
    QTest::keyClick(form.get(), Qt::Key_P);
    ASSERT_TRUE(form->Game().Paused());
    const QImage cover = Board();
    const QRgb ground = Ground(cover);
    for (const QRect band : {QRect(0, 130, 578, 70), QRect(0, 214, 578, 22), QRect(0, 246, 578, 22), QRect(0, 294, 578, 80)}) {
        const double ratio = ContrastRatio(InkOn(cover, band, ground), ground);
        EXPECT_GE(ratio, 7) << "the band at y = " << band.top();
    }
}

// A look marks a wrong one by its shape in a record game too; the standard look only in practice.
TEST_F(LooksTest, EveryLookButTheStandardMarksAWrongOneInARecordGame)
{
    for (const TLook look : AllLooks) {
        SCOPED_TRACE(LookName(look).toStdString());
        Show(look);
        const QImage wrong = Board().copy(TileRect(1, 3));
        const QImage one = Board().copy(TileRect(1, 2));
        EXPECT_EQ(wrong == one, look == TLook::Standard);
    }
}

TEST_F(LooksTest, TheLookChosenInNewGameIsDrawnAtOnceAndKeptForTheNextRun)
{
    Show(TLook::Standard);
    TLook kept = TLook::Standard;
    int remembered = 0;
    form->SetLookMemory([&](TLook look) {
        kept = look;
        ++remembered;
    });
    const QImage before = form->Board().CellImages()[ciOne];
    world.Modal.Then([](QDialog& dialog) {
        auto& window = dynamic_cast<TNewGameForm&>(dialog);
        EXPECT_EQ(window.ChosenLook(), TLook::Standard) << "the window shows the look in use";
        window.ShowLook(TLook::ColourBlind);
        return mrOk;
    });
    form->NewGameClick();
    EXPECT_EQ(form->Board().Look(), TLook::ColourBlind);
    EXPECT_EQ(kept, TLook::ColourBlind);
    EXPECT_NE(form->Board().CellImages()[ciOne], before) << "the colour-blind tiles";
    world.Modal.Then([](QDialog& dialog) {
        dynamic_cast<TNewGameForm&>(dialog).ShowLook(TLook::HighContrast);
        return mrCancel;
    });
    form->NewGameClick();
    EXPECT_EQ(form->Board().Look(), TLook::ColourBlind) << "a cancelled choice changes nothing";
    EXPECT_EQ(remembered, 1);
}

TEST_F(LooksTest, TheLookKeptIsThePlayersOwn)
{
    EXPECT_EQ(RememberedLook(), std::nullopt) << "none before the first choice";
    for (const TLook look : AllLooks) {
        RememberLook(look);
        EXPECT_EQ(RememberedLook(), look);
    }
    QSettings(QSettings::UserScope, QStringLiteral("Zelmar"), QStringLiteral("Zelmar"))
        .setValue(QStringLiteral("Player/Look"), QStringLiteral("sepia"));
    EXPECT_EQ(RememberedLook(), std::nullopt) << "a look the game does not know";
}

} // namespace
