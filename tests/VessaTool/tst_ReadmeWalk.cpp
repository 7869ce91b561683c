// The README's walk over the sample devices, followed step by step in the real main window, with
// the skin, style and English translations, on a copy of the run folder and its sample device
// file. The README is read, not copied here: every text a step quotes must be an English text of
// the catalogues and show in the window during that step, every button it names in bold must be
// one the step presses (and every button pressed must be named), and what the step types must be
// written in it.

#include "ChildProcess.h"
#include "FileContent.h"
#include "ModalAnswerer.h"
#include "RunFolderCopy.h"

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DevicesInfoSavePage.h"
#include "GuidAndQustionDialog.h"
#include "ResetPasswordDialog.h"
#include "ToolsApplication.h"
#include "VessaToolMainPage.h"
#include "WarningDialog.h"

#include "Dialogs/BaseDialog.h"
#include "PublicControlFunc.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <memory>

using VessaTool::DeviceInfoModel;
using VessaTool::WarningDialog;

namespace {

// Set in the environment of the second start, which this test runs as a process of its own: the
// run folder it starts from.
const char* const SecondStartVariable = "VESSA_README_WALK_SECOND_START";

// QString::simplified() trims the ends and turns each run of whitespace into one space. README
// text, catalogue texts and window texts pass through here, so a line break in one of them does
// not keep equal texts from matching.
QString collapsed(const QString& text) { return text.simplified(); }

// One item of the walk's list, or a paragraph of it, as the README gives it.
struct WalkStep {
    QString text;
    QStringList quotes; // "..."
    QStringList labels; // **...**
    QStringList values; // `...`
};

// The pattern needs exactly one group worth keeping, as group 1 is what is returned. Matches come
// in text order and duplicates stay, which checkStep allows for when it compares buttons.
QStringList captures(const QString& text, const QString& pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.append(collapsed(it.next().captured(1)));
    return found;
}

// The walk's paragraphs and list items, in the README's order, each with its line breaks undone.
QList<WalkStep> readWalk()
{
    // VESSA_SOURCE_DIR has to name the checkout. A README that cannot be opened, or one without
    // the heading, gives an empty list, and initTestCase fails on that.
    QFile readme(qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const QString heading = QStringLiteral("### A walk over the sample devices\n");
    const int start = text.indexOf(heading);
    if (start < 0)
        return {};
    // The section runs to the next heading of any level. The search starts behind the walk's own
    // heading, which would otherwise be found again.
    const int end = text.indexOf(QRegularExpression(QStringLiteral("\n#+ ")), start + heading.size());
    const QStringList lines = text.mid(start + heading.size(), end - start - heading.size()).split(QLatin1Char('\n'));
    QStringList blocks;
    // Tells whether the next line continues the last block. A blank line closes the block, while
    // "- " begins a new one even without a blank line before it. So "- a", "  b", "", "c" become
    // the two blocks "a b" and "c".
    bool open = false;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            open = false;
        } else if (line.startsWith(QLatin1String("- ")) || !open) {
            blocks.append(line.startsWith(QLatin1String("- ")) ? line.mid(2) : line);
            open = true;
        } else {
            // There is a last block here, because open is set only right after one was appended.
            blocks.last() += QLatin1Char(' ') + line.trimmed();
        }
    }
    QList<WalkStep> steps;
    for (const QString& block : qAsConst(blocks)) {
        WalkStep step;
        step.text = collapsed(block);
        // The patterns run on the collapsed text, so a quote, label or value broken over two
        // README lines is still found whole.
        step.quotes = captures(step.text, QStringLiteral("\"([^\"]+)\""));
        step.labels = captures(step.text, QStringLiteral("\\*\\*([^*]+)\\*\\*"));
        step.values = captures(step.text, QStringLiteral("`([^`]+)`"));
        steps.append(step);
    }
    return steps;
}

