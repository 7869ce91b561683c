#include "Core/GenericDS.h"

#include "Core/CoreLogging.h"
#include "Core/File.h"
#include "Core/PseudoAttributes.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

namespace kelui {

namespace {

    bool isDeclaration(const QDomNode& node) { return node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml"); }

    // The encoding that the document's declaration names, as QDom's own writer chooses it.
    QTextCodec* declaredCodec(const QDomDocument& document)
    {
        const QDomNode first = document.firstChild();
        if (isDeclaration(first)) {
            const PseudoAttributes attributes = pseudoAttributes(first.nodeValue());
            const auto encoding = std::find_if(
                attributes.cbegin(), attributes.cend(), [](const QPair<QString, QString>& attribute) { return attribute.first == QLatin1String("encoding"); });
            if (encoding != attributes.cend()) {
                if (QTextCodec* codec = QTextCodec::codecForName(encoding->second.toLatin1()))
                    return codec;
            }
        }
        return QTextCodec::codecForName("UTF-8");
    }

    // Writes what QDomNode::save() writes with indentation 0, except that characters the encoding
    // cannot carry become character references (QDom turns one outside the Basic Multilingual
    // Plane into "?" and a stray surrogate), attributes come in name order (QDom's order changes
    // from run to run) and the declaration keeps double quotes.
    class DocumentWriter {
    public:
        explicit DocumentWriter(QTextCodec* codec)
            : m_codec(codec)
        {
        }

        QByteArray write(const QDomDocument& document)
        {
            bool doctypeWritten = false;
            for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
                if (!doctypeWritten && !isDeclaration(node)) {
                    writeDoctype(document.doctype());
                    doctypeWritten = true;
                }
                writeNode(node);
            }
            return m_codec->fromUnicode(m_text);
        }

        // The characters of the longest start tag written, from its "<" to its ">".
        int longestStartTag() const { return m_longestStartTag; }

    private:
        enum class Context { Text, Attribute };

        void writeNode(const QDomNode& node)
        {
            switch (node.nodeType()) {
            case QDomNode::ElementNode:
                writeElement(node.toElement());
                break;
            case QDomNode::CDATASectionNode:
                m_text += QLatin1String("<![CDATA[") + node.nodeValue().replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")) + QLatin1String("]]>");
                break;
            case QDomNode::TextNode:
                writeEscaped(node.nodeValue(), Context::Text);
                break;
            case QDomNode::CommentNode: {
                const QString comment = node.nodeValue();
                m_text += QLatin1String("<!--") + comment;
                if (comment.endsWith(QLatin1Char('-')))
                    m_text += QLatin1Char(' ');
                m_text += QLatin1String("-->");
                endLineUnlessTextFollows(node);
                break;
            }
            case QDomNode::ProcessingInstructionNode:
                m_text += QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + instructionData(node) + QLatin1String("?>");
                endLineUnlessTextFollows(node);
                break;
            case QDomNode::EntityReferenceNode:
                m_text += QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
                break;
            default:
                break;
            }
        }

        void writeElement(const QDomElement& element)
        {
            const QString name = element.nodeName();
            const int start = m_text.size();
            m_text += QLatin1Char('<') + name;
            if (!element.namespaceURI().isNull())
                writeNamespaceDeclaration(element.prefix(), element.namespaceURI());
            writeAttributes(element);
            m_longestStartTag = std::max(m_longestStartTag, m_text.size() - start + (element.hasChildNodes() ? 1 : 2));

            if (element.hasChildNodes()) {
                m_text += QLatin1Char('>');
                if (!element.firstChild().isText())
                    m_text += QLatin1Char('\n');
                for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
                    writeNode(child);
                m_text += QLatin1String("</") + name + QLatin1Char('>');
            } else {
                m_text += QLatin1String("/>");
            }
            endLineUnlessTextFollows(element);
        }

