#ifndef QUILLON_LINEEDIT_REGEXPVALIDATOR_H
#define QUILLON_LINEEDIT_REGEXPVALIDATOR_H

#include "quillon_export.h"

#include <QRegExp>
#include <QRegExpValidator>

class QTextCodec;

namespace kelui {

/**
 * Limits a text to a number of bytes in a text codec, so that a field that ends in a fixed-size
 * byte buffer cannot be overfilled with multi-byte characters, and optionally refuses characters.
 *
 * The pattern ".*" (the default) means no pattern: a pure byte limit. Any other pattern lists
 * forbidden characters: the text is acceptable when the pattern matches nowhere in it. A text
 * that breaks either rule loses the character before the cursor and is Intermediate; the line
 * edit validates the shortened text again, so a paste loses characters from the cursor backwards
 * until it fits. With the cursor at the start there is no such character and the change is
 * Invalid. Bytes are counted in the toolkit's text codec at construction (GetGuiTextCodec()).
 */
class QUILLON_EXPORT RegExpValidator : public QRegExpValidator {
    Q_OBJECT

public:
    /** A pure byte limit; -1 means no limit. */
    explicit RegExpValidator(int byteLimit, QObject* parent = nullptr);
    /** Forbidden characters without a byte limit. */
    explicit RegExpValidator(const QRegExp& pattern, QObject* parent = nullptr);
    RegExpValidator(int byteLimit, const QRegExp& pattern, QObject* parent = nullptr);

    /** Counts bytes in the codec from now on; null is refused. */
    void SetTextCodec(QTextCodec* textCodec);
    /**
     * With true, a character the codec cannot encode is refused like a byte past the limit, so
     * that no text reaches the bytes as "?"; false by default.
     */
    void SetRefuseUnencodable(bool refuse);

    State validate(QString& input, int& pos) const override;

private:
    void InitValidator();

    int m_byteLimit;
    QTextCodec* m_textCodec = nullptr;
    bool m_refuseUnencodable = false;
};

}

#endif
