#ifndef QUILLON_TIMESLIDER_TIMESLIDERFILTERPOPUP_H
#define QUILLON_TIMESLIDER_TIMESLIDERFILTERPOPUP_H

#include "quillon_export.h"

#include <QFrame>
#include <QList>
#include <QMap>

class QCheckBox;
class QFormLayout;

namespace kelui {

class CheckBox;

/**
 * The level filter of the multi-row slider: an "All" box and one box per level, two a row, with
 * OK (reports the checked levels) and Cancel (restores the boxes of the last OK). A press outside
 * acts as Cancel.
 */
class QUILLON_EXPORT TimeSliderFilterPopup : public QFrame {
    Q_OBJECT

public:
    explicit TimeSliderFilterPopup(QWidget* parent = nullptr);
    ~TimeSliderFilterPopup() override;

    /** A checked box for the level; nothing when the level has one already. Ampersands show as written. */
    void AddLevel(const QIcon& icon, const QString& text, int level);
    void RemoveLevels();
    /** True while only "All" is in the form. */
    bool HasNoLevels() const;

    /** Where the popup of that size goes for a cursor: above it, or below it when above would leave the screen. */
    static QPoint PopupPosition(const QPoint& cursor, const QSize& size, const QRect& screen);

public Q_SLOTS:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();

Q_SIGNALS:
    void SignalFilter(const QList<int>& levels);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFormLayout* m_pFormLayout = nullptr;
    CheckBox* m_pAllCheckBox = nullptr;
    QMap<QCheckBox*, int> m_mapLevels;
    QList<int> m_listChecked;
};

} // namespace kelui

#endif
