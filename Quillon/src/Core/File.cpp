#include "File.h"

#include "CoreLogging.h"

#include <QFile>

namespace kelui {

QString File::ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcQuillonCore, "Unable to open %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return QString();
    }
    const QByteArray bytes = file.readAll();
    // The array is zero-terminated, so the conversion stops at the first zero byte of the file.
    return QString::fromLatin1(bytes.constData());
}

QString File::ReadAll(const QStringList& names, const QString& directory)
{
    const QString folder = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    QString text;
    for (const QString& name : names)
        text += ReadAll(folder + name);
    return text;
}

}
