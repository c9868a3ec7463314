// A full frame of the board renderer against the floor of copying the buffer and the background once.
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "bench/summary.h"
#include "engine/board.h"
#include "view/board_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Six rows, active and solved in turn, with two- and three-digit targets and values.
void FillBoard()
{
    ResetBoardState();
    const struct {
        uint8_t kind;
        int32_t target, value;
    } rows[] = {
        {RowActive, 37, 36}, {RowSolved, 200, 200}, {RowActive, 99, 96},
        {RowSolved, 13, 13}, {RowActive, 254, 128}, {RowSolved, 64, 64},
    };
    for (int32_t r = 0; r < BoardRows; ++r) {
        RowKind[r] = rows[r].kind;
        RowTarget[r] = rows[r].target;
        NumberToBits(rows[r].value, RowBits[r]);
    }
}

// The floor: one copy of a buffer of the board's size and one of the whole background.
void CopyFloor(const QImage& board, QImage& boardCopy, const QImage& background, QImage& backgroundCopy)
{
    std::memcpy(boardCopy.bits(), board.constBits(), static_cast<std::size_t>(board.sizeInBytes()));
    std::memcpy(backgroundCopy.bits(), background.constBits(), static_cast<std::size_t>(background.sizeInBytes()));
    benchmark::DoNotOptimize(boardCopy.constBits());
    benchmark::DoNotOptimize(backgroundCopy.constBits());
    benchmark::ClobberMemory();
}

// Floor and frame alternate, so that both see the same machine; the ratio is of their medians.
void BM_FullBoardFrame(benchmark::State& state)
{
    TCellImages cells;
    const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = LoadBitmapResource(QString::fromLatin1(names[i]));
    const QImage background = LoadBitmapResource(QStringLiteral("IMGBACK"));
    if (background.isNull() || cells[0].isNull()) {
        state.SkipWithError("the pictures are not in the resources");
        return;
    }
    QImage buffer(578, 396, QImage::Format_RGB32);
    QImage boardSource(578, 396, QImage::Format_RGB32);
    boardSource.fill(Qt::darkGray);
    QImage boardCopy(578, 396, QImage::Format_RGB32);
    QImage backgroundCopy(background.size(), background.format());

    FillBoard();
    TBoardRenderer renderer;
    // The first frame rasterises the numbers; every later one reuses them.
    renderer.Draw(buffer, cells, background);

    std::vector<double> floor, frame;
    for (auto _ : state) {
        auto start = Clock::now();
        CopyFloor(boardSource, boardCopy, background, backgroundCopy);
        floor.push_back(MicrosecondsSince(start));
        start = Clock::now();
        renderer.Draw(buffer, cells, background);
        benchmark::DoNotOptimize(buffer.constBits());
        benchmark::ClobberMemory();
        const double us = MicrosecondsSince(start);
        frame.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    ResetBoardState();

    const double floorUs = Median(floor);
    const double frameUs = Median(frame);
    state.counters["floor_us"] = floorUs;
    state.counters["frame_us"] = frameUs;
    state.counters["ratio"] = frameUs / floorUs;
    RecordRatio("frame / copy floor", frameUs / floorUs, 4.0,
                "median frame " + std::to_string(frameUs) + " us, floor " + std::to_string(floorUs) + " us");
}
BENCHMARK(BM_FullBoardFrame)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
