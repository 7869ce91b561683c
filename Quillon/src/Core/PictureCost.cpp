#include "PictureCost.h"

#include "File.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QVector>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace kelui {

namespace {

    // Counts stop growing long before they overflow: a hostile header may multiply any two of its
    // numbers, and a drawing may refer to itself many times over.
    constexpr qint64 Saturated = std::numeric_limits<qint64>::max() / 4;

    qint64 plus(qint64 a, qint64 b) { return a >= Saturated - b ? Saturated : a + b; }

    qint64 times(qint64 a, qint64 b)
    {
        if (a <= 0 || b <= 0)
            return 0;
        return a > Saturated / b ? Saturated : a * b;
    }

    qint64 area(qint64 width, qint64 height) { return times(width, height); }

    // A chunk's type as its four bytes read big-endian.
    constexpr quint32 fourCc(const char (&name)[5])
    {
        return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 | quint32(uchar(name[2])) << 8 | uchar(name[3]);
    }

    // Steps for what the readers of Debian 12's Qt 5.15 and its libraries do, measured there with
    // pictures made for the purpose (a step is about a nanosecond). Each errs on the costly side.
    namespace Steps {
        constexpr qint64 ReadByte = 1; // walking the file, checksums, copying
        // A pixel decoded and converted into the picture: the costliest of the readers measured (a
        // lossy WebP's 16 ns, a GIF's of a code a pixel 10, a TIFF's in LZW or Deflate 10), a JPEG's
        // (6 in one scan, 8 in several beside what their scans count), and one stored as it is
        // shown (an uncompressed or run-length bitmap's, 2 to 3 ns).
        constexpr qint64 PassPixel = 16;
        constexpr qint64 JpegPixel = 8;
        constexpr qint64 StoredPixel = 4;
        // A PNG's pass: each pixel converted (a pixel of 8 bits a sample or more; one of fewer
        // bits costs as many eighths); each byte of its rows unfiltered (Paeth's, the costliest
        // filter) and, interlaced, each pixel and byte put in its place; each byte of a block of
        // codes decoded (9 to 12 ns), once as this walk counts it and once as the reader decodes it.
        constexpr qint64 PngPixel = 6;
        constexpr qint64 RowByte = 4;
        constexpr qint64 InterlacedPixel = 2;
        constexpr qint64 InterlacedByte = 3;
        constexpr qint64 CodedByte = 12;
        constexpr qint64 Chunk = 200; // a PNG chunk or a JPEG marker handled
        constexpr qint64 TextByte = 16; // inflated or plain text, copied into the picture's text
        constexpr qint64 InflatedByte = 3; // inflated and thrown away (a profile)
        // Image data past a PNG's rows, which the reader inflates and throws away, and which no
        // encoder writes: counted far above its cost, so that the walk refuses it after a mebibyte
        // rather than inflating what the limit would let through.
        constexpr qint64 PastRowsByte = 250;
        constexpr qint64 ScanBlock = 16; // an 8 × 8 block visited in one JPEG scan, even an empty one
        constexpr qint64 Scan = 2000; // a scan begun: tables derived, state reset
        constexpr qint64 Restart = 40; // a JPEG restart interval begun, its statistics reset, even without its marker
        // Huffman-coded data of a picture in several scans, decoded symbol by symbol on top of the
        // pass; measured at 18 ns a byte for scans of coefficients of one.
        constexpr qint64 ScanDataByte = 20;
        // An arithmetic-coded coefficient of a block in a scan, however few bytes code it: after
        // the data the decoder reads zeros, which, after statistics some hundred bytes of data
        // have set, spell every coefficient at its full magnitude (measured at 70 to 119 ns a
        // coefficient, as loaded as the machine was, of a scan of AC coefficients or a sequential
        // picture). A refinement of a coefficient decides a bit or two (measured at 6 ns).
        constexpr qint64 ArithmeticCoefficient = 120;
        constexpr qint64 ArithmeticRefinement = 10;
        constexpr qint64 LzwPixel = 8; // a pixel a GIF's codes spell, also past the frame
        constexpr qint64 GifByte = 6; // a byte of a GIF, which its reader takes one at a time
        constexpr qint64 Frame = 1000; // a frame's header, as a movie's frame list is made
        constexpr qint64 CopiedPixel = 2; // a pixel copied within the picture (an interlaced GIF's rows filled down)
        constexpr qint64 ScreenPixel = 30; // a movie's screen, copied, converted and drawn for each frame
        // Drawing: the canvas cleared and converted, each pixel of a shape filled (through a
        // gradient, 2.3 ns), each cell along the edges of its outline walked (47 ns a cell of a
        // triangle of 100 × 100, 129 of one of 1000 × 1000: as many more as the root of the
        // cells), each row of an edge walked again for each row of the edges beside it on its rows
        // (a comb of 100 teeth across 1000 rows takes 0.35 s, of twice the height four times as
        // long; a wave of 200 curves across 100 rows 0.04 s), and all of it once more for each band
        // the rasterizer's pool parts the cells into. Measured with triangles, circles, combs,
        // waves and zigzags. A stroke of a pixel or less is drawn cell by cell along it (15 ns).
        constexpr qint64 DrawingPixel = 2;
        constexpr double FilledPixel = 0.25;
        constexpr double GradientPixel = 3;
        constexpr qint64 Edge = 50;
        constexpr double CellWalked = 10;
        constexpr double CellWalkedGrowing = 1;
        constexpr double RowBeside = 0.035;
        constexpr double BandCells = 200000;
        constexpr qint64 ThinStrokeCell = 16;
        constexpr qint64 GlyphSegmentPixel = 8; // a segment of a glyph, as crossing the canvas to and fro
        constexpr qint64 CharacterPixel = 1; // a character drawn, its glyph as large as the canvas at most
        constexpr qint64 DrawnElement = 2000; // an element of a drawing parsed and drawn
        constexpr qint64 TextElement = 300000; // a text element laid out, before its characters
        constexpr qint64 DrawnCharacter = 5000; // a character laid out
        constexpr qint64 GradientStop = 30000; // a colour stop, each fill through its gradient
        // Readers far slower than one pass over their pixels: a byte of a picture written as text,
        // an XPM's (its colours looked up by name), an XBM's, and a TGA's pixel, read byte by byte.
        constexpr qint64 TextFormatByte = 30;
        constexpr qint64 XpmByte = 150;
        constexpr qint64 XbmByte = 50;
        constexpr qint64 TgaPixel = 200;
    }

    // Bytes held for each byte of metadata: the library's copy, and Qt's text (two bytes a
    // character) in the picture and its reader.
    namespace Held {
        constexpr qint64 Text = 6;
        constexpr qint64 Marker = 6; // a JPEG comment; other saved markers take less
        constexpr qint64 Profile = 3; // the library's copy, Qt's, and the colour space read from it
        constexpr qint64 Chunk = 2; // other chunks and tags the library keeps
    }

    // The drawing's tree takes up to some 110 bytes for each byte of its document (long runs of
    // short paths; text and groups take less), and the tree is built whatever size it is drawn at.
    constexpr qint64 DrawingBytesPerDocumentByte = 128;

    // Scaling works on 32-bit pixels at least; a reader that names no pixel format is taken at
    // the widest there is (16-bit RGBA).
    qint64 bytesPerPixel(QImage::Format format) { return format == QImage::Format_Invalid ? 8 : qMax(4, QImage::toPixelFormat(format).bitsPerPixel() / 8); }

    // Qt's JPEG reader leaves the format unset for headers it cannot read: it is taken as a
    // number, and as no format when out of range.
    QImage::Format pixelFormatOf(QImageReader& reader)
    {
        const int format = int(reader.imageFormat());
        return format > QImage::Format_Invalid && format < QImage::NImageFormats ? QImage::Format(format) : QImage::Format_Invalid;
    }

    // Bytes read at an offset, each read checked against the end.
    class Bytes {
    public:
        Bytes(const uchar* data, qint64 size)
            : m_data(data)
            , m_size(size)
        {
        }
        explicit Bytes(const QByteArray& bytes)
            : Bytes(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())
        {
        }

        qint64 size() const { return m_size; }
        const uchar* at(qint64 offset) const { return m_data + offset; }
        bool has(qint64 offset, qint64 count) const { return offset >= 0 && count >= 0 && offset <= m_size && count <= m_size - offset; }
        Bytes part(qint64 offset, qint64 count) const { return has(offset, count) ? Bytes(m_data + offset, count) : Bytes(m_data, 0); }
        bool startsWith(const char* mark, qint64 length) const { return has(0, length) && memcmp(m_data, mark, size_t(length)) == 0; }
        uchar u8(qint64 offset) const { return m_data[offset]; }
        quint16 be16(qint64 offset) const { return qFromBigEndian<quint16>(m_data + offset); }
        quint32 be32(qint64 offset) const { return qFromBigEndian<quint32>(m_data + offset); }
        quint16 le16(qint64 offset) const { return qFromLittleEndian<quint16>(m_data + offset); }
        quint32 le24(qint64 offset) const { return quint32(m_data[offset]) | quint32(m_data[offset + 1]) << 8 | quint32(m_data[offset + 2]) << 16; }
        quint32 le32(qint64 offset) const { return qFromLittleEndian<quint32>(m_data + offset); }
        // The offset of the first zero byte from @p offset on, or -1.
        qint64 zeroFrom(qint64 offset) const
        {
            if (offset >= m_size)
                return -1;
            const void* zero = memchr(m_data + offset, 0, size_t(m_size - offset));
            return zero ? static_cast<const uchar*>(zero) - m_data : -1;
        }

    private:
        const uchar* m_data;
        qint64 m_size;
    };

    // How many bytes a zlib stream inflates to, counted up to a cap without keeping them, and how
    // many of its bytes are decoded symbol by symbol rather than copied.
    class Inflation {
    public:
        explicit Inflation(std::vector<uchar>& scratch)
            : m_scratch(scratch)
        {
            m_ended = inflateInit(&m_stream) != Z_OK;
        }
        ~Inflation() { inflateEnd(&m_stream); }
        Inflation(const Inflation&) = delete;
        Inflation& operator=(const Inflation&) = delete;

