#include "PictureBombs.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QVector>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <vector>

// After the C library's headers, as it needs FILE and size_t.
#include <jpeglib.h>

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian24(quint32 value) { return littleEndian16(quint16(value & 0xffff)) + char((value >> 16) & 0xff); }

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QImage filled(const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// As many copies of @p unit as fill @p size beside @p rest, one at least.
QByteArray repeatedTo(const QByteArray& unit, qint64 size, qint64 rest)
{
    return unit.repeated(int(qBound<qint64>(1, (size - rest) / unit.size(), INT_MAX / unit.size())));
}

QByteArray zlibOf(const QByteArray& raw, int level = 9)
{
    uLongf length = compressBound(uLong(raw.size()));
    QByteArray out(int(length), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()), level);
    out.resize(int(length));
    return out;
}

// Eight million bytes of text, compressed: the most the PNG library inflates for one chunk.
const QByteArray& compressedText()
{
    static const QByteArray text = zlibOf(QByteArray(8000000 - 64, 'a'));
    return text;
}

// ---- PNG ----

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

QByteArray onePixelPng() { return encoded(filled(QSize(1, 1), qRgb(200, 30, 30)), "PNG"); }

// Photograph-like pixels: smooth shades and fine grain, as a camera's.
class Grain {
public:
    explicit Grain(const QSize& size)
        : m_size(size)
    {
    }
    // The grain of the next pixel; every sample of a pixel has the same.
    void next()
    {
        m_noise ^= m_noise << 13;
        m_noise ^= m_noise >> 17;
        m_noise ^= m_noise << 5;
        m_grain = int(m_noise & 15) - 8;
    }
    // Red, green, blue or alpha (0 to 3) of the pixel at @p x, @p y, from 0 to 255.
    int sample(int x, int y, int channel) const
    {
        const int shade = channel == 0 ? x * 255 / m_size.width()
            : channel == 1             ? y * 255 / m_size.height()
            : channel == 2             ? 128 + ((x / 40 + y / 30) % 7) * 12
                                       : 255 - (x + y) % 64;
        return qBound(0, shade + m_grain, 255);
    }

private:
    QSize m_size;
    quint32 m_noise = 2463534242u;
    int m_grain = 0;
};

QImage photographImage(const QSize& size, bool alpha = false)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    Grain grain(size);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            grain.next();
            line[x] = qRgba(grain.sample(x, y, 0), grain.sample(x, y, 1), grain.sample(x, y, 2), alpha ? grain.sample(x, y, 3) : 255);
        }
    }
    return image;
}

// The rows of a picture as a PNG filters them, each row filtered by the costliest filter to
// undo (Paeth); the seven passes of Adam7 one after the other when interlaced.
QByteArray pngRows(const QSize& size, const QVector<int>& channels, int depth, bool interlaced)
{
    static const int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
    static const int whole[1][4] = { { 0, 0, 1, 1 } };
    const int bytesPerPixel = qMax(1, int(channels.size()) * depth / 8);
    const int maximum = (1 << depth) - 1;
    Grain grain(size);
    QByteArray rows;
    for (const auto& pass : interlaced ? QVector<const int*>(std::begin(passes), std::end(passes)) : QVector<const int*> { whole[0] }) {
        const int columns = size.width() > pass[0] ? (size.width() - pass[0] + pass[2] - 1) / pass[2] : 0;
        const int count = size.height() > pass[1] ? (size.height() - pass[1] + pass[3] - 1) / pass[3] : 0;
        if (columns == 0)
            continue;
        const int rowBytes = (columns * int(channels.size()) * depth + 7) / 8;
        std::vector<uchar> previous(static_cast<size_t>(rowBytes), 0);
        std::vector<uchar> line(static_cast<size_t>(rowBytes));
        int at = rows.size();
        rows.resize(rows.size() + count * (1 + rowBytes));
        auto* out = reinterpret_cast<uchar*>(rows.data());
        for (int row = 0; row < count; ++row) {
            const int y = pass[1] + row * pass[3];
            std::fill(line.begin(), line.end(), 0);
            for (int column = 0; column < columns; ++column) {
                const int x = pass[0] + column * pass[2];
                grain.next();
                for (int channel = 0; channel < channels.size(); ++channel) {
                    const int value = grain.sample(x, y, channels[channel]) * maximum / 255;
                    const int bit = (column * int(channels.size()) + channel) * depth;
                    if (depth == 16) {
                        line[size_t(bit / 8)] = uchar(value >> 8);
                        line[size_t(bit / 8 + 1)] = uchar(value);
                    } else {
                        line[size_t(bit / 8)] |= uchar(value << (8 - depth - bit % 8));
                    }
                }
            }
            // Paeth: each byte less the nearest of its left, upper and upper-left neighbours' predictor.
            out[at++] = 4;
            for (int i = 0; i < rowBytes; ++i) {
                const int left = i >= bytesPerPixel ? line[size_t(i - bytesPerPixel)] : 0;
                const int up = previous[size_t(i)];
                const int upperLeft = i >= bytesPerPixel ? previous[size_t(i - bytesPerPixel)] : 0;
                const int estimate = left + up - upperLeft;
                const int toLeft = qAbs(estimate - left), toUp = qAbs(estimate - up), toUpperLeft = qAbs(estimate - upperLeft);
                const int predictor = toLeft <= toUp && toLeft <= toUpperLeft ? left : toUp <= toUpperLeft ? up : upperLeft;
                out[at++] = uchar(line[size_t(i)] - predictor);
            }
            previous.swap(line);
        }
    }
    return rows;
}

// Chunks put after the header, or just before the end.
QByteArray pngWith(const QByteArray& chunks, bool afterImageData = false)
{
    const QByteArray png = onePixelPng();
    constexpr int afterHeader = 8 + 25;
    return afterImageData ? png.left(png.size() - 12) + chunks + png.right(12) : png.left(afterHeader) + chunks + png.mid(afterHeader);
}

