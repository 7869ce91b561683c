#ifndef QUILLON_STRANGECONTROLS_WIDGETCHOOSEN_H
#define QUILLON_STRANGECONTROLS_WIDGETCHOOSEN_H

#include "quillon_export.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace kelui {

class PushButton;

/**
 * The row of a WidgetChoosen: shows at most five of its widgets, from the current index (1-based)
 * on. A widget whose visibility the caller set through SetWidgetVisible() counts only while it is
 * visible; the others always count. A widget deleted elsewhere leaves the row.
 */
class QUILLON_EXPORT CWidgetGroup : public QWidget {
    Q_OBJECT

public:
    explicit CWidgetGroup(QWidget* parent = nullptr);
    ~CWidgetGroup() override;

    /** Appends the widget; null and widgets already added are ignored. */
    void AddWidget(QWidget* widget);
    /** Shows or hides an added widget from outside; others are ignored. */
    void SetWidgetVisible(QWidget* widget, bool visible);
    void PreviousGroup();
    void NextGroup();
    /** Shows the window of five that starts at `index` and reports (last index, index). */
    void UpdateGroup(int index);

Q_SIGNALS:
    /** lastIndex is the count of countable widgets − 4, the last start at which five still fill the window. */
    void SignalUpdateGroupIndex(int lastIndex, int index);

private:
    bool isCountable(const QWidget* widget) const;

    QList<QPointer<QWidget>> m_widgets;
    QHBoxLayout* m_layout;
    int m_currentIndex = 1;
};

/**
 * A row of widgets of which at most five show at a time, between a previous and a next button that
 * slide the window by one widget. The buttons are enabled only where they lead somewhere.
 */
class QUILLON_EXPORT WidgetChoosen : public QWidget {
    Q_OBJECT

public:
    explicit WidgetChoosen(QWidget* parent = nullptr);
    ~WidgetChoosen() override;

    void AddWidget(QWidget* widget);
    /** Switches an added widget off or on from outside; it then counts only while visible. */
    void SetWidgetVisible(QWidget* widget, bool visible);

private Q_SLOTS:
    void OnUpdateGroupIndex(int lastIndex, int index);
    void OnNextGroup();
    void OnPreviousGroup();

private:
    QHBoxLayout* m_layout;
    PushButton* m_previousButton;
    PushButton* m_nextButton;
    CWidgetGroup* m_group;
};

}

#endif