        // Inflates what @p compressed adds to the stream; once more than @p cap bytes came out,
        // the stream counts as ended, and inflated() tells more than the cap.
        void feed(Bytes compressed, qint64 cap)
        {
            qint64 fed = 0;
            while (!m_ended && fed < compressed.size()) {
                const qint64 piece = qMin<qint64>(compressed.size() - fed, 1 << 30);
                m_stream.next_in = const_cast<Bytef*>(compressed.at(fed));
                m_stream.avail_in = uInt(piece);
                while (!m_ended) {
                    m_stream.next_out = m_scratch.data();
                    m_stream.avail_out = uInt(m_scratch.size());
                    const uInt before = m_stream.avail_in;
                    // Block by block, so that each block's bytes are told by its type.
                    const int result = inflate(&m_stream, Z_BLOCK);
                    m_inflated += qint64(m_scratch.size() - m_stream.avail_out);
                    if (m_coded)
                        m_codedBytes += before - m_stream.avail_in;
                    if (m_stream.data_type & 128)
                        m_coded = nextBlockCoded(before - m_stream.avail_in);
                    // Out of input with nothing left to give, the stream waits for the next chunk.
                    if (result == Z_BUF_ERROR && m_stream.avail_in == 0)
                        break;
                    // A stream that is damaged ends where the library stops too, with what came out.
                    if (result != Z_OK || m_inflated > cap)
                        m_ended = true;
                    else if (m_stream.avail_in == 0 && m_stream.avail_out > 0)
                        break;
                }
                fed += piece - m_stream.avail_in;
            }
        }
        qint64 inflated() const { return m_inflated; }
        // The stream's bytes in blocks of codes, each decoded symbol by symbol; the rest are copied.
        qint64 codedBytes() const { return m_codedBytes; }
        bool ended() const { return m_ended; }
        // A stream of its own again: for chunk after chunk, without a stream made for each.
        void restart()
        {
            m_ended = inflateReset(&m_stream) != Z_OK;
            m_inflated = 0;
            m_codedBytes = 0;
            m_coded = true;
        }

    private:
        // At a block's boundary, whether the next block is one of codes: its type is in the bits
        // after the last one taken, which the library leaves in the last byte it took and the next.
        // Taken as codes when those bytes are not at hand.
        bool nextBlockCoded(uInt taken) const
        {
            const int unused = m_stream.data_type & 7;
            if (unused > 0 && taken == 0)
                return true;
            quint32 bits = unused > 0 ? quint32(m_stream.next_in[-1]) >> (8 - unused) : 0;
            if (unused < 3) {
                if (m_stream.avail_in == 0)
                    return true;
                bits |= quint32(m_stream.next_in[0]) << unused;
            }
            // The last-block flag, then the type: 0 stores its bytes as they are.
            return ((bits >> 1) & 3) != 0;
        }

        std::vector<uchar>& m_scratch;
        z_stream m_stream {};
        qint64 m_inflated = 0;
        qint64 m_codedBytes = 0;
        bool m_coded = true;
        bool m_ended = false;
    };

}

// What a walk over a picture's bytes has found so far.
class PictureCostTally {
public:
    PictureCostTally(const QByteArray& format, PictureCost::Reading reading, const QSize& fitIn)
        : reading(reading)
        , fitIn(fitIn)
    {
        cost.m_format = format;
    }

    const QByteArray& format() const { return cost.m_format; }
    void unknown() { cost.m_known = false; }
    void setSize(const QSize& size) { cost.m_size = size; }
    void addPicture(qint64 bytes) { cost.m_pictureBytes = plus(cost.m_pictureBytes, bytes); }
    void addKept(qint64 bytes) { cost.m_keptBytes = plus(cost.m_keptBytes, bytes); }
    void addMetadata(qint64 bytes)
    {
        cost.m_metadataBytes = plus(cost.m_metadataBytes, bytes);
        addKept(bytes);
    }
    void addPass(qint64 steps) { cost.m_passWork = plus(cost.m_passWork, steps); }
    void addWork(qint64 steps) { cost.m_work = plus(cost.m_work, steps); }
    // What a picture within this one costs, a PNG in an icon.
    void addPicture(const PictureCost& inner)
    {
        addPicture(inner.pictureBytes());
        addKept(inner.keptBytes() - inner.metadataBytes());
        addMetadata(inner.metadataBytes());
        addPass(inner.passWork());
        addWork(inner.work());
    }

    // Room left before a limit is passed: walks stop early once it is gone.
    qint64 metadataLeft() const { return qMax<qint64>(0, PictureCost::MetadataLimit - cost.m_metadataBytes); }
    qint64 workLeft() const { return qMax<qint64>(0, PictureCost::WorkLimit - cost.m_work); }
    bool over() const { return !cost.limitPassed().isEmpty(); }
    bool everyFrame() const { return reading == PictureCost::Reading::EveryFrame; }

    // A picture of @p size, at @p bytesPerPixel, as its own size and pixels, its pass at
    // @p passSteps a pixel; nothing told when empty.
    bool setPixels(const QSize& size, qint64 bytesPerPixel, qint64 passSteps = Steps::PassPixel)
    {
        if (size.isEmpty()) {
            unknown();
            return false;
        }
        setSize(size);
        addPicture(times(area(size.width(), size.height()), bytesPerPixel));
        addPass(times(area(size.width(), size.height()), passSteps));
        // A movie shows each frame from a copy of its own.
        if (everyFrame())
            addKept(times(area(size.width(), size.height()), 4));
        return true;
    }

    PictureCost cost;
    const PictureCost::Reading reading;
    const QSize fitIn;
};

namespace {

    using Tally = PictureCostTally;

    // ---- PNG -------------------------------------------------------------------------------------
    //
    // Qt's reader (libpng) handles every chunk before the first IDAT to tell the picture's size, and
    // the ones after the image data once it is read: it inflates each zTXt, compressed iTXt and iCCP
    // chunk, keeps the text, which Qt then copies into the picture, and keeps sPLT and eXIf chunks.
    // Image data past the picture's rows is inflated too, and thrown away.

    qint64 pngRowsBytes(quint32 width, quint32 height, int bitsPerPixel, bool interlaced)
    {
        const auto rows = [bitsPerPixel](qint64 columns, qint64 count) {
            if (columns <= 0 || count <= 0)
                return qint64(0);
            return times(count, plus(1, plus(times(columns, bitsPerPixel), 7) / 8));
        };
        if (!interlaced)
            return rows(width, height);
        static const int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
        qint64 total = 0;
        for (const auto& pass : passes) {
            const qint64 columns = width > quint32(pass[0]) ? (qint64(width) - pass[0] + pass[2] - 1) / pass[2] : 0;
            const qint64 count = height > quint32(pass[1]) ? (qint64(height) - pass[1] + pass[3] - 1) / pass[3] : 0;
            total = plus(total, rows(columns, count));
        }
        return total;
    }