        void writeAttributes(const QDomElement& element)
        {
            // QDom reaches each attribute by a walk from the first; the cap on an element's
            // attributes, checked before writing, keeps that square small.
            const QDomNamedNodeMap map = element.attributes();
            QVector<QDomAttr> attributes;
            attributes.reserve(map.count());
            for (int i = 0; i < map.count(); ++i)
                attributes.append(map.item(i).toAttr());
            std::sort(attributes.begin(), attributes.end(), [](const QDomAttr& left, const QDomAttr& right) { return left.nodeName() < right.nodeName(); });

            QStringList declaredPrefixes;
            for (const QDomAttr& attribute : qAsConst(attributes)) {
                m_text += QLatin1Char(' ') + attribute.nodeName() + QLatin1String("=\"");
                writeEscaped(attribute.value(), Context::Attribute);
                m_text += QLatin1Char('"');
                const QString prefix = attribute.prefix();
                if (!attribute.namespaceURI().isNull() && prefix != element.prefix() && !declaredPrefixes.contains(prefix)) {
                    declaredPrefixes.append(prefix);
                    writeNamespaceDeclaration(prefix, attribute.namespaceURI());
                }
            }
        }

        void writeNamespaceDeclaration(const QString& prefix, const QString& namespaceUri)
        {
            m_text += prefix.isEmpty() ? QStringLiteral(" xmlns=\"") : QLatin1String(" xmlns:") + prefix + QLatin1String("=\"");
            writeEscaped(namespaceUri, Context::Attribute);
            m_text += QLatin1Char('"');
        }

        void writeDoctype(const QDomDocumentType& doctype)
        {
            if (doctype.name().isEmpty())
                return;
            QString text;
            QTextStream stream(&text);
            doctype.save(stream, 0);
            stream.flush();
            m_text += text;
        }

        void endLineUnlessTextFollows(const QDomNode& node)
        {
            if (!node.nextSibling().isText())
                m_text += QLatin1Char('\n');
        }

        static QString instructionData(const QDomNode& instruction)
        {
            if (!isDeclaration(instruction))
                return instruction.nodeValue();
            const PseudoAttributes attributes = pseudoAttributes(instruction.nodeValue());
            if (attributes.isEmpty())
                return instruction.nodeValue();
            QStringList parts;
            for (const auto& attribute : attributes)
                parts.append(attribute.first + QLatin1String("=\"") + attribute.second + QLatin1Char('"'));
            return parts.join(QLatin1Char(' '));
        }

        void writeReference(uint codePoint) { m_text += QLatin1String("&#x") + QString::number(codePoint, 16) + QLatin1Char(';'); }

