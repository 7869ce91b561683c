// The plain-Qt program the start-up benchmark compares the tool with: a window with the widgets the
// tool shows at start, built the ordinary way with Qt's own classes. A title row with the window's
// name and three buttons (styled, the tool's logo and its four picture buttons); the device page's
// count, its three buttons and a 25-column table with its headers and one device's row; the
// right-hand pane's form of labels, line edits, check boxes and a combo box with its buttons, and a
// hidden form standing for the pages the tool builds hidden. It draws text, so it loads fonts as
// the tool does, and it is placed and sized as the tool places its window.
//
// With --styled, started in a copy of the tool's run folder, it has the tool's look as a Qt program
// would give it: the skin plug-in's resources, the "CommonStyle" style, the application style sheet
// the tool sets (the toolkit's sheets and the tool's, from the skin), the tool's font with the same
// stand-in, and the tool's English translations, its texts asked of them in the tool's contexts;
// its widgets carry the object names the tool's sheet addresses. Without it, none of these.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPluginLoader>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

bool styled = false;

// The text as the tool shows it: through its catalogue when styled.
QString text(const char* context, const char* source) { return styled ? QCoreApplication::translate(context, source) : QString::fromLatin1(source); }

template <class Widget> Widget* named(Widget* widget, const char* name)
{
    if (styled)
        widget->setObjectName(QLatin1String(name));
    return widget;
}