    int pngChannels(int colourType)
    {
        switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
        }
    }

    // Where the text or profile of a tEXt, zTXt, iTXt or iCCP chunk begins, and whether it is
    // compressed; -1 when the chunk holds none.
    qint64 pngTextStart(quint32 type, Bytes data, bool* compressed)
    {
        const qint64 keywordEnd = data.zeroFrom(0);
        if (keywordEnd < 0)
            return -1;
        if (type == fourCc("tEXt")) {
            *compressed = false;
            return keywordEnd + 1;
        }
        if (type != fourCc("iTXt")) {
            // The compression method follows the keyword.
            *compressed = true;
            return keywordEnd + 2;
        }
        // A compression flag and method, then a language tag and a translated keyword.
        *compressed = data.has(keywordEnd + 1, 1) && data.u8(keywordEnd + 1) != 0;
        const qint64 languageEnd = data.zeroFrom(keywordEnd + 3);
        const qint64 translatedEnd = languageEnd < 0 ? -1 : data.zeroFrom(languageEnd + 1);
        return translatedEnd < 0 ? -1 : translatedEnd + 1;
    }

    void walkPng(Bytes png, Tally& tally)
    {
        if (!png.startsWith("\x89PNG\r\n\x1a\n", 8)) {
            tally.unknown();
            return;
        }
        std::vector<uchar> scratch(64 * 1024);
        Inflation imageData(scratch);
        Inflation text(scratch);
        qint64 rowsBytes = -1;
        qint64 at = 8;
        while (png.has(at, 8) && !tally.over()) {
            const quint32 length = png.be32(at);
            const quint32 type = png.be32(at + 4);
            if (length > 0x7fffffffu)
                break;
            const bool isImageData = type == fourCc("IDAT");
            // The reader takes image data as it comes, even cut short; any other chunk whole or not at all.
            if (!isImageData && !png.has(at + 8, length))
                break;
            const Bytes data = png.part(at + 8, qMin<qint64>(length, png.size() - at - 8));
            at += 12 + qint64(length);
            tally.addWork(plus(Steps::Chunk, times(data.size(), Steps::ReadByte)));
            if (rowsBytes < 0) {
                // The reader refuses a file that does not begin with its header.
                if (type != fourCc("IHDR") || data.size() < 13)
                    break;
                const quint32 width = data.be32(0);
                const quint32 height = data.be32(4);
                const int depth = data.u8(8);
                if (!tally.setPixels(QSize(int(qMin<quint32>(width, INT_MAX)), int(qMin<quint32>(height, INT_MAX))), depth == 16 ? 8 : 4, 0))
                    return;
                const qint64 pixels = area(width, height);
                rowsBytes = pngRowsBytes(width, height, depth * pngChannels(data.u8(9)), data.u8(12) != 0);
                tally.addPass(plus(times(pixels, Steps::PngPixel * qBound(1, depth, 8)) / 8, times(rowsBytes, Steps::RowByte)));
                if (data.u8(12) != 0)
                    tally.addPass(plus(times(pixels, Steps::InterlacedPixel), times(rowsBytes, Steps::InterlacedByte)));
            } else if (isImageData) {
                // Past the rows only the work left is inflated: more passes the limit anyway.
                imageData.feed(data, plus(rowsBytes, tally.workLeft() / Steps::PastRowsByte));
            } else if (type == fourCc("tEXt") || type == fourCc("zTXt") || type == fourCc("iTXt") || type == fourCc("iCCP")) {
                bool compressed = false;
                const qint64 start = pngTextStart(type, data, &compressed);
                if (start < 0)
                    continue;
                const Bytes content = data.part(start, data.size() - start);
                const bool profile = type == fourCc("iCCP");
                const qint64 held = profile ? Held::Profile : Held::Text;
                qint64 size = content.size();
                if (compressed) {
                    text.restart();
                    text.feed(content, tally.metadataLeft() / held + 1);
                    size = text.inflated();
                }
                tally.addMetadata(times(size, held));
                tally.addWork(times(size, profile ? Steps::InflatedByte : Steps::TextByte));
            } else if (type == fourCc("sPLT") || type == fourCc("eXIf")) {
                tally.addMetadata(times(data.size(), Held::Chunk));
            } else if (type == fourCc("IEND")) {
                break;
            }
        }
        if (rowsBytes < 0) {
            tally.unknown();
            return;
        }
        tally.addPass(times(plus(times(imageData.codedBytes(), Steps::CodedByte), qMin(imageData.inflated(), rowsBytes)), 2));
        if (imageData.inflated() > rowsBytes)
            tally.addWork(times(imageData.inflated() - rowsBytes, Steps::PastRowsByte));
    }

    // ---- JPEG ------------------------------------------------------------------------------------
    //
    // The reader (libjpeg) reads every marker to the end of the picture. A picture in several scans
    // (progressive, or a component a scan) keeps every coefficient of every component, two bytes a
    // sample, and each scan visits every block of its components, even when it holds no data. Qt
    // asks the library to keep comments and APP1 and APP2 markers, and copies comments into the
    // picture's text.

    struct JpegComponent {
        int id = 0;
        int horizontal = 1;
        int vertical = 1;
    };

    struct JpegFrame {
        qint64 width = 0;
        qint64 height = 0;
        bool progressive = false;
        bool arithmetic = false;
        QVector<JpegComponent> components;
        int maxHorizontal = 1;
        int maxVertical = 1;

        qint64 componentBlocks(const JpegComponent& component, bool roundedToSampling) const
        {
            qint64 columns = (width * component.horizontal + maxHorizontal - 1) / maxHorizontal;
            qint64 rows = (height * component.vertical + maxVertical - 1) / maxVertical;
            columns = (columns + 7) / 8;
            rows = (rows + 7) / 8;
            if (roundedToSampling) {
                columns = (columns + component.horizontal - 1) / component.horizontal * component.horizontal;
                rows = (rows + component.vertical - 1) / component.vertical * component.vertical;
            }
            return area(columns, rows);
        }
    };

    // The offset of the marker that ends the entropy-coded data starting at @p at, or the end.
    qint64 endOfScanData(Bytes jpeg, qint64 at)
    {
        while (at < jpeg.size()) {
            const void* mark = memchr(jpeg.at(at), 0xff, size_t(jpeg.size() - at));
            if (!mark)
                return jpeg.size();
            at = static_cast<const uchar*>(mark) - jpeg.at(0);
            if (at + 1 >= jpeg.size())
                return jpeg.size();
            const uchar next = jpeg.u8(at + 1);
            // A stuffed zero byte and the restart markers belong to the scan.
            if (next != 0 && next != 0xff && !(next >= 0xd0 && next <= 0xd7))
                return at;
            at += next == 0xff ? 1 : 2;
        }
        return jpeg.size();
    }

    // What one scan's entropy decoder takes: each block it visits, each coefficient of those an
    // arithmetic decoder decides, and each restart interval it begins.
    qint64 jpegScanWork(const JpegFrame& frame, Bytes scan, qint64 blocks, qint64 units, qint64 restartInterval)
    {
        const int count = scan.u8(0);
        // Spectral selection and successive approximation follow the components' selectors.
        const qint64 parameters = 1 + 2 * qint64(count);
        const int first = scan.has(parameters, 1) ? scan.u8(parameters) : 0;
        const int last = scan.has(parameters + 1, 1) ? scan.u8(parameters + 1) : 63;
        const bool refining = scan.has(parameters + 2, 1) && (scan.u8(parameters + 2) >> 4) != 0;
        // A sequential scan codes every coefficient of its blocks, whatever it says.
        const qint64 coefficients = frame.progressive ? qBound(1, last - first + 1, 64) : 64;
        qint64 blockSteps = Steps::ScanBlock;
        if (frame.arithmetic)
            blockSteps = plus(blockSteps, times(coefficients, frame.progressive && refining ? Steps::ArithmeticRefinement : Steps::ArithmeticCoefficient));
        // A scan of one component has a block for each of its units, of several a unit of blocks.
        const qint64 mcus = count == 1 ? blocks : units;
        const qint64 restarts = restartInterval > 0 ? (mcus + restartInterval - 1) / restartInterval : 0;
        return plus(Steps::Scan, plus(times(blocks, blockSteps), times(restarts, Steps::Restart)));
    }

    // What one JPEG stream costs beside its pixels; its frame when @p frame is given. A stream
    // within a TIFF strip is walked the same way.
    void walkJpegStream(Bytes jpeg, Tally& tally, JpegFrame* frameFound)
    {
        if (!jpeg.startsWith("\xff\xd8", 2)) {
            tally.unknown();
            return;
        }
        JpegFrame frame;
        bool seenFrame = false;
        bool multipleScans = false;
        int scans = 0;
        qint64 restartInterval = 0;
        qint64 at = 2;
        while (at < jpeg.size() && !tally.over()) {
            // The library skips what stands between markers, and fill bytes before one.
            const void* mark = memchr(jpeg.at(at), 0xff, size_t(jpeg.size() - at));
            if (!mark)
                break;
            at = static_cast<const uchar*>(mark) - jpeg.at(0);
            while (jpeg.has(at + 1, 1) && jpeg.u8(at + 1) == 0xff)
                ++at;
            if (!jpeg.has(at + 1, 1))
                break;
            const uchar marker = jpeg.u8(at + 1);
            at += 2;
            tally.addWork(Steps::Chunk);
            if (marker == 0 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
                continue;
            if (marker == 0xd8 || marker == 0xd9 || !jpeg.has(at, 2))
                break;
            const qint64 length = jpeg.be16(at);
            if (length < 2 || !jpeg.has(at, length))
                break;
            const Bytes segment = jpeg.part(at + 2, length - 2);
            tally.addWork(times(length, Steps::ReadByte));
            const bool frameMarker = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (frameMarker) {
                // A second frame ends the reading.
                if (seenFrame || segment.size() < 6)
                    break;
                seenFrame = true;
                frame.progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
                frame.arithmetic = marker >= 0xc9;
                frame.height = segment.be16(1);
                frame.width = segment.be16(3);
                const int count = segment.u8(5);
                for (int i = 0; i < count && segment.has(6 + 3 * i, 3); ++i) {
                    JpegComponent component;
                    component.id = segment.u8(6 + 3 * i);
                    // The library refuses factors outside 1 to 4; taken as 1 they cost the least.
                    component.horizontal = qBound(1, segment.u8(7 + 3 * i) >> 4, 4);
                    component.vertical = qBound(1, segment.u8(7 + 3 * i) & 0x0f, 4);
                    frame.maxHorizontal = qMax(frame.maxHorizontal, component.horizontal);
                    frame.maxVertical = qMax(frame.maxVertical, component.vertical);
                    frame.components.append(component);
                }
                if (frame.components.isEmpty())
                    break;
            } else if (marker == 0xda) {
                if (!seenFrame || segment.size() < 1)
                    break;
                const int count = segment.u8(0);
                if (scans == 0)
                    multipleScans = frame.progressive || count < frame.components.size();
                ++scans;
                qint64 blocks = 0;
                const qint64 units = area((frame.width + 8 * frame.maxHorizontal - 1) / (8 * frame.maxHorizontal),
                    (frame.height + 8 * frame.maxVertical - 1) / (8 * frame.maxVertical));
                if (count == 1) {
                    for (const JpegComponent& component : qAsConst(frame.components)) {
                        if (segment.has(1, 1) && component.id == segment.u8(1))
                            blocks = frame.componentBlocks(component, false);
                    }
                } else {
                    for (int i = 0; i < count && segment.has(1 + 2 * i, 1); ++i) {
                        for (const JpegComponent& component : qAsConst(frame.components)) {
                            if (component.id == segment.u8(1 + 2 * i))
                                blocks = plus(blocks, times(units, component.horizontal * component.vertical));
                        }
                    }
                }
                tally.addWork(jpegScanWork(frame, segment, blocks, units, restartInterval));
                const qint64 end = endOfScanData(jpeg, at + length);
                // The data of one scan is the pass itself; of several, Huffman-coded, each scan decodes
                // its symbols again, while an arithmetic decoder's cost is its coefficients'.
                tally.addWork(times(end - at - length, multipleScans && !frame.arithmetic ? Steps::ScanDataByte : Steps::ReadByte));
                at = end;
                continue;
            } else if (marker == 0xdd) {
                if (segment.size() >= 2)
                    restartInterval = segment.be16(0);
            } else if (marker == 0xfe) {
                tally.addMetadata(times(segment.size(), Held::Marker));
                tally.addWork(times(segment.size(), Steps::TextByte));
            } else if (marker == 0xe1 || marker == 0xe2) {
                tally.addMetadata(times(segment.size(), Held::Chunk));
            }
            at += length;
        }
        if (!seenFrame) {
            tally.unknown();
            return;
        }
        if (multipleScans) {
            qint64 coefficients = 0;
            for (const JpegComponent& component : qAsConst(frame.components))
                coefficients = plus(coefficients, times(frame.componentBlocks(component, true), 64 * 2));
            tally.addKept(coefficients);
        }
        if (frameFound)
            *frameFound = frame;
    }

    void walkJpeg(Bytes jpeg, Tally& tally)
    {
        JpegFrame frame;
        walkJpegStream(jpeg, tally, &frame);
        if (tally.cost.isKnown())
            tally.setPixels(QSize(int(frame.width), int(frame.height)), 4, Steps::JpegPixel);
    }

    // ---- GIF -------------------------------------------------------------------------------------
    //
    // Qt's reader allocates the logical screen the header claims, 32 bits a pixel (or, for a screen
    // it disbelieves, the first frame's extent), and draws every frame into it. Its decoder loops
    // over every pixel the codes spell, also past the frame's rows; telling the size walks every
    // block and keeps a size for each frame. A movie copies the screen for each frame.

    // The pixels the LZW codes of one frame spell, as Qt's decoder reads them, counted until more
    // than @p cap; the data is the frame's sub-blocks from @p at. Returns the offset after them.
    qint64 lzwFrame(Bytes gif, qint64 at, bool spell, qint64 cap, qint64* spelled)
    {
        *spelled = 0;
        if (!gif.has(at, 1))
            return gif.size();
        const int minimum = gif.u8(at++);
        const bool readable = spell && minimum <= 12;
        const int clear = 1 << qMin(minimum, 12);
        const int end = clear + 1;
        std::vector<qint64> lengths(readable ? 8192 : 0, 1);
        int codeSize = minimum + 1;
        int maxCode = clear + 2;
        int maxCodeSize = 2 * clear;
        int previous = -1;
        bool ended = !readable;
        quint32 accumulator = 0;
        int bits = 0;
        while (gif.has(at, 1)) {
            const int count = gif.u8(at++);
            if (count == 0)
                return at;
            if (!gif.has(at, count))
                return gif.size();
            for (int i = 0; i < count && !ended; ++i) {
                accumulator |= quint32(gif.u8(at + i)) << bits;
                bits += 8;
                while (bits >= codeSize && !ended) {
                    int code = int(accumulator & ((1u << codeSize) - 1));
                    accumulator >>= codeSize;
                    bits -= codeSize;
                    if (code == clear) {
                        codeSize = minimum + 1;
                        maxCode = clear + 2;
                        maxCodeSize = 2 * clear;
                        previous = -1;
                        continue;
                    }
                    if (code == end) {
                        ended = true;
                        break;
                    }
                    if (previous < 0) {
                        *spelled += 1;
                        previous = code;
                        continue;
                    }
                    const int incoming = code;
                    qint64 length;
                    if (code >= maxCode) {
                        // Code and the one before it are then the same string plus its first pixel.
                        if (previous >= maxCode) {
                            ended = true;
                            break;
                        }
                        length = lengths[size_t(previous)] + 1;
                    } else {
                        length = lengths[size_t(code)];
                    }
                    *spelled = plus(*spelled, length);
                    if (maxCode < 4096) {
                        lengths[size_t(maxCode)] = lengths[size_t(previous)] + 1;
                        ++maxCode;
                        if (maxCode >= maxCodeSize && maxCodeSize < 4096) {
                            maxCodeSize *= 2;
                            ++codeSize;
                        }
                    }
                    previous = incoming;
                    if (*spelled > cap)
                        ended = true;
                }
            }
            at += count;
        }
        return gif.size();
    }

    void walkGif(Bytes gif, Tally& tally)
    {
        if (!(gif.startsWith("GIF87a", 6) || gif.startsWith("GIF89a", 6)) || !gif.has(6, 7)) {
            tally.unknown();
            return;
        }
        qint64 screenWidth = gif.le16(6);
        qint64 screenHeight = gif.le16(8);
        const uchar flags = gif.u8(10);
        qint64 at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
        QSize firstFrame;
        qint64 frames = 0;
        qint64 firstFrameWork = 0;
        qint64 costliestFrame = 0;
        qint64 largestFrame = 0;
        while (gif.has(at, 1) && !tally.over()) {
            const qint64 blockStart = at;
            const uchar block = gif.u8(at++);
            if (block == 0x21) {
                // An extension: its label, then sub-blocks the reader skips, byte by byte.
                ++at;
                while (gif.has(at, 1) && gif.u8(at) != 0)
                    at += 1 + gif.u8(at);
                ++at;
                tally.addWork(times(at - blockStart, Steps::GifByte));
            } else if (block == 0x2c) {
                if (!gif.has(at, 9))
                    break;
                const qint64 left = gif.le16(at);
                const qint64 top = gif.le16(at + 2);
                const qint64 width = gif.le16(at + 4);
                const qint64 height = gif.le16(at + 6);
                const uchar frameFlags = gif.u8(at + 8);
                at += 9 + ((frameFlags & 0x80) ? 3 * (2 << (frameFlags & 7)) : 0);
                if (frames == 0) {
                    firstFrame = QSize(int(width), int(height));
                    // As the reader does: a screen ten times larger than the frame and 16384 is not believed.
                    if (screenWidth / 10 > qMax<qint64>(width, 16384) || screenWidth == 0)
                        screenWidth = left + width;
                    if (screenHeight / 10 > qMax<qint64>(height, 16384) || screenHeight == 0)
                        screenHeight = top + height;
                }
                const qint64 pixels = area(width, height);
                largestFrame = qMax(largestFrame, pixels);
                const bool spell = frames == 0 || tally.everyFrame();
                const qint64 cap = plus(pixels, tally.workLeft() / Steps::LzwPixel);
                qint64 spelled = 0;
                at = lzwFrame(gif, at, spell, cap, &spelled);
                qint64 work = times(qMax<qint64>(0, spelled - pixels), Steps::LzwPixel);
                // An interlaced frame's rows are copied down to fill the rows still to come.
                if (frameFlags & 0x40)
                    work = plus(work, times(pixels, Steps::CopiedPixel));
                if (frames == 0)
                    firstFrameWork = work;
                if (tally.everyFrame())
                    costliestFrame = qMax(costliestFrame, plus(work, times(area(screenWidth, screenHeight), Steps::ScreenPixel)));
                ++frames;
                tally.addWork(plus(Steps::Frame, times(at - blockStart, Steps::GifByte)));
                // A frame whose work alone passes the limit ends the walk.
                if (qMax(firstFrameWork, costliestFrame) > tally.workLeft())
                    break;
            } else {
                break;
            }
        }
        tally.addWork(tally.everyFrame() ? costliestFrame : firstFrameWork);
        // The size of each frame, in a list that grows by doubling.
        tally.addKept(times(frames, 16));
        if (frames == 0) {
            tally.unknown();
            return;
        }
        if (tally.everyFrame())
            tally.addKept(times(largestFrame, 4));
        tally.setPixels(QSize(int(qMax<qint64>(screenWidth, firstFrame.width())), int(qMax<qint64>(screenHeight, firstFrame.height()))), 4);
    }

    // ---- WebP ------------------------------------------------------------------------------------
    //
    // Qt's reader copies the whole file, reads the colour profile, and for an animation keeps the
    // canvas besides each frame it decodes onto it.

    void walkWebp(Bytes webp, Tally& tally)
    {
        if (!webp.startsWith("RIFF", 4) || !webp.has(8, 4) || memcmp(webp.at(8), "WEBP", 4) != 0) {
            tally.unknown();
            return;
        }
        tally.addKept(webp.size());
        QSize canvas;
        QSize first;
        qint64 largestFrame = 0;
        qint64 frames = 0;
        bool animated = false;
        const qint64 end = qMin<qint64>(webp.size(), plus(8, webp.le32(4)));
        const auto bitstreamSize = [](quint32 type, Bytes data) {
            if (type == fourCc("VP8 ") && data.size() >= 10 && data.u8(3) == 0x9d && data.u8(4) == 0x01 && data.u8(5) == 0x2a)
                return QSize(data.le16(6) & 0x3fff, data.le16(8) & 0x3fff);
            if (type == fourCc("VP8L") && data.size() >= 5 && data.u8(0) == 0x2f) {
                const quint32 bits = data.le32(1);
                return QSize(int(bits & 0x3fff) + 1, int((bits >> 14) & 0x3fff) + 1);
            }
            return QSize();
        };
        qint64 at = 12;
        while (at + 8 <= end && !tally.over()) {
            const quint32 type = webp.be32(at);
            const qint64 length = webp.le32(at + 4);
            const Bytes data = webp.part(at + 8, qMin(length, end - at - 8));
            tally.addWork(plus(Steps::Chunk, times(data.size(), Steps::ReadByte)));
            QSize frame;
            if (type == fourCc("VP8X") && data.size() >= 10) {
                animated = data.u8(0) & 0x02;
                canvas = QSize(int(data.le24(4)) + 1, int(data.le24(7)) + 1);
            } else if (type == fourCc("ICCP")) {
                tally.addMetadata(times(data.size(), Held::Profile));
            } else if (type == fourCc("ANMF") && data.size() >= 16) {
                // The frame's place and size, then its own chunks: its bitstream tells its size too.
                frame = QSize(int(data.le24(6)) + 1, int(data.le24(9)) + 1);
                if (data.has(16, 8))
                    frame = frame.expandedTo(bitstreamSize(data.be32(16), data.part(24, data.size() - 24)));
            } else if (type == fourCc("VP8 ") || type == fourCc("VP8L")) {
                frame = bitstreamSize(type, data);
            }
            if (frame.isValid()) {
                if (frames == 0)
                    first = frame;
                largestFrame = qMax(largestFrame, area(frame.width(), frame.height()));
                ++frames;
            }
            at = plus(at, plus(8, plus(length, length & 1)));
        }
        if (frames == 0) {
            tally.unknown();
            return;
        }
        const QSize size = canvas.isValid() ? canvas : first;
        tally.addWork(times(frames, Steps::Frame));
        // Each frame is decoded at its own size, into planes of the decoder's own (a lossy one's
        // colour planes, a lossless one's pixels and tables), then drawn onto the canvas kept for
        // the next one.
        tally.addKept(times(tally.everyFrame() ? largestFrame : area(first.width(), first.height()), 4 + 2));
        if (animated)
            tally.addKept(times(area(size.width(), size.height()), 4));
        if (tally.everyFrame())
            tally.addWork(times(area(size.width(), size.height()), Steps::ScreenPixel));
        tally.setPixels(size, 4);
        // A frame larger than the canvas claims is decoded at its own size all the same.
        if (largestFrame > area(size.width(), size.height()))
            tally.addKept(times(largestFrame - area(size.width(), size.height()), 4));
    }

    // ---- TIFF ------------------------------------------------------------------------------------
    //
    // The reader (libtiff) reads the first directory whole, every tag's values with it, and a strip
    // or tile at a time into a buffer of its size. Its decoders stop where a strip is full, except
    // that a JPEG strip is a JPEG picture of its own, scans and all.

    class TiffReader {
    public:
        explicit TiffReader(Bytes tiff)
            : m_tiff(tiff)
        {
            m_littleEndian = tiff.startsWith("II", 2);
            if (!m_littleEndian && !tiff.startsWith("MM", 2))
                return;
            if (!tiff.has(0, 8))
                return;
            const quint16 version = u16(2);
            if (version == 42) {
                m_big = false;
                m_valid = true;
                m_directory = u32(4);
            } else if (version == 43 && tiff.has(0, 16) && u16(4) == 8) {
                m_big = true;
                m_valid = true;
                m_directory = u64(8);
            }
        }

        bool valid() const { return m_valid; }
        bool big() const { return m_big; }
        quint64 directory() const { return m_directory; }
        bool has(quint64 at, quint64 count) const { return at <= quint64(m_tiff.size()) && count <= quint64(m_tiff.size()) - at; }
        quint16 u16(quint64 at) const { return m_littleEndian ? m_tiff.le16(qint64(at)) : m_tiff.be16(qint64(at)); }
        quint32 u32(quint64 at) const { return m_littleEndian ? m_tiff.le32(qint64(at)) : m_tiff.be32(qint64(at)); }
        quint64 u64(quint64 at) const
        {
            const quint64 low = u32(at);
            const quint64 high = u32(at + 4);
            return m_littleEndian ? low | high << 32 : high | low << 32;
        }
        // The value of a SHORT, LONG or LONG8 at @p at.
        quint64 value(int type, quint64 at) const { return type == 3 ? u16(at) : type == 16 ? u64(at) : u32(at); }

    private:
        Bytes m_tiff;
        bool m_littleEndian = false;
        bool m_big = false;
        bool m_valid = false;
        quint64 m_directory = 0;
    };

    int tiffTypeSize(int type)
    {
        switch (type) {
        case 1:
        case 2:
        case 6:
        case 7:
            return 1;
        case 3:
        case 8:
            return 2;
        case 4:
        case 9:
        case 11:
        case 13:
            return 4;
        case 5:
        case 10:
        case 12:
        case 16:
        case 17:
        case 18:
            return 8;
        default:
            return 0;
        }
    }

    struct TiffEntry {
        int type = 0;
        quint64 count = 0;
        quint64 valueAt = 0; // where the values are: in the entry, or where it points
        bool present = false;
    };

    void walkTiff(Bytes tiff, Tally& tally, QImageReader& reader)
    {
        const TiffReader file(tiff);
        const quint64 directory = file.directory();
        const int countSize = file.big() ? 8 : 2;
        const int entrySize = file.big() ? 20 : 12;
        const int inlineSize = file.big() ? 8 : 4;
        if (!file.valid() || !file.has(directory, quint64(countSize))) {
            tally.unknown();
            return;
        }
        const quint64 entries = file.big() ? file.u64(directory) : file.u16(directory);
        QHash<int, TiffEntry> tags;
        tally.addKept(times(qint64(qMin<quint64>(entries, quint64(tiff.size()))), 32));
        for (quint64 i = 0; i < entries && !tally.over(); ++i) {
            const quint64 at = directory + quint64(countSize) + i * quint64(entrySize);
            if (!file.has(at, quint64(entrySize)))
                break;
            TiffEntry entry;
            const int tag = file.u16(at);
            entry.type = file.u16(at + 2);
            entry.count = file.big() ? file.u64(at + 4) : file.u32(at + 4);
            const quint64 field = at + (file.big() ? 12 : 8);
            const qint64 size = times(qint64(qMin<quint64>(entry.count, quint64(Saturated))), tiffTypeSize(entry.type));
            entry.valueAt = size <= inlineSize ? field : (file.big() ? file.u64(field) : file.u32(field));
            // Values that lie outside the file the library refuses, and keeps none of.
            entry.present = tiffTypeSize(entry.type) > 0 && file.has(entry.valueAt, quint64(size));
            if (!entry.present)
                continue;
            if (size > inlineSize)
                tally.addMetadata(times(size, Held::Chunk));
            tally.addWork(plus(Steps::Chunk, times(size, Steps::ReadByte)));
            tags.insert(tag, entry);
        }
        const auto number = [&](int tag, quint64 fallback) {
            const TiffEntry entry = tags.value(tag);
            if (!entry.present || entry.count == 0 || (entry.type != 3 && entry.type != 4 && entry.type != 16))
                return fallback;
            return file.value(entry.type, entry.valueAt);
        };
        const quint64 width = number(256, 0);
        const quint64 height = number(257, 0);
        const quint64 bitsPerSample = number(258, 1);
        const quint64 samples = number(277, 1);
        const quint64 compression = number(259, 1);
        // Decoders that stop where the strip is full: none, CCITT, LZW, Deflate, PackBits, LZMA, Zstandard.
        static const QVector<quint64> bounded { 1, 2, 3, 4, 5, 8, 32773, 32946, 34925, 50000 };
        if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX || (compression != 7 && !bounded.contains(compression))) {
            tally.unknown();
            return;
        }
        const bool tiled = tags.contains(322) && tags.contains(323);
        const quint64 stripWidth = tiled ? number(322, width) : width;
        const quint64 stripHeight = tiled ? number(323, height) : qMin(number(278, height), height);
        tally.addKept(times(times(qint64(qMin<quint64>(stripWidth, INT_MAX)), qint64(qMin<quint64>(stripHeight, INT_MAX))),
            times(qint64(qMin<quint64>(samples, 65535)), qint64((qMin<quint64>(bitsPerSample, 64) + 7) / 8))));
        if (compression == 7) {
            const TiffEntry offsets = tags.value(tiled ? 324 : 273);
            const TiffEntry counts = tags.value(tiled ? 325 : 279);
            quint64 strips = qMin(offsets.count, counts.count);
            // Offsets and sizes are numbers of 16, 32 or 64 bits; the library takes no others.
            const auto isNumber = [](int type) { return type == 3 || type == 4 || type == 16; };
            const int offsetSize = tiffTypeSize(offsets.type);
            const int countSize = tiffTypeSize(counts.type);
            if (!isNumber(offsets.type) || !isNumber(counts.type))
                strips = 0;
            // One strip is decoded at a time: its coefficients are kept while it is.
            qint64 largestKept = 0;
            for (quint64 i = 0; i < strips && offsets.present && counts.present && !tally.over(); ++i) {
                const quint64 offset = file.value(offsets.type, offsets.valueAt + i * quint64(offsetSize));
                const quint64 count = file.value(counts.type, counts.valueAt + i * quint64(countSize));
                if (!file.has(offset, count))
                    continue;
                PictureCostTally strip(QByteArrayLiteral("jpeg"), tally.reading, QSize());
                walkJpegStream(tiff.part(qint64(offset), qint64(count)), strip, nullptr);
                tally.addWork(strip.cost.work());
                tally.addMetadata(strip.cost.metadataBytes());
                largestKept = qMax(largestKept, strip.cost.keptBytes() - strip.cost.metadataBytes());
            }
            tally.addKept(largestKept);
        }
        if (tally.over())
            return;
        // Qt's reader names the format from the same directory, without decoding.
        const QImage::Format format = pixelFormatOf(reader);
        tally.setPixels(QSize(int(width), int(height)), qMax(bytesPerPixel(format), bitsPerSample > 8 ? qint64(8) : qint64(4)),
            compression == 1 || compression == 32773 ? Steps::StoredPixel : Steps::PassPixel);
    }

    // ---- Drawings --------------------------------------------------------------------------------
    //
    // The reader inflates a compressed drawing whole before it tells its size, and decodes every
    // picture an image element holds or names, from any file, at that picture's own size: neither
    // is bounded by what the drawing says. It builds its tree to tell even the size. Its drawing is
    // told from the document's geometry, mapped onto the canvas by the transforms and the view box
    // (their translations cost nothing, so a shape costs the same wherever a use puts it): each
    // shape's outline is filled, its stroke's outline too, as the rasterizer fills them, and a use
    // element draws what it names once more, at its own scale.

    // Numbers as the grammar of a drawing's attributes reads them: a sign, digits with one decimal
    // point, an exponent; spaces and commas between. "1.5.5" is 1.5 and .5, "-1-2" is -1 and -2.
    class DrawingNumbers {
    public:
        explicit DrawingNumbers(const QStringRef& text)
            : m_text(text)
        {
        }

        // The next number, or false at the end or at anything else (a path's next command).
        bool next(double* value)
        {
            skipSeparators();
            const int start = m_at;
            if (m_at < m_text.size() && (m_text.at(m_at) == QLatin1Char('+') || m_text.at(m_at) == QLatin1Char('-')))
                ++m_at;
            const int digits = skipDigits();
            int fraction = 0;
            if (m_at < m_text.size() && m_text.at(m_at) == QLatin1Char('.')) {
                ++m_at;
                fraction = skipDigits();
            }
            if (digits == 0 && fraction == 0) {
                m_at = start;
                return false;
            }
            if (m_at < m_text.size() && (m_text.at(m_at) == QLatin1Char('e') || m_text.at(m_at) == QLatin1Char('E'))) {
                const int exponent = m_at;
                ++m_at;
                if (m_at < m_text.size() && (m_text.at(m_at) == QLatin1Char('+') || m_text.at(m_at) == QLatin1Char('-')))
                    ++m_at;
                // An "e" without digits is not the number's.
                if (skipDigits() == 0)
                    m_at = exponent;
            }
            // Past what any canvas holds, a number only passes the bounds sooner.
            const double read = std::strtod(m_text.mid(start, m_at - start).toLatin1().constData(), nullptr);
            *value = std::isfinite(read) ? qBound(-1e12, read, 1e12) : (read < 0 ? -1e12 : 1e12);
            return true;
        }
        // The letter of a path's next command, or a null character when a number or the end follows.
        QChar command()
        {
            skipSeparators();
            if (m_at < m_text.size() && m_text.at(m_at).isLetter())
                return m_text.at(m_at++);
            return QChar();
        }
        bool atEnd()
        {
            skipSeparators();
            return m_at >= m_text.size();
        }
        // Where reading stands: after the last number read.
        int position() const { return m_at; }

    private:
        void skipSeparators()
        {
            while (m_at < m_text.size() && (m_text.at(m_at).isSpace() || m_text.at(m_at) == QLatin1Char(',')))
                ++m_at;
        }
        int skipDigits()
        {
            const int start = m_at;
            while (m_at < m_text.size() && m_text.at(m_at) >= QLatin1Char('0') && m_text.at(m_at) <= QLatin1Char('9'))
                ++m_at;
            return m_at - start;
        }

        QStringRef m_text;
        int m_at = 0;
    };

    // The linear part of a drawing's map from user space onto the canvas: x' = a x + c y, y' = b x + d y.
    struct DrawingMap {
        double a = 1;
        double b = 0;
        double c = 0;
        double d = 1;

        // This map after @p inner: a child's transform within its parent's.
        DrawingMap then(const DrawingMap& inner) const
        {
            return { a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d };
        }
        QPointF map(const QPointF& point) const { return { a * point.x() + c * point.y(), b * point.x() + d * point.y() }; }
        // The most it stretches any length: its larger singular value.
        double stretch() const { return std::sqrt(qMax(0.0, (square() + root()) / 2)); }
        // What a map drawing a shape placed by this one at @p other's place stretches it by beyond this one.
        double stretchAt(const DrawingMap& other) const
        {
            const double determinant = a * d - b * c;
            if (determinant == 0)
                return std::numeric_limits<double>::infinity();
            const DrawingMap inverse { d / determinant, -b / determinant, -c / determinant, a / determinant };
            return other.then(inverse).stretch();
        }

    private:
        double square() const { return a * a + b * b + c * c + d * d; }
        double root() const
        {
            const double determinant = a * d - b * c;
            return std::sqrt(qMax(0.0, square() * square() - 4 * determinant * determinant));
        }
    };

    // The map a transform attribute gives ("translate(10) scale(2 3) rotate(45 5 5)"). One that
    // cannot be read is taken as stretching far, which only passes the bounds sooner.
    DrawingMap drawingTransform(const QStringRef& text)
    {
        DrawingMap map;
        int at = 0;
        while (at < text.size()) {
            const int open = text.indexOf(QLatin1Char('('), at);
            const int close = open < 0 ? -1 : text.indexOf(QLatin1Char(')'), open);
            if (close < 0)
                break;
            const QStringRef name = text.mid(at, open - at).trimmed();
            const QString function = name.toString().remove(QLatin1Char(',')).trimmed();
            DrawingNumbers numbers(text.mid(open + 1, close - open - 1));
            double values[6] = { 0, 0, 0, 0, 0, 0 };
            int count = 0;
            while (count < 6 && numbers.next(&values[count]))
                ++count;
            const double radians = values[0] * 3.14159265358979323846 / 180;
            if (function == QLatin1String("matrix") && count == 6)
                map = map.then({ values[0], values[1], values[2], values[3] });
            else if (function == QLatin1String("scale") && count >= 1)
                map = map.then({ values[0], 0, 0, count >= 2 ? values[1] : values[0] });
            else if (function == QLatin1String("rotate") && count >= 1)
                map = map.then({ std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians) });
            else if (function == QLatin1String("skewX") && count == 1)
                map = map.then({ 1, 0, std::tan(radians), 1 });
            else if (function == QLatin1String("skewY") && count == 1)
                map = map.then({ 1, std::tan(radians), 0, 1 });
            else if (function != QLatin1String("translate"))
                return { 1e6, 0, 0, 1e6 };
            at = close + 1;
        }
        if (!text.mid(at).trimmed().isEmpty())
            return { 1e6, 0, 0, 1e6 };
        return map;
    }

    // A length with its unit in pixels of user space, @p whole for a percentage; a unit that tells
    // a length of the text or of nothing known is taken as @p whole too.
    double drawingLength(const QStringRef& text, double whole)
    {
        DrawingNumbers numbers(text);
        double value = 0;
        if (!numbers.next(&value))
            return 0;
        const QStringRef unit = text.mid(numbers.position(), 2);
        if (unit.startsWith(QLatin1Char('%')))
            return value * whole / 100;
        if (unit == QLatin1String("in"))
            return value * 90;
        if (unit == QLatin1String("cm"))
            return value * 35.433;
        if (unit == QLatin1String("mm"))
            return value * 3.5433;
        if (unit == QLatin1String("pt"))
            return value * 1.25;
        if (unit == QLatin1String("pc"))
            return value * 15;
        if (unit == QLatin1String("em") || unit == QLatin1String("ex"))
            return value < 0 ? -whole : whole;
        return value;
    }

    // How an element strokes and fills, as it inherits it: the width in user space and whether
    // it strokes at all, whether it fills, and whether through a gradient.
    struct DrawingStyle {
        double strokeWidth = 1;
        bool stroked = false;
        bool filled = true;
        bool gradient = false;
    };

    // @p name's value on an element: in its style attribute, which wins, or an attribute of its own.
    QStringRef drawingProperty(const QXmlStreamAttributes& attributes, QLatin1String name)
    {
        const QStringRef style = attributes.value(QLatin1String("style"));
        QStringRef found;
        for (const QStringRef& declaration : style.split(QLatin1Char(';'))) {
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0 && declaration.left(colon).trimmed() == name)
                found = declaration.mid(colon + 1).trimmed();
        }
        return found.isNull() ? attributes.value(name) : found;
    }

    DrawingStyle drawingStyle(const DrawingStyle& inherited, const QXmlStreamAttributes& attributes, double diagonal)
    {
        DrawingStyle style = inherited;
        const QStringRef stroke = drawingProperty(attributes, QLatin1String("stroke"));
        if (!stroke.isEmpty() && stroke != QLatin1String("inherit"))
            style.stroked = stroke != QLatin1String("none");
        const QStringRef width = drawingProperty(attributes, QLatin1String("stroke-width"));
        if (!width.isEmpty() && width != QLatin1String("inherit"))
            style.strokeWidth = qAbs(drawingLength(width, diagonal));
        const QStringRef fill = drawingProperty(attributes, QLatin1String("fill"));
        if (!fill.isEmpty() && fill != QLatin1String("inherit")) {
            style.filled = fill != QLatin1String("none");
            style.gradient = fill.startsWith(QLatin1String("url("));
        }
        return style;
    }

    // An edge of an outline on the canvas: the rows it crosses, and the cells the rasterizer
    // walks along it.
    struct DrawingEdge {
        double top;
        double rows;
        double cells;
    };

    // What filling outlines takes, as the rasterizer fills them: it walks every edge row by row and
    // cell by cell, and where the cells of a band of rows overflow its pool it parts the band and
    // walks every edge crossing a band once for each (measured: 100 edges crossing all of 1000 rows
    // take 0.35 s where they walk 10^5 cells, and four times that at twice the edges or the rows).
    class DrawingOutline {
    public:
        // Each segment is walked as long as the canvas takes it: past that the reader clips it first.
        static constexpr double LongestEdge = 1 << 17;
        static constexpr int CurvePieces = 8;

        explicit DrawingOutline(const DrawingMap& map)
            : m_map(map)
        {
        }

        // An edge from @p from to @p to in user space.
        void line(const QPointF& from, const QPointF& to) { edge(m_map.map(from), m_map.map(to)); }
        // An edge on the canvas, the map applied.
        void edge(const QPointF& from, const QPointF& to)
        {
            const double width = qMin(qAbs(to.x() - from.x()), LongestEdge);
            const double rows = qMin(qAbs(to.y() - from.y()), LongestEdge);
            m_edges.append({ qMin(from.y(), to.y()), rows + 1, qMax(width, rows) + 1 });
            m_length += std::hypot(width, rows);
            m_left = qMin(m_left, qMin(from.x(), to.x()));
            m_right = qMax(m_right, qMax(from.x(), to.x()));
            m_top = qMin(m_top, qMin(from.y(), to.y()));
            m_bottom = qMax(m_bottom, qMax(from.y(), to.y()));
            ++m_vertices;
        }
        // A cubic curve from @p from to @p to in user space, in the pieces the reader draws it in.
        void curve(const QPointF& from, const QPointF& first, const QPointF& second, const QPointF& to)
        {
            QPointF previous = from;
            for (int piece = 1; piece <= CurvePieces; ++piece) {
                const double t = double(piece) / CurvePieces;
                const double u = 1 - t;
                const QPointF point = u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to;
                line(previous, point);
                previous = point;
            }
        }
        // The four sides of the box @p corner plus @p extent in user space: it holds an ellipse
        // or an arc there, however the map turns it.
        void box(const QPointF& corner, const QSizeF& extent)
        {
            const QPointF across(extent.width(), 0);
            const QPointF down(0, extent.height());
            line(corner, corner + across);
            line(corner + across, corner + across + down);
            line(corner + across + down, corner + down);
            line(corner + down, corner);
        }

        qint64 edges() const { return m_edges.size(); }
        // An outline of a rectangle along the canvas's axes.
        void setUpright(bool upright) { m_upright = upright; }
        // Steps to fill this outline on a canvas of @p canvas pixels, through a gradient or not.
        qint64 fillSteps(qint64 canvas, bool gradient) const;
        // Steps to stroke it at @p width pixels on the canvas.
        qint64 strokeSteps(qint64 canvas, double width, bool gradient) const;

    private:
        DrawingMap m_map;
        QVector<DrawingEdge> m_edges;
        double m_length = 0;
        double m_left = std::numeric_limits<double>::max();
        double m_right = std::numeric_limits<double>::lowest();
        double m_top = std::numeric_limits<double>::max();
        double m_bottom = std::numeric_limits<double>::lowest();
        qint64 m_vertices = 0;
        bool m_upright = false;
    };

    qint64 saturated(double steps) { return steps >= double(Saturated) ? Saturated : qint64(qMax(0.0, steps)); }

    // Steps of the rasterizer filling @p edges: each cell of each edge walked, the dearer the more
    // cells there are, and each row of each edge walked again for every row of every edge beside
    // it on that row; the more cells, the more bands the rasterizer's pool parts them into, each
    // walked again.
    // A stroke @p reach pixels wide, when it is not 0, outlines each edge by its two sides and a
    // join, and those are filled instead: told edge by edge rather than kept.
    double rasterSteps(const QVector<DrawingEdge>& outline, double reach)
    {
        if (outline.isEmpty())
            return 0;
        const auto forEachEdge = [&](const auto& use) {
            for (const DrawingEdge& edge : outline) {
                if (reach <= 0) {
                    use(edge);
                    continue;
                }
                const DrawingEdge side { edge.top - reach / 2, edge.rows + reach, edge.cells + reach };
                use(side);
                use(side);
                use(DrawingEdge { edge.top - reach / 2, reach + 1, reach + 1 });
            }
        };
        double top = std::numeric_limits<double>::max();
        double bottom = std::numeric_limits<double>::lowest();
        double cells = 0;
        forEachEdge([&](const DrawingEdge& edge) {
            top = qMin(top, edge.top);
            bottom = qMax(bottom, edge.top + edge.rows);
            cells += edge.cells;
        });
        // In groups of rows, as many as the outline is high and 4096 at most: the edges crossing
        // each, and the rows those edges have in all.
        const int groups = int(qBound(1.0, bottom - top, 4096.0));
        const double groupRows = qMax(1.0, (bottom - top) / groups);
        const auto groupOf = [&](double y) { return qBound(0, int((y - top) / groupRows), groups - 1); };
        std::vector<double> crossingChange(size_t(groups) + 1, 0);
        std::vector<double> rowsChange(size_t(groups) + 1, 0);
        forEachEdge([&](const DrawingEdge& edge) {
            const size_t first = size_t(groupOf(edge.top));
            const size_t last = size_t(groupOf(edge.top + edge.rows)) + 1;
            crossingChange[first] += 1;
            crossingChange[last] -= 1;
            rowsChange[first] += edge.rows;
            rowsChange[last] -= edge.rows;
        });
        double crossing = 0;
        double rows = 0;
        double beside = 0;
        for (int group = 0; group < groups; ++group) {
            crossing += crossingChange[size_t(group)];
            rows += rowsChange[size_t(group)];
            beside += qMax(0.0, crossing) * qMax(0.0, rows) * groupRows;
        }
        return (cells * (Steps::CellWalked + Steps::CellWalkedGrowing * std::sqrt(cells)) + beside * Steps::RowBeside) * (1 + cells / Steps::BandCells);
    }

    qint64 DrawingOutline::fillSteps(qint64 canvas, bool gradient) const
    {
        if (m_edges.isEmpty())
            return 0;
        const double area = qMin(double(canvas), (m_right - m_left + 1) * (m_bottom - m_top + 1));
        return saturated((m_upright ? 0 : rasterSteps(m_edges, 0)) + area * (gradient ? Steps::GradientPixel : Steps::FilledPixel));
    }

    qint64 DrawingOutline::strokeSteps(qint64 canvas, double width, bool gradient) const
    {
        if (m_edges.isEmpty())
            return 0;
        // A line of a pixel or less is drawn cell by cell along it.
        double cells = 0;
        for (const DrawingEdge& edge : m_edges)
            cells += edge.cells;
        if (width <= 1)
            return saturated(cells * Steps::ThinStrokeCell);
        if (m_upright)
            return saturated(qMin(double(canvas), m_length * qMin(width, LongestEdge)) * (gradient ? Steps::GradientPixel : Steps::FilledPixel));
        // A wider one is the outline of both its sides and its joins, filled.
        const double reach = qMin(width, LongestEdge);
        const double area = qMin(double(canvas), m_length * reach + double(m_vertices) * reach * reach);
        return saturated(rasterSteps(m_edges, reach) + area * (gradient ? Steps::GradientPixel : Steps::FilledPixel));
    }

    // A path's data as the reader reads it, each segment an edge of @p outline; curves by their
    // control points, which hold them, an arc by a box that holds its ellipse. Returns the
    // segments read; the reader stops at what it cannot read, and so does this.
    qint64 drawingPath(const QStringRef& data, DrawingOutline& outline)
    {
        DrawingNumbers numbers(data);
        QPointF current;
        QPointF start;
        QPointF control; // the last curve's second control point, which a smooth one reflects
        QChar command;
        QChar previous;
        qint64 segments = 0;
        // How many numbers each command takes.
        const auto arguments = [](QChar letter) {
            switch (letter.toLower().toLatin1()) {
            case 'm':
            case 'l':
            case 't':
                return 2;
            case 'h':
            case 'v':
                return 1;
            case 'c':
                return 6;
            case 's':
            case 'q':
                return 4;
            case 'a':
                return 7;
            default:
                return 0;
            }
        };
        while (!numbers.atEnd()) {
            const QChar letter = numbers.command();
            if (!letter.isNull()) {
                command = letter;
                if (command.toLower() == QLatin1Char('z')) {
                    outline.line(current, start);
                    current = start;
                    ++segments;
                    previous = command;
                    continue;
                }
                if (arguments(command) == 0)
                    break;
            } else if (command.isNull() || command.toLower() == QLatin1Char('z')) {
                break;
            }
            double values[7];
            const int count = arguments(command);
            for (int i = 0; i < count; ++i) {
                if (!numbers.next(&values[i]))
                    return segments;
            }
            const bool relative = command.isLower();
            const QPointF origin = relative ? current : QPointF();
            const auto point = [&](int x, int y) { return origin + QPointF(values[x], values[y]); };
            const char kind = char(command.toLower().toLatin1());
            const bool smoothing
                = (kind == 's' && QByteArray("cCsS").contains(previous.toLatin1())) || (kind == 't' && QByteArray("qQtT").contains(previous.toLatin1()));
            const QPointF reflected = smoothing ? 2 * current - control : current;
            QPointF next = current;
            switch (kind) {
            case 'm':
                next = start = point(0, 1);
                // Pairs after a move are lines.
                command = relative ? QLatin1Char('l') : QLatin1Char('L');
                break;
            case 'l':
                next = point(0, 1);
                outline.line(current, next);
                break;
            case 'h':
                next = QPointF(values[0] + (relative ? current.x() : 0), current.y());
                outline.line(current, next);
                break;
            case 'v':
                next = QPointF(current.x(), values[0] + (relative ? current.y() : 0));
                outline.line(current, next);
                break;
            case 'c':
                control = point(2, 3);
                next = point(4, 5);
                outline.curve(current, point(0, 1), control, next);
                break;
            case 's':
                control = point(0, 1);
                next = point(2, 3);
                outline.curve(current, reflected, control, next);
                break;
            case 'q':
                control = point(0, 1);
                next = point(2, 3);
                outline.curve(current, (current + 2 * control) / 3, (next + 2 * control) / 3, next);
                break;
            case 't':
                control = reflected;
                next = point(0, 1);
                outline.curve(current, (current + 2 * control) / 3, (next + 2 * control) / 3, next);
                break;
            case 'a': {
                next = point(5, 6);
                // The radii grow to reach the end when they are too short: the ellipse lies within
                // twice the larger of them of the chord's middle.
                const double reach = 2 * qMax(qMax(qAbs(values[0]), qAbs(values[1])), std::hypot(next.x() - current.x(), next.y() - current.y()) / 2);
                const QPointF middle = (current + next) / 2;
                outline.box(middle - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
                break;
            }
            }
            if (kind != 'c' && kind != 's' && kind != 'q' && kind != 't')
                control = next;
            current = next;
            previous = QChar::fromLatin1(kind);
            if (kind != 'm')
                ++segments;
        }
        return segments;
    }

    // A list of points, each after the first the end of an edge; a polygon closes itself.
    qint64 drawingPoints(const QStringRef& data, bool closed, DrawingOutline& outline)
    {
        DrawingNumbers numbers(data);
        QPointF first;
        QPointF current;
        qint64 points = 0;
        double x = 0;
        double y = 0;
        while (numbers.next(&x) && numbers.next(&y)) {
            const QPointF point(x, y);
            if (points == 0)
                first = point;
            else
                outline.line(current, point);
            current = point;
            ++points;
        }
        if (closed && points > 1)
            outline.line(current, first);
        return qMax<qint64>(0, points - (closed ? 0 : 1));
    }

    struct DrawingElement {
        int parent = -1;
        QString link; // what a use element names, without its "#"
        QVector<int> children;
        DrawingMap map; // from its user space onto the canvas, its own transform included
        DrawingMap parentMap; // from its parent's
        qint64 characters = 0; // of the text it lays out
        qint64 steps = Steps::DrawnElement; // beside its characters
    };

    // What drawing every element takes, @p own for each, a use counting what it names once more,
    // as much larger as the use draws it larger (its lengths grow by the stretch, its areas by the
    // square); what is named in a cycle is drawn once.
    template <typename Own> qint64 drawingWork(const QVector<DrawingElement>& elements, const QHash<QString, int>& ids, Own own)
    {
        const int count = elements.size();
        QVector<qint64> drawn(count, -1);
        QVector<char> open(count, 0);
        // Without recursion: documents nest as deep as they like.
        QVector<int> stack;
        qint64 total = 0;
        for (int root = 0; root < count; ++root) {
            if (elements[root].parent >= 0)
                continue;
            stack.append(root);
            while (!stack.isEmpty()) {
                const int element = stack.last();
                const DrawingElement& node = elements[element];
                const int linked = node.link.isEmpty() ? -1 : ids.value(node.link, -1);
                QVector<int> next = node.children;
                if (linked >= 0)
                    next.append(linked);
                if (!open[element]) {
                    open[element] = 1;
                    for (const int child : qAsConst(next)) {
                        if (drawn[child] < 0 && !open[child])
                            stack.append(child);
                    }
                    continue;
                }
                stack.removeLast();
                if (drawn[element] >= 0)
                    continue;
                qint64 work = own(node);
                for (const int child : qAsConst(node.children))
                    work = plus(work, qMax<qint64>(0, drawn[child]));
                if (linked >= 0 && drawn[linked] > 0) {
                    const double stretch = qMax(1.0, elements[linked].parentMap.stretchAt(node.map));
                    work = plus(work, saturated(double(drawn[linked]) * stretch * stretch));
                }
                drawn[element] = work;
            }
            total = plus(total, drawn[root]);
        }
        return total;
    }

    // What the drawing's first reading tells before its shapes are costed: what uses and style
    // sheets may give every shape beside what it inherits, and the view box.
    struct DrawingOutlook {
        DrawingStyle given; // the widest stroke, and stroke, fill and gradient if any gives them
        QRectF viewBox;
        bool readable = true;
    };

    DrawingOutlook drawingOutlook(const QByteArray& bytes)
    {
        DrawingOutlook outlook;
        outlook.given.strokeWidth = 0;
        outlook.given.filled = false;
        QXmlStreamReader document(bytes);
        document.setNamespaceProcessing(false);
        QVector<DrawingStyle> styles;
        bool inStyleSheet = false;
        while (!document.atEnd()) {
            const QXmlStreamReader::TokenType token = document.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (!styles.isEmpty())
                    styles.removeLast();
                inStyleSheet = false;
                continue;
            }
            if ((token == QXmlStreamReader::Characters) && inStyleSheet) {
                // A style sheet's rules may reach any shape: each of their widths, strokes and gradients counts for all.
                const QStringRef sheet = document.text();
                for (int at = sheet.indexOf(QLatin1String("stroke-width")); at >= 0; at = sheet.indexOf(QLatin1String("stroke-width"), at + 1)) {
                    const int colon = sheet.indexOf(QLatin1Char(':'), at);
                    if (colon >= 0)
                        outlook.given.strokeWidth = qMax(outlook.given.strokeWidth, qAbs(drawingLength(sheet.mid(colon + 1, 32).trimmed(), 1e4)));
                }
                outlook.given.stroked = outlook.given.stroked || sheet.contains(QLatin1String("stroke"));
                outlook.given.filled = outlook.given.filled || sheet.contains(QLatin1String("fill"));
                outlook.given.gradient = outlook.given.gradient || sheet.contains(QLatin1String("url("));
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringRef name = document.qualifiedName();
            const QStringRef localName = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
            const QXmlStreamAttributes attributes = document.attributes();
            if (styles.isEmpty()) {
                DrawingNumbers box(attributes.value(QLatin1String("viewBox")));
                double values[4] = { 0, 0, 0, 0 };
                int count = 0;
                while (count < 4 && box.next(&values[count]))
                    ++count;
                if (count == 4 && values[2] > 0 && values[3] > 0)
                    outlook.viewBox = QRectF(values[0], values[1], values[2], values[3]);
            }
            styles.append(drawingStyle(styles.isEmpty() ? DrawingStyle() : styles.last(), attributes, 1e4));
            inStyleSheet = localName == QLatin1String("style");
            // What a use draws inherits what the use has.
            if (localName == QLatin1String("use")) {
                outlook.given.strokeWidth = qMax(outlook.given.strokeWidth, styles.last().strokeWidth);
                outlook.given.stroked = outlook.given.stroked || styles.last().stroked;
                outlook.given.filled = outlook.given.filled || styles.last().filled;
                outlook.given.gradient = outlook.given.gradient || styles.last().gradient;
            }
        }
        outlook.readable = !document.hasError();
        return outlook;
    }

    void walkDrawing(const QByteArray& bytes, Tally& tally, QImageReader& reader)
    {
        // The tree is as large as the document: a document past the bound is not parsed at all,
        // neither here nor by the reader.
        tally.addPicture(times(bytes.size(), DrawingBytesPerDocumentByte));
        if (bytes.startsWith("\x1f\x8b")) {
            tally.unknown();
            return;
        }
        if (tally.over())
            return;
        const DrawingOutlook outlook = drawingOutlook(bytes);
        if (!outlook.readable) {
            tally.unknown();
            return;
        }
        const QSize size = reader.size();
        if (size.isEmpty()) {
            tally.unknown();
            return;
        }
        tally.setPixels(size, 4, Steps::DrawingPixel);
        const QSize drawnSize = tally.fitIn.isValid() ? size.boundedTo(tally.fitIn) : size;
        const qint64 canvas = area(drawnSize.width(), drawnSize.height());
        // The view box is drawn onto the canvas, each way on its own.
        const QSizeF view = outlook.viewBox.isValid() ? outlook.viewBox.size() : QSizeF(size);
        const DrawingMap root { drawnSize.width() / view.width(), 0, 0, drawnSize.height() / view.height() };
        const double viewDiagonal = std::hypot(view.width(), view.height());

        QXmlStreamReader document(bytes);
        document.setNamespaceProcessing(false);
        QVector<DrawingElement> elements;
        QHash<QString, int> ids;
        QVector<int> open;
        QVector<DrawingStyle> styles;
        QVector<char> inText;
        // A font of the drawing's own draws each character as one of its glyphs' paths.
        qint64 glyphSegments = 0;
        while (!document.atEnd() && !tally.over()) {
            const QXmlStreamReader::TokenType token = document.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (!open.isEmpty()) {
                    open.removeLast();
                    styles.removeLast();
                    inText.removeLast();
                }
                continue;
            }
            if (token == QXmlStreamReader::Characters) {
                // Only text elements lay out what they hold; a style sheet, a title or a description is not drawn.
                if (!open.isEmpty() && inText.last() && !document.isWhitespace())
                    elements[open.last()].characters += document.text().size();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringRef name = document.qualifiedName();
            const QStringRef localName = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
            if (localName.compare(QLatin1String("image"), Qt::CaseInsensitive) == 0) {
                tally.unknown();
                return;
            }
            DrawingElement element;
            element.parent = open.isEmpty() ? -1 : open.last();
            element.parentMap = open.isEmpty() ? root : elements[open.last()].map;
            const int index = elements.size();
            const QXmlStreamAttributes attributes = document.attributes();
            element.map = element.parentMap;
            if (attributes.hasAttribute(QLatin1String("transform")))
                element.map = element.map.then(drawingTransform(attributes.value(QLatin1String("transform"))));
            styles.append(drawingStyle(styles.isEmpty() ? DrawingStyle() : styles.last(), attributes, viewDiagonal));
            DrawingStyle style = styles.last();
            style.strokeWidth = qMax(style.strokeWidth, outlook.given.strokeWidth);
            style.stroked = style.stroked || outlook.given.stroked;
            style.filled = style.filled || outlook.given.filled;
            style.gradient = style.gradient || outlook.given.gradient;
            for (const QXmlStreamAttribute& attribute : attributes) {
                const QStringRef attributeName = attribute.qualifiedName();
                if (attributeName == QLatin1String("id"))
                    ids.insert(attribute.value().toString(), index);
                else if (localName == QLatin1String("use") && attributeName.endsWith(QLatin1String("href")) && attribute.value().startsWith(QLatin1Char('#')))
                    element.link = attribute.value().mid(1).toString();
            }
            const bool text = localName == QLatin1String("text") || localName == QLatin1String("tspan") || localName == QLatin1String("textPath")
                || localName == QLatin1String("textArea");
            inText.append(text || (!inText.isEmpty() && inText.last()));
            const auto length = [&](const char* attribute, double whole) { return drawingLength(attributes.value(QLatin1String(attribute)), whole); };
            DrawingOutline outline(element.map);
            qint64 segments = 0;
            if (localName == QLatin1String("path") || localName == QLatin1String("glyph") || localName == QLatin1String("missing-glyph")) {
                segments = drawingPath(attributes.value(QLatin1String("d")), outline);
            } else if (localName == QLatin1String("polyline") || localName == QLatin1String("polygon")) {
                segments = drawingPoints(attributes.value(QLatin1String("points")), localName == QLatin1String("polygon"), outline);
            } else if (localName == QLatin1String("line")) {
                outline.line(
                    QPointF(length("x1", view.width()), length("y1", view.height())), QPointF(length("x2", view.width()), length("y2", view.height())));
                segments = 1;
            } else if (localName == QLatin1String("rect")) {
                outline.box(
                    QPointF(length("x", view.width()), length("y", view.height())), QSizeF(length("width", view.width()), length("height", view.height())));
                // The painter fills a rectangle along the canvas's axes, and strokes one, as rows of pixels.
                outline.setUpright(
                    element.map.b == 0 && element.map.c == 0 && !attributes.hasAttribute(QLatin1String("rx")) && !attributes.hasAttribute(QLatin1String("ry")));
                segments = 4;
            } else if (localName == QLatin1String("circle") || localName == QLatin1String("ellipse")) {
                const bool circle = localName == QLatin1String("circle");
                const double radiusX = qAbs(circle ? length("r", viewDiagonal / std::sqrt(2.0)) : length("rx", view.width()));
                const double radiusY = qAbs(circle ? radiusX : length("ry", view.height()));
                outline.box(QPointF(length("cx", view.width()) - radiusX, length("cy", view.height()) - radiusY), QSizeF(2 * radiusX, 2 * radiusY));
                segments = 4;
            } else if (text) {
                element.steps = Steps::TextElement;
            } else if (localName == QLatin1String("stop")) {
                element.steps = Steps::GradientStop;
            }
            if (localName == QLatin1String("glyph") || localName == QLatin1String("missing-glyph")) {
                glyphSegments = qMax(glyphSegments, segments);
            } else if (outline.edges() > 0) {
                element.steps = plus(element.steps, times(outline.edges(), Steps::Edge));
                if (style.filled)
                    element.steps = plus(element.steps, outline.fillSteps(canvas, style.gradient));
                if (style.stroked)
                    element.steps = plus(element.steps, outline.strokeSteps(canvas, style.strokeWidth * element.map.stretch(), style.gradient));
            }
            if (element.parent >= 0)
                elements[element.parent].children.append(index);
            elements.append(element);
            open.append(index);
        }
        if (tally.over())
            return;
        // A glyph of the drawing's own font is drawn at the text's size, which this walk does not
        // follow: each of its segments as crossing the canvas.
        const qint64 characterSteps
            = plus(Steps::DrawnCharacter, plus(times(canvas, Steps::CharacterPixel), times(glyphSegments, times(canvas, Steps::GlyphSegmentPixel))));
        tally.addWork(
            drawingWork(elements, ids, [&](const DrawingElement& element) { return plus(element.steps, times(element.characters, characterSteps)); }));
    }

    // ---- Icons -----------------------------------------------------------------------------------
    //
    // The directory says what its first picture claims to be; a PNG there is decoded at its own size,
    // whatever the claim, from as many bytes as the directory says it takes (a bitmap there the
    // reader bounds itself).

    void walkIcon(const QByteArray& bytes, Tally& tally, QImageReader& reader)
    {
        const Bytes icon(bytes);
        if (!icon.has(0, 6 + 16)) {
            tally.unknown();
            return;
        }
        const quint32 claimed = icon.le32(6 + 8);
        const quint32 offset = icon.le32(6 + 12);
        tally.addWork(times(icon.size(), Steps::ReadByte));
        if (offset > quint32(icon.size())) {
            tally.unknown();
            return;
        }
        const Bytes embedded = icon.part(offset, icon.size() - offset);
        if (!embedded.startsWith("\x89PNG\r\n\x1a\n", 8)) {
            const QImage::Format format = pixelFormatOf(reader);
            tally.setPixels(reader.size(), bytesPerPixel(format), Steps::StoredPixel);
            return;
        }
        tally.addKept(claimed);
        PictureCostTally png(QByteArrayLiteral("png"), tally.reading, tally.fitIn);
        walkPng(embedded.part(0, qMin<qint64>(claimed, embedded.size())), png);
        if (!png.cost.isKnown())
            tally.unknown();
        tally.setSize(png.cost.size());
        tally.addPicture(png.cost);
    }

    // ---- The rest --------------------------------------------------------------------------------

    void walkPicture(const QByteArray& bytes, Tally& tally, QImageReader& reader)
    {
        const QByteArray& format = tally.format();
        const Bytes picture(bytes);
        if (format == "png") {
            walkPng(picture, tally);
        } else if (format == "jpeg" || format == "jpg") {
            walkJpeg(picture, tally);
        } else if (format == "gif") {
            walkGif(picture, tally);
        } else if (format == "webp") {
            walkWebp(picture, tally);
        } else if (format == "tiff" || format == "tif") {
            walkTiff(picture, tally, reader);
        } else if (format == "svg" || format == "svgz") {
            walkDrawing(bytes, tally, reader);
        } else if (format == "ico" || format == "cur") {
            walkIcon(bytes, tally, reader);
        } else if (format == "bmp" || format == "dib" || format == "tga" || format == "wbmp") {
            // Headers of a fixed size, which Qt reads without decoding; the pixels follow them.
            tally.addWork(times(bytes.size(), Steps::ReadByte));
            const QImage::Format pixels = pixelFormatOf(reader);
            QSize size = reader.size();
            // A negative height is a bitmap stored from its top row down.
            if (format == "bmp" || format == "dib") {
                const qint64 height = qAbs(qint64(size.height()));
                size.setHeight(height > std::numeric_limits<int>::max() ? -1 : int(height));
            }
            if (tally.setPixels(size, bytesPerPixel(pixels), Steps::StoredPixel) && format == "tga")
                tally.addWork(times(area(size.width(), size.height()), Steps::TgaPixel));
        } else if (format == "pbm" || format == "pgm" || format == "ppm" || format == "xbm" || format == "xpm") {
            // Pictures written as text, each byte read and parsed; a raw PNM has only its header so.
            const bool raw = (format == "pbm" || format == "pgm" || format == "ppm") && picture.has(1, 1) && picture.u8(1) >= '4';
            const qint64 steps = raw ? Steps::ReadByte : format == "xpm" ? Steps::XpmByte : format == "xbm" ? Steps::XbmByte : Steps::TextFormatByte;
            tally.addWork(times(bytes.size(), steps));
            const QImage::Format pixels = pixelFormatOf(reader);
            tally.setPixels(reader.size(), bytesPerPixel(pixels), Steps::StoredPixel);
        } else {
            // MNG and ICNS hold frames and entries that are pictures of their own sizes, which no
            // header before them tells; of other formats nothing is known here.
            tally.unknown();
        }
    }

}

