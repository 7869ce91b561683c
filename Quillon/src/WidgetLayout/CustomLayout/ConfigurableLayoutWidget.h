#ifndef QUILLON_WIDGETLAYOUT_CUSTOMLAYOUT_CONFIGURABLELAYOUTWIDGET_H
#define QUILLON_WIDGETLAYOUT_CUSTOMLAYOUT_CONFIGURABLELAYOUTWIDGET_H

#include "quillon_export.h"

#include "Core/File.h"
#include "WidgetLayout/SplitTypeData.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QRubberBand;

namespace kelui {

class LayoutElementConfig;
class LayoutElementMgr;

/** One cell of the configurable grid: its place on the widget and in the grid. */
struct QUILLON_EXPORT RectData {
    RectData() = default;
    RectData(const QRect& rect, bool merged, int row, int column, int rowSpan, int columnSpan);

    bool operator==(const RectData& other) const;
    bool operator!=(const RectData& other) const { return !(*this == other); }
    /** Orders by row × 100 + column, the grid's cell order. */
    bool operator<(const RectData& other) const;

    QRect rect;
    bool merged = false;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

/** The name and type of a stored custom layout. */
struct QUILLON_EXPORT LayoutConfigStruct {
    QString strName;
    SplitTypeData::SplitType enumSplitType = SplitTypeData::S_NULL;
};

/**
 * The surface on which a custom window split layout is designed: a grid of unit cells in which a
 * dragged rectangle of cells is merged into one cell or split back. It also keeps the custom
 * layouts (201..205) of the custom layout file: it loads them, creates a new one under the first
 * free type, saves the grid as a layout and deletes one. Cell sizes follow the widget's size when
 * a grid is set up, not later resizes.
 */
class QUILLON_EXPORT ConfigurableLayoutWidget : public QWidget {
    Q_OBJECT

public:
    enum OpeartionType { Merge = 0, UndoMerge = 1 };
    Q_ENUM(OpeartionType)

    explicit ConfigurableLayoutWidget(QWidget* parent = nullptr);
    ~ConfigurableLayoutWidget() override;

    /** Reads the custom layouts of the file at path; false for an empty path or a file that cannot be opened. */
    bool Init(const QString& path);
    /**
     * Stores the grid as the current layout under name; the grid then counts as unchanged. False,
     * and the grid still changed, when there is no current layout or the file cannot be read or
     * written, except where the file holds the layout all the same: a failed save tells
     * @p failedStep, when given, its step (File::SaveStep), and after File::SaveStep::Flushing the
     * grid counts as unchanged too. The held record keeps its old content until the file is read again.
     */
    bool Save(const QString& name, File::SaveStep* failedStep = nullptr);
    /** Re-reads the file and shows its layout of type (201..205); without such a layout the cells stay. */
    void LoadLayoutElementConfig(SplitTypeData::SplitType type);
    /** Appends the name and type of every held layout, in the order they were read or added. */
    void GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& configs);
    /** Merges or splits the cells between the ends of the last drag; the drag is used up. */
    void ExecOpeartion(OpeartionType operation);
    /** Whether the cells differ from the grid as last set up, loaded or saved. */
    bool IsChanged() const;
    /** A fresh grid of unit cells; counts of 0 or less, or above 64, change nothing. */
    void SetRowColParam(int rows, int columns);
    /** A new, unsaved layout of type the first free of 201..205 on a fresh grid; S_NULL when all five are used. */
    SplitTypeData::SplitType AddLayoutElementConfig(int rows, int columns);
    /**
     * Takes back the last AddLayoutElementConfig() when its layout could not be saved: the
     * unsaved layout is dropped and the grid and current layout are as before. Does nothing
     * after the layout was saved or the file read again.
     */
    void UndoAddLayoutElementConfig();
    /**
     * Deletes the layout of type (201..205) from the file and, when the file held it, from the
     * held layouts. False when the file cannot be read or written; @p failedStep as for Save(),
     * and after File::SaveStep::Flushing the layout is gone from the held layouts too.
     */
    bool RemoveLayoutElementConfig(SplitTypeData::SplitType type, File::SaveStep* failedStep = nullptr);

    /** The cells as currently edited. */
    QVector<RectData> GetCells() const { return m_vecRects; }
    int GetRowCount() const { return m_iRow; }
    int GetColumnCount() const { return m_iColumn; }

Q_SIGNALS:
    /** A grid of another size is set up; emitted before the new counts are stored. */
    void SignalRowColChanged(int iRow, int iCol);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool LoadConfig();
    bool SaveConfig(const QString& name, SplitTypeData::SplitType type, File::SaveStep* failedStep);
    void ProcessDrawLogic();
    RectData OrgRectContainPoint(const QPoint& point) const;
    SplitTypeData::SplitType GetNewCustomLayoutType() const;
    void SetGridSize(int rows, int columns);
    QRect CellRect(int row, int column, int rowSpan, int columnSpan) const;
    void AppendUnitCells(const RectData& cell, QVector<RectData>& cells) const;

    OpeartionType m_enumOperation = Merge;
    int m_iRow = 0;
    int m_iColumn = 0;
    int m_iCellWidth = 0;
    int m_iCellHeight = 0;
    QVector<RectData> m_vecRects;
    QVector<RectData> m_vecSavedRects;
    QPoint m_pointPress;
    QPoint m_pointCurrent;
    bool m_bDragging = false;
    QRect m_rectSelected;
    QRubberBand* m_pRubberBand;
    LayoutElementMgr* m_pLayoutElementMgr;
    LayoutElementConfig* m_pCurrentConfig = nullptr;
    QString m_strFilePath;

    struct GridBeforeAdd {
        SplitTypeData::SplitType added = SplitTypeData::S_NULL;
        SplitTypeData::SplitType current = SplitTypeData::S_NULL;
        int rows = 0;
        int columns = 0;
        QVector<RectData> cells;
        QVector<RectData> savedCells;
    };
    GridBeforeAdd m_beforeAdd;
};

}

#endif
