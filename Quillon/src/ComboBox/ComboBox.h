#ifndef QUILLON_COMBOBOX_COMBOBOX_H
#define QUILLON_COMBOBOX_COMBOBOX_H

#include "quillon_export.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

class QStyleOptionComboBox;

namespace kelui {

/**
 * A combo box whose drop-down list is the toolkit's list view with the toolkit's item delegate,
 * made when the box first opens; until then view() is Qt's list.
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
