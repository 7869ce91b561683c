// The picture cost model, given bytes of any kind as a picture of any format Qt reads here, read
// once or as a movie, at any size asked. It tells the same cost twice; and what it lets through,
// Qt's reader of that format decodes without ever holding more than the model's memory limit and
// 64 MB beside it, counted over every allocation it makes while it decodes.
#include "FuzzCheck.h"

#include "Core/PictureCost.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMovie>

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdint>

namespace {

// What the process held when armed, and the most it held beyond that since, from any thread. The
// allocator's own count: a block made before and freed while armed would otherwise be taken off
// what the decode made.
std::atomic<bool> armed { false };
std::atomic<long long> base { 0 };
std::atomic<long long> peak { 0 };

void recordAllocation(const volatile void*, size_t)
{
    if (!armed.load(std::memory_order_relaxed))
        return;
    const long long now = static_cast<long long>(__sanitizer_get_current_allocated_bytes()) - base.load(std::memory_order_relaxed);
    long long seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) { }
}

// The allocator takes both hooks or neither.
void recordFree(const volatile void*) { }

const char* const formats[]
    = { "png", "jpeg", "gif", "webp", "tiff", "svg", "ico", "cur", "bmp", "tga", "ppm", "pgm", "pbm", "xpm", "xbm", "wbmp", "mng", "icns" };

bool sameCost(const kelui::PictureCost& one, const kelui::PictureCost& other)
{
    return one.isKnown() == other.isKnown() && one.size() == other.size() && one.pictureBytes() == other.pictureBytes() && one.keptBytes() == other.keptBytes()
        && one.metadataBytes() == other.metadataBytes() && one.work() == other.work() && one.refusal() == other.refusal();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false\nqt.*=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Never destroyed, as the font cache it keeps would otherwise be reported as a leak.
    new QApplication(*argc, *argv);
    __sanitizer_install_malloc_and_free_hooks(recordAllocation, recordFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray format = formats[data[0] % (sizeof formats / sizeof *formats)];
    const bool movie = data[1] & 1;
    const QSize fitIn = (data[1] & 2) ? QSize(160, 120) : QSize();
    QByteArray bytes(reinterpret_cast<const char*>(data) + 2, int(size - 2));
    const auto reading = movie ? kelui::PictureCost::Reading::EveryFrame : kelui::PictureCost::Reading::FirstPicture;

    const kelui::PictureCost cost = kelui::PictureCost::of(bytes, format, reading, fitIn);
    FUZZ_CHECK(sameCost(cost, kelui::PictureCost::of(bytes, format, reading, fitIn)));
    FUZZ_CHECK(cost.pictureBytes() >= 0 && cost.keptBytes() >= cost.metadataBytes() && cost.metadataBytes() >= 0 && cost.work() >= 0);
    if (!cost.refusal().isEmpty())
        return 0;
    FUZZ_CHECK(cost.size().isValid());

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    base = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
    peak = 0;
    armed = true;
    if (movie) {
        QMovie frames(&buffer, format);
        // Each frame is decoded as the movie comes to it; three show how they follow each other.
        for (int frame = 0; frame < 3 && frames.jumpToNextFrame(); ++frame) { }
    } else {
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (fitIn.isValid() && cost.size() != cost.size().boundedTo(fitIn))
            reader.setScaledSize(cost.size().boundedTo(fitIn));
        reader.read();
    }
    armed = false;
    FUZZ_CHECK(peak.load() <= kelui::PictureCost::MemoryLimit + 64LL * 1024 * 1024);
    return 0;
}