// The English users read: the translations of the tool's and the toolkits' English catalogues.
QStringList englishTexts()
{
    QStringList texts;
    const QDir translations(qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/VessaTool/translations"));
    // A catalogue that cannot be opened is passed over. If none gives a text, the list is empty
    // and quotesAndButtonsAreEnglishTexts fails.
    for (const QString& name : translations.entryList({ QStringLiteral("*_en.ts") }, QDir::Files)) {
        QFile catalogue(translations.filePath(name));
        if (!catalogue.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader reader(&catalogue);
        while (!reader.atEnd()) {
            // Source elements are ignored: a quote has to match what the English window says, not
            // the key it is translated from. The reader also reports its end on malformed XML, so
            // the loop stops there with the texts read so far.
            if (reader.readNext() == QXmlStreamReader::StartElement
                && (reader.name() == QLatin1String("translation") || reader.name() == QLatin1String("numerusform"))) {
                const QString text = collapsed(reader.readElementText(QXmlStreamReader::IncludeChildElements));
                if (!text.isEmpty())
                    texts.append(text);
            }
        }
    }
    return texts;
}

// A quoted text is one of the catalogue's, or one whose placeholders the program filled in.
bool isEnglishText(const QString& quote, const QStringList& english)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QString& text : english) {
        // The ampersands marking shortcut keys go first, as shownTexts drops them from buttons
        // too. "Saved %1 of %2" splits into "Saved ", " of " and "", and becomes ^Saved .+ of .+$,
        // which matches "Saved 3 of 4" but not "Saved  of 4". Escaping has to follow the split,
        // since it would put a backslash before each percent sign and leave it in the parts.
        QStringList parts = QString(text).remove(QLatin1Char('&')).split(placeholder);
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        if (QRegularExpression(QLatin1Char('^') + parts.join(QLatin1String(".+")) + QLatin1Char('$')).match(quote).hasMatch())
            return true;
    }
    return false;
}

// Labels may hold HTML. Going through a document fragment drops the tags and resolves entities, so
// that the README can quote the words alone.
QString plainText(const QString& text) { return collapsed(Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text); }

