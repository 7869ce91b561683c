#include "ToolBox/CustomToolBox.h"

#include "ToolBox/CToolBoxButton.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace kelui {

class CustomToolBoxPrivate : public QObject {
public:
    struct Page {
        CToolBoxButton* header = nullptr;
        QWidget* widget = nullptr;
        QMetaObject::Connection widgetDestroyed;
    };

    explicit CustomToolBoxPrivate(CustomToolBox* owner)
        : q(owner)
    {
    }

    bool validIndex(int index) const { return index >= 0 && index < pages.size(); }
    CToolBoxButton* header(int index) const { return validIndex(index) ? pages.at(index).header : nullptr; }

    int indexOfWidget(const QObject* widget) const
    {
        for (int index = 0; index < pages.size(); ++index) {
            if (pages.at(index).widget == widget)
                return index;
        }
        return -1;
    }

    // Open pages share the height; with every page closed the trailing stretch takes it, so that
    // the headers stack at the top at their own height instead of growing into tall slabs.
    QVBoxLayout* newLayout()
    {
        auto* pageLayout = new QVBoxLayout;
        // An application that deleted the box's layout may have set one of its own, which a widget
        // does not give up for another: the pages then go into it, as its last item.
        if (QLayout* own = q->layout()) {
            pageLayout->setParent(own);
            own->addItem(pageLayout);
        } else {
            q->setLayout(pageLayout);
        }
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->setSpacing(0);
        pageLayout->addStretch(0);
        return pageLayout;
    }

    void appendPage(const Page& page)
    {
        layout->insertWidget(layout->count() - 1, page.header);
        layout->insertWidget(layout->count() - 1, page.widget, 1);
    }

    void rebuildLayout()
    {
        delete layout.data();
        layout = newLayout();
        for (const Page& page : qAsConst(pages))
            appendPage(page);
    }

    void refreshHeaders()
    {
        for (const Page& page : qAsConst(pages)) {
            if (page.header->backgroundRole() != QPalette::Window) {
                page.header->setBackgroundRole(QPalette::Window);
                page.header->update();
            }
        }
    }

    void dropPage(int index)
    {
        const Page page = pages.takeAt(index);
        if (layout) {
            layout->removeWidget(page.widget);
            layout->removeWidget(page.header);
        }
        // The header may be the button whose click is being delivered right now.
        page.header->hide();
        page.header->deleteLater();
    }

    void OnButtonClicked(const CToolBoxButton* header)
    {
        for (int index = 0; index < pages.size(); ++index) {
            if (pages.at(index).header != header)
                continue;
            const int position = indexOfWidget(pages.at(index).widget);
            // A receiver of the first signal may delete the box (and this part with it), or take
            // the page away, whose header then goes at the next turn of an event loop.
            const QPointer<CustomToolBox> box(q);
            const QPointer<const CToolBoxButton> clicked(header);
            emit box->SignalClickedItem(position);
            if (box && clicked)
                emit box->SignalClickedItem(position, clicked->IsSelected());
            return;
        }
    }

    void OnWidgetDestroyed(QObject* object)
    {
        const int index = indexOfWidget(object);
        if (index >= 0)
            dropPage(index);
    }

    CustomToolBox* q;
    QList<Page> pages;
    // The box's layout is public (QWidget::layout()), and a caller may delete it: the pages then get
    // a new one at the next insertion. It is the box's own layout, or the last item of the one the
    // application set in its place.
    QPointer<QVBoxLayout> layout;
};

CustomToolBox::CustomToolBox(QWidget* parent)
    : ToolBox(parent)
    , d(new CustomToolBoxPrivate(this))
{
    // The pages are laid out here, not by QToolBox, which never sees them. QToolBox keeps writing into
    // its own layout from its inherited public calls, so that layout lives on, on a hidden widget of
    // its own: whatever those calls add stays out of sight and out of the pages' way.
    auto* baseHost = new QWidget(this);
    baseHost->setObjectName(QStringLiteral("qmo_CustomToolBox_unusedPages"));
    baseHost->hide();
    baseHost->setLayout(layout());
    d->layout = d->newLayout();
    setBackgroundRole(QPalette::Button);
}

CustomToolBox::~CustomToolBox()
{
    // The content widgets outlive the private part by a moment (they are children): their
    // destruction must not reach it.
    for (const CustomToolBoxPrivate::Page& page : qAsConst(d->pages))
        disconnect(page.widgetDestroyed);
}

int CustomToolBox::AddItem(QWidget* widget, const QString& text) { return InsertItem(-1, widget, QIcon(), text); }

int CustomToolBox::AddItem(QWidget* widget, const QIcon& icon, const QString& text) { return InsertItem(-1, widget, icon, text); }

