#ifndef QUILLON_COMBOBOX_COMBOBOX_H
#define QUILLON_COMBOBOX_COMBOBOX_H

#include "quillon_export.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

class QStyleOptionComboBox;

namespace kelui {

class ListView;

/**
 * A combo box whose drop-down list is the toolkit's list view with the toolkit's item delegate,
 * made when the box first opens or listView() is first asked. Until then view() is Qt's own list,
 * and what is set on it does not carry over: a caller sets up the list through listView(), or
 * gives the box a list of its own with setView(), which the box keeps.
 * A current text too long for the box is shown elided at its end, and resting the pointer on the
 * box shows it whole as a tip, unless the box has a tool tip of its own.
 */
class QUILLON_EXPORT ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    /** Appends an item with its tool tip; a model that refuses the new row gets no tool tip anywhere. */
    void AddItem(const QString& text, const QString& toolTip, const QVariant& userData = QVariant());

    void showPopup() override;

    /** The toolkit's list, made now if the box has not opened yet; null once a caller gave the box a list of another kind. */
    ListView* listView();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText(const QStyleOptionComboBox& option) const;
    void installListView();

    bool m_listViewInstalled = false;
};

}

#endif
