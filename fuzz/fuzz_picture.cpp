// Picture labels given a path of any name (backslashes, dots, folders, the suffixes of formats) to a
// file of any bytes (image headers claiming any size, icons and drawings holding other pictures). The label takes the path only
// when that very file exists, never shows another file's picture, never holds a picture larger
// than itself, and taking and drawing the picture never allocates more than the label's bound at
// once, whatever the headers claim.
#include "FuzzCheck.h"

#include "Core/File.h"
#include "PictureList/PicLabel.h"
#include "PublicControlFunc.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdint>

namespace {

QTemporaryDir* folder = nullptr;
QImage* decoy = nullptr;
QByteArray decoyFile;

// The largest single allocation while armed, from any thread (image scaling may use several).
std::atomic<bool> armed { false };
std::atomic<size_t> largest { 0 };

void recordAllocation(const volatile void*, size_t size)
{
    if (!armed.load(std::memory_order_relaxed))
        return;
    size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) { }
}

void recordFree(const volatile void*) { }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false\nqt.gui.imageio*=false"));
    // Never destroyed, as the font cache it keeps would otherwise be reported as a leak.
    new QApplication(*argc, *argv);
    static QTemporaryDir programFolder;
    folder = &programFolder;
    FUZZ_CHECK(folder->isValid());
    kelui::SetTargetPath(folder->path());
    // A picture no input is likely to be: seven by three pixels of their own colours.
    decoy = new QImage(7, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x)
            decoy->setPixel(x, y, qRgba(x * 31, y * 83, 200, 255));
    }
    QBuffer buffer(&decoyFile);
    FUZZ_CHECK(buffer.open(QIODevice::WriteOnly) && decoy->save(&buffer, "PNG"));
    __sanitizer_install_malloc_and_free_hooks(recordAllocation, recordFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char alphabet[] = "ab\\/._-pngtsvjif";
    size_t position = 0;
    const auto byte = [&]() -> uint8_t { return position < size ? data[position++] : 0; };
    const uint8_t flags = byte();
    QString name;
    const int length = byte() % 24;
    for (int i = 0; i < length; ++i)
        name += QLatin1Char(alphabet[byte() % (sizeof alphabet - 1)]);
    const QByteArray picture(reinterpret_cast<const char*>(data) + position, int(size - position));

    const QString pictures = folder->filePath(QStringLiteral("pictures"));
    QDir(pictures).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(pictures));
    const QString path = pictures + QLatin1Char('/') + name;
    // The same name read with backslashes as separators names another picture.
    const QString other = pictures + QLatin1Char('/') + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (other != path && !QFileInfo::exists(other))
        writeFile(other, decoyFile);
    if (!(flags & 1))
        writeFile(path, picture);

    kelui::PicLabel label;
    label.resize(160, 120);
    QImage canvas(label.size(), QImage::Format_ARGB32);
    const bool exists = QFile::exists(path);
    largest = 0;
    armed = true;
    label.PutPicture(1, path);
    const QImage shown = label.GetPixmap().toImage();
    label.render(&canvas);
    armed = false;
    FUZZ_CHECK(largest <= size_t(kelui::File::DecodedPictureLimit));
    FUZZ_CHECK(label.GetPicturePath() == (exists ? path : QString()));
    if (!exists)
        FUZZ_CHECK(shown.isNull());
    FUZZ_CHECK(shown.width() <= label.width() && shown.height() <= label.height());
    if (!shown.isNull() && shown.convertToFormat(QImage::Format_ARGB32) == *decoy)
        FUZZ_CHECK(QImage(path).convertToFormat(QImage::Format_ARGB32) == *decoy);
    return 0;
}
