/*
 * Builds custom layout documents as byte strings and reduces documents to a text form that can be
 * compared. The builders nest: unitCells or a handwritten list of cells goes into layout, the
 * results are joined and passed to file, and canonical parses such a document or one read back
 * from disk. The builders check nothing, so a test can describe cells that a grid must refuse.
 */
#ifndef TESTS_QUILLON_WIDGETLAYOUT_LAYOUTFIXTURES_H
#define TESTS_QUILLON_WIDGETLAYOUT_LAYOUTFIXTURES_H

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// Small custom layout files for the grid, the editor and the chooser.
namespace layoutfixture {

// One cell as "row,column,rowSpan,columnSpan".
using Cells = QList<QByteArray>;

// Cells come row by row, so the position in the list, which layout writes as the id, is row *
// columns + column: in a grid of 3 by 3, cell 1,1 gets id 4.
inline Cells unitCells(int rows, int columns)
{
    Cells cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            cells << QByteArray::number(r) + ',' + QByteArray::number(c) + ",1,1";
    }
    return cells;
}

// stretch(3) gives "1,1,1"; a count below one still gives "1".
inline QByteArray stretch(int parts)
{
    QByteArray text = "1";
    for (int i = 1; i < parts; ++i)
        text += ",1";
    return text;
}

// Name and cell texts go in unescaped, so they must not contain markup characters. A cell text
// gives the row span before the column span, and a field it lacks becomes an empty attribute.
// WndSize counts the cells passed in, malformed ones included.
inline QByteArray layout(int type, const QByteArray& name, int rows, int columns, const Cells& cells)
{
    QByteArray items;
    for (int i = 0; i < cells.size(); ++i) {
        const QList<QByteArray> p = cells.at(i).split(',');
        items += "<Element row=\"" + p.value(0) + "\" column=\"" + p.value(1) + "\" type=\"QWidget\" id=\"" + QByteArray::number(i) + "\" columnSpan=\""
            + p.value(3) + "\" rowSpan=\"" + p.value(2) + "\"/>\n";
    }
    return "<ElementConfig>\n<Name>" + name + "</Name>\n<Type>" + QByteArray::number(type) + "</Type>\n<WndSize>" + QByteArray::number(cells.size())
        + "</WndSize>\n<RowStretch>" + stretch(rows) + "</RowStretch>\n<ColumnStretch>" + stretch(columns) + "</ColumnStretch>\n<ElementItems>\n" + items
        + "</ElementItems>\n</ElementConfig>\n";
}

// The bytes are not converted to the declared encoding, so the layouts should stay plain ASCII.
inline QByteArray file(const QByteArray& layouts)
{
    return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomWidgetLayout>\n" + layouts + "</CustomWidgetLayout>\n";
}

// The document's elements in order, one a line, with sorted attributes and their text: the DOM
// writes attributes in no fixed order, so two files are compared in this form.
inline void appendCanonical(const QDomElement& element, int depth, QStringList& lines)
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    attributes.sort();
    // Collects the text directly inside this element; text in child elements appears on their own
    // lines. Trimming it below drops the line breaks and indentation between children, so
    // formatting does not affect the comparison.
    QString text;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            text += node.nodeValue();
    }
    lines << QString(depth, QLatin1Char(' ')) + element.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QStringLiteral(" \"")
            + text.trimmed() + QLatin1Char('"');
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        appendCanonical(child, depth + 1, lines);
}

// Any content that does not parse gives the same marker, so the expected side of a comparison must
// be well-formed for a match to mean something.
inline QString canonical(const QByteArray& content)
{
    QDomDocument document;
    if (!document.setContent(content))
        return QStringLiteral("(not well-formed)");
    QStringList lines;
    appendCanonical(document.documentElement(), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

}

#endif