PictureCost PictureCost::of(const QByteArray& bytes, const QByteArray& format, Reading reading, const QSize& fitIn)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return of(reader, bytes, reading, fitIn);
}

PictureCost PictureCost::of(QImageReader& reader, const QByteArray& bytes, Reading reading, const QSize& fitIn)
{
    PictureCostTally tally(reader.format().toLower(), reading, fitIn);
    walkPicture(bytes, tally, reader);
    if (!tally.cost.isKnown())
        tally.setSize(QSize());
    return tally.cost;
}

QString PictureCost::limitPassed() const
{
    if (m_pictureBytes > File::DecodedPictureLimit)
        return QStringLiteral("it would take %1 bytes, more than %2").arg(m_pictureBytes).arg(File::DecodedPictureLimit);
    if (m_metadataBytes > MetadataLimit)
        return QStringLiteral("what it carries beside its pixels would take %1 bytes, more than %2").arg(m_metadataBytes).arg(MetadataLimit);
    if (plus(m_pictureBytes, m_keptBytes) > MemoryLimit)
        return QStringLiteral("it would take %1 bytes with what its reader keeps beside the pixels, more than %2")
            .arg(plus(m_pictureBytes, m_keptBytes))
            .arg(MemoryLimit);
    if (m_work > WorkLimit)
        return QStringLiteral("decoding it would take %1 steps of work, more than %2").arg(m_work).arg(WorkLimit);
    if (plus(m_passWork, m_work) > DecodeLimit)
        return QStringLiteral("decoding it would take %1 steps in all, more than %2").arg(plus(m_passWork, m_work)).arg(DecodeLimit);
    return QString();
}

QString PictureCost::refusal() const
{
    // A limit passed is told first: a walk stops where it passes one, before it could tell the rest.
    const QString passed = limitPassed();
    if (!passed.isEmpty())
        return passed;
    if (!m_known)
        return QStringLiteral("what a %1 picture takes is not told before decoding it").arg(QLatin1String(m_format));
    return QString();
}

}
