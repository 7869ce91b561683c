// The look check of the tool's other windows: the device table, the export list, the cloud forms,
// the tip and the warning.

#include "HttpsTestServer.h"
#include "PaneTesting.h"
#include "ToolFormsLook.h"

#include "AboutDialog.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"
#include "OrvantConnectWidget.h"
#include "ShadowMenu.h"
#include "TipDialog.h"
#include "UnbundQubboDialog.h"
#include "WarningDialog.h"

#include "PublicControlFunc.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>

namespace {

using look::Form;
using toolforms::catalogued;
using toolforms::fieldShowsItsText;

std::unique_ptr<QWidget> tipDialog()
{
    auto dialog = std::make_unique<VessaTool::TipDialog>();
    // As the main window asks before it closes: a title and a question, in the tool's language.
    dialog->setTitle(QCoreApplication::translate("VessaTool::VessaToolMainPage", "Exit"));
    dialog->setTipText(QCoreApplication::translate("VessaTool::VessaToolMainPage", "Exit the VESSA software?"));
    dialog->resize(350, 220);
    return dialog;
}

// The cloud's web interface on 127.0.0.1, named in the tool's cloud settings before any dialog
// reads them; nothing goes to the cloud's real address.
HttpsTestServer* cloudServer()
{
    static HttpsTestServer* const server = []() -> HttpsTestServer* {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud"));
        settings.setValue(QStringLiteral("BaseUrl"), QStringLiteral("https://127.0.0.1:9"));
        settings.sync();
        const QString folder = kelui::GetTargetPathFile(QStringLiteral("look-certificates"));
        if (!QDir().mkpath(folder) || !makeTestCertificates(folder).isEmpty())
            return nullptr;
        auto* started = new HttpsTestServer(QDir(folder).filePath(QStringLiteral("server.pem")), QDir(folder).filePath(QStringLiteral("server.key")), qApp);
        if (!started->start()) {
            delete started;
            return nullptr;
        }
        settings.setValue(QStringLiteral("BaseUrl"), started->baseUrl().toString());
        settings.setValue(QStringLiteral("CaFile"), QDir(folder).filePath(QStringLiteral("ca.pem")));
        settings.sync();
        return started;
    }();
    return server;
}

QByteArray captchaPicture()
{
    QImage picture(96, 30, QImage::Format_RGB32);
    picture.fill(QColor(0xf2, 0xf4, 0xf7));
    QPainter painter(&picture);
    painter.setPen(QColor(0x2d, 0x5f, 0x9a));
    painter.setFont(QFont(QStringLiteral("Microsoft YaHei"), 14, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("4 7 Q 2"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The dialog as shown, once the server's answer to its captcha request has been shown: a picture,
// or a body that is no picture.
std::unique_ptr<QWidget> unbindingDialog(bool pictureLoads)
{
    HttpsTestServer* server = cloudServer();
    HttpsTestServer::Reply reply;
    reply.body = pictureLoads ? captchaPicture() : QByteArray("<html><body>Service busy</body></html>");
    reply.contentType = pictureLoads ? "image/png" : "text/html";
    if (server)
        server->setReply("/checkcodeServlet", reply);
    auto dialog = std::make_unique<UnbundQubboDialog>();
    dialog->show();
    const auto* picture = dialog->findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
    if (!server || !QTest::qWaitFor([picture] { return !picture->pixmap(Qt::ReturnByValue).isNull() || !picture->text().isEmpty(); }, 10000))
        qWarning("the unbinding dialog shows no answer to its captcha request");
    // The layout follows the new picture or text when its posted request is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return dialog;
}

// Where the captcha goes there is the picture, or a frame that says it could not be loaded.
QStringList captchaPlaceShowsSomething(const QWidget* form)
{
    const auto* picture = form->findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
    if (!picture || !picture->isVisible() || picture->size().isEmpty())
        return { QStringLiteral("verifyCodePicLabel: not shown") };
    const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
    if (!shown.isNull()) {
        const QSize room = picture->contentsRect().size();
        if (picture->hasScaledContents() || (room.width() >= shown.width() && room.height() >= shown.height()))
            return {};
        return {
            QStringLiteral("verifyCodePicLabel: a %1 × %2 picture in %3 × %4 px").arg(shown.width()).arg(shown.height()).arg(room.width()).arg(room.height())
        };
    }
    if (picture->text().isEmpty())
        return { QStringLiteral("verifyCodePicLabel: shows neither the picture nor that it could not be loaded") };
    if (picture->frameShape() == QFrame::NoFrame)
        return { QStringLiteral("verifyCodePicLabel: says \"%1\" without the frame of the picture's place").arg(picture->text()) };
    return {};
}

// The captcha and its "Change One" stand under the code field, no wider than the fields above.
QStringList captchaRowUnderTheFields(const QWidget* form)
{
    const auto* field = form->findChild<QWidget*>(QStringLiteral("verifyCodeEdit"));
    if (!field)
        return { QStringLiteral("verifyCodeEdit: not found") };
    const int fieldsEnd = field->mapTo(form, QPoint(field->width(), 0)).x();
    QStringList faults;
    for (const QString& name : { QStringLiteral("verifyCodePicLabel"), QStringLiteral("m_btnChangeOne") }) {
        const auto* part = form->findChild<QWidget*>(name);
        const int end = part ? part->mapTo(form, QPoint(part->width(), 0)).x() : 0;
        if (end > fieldsEnd)
            faults << name + QStringLiteral(": ends %1 px past the fields").arg(end - fieldsEnd);
    }
    return faults;
}

QStringList captchaLooksRight(const QWidget* form) { return captchaPlaceShowsSomething(form) + captchaRowUnderTheFields(form); }

// The device table as discovery fills it, at the width the main window leaves it beside the pane
// on a 1366 × 768 screen.
std::unique_ptr<QWidget> deviceTable()
{
    auto page = std::make_unique<VessaTool::DeviceDisplayPage>();
    QVector<VessaDeviceInfo> records;
    VessaDeviceInfoManager::Instance()->getAllDeviceInfo(records);
    for (const VessaDeviceInfo& record : qAsConst(records)) {
        VessaDeviceInfoManager::Instance()->removeDeviceInfo(record);
        page->onDeviceLogin(record);
    }
    // One device ticked, so that the header's box shows its partial state beside the rows' boxes.
    if (auto* model = page->findChild<VessaTool::DeviceInfoModel*>()) {
        if (QStandardItem* tick = model->item(0, model->getColumn(VessaTool::DeviceInfoModel::CheckColumn)))
            tick->setCheckState(Qt::Checked);
    }
    page->resize(1366 - 410, 700);
    return page;
}

QStandardItemModel* sampleTable(QObject* parent)
{
    auto* model = new QStandardItemModel(2, 3, parent);
    // As the device table's model heads them.
    model->setHorizontalHeaderLabels({ catalogued("VessaTool::DeviceInfoModel", "ID"), catalogued("VessaTool::DeviceInfoModel", "IPv4 Address"),
        catalogued("VessaTool::DeviceInfoModel", "Serial Number") });
    return model;
}

// The about box as the main window shows it: the tool's about action in its about menu.
std::unique_ptr<QWidget> aboutMenu()
{
    auto menu = std::make_unique<kelui::ShadowMenu>();
    menu->addAction(new AboutDialog(menu.get()));
    menu->setObjectName(QStringLiteral("aboutMenu"));
    menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    kelui::setTranslucentWhereShown(menu.get());
    return menu;
}

// The version reads as separate words in every language, "V3.0.0.50 build 20181022_049": the
// Chinese tool showed "v3.0.0.50build20181022_049".
QStringList versionReadsAsWords(const QWidget* form)
{
    const auto* version = form->findChild<QLabel*>(QStringLiteral("m_labVersionValue"));
    if (!version || !version->isVisible())
        return { QStringLiteral("m_labVersionValue: not shown") };
    const QString prefix = QCoreApplication::translate("kelui::DialogAbout", "Version: ");
    static const QRegularExpression words(QStringLiteral("^V\\d+(\\.\\d+)+ build \\d{8}_\\d+$"));
    if (!version->text().startsWith(prefix) || !words.match(version->text().mid(prefix.size())).hasMatch())
        return { QStringLiteral("m_labVersionValue: reads \"%1\"").arg(version->text()) };
    return {};
}

const QVector<Form>& toolForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("about"), aboutMenu, versionReadsAsWords },
        { QStringLiteral("export list"),
            [] {
                // Made for each language, and gone with the page.
                QStandardItemModel* table = sampleTable(nullptr);
                auto page = std::make_unique<VessaTool::DevicesInfoSavePage>(table);
                table->setParent(page.get());
                return std::unique_ptr<QWidget>(std::move(page));
            },
            // It offers the home folder, whose test copy's name is longer than the field.
            [](const QWidget* form) { return fieldShowsItsText(form, QStringLiteral("m_lineEditFilepath")); } },
        { QStringLiteral("verification code"), [] { return std::unique_ptr<QWidget>(new VessaTool::OrvantConnectWidget); } },
        { QStringLiteral("tip"), tipDialog },
        { QStringLiteral("cloud unbinding"), [] { return unbindingDialog(true); }, captchaLooksRight },
        { QStringLiteral("warning"),
            [] {
                // As the pane refuses to act without a device, in the tool's language.
                return std::unique_ptr<QWidget>(new VessaTool::WarningDialog(
                    VessaTool::WarningDialog::Error, QCoreApplication::translate("DeviceModifyPage", "Please select a device."), nullptr));
            } },
        { QStringLiteral("cloud unbinding, picture not loaded"), [] { return unbindingDialog(false); }, captchaLooksRight },
        { QStringLiteral("device table"), deviceTable },
        { QStringLiteral("device table, before discovery"),
            [] {
                auto page = std::make_unique<VessaTool::DeviceDisplayPage>();
                page->resize(1366 - 410, 700);
                return std::unique_ptr<QWidget>(std::move(page));
            } },
    };
    return forms;
}

}

int main(int argc, char* argv[])
{
    return toolforms::runLookTest(argc, argv, QStringLiteral("tst_ToolFormsLook_tool"), [] { return std::make_unique<toolforms::FormsLookTest>(toolForms()); });
}