        void writeEscaped(const QString& text, Context context)
        {
            const bool allEncodable = m_codec->canEncode(text);
            const bool attribute = context == Context::Attribute;
            for (int i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('<'))
                    m_text += QLatin1String("&lt;");
                else if (c == QLatin1Char('&'))
                    m_text += QLatin1String("&amp;");
                else if (c == QLatin1Char('>') && i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']'))
                    m_text += QLatin1String("&gt;");
                else if (attribute && c == QLatin1Char('"'))
                    m_text += QLatin1String("&quot;");
                else if (attribute && c == QLatin1Char('\n'))
                    writeReference(0xa);
                else if (attribute && c == QLatin1Char('\t'))
                    writeReference(0x9);
                else if (c == QLatin1Char('\r'))
                    writeReference(0xd);
                else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                    const QString pair = text.mid(i, 2);
                    if (allEncodable || m_codec->canEncode(pair))
                        m_text += pair;
                    else
                        writeReference(QChar::surrogateToUcs4(c, text.at(i + 1)));
                    ++i;
                } else if (c.isSurrogate())
                    writeReference(QChar::ReplacementCharacter);
                else if (allEncodable || m_codec->canEncode(c))
                    m_text += c;
                else
                    writeReference(c.unicode());
            }
        }

        QTextCodec* m_codec;
        QString m_text;
        int m_longestStartTag = 0;
    };

    void collectElements(const QDomNode& parent, QVector<QDomElement>& elements)
    {
        for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            elements.append(child);
            collectElements(child, elements);
        }
    }

    // QDom drops text made only of blanks even where it is an element's whole content, so that
    // <Sp> </Sp> would come back as <Sp/>. Such a value is put back from a second reading of the
    // same input; blanks between elements stay dropped.
    void restoreBlankValues(QDomDocument& document, QXmlStreamReader& reader)
    {
        QVector<QDomElement> elements;
        collectElements(document, elements);
        struct OpenElement {
            int index;
            bool holdsElements;
            bool holdsOtherText;
            QString blanks;
        };
        QVector<OpenElement> open;
        int next = 0;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (!open.isEmpty())
                    open.last().holdsElements = true;
                open.append({ next++, false, false, QString() });
                break;
            case QXmlStreamReader::Characters:
                if (open.isEmpty())
                    break;
                if (!reader.isCDATA() && reader.text().trimmed().isEmpty())
                    open.last().blanks += reader.text();
                else
                    open.last().holdsOtherText = true;
                break;
            case QXmlStreamReader::EndElement: {
                const OpenElement element = open.takeLast();
                if (element.holdsElements || element.holdsOtherText || element.blanks.isEmpty() || element.index >= elements.size())
                    break;
                QDomElement target = elements.at(element.index);
                if (!target.hasChildNodes())
                    target.appendChild(document.createTextNode(element.blanks));
                break;
            }
            default:
                break;
            }
        }
    }

    struct ParseError {
        QString message;
        int line = 0;
        int column = 0;
    };

    void failAt(const QXmlStreamReader& reader, const QString& message, ParseError* error)
    {
        if (!error)
            return;
        error->message = message;
        error->line = static_cast<int>(reader.lineNumber());
        error->column = static_cast<int>(reader.columnNumber());
    }

    void failAt(const QString& text, int position, const QString& message, ParseError* error)
    {
        if (!error)
            return;
        const int lineStart = text.lastIndexOf(QLatin1Char('\n'), position) + 1;
        error->message = message;
        error->line = text.leftRef(position).count(QLatin1Char('\n')) + 1;
        error->column = position - lineStart + 1;
    }

    // The codec that Qt's stream reader starts with: by the byte order mark or the first
    // characters, else UTF-8.
    QTextCodec* initialCodec(const QByteArray& bytes)
    {
        int mib = 106;
        if (bytes.size() >= 4) {
            const auto byte = [&bytes](int i) { return static_cast<uchar>(bytes.at(i)); };
            if ((byte(0) == 0 && byte(1) == 0 && byte(2) == 0xfe && byte(3) == 0xff) || (byte(0) == 0xff && byte(1) == 0xfe && byte(2) == 0 && byte(3) == 0))
                mib = 1017;
            else if (byte(0) == 0x3c && byte(1) == 0 && byte(2) == 0 && byte(3) == 0)
                mib = 1019;
            else if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == 0x3c)
                mib = 1018;
            else if ((byte(0) == 0xfe && byte(1) == 0xff) || (byte(0) == 0xff && byte(1) == 0xfe))
                mib = 1015;
            else if (byte(0) == 0x3c && byte(1) == 0)
                mib = 1014;
            else if (byte(0) == 0 && byte(1) == 0x3c)
                mib = 1013;
        }
        return QTextCodec::codecForMib(mib);
    }

    // Decodes all of the bytes, a byte order mark left out; false where the codec meets bytes it
    // cannot decode, which Qt's stream reader refuses.
    bool decodeAll(QTextCodec* codec, const QByteArray& bytes, QString& text)
    {
        QTextCodec::ConverterState state;
        text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        return state.invalidChars == 0;
    }

    // The text as Qt's stream reader decodes the bytes: with the codec it starts with, then, from
    // the start again, in the encoding that the declaration names. The reader is handed this text,
    // so that the limits are checked on exactly what it parses.
    bool decodeAsDeclared(const QByteArray& bytes, QString& text, ParseError* error)
    {
        QTextCodec* const codec = initialCodec(bytes);
        bool decoded = decodeAll(codec, bytes, text);
        if (text.startsWith(QLatin1String("<?xml"))) {
            const int end = text.indexOf(QLatin1String("?>"));
            const PseudoAttributes attributes = pseudoAttributes(text.mid(5, end < 0 ? -1 : end - 5));
            const auto encoding = std::find_if(
                attributes.cbegin(), attributes.cend(), [](const QPair<QString, QString>& attribute) { return attribute.first == QLatin1String("encoding"); });
            // A name that Qt cannot find is an error that the reader reports.
            QTextCodec* const declared = encoding == attributes.cend() ? nullptr : QTextCodec::codecForName(encoding->second.toLatin1());
            if (declared && declared != codec)
                decoded = decodeAll(declared, bytes, text);
        }
        if (!decoded)
            failAt(text, std::max(0, text.indexOf(QChar::ReplacementCharacter)), QStringLiteral("Encountered incorrectly encoded content."), error);
        // Handed text, Qt's reader would take this second mark for the first and drop it.
        else if (text.startsWith(QChar::ByteOrderMark))
            failAt(text, 0, QStringLiteral("a second byte order mark"), error);
        return decoded && !text.startsWith(QChar::ByteOrderMark);
    }

    bool startsAt(const QString& text, int position, QLatin1String literal) { return text.midRef(position, literal.size()) == literal; }

    // Walks from @p from to the ">" that ends a tag or declaration, over quoted values, and hands
    // each character on the way, the ">" included, to @p visit with its position and whether it is
    // quoted. The position of the ">", or -1 when the text ends first or @p visit answers false.
    template <typename Visit> int endOfMarkup(const QString& text, int from, Visit visit)
    {
        QChar quote;
        for (int i = from; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (!visit(i, c, !quote.isNull()))
                return -1;
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                return i;
            }
        }
        return -1;
    }

    // Qt's reader compares each attribute of a start tag with every one before it, and the writer
    // reaches each attribute through a walk from the first: both take time in the square of one
    // element's attributes (20,000 empty ones, a 189 KB file, held start-up back for 14 s). So the
    // start tags are measured here, in one pass over the text, before the reader sees it. Comments,
    // sections, instructions and end tags are stepped over as the reader reads them; where the text
    // stops being XML the scan stops, since the reader stops there too. A document type declaration
    // with an internal subset is refused: its entities and attribute defaults put elements and
    // attributes into the document that no scan of the text sees (20,000 declared defaults took 3 s).
    bool startTagsWithinLimits(const QString& text, ParseError* error)
    {
        QString refusal;
        int position = 0;
        while ((position = text.indexOf(QLatin1Char('<'), position)) >= 0) {
            int end = -1;
            if (startsAt(text, position, QLatin1String("<!--"))) {
                end = text.indexOf(QLatin1String("-->"), position + 4);
                end = end < 0 ? -1 : end + 2;
            } else if (startsAt(text, position, QLatin1String("<![CDATA["))) {
                end = text.indexOf(QLatin1String("]]>"), position + 9);
                end = end < 0 ? -1 : end + 2;
            } else if (startsAt(text, position, QLatin1String("<?"))) {
                end = text.indexOf(QLatin1String("?>"), position + 2);
                end = end < 0 ? -1 : end + 1;
            } else if (startsAt(text, position, QLatin1String("</"))) {
                end = text.indexOf(QLatin1Char('>'), position + 2);
            } else if (startsAt(text, position, QLatin1String("<!DOCTYPE"))) {
                end = endOfMarkup(text, position, [&refusal](int, QChar c, bool quoted) {
                    if (quoted || c != QLatin1Char('['))
                        return true;
                    refusal = QStringLiteral("a document type declaration with an internal subset");
                    return false;
                });
            } else if (!startsAt(text, position, QLatin1String("<!"))) {
                int attributes = 0;
                end = endOfMarkup(text, position, [&refusal, &attributes, position](int i, QChar c, bool quoted) {
                    if (i - position >= GenericDS::MaxStartTagLength)
                        refusal = QStringLiteral("a start tag longer than %1 characters").arg(GenericDS::MaxStartTagLength);
                    else if (!quoted && c == QLatin1Char('=') && ++attributes > GenericDS::MaxAttributes)
                        refusal = QStringLiteral("an element with more than %1 attributes").arg(GenericDS::MaxAttributes);
                    return refusal.isEmpty();
                });
            }
            if (!refusal.isEmpty()) {
                failAt(text, position, refusal, error);
                return false;
            }
            if (end < 0)
                return true;
            position = end + 1;
        }
        return true;
    }

    bool hasUndecodableName(const QXmlStreamReader& reader)
    {
        if (reader.qualifiedName().contains(QChar::ReplacementCharacter))
            return true;
        const QXmlStreamAttributes attributes = reader.attributes();
        return std::any_of(attributes.cbegin(), attributes.cend(),
            [](const QXmlStreamAttribute& attribute) { return attribute.qualifiedName().contains(QChar::ReplacementCharacter); });
    }

    // Reads ahead once, without building anything, so that a hostile document is refused before
    // Qt's DOM builder spends minutes on it (Qt's parser slows down with the square of the depth and
    // the writer recurses per level) or hundreds of megabytes (a million empty siblings, 4 MB, took
    // 513 MB). A syntax error is left to the builder to report.
    bool withinLimits(const QString& text, bool namespaceProcessing, ParseError* error)
    {
        if (!startTagsWithinLimits(text, error))
            return false;
        QXmlStreamReader reader(text);
        reader.setNamespaceProcessing(namespaceProcessing);
        int depth = 0;
        qint64 nodes = 0;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > GenericDS::MaxNesting) {
                    failAt(reader, QStringLiteral("elements nested deeper than %1 levels").arg(GenericDS::MaxNesting), error);
                    return false;
                }
                // A byte the declared encoding cannot decode would be written back as another name.
                if (hasUndecodableName(reader)) {
                    failAt(reader, QStringLiteral("a name holds bytes that the declared encoding cannot decode"), error);
                    return false;
                }
                nodes += 1 + reader.attributes().size();
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (!reader.isWhitespace())
                    ++nodes;
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
            case QXmlStreamReader::EntityReference:
                ++nodes;
                break;
            default:
                break;
            }
            if (nodes > GenericDS::MaxNodes) {
                failAt(reader, QStringLiteral("more than %1 elements, attributes and other nodes").arg(GenericDS::MaxNodes), error);
                return false;
            }
        }
        return true;
    }

    // Through a stream reader: QDom's own parser reads a character reference outside the Basic
    // Multilingual Plane as the wrong character. Namespace declarations stay ordinary attributes,
    // so that they are written back as they came.
    bool parseBytes(const QByteArray& bytes, QDomDocument& document, ParseError& error)
    {
        QString text;
        if (!decodeAsDeclared(bytes, text, &error) || !withinLimits(text, false, &error))
            return false;
        QXmlStreamReader reader(text);
        reader.setNamespaceProcessing(false);
        if (!document.setContent(&reader, false, &error.message, &error.line, &error.column))
            return false;
        QXmlStreamReader again(text);
        again.setNamespaceProcessing(false);
        restoreBlankValues(document, again);
        return true;
    }

    bool isBlank(const QString& text)
    {
        return std::all_of(text.cbegin(), text.cend(),
            [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); });
    }

    struct Shape {
        int depth = 0;
        qint64 nodes = 0;
        int mostAttributes = 0;
    };

    // The deepest nesting, the nodes counted as withinLimits() counts them and the most attributes
    // of one element, walked without recursion.
    Shape shapeOf(const QDomDocument& document)
    {
        Shape shape;
        int depth = 0;
        QDomNode node = document.firstChild();
        while (!node.isNull()) {
            if (node.isElement()) {
                shape.depth = std::max(shape.depth, depth + 1);
                const int attributes = node.attributes().count();
                shape.mostAttributes = std::max(shape.mostAttributes, attributes);
                shape.nodes += 1 + attributes;
            } else if (node.isCDATASection() || node.isComment() || node.isProcessingInstruction() || node.isEntityReference()
                || (node.isText() && !isBlank(node.nodeValue()))) {
                ++shape.nodes;
            }
            if (node.isElement() && node.hasChildNodes()) {
                node = node.firstChild();
                ++depth;
                continue;
            }
            while (!node.isNull() && node.nextSibling().isNull()) {
                node = node.parentNode();
                --depth;
                if (node.isDocument() || depth < 0)
                    return shape;
            }
            if (!node.isNull())
                node = node.nextSibling();
        }
        return shape;
    }

    // What SaveXML() writes, or, with the reason in refusal, nothing when loading it would be
    // refused: a store must never write a file that it cannot load again. The limits are checked
    // before writing, which recurses per level and walks each element's attributes from the first
    // for every one of them.
    QByteArray serialiseWithinLimits(const QDomDocument& document, QString& refusal)
    {
        const Shape shape = shapeOf(document);
        if (shape.depth > GenericDS::MaxNesting)
            refusal = QStringLiteral("elements nested deeper than %1 levels").arg(GenericDS::MaxNesting);
        else if (shape.mostAttributes > GenericDS::MaxAttributes)
            refusal = QStringLiteral("an element with more than %1 attributes").arg(GenericDS::MaxAttributes);
        else if (shape.nodes > GenericDS::MaxNodes)
            refusal = QStringLiteral("more than %1 elements, attributes and other nodes").arg(GenericDS::MaxNodes);
        if (!refusal.isEmpty())
            return QByteArray();
        DocumentWriter writer(declaredCodec(document));
        const QByteArray written = writer.write(document);
        if (writer.longestStartTag() > GenericDS::MaxStartTagLength)
            refusal = QStringLiteral("a start tag longer than %1 characters").arg(GenericDS::MaxStartTagLength);
        else if (written.size() > File::DocumentLimit)
            refusal = QStringLiteral("more than %1 bytes").arg(File::DocumentLimit);
        return refusal.isEmpty() ? written : QByteArray();
    }

    // A document is taken only when what SaveXML() would write reads back as the same document:
    // a store must never write a file that it cannot load again, nor one that loads as less.
    bool parseFaithfully(const QByteArray& bytes, QDomDocument& document, ParseError& error)
    {
        if (!parseBytes(bytes, document, error))
            return false;
        QString refusal;
        const QByteArray written = serialiseWithinLimits(document, refusal);
        // A file as SaveXML() writes it, as the tool's own files are, reads back as itself: a
        // second parse would repeat the first, and the check's cost doubled every load at start.
        if (refusal.isEmpty() && written == bytes)
            return true;
        QDomDocument reread;
        ParseError rereadError;
        if (!refusal.isEmpty() || !parseBytes(written, reread, rereadError) || serialiseWithinLimits(reread, refusal) != written) {
            error = ParseError { QStringLiteral("the document cannot be written back as it was read"), 0, 0 };
            return false;
        }
        return true;
    }

}

