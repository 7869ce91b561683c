#ifndef QUILLON_LINEEDIT_VALIDATELINEEDIT_H
#define QUILLON_LINEEDIT_VALIDATELINEEDIT_H

#include "quillon_export.h"

#include "LineEdit/LineEdit.h"

#include <QRegExp>
#include <QString>

namespace kelui {

/**
 * A line edit that refuses the characters a file name cannot hold (\ / : * ? " < > |): a text
 * holding one, typed, pasted or set by the program, is replaced by the last accepted text and a
 * tool tip naming the characters appears at the edit's top-left corner.
 */
class QUILLON_EXPORT ValidateLineEdit : public LineEdit {
    Q_OBJECT

public:
    explicit ValidateLineEdit(QWidget* parent = nullptr);

    /**
     * Refuses every text in which expression is found, explained by tip in place of the default
     * tip. The current text is not checked again.
     */
    void SetRegExp(const QRegExp& expression, const QString& tip);

public Q_SLOTS:
    void OnTextChanged(const QString& text);

Q_SIGNALS:
    /** Each newly accepted text; not emitted for a refused or an unchanged text. */
    void SignalTextChanged(const QString& text);

private:
    QRegExp m_forbidden;
    QString m_lastText;
    QString m_tip;
    bool m_customTip = false;
};

/** A ValidateLineEdit that refuses the apostrophe as well. */
class QUILLON_EXPORT ValidateLineEditEx : public ValidateLineEdit {
    Q_OBJECT

public:
    explicit ValidateLineEditEx(QWidget* parent = nullptr);
};

} // namespace kelui

#endif
