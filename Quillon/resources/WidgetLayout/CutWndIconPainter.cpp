// Paints the split-count chooser's icons at build time:
//   cutwndiconpainter <output folder> <layout file>...
// Each layout of the files becomes "<Name>.png", a picture of its own grid, so that an icon
// always shows the cells its layout file lays out; "UserDefined.png" and "UserEdit.png" stand for
// the custom layouts and their editor. Drawn from shapes only: no font or display is needed.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

const QSize iconSize(21, 19);
const QColor frameColour(0x2D, 0x8C, 0xF0);
const QColor customFrameColour(0x1B, 0x6F, 0xD1);
const QColor cellColour(0xFF, 0xFF, 0xFF);
const QColor spacerColour(0xC9, 0xDD, 0xF7);
const QColor pencilColour(0xF5, 0xA6, 0x23);
const QColor pencilTipColour(0x5A, 0x64, 0x74);

struct Cell {
    bool spacer;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

struct Layout {
    QString name;
    QVector<int> rowStretch;
    QVector<int> columnStretch;
    QVector<Cell> cells;
};

QVector<int> stretches(const QString& text)
{
    QVector<int> factors;
    for (const QString& part : text.split(QLatin1Char(',')))
        factors.append(qMax(1, part.toInt()));
    return factors;
}

QVector<Layout> readLayouts(const QString& path, bool* ok)
{
    QVector<Layout> layouts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *ok = false;
        return layouts;
    }
    QXmlStreamReader xml(&file);
    Layout layout;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("ElementConfig")) {
            layouts.append(layout);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef tag = xml.name();
        if (tag == QLatin1String("ElementConfig")) {
            layout = Layout();
        } else if (tag == QLatin1String("Name")) {
            layout.name = xml.readElementText();
        } else if (tag == QLatin1String("RowStretch")) {
            layout.rowStretch = stretches(xml.readElementText());
        } else if (tag == QLatin1String("ColumnStretch")) {
            layout.columnStretch = stretches(xml.readElementText());
        } else if (tag == QLatin1String("Element")) {
            const QXmlStreamAttributes a = xml.attributes();
            layout.cells.append({ a.value(QLatin1String("type")) == QLatin1String("QSpacerItem"), a.value(QLatin1String("row")).toInt(),
                a.value(QLatin1String("column")).toInt(), a.value(QLatin1String("rowSpan")).toInt(), a.value(QLatin1String("columnSpan")).toInt() });
        }
    }
    if (xml.hasError())
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
    *ok = !xml.hasError();
    return layouts;
}

// Pixel edges of the grid lines: the first and last are the frame, the others fall where the
// stretch factors put them, rounded so that every line is one crisp pixel.
QVector<int> edges(const QVector<int>& factors, int length)
{
    int total = 0;
    for (int factor : factors)
        total += factor;
    QVector<int> result { 0 };
    int sum = 0;
    for (int factor : factors) {
        sum += factor;
        result.append(qRound(double(sum) * (length - 1) / total));
    }
    return result;
}

QImage paintGrid(const Layout& layout, const QColor& frame)
{
    QImage image(iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(image.rect(), frame);
    const QVector<int> x = edges(layout.columnStretch, iconSize.width());
    const QVector<int> y = edges(layout.rowStretch, iconSize.height());
    for (const Cell& cell : layout.cells) {
        const int right = cell.column + cell.columnSpan;
        const int bottom = cell.row + cell.rowSpan;
        if (cell.row < 0 || cell.column < 0 || cell.rowSpan < 1 || cell.columnSpan < 1 || right >= x.size() || bottom >= y.size())
            continue;
        const QRect inside(QPoint(x.at(cell.column) + 1, y.at(cell.row) + 1), QPoint(x.at(right) - 1, y.at(bottom) - 1));
        painter.fillRect(inside, cell.spacer ? spacerColour : cellColour);
    }
    return image;
}

// A custom arrangement: one large cell beside and above small ones.
Layout customLayout()
{
    Layout layout;
    layout.rowStretch = { 1, 1, 1 };
    layout.columnStretch = { 1, 1, 1 };
    layout.cells = { { false, 0, 0, 2, 2 }, { false, 0, 2, 1, 1 }, { false, 1, 2, 1, 1 }, { false, 2, 0, 1, 1 }, { false, 2, 1, 1, 1 }, { false, 2, 2, 1, 1 } };
    return layout;
}

QImage paintEdit()
{
    Layout layout;
    layout.rowStretch = { 1, 1 };
    layout.columnStretch = { 1, 1 };
    layout.cells = { { false, 0, 0, 1, 1 }, { false, 0, 1, 1, 1 }, { false, 1, 0, 1, 1 }, { false, 1, 1, 1, 1 } };
    QImage image = paintGrid(layout, customFrameColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pencil across the lower right cell, its tip pointing down to the left.
    painter.translate(14.5, 11.5);
    painter.rotate(45);
    QPainterPath body;
    body.addRect(QRectF(-1.8, -8, 3.6, 9));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(pencilColour);
    painter.drawPath(body);
    QPainterPath tip;
    tip.moveTo(-1.8, 1);
    tip.lineTo(1.8, 1);
    tip.lineTo(0, 4.5);
    tip.closeSubpath();
    painter.setBrush(pencilTipColour);
    painter.drawPath(tip);
    return image;
}

}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cutwndiconpainter <output folder> <layout file>...\n");
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    bool ok = QDir().mkpath(out.path());
    for (int i = 2; i < argc && ok; ++i) {
        const QVector<Layout> layouts = readLayouts(QFile::decodeName(argv[i]), &ok);
        for (const Layout& layout : layouts)
            ok = !layout.name.isEmpty() && paintGrid(layout, frameColour).save(out.filePath(layout.name + QStringLiteral(".png")), "PNG") && ok;
    }
    ok = ok && paintGrid(customLayout(), customFrameColour).save(out.filePath(QStringLiteral("UserDefined.png")), "PNG");
    ok = ok && paintEdit().save(out.filePath(QStringLiteral("UserEdit.png")), "PNG");
    if (!ok)
        std::fprintf(stderr, "cutwndiconpainter: cannot read the layouts or write the icons into %s\n", argv[1]);
    return ok ? 0 : 1;
}