// A zlib stream of @p megabytes megabytes of zeros, made from one compressed megabyte repeated:
// after a full flush each block stands alone.
QByteArray zerosStream(qint64 megabytes)
{
    const QByteArray megabyte(1 << 20, '\0');
    z_stream stream {};
    deflateInit(&stream, 9);
    QByteArray block(int(compressBound(uLong(megabyte.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(megabyte.constData()));
    stream.avail_in = uInt(megabyte.size());
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = uInt(block.size());
    deflate(&stream, Z_FULL_FLUSH);
    block.resize(block.size() - int(stream.avail_out));
    deflateEnd(&stream);
    const QByteArray header = block.left(2);
    const QByteArray body = block.mid(2);
    uLong check = adler32(1, reinterpret_cast<const Bytef*>(megabyte.constData()), uInt(megabyte.size()));
    const uLong one = check;
    for (qint64 i = 1; i < megabytes; ++i)
        check = adler32_combine(check, one, z_off_t(megabyte.size()));
    // A last, empty fixed block, then the check of everything.
    return header + body.repeated(int(megabytes)) + QByteArray::fromHex("0300") + bigEndian32(quint32(check));
}

// A colour profile that the PNG library takes for one of @p length bytes, and inflates whole.
QByteArray profileOf(quint32 length)
{
    QByteArray profile(int(length), '\0');
    qToBigEndian(length, profile.data());
    memcpy(profile.data() + 12, "mntrRGB XYZ ", 12);
    memcpy(profile.data() + 36, "acsp", 4);
    profile[8] = 2;
    return profile;
}

// ---- GIF ----

// LZW codes packed as a GIF decoder reads them, in sub-blocks.
class LzwCodes {
public:
    explicit LzwCodes(int minimum)
        : m_minimum(minimum)
        , m_width(minimum + 1)
    {
    }
    // Sent at the width of the codes before it.
    void clear()
    {
        put(1 << m_minimum);
        m_width = m_minimum + 1;
        m_next = (1 << m_minimum) + 2;
        m_first = true;
    }
    // A code; every code but the first after a clear makes a new one.
    void code(int code)
    {
        put(code);
        if (m_first) {
            m_first = false;
            return;
        }
        if (m_next < 4096) {
            ++m_next;
            if (m_next >= (1 << m_width) && m_width < 12)
                ++m_width;
        }
    }
    int next() const { return m_next; }
    qint64 size() const { return m_bytes.size(); }
    QByteArray finish()
    {
        put((1 << m_minimum) + 1);
        if (m_bits > 0)
            m_bytes += char(m_accumulator & 0xff);
        QByteArray blocks(1, char(m_minimum));
        for (int at = 0; at < m_bytes.size(); at += 255) {
            const QByteArray part = m_bytes.mid(at, 255);
            blocks += char(part.size()) + part;
        }
        return blocks + '\0';
    }

private:
    void put(int code)
    {
        m_accumulator |= quint32(code) << m_bits;
        m_bits += m_width;
        while (m_bits >= 8) {
            m_bytes += char(m_accumulator & 0xff);
            m_accumulator >>= 8;
            m_bits -= 8;
        }
    }

    int m_minimum;
    int m_width;
    int m_next = 0;
    bool m_first = true;
    QByteArray m_bytes;
    quint32 m_accumulator = 0;
    int m_bits = 0;
};

// Codes spelling a run of @p pixels of @p colour, each new code a pixel longer than the one
// before; runs until @p more answers false when @p pixels is negative.
QByteArray lzwRun(qint64 pixels, int colour, int minimum, const std::function<bool(const LzwCodes&)>& more = {})
{
    LzwCodes codes(minimum);
    const int clear = 1 << minimum;
    qint64 left = pixels;
    while (pixels >= 0 ? left > 0 : more(codes)) {
        codes.clear();
        codes.code(colour);
        qint64 length = 1;
        --left;
        // Code clear + n, made just as it is sent, spells n pixels.
        while ((pixels < 0 || left > 0) && codes.next() < 4095) {
            const qint64 spell = pixels < 0 ? length + 1 : qMin(length + 1, left);
            codes.code(spell == 1 ? colour : clear + int(spell));
            left -= spell;
            length = qMax(length, spell);
            if (pixels < 0 && !more(codes))
                break;
        }
    }
    return codes.finish();
}

QByteArray gifScreen(int width, int height, int colours)
{
    int bits = 0;
    while ((2 << bits) < colours)
        ++bits;
    QByteArray palette;
    for (int i = 0; i < (2 << bits); ++i)
        palette += QByteArray(1, char(i * 37)) + char(255 - i) + char(i * 11);
    return "GIF89a" + littleEndian16(quint16(width)) + littleEndian16(quint16(height)) + char(0x80 | bits) + '\0' + '\0' + palette;
}

QByteArray gifFrame(int width, int height, const QByteArray& codes, int delay = 0)
{
    return QByteArray::fromHex("21f904") + char(0x04) + littleEndian16(quint16(delay)) + '\0' + '\0' + ',' + littleEndian16(0) + littleEndian16(0)
        + littleEndian16(quint16(width)) + littleEndian16(quint16(height)) + '\0' + codes;
}

QByteArray lzwPastFrame(qint64 size)
{
    return lzwRun(-1, 0, 2, [size](const LzwCodes& codes) { return codes.size() < size; });
}

// ---- JPEG ----

// The markers of a JPEG from @p from, as offsets of their FF bytes: scans are walked over.
QList<int> jpegMarkers(const QByteArray& jpeg)
{
    QList<int> markers;
    int at = 2;
    while (at + 4 <= jpeg.size()) {
        const uchar marker = uchar(jpeg.at(at + 1));
        markers.append(at);
        if (marker == 0xd9)
            break;
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        at += 2 + length;
        if (marker != 0xda)
            continue;
        while (at + 1 < jpeg.size() && !(uchar(jpeg.at(at)) == 0xff && uchar(jpeg.at(at + 1)) != 0 && (uchar(jpeg.at(at + 1)) & 0xf8) != 0xd0))
            ++at;
    }
    return markers;
}

QByteArray marker(uchar type, const QByteArray& data)
{
    QByteArray length(2, '\0');
    qToBigEndian<quint16>(quint16(data.size() + 2), length.data());
    return QByteArray(1, char(0xff)) + char(type) + length + data;
}

// libjpeg's own writer, which writes what Qt's cannot: arithmetic coding, scans of one's choice,
// restart intervals, and coefficients given rather than computed from pixels. A writer's error
// ends the picture empty.
struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf back;
};

struct JpegScript {
    JpegCoding coding = JpegCoding::Huffman;
    bool progressive = false;
    std::vector<jpeg_scan_info> scans; // libjpeg's own when empty
    unsigned restartInterval = 0; // in MCUs; none when 0
    int quality = 90;
};

// A grey picture of @p size from the coefficients @p block sets for each block, or, when it is
// empty, @p image (grey or colour) compressed.
QByteArray jpegWritten(const QSize& size, const JpegScript& script, const QImage& image, const std::function<void(JCOEF*)>& block = {})
{
    jpeg_compress_struct compress {};
    JpegError error {};
    compress.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); };
    unsigned char* out = nullptr;
    unsigned long length = 0;
    // Set before the jump point: what the jump leaves behind is freed after it.
    QImage rows = block ? QImage() : image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_RGB888);
    if (setjmp(error.back)) {
        jpeg_destroy_compress(&compress);
        free(out);
        return QByteArray();
    }
    jpeg_create_compress(&compress);
    jpeg_mem_dest(&compress, &out, &length);
    compress.image_width = JDIMENSION(size.width());
    compress.image_height = JDIMENSION(size.height());
    const bool grey = block || rows.format() == QImage::Format_Grayscale8;
    compress.input_components = grey ? 1 : 3;
    compress.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, script.quality, TRUE);
    compress.arith_code = script.coding == JpegCoding::Arithmetic;
    compress.restart_interval = script.restartInterval;
    if (!script.scans.empty()) {
        compress.scan_info = script.scans.data();
        compress.num_scans = int(script.scans.size());
    } else if (script.progressive) {
        jpeg_simple_progression(&compress);
    }
    if (block) {
        const JDIMENSION columns = (compress.image_width + 7) / 8;
        const JDIMENSION blockRows = (compress.image_height + 7) / 8;
        jvirt_barray_ptr coefficients = compress.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&compress), JPOOL_IMAGE, TRUE, columns, blockRows, 1);
        jpeg_write_coefficients(&compress, &coefficients);
        for (JDIMENSION row = 0; row < blockRows; ++row) {
            JBLOCKARRAY blocks = compress.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&compress), coefficients, row, 1, TRUE);
            for (JDIMENSION column = 0; column < columns; ++column)
                block(blocks[0][column]);
        }
    } else {
        jpeg_start_compress(&compress, TRUE);
        while (compress.next_scanline < compress.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(rows.constScanLine(int(compress.next_scanline)));
            jpeg_write_scanlines(&compress, &row, 1);
        }
    }
    jpeg_finish_compress(&compress);
    const QByteArray bytes(reinterpret_cast<const char*>(out), int(length));
    jpeg_destroy_compress(&compress);
    free(out);
    return bytes;
}

