#ifndef TESTS_SUPPORT_FILECONTENT_H
#define TESTS_SUPPORT_FILECONTENT_H

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole-file reads and writes for fixtures that tests compare byte for byte.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

#endif
