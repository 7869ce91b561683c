#ifndef QUILLON_WIDGETLAYOUT_WIDGETLAYOUTMGR_H
#define QUILLON_WIDGETLAYOUT_WIDGETLAYOUTMGR_H

#include "WidgetLayout/LayoutElementConfig.h"
#include "quillon_export.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace kelui {

/**
 * Lays a fixed list of equal widgets out in a parent widget by window split type, using layout
 * records loaded from layout files. Widgets beyond the layout's window count are hidden; one
 * widget can be shown alone (maximised); widgets can trade cells. Neither the widgets nor the
 * parent are owned; widgets deleted by their owner are forgotten.
 */
class QUILLON_EXPORT WidgetLayoutMgr {
public:
    enum Direction { Previous = 0, Up = 1, Next = 2, Down = 3 };

    WidgetLayoutMgr();
    WidgetLayoutMgr(const WidgetLayoutMgr&) = delete;
    WidgetLayoutMgr& operator=(const WidgetLayoutMgr&) = delete;
    virtual ~WidgetLayoutMgr();

    bool Init(const QString& path, QWidget* parent, QList<QWidget*> widgets, SplitTypeData::SplitType type);
    /**
     * Loads every layout file (later ones replace records of the same type) and lays out type.
     * False and everything forgotten when the parent is null or a file cannot be opened.
     */
    bool Init(const QStringList& paths, QWidget* parent, QList<QWidget*> widgets, SplitTypeData::SplitType type);
    bool ResetWidgets(QList<QWidget*> widgets, SplitTypeData::SplitType type);
    /** Lays out anew only for a custom type, another type, or while maximised. */
    bool ReDisplay(SplitTypeData::SplitType type);
    /**
     * Takes ownership of a new record, files it as type 400 named "400" and lays it out. False
     * for null or for a record the manager already holds.
     */
    bool ReDisplay(LayoutElementConfig* config);
    /** Trades the widgets under two held indexes; false for an index without widget. */
    bool SwitchDisplay(int first, int second);
    /** False when either widget is not held. */
    bool SwitchDisplay(QWidget* first, QWidget* second);
    void ResetSwitch();
    SplitTypeData::SplitType GetSplitType() const;
    void AddWidget(QWidget* widget);
    LayoutElementConfig* GetLayoutElementConfig(SplitTypeData::SplitType type) const;
    void GetAllWidgets(QList<QWidget*>& widgets);
    void GetLayoutWidgets(QList<QWidget*>& widgets);
    QWidget* GetWidget(int index) const;
    /** The smallest index of the widget; 0 when it is not held. */
    int IndexOf(QWidget* widget) const;
    /** The neighbour in the direction; Previous and Next wrap, Up and Down give the widget itself at an edge. */
    QWidget* GetWidget(QWidget* widget, Direction direction) const;
    void ShowMaximized(QWidget* widget);
    void ShowMaximized(int index);
    bool Maximized(QWidget* widget) const;
    void ShowNormal();
    bool GetMaxState();
    SplitTypeData::SplitType GetSuitableLayoutType(int min, int max);
    /** The type with the fewest windows within [min, max], the first of equal ones; S_NULL without one. */
    SplitTypeData::SplitType GetSuitableLayoutType(int min, int max, QVector<SplitTypeData::SplitType> types);
    int GetWndCountByType(SplitTypeData::SplitType type);
    QString GetLayoutNameByType(SplitTypeData::SplitType type);
    int GetVirtualWndCountByType(SplitTypeData::SplitType type);
    void GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan);
    void GetWidgetSpanByIndex(SplitTypeData::SplitType type, int index, int& rowSpan, int& columnSpan);
    void GetCustomLayoutType(QVector<SplitTypeData::SplitType>& types) const;
    /** Drops the records of 201..205 and reads the file; false when it cannot be opened. */
    bool ReLoadCustomLayout(const QString& path);
    /** Writes the custom record of source into the file under destination; false when nothing was stored. */
    bool CustomLayoutConfigSaveAs(SplitTypeData::SplitType source, SplitTypeData::SplitType destination, const QString& path);

private:
    bool Load(const QString& path);
    bool ReLayout(SplitTypeData::SplitType type);
    bool ReLayout(LayoutElementConfig* config);
    void SetHideByWndCount(int count);
    void SetHideExWidget(QWidget* widget);
    void SetHideByName(const QString& name);
    bool CheckWidgetValid(QWidget* widget) const;
    void Clear();

    QMap<int, QPointer<QWidget>> m_indexMap;
    QList<QPointer<QWidget>> m_widgets;
    SplitTypeData::SplitType m_splitType = SplitTypeData::S_NULL;
    QPointer<QWidget> m_parent;
    LayoutElementMgr* m_layoutElementMgr;
    bool m_maximized = false;
    QVector<SplitTypeData::SplitType> m_customTypes;
};

}

#endif