// Where the last scan of @p jpeg begins, and where its data ends.
std::pair<int, int> lastScanOf(const QByteArray& jpeg)
{
    int lastScan = 0;
    for (const int at : jpegMarkers(jpeg)) {
        if (uchar(jpeg.at(at + 1)) == 0xda)
            lastScan = at;
    }
    int end = lastScan + 2 + qFromBigEndian<quint16>(jpeg.constData() + lastScan + 2);
    while (end + 1 < jpeg.size() && !(uchar(jpeg.at(end)) == 0xff && uchar(jpeg.at(end + 1)) != 0 && (uchar(jpeg.at(end + 1)) & 0xf8) != 0xd0))
        ++end;
    return { lastScan, end };
}

// A JPEG of scans repeated: what comes before them, and one repetition of them; the end follows them.
struct RepeatedScans {
    QByteArray before;
    QByteArray unit;

    QByteArray repeated(qint64 times) const
    {
        return before + unit.repeated(int(qBound<qint64>(1, times, INT_MAX / unit.size()))) + QByteArray::fromHex("ffd9");
    }
    // As many as fill @p size, one at least.
    QByteArray filling(qint64 size) const { return repeated((size - before.size()) / unit.size()); }
};

// @p jpeg's last scan repeated, its header and the first @p dataBytes of its data each time;
// in place of the scan itself unless @p keepingScan.
RepeatedScans lastScanRepeated(const QByteArray& jpeg, int dataBytes, bool keepingScan = true)
{
    const auto [scan, end] = lastScanOf(jpeg);
    const int header = 2 + qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    return { keepingScan ? jpeg.left(jpeg.size() - 2) : jpeg.left(scan), jpeg.mid(scan, int(qMin<qint64>(qint64(header) + dataBytes, end - scan))) };
}

// A progressive JPEG whose last scan header is repeated without data.
RepeatedScans emptyScans(const QSize& size, const JpegScript& script = { JpegCoding::Huffman, true, {}, 0, 50 })
{
    const QByteArray jpeg = script.coding == JpegCoding::Huffman && script.restartInterval == 0 ? encoded(filled(size, qRgb(90, 120, 150)), "JPEG", true, 50)
                                                                                                : jpegWritten(size, script, filled(size, qRgb(90, 120, 150)));
    return lastScanRepeated(jpeg, 0);
}