// What a window shows in text: its labels, buttons, boxes, lists and the cells of its views in sight.
QStringList shownTexts(QWidget* window)
{
    QStringList texts;
    // findChildren goes through all levels but leaves out the window itself, hence the prepend. A
    // dialog that is a child of another window can be read twice, which does no harm, as the
    // checks only ask whether a text is in the list.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : qAsConst(widgets)) {
        // A widget inside a hidden parent is not visible either, so pages that are not in front
        // add nothing.
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(plainText(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append(collapsed(button->text().remove(QLatin1Char('&'))));
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts.append(collapsed(box->title()));
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The entries count as shown even while the list is closed, so a step may quote a
            // choice the user sees on opening the box.
            for (int i = 0; i < combo->count(); ++i)
                texts.append(collapsed(combo->itemText(i)));
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            // QHeaderView is itself a QAbstractItemView, so its branch must stay ahead of the view
            // branch, or header titles would never be read. Hidden columns are left out, but
            // titles scrolled out of sight are not.
            for (int section = 0; section < header->count(); ++section) {
                if (!header->isSectionHidden(section))
                    texts.append(collapsed(header->model()->headerData(section, header->orientation()).toString()));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            // A view without a model skips the loop.
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    // visualRect is in viewport coordinates, so a cell scrolled away does not
                    // intersect the viewport and is not reported. What a step can quote from a
                    // table therefore depends on the window's size and scroll position.
                    if (view->visualRect(cell).intersects(view->viewport()->rect()))
                        texts.append(collapsed(cell.data().toString()));
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Reads the visible top-level windows together, so a look taken while a dialog is open holds the
// dialog's texts as well as the main window's.
QStringList shownTexts()
{
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            texts += shownTexts(window);
    }
    return texts;
}

// Finds a descendant by type and object name; parent must not be null. A missing part returns
// null, which press and type turn into a failure, and the warning tells which name was sought.
template <typename T> T* part(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

}

// The slots share one main window and one copy of the run folder. Qt Test runs them in the order
// they are declared here, so moving a slot changes the state the later ones start from. A step's
// slot acts through press and type, which record what they do, and ends with checkStep, which
// holds the record against the README.
class tst_ReadmeWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void walkHasTheStepsThisTestDrives();
    void windowListsTheSampleDevices();
    void quotesAndButtonsAreEnglishTexts();
    // In the README's order: each step goes on from the devices the steps before it changed.
    void activatedDeviceTakesNewNetworkParameters();
    void newDeviceIsActivated();
    void recorderIsResetAndThenLocked();
    void tickedDevicesAreExported();
    void movedColumnIsKeptForTheNextStart();
    void secondStartIsRefused();

private:
    const WalkStep* stepNamed(const QString& label) const;
    void checkStep(const WalkStep& step, const QString& deviceId = QString());
    void tickOnly(const QString& deviceId);
    void press(QAbstractButton* button);
    void type(QLineEdit* edit, const QString& text);
    // Looks add up within a step, so a text that showed for a moment and was then replaced still
    // counts as shown.
    void look() { m_seen += shownTexts(); }
    DeviceInfoModel* model() const;
    VessaTool::DeviceModifyPage* pane() const { return m_window->findChild<VessaTool::DeviceModifyPage*>(); }

    // Deletes the folder on destruction. Declared before m_window, it is destroyed after it, so
    // the window never outlives its files.
    QTemporaryDir m_runFolder;
    // Filled once in initTestCase and left alone after that: stepNamed hands out pointers into
    // this list.
    QList<WalkStep> m_walk;
    std::unique_ptr<VessaTool::VessaToolMainPage> m_window;
    // What the current step showed, pressed and typed.
    QStringList m_seen;
    // Button texts as the window shows them, without ampersands, one entry for each press.
    QStringList m_pressed;
    QStringList m_typed;
};

// The environment, target path and library path must be in place before init(), and init() must
// have succeeded before the window is built. A failure in here makes Qt Test skip the other slots.
void tst_ReadmeWalk::initTestCase()
{
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path()));
    m_walk = readWalk();
    QVERIFY(!m_walk.isEmpty());

    // As the program starts: the run folder's settings, plug-ins, translations and sample devices.
    qputenv("VESSA_DEVICE_FILE", QFile::encodeName(m_runFolder.filePath(QStringLiteral("SampleDevices.ini"))));
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    kelui::SetTargetPath(m_runFolder.path());
    QCoreApplication::addLibraryPath(m_runFolder.filePath(QStringLiteral("plugins")));
    // The offscreen screen is smaller than the tool asks for: the user starts it all the same.
    kel::ToolsApplication::setNoticeHandler([](kelui::BaseDialog&) { return int(QDialog::Accepted); });
    // Has to come before init(), which logs this line. Qt Test fails the function if an announced
    // message does not arrive, so this also checks that the skin was loaded.
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = CommonSkin Success");
    // The cast relies on main() having created a ToolsApplication.
    QVERIFY(static_cast<kel::ToolsApplication*>(qApp)->init());
    // The accepting handler is meant for init() alone; left in place, it would go on answering
    // later notices.
    kel::ToolsApplication::setNoticeHandler(kel::ToolsApplication::NoticeHandler());
    // Warnings go straight into the step's record, so a quoted warning counts as shown without a
    // look being timed to it. The lambda holds this, so cleanupTestCase has to take it out again.
    WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_seen.append(collapsed(message.text)); });

    m_window = std::make_unique<VessaTool::VessaToolMainPage>();
    // A fixed size, because shownTexts reports only the cells in sight.
    m_window->resize(1280, 768);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->onMovePinButtion();
    // The rows may arrive after the window is up, so this keeps processing events until the count
    // fits or the wait runs out.
    QTRY_COMPARE(model()->rowCount(), sampleDeviceCount(m_runFolder.path()));
}

void tst_ReadmeWalk::cleanupTestCase()
{
    m_window.reset();
    WarningDialog::setRecorder(nullptr);
}

// Qt Test calls this before each slot, so checkStep judges just what its own slot showed, pressed
// and typed. A README step therefore has to be played within one slot.
void tst_ReadmeWalk::init()
{
    m_seen.clear();
    m_pressed.clear();
    m_typed.clear();
}

