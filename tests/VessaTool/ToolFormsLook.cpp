#include "ToolFormsLook.h"

#include "PaneTesting.h"
#include "RunFolderCopy.h"
#include "ShownTip.h"

#include "DeviceModifyPage.h"
#include "LanaguageManager.h"
#include "ToolsApplication.h"

#include "Calendar/DateTimeEdit.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"
#include "Title/BaseTitle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextCodec>
#include <QTextDocument>

#include <algorithm>

namespace toolforms {

namespace {

    // A label's colon after Chinese is the full-width "：", whether the catalogue holds it or the code
    // joins it to a translated text.
    QStringList chineseColonsAreFullWidth(const QWidget* form)
    {
        static const QRegularExpression refused(QStringLiteral("\\p{Han}:"));
        QStringList faults;
        QList<const QWidget*> widgets { form };
        for (const QWidget* child : form->findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* shown : qAsConst(widgets)) {
            if (!shown->isVisible())
                continue;
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(shown)) {
                QTextDocument document;
                document.setHtml(label->text());
                text = Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(shown)) {
                text = button->text();
            }
            if (refused.match(text).hasMatch())
                faults << look::describe(shown) + QStringLiteral(": \"%1\"").arg(text);
        }
        return faults;
    }

    // The text a widget shows, as plain text.
    QString shownText(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!Qt::mightBeRichText(label->text()))
                return label->text();
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        return QString();
    }

    // The labels that name a field right of them on their row (less than 40 px away) end alike, in
    // their language's colon, once one of them does; no English text takes a full-width colon.
    QStringList fieldLabelsEndInTheirColon(const QWidget* form, bool chinese)
    {
        const QString colon = chinese ? QStringLiteral("\uFF1A") : QStringLiteral(":");
        QStringList faults;
        QStringList withoutColon;
        bool anyWithColon = false;
        const QList<QWidget*> widgets = form->findChildren<QWidget*>();
        for (const QWidget* shown : widgets) {
            if (!shown->isVisible())
                continue;
            const QString text = shownText(shown).trimmed();
            if (!chinese && text.contains(QChar(0xFF1A)))
                faults << look::describe(shown) + QStringLiteral(": a full-width colon in English: \"%1\"").arg(text);
            if (!qobject_cast<const QLabel*>(shown) || !text.contains(QRegularExpression(QStringLiteral("\\p{L}"))) || text.contains(QLatin1Char('\n')))
                continue;
            const QRect label(shown->mapTo(form, QPoint(0, 0)), shown->size());
            const bool namesAField = std::any_of(widgets.cbegin(), widgets.cend(), [&](const QWidget* field) {
                if (!field->isVisible() || !(qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field)))
                    return false;
                const QRect place(field->mapTo(form, QPoint(0, 0)), field->size());
                return place.left() >= label.right() && place.left() - label.right() < 40 && place.center().y() >= label.top()
                    && place.center().y() <= label.bottom();
            });
            if (!namesAField)
                continue;
            if (text.endsWith(colon))
                anyWithColon = true;
            else
                withoutColon << look::describe(shown) + QStringLiteral(": a field's label without \"%1\" among labels with it: \"%2\"").arg(colon, text);
        }
        if (anyWithColon)
            faults += withoutColon;
        return faults;
    }

}

const look::Exemptions& exemptions()
{
    // Widgets that elide on purpose and show the whole text in a tip, and widgets that float over
    // their siblings on purpose. Add a name here only with the reason beside it.
    static const look::Exemptions exempted {
        // elide and tip: none yet
        {},
        // floating: none yet; the field marks sit beside their fields
        {},
        // paint their own texts
        {
            // The page strips' numbers, one segment per page.
            QStringLiteral("kelui::SelfDrawnButton"),
        },
        // keep a colour of less contrast
        {
            // The privacy policy's address, in the link colour its form gives it.
            QStringLiteral("urlLabel"),
        },
    };
    return exempted;
}

