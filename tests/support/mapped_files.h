// What a running program has loaded, seen from outside: the files its address space maps.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>

// Whether the running process has mapped a file whose path holds each of the parts.
inline bool HasMapped(qint64 pid, const QStringList& parts)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QString mapped = QString::fromUtf8(maps.readAll());
    return std::all_of(parts.begin(), parts.end(), [&](const QString& part) { return mapped.contains(part); });
}
