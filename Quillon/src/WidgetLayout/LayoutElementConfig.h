#ifndef QUILLON_WIDGETLAYOUT_LAYOUTELEMENTCONFIG_H
#define QUILLON_WIDGETLAYOUT_LAYOUTELEMENTCONFIG_H

#include "quillon_export.h"

#include "Core/File.h"
#include "WidgetLayout/SplitTypeData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <vector>

namespace kelui {

/** One cell of a layout: a widget ("QWidget", shows widget `id`) or an empty "QSpacerItem". */
struct QUILLON_EXPORT struLayoutElementData {
    QString type;
    int id = -1;
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
};

/** One window split layout as read from or written to a layout file. */
class QUILLON_EXPORT LayoutElementConfig {
public:
    LayoutElementConfig() = default;
    LayoutElementConfig(const LayoutElementConfig&) = default;
    LayoutElementConfig& operator=(const LayoutElementConfig&) = default;
    virtual ~LayoutElementConfig();

    QString GetLayoutName() const { return m_name; }
    void SetLayoutName(const QString& name) { m_name = name; }
    SplitTypeData::SplitType GetLayoutSplitType() const { return m_splitType; }
    void SetLayoutSplitType(SplitTypeData::SplitType type) { m_splitType = type; }
    /** The number of widgets the layout shows, as stored; 0 by default. */
    int GetLayoutWndCount() const { return m_wndCount; }
    void SetLayoutWndCount(int count) { m_wndCount = count; }
    /** Comma-separated stretch factors, one per grid row; the number of parts is the row count. */
    QString GetLayoutRowstretch() const { return m_rowStretch; }
    void SetLayoutRowstretch(const QString& stretch) { m_rowStretch = stretch; }
    QString GetLayoutColumnstretch() const { return m_columnStretch; }
    void SetLayoutColumnstretch(const QString& stretch) { m_columnStretch = stretch; }

    void AddElementItem(const struLayoutElementData& item);
    unsigned int Size() const;
    /** The item at index, or null when index is not below Size(). */
    struLayoutElementData* GetElementItem(unsigned int index);
    void RemoveElementItem(unsigned int index);
    std::vector<struLayoutElementData>* GetElementItems() { return &m_items; }
    /** Removes the items and keeps the other fields. */
    void Clear();
    /** The sum of rowSpan × columnSpan over all items, spacers included, held to the int range. */
    int GetLayoutVirtualWndCount() const;

    /** Grid rows and columns, taken from the number of stretch parts (an empty text is one part). */
    int GetRowCount() const;
    int GetColumnCount() const;
    /**
     * True when the item may be placed: the grid is at most MaxGridSide on each side and the item
     * lies inside it with spans of at least 1. Files are outside input; nothing else guards them.
     */
    bool IsItemPlaceable(const struLayoutElementData& item) const;

    static constexpr int MaxGridSide = 64;

private:
    QString m_name;
    SplitTypeData::SplitType m_splitType = SplitTypeData::S_NULL;
    int m_wndCount = 0;
    QString m_rowStretch;
    QString m_columnStretch;
    std::vector<struLayoutElementData> m_items;
};

/** Owns layout records, at most one per split type, and remembers the order they were added in. */
class QUILLON_EXPORT LayoutElementMgr {
public:
    LayoutElementMgr() = default;
    LayoutElementMgr(const LayoutElementMgr&) = delete;
    LayoutElementMgr& operator=(const LayoutElementMgr&) = delete;
    virtual ~LayoutElementMgr();

    /** Takes ownership; a record held for the same type is deleted and the type moves to the end. */
    void AddLayoutElementConfig(LayoutElementConfig* config);
    /** The held record of the type or null; the set keeps ownership. */
    LayoutElementConfig* GetLayoutElementConfig(SplitTypeData::SplitType type) const;
    void DelLayoutElementConfig(SplitTypeData::SplitType type);
    /** Empties configs and fills it with the records in order of addition. */
    void GetLayoutElementConfigs(QVector<LayoutElementConfig*>& configs) const;
    int Size() const;
    void Clear();

private:
    QMap<SplitTypeData::SplitType, LayoutElementConfig*> m_configs;
    QList<SplitTypeData::SplitType> m_order;
};

/**
 * Reads every ElementConfig of a layout file into the set, later ones replacing earlier ones of
 * the same type; a type that is no SplitType is skipped, and with configurableOnly, types outside
 * 201..205 too. An item whose cell does not fit a grid of MaxGridSide rows and columns (negative
 * numbers included) is left out. False only when the file cannot be read (GenericDS::loadXML()); a
 * file that does not parse yields no layouts.
 */
QUILLON_EXPORT bool LoadLayoutFile(const QString& path, LayoutElementMgr& set, bool configurableOnly = false);

/**
 * Stores one custom layout: the file's ElementConfig of the record's type is updated in place
 * (its items rewritten last, as "QWidget" cells numbered in order), or a new one is appended.
 * False, and the file untouched, when it cannot be opened or has no root element; when it cannot
 * be written, @p failedStep, when given, receives the step of File::Save() that failed, which tells
 * what the file holds (untouched unless it was rewritten in place).
 */
QUILLON_EXPORT bool SaveCustomLayoutToFile(const QString& path, const LayoutElementConfig& config, File::SaveStep* failedStep = nullptr);

/**
 * Stores the record under destination, replacing the file's layout of that type; the stored name
 * is the destination's number. False, and the file untouched, as for SaveCustomLayoutToFile().
 */
QUILLON_EXPORT bool SaveLayoutToFileAs(const QString& path, const LayoutElementConfig& config, SplitTypeData::SplitType destination);

/**
 * Removes the file's first layout of the type. True when it was removed and written, or when the
 * file holds no such layout (nothing written); false when the file cannot be opened or written,
 * with @p failedStep as for SaveCustomLayoutToFile(). @p removed, when given, tells whether the
 * file no longer holds the layout: after a save that failed only in the flush too.
 */
QUILLON_EXPORT bool RemoveLayoutFromFile(const QString& path, SplitTypeData::SplitType type, bool* removed = nullptr, File::SaveStep* failedStep = nullptr);

}

#endif
