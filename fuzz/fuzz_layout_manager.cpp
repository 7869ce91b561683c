// The window layout manager and the custom layout editor reading a custom layout file of any
// bytes. Every layout the manager shows puts each widget inside the layout's grid and finds its
// neighbours among its own widgets; the editor shows each stored layout as cells inside its grid.
#include "FuzzInputFile.h"
#include "FuzzWidgets.h"

#include "PublicControlFunc.h"
#include "WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h"
#include "WidgetLayout/CustomLayout/CustomLayoutEdit.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using kelui::SplitTypeData;
using kelui::WidgetLayoutMgr;

constexpr int WidgetCount = 16;

QTemporaryDir* folder = nullptr;
QWidget* parent = nullptr;
QList<QWidget*> widgets;

void checkShown(WidgetLayoutMgr& manager, SplitTypeData::SplitType type)
{
    if (!manager.ReDisplay(type))
        return;
    const kelui::LayoutElementConfig* config = manager.GetLayoutElementConfig(type);
    FUZZ_CHECK(config);
    auto* grid = qobject_cast<QGridLayout*>(parent->layout());
    if (grid) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            FUZZ_CHECK(row >= 0 && column >= 0 && rowSpan >= 1 && columnSpan >= 1);
            FUZZ_CHECK(row + rowSpan <= kelui::LayoutElementConfig::MaxGridSide && column + columnSpan <= kelui::LayoutElementConfig::MaxGridSide);
        }
    }
    (void)manager.GetVirtualWndCountByType(type);
    (void)manager.GetWndCountByType(type);
    (void)manager.GetLayoutNameByType(type);
    for (QWidget* widget : qAsConst(widgets)) {
        for (WidgetLayoutMgr::Direction direction : { WidgetLayoutMgr::Previous, WidgetLayoutMgr::Up, WidgetLayoutMgr::Next, WidgetLayoutMgr::Down }) {
            QWidget* neighbour = manager.GetWidget(widget, direction);
            FUZZ_CHECK(!neighbour || widgets.contains(neighbour));
        }
        int rowSpan = 0, columnSpan = 0;
        manager.GetWidgetSpan(widget, rowSpan, columnSpan);
    }
    for (int index = 0; index < 3; ++index) {
        int rowSpan = 0, columnSpan = 0;
        manager.GetWidgetSpanByIndex(type, index, rowSpan, columnSpan);
    }
    manager.ShowMaximized(widgets.first());
    manager.ShowNormal();
    manager.SwitchDisplay(0, 1);
    manager.ResetSwitch();
}

void checkEditor()
{
    // A file the grid cannot show as stored counts as edited: the question to save it is declined.
    FuzzModalAnswers declineQuestions;
    kelui::CustomLayoutEdit editor;
    auto* list = editor.findChild<QListWidget*>(QStringLiteral("m_pLayoutListWidget"));
    auto* grid = editor.findChild<kelui::ConfigurableLayoutWidget*>(QStringLiteral("m_pConfiguarbleLayoutWidget"));
    FUZZ_CHECK(list && grid);
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        for (const kelui::RectData& cell : grid->GetCells()) {
            FUZZ_CHECK(cell.row >= 0 && cell.column >= 0 && cell.rowSpan >= 1 && cell.columnSpan >= 1);
            FUZZ_CHECK(qint64(cell.row) + cell.rowSpan <= grid->GetRowCount() && qint64(cell.column) + cell.columnSpan <= grid->GetColumnCount());
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    // Never destroyed, as the font cache it keeps would otherwise be reported as a leak.
    new QApplication(*argc, *argv);
    static QTemporaryDir programFolder;
    folder = &programFolder;
    FUZZ_CHECK(folder->isValid() && QDir(folder->path()).mkpath(QStringLiteral("WidgetLayout")));
    kelui::SetTargetPath(folder->path());
    parent = new QWidget;
    parent->resize(640, 480);
    for (int i = 0; i < WidgetCount; ++i)
        widgets.append(new QWidget(parent));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
    writeInputFile(path, data, size);

    {
        WidgetLayoutMgr manager;
        // No layout of type S_NULL: the file is read, nothing is shown yet.
        manager.Init(path, parent, widgets, SplitTypeData::S_NULL);
        QVector<SplitTypeData::SplitType> types;
        manager.GetCustomLayoutType(types);
        for (int i = 0; i < qMin(types.size(), 5); ++i)
            checkShown(manager, types.at(i));
        delete parent->layout();
    }
    checkEditor();
    return 0;
}