QString catalogued(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// The devices as the table page hands them over, each with the ID its row shows ("007"), so that
// a result list's rows read as the table's.
QVector<DeviceInfo> tableSelection(const QStringList& serials)
{
    QVector<DeviceInfo> devices = selectedDevices(serials);
    for (DeviceInfo& device : devices)
        device[0] = QStringLiteral("%1").arg(device[0].toInt(), 3, 10, QLatin1Char('0'));
    return devices;
}

std::unique_ptr<QWidget> pane(const QStringList& serials)
{
    auto page = std::make_unique<VessaTool::DeviceModifyPage>();
    const QVector<DeviceInfo> devices = tableSelection(serials);
    page->onCurrentSelectionChange(selectionKind(devices), devices);
    return page;
}

// A field shows its text whole, or elided with the whole text as its tip: a serial number cut at
// the field's edge was cut in the middle of a character, and so was the first character of an
// export folder's end.
QStringList fieldShowsItsText(const QWidget* form, const QString& name)
{
    auto* field = form->findChild<QLineEdit*>(name);
    if (!field || !field->isVisible())
        return { name + QStringLiteral(": not shown") };
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).marginsRemoved(field->textMargins());
    PaintRecorder recorder(field->size());
    field->render(&recorder);
    const QString fault = look::wholeTextFault(look::describe(field), field->text(), look::shownTextIn(recorder, field->rect()), room.left(),
        room.left() + room.width(), [field] { return tipAt(field, field->rect().center()); });
    return fault.isEmpty() ? QStringList() : QStringList { fault };
}

// The title bar's app button shows the icon its host gives; the tool gives its logo.
void giveTitleIcon(QWidget* dialog)
{
    dialog->findChild<kelui::BaseTitle*>()->setTitleIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
}

// A public widget at the size a host gives it.
std::unique_ptr<QWidget> sized(QWidget* widget, const QSize& size)
{
    widget->resize(size);
    return std::unique_ptr<QWidget>(widget);
}

void ToolLookTest::initTestCase()
{
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path()));
    kelui::SetTargetPath(m_runFolder.path());
    QFile shipped(QDir(m_runFolder.path()).filePath(QStringLiteral("Setup.xml")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    m_shippedSetup = shipped.readAll();
    shipped.close();
    QVERIFY(kel::ConfigureManager::Instance().load(shipped.fileName()));
    m_shippedLanguage = int(kel::ConfigureManager::Instance().getTranslator());
    m_shippedVersionType = kel::ConfigureManager::Instance().getVersionType();
    QVERIFY2(m_shippedLanguage >= 0 && m_shippedLanguage <= 1 && m_shippedVersionType >= 0 && m_shippedVersionType <= 1,
        "the shipped Setup.xml is not among the configurations looked at");
    useConfiguration(0, 0);
    auto* app = static_cast<kel::ToolsApplication*>(qApp);
    app->setDefaultFont();
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = CommonSkin Success");
    app->loadSkin();
    // As the program's start finds it, beside the program; without it the forms were looked at in
    // plain Fusion.
    QCoreApplication::addLibraryPath(QDir(m_runFolder.path()).filePath(QStringLiteral("plugins")));
    QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive), "the CommonStyle style is not found");
    app->loadStyle();
    QVERIFY(storePaneDevices());
}

void ToolLookTest::useConfiguration(int translator, int versionType)
{
    if (m_language == translator && m_versionType == versionType)
        return;
    if (isShipped(translator, versionType)) {
        QFile setup(QDir(m_runFolder.path()).filePath(QStringLiteral("Setup.xml")));
        QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate) && setup.write(m_shippedSetup) == m_shippedSetup.size());
        setup.close();
        QVERIFY(kel::ConfigureManager::Instance().load(setup.fileName()));
    } else {
        QVERIFY(loadSetup(m_runFolder.path(), versionType, translator));
    }
    kel::LanaguageManager::Instance().loadTranslators();
    kelui::InitGuiTextCodec(QTextCodec::codecForLocale());
    kelui::InitGuiLocale(kel::LanaguageManager::Instance().getLocale());
    m_language = translator;
    m_versionType = versionType;
}