// The tool's look, read from the run folder the program starts in.
void applyTheToolsLook(QApplication& application, std::vector<std::unique_ptr<QTranslator>>& translators)
{
    const QDir folder = QDir::current();
    QCoreApplication::addLibraryPath(folder.filePath(QStringLiteral("plugins")));
    QFont font(QStringLiteral("Microsoft YaHei"), 9);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    QFont::insertSubstitutions(font.family(), { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC") });
    application.setFont(font);
    QPluginLoader skin(folder.filePath(QStringLiteral("plugins/skins/libCommonSkin.so")));
    skin.load();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle")))
        application.setStyle(style);
    QString sheet;
    const QDir sheets(QStringLiteral(":/MovraDesk/Qss/Qss/MovraGUIToolkit/"));
    for (const QString& name : sheets.entryList(QDir::Files, QDir::NoSort)) {
        QFile file(sheets.filePath(name));
        if (name != QLatin1String("MacSpecial.qss") && file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll());
    }
    QFile own(QStringLiteral(":/MovraDesk/Qss/Qss/VessaTool/VessaTool.qss"));
    if (own.open(QIODevice::ReadOnly))
        sheet += QString::fromUtf8(own.readAll());
    // The tool's sheet gives its title row its colours through the title's own class; the same
    // rules, for the row of Qt widgets that stands for it.
    sheet += QStringLiteral("QWidget#m_titleBar { background-color: #2B3440; }\n"
                            "QWidget#m_titleBar QLabel#m_labelTitle { color: #F2F4F7; font-size: 10pt; font-weight: bold; }\n"
                            "QWidget#m_titleBar QToolButton { border: none; border-radius: 2px; background-color: transparent; }\n");
    application.setStyleSheet(sheet);
    for (const char* name : { "vessatool_en.qm", "Vantrell_en.qm" }) {
        translators.emplace_back(new QTranslator);
        if (translators.back()->load(folder.filePath(QStringLiteral("translations/") + QLatin1String(name))))
            QCoreApplication::installTranslator(translators.back().get());
    }
}

const char* const headers[] = { "", "ID", "Device Type", "Activate", "IPv4 Address", "Port", "Enhanced SDK Service Port", "Soft Vision", "IPv4 GateWay",
    "HttpPort", "Serial Number", "IPv4 Mask", "MAC", "Channel NO", "DSP Vision", "Start Time", "IPv6 Address", "IPv6 GateWay", "IPv6 Prefix Length",
    "Is Support IPv6", "Is Support Mod IPv6", "Is Support DHCP", "IPv4 DHCP", "Support Orvant-Connect", "Orvant-Connect Status" };

// A title button as the tool's: a picture of the skin's, 24 pixels square.
QToolButton* pictureButton(const QIcon& icon, const char* name)
{
    auto* button = named(new QToolButton, name);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(24, 24);
    button->setAutoRaise(true);
    return button;
}

// A form of labelled line edits, check boxes and a combo box, with its buttons below.
QWidget* form(const QStringList& edits, const QStringList& checks, bool withCombo, const QStringList& buttons)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const QString& name : edits) {
        grid->addWidget(new QLabel(text("VessaTool::DeviceNetParaPage", name.toLatin1().constData())), row, 0);
        grid->addWidget(new QLineEdit, row, 1);
        grid->addWidget(new QLabel, row++, 2);
    }
    for (const QString& name : checks)
        grid->addWidget(new QCheckBox(text("VessaTool::DeviceNetParaPage", name.toLatin1().constData())), row++, 1);
    if (withCombo) {
        grid->addWidget(new QLabel(QStringLiteral("Region")), row, 0);
        auto* combo = new QComboBox;
        combo->addItems({ QStringLiteral("Europe"), QStringLiteral("America"), QStringLiteral("Asia") });
        grid->addWidget(combo, row++, 1);
    }
    auto* buttonRow = new QHBoxLayout;
    for (const QString& name : buttons)
        buttonRow->addWidget(new QPushButton(text("VessaTool::DeviceModifyPage", name.toLatin1().constData())));
    grid->addLayout(buttonRow, row, 0, 1, 3);
    return page;
}

}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    styled = application.arguments().contains(QStringLiteral("--styled"));
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (styled)
        applyTheToolsLook(application, translators);
    QMainWindow window;
    named(&window, "VESSAToolMainPage");
    auto* central = named(new QWidget, "centralWidget");
    auto* column = new QVBoxLayout(central);

    auto* titleBar = named(new QWidget, "m_titleBar");
    auto* title = new QHBoxLayout(titleBar);
    if (styled) {
        const QIcon logo(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"));
        window.setWindowIcon(logo);
        title->addWidget(pictureButton(logo, "m_btnIcon"));
    }
    title->addWidget(named(new QLabel(text("VessaTool::VessaToolMainPage", "VESSA Tool")), "m_labelTitle"));
    title->addStretch();
    if (styled) {
        const char* const buttons[][2] = { { "m_btnSystemMenu", "title_menu.png" }, { "m_btnMinimize", "title_min.png" }, { "m_btnMaximize", "title_max.png" },
            { "m_btnClose", "title_close.png" } };
        for (const auto& button : buttons)
            title->addWidget(pictureButton(QIcon(QStringLiteral(":/MovraDesk/Qss/Images/") + QLatin1String(button[1])), button[0]));
    } else {
        for (const char* name : { "m_btnMenu", "m_btnMinimize", "m_btnClose" })
            title->addWidget(new QPushButton(QString::fromLatin1(name + 5)));
    }
    column->addWidget(titleBar);

    auto* content = new QHBoxLayout;
    auto* page = named(new QWidget, "DeviceDisplayPage");
    auto* devices = new QVBoxLayout(page);
    auto* countFrame = named(new QFrame, "m_frameDeviceCount");
    auto* count = new QHBoxLayout(countFrame);
    count->addWidget(named(new QLabel(text("VessaTool::DeviceDisplayPage", "Total number of online devices:")), "m_labelDeiceCount"));
    auto* line = named(new QFrame, "m_countLine");
    line->setFrameShape(QFrame::VLine);
    count->addWidget(line);
    count->addWidget(named(new QLabel(QStringLiteral("1")), "m_labelDeviceCountValue"));
    count->addStretch();
    const char* const buttonNames[][2] = { { "Unbund", "m_btnUnbundQubbo" }, { "Export", "m_btnExportDeviceInfo" }, { "Refresh", "m_btnRefreshDeviceInfo" } };
    for (const auto& button : buttonNames)
        count->addWidget(named(new QPushButton(text("VessaTool::DeviceDisplayPage", button[0])), button[1]));
    devices->addWidget(countFrame);
    auto* model = new QStandardItemModel(0, int(sizeof headers / sizeof headers[0]), &window);
    for (int section = 0; section < model->columnCount(); ++section)
        model->setHeaderData(section, Qt::Horizontal, text("VessaTool::DeviceInfoModel", headers[section]));
    // One device, as the tool lists the benchmark's network of one.
    const char* const device[]
        = { "", "001", "VC-C2140-I", "Activated", "192.0.2.10", " 8000", "N/A", "V5.8.0 build 231120", "192.0.2.254", "80", "VC-C2140-I20230105AB000000001",
              "255.255.255.0", "00-00-5e-00-53-01", " 1", "V7.3 build 230105", "2024-06-01 12:00:00", "", "", "", "No", "No", "Yes", "OFF", "No", "OFF" };
    QList<QStandardItem*> row;
    for (const char* cell : device)
        row.append(new QStandardItem(QString::fromLatin1(cell)));
    row.first()->setCheckable(true);
    model->appendRow(row);
    auto* table = named(new QTreeView, "m_tableViewVessa");
    table->setRootIsDecorated(false);
    table->setModel(model);
    devices->addWidget(table, 1);
    content->addWidget(page, 1);

    auto* pane = named(new QWidget, "DeviceModifyPage");
    auto* paneLayout = new QVBoxLayout(pane);
    QWidget* const modify = named(
        form({ QStringLiteral("IPv4 Address"), QStringLiteral("IPv4 Subnet Mask"), QStringLiteral("IPv4 Gateway"), QStringLiteral("Port"),
                 QStringLiteral("Enhanced SDK Service Port"), QStringLiteral("HTTP Port"), QStringLiteral("IPv6 Address"), QStringLiteral("IPv6 Gateway"),
                 QStringLiteral("IPv6 Prefix Length"), QStringLiteral("Admin Password"), QStringLiteral("Device Type"), QStringLiteral("Serial Number"),
                 QStringLiteral("MAC"), QStringLiteral("Software Version"), QStringLiteral("Wi-Fi SSID"), QStringLiteral("Wi-Fi Password") },
            { QStringLiteral("DHCP"), QStringLiteral("Enable Orvant-Connect"), QStringLiteral("Wi-Fi Enhancement") }, true,
            { QStringLiteral("Modify"), QStringLiteral("Forgot Password") }),
        "m_frameModifyPara");
    paneLayout->addWidget(modify);
    // The tool builds its other pages hidden at start, as many widgets as this form makes; its
    // activation frame it builds only when a selection first needs it.
    const QStringList activationEdits = { QStringLiteral("New Password"), QStringLiteral("Confirm Password"), QStringLiteral("Verification Code"),
        QStringLiteral("Channel Password"), QStringLiteral("E-mail") };
    QWidget* const activation = named(
        form(activationEdits, { QStringLiteral("Enable Orvant-Connect"), QStringLiteral("Channel default password") }, true, { QStringLiteral("Activate") }),
        "m_frameActive");
    activation->hide();
    paneLayout->addWidget(activation);
    paneLayout->addStretch();
    content->addWidget(pane);
    column->addLayout(content, 1);
    window.setCentralWidget(central);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        window.resize(available.height() >= 768 ? QSize(int(qint64(available.width()) * 768 / available.height()), 768) : available);
    }
    window.show();
    return application.exec();
}