// A grey picture whose every coefficient but DC is @p value, in a DC scan and then one scan of
// every AC coefficient.
QByteArray jpegOfFullBlocks(const QSize& size, JpegCoding coding, JCOEF value)
{
    JpegScript script { coding, true, { { 1, { 0 }, 0, 0, 0, 0 }, { 1, { 0 }, 1, 63, 0, 0 } }, 0, 100 };
    return jpegWritten(size, script, QImage(), [value](JCOEF* block) {
        block[0] = 0;
        std::fill(block + 1, block + 64, value);
    });
}

QByteArray jpegWithMarkers(const QByteArray& unit, qint64 size)
{
    const QByteArray small = encoded(filled(QSize(8, 8), qRgb(20, 200, 20)), "JPEG");
    return small.left(2) + repeatedTo(unit, size, small.size()) + small.mid(2);
}

// ---- TIFF ----

struct TiffEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray values; // little-endian, count values of the type
};

QByteArray tiffValues16(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (const quint16 value : values)
        bytes += littleEndian16(value);
    return bytes;
}

QByteArray tiffValue32(quint32 value) { return littleEndian32(value); }

// One directory of @p entries and, after the values too long for an entry, @p data, which the
// directory names with @p dataTag (its offset) and @p dataCountTag (its size).
QByteArray tiffFileWithData(QList<TiffEntry> entries, const QByteArray& data, quint16 dataTag, quint16 dataCountTag)
{
    std::sort(entries.begin(), entries.end(), [](const TiffEntry& one, const TiffEntry& other) { return one.tag < other.tag; });
    const quint32 directoryEnd = 8 + 2 + quint32(entries.size() + (dataTag ? 2 : 0)) * 12 + 4;
    quint32 outOfLine = 0;
    for (const TiffEntry& entry : qAsConst(entries))
        outOfLine += entry.values.size() > 4 ? quint32(entry.values.size() + (entry.values.size() & 1)) : 0;
    const quint32 dataAt = directoryEnd + outOfLine;
    if (dataTag) {
        entries.append({ dataTag, 4, 1, tiffValue32(dataAt) });
        entries.append({ dataCountTag, 4, 1, tiffValue32(quint32(data.size())) });
        std::sort(entries.begin(), entries.end(), [](const TiffEntry& one, const TiffEntry& other) { return one.tag < other.tag; });
    }
    QByteArray directory = littleEndian16(quint16(entries.size()));
    QByteArray values;
    for (const TiffEntry& entry : qAsConst(entries)) {
        directory += littleEndian16(entry.tag) + littleEndian16(entry.type) + littleEndian32(entry.count);
        if (entry.values.size() <= 4) {
            directory += entry.values + QByteArray(4 - entry.values.size(), '\0');
        } else {
            directory += littleEndian32(directoryEnd + quint32(values.size()));
            values += entry.values;
            if (values.size() & 1)
                values += '\0';
        }
    }
    return "II" + littleEndian16(42) + littleEndian32(8) + directory + littleEndian32(0) + values + data;
}

QList<TiffEntry> tiffPicture(quint32 width, quint32 height, quint16 compression, quint16 samples)
{
    QList<TiffEntry> entries { { 256, 4, 1, tiffValue32(width) }, { 257, 4, 1, tiffValue32(height) }, { 259, 3, 1, tiffValues16({ compression }) },
        { 262, 3, 1, tiffValues16({ quint16(samples == 3 ? 2 : 1) }) }, { 277, 3, 1, tiffValues16({ samples }) }, { 278, 4, 1, tiffValue32(height) } };
    entries.append(samples == 3 ? TiffEntry { 258, 3, 3, tiffValues16({ 8, 8, 8 }) } : TiffEntry { 258, 3, 1, tiffValues16({ 8 }) });
    return entries;
}

// ---- WebP ----

QByteArray riffChunk(const char* type, const QByteArray& data)
{
    return QByteArray(type, 4) + littleEndian32(quint32(data.size())) + data + (data.size() & 1 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray riff(const QByteArray& chunks) { return "RIFF" + littleEndian32(quint32(4 + chunks.size())) + "WEBP" + chunks; }

// The lossy bitstream chunk of a small picture.
QByteArray webpBitstream(const QSize& size)
{
    const QByteArray webp = encoded(filled(size, qRgb(10, 100, 200)), "WEBP");
    return webp.mid(12);
}

QByteArray webpCanvas(quint8 flags, quint32 width, quint32 height)
{
    return riffChunk("VP8X", QByteArray(1, char(flags)) + QByteArray(3, '\0') + littleEndian24(width - 1) + littleEndian24(height - 1));
}

// ---- The rest ----

QByteArray iconHolding(const QByteArray& picture, quint32 claimed)
{
    return littleEndian16(0) + littleEndian16(1) + littleEndian16(1) + QByteArray::fromHex("10100000") + littleEndian16(1) + littleEndian16(32)
        + littleEndian32(claimed) + littleEndian32(6 + 16) + picture;
}

QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", bigEndian32(width) + bigEndian32(height) + QByteArray::fromHex("0806000000"))
        + pngChunk("IEND", QByteArray());
}

QByteArray padded(const QByteArray& bytes, qint64 size) { return bytes.size() >= size ? bytes : bytes + QByteArray(int(size - bytes.size()), '\0'); }

QByteArray drawing(int width, int height, const QByteArray& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + QByteArray::number(width) + "\" height=\""
        + QByteArray::number(height) + "\">" + body + "</svg>";
}

}

