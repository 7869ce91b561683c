#include "Widgets/WidgetComboBox.h"

#include <QResizeEvent>

namespace kelui {

HeightItemDelegate::HeightItemDelegate(int height, QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_height(height)
{
}

HeightItemDelegate::~HeightItemDelegate() = default;

void HeightItemDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const { }

QSize HeightItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return QSize(1, m_height); }

WidgetComboBox::WidgetView::WidgetView(QWidget* parent)
    : QListView(parent)
{
}

WidgetComboBox::WidgetView::~WidgetView()
{
    // The shown widget goes with the viewport, after this part of the view: it may no longer report to it.
    for (QObject* child : viewport()->children())
        disconnect(child, &QObject::destroyed, this, &WidgetView::editorDestroyed);
    delete m_delegate;
}

void WidgetComboBox::WidgetView::setWidget(QWidget* widget, int height)
{
    Q_ASSERT_X(model(), "WidgetComboBox::WidgetView::setWidget", "model() != NULL");
    Q_ASSERT_X(widget, "WidgetComboBox::WidgetView::setWidget", "w != NULL");
    if (!model() || !widget)
        return;

    // Removing the row would make the view delete the widget it shows, the same one included.
    const bool sameWidget = model()->rowCount() == 1 && indexWidget(model()->index(0, 0)) == widget;
    if (!sameWidget) {
        while (model()->rowCount() > 0)
            model()->removeRow(0);
        model()->insertRow(0);
    }
    auto* delegate = new HeightItemDelegate(height);
    setItemDelegateForRow(0, delegate);
    delete m_delegate;
    m_delegate = delegate;
    if (!sameWidget) {
        setIndexWidget(model()->index(0, 0), widget);
        // The widget is not ours: deleted elsewhere, Qt's view would go on laying it out.
        connect(widget, &QObject::destroyed, this, &WidgetView::editorDestroyed, Qt::UniqueConnection);
    }
    doItemsLayout();
}

WidgetComboBox::WidgetComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_view(new WidgetView(this))
{
    setView(m_view);
}

WidgetComboBox::~WidgetComboBox() = default;

void WidgetComboBox::setComboWidget(QWidget* widget, int height)
{
    if (!widget)
        return;
    m_view->setWidget(widget, height);
    widget->setFixedHeight(height);
    m_view->setFixedHeight(height);
    m_comboWidget = widget;
}

void WidgetComboBox::setComboWidget(QWidget* widget) { setComboWidget(widget, 28); }

void WidgetComboBox::resizeEvent(QResizeEvent* event)
{
    if (m_comboWidget)
        m_comboWidget->setFixedWidth(event->size().width());
    QComboBox::resizeEvent(event);
}

}
