// The look check of the toolkit's windows and frames: dialogs, titles, notices, tabs, tool bars and
// the layout editors.

#include "ToolFormsLook.h"

#include "Dialogs/ChaseDialog.h"
#include "Dialogs/WarnDlg.h"
#include "MovraGUIToolkit/Button/PushButton.h"
#include "MovraGUIToolkit/Dialogs/BaseDialogWithBottom.h"
#include "MovraGUIToolkit/Label/Label.h"
#include "Print/PrintCaptureDialog.h"
#include "Progress/Progress.h"
#include "PublicControlFunc.h"
#include "TabBar/TabScene.h"
#include "TabBar/TabView.h"
#include "TabBar/TabWidget.h"
#include "Title/TitleWidget.h"
#include "Title/WindowTitle.h"
#include "ToolBar/PlayWndToolBar.h"
#include "ToolBox/CustomToolBox.h"
#include "WidgetLayout/CustomLayout/CustomLayoutEdit.h"
#include "WidgetLayout/CustomLayout/LayoutNameEdit.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

using look::Form;
using toolforms::catalogued;
using toolforms::giveTitleIcon;
using toolforms::sized;
using toolforms::withTitleIcon;

// The notification window as two notifications close together leave it: two pages, the first shown
// with the password tip's box. Its close timer is stopped, so that it stays while it is looked at.
std::unique_ptr<QWidget> twoPageNotification()
{
    // Nothing is taken back from these two calls, so the window they leave has to be looked up
    // among the application's top-level widgets. Their order matters: the first call's message is
    // the page that shows.
    kelui::InformationDlg::ShowInformationAtScreenRightBottom(catalogued("VessaTool::DevicesInfoSavePage", "Saving succeed."), nullptr, false, true, false);
    kelui::InformationDlg::ShowInformationAtScreenRightBottom(catalogued("VessaTool::ResetPasswordDialog", "Exported."), nullptr, false, false, false);
    kelui::InformationDlg* window = nullptr;
    // The cast gives null for other kinds of window, which are passed over. The loop runs to the
    // end, so if several notification windows were open the last one listed would be taken.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* notification = qobject_cast<kelui::InformationDlg*>(top))
            window = notification;
    }
    // An empty widget stands in for a window that was not found, so the caller gets no null form;
    // counterBlendsWithItsWindow then reports the counter as not shown, and the test fails with a
    // message.
    if (!window)
        return std::make_unique<QWidget>();
    // Method calls still queued for the window are delivered now. Left for later, one that starts
    // a timer would run after the loop below and set the window closing again.
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    // The search goes through the whole tree under the window, so timers held by nested children
    // stop too.
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    // From here the returned pointer owns the window, and deletes it when the look at it is over.
    return std::unique_ptr<QWidget>(window);
}

// The notification window's page counter keeps the black ground the toolkit gives it, and stands
// on a window of much the same darkness: on the light window it was a black patch.
QStringList counterBlendsWithItsWindow(const QWidget* form)
{
    // The label is found by its object name. isVisible() is true only when the label and its
    // parents are shown, so the form has to be on screen when this check runs. Like the other
    // checks here, it returns a list of faults, and an empty list is a pass.
    const auto* counter = form->findChild<QLabel*>(QStringLiteral("m_pLabelPage"));
    if (!counter || !counter->isVisible())
        return { QStringLiteral("m_pLabelPage: not shown") };
    // pixelsOf takes a widget that is not const, hence the cast. Both grounds are read from this
    // one picture, so they belong to the same moment.
    const QImage shown = look::pixelsOf(const_cast<QWidget*>(form));
    const QColor window = look::groundIn(shown, form->rect());
    // The label may sit deep in nested widgets, so its corner is mapped to the form's coordinates,
    // which are those of the picture.
    const QColor ground = look::groundIn(shown, QRect(counter->mapTo(form, QPoint()), counter->size()));
    // A box darker or lighter than this stands out of the window as a patch.
    constexpr double MostContrast = 2.0;
    // A contrast of exactly 2.0 still passes.
    if (look::contrast(window, ground) > MostContrast)
        return { QStringLiteral("m_pLabelPage: its ground %1 on the window's %2, a contrast of %3")
                     .arg(look::colourName(ground), look::colourName(window))
                     .arg(look::contrast(window, ground), 0, 'f', 2) };
    return {};
}

