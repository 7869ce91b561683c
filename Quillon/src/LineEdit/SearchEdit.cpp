/*
 * Builds a fixed-height row of a search button and a line edit and passes their signals on as its
 * own. The constructor only creates and wires the two parts; setLayoutDirection() puts them into
 * the layout, at construction and again at each later call. Both parts sit in guarded pointers, so
 * the methods here test them before use and carry on with whichever is left.
 */
#include "LineEdit/SearchEdit.h"

#include "Button/ToolButton.h"
#include "LineEdit/LineEdit.h"
#include "ShareTools/ShareTools.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace kelui {

SearchEdit::SearchEdit(QWidget* parent)
    : QFrame(parent)
    , m_layout(new QHBoxLayout(this))
    , m_searchButton(new ToolButton(this))
    , m_lineEdit(new LineEdit(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchEdit"));
    m_layout->setSpacing(0);
    m_layout->setObjectName(QStringLiteral("horizontalLayout_keluiNM"));
    m_layout->setContentsMargins(4, 0, 4, 0);
    m_searchButton->setObjectName(QStringLiteral("m_btnSerach_keluiNM"));
    m_lineEdit->setObjectName(QStringLiteral("m_lineEditSearchText_keluiNM"));
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchEdit::textChanged);
    connect(m_searchButton, &QAbstractButton::clicked, this, &SearchEdit::signalButtonSearch);
    setMinimumHeight(28);
    setMaximumHeight(28);
    // This call first adds the button and the edit to the layout; without it they would be
    // unmanaged children.
    setLayoutDirection(m_layoutDirection);
}

SearchEdit::~SearchEdit() = default;

QString SearchEdit::text() const { return m_lineEdit ? m_lineEdit->text() : QString(); }

void SearchEdit::setText(const QString& text)
{
    if (m_lineEdit)
        m_lineEdit->setText(text);
}

LineEdit* SearchEdit::lineEdit() const { return m_lineEdit; }

ToolButton* SearchEdit::searchButton() const { return m_searchButton; }

Qt::LayoutDirection SearchEdit::layoutDirection() const { return m_layoutDirection; }

void SearchEdit::setLayoutDirection(Qt::LayoutDirection direction)
{
    m_layoutDirection = direction;
    ShareTools::clearLayout(m_layout);
    // The order of this list is the order in which the layout receives the parts.
    const QList<QWidget*> parts
        = direction == Qt::RightToLeft ? QList<QWidget*> { m_lineEdit, m_searchButton } : QList<QWidget*> { m_searchButton, m_lineEdit };
    for (QWidget* part : parts) {
        // A part deleted by a caller is a null entry here.
        if (part)
            m_layout->addWidget(part);
    }
    Q_EMIT layoutDirectionChanged(direction);
}

void SearchEdit::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Two pixels less than the frame: a height of 28 gives a button of 26 by 26 and an edit 26
    // high.
    const int side = event->size().height() - 2;
    if (m_searchButton)
        m_searchButton->setFixedSize(side, side);
    if (m_lineEdit)
        m_lineEdit->setFixedHeight(side);
}

}