int CustomToolBox::InsertItem(int index, QWidget* widget, const QString& text) { return InsertItem(index, widget, QIcon(), text); }

int CustomToolBox::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text)
{
    // A widget can be the content of one page only: a second page on it would outlive its widget.
    if (!widget || d->indexOfWidget(widget) >= 0)
        return -1;

    CustomToolBoxPrivate::Page page;
    page.widget = widget;
    page.widgetDestroyed = connect(widget, &QObject::destroyed, this, [this](QObject* object) { d->OnWidgetDestroyed(object); });
    widget->hide();

    page.header = new CToolBoxButton(this);
    page.header->setObjectName(QStringLiteral("qmo_CustomToolBox_toolboxbutton"));
    CToolBoxButton* header = page.header;
    connect(header, &QAbstractButton::clicked, this, [this, header] { d->OnButtonClicked(header); });
    header->setText(text);
    header->setIcon(icon);

    if (index < 0 || index >= d->pages.size()) {
        index = d->pages.size();
        d->pages.append(page);
        if (d->layout)
            d->appendPage(page);
        else
            d->rebuildLayout();
    } else {
        d->pages.insert(index, page);
        d->rebuildLayout();
    }

    header->show();
    d->refreshHeaders();
    itemInserted(index);
    return index;
}

void CustomToolBox::RemoveItem(int index)
{
    QWidget* widget = GetWidget(index);
    if (!widget)
        return;
    disconnect(d->pages.at(index).widgetDestroyed);
    widget->setParent(this);
    d->dropPage(index);
    QToolBox::itemRemoved(index);
}

int CustomToolBox::GetItemCount() const { return d->pages.size(); }

void CustomToolBox::SetExpandOrCollapseIndex(int index, bool expand)
{
    CToolBoxButton* header = d->header(index);
    if (!header || header->IsSelected() == expand)
        return;
    d->pages.at(index).widget->setVisible(expand);
    header->SetSelected(expand);
    d->refreshHeaders();
    emit SignalExpandOrCollapse(index, expand);
}

void CustomToolBox::SetExpandOrCollapseWidget(QWidget* widget, bool expand)
{
    const int index = IndexOf(widget);
    if (index < 0) {
        qWarning("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        return;
    }
    SetExpandOrCollapseIndex(index, expand);
}

bool CustomToolBox::IsExpanded(int index) const
{
    const CToolBoxButton* header = d->header(index);
    return header && header->IsSelected();
}

QWidget* CustomToolBox::GetWidget(int index) const { return d->validIndex(index) ? d->pages.at(index).widget : nullptr; }

int CustomToolBox::IndexOf(QWidget* widget) const { return widget ? d->indexOfWidget(widget) : -1; }

void CustomToolBox::SetItemEnabled(int index, bool enabled)
{
    if (!d->validIndex(index))
        return;
    d->pages.at(index).header->setEnabled(enabled);
    d->pages.at(index).widget->setEnabled(enabled);
}

bool CustomToolBox::IsItemEnabled(int index) const
{
    const CToolBoxButton* header = d->header(index);
    return header && header->isEnabled();
}

void CustomToolBox::SetItemVisible(int index, bool visible)
{
    CToolBoxButton* header = d->header(index);
    if (!header)
        return;
    header->setVisible(visible);
    d->pages.at(index).widget->setVisible(visible && header->IsSelected());
}

bool CustomToolBox::IsItemVisible(int index) const
{
    const CToolBoxButton* header = d->header(index);
    return header && !header->isHidden();
}

void CustomToolBox::SetItemTitleVisible(int index, bool visible)
{
    if (CToolBoxButton* header = d->header(index))
        header->setVisible(visible);
}

void CustomToolBox::SetItemText(int index, const QString& text)
{
    if (CToolBoxButton* header = d->header(index))
        header->setText(text);
}

QString CustomToolBox::GetItemText(int index) const
{
    const CToolBoxButton* header = d->header(index);
    return header ? header->text() : QString();
}

void CustomToolBox::SetItemIcon(int index, const QIcon& icon)
{
    if (CToolBoxButton* header = d->header(index))
        header->setIcon(icon);
}

QIcon CustomToolBox::GetItemIcon(int index) const
{
    const CToolBoxButton* header = d->header(index);
    return header ? header->icon() : QIcon();
}

void CustomToolBox::SetItemToolTip(int index, const QString& toolTip)
{
    if (CToolBoxButton* header = d->header(index))
        header->setToolTip(toolTip);
}

QString CustomToolBox::GetItemToolTip(int index) const
{
    const CToolBoxButton* header = d->header(index);
    return header ? header->toolTip() : QString();
}

void CustomToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        d->refreshHeaders();
    // QToolBox's own handling walks pages it never had.
    QFrame::changeEvent(event);
}

}
