#ifndef QUILLON_LINEEDIT_PLACEHOLDLINEEDIT_H
#define QUILLON_LINEEDIT_PLACEHOLDLINEEDIT_H

#include "quillon_export.h"

#include "LineEdit/LineEdit.h"

#include <QString>

namespace kelui {

/**
 * A line edit whose tool tip follows the focus: the focus tool tip while focused, the
 * placeholder text again after losing the focus with an empty text.
 */
class QUILLON_EXPORT PlaceholdLineEdit : public LineEdit {
    Q_OBJECT

public:
    explicit PlaceholdLineEdit(QWidget* parent = nullptr);

    /** The tool tip shown while the edit has the focus; empty clears the tool tip then. */
    void SetToolTips(const QString& toolTip);
    /** Sets the placeholder text and shows it as the tool tip. */
    void setPlaceholderText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_focusToolTip;
};

} // namespace kelui

#endif
