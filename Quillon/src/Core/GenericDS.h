#ifndef QUILLON_CORE_GENERICDS_H
#define QUILLON_CORE_GENERICDS_H

#include "quillon_export.h"

#include "Core/File.h"

#include <QString>

#include <memory>

class QDomElement;

namespace kelui {

/**
 * A handle on an XML document and on one element of it, the current element.
 *
 * Copies share the document and the current element: loading or re-rooting through one copy
 * changes what the others see. The handles that GetChild(), GetChildByName() and CreateChild()
 * return have their own current element on the same document; when nothing is found their
 * element is null, and every operation on a null element does nothing and answers false, 0,
 * an empty string, the default value or another null handle.
 *
 * Files are read in the encoding they declare and written in the encoding that the document's
 * XML declaration names (GB2312 for documents made with CreateASRoot(), UTF-8 without a
 * declaration); characters that encoding cannot carry are written as character references.
 * Each element starts a line of its own, without indentation; an element whose first child is
 * text stays on one line with its text and end tag; lines end in "\n".
 */
class QUILLON_EXPORT GenericDS {
public:
    /**
     * Caps on a document that loadXML() and loadXmlString() take and that SaveXML() writes; past
     * them a document is refused at once. No file of this system comes near them: the largest, the
     * standard layout file, holds 292 elements and 1,284 attributes, at most 6 attributes and 79
     * characters in a start tag, and nests 4 levels deep.
     */
    static constexpr int MaxNesting = 256;
    /** Attributes of one element. */
    static constexpr int MaxAttributes = 256;
    /** Characters of one start tag, from its "<" to its ">". */
    static constexpr int MaxStartTagLength = 64 * 1024;
    /** Elements, attributes, comments, instructions and texts other than blanks in one document. */
    static constexpr int MaxNodes = 100000;

    /** An empty document and a null current element. */
    GenericDS();
    GenericDS(const GenericDS& other);
    GenericDS& operator=(const GenericDS& other);
    virtual ~GenericDS();

    /**
     * Reads the file into the document and makes its root the current element. False, and nothing
     * changed, when the path is null or the file cannot be read as File::ReadRegular() reads with
     * File::DocumentLimit (missing, no regular file, or longer); a file that does not parse, that
     * passes a cap above or that holds a document type declaration with an internal subset gives
     * true, an empty document and a logged warning.
     */
    bool loadXML(const QString& path);
    /**
     * Parses the text (namespaces processed); false, and nothing changed, when it does not parse or
     * is refused as loadXML() refuses a file.
     */
    bool loadXmlString(const QString& xml);
    /**
     * Writes the whole document to the file through a temporary file that replaces it only when
     * everything was written; false (the old file intact) when the file cannot be written or its
     * name leads to something other than a regular file, and, with a warning, when loadXML() would
     * refuse what it writes (a cap above, or more than File::DocumentLimit bytes). @p failedStep,
     * when given, receives File::Save()'s step of a failure, which tells what the file holds.
     */
    bool SaveXML(const QString& path, File::SaveStep* failedStep = nullptr);
    /**
     * Appends the declaration <?xml version="1.0" encoding="GB2312"?> and a new element with the
     * name, which becomes the current element. The document is not cleared first.
     */
    bool CreateASRoot(const QString& name);

    QString GetName() const;
    /**
     * The number of child elements (text and other nodes are not counted). The children are
     * listed once per handle and kept until the document's elements change, so that a loop of
     * GetChildrenCount() and GetChild(i) costs one walk over them.
     */
    int GetChildrenCount() const;
    /** The index-th child element, counting elements only; in constant time, as GetChildrenCount(). */
    GenericDS GetChild(int index) const;
    /** The first descendant element with the tag name, in document order. */
    GenericDS GetChildByName(const QString& name) const;
    /** True when a direct child element has the tag name. */
    bool hasChild(const QString& name) const;
    /** Appends a new child element and answers a handle on it. */
    GenericDS CreateChild(const QString& name);
    /**
     * Removes the first descendant with the tag name when it is a direct child (a deeper first
     * match stays); always true.
     */
    bool RemoveChild(const QString& name);
    /** Removes the index-th child element; false when there is none. */
    bool RemoveChild(int index);

    /** Sets the first text child's data, or appends a text child; false for a null element. */
    bool SetValue(const QString& value);
    /** Copies the first text child's data into value; false (value untouched) without one. */
    bool GetValue(QString& value) const;
    /** The first text child's data, or an empty string. */
    QString GetValue() const;
    bool SetAttribute(const QString& name, const QString& value);
    QString GetAttribute(const QString& name, const QString& defaultValue = QString()) const;

private:
    struct Document;
    struct ChildIndex;

    GenericDS(const QDomElement& element, const std::shared_ptr<Document>& document);
    GenericDS handleOn(const QDomElement& element) const;
    const ChildIndex& childIndex() const;
    void elementsChanged();

    std::shared_ptr<QDomElement> m_element;
    std::shared_ptr<Document> m_document;
    mutable std::shared_ptr<ChildIndex> m_childIndex;
};

}

#endif
