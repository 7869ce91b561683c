#include "Core/GenericDS.h"

#include "Core/CoreLogging.h"
#include "Core/File.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

namespace kelui {

namespace {

    using PseudoAttributes = QVector<QPair<QString, QString>>;

    // The pseudo-attributes of an XML declaration; QDom keeps them with single quotes.
    PseudoAttributes pseudoAttributes(const QString& declaration)
    {
        static const QRegularExpression attribute(QStringLiteral("(\\w+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
        PseudoAttributes attributes;
        QRegularExpressionMatchIterator matches = attribute.globalMatch(declaration);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            attributes.append({ match.captured(1), match.captured(2) + match.captured(3) });
        }
        return attributes;
    }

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
            m_text += QLatin1Char('<') + name;
            if (!element.namespaceURI().isNull())
                writeNamespaceDeclaration(element.prefix(), element.namespaceURI());
            writeAttributes(element);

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

    // No file of this system nests anywhere near this deep; a deeper one is hostile. Qt's parser
    // slows down with the square of the depth and the writer recurses per level.
    constexpr int kMaxNesting = 256;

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

    bool hasUndecodableName(const QXmlStreamReader& reader)
    {
        if (reader.qualifiedName().contains(QChar::ReplacementCharacter))
            return true;
        const QXmlStreamAttributes attributes = reader.attributes();
        return std::any_of(attributes.cbegin(), attributes.cend(),
            [](const QXmlStreamAttribute& attribute) { return attribute.qualifiedName().contains(QChar::ReplacementCharacter); });
    }

    // Reads ahead once, without building anything, so that a hostile document is refused before
    // Qt's DOM builder spends minutes on it. A syntax error is left to the builder to report.
    bool withinLimits(QXmlStreamReader& reader, bool checkNames, ParseError* error)
    {
        int depth = 0;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxNesting) {
                    failAt(reader, QStringLiteral("elements nested deeper than %1 levels").arg(kMaxNesting), error);
                    return false;
                }
                // A byte the declared encoding cannot decode would be written back as another name.
                if (checkNames && hasUndecodableName(reader)) {
                    failAt(reader, QStringLiteral("a name holds bytes that the declared encoding cannot decode"), error);
                    return false;
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
            }
        }
        return true;
    }

    // Through a stream reader: QDom's own parser reads a character reference outside the Basic
    // Multilingual Plane as the wrong character. Namespace declarations stay ordinary attributes,
    // so that they are written back as they came.
    bool parseBytes(const QByteArray& bytes, QDomDocument& document, ParseError& error)
    {
        QXmlStreamReader scan(bytes);
        scan.setNamespaceProcessing(false);
        if (!withinLimits(scan, true, &error))
            return false;
        QXmlStreamReader reader(bytes);
        reader.setNamespaceProcessing(false);
        if (!document.setContent(&reader, false, &error.message, &error.line, &error.column))
            return false;
        QXmlStreamReader again(bytes);
        again.setNamespaceProcessing(false);
        restoreBlankValues(document, again);
        return true;
    }

    QByteArray serialise(const QDomDocument& document) { return DocumentWriter(declaredCodec(document)).write(document); }

    // A document is taken only when what SaveXML() would write reads back as the same document:
    // a store must never write a file that it cannot load again, nor one that loads as less.
    bool parseFaithfully(const QByteArray& bytes, QDomDocument& document, ParseError& error)
    {
        if (!parseBytes(bytes, document, error))
            return false;
        const QByteArray written = serialise(document);
        QDomDocument reread;
        ParseError rereadError;
        if (!parseBytes(written, reread, rereadError) || serialise(reread) != written) {
            error = ParseError { QStringLiteral("the document cannot be written back as it was read"), 0, 0 };
            return false;
        }
        return true;
    }

    // The deepest element nesting, walked without recursion.
    int nestingDepth(const QDomDocument& document)
    {
        int depth = 0;
        int deepest = 0;
        QDomNode node = document.firstChild();
        while (!node.isNull()) {
            if (node.isElement())
                deepest = std::max(deepest, depth + 1);
            if (node.isElement() && node.hasChildNodes()) {
                node = node.firstChild();
                ++depth;
                continue;
            }
            while (!node.isNull() && node.nextSibling().isNull()) {
                node = node.parentNode();
                --depth;
                if (node.isDocument() || depth < 0)
                    return deepest;
            }
            if (!node.isNull())
                node = node.nextSibling();
        }
        return deepest;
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
    QXmlStreamReader scan(xml);
    if (!withinLimits(scan, true, nullptr))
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

bool GenericDS::SaveXML(const QString& path)
{
    if (nestingDepth(m_document->dom) > kMaxNesting) {
        qCWarning(lcQuillonCore, "Cannot write %s: elements nested deeper than %d levels", qUtf8Printable(path), kMaxNesting);
        return false;
    }
    return File::Save(path, serialise(m_document->dom));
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