struct GenericDS::Document {
    QDomDocument dom;
    // Counts the changes to which elements the document holds, so that a list of children
    // knows when it is out of date.
    quint64 elementChanges = 0;
};

struct GenericDS::ChildIndex {
    QDomElement parent;
    quint64 elementChanges = 0;
    bool listed = false;
    QVector<QDomElement> children;
};

GenericDS::GenericDS()
    : m_element(std::make_shared<QDomElement>())
    , m_document(std::make_shared<Document>())
{
}

GenericDS::GenericDS(const QDomElement& element, const std::shared_ptr<Document>& document)
    : m_element(std::make_shared<QDomElement>(element))
    , m_document(document)
{
}

GenericDS::GenericDS(const GenericDS& other) = default;

GenericDS& GenericDS::operator=(const GenericDS& other) = default;

GenericDS::~GenericDS() = default;

GenericDS GenericDS::handleOn(const QDomElement& element) const { return GenericDS(element, m_document); }

void GenericDS::elementsChanged() { ++m_document->elementChanges; }

// Walking the siblings up to the index on every call made the callers' loops over all children
// quadratic: a file of 20,000 keys took half a minute to read.
const GenericDS::ChildIndex& GenericDS::childIndex() const
{
    if (!m_childIndex)
        m_childIndex = std::make_shared<ChildIndex>();
    ChildIndex& index = *m_childIndex;
    if (index.listed && index.parent == *m_element && index.elementChanges == m_document->elementChanges)
        return index;
    index.parent = *m_element;
    index.elementChanges = m_document->elementChanges;
    index.listed = true;
    index.children.clear();
    for (QDomElement child = m_element->firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        index.children.append(child);
    return index;
}

bool GenericDS::loadXML(const QString& path)
{
    if (path.isNull())
        return false;
    // A store whose save was cut short while it was rewritten in place holds its old content again.
    File::RecoverSave(path);
    // Line ends are left to the parser, which reads a carriage return and line feed pair, and a
    // lone carriage return, as one line feed.
    const std::optional<QByteArray> content = File::ReadRegular(path, File::DocumentLimit);
    if (!content)
        return false;

    QDomDocument document;
    ParseError error;
    if (!parseFaithfully(*content, document, error)) {
        qCWarning(lcQuillonCore, "%s does not parse at line %d, column %d: %s", qUtf8Printable(path), error.line, error.column, qUtf8Printable(error.message));
        document = QDomDocument();
    }
    m_document->dom = document;
    *m_element = document.documentElement();
    elementsChanged();
    return true;
}

bool GenericDS::loadXmlString(const QString& xml)
{
    if (!withinLimits(xml, true, nullptr))
        return false;
    QXmlStreamReader reader(xml);
    QDomDocument document;
    if (!document.setContent(&reader, true))
        return false;
    QXmlStreamReader again(xml);
    restoreBlankValues(document, again);
    m_document->dom = document;
    *m_element = document.documentElement();
    elementsChanged();
    return true;
}

bool GenericDS::SaveXML(const QString& path, File::SaveStep* failedStep)
{
    QString refusal;
    const QByteArray content = serialiseWithinLimits(m_document->dom, refusal);
    if (!refusal.isEmpty()) {
        qCWarning(lcQuillonCore, "Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(refusal));
        if (failedStep)
            *failedStep = File::SaveStep::Writing;
        return false;
    }
    return File::Save(path, content, failedStep);
}

bool GenericDS::CreateASRoot(const QString& name)
{
    QDomDocument& document = m_document->dom;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    *m_element = document.createElement(name);
    document.appendChild(*m_element);
    elementsChanged();
    return true;
}

QString GenericDS::GetName() const { return m_element->tagName(); }

int GenericDS::GetChildrenCount() const { return childIndex().children.size(); }

GenericDS GenericDS::GetChild(int index) const
{
    const QVector<QDomElement>& children = childIndex().children;
    return handleOn(index >= 0 && index < children.size() ? children.at(index) : QDomElement());
}

GenericDS GenericDS::GetChildByName(const QString& name) const
{
    if (!m_element->hasChildNodes())
        return handleOn(QDomElement());
    return handleOn(m_element->elementsByTagName(name).item(0).toElement());
}

bool GenericDS::hasChild(const QString& name) const { return !m_element->firstChildElement(name).isNull(); }

GenericDS GenericDS::CreateChild(const QString& name)
{
    if (m_element->isNull())
        return handleOn(QDomElement());
    QDomElement child = m_element->ownerDocument().createElement(name);
    m_element->appendChild(child);
    elementsChanged();
    return handleOn(child);
}

bool GenericDS::RemoveChild(const QString& name)
{
    // QDom leaves a node that is not a direct child in place.
    m_element->removeChild(*GetChildByName(name).m_element);
    elementsChanged();
    return true;
}

bool GenericDS::RemoveChild(int index)
{
    const QDomElement child = *GetChild(index).m_element;
    if (child.isNull())
        return false;
    m_element->removeChild(child);
    elementsChanged();
    return true;
}

bool GenericDS::SetValue(const QString& value)
{
    if (m_element->isNull())
        return false;
    for (QDomNode child = m_element->firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            child.toText().setData(value);
            return true;
        }
    }
    m_element->appendChild(m_element->ownerDocument().createTextNode(value));
    return true;
}

bool GenericDS::GetValue(QString& value) const
{
    for (QDomNode child = m_element->firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            value = child.toText().data();
            return true;
        }
    }
    return false;
}

QString GenericDS::GetValue() const
{
    QString value;
    GetValue(value);
    return value;
}

bool GenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_element->isNull())
        return false;
    m_element->setAttribute(name, value);
    return true;
}

QString GenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_element->isNull() ? defaultValue : m_element->attribute(name, defaultValue);
}

}