QList<PictureBombKind> pictureBombKinds()
{
    return {
        { PictureBomb::PngCompressedText, "PNG compressed text", "png", false },
        { PictureBomb::PngInternationalText, "PNG international text", "png", false },
        { PictureBomb::PngTextAfterImageData, "PNG text after the image data", "png", false },
        { PictureBomb::PngPlainText, "PNG plain text", "png", false },
        { PictureBomb::PngProfiles, "PNG colour profiles", "png", false },
        { PictureBomb::PngImageDataPastRows, "PNG image data past its rows", "png", false },
        { PictureBomb::PngEmptyChunks, "PNG empty chunks", "png", false },
        { PictureBomb::PngTextAfterSmallText, "PNG text after a small text", "png", false },
        { PictureBomb::PngInterlacedGrain, "PNG interlaced grain", "png", false },
        { PictureBomb::JpegEmptyScans, "JPEG empty scans", "jpg", false },
        { PictureBomb::JpegArithmeticEmptyScans, "JPEG empty arithmetic-coded scans", "jpg", false },
        { PictureBomb::JpegArithmeticScans, "JPEG arithmetic-coded scans going on with zeros", "jpg", false },
        { PictureBomb::JpegArithmeticPicture, "JPEG arithmetic-coded picture going on with zeros", "jpg", false },
        { PictureBomb::JpegScansOfData, "JPEG scans of data", "jpg", false },
        { PictureBomb::JpegRestartEveryBlock, "JPEG restart at every block", "jpg", false },
        { PictureBomb::JpegComments, "JPEG comments", "jpg", false },
        { PictureBomb::JpegProfileMarkers, "JPEG profile markers", "jpg", false },
        { PictureBomb::GifCodesPastFrame, "GIF codes past the frame", "gif", false },
        { PictureBomb::GifFramesOnLargeScreen, "GIF frames on a large screen", "gif", true },
        { PictureBomb::GifLateCodesPastFrame, "GIF codes past a later frame", "gif", true },
        { PictureBomb::GifExtensions, "GIF extensions", "gif", false },
        { PictureBomb::GifNamedOtherPicture, "another format's mark named GIF", "gif", false },
        { PictureBomb::TiffTagValues, "TIFF tag values", "tif", false },
        { PictureBomb::TiffJpegStripScans, "TIFF JPEG strip of empty scans", "tif", false },
        { PictureBomb::TiffLargeTiles, "TIFF large tiles", "tif", false },
        { PictureBomb::TiffOldJpeg, "TIFF old-style JPEG", "tif", false },
        { PictureBomb::WebpProfile, "WebP colour profile", "webp", false },
        { PictureBomb::WebpFrames, "WebP frames on a large canvas", "webp", true },
        { PictureBomb::IconClaimingItsResource, "icon claiming its picture's bytes", "ico", false },
        { PictureBomb::IconHoldingTextPng, "icon holding PNG text", "ico", false },
        { PictureBomb::BitmapClaimingPixels, "bitmap claiming pixels", "bmp", false },
        { PictureBomb::TgaFillingItsFile, "TGA filling its file", "tga", false },
        { PictureBomb::PnmClaimingPixels, "PPM claiming pixels", "ppm", false },
        { PictureBomb::XpmClaimingPixels, "XPM claiming pixels", "xpm", false },
        { PictureBomb::WbmpClaimingPixels, "WBMP claiming pixels", "wbmp", false },
        { PictureBomb::MngFrames, "MNG frame", "mng", true },
        { PictureBomb::IcnsEntries, "icon family entry", "icns", false },
        { PictureBomb::DrawingElements, "drawing elements", "svg", false },
        { PictureBomb::DrawingUses, "drawing uses", "svg", false },
        { PictureBomb::DrawingText, "drawing text", "svg", false },
        { PictureBomb::DrawingZigzag, "drawing zigzag", "svg", false },
        { PictureBomb::DrawingComb, "drawing comb", "svg", false },
        { PictureBomb::DrawingFontGlyphs, "drawing font glyphs", "svg", false },
    };
}

namespace {

// The scans a JPEG scan bomb repeats, made once for each.
const RepeatedScans& scansOf(PictureBomb bomb)
{
    static const QHash<int, RepeatedScans> scans = [] {
        QHash<int, RepeatedScans> made;
        made.insert(int(PictureBomb::JpegEmptyScans), emptyScans(QSize(2048, 2048)));
        made.insert(int(PictureBomb::JpegArithmeticEmptyScans), emptyScans(QSize(1024, 1024), { JpegCoding::Arithmetic, true, {}, 0, 50 }));
        // Some hundred bytes of a scan set the decoder's statistics to expect full blocks; the
        // zeros it reads after the marker then spell them, block after block. Where the data ends
        // decides how long the zeros go on doing so: the scans end at several places.
        const QByteArray full = jpegOfFullBlocks(QSize(1024, 1024), JpegCoding::Arithmetic, 1023);
        const auto [scan, end] = lastScanOf(full);
        const int header = 2 + qFromBigEndian<quint16>(full.constData() + scan + 2);
        RepeatedScans cut { full.left(scan), QByteArray() };
        for (int length = 500; length <= 1000 && header + length < end - scan; length += 100)
            cut.unit += full.mid(scan, header + length);
        made.insert(int(PictureBomb::JpegArithmeticScans), cut);
        made.insert(int(PictureBomb::JpegScansOfData), lastScanRepeated(jpegOfFullBlocks(QSize(1024, 1024), JpegCoding::Huffman, 1), INT_MAX));
        made.insert(int(PictureBomb::JpegRestartEveryBlock), emptyScans(QSize(1024, 1024), { JpegCoding::Huffman, true, {}, 1, 50 }));
        return made;
    }();
    return *scans.constFind(int(bomb));
}

}

QByteArray jpegScans(PictureBomb bomb, int repeats) { return scansOf(bomb).repeated(repeats); }