DeviceInfoModel* tst_ReadmeWalk::model() const
{
    auto* view = m_window->findChild<QAbstractItemView*>(QStringLiteral("m_tableViewVessa"));
    return view ? qobject_cast<DeviceInfoModel*>(view->model()) : nullptr;
}

// A step is known by its first bold text, so a device step must name its device in bold before any
// button. Returns null when no step fits, which the callers check.
const WalkStep* tst_ReadmeWalk::stepNamed(const QString& label) const
{
    for (const WalkStep& step : m_walk) {
        if (!step.labels.isEmpty() && step.labels.first() == label)
            return &step;
    }
    return nullptr;
}

// The walk is a list of device steps, the export and a column moved, with a paragraph before and one after.
void tst_ReadmeWalk::walkHasTheStepsThisTestDrives()
{
    QStringList firstLabels;
    for (const WalkStep& step : qAsConst(m_walk))
        firstLabels.append(step.labels.value(0));
    // A step without bold text gives an empty string. Other slots depend on these positions: the
    // first block is the opening paragraph, m_walk.at(5) the moved column and the last one the
    // second start. Reordering the README's list shows up here first.
    QCOMPARE(firstLabels, (QStringList { QString(), "002", "001", "011", "Export", QString(), QString() }));
}

void tst_ReadmeWalk::windowListsTheSampleDevices()
{
    // The index is the number itself: with 11 rows the paragraph must say "eleven devices".
    const QStringList counts { "none", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve", "thirteen",
        "fourteen", "fifteen", "sixteen" };
    const WalkStep& step = m_walk.first();
    QVERIFY2(step.text.contains(counts.value(model()->rowCount()) + QLatin1String(" devices")), qPrintable(step.text));
    look();
    // Nothing has been pressed, so this also demands that the opening paragraph has no bold text.
    checkStep(step);
}

void tst_ReadmeWalk::quotesAndButtonsAreEnglishTexts()
{
    const QStringList english = englishTexts();
    QVERIFY(!english.isEmpty());
    for (const WalkStep& step : qAsConst(m_walk)) {
        for (const QString& text : step.quotes + step.labels) {
            // Three digits in bold are a device's number, such as 002, which no catalogue holds.
            if (QRegularExpression(QStringLiteral("^\\d{3}$")).match(text).hasMatch())
                continue;
            QVERIFY2(isEnglishText(text, english), qPrintable(QStringLiteral("\"%1\" is no English text of the catalogues").arg(text)));
        }
    }
}

// Boxes of other rows are cleared during the scan and the wanted one is set last, so the final
// change leaves exactly one device ticked. An id that is not in the list fails the test.
void tst_ReadmeWalk::tickOnly(const QString& deviceId)
{
    DeviceInfoModel* const devices = model();
    int ticked = -1;
    for (int row = 0; row < devices->rowCount(); ++row) {
        const bool tick = devices->text(row, DeviceInfoModel::IdColumn) == deviceId;
        // getColumn turns the column constant into its present place in the model, which follows
        // the saved column order; the bare constant would be wrong once columns have been moved.
        QStandardItem* const box = devices->item(row, devices->getColumn(DeviceInfoModel::CheckColumn));
        if (!tick && box->checkState() == Qt::Checked)
            box->setCheckState(Qt::Unchecked);
        if (tick)
            ticked = row;
    }
    QVERIFY2(ticked >= 0, qPrintable(deviceId));
    devices->item(ticked, devices->getColumn(DeviceInfoModel::CheckColumn))->setCheckState(Qt::Checked);
}

// A failed check returns from this helper, not from the slot that called it, so the slot's next
// lines still run. The same goes for type, tickOnly and checkStep.
void tst_ReadmeWalk::press(QAbstractButton* button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    // Read before the click, which may change the text or close the dialog the button belongs to.
    m_pressed.append(collapsed(button->text().remove(QLatin1Char('&'))));
    // When the click opens a modal dialog, the dialog is answered before this returns, which is
    // why the slots can check the answerer's run count right after press.
    QTest::mouseClick(button, Qt::LeftButton);
    look();
}

