// Frames of the board renderer, warm and after every row changed, and the main window's whole DrawBoard,
// each against the least that work could cost: one copy of the 578 x 396 buffer (plus one blit for DrawBoard).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "view/board_view.h"
#include "bench/summary.h"
#include "engine/board.h"
#include "view/board_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int BoardWidth = 578, BoardHeight = 396;

double MicrosecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Six rows, active and solved in turn; `turn` shifts every row's target and value, as play changes them.
TBoard BoardAtTurn(int turn)
{
    const struct {
        uint8_t kind;
        int32_t target, value;
    } rows[] = {
        {RowActive, 37, 36}, {RowSolved, 200, 200}, {RowActive, 99, 96},
        {RowSolved, 13, 13}, {RowActive, 254, 128}, {RowSolved, 64, 64},
    };
    TBoard board;
    for (int32_t r = 0; r < BoardRows; ++r) {
        board.RowKind[r] = rows[r].kind;
        board.RowTarget[r] = 1 + (rows[r].target - 1 + 7 * turn) % 254;
        NumberToBits(1 + (rows[r].value - 1 + 11 * turn) % 254, board.RowBits[r]);
    }
    return board;
}

// The same position in a game that a window owns.
void PutOnto(TGameEngine& game, const TBoard& board)
{
    for (int32_t r = 0; r < BoardRows; ++r)
        game.SetUpRow(r, board.RowKind[r], board.RowTarget[r], BitsToNumber(board.RowBits[r]));
}

bool LoadPictures(TCellImages& cells, QImage& background)
{
    const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = LoadBitmapResource(QString::fromLatin1(names[i]));
    background = LoadBitmapResource(QStringLiteral("IMGBACK"));
    return !background.isNull() && !cells[0].isNull();
}

// The floor of a frame: the background is one copy of the buffer's size, and a frame must at least make it.
class BufferCopy {
public:
    BufferCopy() : FSource(BoardWidth, BoardHeight, QImage::Format_RGB32), FCopy(FSource.size(), FSource.format())
    {
        FSource.fill(Qt::darkGray);
    }
    void Run()
    {
        std::memcpy(FCopy.bits(), FSource.constBits(), static_cast<std::size_t>(FSource.sizeInBytes()));
        benchmark::DoNotOptimize(FCopy.constBits());
        benchmark::ClobberMemory();
    }
    const QImage& Source() const { return FSource; }

private:
    QImage FSource, FCopy;
};

// The floor's blit: a bare opaque widget of the board's size that paints one image and nothing else.
class BlitWidget : public QWidget {
public:
    explicit BlitWidget(const QImage& image) : FImage(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(image.size());
    }

    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, FImage);
        ++Paints;
    }

private:
    const QImage& FImage;
};

// Counts the paints a widget receives, to prove that repaint() painted.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Shows the window and lets Qt expose it; repaint() paints nothing in a window that is not exposed.
bool ShowExposed(QWidget& window)
{
    window.show();
    for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Floor and work alternate, so that both see the same machine; the ratio is of their medians.
void Compare(benchmark::State& state, const std::function<void()>& floor, const std::function<void()>& before,
             const std::function<void()>& work, const std::string& name, double target, const std::string& floorText)
{
    std::vector<double> floorUs, workUs;
    for (auto _ : state) {
        auto start = Clock::now();
        floor();
        floorUs.push_back(MicrosecondsSince(start));
        before();
        start = Clock::now();
        work();
        const double us = MicrosecondsSince(start);
        workUs.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    RecordFrameRatio(state, name, floorUs, workUs, target, "");
    RecordFloor(name, floorText);
}

const char* const CopyFloorText = "one memcpy of the 578 x 396 RGB32 buffer (915 KB), the background's own copy";

enum class Frames {
    Warm,            // the board as the last frame left it, every number already rasterised
    EveryRowChanged, // every row's target and value changed since the last frame, as in play
    Cold,            // changed rows drawn by a renderer of their own, whose number cache is empty,
                     // as the first frames of a run are
};

void RendererFrames(benchmark::State& state, Frames frames)
{
    TCellImages cells;
    QImage background;
    if (!LoadPictures(cells, background)) {
        state.SkipWithError("the pictures are not in the resources");
        return;
    }
    QImage buffer(BoardWidth, BoardHeight, QImage::Format_RGB32);
    BufferCopy copy;
    auto renderer = std::make_unique<TBoardRenderer>();
    TBoard board = BoardAtTurn(0);
    renderer->Draw(buffer, board, cells, background);
    int turn = 0;
    const char* const names[] = {"frame, warm / copy floor", "frame, every row changed / copy floor",
                                 "frame, cold (empty number cache) / copy floor"};
    const double targets[] = {3.0, 3.0, 8.0};
    const auto mode = static_cast<std::size_t>(frames);
    Compare(
        state, [&] { copy.Run(); },
        [&] {
            if (frames != Frames::Warm)
                board = BoardAtTurn(++turn);
            if (frames == Frames::Cold)
                renderer = std::make_unique<TBoardRenderer>();
        },
        [&] {
            renderer->Draw(buffer, board, cells, background);
            benchmark::DoNotOptimize(buffer.constBits());
            benchmark::ClobberMemory();
        },
        names[mode], targets[mode], "one memcpy of the 578 x 396 RGB32 buffer (915 KB), the background's own copy");
}

void BM_FrameWarm(benchmark::State& state) { RendererFrames(state, Frames::Warm); }
BENCHMARK(BM_FrameWarm)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameAfterEveryRowChanged(benchmark::State& state) { RendererFrames(state, Frames::EveryRowChanged); }
BENCHMARK(BM_FrameAfterEveryRowChanged)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameCold(benchmark::State& state) { RendererFrames(state, Frames::Cold); }
BENCHMARK(BM_FrameCold)->Iterations(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The main window's whole DrawBoard: the frame, then BoardView->repaint() through Qt's backing store.
void BM_DrawBoardWithRepaint(benchmark::State& state)
{
    TMainForm form;
    form.Game().SetUpCounters({.RowsStill = true});
    BufferCopy copy;
    BlitWidget blit(copy.Source());
    PaintCounter boardPaints;
    form.BoardView->installEventFilter(&boardPaints);
    if (!ShowExposed(form) || !ShowExposed(blit)) {
        state.SkipWithError("the windows were not exposed");
        return;
    }
    int turn = 0;
    Compare(
        state,
        [&] {
            copy.Run();
            blit.repaint();
        },
        [&] { PutOnto(form.Game(), BoardAtTurn(++turn)); }, [&] { form.Board().DrawBoard(); }, "DrawBoard with repaint / copy + blit floor", 2.5,
        "one memcpy of the buffer, then repaint() of a bare opaque 578 x 396 widget that draws one image");
    if (boardPaints.Paints < static_cast<int>(state.iterations()) || blit.Paints < static_cast<int>(state.iterations()))
        state.SkipWithError("a repaint() did not paint");
}
BENCHMARK(BM_DrawBoardWithRepaint)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
