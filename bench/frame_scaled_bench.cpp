// A full frame of the board at a device pixel ratio of 2 against the floor of copying a buffer of that size once.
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

constexpr qreal Ratio = 2;
const QSize DeviceBoard(578 * 2, 396 * 2);

// Six rows, solved and active in turn, so every tile picture and both number colours are drawn.
TBoard ScaledBoard()
{
    const int32_t targets[] = {129, 77, 250, 8, 191, 42};
    const int32_t values[] = {129, 76, 250, 0, 191, 40};
    TBoard board;
    for (int32_t r = 0; r < BoardRows; ++r) {
        board.RowKind[r] = r % 2 == 0 ? RowSolved : RowActive;
        board.RowTarget[r] = targets[r];
        NumberToBits(values[r], board.RowBits[r]);
    }
    return board;
}

double Microseconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double, std::micro>(elapsed).count();
}

// Floor and frame alternate, so that both see the same machine; the ratio is of their medians.
void BM_FullBoardFrameAtRatioTwo(benchmark::State& state)
{
    TCellImages cells;
    const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = LoadBitmapResource(QString::fromLatin1(names[i]), Ratio);
    const QImage background = LoadBitmapResource(QStringLiteral("IMGBACK"), Ratio);
    if (background.isNull() || cells[0].isNull()) {
        state.SkipWithError("the pictures are not in the resources");
        return;
    }
    QImage buffer(DeviceBoard, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(Ratio);
    QImage source(DeviceBoard, QImage::Format_RGB32);
    source.fill(Qt::darkGray);
    QImage copy(DeviceBoard, QImage::Format_RGB32);

    const TBoard board = ScaledBoard();
    TBoardRenderer renderer;
    // The first frame rasterises the numbers at this ratio; every later one reuses them.
    renderer.Draw(buffer, board, cells, background);

    std::vector<double> floor, frame;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::memcpy(copy.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
        floor.push_back(Microseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        renderer.Draw(buffer, board, cells, background);
        benchmark::DoNotOptimize(buffer.constBits());
        benchmark::ClobberMemory();
        const double us = Microseconds(std::chrono::steady_clock::now() - start);
        frame.push_back(us);
        state.SetIterationTime(us / 1e6);
    }

    const std::string name = "frame at ratio 2 / copy floor";
    RecordFrameRatio(state, name, floor, frame, 4.0, " (1156 x 792)");
    RecordFloor(name, "one memcpy of the 1156 x 792 RGB32 buffer (3.7 MB), the 2x background's own copy");
}
BENCHMARK(BM_FullBoardFrameAtRatioTwo)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
