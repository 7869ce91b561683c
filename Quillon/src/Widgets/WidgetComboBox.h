#ifndef QUILLON_WIDGETS_WIDGETCOMBOBOX_H
#define QUILLON_WIDGETS_WIDGETCOMBOBOX_H

#include "quillon_export.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QListView>
#include <QPointer>

namespace kelui {

/** A delegate that paints nothing and makes every row it serves `height` pixels high. */
class QUILLON_EXPORT HeightItemDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    explicit HeightItemDelegate(int height, QObject* parent = nullptr);
    ~HeightItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_height;
};

/**
 * A combo box whose drop-down shows one widget of a fixed height in place of a list of texts. The
 * widget is as wide as the combo box. The drop-down's view takes the widget over, as Qt's views do
 * with index widgets: a widget replaced by another one is deleted.
 */
class QUILLON_EXPORT WidgetComboBox : public QComboBox {
    Q_OBJECT

public:
    class WidgetView;

    explicit WidgetComboBox(QWidget* parent = nullptr);
    ~WidgetComboBox() override;

public Q_SLOTS:
    /** Shows the widget in the drop-down, `height` pixels high. Null is refused. */
    void setComboWidget(QWidget* widget, int height);
    /** The same with the height 28. */
    void setComboWidget(QWidget* widget);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WidgetView* m_view;
    QPointer<QWidget> m_comboWidget;
};

/** The drop-down of WidgetComboBox: one row holding the widget. */
class QUILLON_EXPORT WidgetComboBox::WidgetView : public QListView {
    Q_OBJECT

public:
    explicit WidgetView(QWidget* parent = nullptr);
    ~WidgetView() override;

    /**
     * Makes the model one empty row showing `widget`, `height` pixels high, with a new row delegate.
     * Needs a model; null is refused. Giving the widget already shown only changes the height.
     */
    void setWidget(QWidget* widget, int height);

private:
    HeightItemDelegate* m_delegate = nullptr;
};

}

#endif
