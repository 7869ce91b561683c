#ifndef QUILLON_MENUBAR_ACTION_H
#define QUILLON_MENUBAR_ACTION_H

#include "Core/PairData.h"
#include "quillon_export.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>

namespace kelui {

/**
 * An action that can drive one linked tool button: the button keeps the action's text, icon, tips
 * and states, and clicking it triggers the action. Callers may hang data on the action through
 * MultiPairData; the action never reads it. Whether linked or not, hiding or disabling an action
 * hides its menu.
 */
class QUILLON_EXPORT Action : public QAction, public MultiPairData {
    Q_OBJECT

public:
    explicit Action(QObject* parent);
    Action(const QString& text, QObject* parent);
    Action(const QIcon& icon, const QString& text, QObject* parent);
    ~Action() override;

    /**
     * Links the button in place of any earlier one and gives it the action's state at once. A null
     * button is refused and the present link is kept.
     */
    void SetLinkButton(QToolButton* button);
    /** Drops the link; the button keeps its present state and no longer triggers the action. */
    void ClearLinkButton();

private Q_SLOTS:
    void OnChanged();

private:
    void InitAction();

    QPointer<QToolButton> m_linkButton;
};

}

#endif
