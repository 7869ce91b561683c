// The plain-Qt program the start-up benchmark's headline compares the tool with: a window with the
// widgets the tool shows at start, built the ordinary way with Qt's own classes and no style sheet.
// A title row with the window's name and three buttons; the device page's count, its three buttons
// and a 25-column table with its headers; the right-hand pane's form of labels, line edits, check
// boxes and a combo box with its buttons, and the pane's other form built but hidden. It draws text,
// so it loads fonts as the tool does, and it is placed and sized as the tool places its window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const char* const headers[] = { "", "ID", "Device Type", "Activate", "IPv4 Address", "Port", "Enhanced SDK Service Port", "Soft Vision", "IPv4 GateWay",
    "HttpPort", "Serial Number", "IPv4 Mask", "MAC", "Channel NO", "DSP Vision", "Start Time", "IPv6 Address", "IPv6 GateWay", "IPv6 Prefix Length",
    "Is Support IPv6", "Is Support Mod IPv6", "Is Support DHCP", "IPv4 DHCP", "Support Orvant-Connect", "Orvant-Connect Status" };

// A form of labelled line edits, check boxes and a combo box, with its buttons below.
QWidget* form(const QStringList& edits, const QStringList& checks, bool withCombo, const QStringList& buttons)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const QString& name : edits) {
        grid->addWidget(new QLabel(name), row, 0);
        grid->addWidget(new QLineEdit, row, 1);
        grid->addWidget(new QLabel, row++, 2);
    }
    for (const QString& name : checks)
        grid->addWidget(new QCheckBox(name), row++, 1);
    if (withCombo) {
        grid->addWidget(new QLabel(QStringLiteral("Region")), row, 0);
        auto* combo = new QComboBox;
        combo->addItems({ QStringLiteral("Europe"), QStringLiteral("America"), QStringLiteral("Asia") });
        grid->addWidget(combo, row++, 1);
    }
    auto* buttonRow = new QHBoxLayout;
    for (const QString& name : buttons)
        buttonRow->addWidget(new QPushButton(name));
    grid->addLayout(buttonRow, row, 0, 1, 3);
    return page;
}

}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);

    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("VESSA Tool")));
    title->addStretch();
    for (const char* name : { "Menu", "Minimise", "Close" })
        title->addWidget(new QPushButton(QString::fromLatin1(name)));
    column->addLayout(title);

    auto* content = new QHBoxLayout;
    auto* devices = new QVBoxLayout;
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Total number of online devices:")));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    count->addWidget(line);
    count->addWidget(new QLabel(QStringLiteral("0")));
    count->addStretch();
    for (const char* name : { "Unbund", "Export", "Refresh" })
        count->addWidget(new QPushButton(QString::fromLatin1(name)));
    devices->addLayout(count);
    auto* model = new QStandardItemModel(0, int(sizeof headers / sizeof headers[0]), &window);
    for (int section = 0; section < model->columnCount(); ++section)
        model->setHeaderData(section, Qt::Horizontal, QString::fromLatin1(headers[section]));
    auto* table = new QTreeView;
    table->setRootIsDecorated(false);
    table->setModel(model);
    devices->addWidget(table, 1);
    content->addLayout(devices, 1);

    auto* pane = new QVBoxLayout;
    pane->addWidget(
        form({ QStringLiteral("IPv4 Address"), QStringLiteral("IPv4 Subnet Mask"), QStringLiteral("IPv4 Gateway"), QStringLiteral("Port"),
                 QStringLiteral("Enhanced SDK Service Port"), QStringLiteral("HTTP Port"), QStringLiteral("IPv6 Address"), QStringLiteral("IPv6 Gateway"),
                 QStringLiteral("IPv6 Prefix Length"), QStringLiteral("Admin Password"), QStringLiteral("Device Type"), QStringLiteral("Serial Number"),
                 QStringLiteral("MAC"), QStringLiteral("Software Version"), QStringLiteral("Wi-Fi SSID"), QStringLiteral("Wi-Fi Password") },
            { QStringLiteral("DHCP"), QStringLiteral("Enable Orvant-Connect"), QStringLiteral("Wi-Fi Enhancement") }, true,
            { QStringLiteral("Modify"), QStringLiteral("Forgot Password") }));
    QStringList activationEdits = { QStringLiteral("New Password"), QStringLiteral("Confirm Password"), QStringLiteral("Verification Code"),
        QStringLiteral("Channel Password"), QStringLiteral("E-mail") };
    // The tool's pane builds the forms of every selection kind, and shows one.
    for (int question = 1; question <= 19; ++question)
        activationEdits.append(QStringLiteral("Answer %1").arg(question));
    QWidget* const activation
        = form(activationEdits, { QStringLiteral("Enable Orvant-Connect"), QStringLiteral("Channel default password") }, true, { QStringLiteral("Activate") });
    activation->hide();
    pane->addWidget(activation);
    pane->addStretch();
    content->addLayout(pane);
    column->addLayout(content, 1);
    window.setCentralWidget(central);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        window.resize(available.height() >= 768 ? QSize(int(qint64(available.width()) * 768 / available.height()), 768) : available);
    }
    window.show();
    return application.exec();
}