// The message box as ShowMessageInfo builds it for a warning with the skin's mark.
std::unique_ptr<QWidget> warningBox()
{
    auto dialog = std::make_unique<kelui::WarningDlg>();
    dialog->setTitle(catalogued("VessaTool::DevicesInfoSavePage", "Export"));
    const QImage mark(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/warn.png"));
    // The two labels are reached by object name and used at once, so the names here must stay in
    // step with those the dialog gives them.
    auto* icon = dialog->findChild<QLabel*>(QStringLiteral("m_pIconLabel"));
    // The label takes the picture's own size, so the mark is neither cut nor surrounded by spare
    // room. A picture that did not load measures 0 × 0 and would leave the label with no area at
    // all.
    icon->setFixedSize(mark.size());
    icon->setPixmap(QPixmap::fromImage(mark));
    dialog->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->setText(catalogued("VessaTool::DevicesInfoSavePage", "Saving failed."));
    dialog->setCloseButtonVisible(true);
    dialog->setConfirmButtonVisible(false);
    // With the confirm button hidden, the cancel button carries the word that closes the box.
    dialog->setCancelButtonText(kelui::WarningDlg::tr("Close"));
    return dialog;
}

std::unique_ptr<QWidget> tabWidget()
{
    auto tabs = std::make_unique<kelui::TabWidget>();
    tabs->resize(400, 300);
    // The pages are empty widgets, since the tabs and their frame are what is looked at.
    for (const QString& name : { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Lot") })
        tabs->addTab(new QWidget, name);
    return tabs;
}

std::unique_ptr<QWidget> printCapture()
{
    auto dialog = std::make_unique<kelui::PrintCaptureDialog>();
    dialog->setName(QStringLiteral("Lobby"));
    // A fixed time rather than the current one, so the text is the same on each run.
    dialog->setTime(QStringLiteral("2026-12-18 01:30:05"));
    dialog->setPixmapPath(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"));
    // Called last, when the name, the time and the picture's path are all in place.
    dialog->loadPrint();
    return dialog;
}

// A column of icon tabs, more than fit, so that the overflow arrow shows.
std::unique_ptr<QWidget> verticalTabStrip()
{
    // The view's constructor takes the scene, so the scene must exist first and has no parent yet.
    // A graphics view does not own the scene it shows, so setParent below ties it to the view and
    // the two are deleted together.
    auto* scene = new kelui::TabScene;
    scene->SetLayoutDirect(kelui::TabScene::LayoutVertical);
    auto view = std::make_unique<kelui::TabView>(scene);
    scene->setParent(view.get());
    // The width of 49 px is also the measure stripPicturesFitTheirItems holds the background band
    // to: a narrower band is a fault.
    view->resize(49, 260);
    const QIcon icon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"));
    for (const QString& name :
        { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate"), QStringLiteral("Entrance"), QStringLiteral("Garage") })
        scene->AddTab(icon, name);
    // The second tab is selected, so a selected tab stands between two that are not and both tab
    // pictures are in view.
    scene->SetCurrentIndex(1);
    return view;
}

// The strip fills each tab and its arrow with a picture brush tiled from the item's corner: a
// picture of another size repeats or shows in part. Its band under the tabs repeats along the
// column, so each of its lines must be alike, and it must be as wide as the column.
QStringList stripPicturesFitTheirItems(const QWidget* form)
{
    const auto* view = qobject_cast<const kelui::TabView*>(form);
    if (!view || !view->scene())
        return { QStringLiteral("not a tab view") };
    QStringList faults;
    // Records a fault when the picture and the item differ in width or height. A 49 × 40 picture
    // on a 49 × 52 item, for instance, would draw its top 12 lines again at the bottom. A null
    // picture is passed over, as there is nothing to tile.
    const auto check = [&faults](const char* property, const QPixmap& picture, const QSizeF& item) {
        if (!picture.isNull() && QSizeF(picture.size()) != item)
            faults << QStringLiteral("%1: a %2 × %3 picture tiled over a %4 × %5 item")
                          .arg(QLatin1String(property))
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(item.width())
                          .arg(item.height());
    };
    const QList<QGraphicsItem*> items = view->scene()->items();
    for (const QGraphicsItem* item : items) {
        // toGraphicsObject() gives null for plain items, which have no meta-object and so no class
        // name to sort them by. Hidden items are left out too.
        const QGraphicsObject* object = item->toGraphicsObject();
        if (!object || !item->isVisible())
            continue;
        // The kind is told by the class name in the meta-object, so the item classes need not be
        // known here. Renaming a class or its namespace would make the branches below pass its
        // items by without a fault.
        const QString kind = QString::fromLatin1(object->metaObject()->className());
        if (kind == QLatin1String("kelui::TabItem")) {
            // Each tab is measured against both pictures, whichever one it shows now, because any
            // tab can become the selected one.
            check("m_pmSel", view->GetSelPixmap(), item->boundingRect().size());
            check("m_pmUnSel", view->GetUnSelPixmap(), item->boundingRect().size());
        } else if (kind == QLatin1String("kelui::ArrowItem")) {
            // The arrow is measured the same way in its three states, though only one of them is
            // on screen.
            check("m_pmSelArrowItem", view->GetArrowItemSelPixmap(), item->boundingRect().size());
            check("m_pmHoverArrowItem", view->GetArrowItemHoverPixmap(), item->boundingRect().size());
            check("m_pmUnSelArrowItem", view->GetArrowItemUnselPixmap(), item->boundingRect().size());
        }
    }
    // In this format a pixel takes four bytes, so a line's pixels fill exactly width × 4 bytes and
    // two lines can be compared as raw memory. A null band has width 0, so it is reported as too
    // narrow, and the loop over its lines does not run.
    const QImage band = view->GetBkgroundPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (band.width() < view->width())
        faults << QStringLiteral("m_pmBackground: %1 px wide for a %2 px column").arg(band.width()).arg(view->width());
    for (int y = 1; y < band.height(); ++y) {
        if (memcmp(band.constScanLine(y), band.constScanLine(0), size_t(band.width()) * 4) != 0) {
            faults << QStringLiteral("m_pmBackground: line %1 differs from line 0, so it crosses the column every %2 px").arg(y).arg(band.height());
            break;
        }
    }
    // Tabs of equal size with the same ill-fitting picture give the same message word for word;
    // one copy is kept.
    faults.removeDuplicates();
    return faults;
}

std::unique_ptr<QWidget> olderToolkitDialog()
{
    auto dialog = std::make_unique<MovraGUIToolkit::CBaseDialog>();
    dialog->SetTitle(catalogued("DeviceNetParaPage", "Modify Network parameters"));
    // The contents go on the inner widget the dialog offers for them, not on the dialog itself,
    // whose own layout holds the title.
    auto* layout = new QVBoxLayout(dialog->GetSetUpUiWidget());
    layout->addWidget(new MovraGUIToolkit::CLabel(catalogued("DeviceNetParaPage", "Device Serial:"), dialog->GetSetUpUiWidget()));
    layout->addWidget(new MovraGUIToolkit::CPushButton(catalogued("DeviceModifyPage", "Modify"), dialog->GetSetUpUiWidget()));
    return dialog;
}

// A light pictogram of a play window's control, drawn by @p draw on a 16 × 16 square, as a player
// gives its dark bar.
QIcon playControlIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(16, 16);
    // A new pixmap's pixels are undefined until filled; without this the ground round the
    // pictogram could hold anything.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen and brush share one colour, so shapes come out solid. The 2 px pen also widens a filled
    // shape by about a pixel on each side, which is why the coordinates passed in keep a little
    // away from the edge.
    painter.setPen(QPen(QColor(0xe4, 0xe7, 0xec), 2));
    painter.setBrush(QColor(0xe4, 0xe7, 0xec));
    draw(painter);
    // The painter is still in scope here, so it is ended by hand before the picture it draws on is
    // copied into the icon.
    painter.end();
    return QIcon(picture);
}

// The bar as a play window fills it: playing controls on the left, sound and full screen on the right.
std::unique_ptr<QWidget> playWindowToolBar()
{
    auto bar = std::make_unique<kelui::PlayWndToolBar>();
    // Makes one button with the bar as its parent, so the bar owns it even before addWidgets
    // places it. It is returned as a plain QWidget pointer, the type the two lists hold.
    const auto button = [&bar](const QString& tip, const std::function<void(QPainter&)>& draw) {
        auto* tool = new QToolButton(bar.get());
        tool->setIcon(playControlIcon(draw));
        tool->setToolTip(tip);
        return static_cast<QWidget*>(tool);
    };
    // Returns a drawing function that keeps its own copy of the direction, so it can be called
    // after this one has returned. A positive direction points right, any other left.
    const auto triangles = [](int direction) {
        return [direction](QPainter& painter) {
            // Two triangles, each 7 px wide, side by side. Pointing right, the first has its base
            // at x = 1 and its tip at 8, the second runs from 8 to 15; pointing left, the bases
            // are at 8 and 15 and the tips at 1 and 8.
            for (int offset : { 1, 8 }) {
                const int tip = direction > 0 ? offset + 7 : offset;
                const int base = direction > 0 ? offset : offset + 7;
                painter.drawPolygon(QPolygon({ QPoint(base, 3), QPoint(tip, 8), QPoint(base, 13) }));
            }
        };
    };
    QList<QWidget*> left { button(QStringLiteral("Pause"),
                               [](QPainter& painter) {
                                   painter.drawRect(3, 2, 3, 12);
                                   painter.drawRect(10, 2, 3, 12);
                               }),
        button(QStringLiteral("Stop"), [](QPainter& painter) { painter.drawRect(3, 3, 10, 10); }), button(QStringLiteral("Slower"), triangles(-1)),
        button(QStringLiteral("Faster"), triangles(1)) };
    QList<QWidget*> right { button(QStringLiteral("Sound"),
                                [](QPainter& painter) {
                                    painter.drawPolygon(QPolygon({ QPoint(1, 6), QPoint(5, 6), QPoint(10, 2), QPoint(10, 14), QPoint(5, 10), QPoint(1, 10) }));
                                    painter.setBrush(Qt::NoBrush);
                                    // Qt counts angles in sixteenths of a degree, anticlockwise
                                    // from three o'clock. The arc starts at -60° and spans 120°,
                                    // so it ends at +60° and makes a wave on the loudspeaker's
                                    // right.
                                    painter.drawArc(QRect(9, 4, 6, 8), -60 * 16, 120 * 16);
                                }),
        button(QStringLiteral("Full Screen"), [](QPainter& painter) {
            painter.setBrush(Qt::NoBrush);
            // Four open corners, each of two strokes 4 px long, standing 2 px in from the edges of
            // the 16 px square.
            painter.drawPolyline(QPolygon({ QPoint(2, 6), QPoint(2, 2), QPoint(6, 2) }));
            painter.drawPolyline(QPolygon({ QPoint(10, 2), QPoint(14, 2), QPoint(14, 6) }));
            painter.drawPolyline(QPolygon({ QPoint(14, 10), QPoint(14, 14), QPoint(10, 14) }));
            painter.drawPolyline(QPolygon({ QPoint(6, 14), QPoint(2, 14), QPoint(2, 10) }));
        }) };
    bar->addWidgets(left, right);
    bar->resize(480, 36);
    return bar;
}

// A tool bar shows the buttons it was given, inside the bar.
QStringList toolBarShowsItsButtons(const QWidget* form)
{
    // The search takes in the buttons the bar makes for itself as well as those it was given, so
    // the loop has to sort them.
    const QList<QToolButton*> buttons = form->findChildren<QToolButton*>();
    QStringList faults;
    int shown = 0;
    for (const QToolButton* button : buttons) {
        // Left out are the bar's extend button, buttons that live in another window, such as a
        // pop-up, and hidden ones. The window test compares with the form itself, so the bar must
        // be a top-level window; inside another one, no button would count.
        if (button->objectName() == QLatin1String("m_pBtnExtend") || button->window() != form || !button->isVisible())
            continue;
        ++shown;
        // The whole button must lie within the bar: one pixel over an edge is a fault. The corner
        // is mapped first, as the button may sit in a nested widget.
        if (!form->rect().contains(QRect(button->mapTo(form, QPoint()), button->size())))
            faults << look::describe(button) + QStringLiteral(": not inside the bar");
    }
    // Without this a bar that shows nothing would pass, since the loop would have found no button
    // to complain about.
    if (shown == 0)
        faults << QStringLiteral("the bar shows no button");
    return faults;
}

// The split chooser with the manager it reads the layouts from, made before the chooser; one
// custom layout shows the custom layouts' picture too.
struct SplitLayouts {
    SplitLayouts()
    {
        // The custom layout is written afresh into a temporary folder, so the test depends on no
        // layout a user has saved.
        const QString custom = folder.filePath(QStringLiteral("CustomWidgetLayout.xml"));
        QFile file(custom);
        if (file.open(QIODevice::WriteOnly)) {
            // One row of two equal columns: the window count of 2 matches the two elements, and
            // the stretch lists have one figure for the row and two for the columns. The text is
            // plain ASCII, so its bytes are right under the encoding the header declares.
            file.write("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomWidgetLayout>\n<ElementConfig>\n<Name>Lobby</Name>\n<Type>201</Type>\n"
                       "<WndSize>2</WndSize>\n<RowStretch>1</RowStretch>\n<ColumnStretch>1,1</ColumnStretch>\n<ElementItems>\n"
                       "<Element row=\"0\" column=\"0\" type=\"QWidget\" id=\"0\" columnSpan=\"1\" rowSpan=\"1\"/>\n"
                       "<Element row=\"0\" column=\"1\" type=\"QWidget\" id=\"1\" columnSpan=\"1\" rowSpan=\"1\"/>\n"
                       "</ElementItems>\n</ElementConfig>\n</CustomWidgetLayout>\n");
            // Closing writes out what is still buffered, so the manager reads a complete file
            // below.
            file.close();
        }
        manager.Init(QStringList { kelui::GetTargetPathFile(QStringLiteral("WidgetLayout/StandardWidgetLayout.xml")),
                         kelui::GetTargetPathFile(QStringLiteral("WidgetLayout/WideScreenWidgetLayout.xml")), custom },
            &host, {}, kelui::SplitTypeData::Cut_2_4);
    }

    // The order of the members matters. They are destroyed from last to first: the manager goes
    // before the host widget it was given, and the folder, with the layout file in it, goes last.
    QTemporaryDir folder;
    QWidget host;
    kelui::WidgetLayoutMgr manager;
};

// Bases are built in the order written, so the manager is filled before SelectCutNum's constructor
// receives its address, and it outlives the chooser on the way down. Swapping the bases would hand
// over a manager not yet built. A class with Q_OBJECT needs its QObject base first, so this one
// cannot take that macro as it stands.
class SplitChooser : private SplitLayouts, public kelui::SelectCutNum {
public:
    SplitChooser()
        : kelui::SelectCutNum(&manager)
    {
        // The limit is set before the button's text is refreshed, so the text is made with the
        // limit already in force.
        SetMaxWndNum(64, false);
        UpdateBtnText();
    }
};

// The custom layout grid ends where the rule and the tool row above it end: it stopped 14 px short
// of them. The separator before "Merge" is one straight line of one colour: the style's shaded
// bar, dark with a light hook, read as a stray mark.
QStringList layoutGridMeetsItsToolRow(const QWidget* form)
{
    const auto* grid = form->findChild<QWidget*>(QStringLiteral("m_pConfiguarbleLayoutWidget"));
    if (!grid)
        return { QStringLiteral("m_pConfiguarbleLayoutWidget: not found") };
    // Gives the x of the widget's last pixel column in the form's coordinates, so widgets with
    // different parents can be compared. One that starts at x = 10 and is 300 px wide ends at 309.
    const auto rightEdge = [form](const QWidget* widget) { return widget->mapTo(form, QPoint(widget->width() - 1, 0)).x(); };
    QStringList faults;
    for (const QString& name : { QStringLiteral("line"), QStringLiteral("m_pBtnUndoMerge") }) {
        // A rule or button that is not found is passed over without a fault, whereas a missing
        // grid ends the check above, since there is nothing to measure against. The edges must
        // agree to the pixel.
        const auto* above = form->findChild<QWidget*>(name);
        if (above && rightEdge(above) != rightEdge(grid))
            faults << name + QStringLiteral(": ends at x = %1, the grid under it at %2").arg(rightEdge(above)).arg(rightEdge(grid));
    }
    if (auto* separator = form->findChild<QWidget*>(QStringLiteral("line_2"))) {
        // As the form paints it, on the form's ground.
        const QRect placed(separator->mapTo(form, QPoint()), separator->size());
        // The piece cut out is one column wider on each side than the separator, so it also holds
        // the form's ground beside it. A separator 3 px wide gives a piece of 5 columns.
        const QImage shown = look::pixelsOf(const_cast<QWidget*>(form)).copy(placed.adjusted(-1, 0, 1, 0));
        const QRgb ground = look::groundIn(shown, shown.rect()).rgb();
        // Sets keep each column and each colour once, however tall the line is. A straight line of
        // one colour leaves one entry in each.
        QSet<int> columns;
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != ground) {
                    columns.insert(x);
                    colours.insert(shown.pixel(x, y));
                }
            }
        }
        // A shaded bar fails with two colours or two columns. A separator that draws nothing fails
        // as well, with 0 colours over 0 columns, so the test must be for exactly one and not for
        // at most one.
        if (columns.size() != 1 || colours.size() != 1)
            faults << QStringLiteral("line_2: draws %1 colours over %2 columns, not one line").arg(colours.size()).arg(columns.size());
    }
    return faults;
}

const QVector<Form>& framesForms()
{
    // Built once, on the first call. Only the functions that make the forms are stored here, so no
    // widget exists until one of them is called. The check in third place reads object names or
    // casts to a class, so it belongs to the factory beside it and should move with it.
    static const QVector<Form> forms {
        { QStringLiteral("Print Capture"), printCapture },
        { QStringLiteral("notification window"), twoPageNotification, counterBlendsWithItsWindow },
        { QStringLiteral("warning box"), warningBox },
        { QStringLiteral("tab widget"), tabWidget },
        { QStringLiteral("vertical tab strip"), verticalTabStrip, stripPicturesFitTheirItems },
        { QStringLiteral("loading"),
            [] {
                // The dialog is given no parent, so the returned pointer is its sole owner.
                return std::unique_ptr<QWidget>(new kelui::ChaseDialog(
                    nullptr, QStringLiteral(":/MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif"), kelui::ChaseDialog::tr("Loading..."), true));
            } },
        { QStringLiteral("layout name"),
            [] {
                auto dialog = std::make_unique<kelui::LayoutNameEdit>(QStringList { QStringLiteral("Lobby"), QStringLiteral("Parking") }, 0);
                giveTitleIcon(dialog.get());
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
        { QStringLiteral("window title"),
            [] {
                // The title stands here without the window that would normally hold it, so its
                // icon, text and size are all given by hand.
                auto* title = new kelui::WindowTitle;
                title->setAppIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
                title->setAppTitle(QStringLiteral("VessaTool"));
                return sized(title, QSize(800, 32));
            } },
        // The draggable strip as the toolkit fills it, with an icon and a title: bare, it showed nothing.
        { QStringLiteral("fancy title"),
            [] {
                auto* title = new kelui::TitleWidget;
                title->SetTitleIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")).pixmap(20, 20));
                title->SetTitle(catalogued("VessaTool::VessaToolMainPage", "VESSA Tool"));
                title->SetLayoutContentsMargins(8, 0, 8, 0);
                title->SetLayoutSpacing(6);
                return sized(title, QSize(400, 40));
            } },
        { QStringLiteral("progress"),
            [] {
                auto progress = std::make_unique<kelui::Progress>();
                progress->SetProgressText(catalogued("MovraGUIToolkit::CFilterTreeView", "Processing..."));
                giveTitleIcon(progress.get());
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
        { QStringLiteral("tool box"),
            [] {
                auto* box = new kelui::CustomToolBox;
                // Two items, so that the box shows one heading next to another; their pages are
                // empty.
                box->AddItem(new QWidget, QStringLiteral("Camera 01"));
                box->AddItem(new QWidget, QStringLiteral("Parking Gate"));
                return sized(box, QSize(220, 300));
            } },
        { QStringLiteral("play window tool bar"), playWindowToolBar, toolBarShowsItsButtons },
        { QStringLiteral("split chooser"), [] { return std::unique_ptr<QWidget>(new SplitChooser); } },
        { QStringLiteral("custom layout editor"), [] { return withTitleIcon(new kelui::CustomLayoutEdit); }, layoutGridMeetsItsToolRow },
        { QStringLiteral("older toolkit dialog"), olderToolkitDialog },
        { QStringLiteral("older toolkit dialog with bottom"),
            [] {
                // No contents are added, unlike in olderToolkitDialog, so the picture shows the
                // title and what the dialog builds by itself.
                auto dialog = std::make_unique<MovraGUIToolkit::CBaseDialogWithBottom>();
                dialog->SetTitle(catalogued("DeviceNetParaPage", "Modify Network parameters"));
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
    };
    return forms;
}

}

int main(int argc, char* argv[])
{
    // framesForms() is called inside the function handed over, so the list is first built when
    // runLookTest asks for the test object.
    return toolforms::runLookTest(
        argc, argv, QStringLiteral("tst_ToolFormsLook_frames"), [] { return std::make_unique<toolforms::FormsLookTest>(framesForms()); });
}
