#ifndef QUILLON_TOOLBOX_CUSTOMTOOLBOX_H
#define QUILLON_TOOLBOX_CUSTOMTOOLBOX_H

#include "quillon_export.h"

#include "ToolBox/ToolBox.h"

#include <QIcon>
#include <memory>

namespace kelui {

class CustomToolBoxPrivate;

/**
 * An accordion whose pages each have a header button and a content widget and open and close on
 * their own, so any number can be open at once. Pages start closed. A click on a header only reports
 * the click: the owner opens or closes the page. A content widget deleted elsewhere takes its page
 * with it, silently. QToolBox's own page operations are not for use on it.
 */
class QUILLON_EXPORT CustomToolBox : public ToolBox {
    Q_OBJECT

public:
    explicit CustomToolBox(QWidget* parent = nullptr);
    ~CustomToolBox() override;

    int AddItem(QWidget* widget, const QString& text);
    int AddItem(QWidget* widget, const QIcon& icon, const QString& text);
    int InsertItem(int index, QWidget* widget, const QString& text);
    /**
     * Inserts a closed page at index (appends for a negative or too large one) and returns its index;
     * -1 for a null widget or one that is already a page.
     */
    int InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text);
    /** Takes the page out; its widget is given back to the tool box as parent, not deleted. */
    void RemoveItem(int index);
    int GetItemCount() const;

    /** Opens or closes a page; emits SignalExpandOrCollapse only when the state changes. */
    void SetExpandOrCollapseIndex(int index, bool expand);
    void SetExpandOrCollapseWidget(QWidget* widget, bool expand);
    bool IsExpanded(int index) const;
    QWidget* GetWidget(int index) const;
    int IndexOf(QWidget* widget) const;
    void SetItemEnabled(int index, bool enabled);
    bool IsItemEnabled(int index) const;
    /** Shows or hides the header; the content shows only while the page is open too. */
    void SetItemVisible(int index, bool visible);
    bool IsItemVisible(int index) const;
    void SetItemTitleVisible(int index, bool visible);
    void SetItemText(int index, const QString& text);
    QString GetItemText(int index) const;
    void SetItemIcon(int index, const QIcon& icon);
    QIcon GetItemIcon(int index) const;
    void SetItemToolTip(int index, const QString& toolTip);
    QString GetItemToolTip(int index) const;

Q_SIGNALS:
    void SignalClickedItem(int index);
    void SignalClickedItem(int index, bool expanded);
    void SignalExpandOrCollapse(int index, bool expand);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class CustomToolBoxPrivate;
    std::unique_ptr<CustomToolBoxPrivate> d;
};

}

#endif
