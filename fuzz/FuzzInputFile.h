#ifndef VESSA_FUZZ_FUZZINPUTFILE_H
#define VESSA_FUZZ_FUZZINPUTFILE_H

// Targets whose reader takes a path get the input as a whole file, and compare files whole.

#include "FuzzCheck.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

inline void writeInputFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

#endif
