#ifndef QUILLON_DIALOGS_CHASEDIALOG_H
#define QUILLON_DIALOGS_CHASEDIALOG_H

#include "quillon_export.h"

#include "Dialogs/BaseDialog.h"

#include <QString>

class QTimer;

namespace kelui {

class MovieLabel;
class CircleLabel;

/**
 * A frameless busy dialog showing an animation (a movie file such as a GIF) under a title,
 * optionally with a cancel button. Run it modally; the work ends it through the stop slots, at
 * once or at the next 500 ms tick. Every rejection, the user's cancel or close included, emits
 * SignalCancel(). A stop that arrives while the dialog is not shown (before exec(), or between
 * two runs) is kept for the next run, whose first tick carries it out; a run's end, by a stop, by
 * the user or by hide(), drops a stop it left pending.
 */
class QUILLON_EXPORT ChaseDialog : public BaseDialog {
    Q_OBJECT

public:
    /** Without a readable movie the dialog shows no animation. */
    explicit ChaseDialog(QWidget* parent = nullptr, const QString& moviePath = QString(), const QString& title = tr("Loading..."), bool bShowCancel = false);
    ~ChaseDialog() override;

public Q_SLOTS:
    /** Accepts at the next tick; a later request before that tick wins. */
    void OnStopChaseByAccept();
    /** Rejects at the next tick. */
    void OnStopChaseByReject();
    /** Accepts at once; before a run, at its first tick. */
    void OnImmediatelyStopChase();
    /** Shows value followed by "%" in place of the animation; values outside 0 to 100 are refused. */
    void OnSetProgressValue(int value);

Q_SIGNALS:
    void SignalCancel();

protected:
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnTimeOut();

private:
    QTimer* m_pTimer;
    int m_nStopChaseType;
    MovieLabel* m_pLabelMovie;
};

/**
 * A frameless busy dialog on a translucent background (an opaque one where the desktop shows no
 * translucent window) showing a still image that keeps turning, optionally with a title bar and a
 * cancel button; it stops as ChaseDialog does.
 */
class QUILLON_EXPORT ChaseImageDialog : public BaseDialog {
    Q_OBJECT

public:
    /** Without a readable image the spinner shows nothing. */
    explicit ChaseImageDialog(QWidget* parent = nullptr, const QString& imagePath = QString(), const QString& title = tr("Loading..."),
        bool bShowCancel = false, bool bShowTitle = false);
    ~ChaseImageDialog() override;

public Q_SLOTS:
    void OnStopChaseByAccept();
    void OnStopChaseByReject();
    void OnImmediatelyStopChase();
    /** Shows value followed by "%" in the middle of the turning image; values outside 0 to 100 are refused. */
    void OnSetProgressValue(int value);

Q_SIGNALS:
    void SignalCancel();

protected:
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnTimeOut();

private:
    QTimer* m_pTimer;
    QTimer* m_animationTimer;
    int m_nStopChaseType;
    CircleLabel* m_pLabelMovie;
};

}

#endif
