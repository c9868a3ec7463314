// TPicturePrefetch: one reader thread, and the pictures it has read so far under a lock.
#include "ui/picture_prefetch.h"

#include <condition_variable>
#include <malloc.h>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "ui/scaled_pictures.h"

struct TPicturePrefetch::TState {
    QStringList Names;
    qreal Ratio;
    std::mutex Lock;
    std::condition_variable Done;
    // What the thread has read so far; a null image for one it could not read.
    std::map<QString, QImage> Read;
    std::thread Reader;
};

namespace {

void ReadAhead(TPicturePrefetch::TState& state)
{
    for (const QString& name : state.Names) {
        QImage image;
        try {
            image = LoadPicture(name, state.Ratio);
        } catch (...) {
            // Read again where it is wanted, where a failure is reported as usual.
        }
        const std::lock_guard<std::mutex> hold(state.Lock);
        state.Read[name] = std::move(image);
        state.Done.notify_all();
    }
}

std::optional<QImage> Take(TPicturePrefetch::TState& state, const QString& name, qreal ratio)
{
    if (!state.Reader.joinable() || state.Ratio != ratio || !state.Names.contains(name))
        return std::nullopt;
    std::unique_lock<std::mutex> hold(state.Lock);
    state.Done.wait(hold, [&] { return state.Read.count(name) > 0; });
    QImage image = std::exchange(state.Read[name], QImage());
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

TPicturePrefetch::TPicturePrefetch(const QStringList& names, qreal ratio) : FState(std::make_unique<TState>())
{
    FState->Names = names;
    FState->Ratio = ratio;
    try {
        FState->Reader = std::thread(ReadAhead, std::ref(*FState));
    } catch (const std::system_error&) {
        // No thread to spare: every picture is read where it is wanted.
    }
}

TPicturePrefetch::~TPicturePrefetch()
{
    if (FState->Reader.joinable()) {
        FState->Reader.join();
        // What the thread freed stays with its own allocator's arena unless given back.
        malloc_trim(0);
    }
}

QImage TPicturePrefetch::Picture(const QString& name, qreal ratio) const
{
    if (std::optional<QImage> ready = Take(*FState, name, ratio))
        return *ready;
    return LoadPicture(name, ratio);
}
