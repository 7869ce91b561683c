// The look check of the toolkit's tables, trees, picture lists and charts.

#include "ToolFormsLook.h"

#include "ChartWidget/VCAChartWidget.h"
#include "ChartWidget/VQDChartWidget.h"
#include "MovraGUIToolkit/Table/FilterTreeView.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"
#include "PictureList/PictureGroup.h"
#include "PublicControlFunc.h"
#include "Table/MultiPageTreeView.h"
#include "Table/PieChartView.h"
#include "Table/TableView.h"
#include "Table/TreeView.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>

namespace {

using look::Form;

// Fills the chart with counts for three cameras and two directions, one of them zero. The nested
// keys have to match the ids in the lists before them: outer 1 to 3 for the cameras, inner 1 and 2
// for the directions, so the entry under 2 with 12 and 4 belongs to the Lobby.
std::unique_ptr<QWidget> chartTable()
{
    auto chart = std::make_unique<VCAChartWidget>();
    // If Init() fails, the chart is returned as it is, without size or data, and not as a null
    // pointer.
    if (!chart->Init())
        return chart;
    chart->resize(800, 500);
    chart->ShowStatistis(_CHART_TYPE_(0), { { 0, 1 }, { 1, 2 } }, { { 0, QStringLiteral("Entering") }, { 1, QStringLiteral("Leaving") } },
        { { 0, 1 }, { 1, 2 }, { 2, 3 } }, { { 0, QStringLiteral("Camera 01") }, { 1, QStringLiteral("Lobby") }, { 2, QStringLiteral("Parking Gate") } },
        { { 1, { { 1, 3 }, { 2, 7 } } }, { 2, { { 1, 12 }, { 2, 4 } } }, { 3, { { 1, 0 }, { 2, 9 } } } });
    return chart;
}

// Devices as rows of a view: a check box in the first column, then name and address.
QStandardItemModel* deviceRows(QObject* parent)
{
    // The parent owns the model; deviceView() passes its view, so the two go together.
    auto* model = new QStandardItemModel(0, 3, parent);
    model->setHorizontalHeaderLabels({ QString(), QStringLiteral("Device Name"), QStringLiteral("IPv4 Address") });
    const QStringList names { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate") };
    for (int row = 0; row < names.size(); ++row) {
        auto* check = new QStandardItem;
        check->setCheckable(true);
        // Only the first row is ticked. The partial state set on the header below is a fixed value
        // that does not follow the rows, so change the two together.
        check->setCheckState(row == 0 ? Qt::Checked : Qt::Unchecked);
        // The last part of the address is row + 10, so 10 to 12, in a network reserved for
        // documentation.
        model->appendRow({ check, new QStandardItem(names.at(row)), new QStandardItem(QStringLiteral("192.0.2.%1").arg(row + 10)) });
    }
    // The header's box, as the view's owner keeps it: some rows are ticked.
    model->setHeaderData(0, Qt::Horizontal, Qt::PartiallyChecked, Qt::CheckStateRole);
    return model;
}

// Serves each view class that can be made without arguments and has setModel(), so that the table
// and the tree are judged on the same rows.
template <typename View> std::unique_ptr<QWidget> deviceView()
{
    auto view = std::make_unique<View>();
    // setModel() does not take the model over, which is why the view is made its parent.
    view->setModel(deviceRows(view.get()));
    view->resize(400, 200);
    return std::unique_ptr<QWidget>(std::move(view));
}

// Sixty rows in a view 300 px high would leave 5 px for each, so they cannot all be seen at once
// and the paging has something to do.
std::unique_ptr<QWidget> pagedTreeView()
{
    auto view = std::make_unique<kelui::MultiPageTreeView>();
    auto* model = new QStandardItemModel(view.get());
    model->setHorizontalHeaderLabels({ QStringLiteral("Device Name") });
    // The number is padded to two digits, so row 1 reads "Camera 01" and row 60 "Camera 60".
    for (int row = 1; row <= 60; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("Camera %1").arg(row, 2, 10, QLatin1Char('0'))));
    view->SetModel(model);
    view->resize(400, 300);
    return std::unique_ptr<QWidget>(std::move(view));
}

// The older toolkit's paged filterable tree view over its own model.
class FilterTreeViewForm : public MovraGUIToolkit::CFilterTreeView {
public:
    // The member m_source is complete before this body runs, so it can be given its header and
    // handed to the view here. The rows are gathered first and then added in one call between
    // StartSearch() and EndSearch().
    FilterTreeViewForm()
    {
        m_source.setHeaderData(0, Qt::Horizontal, QStringLiteral("Device Name"));
        SetSourceModel(&m_source);
        resize(400, 300);
        QList<kelui::TreeViewItem*> rows;
        for (int row = 1; row <= 40; ++row) {
            auto* item = new kelui::TreeViewItem;
            item->SetText(0, QStringLiteral("Camera %1").arg(row, 2, 10, QLatin1Char('0')));
            rows << item;
        }
        StartSearch();
        AddTopLevelItems(rows);
        EndSearch();
    }

private:
    kelui::TreeViewModel m_source;
};

// Each slice is a row of a one-column model: its value under DisplayRole, its colour under
// UserRole + 1 and its name in the vertical header. The values 1, 2 and 3 add up to 6, so the
// slices are a sixth, a third and a half.
std::unique_ptr<QWidget> pieChart()
{
    auto view = std::make_unique<kelui::PieChartView>();
    auto* model = new QStandardItemModel(view.get());
    const QStringList names { QStringLiteral("Online"), QStringLiteral("Offline"), QStringLiteral("Unknown") };
    const QStringList colours { QStringLiteral("#3c8dbc"), QStringLiteral("red"), QStringLiteral("#00a65a") };
    for (int index = 0; index < names.size(); ++index) {
        auto* item = new QStandardItem;
        item->setData(index + 1, Qt::DisplayRole);
        item->setData(colours.at(index), Qt::UserRole + 1);
        // The row must be in the model before its header is set: QStandardItemModel refuses header
        // data for a section it does not have.
        model->appendRow(item);
        model->setHeaderData(index, Qt::Vertical, names.at(index));
    }
    view->setModel(model);
    view->resize(600, 220);
    // The indexes are taken once all rows are in, since a QModelIndex is not meant to be kept
    // while its model changes.
    QList<QModelIndex> cells;
    for (int index = 0; index < model->rowCount(); ++index)
        cells << model->index(index, 0);
    view->reDrawChart(cells, true);
    return std::unique_ptr<QWidget>(std::move(view));
}

// Like chartTable(), but with one count per fault: the keys 1 and 2 of the last list are the ids
// of "Blurred" and "Signal Lost", which get 3 and 7.
std::unique_ptr<QWidget> qualityChart()
{
    auto chart = std::make_unique<VQDChartWidget>();
    if (!chart->Init())
        return chart;
    chart->resize(800, 500);
    chart->ShowStatistis(
        _CHART_TYPE_(0), { { 0, 1 }, { 1, 2 } }, { { 0, QStringLiteral("Blurred") }, { 1, QStringLiteral("Signal Lost") } }, { { 1, 3 }, { 2, 7 } });
    return chart;
}

// Two groups of different length, three pictures and two, all from one picture in the tool's
// resources, so no file has to be made. The height of the page control is added to the view's own,
// so the control takes no room from the groups.
std::unique_ptr<QWidget> pictureGroups()
{
    auto view = std::make_unique<kelui::PictureGroup>();
    view->Init(24, 100, 80, 8);
    view->resize(500, 416 + int(view->GetPageCtrlHeiht()));
    const QString picture = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png");
    view->AddPicGroup(QStringLiteral("Lobby"), { picture, picture, picture });
    view->AddPicGroup(QStringLiteral("Parking Gate"), { picture, picture });
    return std::unique_ptr<QWidget>(std::move(view));
}

// Captures of cameras as files, as a client's picture list shows them: sky, ground and a building,
// each camera in its own light.
QStringList capturePictures()
{
    // The files are drawn and saved on the first call only; later calls return the same list, even
    // if it came out empty.
    static const QStringList files = [] {
        QStringList made;
        const QString folder = kelui::GetTargetPathFile(QStringLiteral("look-pictures"));
        if (!QDir().mkpath(folder))
            return made;
        const QList<QColor> skies { QColor(0x8e, 0xc5, 0xfc), QColor(0xf6, 0xc1, 0x77), QColor(0x2c, 0x3e, 0x64), QColor(0xb8, 0xc6, 0xd1),
            QColor(0x9f, 0xd8, 0xcb) };
        for (int index = 0; index < skies.size(); ++index) {
            QImage capture(320, 240, QImage::Format_RGB32);
            QPainter painter(&capture);
            // Sky and ground together cover all 240 rows of pixels. They have to, because a new
            // QImage starts with undefined contents.
            painter.fillRect(0, 0, 320, 150, skies.at(index));
            painter.fillRect(0, 150, 320, 90, QColor(0x5b, 0x7f, 0x3a));
            // The building moves 30 px to the right per capture, from x = 40 to 160, where it ends
            // at 270 of 320. Its three windows move with it and stay inside its walls.
            painter.fillRect(40 + 30 * index, 70, 110, 110, QColor(0x7a, 0x6e, 0x64));
            for (int window = 0; window < 3; ++window)
                painter.fillRect(55 + 30 * index + 32 * window, 90, 18, 24, QColor(0xf3, 0xe9, 0xa8));
            painter.end();
            const QString path = QDir(folder).filePath(QStringLiteral("capture-%1.png").arg(index + 1));
            // A picture that could not be saved is left out, so the list can hold fewer than five.
            if (capture.save(path))
                made << path;
        }
        return made;
    }();
    return files;
}

// The thumbnails of five captures, each captioned with its camera, the second one selected.
std::unique_ptr<QWidget> pictureList()
{
    auto list = std::make_unique<kelui::PicLabelList>(140, 120);
    list->resize(480, 320);
    const QStringList files = capturePictures();
    // Without files the list is returned empty; the check below reports a list without labels as a
    // fault.
    if (files.isEmpty())
        return list;
    // Captions and selection go by the serial numbers that AddPics() returns, not by positions in
    // the list. The loop stops at the shorter of the two lists.
    const QList<unsigned int> serials = list->AddPics(files);
    const QStringList cameras { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate"), QStringLiteral("Entrance"),
        QStringLiteral("Garage") };
    for (int index = 0; index < serials.size() && index < cameras.size(); ++index)
        list->SetPicText(serials.at(index), cameras.at(index));
    list->ShowPage(1);
    if (serials.size() > 1)
        list->SetPicSelected(serials.at(1), true);
    return list;
}

// Each thumbnail of the shown page paints its picture, not just its background.
QStringList pictureListShowsPictures(const QWidget* form)
{
    // A wrong widget, a failed query or a page without labels counts as a fault, so the check
    // cannot pass with nothing looked at.
    const auto* list = qobject_cast<const kelui::PicLabelList*>(form);
    QList<kelui::PicBaseLabel*> labels;
    if (!list || !list->GetPicLabels(&labels) || labels.isEmpty())
        return { QStringLiteral("the picture list shows no picture") };
    QStringList faults;
    for (kelui::PicBaseLabel* label : qAsConst(labels)) {
        const auto* thumbnail = qobject_cast<kelui::PicLabel*>(label);
        if (!thumbnail || !label->isVisible() || thumbnail->GetPixmap().isNull()) {
            faults << look::describe(label) + QStringLiteral(": no picture");
            continue;
        }
        // Only the picture's own rectangle is kept, so the colours of the caption and the frame
        // are not counted.
        const QImage shown = label->grab().toImage().copy(thumbnail->PictureRect());
        QSet<QRgb> colours;
        // Every second pixel in both directions is enough: a 100 × 80 area gives 2000 samples.
        for (int y = 0; y < shown.height(); y += 2) {
            for (int x = 0; x < shown.width(); x += 2)
                colours.insert(shown.pixel(x, y));
        }
        // A capture has four flat colours, for sky, ground, wall and windows, while a bare
        // background has one. Captures drawn with fewer colours would fail here.
        if (colours.size() < 4)
            faults << look::describe(label) + QStringLiteral(": paints %1 colours where its picture goes").arg(colours.size());
    }
    return faults;
}

// Table of forms in the shape FormsLookTest takes: name, maker and, for the picture list, a check.
// The makers run later, so no widget exists when the table is built.
const QVector<Form>& viewsForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("chart table"), chartTable },
        { QStringLiteral("picture list"), pictureList, pictureListShowsPictures },
        { QStringLiteral("picture"),
            [] {
                // This label is given no picture, so it shows how an empty one looks.
                auto picture = std::make_unique<kelui::PicLabel>();
                picture->resize(352, 288);
                return std::unique_ptr<QWidget>(std::move(picture));
            } },
        { QStringLiteral("table view"), deviceView<kelui::TableView> },
        { QStringLiteral("tree view"), deviceView<kelui::TreeView> },
        { QStringLiteral("paged tree view"), pagedTreeView },
        { QStringLiteral("quality chart"), qualityChart },
        { QStringLiteral("pie chart"), pieChart },
        { QStringLiteral("picture groups"), pictureGroups },
        { QStringLiteral("older toolkit filter tree view"), [] { return std::unique_ptr<QWidget>(new FilterTreeViewForm); } },
    };
    return forms;
}

}

// viewsForms() is first called inside the lambda, when runLookTest() asks for the test object.
int main(int argc, char* argv[])
{
    return toolforms::runLookTest(
        argc, argv, QStringLiteral("tst_ToolFormsLook_views"), [] { return std::make_unique<toolforms::FormsLookTest>(viewsForms()); });
}
