// StatusKib and ResetPeak, read and written through /proc/self.
#include "bench/process_memory.h"

#include <QFile>
#include <cstring>

long StatusKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').front().toLong();
    return 0;
}

void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // If this cannot be opened, the old peak stays and a later VmHWM may include memory from
    // before the call.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}
