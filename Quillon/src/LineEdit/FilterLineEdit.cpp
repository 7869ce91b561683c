/*
 * Chains the clear button to the text and the text to the filter signal: a click clears the edit,
 * textChanged follows, and OnTextChanged() reports the empty text.
 */
#include "LineEdit/FilterLineEdit.h"

#include <QIcon>

namespace kelui {

FilterLineEdit::FilterLineEdit(QWidget* parent)
    : FancyLineEdit(parent)
    , m_lastFilterText(text())
{
    const QIcon clearIcon = QIcon::fromTheme(QStringLiteral("edit-clear"), QIcon(QStringLiteral(":/kelui/LineEdit/Images/LineEdit/EditClear.png")));
    SetButtonPixmap(Right, clearIcon.pixmap(16));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    // Set before auto-hide is switched on, which then blanks the button's tip until text appears.
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, &FancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &FilterLineEdit::OnTextChanged);
}

void FilterLineEdit::OnTextChanged()
{
    if (text() == m_lastFilterText)
        return;
    m_lastFilterText = text();
    Q_EMIT SignalFilterChanged(m_lastFilterText);
}

}