QByteArray pictureBomb(PictureBomb bomb, qint64 size)
{
    switch (bomb) {
    case PictureBomb::PngCompressedText: {
        const QByteArray chunk = pngChunk("zTXt", QByteArray("Comment\0\0", 9) + compressedText());
        return pngWith(repeatedTo(chunk, size, 100));
    }
    case PictureBomb::PngInternationalText: {
        const QByteArray chunk = pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\1\0\0\0", 22) + compressedText());
        return pngWith(repeatedTo(chunk, size, 100));
    }
    case PictureBomb::PngTextAfterImageData: {
        const QByteArray chunk = pngChunk("zTXt", QByteArray("Comment\0\0", 9) + compressedText());
        return pngWith(repeatedTo(chunk, size, 100), true);
    }
    case PictureBomb::PngPlainText:
        return pngWith(repeatedTo(pngChunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(1 << 20, 'b')), size, 100));
    case PictureBomb::PngProfiles: {
        const QByteArray chunk = pngChunk("iCCP", QByteArray("icc\0\0", 5) + zlibOf(profileOf(7900000)));
        return pngWith(repeatedTo(chunk, size, 100));
    }
    case PictureBomb::PngImageDataPastRows: {
        // About a thousand megabytes inflated for each kilobyte.
        const QByteArray png = onePixelPng();
        const QByteArray header = png.left(8 + 25);
        return header + pngChunk("IDAT", zerosStream(qMax<qint64>(1, size / 1030))) + pngChunk("IEND", QByteArray());
    }
    case PictureBomb::PngEmptyChunks:
        return pngWith(repeatedTo(pngChunk("vsTa", QByteArray()), size, 100));
    case PictureBomb::PngInterlacedGrain: {
        // Grain of every sample compresses to some 1.9 bytes a pixel.
        const int side = int(qBound<qint64>(8, qint64(std::sqrt(double(size) / 1.9)), 5792));
        return pngPhotograph(QSize(side, side), 6, 8, true);
    }
    case PictureBomb::PngTextAfterSmallText: {
        static const QByteArray mebibyte = zlibOf(QByteArray(1 << 20, 't'));
        const QByteArray small = pngChunk("zTXt", QByteArray("Title\0\0", 7) + zlibOf("a small title"));
        return pngWith(small + repeatedTo(pngChunk("zTXt", QByteArray("Comment\0\0", 9) + mebibyte), size, 200));
    }
    case PictureBomb::JpegEmptyScans:
    case PictureBomb::JpegArithmeticEmptyScans:
    case PictureBomb::JpegArithmeticScans:
    case PictureBomb::JpegScansOfData:
    case PictureBomb::JpegRestartEveryBlock:
        return scansOf(bomb).filling(size);
    case PictureBomb::JpegArithmeticPicture: {
        static const QByteArray cut = [] {
            const JpegScript script { JpegCoding::Arithmetic, false, {}, 0, 100 };
            const QByteArray jpeg = jpegWritten(QSize(8192, 4096), script, QImage(), [](JCOEF* block) { std::fill(block, block + 64, JCOEF(1023)); });
            const auto [scan, end] = lastScanOf(jpeg);
            const int header = 2 + qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
            return jpeg.left(qMin(end, scan + header + 1000)) + QByteArray::fromHex("ffd9");
        }();
        return padded(cut, size);
    }
    case PictureBomb::JpegComments:
        return jpegWithMarkers(marker(0xfe, QByteArray(65533, 'c')), size);
    case PictureBomb::JpegProfileMarkers:
        return jpegWithMarkers(marker(0xe2, QByteArray("ICC_PROFILE\0\1\1", 14) + QByteArray(65533 - 14, 'p')), size);
    case PictureBomb::GifCodesPastFrame:
        return gifScreen(1, 1, 4) + gifFrame(1, 1, lzwPastFrame(size)) + ';';
    case PictureBomb::GifFramesOnLargeScreen: {
        const QByteArray frame = gifFrame(1, 1, lzwRun(1, 1, 2));
        return gifScreen(4096, 4096, 4) + repeatedTo(frame, size, 100) + ';';
    }
    case PictureBomb::GifLateCodesPastFrame:
        return gifScreen(64, 64, 4) + gifFrame(64, 64, lzwRun(64 * 64, 1, 2)) + gifFrame(1, 1, lzwPastFrame(size)) + ';';
    case PictureBomb::GifNamedOtherPicture:
        // Told to read GIF, Qt's reader takes whatever stands where a GIF's header would: a
        // screen of 0x2c80 × 0x2c2c, which it makes and clears at the first frame's mark.
        return QByteArray("II*\0\0\x80\x80", 7) + QByteArray(150, ',');
    case PictureBomb::GifExtensions: {
        const QByteArray extension = QByteArray("\x21\xfe", 2) + (char(255) + QByteArray(255, 'x')).repeated(16) + '\0';
        return gifScreen(1, 1, 4) + repeatedTo(extension, size, 100) + gifFrame(1, 1, lzwRun(1, 1, 2)) + ';';
    }
    case PictureBomb::TiffTagValues: {
        QList<TiffEntry> entries = tiffPicture(1, 1, 1, 1);
        entries.append({ 270, 2, quint32(size), QByteArray(int(size - 1), 'd') + '\0' });
        return tiffFileWithData(entries, QByteArray(1, '\x80'), 273, 279);
    }
    case PictureBomb::TiffJpegStripScans: {
        // The strip is a JPEG of its own, its colour sampled at half as the tags say.
        QList<TiffEntry> entries = tiffPicture(2048, 2048, 7, 3);
        for (TiffEntry& entry : entries) {
            if (entry.tag == 262)
                entry.values = tiffValues16({ 6 });
        }
        entries.append({ 530, 3, 2, tiffValues16({ 2, 2 }) });
        return tiffFileWithData(entries, emptyScans(QSize(2048, 2048)).filling(size), 273, 279);
    }
    case PictureBomb::TiffLargeTiles: {
        QList<TiffEntry> entries = tiffPicture(1, 1, 1, 3);
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const TiffEntry& entry) { return entry.tag == 278; }), entries.end());
        entries.append({ 322, 4, 1, tiffValue32(65520) });
        entries.append({ 323, 4, 1, tiffValue32(65520) });
        return padded(tiffFileWithData(entries, QByteArray(3, '\x40'), 324, 325), size);
    }
    case PictureBomb::TiffOldJpeg: {
        // The old style names its stream by a tag of its own too.
        QList<TiffEntry> entries = tiffPicture(1024, 1024, 6, 3);
        const QByteArray stream = emptyScans(QSize(1024, 1024)).filling(size);
        // Two entries more move the stream by their 24 bytes.
        const QByteArray file = tiffFileWithData(entries, stream, 273, 279);
        entries.append({ 513, 4, 1, tiffValue32(quint32(file.size() - stream.size() + 24)) });
        entries.append({ 514, 4, 1, tiffValue32(quint32(stream.size())) });
        return tiffFileWithData(entries, stream, 273, 279);
    }
    case PictureBomb::WebpProfile:
        return riff(webpCanvas(0x20, 8, 8) + riffChunk("ICCP", QByteArray(int(qMax<qint64>(size - 200, 1)), 'i')) + webpBitstream(QSize(8, 8)));
    case PictureBomb::WebpFrames: {
        const QByteArray frame = riffChunk(
            "ANMF", littleEndian24(0) + littleEndian24(0) + littleEndian24(0) + littleEndian24(0) + littleEndian24(40) + '\0' + webpBitstream(QSize(1, 1)));
        return riff(webpCanvas(0x02, 8192, 4096) + riffChunk("ANIM", QByteArray(6, '\0')) + repeatedTo(frame, size, 100));
    }
    case PictureBomb::IconClaimingItsResource:
        return padded(iconHolding(onePixelPng(), 0x7ffffff0u), size);
    case PictureBomb::IconHoldingTextPng: {
        const QByteArray png = pictureBomb(PictureBomb::PngCompressedText, size - 22);
        return iconHolding(png, quint32(png.size()));
    }
    case PictureBomb::BitmapClaimingPixels: {
        QByteArray header = "BM" + littleEndian32(quint32(size)) + littleEndian32(0) + littleEndian32(54);
        header += littleEndian32(40) + littleEndian32(16384) + littleEndian32(16384) + littleEndian16(1) + littleEndian16(24) + QByteArray(24, '\0');
        return padded(header, size);
    }
    case PictureBomb::TgaFillingItsFile: {
        // The reader refuses a TGA whose pixels the file does not hold.
        const quint16 height = quint16(qBound<qint64>(1, (size - 44) / (4096 * 4), 65535));
        const QByteArray header = QByteArray::fromHex("000002000000000000000000") + littleEndian16(4096) + littleEndian16(height) + QByteArray::fromHex("2028");
        return header + QByteArray(4096 * 4 * int(height), '\x40') + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
    }
    case PictureBomb::PnmClaimingPixels:
        return "P3\n30000 30000\n255\n" + QByteArray("0 0 0\n").repeated(int(qMax<qint64>(1, size / 6)));
    case PictureBomb::XpmClaimingPixels:
        return "/* XPM */\nstatic const char *bomb[] = {\n\"30000 30000 2 1\",\n\"a c #000000\",\n\"b c #ffffff\",\n\""
            + QByteArray("ab").repeated(int(qBound<qint64>(1, size / 2, 30000))) + "\",\n};\n";
    case PictureBomb::WbmpClaimingPixels:
        return padded(QByteArray::fromHex("0000") + QByteArray::fromHex("81ea30") + QByteArray::fromHex("81ea30"), size);
    case PictureBomb::MngFrames: {
        const QByteArray header = bigEndian32(20000) + bigEndian32(20000) + QByteArray(20, '\0');
        return padded(QByteArray::fromHex("8a4d4e470d0a1a0a") + pngChunk("MHDR", header) + pngHeaderOnly(20000, 20000).mid(8), size);
    }
    case PictureBomb::IcnsEntries: {
        const QByteArray png = pngHeaderOnly(20000, 20000);
        const QByteArray entry = "ic10" + bigEndian32(quint32(8 + png.size())) + png;
        return padded("icns" + bigEndian32(quint32(8 + entry.size())) + entry, size);
    }
    case PictureBomb::DrawingElements:
        return drawing(2000, 2000, repeatedTo("<rect width=\"2000\" height=\"2000\" fill=\"#3060a0\"/>", size, 200));
    case PictureBomb::DrawingUses: {
        // The reader draws what each use names, groups of uses included.
        QByteArray body = "<rect id=\"u0\" width=\"100%\" height=\"100%\" fill=\"red\"/>";
        for (int level = 1; level <= 4; ++level) {
            body += "<g id=\"u" + QByteArray::number(level) + "\">";
            for (int i = 0; i < 10; ++i)
                body += "<use xlink:href=\"#u" + QByteArray::number(level - 1) + "\"/>";
            body += "</g>";
        }
        return drawing(2000, 2000, body + "<!--" + QByteArray(int(qMax<qint64>(0, size - body.size() - 200)), ' ') + "-->");
    }
    case PictureBomb::DrawingText:
        return drawing(1000, 1000, "<text x=\"0\" y=\"20\" font-size=\"20\">" + repeatedTo("hello world ", size, 200) + "</text>");
    case PictureBomb::DrawingZigzag:
        return drawing(2000, 2000, "<path d=\"M0 0" + repeatedTo(" L2000 1990 L0 10", size, 200) + "\" fill=\"#3060a0\" stroke=\"red\" stroke-width=\"3\"/>");
    case PictureBomb::DrawingComb: {
        QByteArray points;
        const int teeth = int(qBound<qint64>(2, (size - 200) / 12, 1000000));
        for (int tooth = 0; tooth < teeth; ++tooth)
            points += QByteArray::number(tooth * 1000.0 / teeth, 'f', 3) + ',' + (tooth % 2 ? "1000 " : "0 ");
        return drawing(1000, 1000, "<polyline points=\"" + points + "\" fill=\"#3060a0\"/>");
    }
    case PictureBomb::DrawingFontGlyphs: {
        const QByteArray glyph = "M0 0" + QByteArray(" L1000 990 L0 10").repeated(200);
        return drawing(1000, 1000,
            "<defs><font id=\"zigzag\" horiz-adv-x=\"1000\"><font-face font-family=\"Zigzag\" units-per-em=\"1000\"/><glyph unicode=\"W\" d=\"" + glyph
                + "\"/></font></defs><text x=\"0\" y=\"900\" font-family=\"Zigzag\" font-size=\"1000\">" + repeatedTo("W", size, 4000) + "</text>");
    }
    }
    return QByteArray();
}

