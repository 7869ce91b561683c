// The password-recovery files: device key and GUID files exported under a name made from the
// device's serial number, then imported again. The name never leaves the chosen folder; an export
// is owner-only and never replaces a file; what is exported imports as the key or GUID the device
// gave; any file imports as its key or GUID without a crash.
#include "FuzzInputFile.h"

#include "RecoveryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// The export writes this many bytes of the device's GUID; the request's field takes this many.
constexpr int GuidFileBytes = 128;
constexpr int GuidFieldBytes = 136;
// A serial number comes from a 48-byte record field; a much longer one would make no file name.
constexpr int SerialBytes = 48;

QTemporaryDir* folder = nullptr;

// The key as the importer should read it: read as text, which drops every carriage return (not only
// those before a line feed), and without the line feeds that close it.
// Read as text: a carriage return goes only where a line feed follows it.
QByteArray expectedKey(const QByteArray& bytes)
{
    QByteArray key;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\r' || i + 1 == bytes.size() || bytes.at(i + 1) != '\n')
            key += bytes.at(i);
    }
    while (key.endsWith('\n') || key.endsWith('\r'))
        key.chop(1);
    return key;
}

QByteArray beforeNul(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir programFolder;
    folder = &programFolder;
    FUZZ_CHECK(folder->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first line is the serial number the device reports, the rest what it exports.
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int split = input.indexOf('\n');
    const QString serialNumber = QString::fromUtf8((split < 0 ? input : input.left(split)).left(SerialBytes));
    const QByteArray content = split < 0 ? QByteArray() : input.mid(split + 1);

    QDir exports(folder->filePath(QStringLiteral("exports")));
    QDir guids(folder->filePath(QStringLiteral("guids")));
    FUZZ_CHECK(exports.removeRecursively() && QDir().mkpath(exports.path()));
    FUZZ_CHECK(guids.removeRecursively() && QDir().mkpath(guids.path()));
    const QDateTime time(QDate(2026, 12, 18), QTime(4, 30));
    const QString path = VessaTool::recoveryExportFileName(exports.path(), serialNumber, time, QStringLiteral(".xml"));
    const QFileInfo exported(path);
    FUZZ_CHECK(exported.absolutePath() == QFileInfo(exports.path()).absoluteFilePath());
    FUZZ_CHECK(exported.fileName() != QLatin1String(".") && exported.fileName() != QLatin1String(".."));
    FUZZ_CHECK(exported.fileName().endsWith(QStringLiteral("-202612180430.xml")));

    // A key export, then the import of that file.
    FUZZ_CHECK(VessaTool::writeOwnerOnlyFile(path, content));
    FUZZ_CHECK(QFile::permissions(path) == (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
    FUZZ_CHECK(fileBytes(path) == content);
    const std::optional<QByteArray> key = VessaTool::readKeyFile(path);
    FUZZ_CHECK(key && *key == expectedKey(content));

    // A second export in the same minute is refused and leaves the first one as it was.
    FUZZ_CHECK(!VessaTool::writeOwnerOnlyFile(path, content + "x"));
    FUZZ_CHECK(fileBytes(path) == content);

    // A GUID export writes the device's field whole; the import reads it up to its first NUL.
    QByteArray guid = content.left(GuidFileBytes);
    guid.append(QByteArray(GuidFileBytes - guid.size(), '\0'));
    const QString guidPath = VessaTool::recoveryExportFileName(guids.path(), serialNumber, time, QStringLiteral(".xml"));
    FUZZ_CHECK(VessaTool::writeOwnerOnlyFile(guidPath, guid));
    const std::optional<QByteArray> imported = VessaTool::readGuidFile(guidPath, GuidFieldBytes);
    FUZZ_CHECK(imported && *imported == beforeNul(guid));

    // Any file imports as the bytes before its first NUL within the field.
    const std::optional<QByteArray> any = VessaTool::readGuidFile(path, GuidFieldBytes);
    FUZZ_CHECK(any && *any == beforeNul(content.left(GuidFieldBytes)));
    return 0;
}