void tst_ReadmeWalk::type(QLineEdit* edit, const QString& text)
{
    QVERIFY(edit);
    QVERIFY2(edit->isVisible() && edit->isEnabled(), qPrintable(edit->objectName()));
    edit->setFocus();
    // With the old text selected, the first key replaces it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // A validator or length limit can swallow keys, so the field is read back before the text
    // counts as typed.
    QCOMPARE(edit->text(), text);
    m_typed.append(text);
}

// Compares both ways: what the README says must have happened, and what the slot did must be in
// the README. Call it at the end of a slot, when the record is complete.
void tst_ReadmeWalk::checkStep(const WalkStep& step, const QString& deviceId)
{
    // A quote must equal a whole shown text, case included; being part of a longer one is not
    // enough.
    for (const QString& quote : step.quotes)
        QVERIFY2(m_seen.contains(quote), qPrintable(QStringLiteral("\"%1\" did not show; the step showed: %2").arg(quote, m_seen.join(QLatin1String(" | ")))));
    QStringList named = step.labels;
    // The device's number is bold as well but is no button.
    named.removeAll(deviceId);
    named.removeDuplicates();
    QStringList pressed = m_pressed;
    // Neither repeats nor order count: a button pressed three times and named once still agrees.
    pressed.removeDuplicates();
    std::sort(named.begin(), named.end());
    std::sort(pressed.begin(), pressed.end());
    QCOMPARE(pressed, named);
    for (const QString& typed : qAsConst(m_typed))
        QVERIFY2(step.values.contains(typed), qPrintable(QStringLiteral("`%1` typed but not in the step").arg(typed)));
    // A file the step names lies in the run folder the program starts from (build/run/ in a checkout).
    const QDir runFolder(m_runFolder.path());
    for (const QString& value : step.values) {
        // The prefix is 10 characters long, so `build/run/SampleDevices.ini` is looked up as
        // SampleDevices.ini. The typed and shown texts are compared with the value as written.
        const QString file = value.startsWith(QLatin1String("build/run/")) ? value.mid(10) : value;
        QVERIFY2(m_typed.contains(value) || m_seen.contains(value) || runFolder.exists(file),
            qPrintable(QStringLiteral("`%1` neither typed, shown nor in the run folder").arg(value)));
    }
}

// The texts typed here must stand in backticks in the README's step, so change both together.
void tst_ReadmeWalk::activatedDeviceTakesNewNetworkParameters()
{
    const WalkStep* step = stepNamed(QStringLiteral("002"));
    QVERIFY(step);
    tickOnly(QStringLiteral("002"));
    look();
    type(part<QLineEdit>(pane(), "m_lineEditIpAddress"), QStringLiteral("192.0.2.42"));
    type(part<QLineEdit>(pane(), "m_lineEditAdminPassword"), QStringLiteral("Sample#Pass02"));
    press(part<QPushButton>(pane(), "m_btnModify"));
    checkStep(*step, QStringLiteral("002"));
}

void tst_ReadmeWalk::newDeviceIsActivated()
{
    const WalkStep* step = stepNamed(QStringLiteral("001"));
    QVERIFY(step);
    tickOnly(QStringLiteral("001"));
    look();
    type(part<QLineEdit>(pane(), "m_lineEditNewPassword"), QStringLiteral("Fresh#Pass01"));
    type(part<QLineEdit>(pane(), "m_lineEditConfirmPassword"), QStringLiteral("Fresh#Pass01"));
    // Must exist before the press that opens the dialog, since that press does not return until
    // the dialog is closed. The Cancel press is recorded like any other, so the step has to name
    // that button in bold too.
    ModalAnswerer<VessaTool::GuidAndQustionDialog> securitySetup([this](VessaTool::GuidAndQustionDialog* dialog, int) {
        look();
        press(part<QPushButton>(dialog, "btnCancel"));
    });
    press(part<QPushButton>(pane(), "m_btnActive"));
    QCOMPARE(securitySetup.runs, 1);
    checkStep(*step, QStringLiteral("001"));
}