QByteArray photograph(const QSize& size, const char* format, bool progressive, bool alpha)
{
    return encoded(photographImage(size, alpha), format, progressive, 90);
}

// PackBits, as each row of a TIFF is packed: runs of one byte repeated, and literal bytes between.
QByteArray packedBits(const QByteArray& row)
{
    QByteArray packed;
    int at = 0;
    while (at < row.size()) {
        int run = 1;
        while (at + run < row.size() && run < 128 && row[at + run] == row[at])
            ++run;
        if (run > 1) {
            packed += char(1 - run);
            packed += row[at];
            at += run;
            continue;
        }
        int literal = 1;
        while (at + literal < row.size() && literal < 128 && !(at + literal + 1 < row.size() && row[at + literal] == row[at + literal + 1]))
            ++literal;
        packed += char(literal - 1) + row.mid(at, literal);
        at += literal;
    }
    return packed;
}

QByteArray tiffPhotograph(const QSize& size, quint16 compression)
{
    const QImage image = photographImage(size);
    if (compression == 1 || compression == 5) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "TIFF");
        writer.setCompression(compression == 5 ? 1 : 0);
        writer.write(image);
        return bytes;
    }
    QList<TiffEntry> entries = tiffPicture(quint32(size.width()), quint32(size.height()), compression, 3);
    QByteArray strip;
    if (compression == 7) {
        // A JPEG of its own, its colour sampled at half as the tags say.
        for (TiffEntry& entry : entries) {
            if (entry.tag == 262)
                entry.values = tiffValues16({ 6 });
        }
        entries.append({ 530, 3, 2, tiffValues16({ 2, 2 }) });
        strip = encoded(image, "JPEG", false, 90);
    } else {
        const QImage rows = image.convertToFormat(QImage::Format_RGB888);
        QByteArray raw;
        for (int y = 0; y < size.height(); ++y) {
            const QByteArray row(reinterpret_cast<const char*>(rows.constScanLine(y)), size.width() * 3);
            raw += compression == 32773 ? packedBits(row) : row;
        }
        strip = compression == 8 ? zlibOf(raw, 1) : raw;
    }
    return tiffFileWithData(entries, strip, 273, 279);
}

