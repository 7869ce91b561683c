#ifndef QUILLON_TEXTEDIT_TEXTEDIT_H
#define QUILLON_TEXTEDIT_TEXTEDIT_H

#include "quillon_export.h"

#include <QTextEdit>

class QTextCodec;

namespace kelui {

/**
 * A multi-line edit with the toolkit's scroll bars, in which Tab moves the focus. Its content can
 * be limited to a number of bytes in the toolkit's text codec (taken when the edit is built): after
 * every change, characters before the cursor are removed, newest first, until the text fits, and
 * the text is put back as plain text. SignalTextChanged() reports every change with the plain text
 * that remains.
 */
class QUILLON_EXPORT TextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr);
    TextEdit(const QString& text, QWidget* parent = nullptr);
    ~TextEdit() override;

    /** The limit in bytes; −1, the default, removes it. The present text is measured at its next change. */
    void SetMaxTextLength(int bytes);

    /**
     * Shortens text to fit `maxBytes` in `codec`: characters before `cursor` go first, newest first,
     * and when none is left before it, characters from the end. A character is never split. Moves
     * `cursor` with the removals.
     */
    static QString fitToByteLimit(const QString& text, int& cursor, int maxBytes, QTextCodec* codec);

Q_SIGNALS:
    void SignalTextChanged(const QString& text);

private Q_SLOTS:
    void OnTextChanged();

private:
    void setup();

    int m_maxTextLength = -1;
    QTextCodec* m_textCodec = nullptr;
    QMetaObject::Connection m_textChangedConnection;
};

}

#endif