void tst_ReadmeWalk::recorderIsResetAndThenLocked()
{
    const WalkStep* step = stepNamed(QStringLiteral("011"));
    QVERIFY(step);
    tickOnly(QStringLiteral("011"));
    look();
    // One answerer serves both visits to the dialog and fills it in the same way each time; run is
    // 1 for the first and 2 for the second.
    ModalAnswerer<VessaTool::ResetPasswordDialog> reset([this](VessaTool::ResetPasswordDialog* dialog, int run) {
        look();
        auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
        // Chosen by the entry's data, so neither its position nor its translated text matters. The
        // answer fields must be visible after this, or type fails.
        modes->setCurrentIndex(modes->findData(int(VessaTool::ResetPasswordDialog::QuestionMode)));
        look();
        type(part<QLineEdit>(dialog, "m_lineEditAnswer1"), QStringLiteral("Arno"));
        type(part<QLineEdit>(dialog, "m_lineEditAnswer2"), QStringLiteral("Miro"));
        type(part<QLineEdit>(dialog, "m_lineEditAnswer3"), QStringLiteral("Teal"));
        type(part<QLineEdit>(dialog, "questionPwdEdit"), QStringLiteral("Renewed#Pass11"));
        type(part<QLineEdit>(dialog, "questionConfirmPasswordEdit"), QStringLiteral("Renewed#Pass11"));
        press(part<QPushButton>(dialog, "btnConfirm"));
        // Refused while the device is locked, the dialog stays open for the user to close.
        if (run == 2 && dialog->isVisible())
            dialog->reject();
    });
    QPushButton* forgotPassword = part<QPushButton>(pane(), "m_btnLostPassword");
    press(forgotPassword);
    QCOMPARE(reset.runs, 1);

    // The dialog has just set a new password; a different one goes in here, and the three presses
    // that follow lead up to the refused second reset.
    type(part<QLineEdit>(pane(), "m_lineEditAdminPassword"), QStringLiteral("Sample#Pass11"));
    QPushButton* modify = part<QPushButton>(pane(), "m_btnModify");
    // Each press takes its own look, so the message of one attempt is kept even if the next
    // replaces it.
    for (int attempt = 0; attempt < 3; ++attempt)
        press(modify);
    press(forgotPassword);
    QCOMPARE(reset.runs, 2);
    checkStep(*step, QStringLiteral("011"));
}

void tst_ReadmeWalk::tickedDevicesAreExported()
{
    // No device is ticked in this slot: it goes on with the ticks left by the slot before.
    const WalkStep* step = stepNamed(QStringLiteral("Export"));
    QVERIFY(step);
    const QString csv = QDir::home().filePath(QStringLiteral("devices.csv"));
    // A file left from an earlier run would make the later check prove nothing, so the test needs
    // a home folder without a devices.csv.
    QVERIFY(!QFile::exists(csv));
    ModalAnswerer<VessaTool::DevicesInfoSavePage> save([this](VessaTool::DevicesInfoSavePage* page, int) {
        look();
        // Typed without an extension; the file looked for afterwards is devices.csv, so the page
        // has to add it.
        type(part<QLineEdit>(page, "m_lineEditFilename"), QStringLiteral("devices"));
        press(part<QPushButton>(page, "btnConfirm"));
    });
    press(part<QPushButton>(m_window.get(), "m_btnExportDeviceInfo"));
    QCOMPARE(save.runs, 1);
    // The file the user finds in the folder.
    QVERIFY(QFile::exists(csv));
    // The file name is entered by hand once the file is known to exist, because checkStep accepts
    // a value only if it was typed, shown or lies in the run folder, and this file is in the home
    // folder.
    m_seen.append(QStringLiteral("devices.csv"));
    checkStep(*step);
}