std::unique_ptr<QWidget> ToolLookTest::shownForm(const look::Form& entry)
{
    std::unique_ptr<QWidget> widget = entry.make();
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        return nullptr;
    if (entry.open) {
        entry.open(widget.get());
        const QList<QWidget*> popUps = look::openPopUps(widget.get());
        if (popUps.isEmpty())
            return nullptr;
        for (QWidget* popUp : popUps) {
            if (!QTest::qWaitForWindowExposed(popUp))
                return nullptr;
        }
    }
    return widget;
}

FormsLookTest::FormsLookTest(QVector<look::Form> forms)
    : m_forms(std::move(forms))
{
}

void FormsLookTest::formLooksFinished_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("form");
    for (const auto& language : { qMakePair(0, QStringLiteral("en")), qMakePair(1, QStringLiteral("zh")) }) {
        for (int versionType : { 0, 1 }) {
            const QString configuration = QStringLiteral("%1 VersionType %2%3: ")
                                              .arg(language.second)
                                              .arg(versionType)
                                              .arg(isShipped(language.first, versionType) ? QStringLiteral(" (shipped Setup.xml)") : QString());
            for (int form = 0; form < m_forms.size(); ++form)
                QTest::newRow(qPrintable(configuration + m_forms.at(form).name)) << language.first << versionType << form;
        }
    }
}

