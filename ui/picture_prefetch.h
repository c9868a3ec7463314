// Reads a window's pictures ahead on a thread of its own while the window's widgets are set up.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

// Reads the pictures in the order given while it lives. The window it is handed to takes them with Picture,
// waiting for one not yet read; a picture the thread could not read, or one not asked ahead, is read as usual.
// Each is given once. It waits for the thread when it goes.
class TPicturePrefetch {
public:
    TPicturePrefetch(const QStringList& names, qreal ratio);
    ~TPicturePrefetch();
    TPicturePrefetch(const TPicturePrefetch&) = delete;
    TPicturePrefetch& operator=(const TPicturePrefetch&) = delete;

    // The picture as LoadPicture gives it, from the thread when it read it at this ratio.
    QImage Picture(const QString& name, qreal ratio) const;

    struct TState;

private:
    std::unique_ptr<TState> FState;
};