void tst_ReadmeWalk::movedColumnIsKeptForTheNextStart()
{
    // The step has no bold text to be found by, so it is taken by position; the size check keeps
    // at(5) in range.
    QCOMPARE(m_walk.size(), 7);
    const WalkStep& step = m_walk.at(5);
    auto* view = m_window->findChild<QAbstractItemView*>(QStringLiteral("m_tableViewVessa"));
    QHeaderView* header = m_window->findChild<QHeaderView*>();
    QVERIFY(view && header);
    const int port = model()->getColumn(DeviceInfoModel::PortColumn);
    // port is the column's number in the model, while visualIndex gives its place on the screen.
    // Only the latter changes when a section is moved.
    const int from = header->visualIndex(port);
    const int to = header->visualIndex(model()->getColumn(DeviceInfoModel::DeviceTypeColumn));
    // The move must go to the left. With Port at 5 and the device type at 2, Port ends up at 2 and
    // the device type moves on to 3.
    QVERIFY(from > to);
    const QByteArray before = readAll(m_runFolder.filePath(QStringLiteral("ColumnConfig.xml")));
    header->moveSection(from, to);
    QCOMPARE(header->visualIndex(port), to);
    // Read straight after the move, with no event loop in between and the window still open, so
    // the move itself has to write the file.
    QVERIFY(readAll(m_runFolder.filePath(QStringLiteral("ColumnConfig.xml"))) != before);
    // The next start reads the order back.
    DeviceInfoModel next;
    // No header has moved anything in this new model, so the place can only come from the saved
    // order.
    QCOMPARE(next.getColumn(DeviceInfoModel::PortColumn), to);
    checkStep(step);
}

void tst_ReadmeWalk::secondStartIsRefused()
{
    const WalkStep& step = m_walk.last();
    ChildProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable does two jobs: it makes main() take the second-start path, and it hands over
    // the folder this process is running from.
    environment.insert(QString::fromLatin1(SecondStartVariable), m_runFolder.path());
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath(), QStringList());
    VERIFY_CHILD(second.finish(60000), second);
    // The program's own exit code for a refused start, which no sanitizer report has.
    VERIFY_CHILD_EXIT(second, 255);
    // look() cannot see another process's windows, so the lines the child printed stand in for it.
    // Each is one whole text, since collapsed() has removed the line breaks.
    m_seen += QString::fromUtf8(second.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    checkStep(step);
}

// The second start, in a process of its own while the test's own runs: it writes the texts of the
// notice it shows, one a line, and ends as the program does.
static int runSecondStart(int argc, char** argv)
{
    kel::ToolsApplication app(argc, argv, QStringLiteral("VessaTool"));
    const QString runFolder = qEnvironmentVariable(SecondStartVariable);
    kelui::SetTargetPath(runFolder);
    QCoreApplication::addLibraryPath(QDir(runFolder).filePath(QStringLiteral("plugins")));
    // The notice handler holds a reference to this stream, so it must live until init() has
    // returned. Its destructor flushes what is left when the function ends.
    QTextStream out(stdout);
    kel::ToolsApplication::setNoticeHandler([&out](kelui::BaseDialog& notice) {
        notice.show();
        // shownTexts skips widgets that are not visible, so the notice has to be up first. If it
        // never appears, nothing is printed and the parent's checkStep misses the quotes.
        if (QTest::qWaitForWindowExposed(&notice)) {
            for (const QString& text : shownTexts(&notice))
                out << text << '\n';
        }
        return int(QDialog::Rejected);
    });
    // An exit status keeps the low 8 bits, so -1 reaches the parent as 255, the value
    // secondStartIsRefused expects. A start that was let through would end with 0.
    return app.init() ? 0 : -1;
}

int main(int argc, char* argv[])
{
    // Comes before the application object, as a process can have just one and runSecondStart makes
    // its own. Without this branch the child would run the whole test again and start a child of
    // its own.
    if (qEnvironmentVariableIsSet(SecondStartVariable))
        return runSecondStart(argc, argv);
    // The tool's application id: a second start of the tool meets this one.
    kel::ToolsApplication app(argc, argv, QStringLiteral("VessaTool"));
    // Declared after app and so destroyed before it, as widgets must not outlive the application.
    tst_ReadmeWalk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ReadmeWalk.moc"