void FormsLookTest::formLooksFinished()
{
    QFETCH(int, translator);
    QFETCH(int, versionType);
    QFETCH(int, form);
    useConfiguration(translator, versionType);
    const look::Form& entry = m_forms.at(form);
    const std::unique_ptr<QWidget> widget = shownForm(entry);
    QVERIFY(widget);

    const QString folder
        = QStringLiteral(SCREENSHOT_DIR "/%1/VersionType%2").arg(translator == 0 ? QStringLiteral("en") : QStringLiteral("zh")).arg(versionType);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(
        look::seenWithPopUps(widget.get())
            .save(QDir(folder).filePath(QString(entry.name).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')) + QStringLiteral(".png"))));

    QStringList faults = look::faultsOf(widget.get(), exemptions());
    // An open pop-up is looked at as a form of its own, an open list row by row.
    for (QWidget* popUp : look::openPopUps(widget.get())) {
        faults += look::faultsOf(popUp, exemptions());
        if (QComboBox* combo = look::comboOfPopUp(popUp))
            faults += look::listRowFaults(combo);
    }
    if (entry.ownChecks)
        faults += entry.ownChecks(widget.get());
    QVERIFY2(faults.isEmpty(), qPrintable(entry.name + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

// Beyond fitting: every state of a control shows, texts a widget paints itself stay clear, a time
// slider's mid line crosses its rows, labels filled from the start are not empty, check boxes in
// views are the skin's and stand in a column, captions keep room under their pictures and inputs
// over the bottom bar, read-only fields do not look disabled, labels read against their ground and
// placeholders as hints, the combo boxes' lists show their rows whole and with room, separators
// stand between parts, colons after Chinese are full-width.
void FormsLookTest::formShowsWhatItHolds_data() { formLooksFinished_data(); }

void FormsLookTest::formShowsWhatItHolds()
{
    QFETCH(int, translator);
    QFETCH(int, versionType);
    QFETCH(int, form);
    useConfiguration(translator, versionType);
    const look::Form& entry = m_forms.at(form);
    const std::unique_ptr<QWidget> widget = shownForm(entry);
    QVERIFY(widget);
    const QStringList faults = look::filledLabelsShow(widget.get()) + look::paintedTextsClear(widget.get()) + look::midLineCrossesRows(widget.get())
        + look::viewCheckBoxesLineUp(widget.get()) + look::headersAlignWithTheirCells(widget.get()) + look::cellTextsClearOfGridLines(widget.get())
        + look::fixedDialogsOfferNoSizeButtons(widget.get()) + look::statesShow(widget.get()) + look::captionsClearOfPictures(widget.get())
        + look::inputsClearOfBottomBar(widget.get()) + look::readOnlyFieldsLookEnabled(widget.get()) + look::readOnlyFieldsShowWholeText(widget.get())
        + look::labelsClearOfTheirFields(widget.get()) + look::labelsReadable(widget.get(), exemptions()) + look::placeholdersReadAsHints(widget.get())
        + look::popUpListsLookFinished(widget.get()) + look::separatorsSeparate(widget.get()) + chineseColonsAreFullWidth(widget.get());
    QVERIFY2(faults.isEmpty(), qPrintable(entry.name + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void FormsLookTest::datesReadAlike_data()
{
    QTest::addColumn<int>("translator");
    QTest::newRow("en") << 0;
    QTest::newRow("zh") << 1;
}

// The date fields of one language show their dates in one form, the one the toolkit's date field
// shows, so that every family's dates read alike; the Chinese tool names no month in Latin letters.
void FormsLookTest::datesReadAlike()
{
    QFETCH(int, translator);
    useConfiguration(translator, 0);
    QStringList faults;
    const look::Form reference { QStringLiteral("date edit"), [] { return sized(new kelui::YearMonthDayEdit(QDate(2024, 9, 18)), QSize(120, 24)); } };
    const std::unique_ptr<QWidget> field = shownForm(reference);
    QVERIFY(field);
    const QVector<QPair<QString, QString>> referenceDates = look::datesShown(field.get());
    QCOMPARE(referenceDates.size(), 1);
    const QStringList referenceForms = look::dateForms(referenceDates.first().second);
    QCOMPARE(referenceForms.size(), 1);
    const QString firstForm = referenceForms.first();
    const QString firstWhere
        = reference.name + QStringLiteral(", ") + referenceDates.first().first + QStringLiteral(" (\"") + referenceDates.first().second + QStringLiteral("\")");
    for (const look::Form& entry : qAsConst(m_forms)) {
        const std::unique_ptr<QWidget> widget = shownForm(entry);
        QVERIFY(widget);
        if (translator == 1)
            faults += look::noLatinMonths(widget.get());
        for (const auto& date : look::datesShown(widget.get())) {
            const QString where = entry.name + QStringLiteral(", ") + date.first + QStringLiteral(" (\"") + date.second + QStringLiteral("\")");
            const QStringList forms = look::dateForms(date.second);
            if (forms.isEmpty())
                faults << where + QStringLiteral(": no date in it");
            for (const QString& dateForm : forms) {
                if (dateForm != firstForm)
                    faults << where + QStringLiteral(": the date reads %1, but %2 in %3").arg(dateForm, firstForm, firstWhere);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void FormsLookTest::fieldLabelsTakeTheirLanguagesColon_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<int>("versionType");
    for (int versionType : { 0, 1 }) {
        QTest::addRow("en VersionType %d", versionType) << 0 << versionType;
        QTest::addRow("zh VersionType %d", versionType) << 1 << versionType;
    }
}

// Every form in one language and edition at a time, as its rows hold few labels.
void FormsLookTest::fieldLabelsTakeTheirLanguagesColon()
{
    QFETCH(int, translator);
    QFETCH(int, versionType);
    useConfiguration(translator, versionType);
    QStringList faults;
    for (const look::Form& entry : qAsConst(m_forms)) {
        const std::unique_ptr<QWidget> widget = shownForm(entry);
        QVERIFY(widget);
        for (const QString& fault : fieldLabelsEndInTheirColon(widget.get(), translator == 1))
            faults << entry.name + QStringLiteral(", ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int runLookTest(int argc, char* argv[], const QString& name, const std::function<std::unique_ptr<QObject>()>& test)
{
    kel::ToolsApplication app(argc, argv, name);
    const std::unique_ptr<QObject> made = test();
    return QTest::qExec(made.get(), argc, argv);
}

}
