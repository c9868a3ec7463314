// A path as the system calls take it: the bytes the file system names it by.
#pragma once

#include <QFile>
#include <QString>
#include <string>

inline std::string Path8(const QString& path) { return QFile::encodeName(path).toStdString(); }
