/*
 * Checks each changed text against an expression of forbidden characters and puts the last
 * accepted text back when it matches. All changes come through textChanged into OnTextChanged(),
 * which keeps m_lastText as the state to return to.
 */
#include "LineEdit/ValidateLineEdit.h"

#include "Widgets/ToolTip.h"

#include <QStringList>

namespace kelui {

namespace {

    const QString fileNameCharacters = QStringLiteral("\\/:*?\"<>|");

    // Escapes each character and joins them as alternatives: ":*" becomes (:|\*). The string must
    // not be empty, since "()" matches in every text.
    QRegExp alternationOf(const QString& characters)
    {
        QStringList alternatives;
        for (const QChar character : characters)
            alternatives.append(QRegExp::escape(character));
        return QRegExp(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'), Qt::CaseSensitive, QRegExp::RegExp);
    }

    // The tip names the characters in the order users read them, slash first.
    const QString tipLine = QStringLiteral(" / \\ : * ? \" < > |");

} // namespace

ValidateLineEdit::ValidateLineEdit(QWidget* parent)
    : LineEdit(parent)
    , m_forbidden(alternationOf(fileNameCharacters))
{
    connect(this, &QLineEdit::textChanged, this, &ValidateLineEdit::OnTextChanged);
}

void ValidateLineEdit::SetRegExp(const QRegExp& expression, const QString& tip)
{
    m_forbidden = expression;
    m_tip = tip;
    m_customTip = true;
}

void ValidateLineEdit::OnTextChanged(const QString& text)
{
    if (m_forbidden.indexIn(text) != -1) {
        // With an unchanged expression, this re-enters the slot with the accepted text, which
        // passes the check and stops at the comparison below, so no signal follows.
        setText(m_lastText);
        const QString tip = m_customTip ? m_tip : tr("Input cannot contain any of the following characters:") + QLatin1Char('\n') + tipLine;
        ToolTip::ShowText(mapToGlobal(QPoint(0, 0)), tip, nullptr);
        return;
    }
    if (text == m_lastText)
        return;
    m_lastText = text;
    Q_EMIT SignalTextChanged(text);
}

ValidateLineEditEx::ValidateLineEditEx(QWidget* parent)
    : ValidateLineEdit(parent)
{
    // SetRegExp() replaces the whole expression, so the file name characters are listed again
    // beside the apostrophe.
    SetRegExp(alternationOf(QLatin1Char('\'') + fileNameCharacters),
        tr("Input cannot contain any of the following characters:") + QLatin1Char('\n') + QStringLiteral(" '") + tipLine);
}

} // namespace kelui