QByteArray jpegPhotograph(const QSize& size, JpegCoding coding, bool progressive)
{
    return jpegWritten(size, { coding, progressive, {}, 0, 90 }, photographImage(size));
}

QByteArray pngPhotograph(const QSize& size, int colourType, int depth, bool interlaced, bool stored)
{
    // The samples each colour type holds: grey is the red shade, a palette's index too.
    const QVector<int> channels = colourType == 2 ? QVector<int> { 0, 1, 2 }
        : colourType == 4                         ? QVector<int> { 0, 3 }
        : colourType == 6                         ? QVector<int> { 0, 1, 2, 3 }
                                                  : QVector<int> { 0 };
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a")
        + pngChunk(
            "IHDR", bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height())) + char(depth) + char(colourType) + '\0' + '\0' + char(interlaced));
    if (colourType == 3) {
        QByteArray palette;
        for (int i = 0; i < (1 << depth); ++i)
            palette += QByteArray(1, char(i * 255 / ((1 << depth) - 1))) + char(200 - i * 150 / (1 << depth)) + char(90);
        png += pngChunk("PLTE", palette);
    }
    return png + pngChunk("IDAT", zlibOf(pngRows(size, channels, depth, interlaced), stored ? 0 : 1)) + pngChunk("IEND", QByteArray());
}

QByteArray drawingOf(const QSize& size, const QByteArray& body) { return drawing(size.width(), size.height(), body); }

QByteArray ordinaryDrawing()
{
    // A chart's line across a frame, and a ring.
    QByteArray points;
    for (int i = 0; i < 300; ++i)
        points += QByteArray::number(40 + i * 720 / 300) + ',' + QByteArray::number(300 + int(180 * std::sin(i / 23.0)) + (i * 37) % 11 - 5) + ' ';
    return drawing(800, 600,
        "<rect x=\"10\" y=\"10\" width=\"780\" height=\"580\" fill=\"#eef2f8\" stroke=\"#333\" stroke-width=\"2\"/>"
        "<circle cx=\"400\" cy=\"300\" r=\"120\" fill=\"none\" stroke=\"#c03030\" stroke-width=\"3\"/>"
        "<polyline points=\""
            + points + "\" fill=\"none\" stroke=\"#2060c0\" stroke-width=\"2\"/>");
}

QByteArray gifPhotograph(const QSize& size)
{
    // Each code one pixel, as an encoder writes what it cannot compress; a clear before the table fills.
    LzwCodes codes(8);
    Grain grain(size);
    codes.clear();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (codes.next() >= 4093)
                codes.clear();
            grain.next();
            codes.code(grain.sample(x, y, (x / 64 + y / 64) % 3));
        }
    }
    return gifScreen(size.width(), size.height(), 256) + gifFrame(size.width(), size.height(), codes.finish()) + ';';
}

QByteArray animation(const QSize& size, int frames)
{
    QByteArray gif = gifScreen(size.width(), size.height(), 256);
    // Played over and over.
    gif += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("03010000") + '\0';
    for (int frame = 0; frame < frames; ++frame)
        gif += gifFrame(size.width(), size.height(), lzwRun(qint64(size.width()) * size.height(), frame % 256, 8), 4);
    return gif + ';';
}
