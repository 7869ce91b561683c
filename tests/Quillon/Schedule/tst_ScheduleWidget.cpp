/*
 * Drives the ScheduleWidget dialog as a user would: picking templates, drawing periods, renaming
 * entries, and confirming or closing. show() gives each test a dialog with six filled templates,
 * and small helpers find its entries, buttons and week frame. Results are read back through
 * GetRecordParameters(), GetModifiedTempData(), GetModifiedTempName() and the save signals. Entry
 * ids 0 to 10 are list templates and 1000 is the custom week, which has index 11 in the data
 * lists. Questions asked while confirming or closing run modally inside the click, so a
 * ModalAnswerer must exist before that click.
 */
#include "ModalAnswerer.h"
#include "NotificationWindow.h"
#include "ScheduleTestHelpers.h"
#include "WaitDeadline.h"

#include "CheckWidget/RadioEditComb.h"
#include "Dialogs/WarnDlg.h"
#include "InitGuiModule.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleFrame.h"
#include "Schedule/ScheduleTimeFrame.h"
#include "Schedule/ScheduleWidget.h"
#include "Widgets/ToolTip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using namespace scheduletest;
using kelui::RadioEditComb;
using kelui::ScheduleData;
using kelui::ScheduleFrame;
using kelui::ScheduleTemplateData;
using kelui::ScheduleWidget;
using kelui::WarningDlg;

// Needed for the table columns that hold the dialog variant. It has to stand at global scope,
// before the first addColumn() with this type.
Q_DECLARE_METATYPE(kelui::ScheduleWidget::Options)

namespace {

// Builds a week with one Continuous hour on Monday, or an empty one if hour is negative. The end
// is hour + 1, so 22 is the last usable hour; 23 would give the invalid QTime(24, 0).
ScheduleTemplateData week(int days, int hour)
{
    ScheduleTemplateData data;
    for (int day = 0; day < days; ++day)
        data.insert(day, {});
    if (hour >= 0)
        data[0] = { ScheduleData(QTime(hour, 0), QTime(hour + 1, 0), ScheduleData::Continuous) };
    return data;
}

// Templates 0 to count - 1 hold one period on Monday at that hour; the rest are empty.
QList<ScheduleTemplateData> templates(int count, int days = 7)
{
    // Twelve weeks match the dialog's lists: eleven entries, then the custom week at index 11.
    // Since template i starts at hour i, a loaded week shows which template it came from.
    QList<ScheduleTemplateData> list;
    for (int i = 0; i < 12; ++i)
        list << week(days, i < count ? i : -1);
    return list;
}

// Searches by id because the object name changes with selection, as switchingKeepsEdits() checks.
// Gives null for an id without an entry.
RadioEditComb* entry(const ScheduleWidget& dialog, int id)
{
    const QList<RadioEditComb*> entries = dialog.findChildren<RadioEditComb*>();
    for (RadioEditComb* candidate : entries) {
        if (candidate->GetId() == id)
            return candidate;
    }
    return nullptr;
}

// The type buttons are found by their text, since their object name is used to mark the selected
// one and changes on a click.
QPushButton* button(const ScheduleWidget& dialog, const QString& text)
{
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* candidate : buttons) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// For buttons whose object name stays fixed, such as m_pBtnEmpty or m_pBtnSaveAs.
QPushButton* named(const ScheduleWidget& dialog, const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }

ScheduleFrame* weekFrame(const ScheduleWidget& dialog) { return dialog.findChild<ScheduleFrame*>(QStringLiteral("m_pScheduleFrame")); }

// Picks an entry as the user does: the radio button of a fixed template, the name field of the others.
void pick(const ScheduleWidget& dialog, int id)
{
    RadioEditComb* row = entry(dialog, id);
    auto* radio = row->findChild<QRadioButton*>();
    // An entry may have a radio button that is not shown. Clicking that one would select nothing,
    // so visibility decides between it and the name field.
    if (radio && radio->isVisible()) {
        QTest::mouseClick(radio, Qt::LeftButton);
        return;
    }
    QTest::mouseClick(row->findChild<QLineEdit*>(), Qt::LeftButton);
}

// Types the text character by character; QTest::keyClicks() would send only Latin-1.
void rename(const ScheduleWidget& dialog, int id, const QString& text)
{
    auto* edit = entry(dialog, id)->findChild<QLineEdit*>();
    edit->setFocus();
    // The old text is removed with a real key press, so the field handles it as user input, unlike
    // a setText() call.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Split into UCS-4, so that a character outside the basic plane, which takes two QChars,
    // arrives in one key event and not as two halves.
    const QVector<uint> characters = text.toUcs4();
    for (uint character : characters) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QApplication::sendEvent(edit, &key);
    }
}

// Returns only after the dialog has handled the click, including any question it asks on the way.
void confirm(const ScheduleWidget& dialog) { QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton); }

QString typeButtons(const ScheduleWidget& dialog)
{
    QStringList shown;
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* candidate : buttons) {
        // The scheduleType property tells type buttons from the others. isVisibleTo() asks whether
        // the button would show along with the dialog, so the result does not depend on the dialog
        // being on screen.
        if (candidate->property("scheduleType").isValid() && candidate->isVisibleTo(&dialog))
            shown << candidate->text();
    }
    return shown.join(QLatin1Char(','));
}

}

class tst_ScheduleWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void variants_data();
    void variants();
    void customTemplateVariant();
    void editability_data();
    void editability();
    void typeButtonMarksAndSetsCursor();
    void switchingKeepsEdits();
    void pickingAgainLoadsNothing();
    void nameChecks_data();
    void nameChecks();
    void namesLimitedInBytesAndCodec();
    void saveAs_data();
    void saveAs();
    void confirmAsksForUnmatchedCustomWeek_data();
    void confirmAsksForUnmatchedCustomWeek();
    void deletedWhileConfirmAsksIsLeftAlone_data();
    void deletedWhileConfirmAsksIsLeftAlone();
    void closeAsksWhenChanged_data();
    void closeAsksWhenChanged();
    void keysDoNothing();
    void indexesChecked();
    void removeAndCopyFollowSelection();

private:
    // Takes ownership of the dialog and hands it back in the returned pointer, so a test that ends
    // early still frees it.
    std::unique_ptr<ScheduleWidget> show(ScheduleWidget* dialog);
    ModalDeadline m_modalDeadline;
};

// Set anew before each row, because namesLimitedInBytesAndCodec() leaves GBK behind and the codec
// decides how long a name may be.
void tst_ScheduleWidget::init() { kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8")); }

void tst_ScheduleWidget::cleanup() { notificationwindow::drop(); }

std::unique_ptr<ScheduleWidget> tst_ScheduleWidget::show(ScheduleWidget* dialog)
{
    std::unique_ptr<ScheduleWidget> owned(dialog);
    // Entries 0 to 5 get a period and 6 to 10 stay empty, so Template04, id 6, is the first empty
    // one in the recording variant. saveAs() and the confirm tests count on that.
    dialog->AddScheduleTemplate(templates(6));
    dialog->show();
    // Keyboard focus in the name fields requires an active window.
    QApplication::setActiveWindow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("dialog not active");
    return owned;
}

void tst_ScheduleWidget::variants_data()
{
    QTest::addColumn<ScheduleWidget::Options>("options");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QStringList>("names");
    // The position in this list is the entry id: Template01 is 3 and Template08 is 10.
    const QStringList recording = { "Day Template", "Business Day", "Event Template", "Template01", "Template02", "Template03", "Template04", "Template05",
        "Template06", "Template07", "Template08" };
    // The holiday row adds 15 pixels to the height, 570 instead of 555.
    QTest::newRow("recording") << ScheduleWidget::RecordSchedule << false << QSize(925, 555) << QStringLiteral("Continuous,Event Recording,Command")
                               << recording;
    QTest::newRow("capture with holiday") << ScheduleWidget::CaptureSchedule << true << QSize(925, 570) << QStringLiteral("Schedule Capture,Event Capture")
                                          << recording;
    // This variant shows no type buttons and has no Event Template. The user templates move up by
    // one, so Template01 has id 2 here.
    QTest::newRow("event only") << ScheduleWidget::EventOnlySchedule << false << QSize(925, 555) << QString()
                                << QStringList({ "Day Template", "Business Day", "Template01", "Template02", "Template03", "Template04", "Template05",
                                       "Template06", "Template07", "Template08", "Template09" });
}

void tst_ScheduleWidget::variants()
{
    QFETCH(ScheduleWidget::Options, options);
    QFETCH(bool, holiday);
    QFETCH(QSize, size);
    QFETCH(QString, buttons);
    QFETCH(QStringList, names);
    auto dialog = show(new ScheduleWidget(options, holiday));

    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Templates Management"));
    QCOMPARE(typeButtons(*dialog), buttons);
    QStringList shown;
    for (int id = 0; id < 11; ++id) {
        QVERIFY(entry(*dialog, id)->isVisible());
        shown << dialog->GetTempTextByIndex(id);
    }
    QCOMPARE(shown, names);
    // The entry for the custom week exists but stays hidden in the normal variants.
    QVERIFY(!entry(*dialog, 1000)->isVisible());
    // 57 belongs to no entry; an unknown index is named "Custom" rather than giving an empty text.
    QCOMPARE(dialog->GetTempTextByIndex(57), QStringLiteral("Custom"));
    QCOMPARE(weekFrame(*dialog)->DayCount(), holiday ? 8 : 7);
    // No template is current until one is set or picked, although the name of the first entry is
    // already reported.
    QCOMPARE(dialog->GetCurrentTemplate(), -1);
    QCOMPARE(dialog->GetTempText(), QStringLiteral("Day Template"));
    QVERIFY(!named(*dialog, "m_pBtnSaveAs")->isVisible());
    QCOMPARE(named(*dialog, "m_pBtnCopy")->toolTip(), QStringLiteral("Copy to"));

    // Event-only schedules draw events from the start.
    const int editable = options == ScheduleWidget::EventOnlySchedule ? 2 : 3;
    dialog->SetCurrentTemplate(editable);
    drag(weekFrame(*dialog)->DayView(2), 300, 350);
    const ScheduleData drawn = dialog->GetRecordParameters().value(2).at(0);
    QCOMPARE(drawn.GetScheduleType(), options == ScheduleWidget::EventOnlySchedule ? ScheduleData::Event : ScheduleData::Continuous);
}

void tst_ScheduleWidget::customTemplateVariant()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    QCOMPARE(weekFrame(*dialog)->height(), 400);
    ScheduleTemplateData own = week(7, 20);
    own[3] = { ScheduleData(QTime(1, 0), QTime(2, 0), ScheduleData::Command) };

    // Setting a week under id 1000 makes the custom week current and turns the dialog into its
    // custom form: another title, a Save As button, and no template list.
    dialog->SetRecordParameters(1000, own);

    QCOMPARE(dialog->GetCurrentTemplate(), 1000);
    // 750 wide, unless the week's rows need more: they are never squeezed.
    QVERIFY(dialog->width() >= 750);
    // The layout settles in the event loop after the switch, so the width is polled instead of
    // being checked once.
    QTRY_VERIFY(weekFrame(*dialog)->width() >= weekFrame(*dialog)->minimumSizeHint().width());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Customized Schedule"));
    QVERIFY(named(*dialog, "m_pBtnSaveAs")->isVisible());
    for (int id = 0; id < 11; ++id)
        QVERIFY(!entry(*dialog, id)->isVisible());
    QVERIFY(dialog->GetRecordParameters() == own);

    // Setting the custom week again, or going to Template01 and back, must not lose it.
    dialog->SetCurrentTemplate(1000);
    QVERIFY(dialog->GetRecordParameters() == own);
    dialog->SetCurrentTemplate(3);
    dialog->SetCurrentTemplate(1000);
    QVERIFY(dialog->GetRecordParameters() == own);
}

void tst_ScheduleWidget::editability_data()
{
    QTest::addColumn<ScheduleWidget::Options>("options");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("editable");
    // Ids 0 to 2 are fixed when recording, but only 0 and 1 in the event-only variant. The same id
    // 2 therefore appears with both answers.
    QTest::newRow("recording day template") << ScheduleWidget::RecordSchedule << 0 << false;
    QTest::newRow("recording event template") << ScheduleWidget::RecordSchedule << 2 << false;
    QTest::newRow("recording Template01") << ScheduleWidget::RecordSchedule << 3 << true;
    QTest::newRow("recording custom") << ScheduleWidget::RecordSchedule << 1000 << true;
    QTest::newRow("event-only business day") << ScheduleWidget::EventOnlySchedule << 1 << false;
    QTest::newRow("event-only Template01") << ScheduleWidget::EventOnlySchedule << 2 << true;
}

void tst_ScheduleWidget::editability()
{
    QFETCH(ScheduleWidget::Options, options);
    QFETCH(int, id);
    QFETCH(bool, editable);
    auto dialog = show(new ScheduleWidget(options, false));
    // Template id holds Monday's hour id, the custom one hour 5.
    const int hour = id == 1000 ? 5 : id;
    dialog->SetRecordParameters(id, week(7, hour));
    ScheduleFrame* frame = weekFrame(*dialog);

    QCOMPARE(named(*dialog, "m_pBtnEmpty")->isEnabled(), editable);
    // A fixed template filters the mouse on its day views, while an editable one does not.
    QCOMPARE(frame->DayView(0)->IsMouseFiltered(), !editable);
    drag(frame->DayView(4), 100, 150);
    // The periods of a day are counted in size_t, and QCOMPARE needs the same type on both sides,
    // hence the cast.
    QCOMPARE(dialog->GetRecordParameters().value(4).size(), size_t(editable ? 1 : 0));
    // A fixed template's bars still report their times, into a disabled strip.
    press(frame->DayView(0), hour * 24 + 12);
    release(frame->DayView(0), hour * 24 + 12);
    QVERIFY(frame->TimeFrame()->isVisible());
    QCOMPARE(frame->TimeFrame()->isEnabled(), editable);
}

void tst_ScheduleWidget::typeButtonMarksAndSetsCursor()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    QPushButton* event = button(*dialog, QStringLiteral("Event Recording"));
    QPixmap icon(16, 16);
    // The button gets an icon of known size, so the cursor below can be recognised as made from
    // it.
    icon.fill(Qt::red);
    event->setIcon(QIcon(icon));
    QSignalSpy typeChanged(dialog.get(), &ScheduleWidget::SignalTypeChange);

    dialog->SetCurrentTemplate(0);
    QVERIFY(!event->isEnabled());
    // On a fixed template the type buttons are disabled and none of them carries the mark.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("CurSelectedBtn")));

    dialog->SetCurrentTemplate(4);
    // An editable template starts with Continuous as the drawing type.
    QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("CurSelectedBtn")), button(*dialog, QStringLiteral("Continuous")));
    QTest::mouseClick(event, Qt::LeftButton);
    QCOMPARE(typeChanged.count(), 1);
    QCOMPARE(typeChanged.first().at(0).value<ScheduleData::ScheduleItemType>(), ScheduleData::Event);
    QCOMPARE(event->objectName(), QStringLiteral("CurSelectedBtn"));
    // The mark moves: the old button loses its object name, so a search for CurSelectedBtn finds
    // one button.
    QCOMPARE(button(*dialog, QStringLiteral("Continuous"))->objectName(), QString());
    // Checked on Sunday, the last row, though no day was selected. The cursor must reach rows the
    // user has not touched.
    QCOMPARE(weekFrame(*dialog)->DayView(6)->GetCursor().shape(), Qt::BitmapCursor);
    QCOMPARE(weekFrame(*dialog)->DayView(6)->GetCursor().pixmap().size(), QSize(16, 16));

    drag(weekFrame(*dialog)->DayView(6), 10, 20);
    QCOMPARE(dialog->GetRecordParameters().value(6).at(0).GetScheduleType(), ScheduleData::Event);
}

void tst_ScheduleWidget::switchingKeepsEdits()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetCurrentTemplate(3);
    drag(weekFrame(*dialog)->DayView(1), 100, 150);
    // Monday's 03:00 to 04:00 from the template plus the bar just drawn on Tuesday.
    const ScheduleTemplateData edited = dialog->GetRecordParameters();

    pick(*dialog, 6);
    QCOMPARE(dialog->GetCurrentTemplate(), 6);
    QCOMPARE(dialog->GetTempText(), QStringLiteral("Template04"));
    QCOMPARE(entry(*dialog, 6)->objectName(), QStringLiteral("SelectRadioEditComb"));
    QCOMPARE(entry(*dialog, 3)->objectName(), QStringLiteral("RadioEditComb"));
    // Template04 was never filled, so it must show an empty week and not remnants of Template01's.
    QVERIFY(dialog->GetRecordParameters() == week(7, -1));
    pick(*dialog, 3);
    // The edits were stored when the user switched away, before anything was confirmed.
    QVERIFY(dialog->GetRecordParameters() == edited);

    QList<ScheduleTemplateData> data;
    QList<bool> flags;
    dialog->GetModifiedTempData(&data, &flags);
    // Visiting Template04 without changing it must not flag it; only index 3 is set.
    QCOMPARE(flags.count(true), 1);
    QVERIFY(flags.at(3));
    QVERIFY(data.at(3) == edited);

    QSignalSpy saved(dialog.get(), &ScheduleWidget::SignalSaveTemplateModified);
    QSignalSpy renamed(dialog.get(), &ScheduleWidget::SignalSaveTempNameModified);
    confirm(*dialog);
    // Data and names are reported by separate signals. Only periods changed, so the signal for
    // names stays silent.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void tst_ScheduleWidget::pickingAgainLoadsNothing()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    pick(*dialog, 4);
    drag(weekFrame(*dialog)->DayView(1), 100, 150);
    const ScheduleTemplateData edited = dialog->GetRecordParameters();
    // The entry is already current. Loading it again would reset the week frame's change mark, so
    // CheckForSave() still being true shows that no reload took place.
    pick(*dialog, 4);
    QVERIFY(dialog->GetRecordParameters() == edited);
    QVERIFY(weekFrame(*dialog)->CheckForSave());
}

void tst_ScheduleWidget::nameChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("refusal");
    // first renames Template03 (id 5), second Template02 (id 4) when not empty.
    QTest::newRow("taken") << QStringLiteral("Business Day") << QString() << QStringLiteral("Template name already exist.");
    // Three spaces count as an empty name.
    QTest::newRow("blank") << QStringLiteral("   ") << QString() << QStringLiteral("Template name cannot be empty.");
    // Both names would be unique after the swap, but each is still taken by the other entry, so it
    // is refused.
    QTest::newRow("swapped in one go") << QStringLiteral("Template02") << QStringLiteral("Template03") << QStringLiteral("Template name already exist.");
    QTest::newRow("new name") << QStringLiteral("Night Shift") << QString() << QString();
}

void tst_ScheduleWidget::nameChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, refusal);
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetCurrentTemplate(3);
    QSignalSpy renamed(dialog.get(), &ScheduleWidget::SignalSaveTempNameModified);
    // The new name is only in the field so far. The checks below look at what confirming makes of
    // it.
    rename(*dialog, 5, first);
    if (!second.isEmpty())
        rename(*dialog, 4, second);

    confirm(*dialog);

    QList<QString> names;
    QList<bool> flags;
    dialog->GetModifiedTempName(&names, &flags);
    if (!refusal.isEmpty()) {
        QCOMPARE(kelui::ToolTip::Text(), refusal);
        QVERIFY(dialog->isVisible());
        // A refused name is not stored: the entry still reports the old one, and the dialog stays
        // open for a correction.
        QCOMPARE(names.at(5), QStringLiteral("Template03"));
        QCOMPARE(renamed.count(), 0);
        return;
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(names.at(5), first);
    QCOMPARE(flags.count(true), 1);
    QVERIFY(flags.at(5));
}

void tst_ScheduleWidget::namesLimitedInBytesAndCodec()
{
    // Set before the dialog is built, replacing the UTF-8 that init() chose.
    kelui::InitGuiTextCodec(QTextCodec::codecForName("GBK"));
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetCurrentTemplate(3);
    auto* edit = entry(*dialog, 7)->findChild<QLineEdit*>();

    rename(*dialog, 7, QString(40, QLatin1Char('a')));
    // The limit is 32 bytes in the current codec, which for plain ASCII is 32 characters.
    QCOMPARE(edit->text(), QString(32, QLatin1Char('a')));
    // Two bytes each in GBK: sixteen fit.
    rename(*dialog, 7, QString(20, QChar(0x4E2D)));
    QCOMPARE(edit->text(), QString(16, QChar(0x4E2D)));
    // GBK has no code for this character, so it is left out while the letters around it are kept.
    rename(*dialog, 7, QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b"));
    QCOMPARE(edit->text(), QStringLiteral("ab"));
}

void tst_ScheduleWidget::saveAs_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("storedAt");
    QTest::newRow("same as Template02") << 6 << 4 << QStringLiteral("The same template is existed.") << -1;
    // Hour 20 matches none of the templates, which start at hours 0 to 5, so the week goes into
    // the first empty entry, id 6.
    QTest::newRow("first empty template") << 6 << 20 << QStringLiteral("The customized template has been saved as Template04.") << 6;
    // With 11 filled there is no empty entry left. Ids 0 to 2 are fixed, so id 3 is the first one
    // that can be overwritten.
    QTest::newRow("none empty: over the first user template") << 11 << 20 << QStringLiteral("The customized template has been saved as Template01.") << 3;
}

void tst_ScheduleWidget::saveAs()
{
    QFETCH(int, filled);
    QFETCH(int, hour);
    QFETCH(QString, message);
    QFETCH(int, storedAt);
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    // Replaces the six templates that show() loaded with the number this row asks for.
    dialog->AddScheduleTemplate(templates(filled));
    dialog->SetRecordParameters(1000, week(7, hour));
    QSignalSpy saved(dialog.get(), &ScheduleWidget::SignalSaveTemplateModified);

    QTest::mouseClick(named(*dialog, "m_pBtnSaveAs"), Qt::LeftButton);

    QCOMPARE(notificationwindow::text(), message);
    QList<ScheduleTemplateData> data;
    QList<bool> flags;
    dialog->GetModifiedTempData(&data, &flags);
    // indexOf() gives -1 if no flag is set, which is what storedAt holds for the refused row.
    QCOMPARE(flags.indexOf(true), storedAt);
    QCOMPARE(flags.count(true), storedAt < 0 ? 0 : 1);
    // Saving as a template is reported at once, without the dialog being confirmed.
    QCOMPARE(saved.count(), storedAt < 0 ? 0 : 1);
    if (storedAt >= 0)
        QVERIFY(data.at(storedAt) == week(7, hour));
}

void tst_ScheduleWidget::confirmAsksForUnmatchedCustomWeek_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("storedAt");
    QTest::newRow("unmatched, saved as template") << 20 << QStringLiteral("btnConfirm") << 1 << 6;
    QTest::newRow("unmatched, not saved") << 20 << QStringLiteral("btnCancel") << 1 << -1;
    // Drawing 03:00 to 04:00 on an empty week gives exactly the week of Template01, id 3, so there
    // is nothing new to offer for saving.
    QTest::newRow("matches Template01: no question") << 3 << QString() << 0 << -1;
}

void tst_ScheduleWidget::confirmAsksForUnmatchedCustomWeek()
{
    QFETCH(int, hour);
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(int, storedAt);
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetRecordParameters(1000, week(7, 12));
    // Empty the week and draw the period of the given hour on Monday.
    QTest::mouseClick(named(*dialog, "m_pBtnEmpty"), Qt::LeftButton);
    // One hour is 24 pixels, so hour 20 is drawn from 480 to 504 and equals the period week(7, 20)
    // holds.
    const int x = hour * 24;
    drag(weekFrame(*dialog)->DayView(0), x, x + 24);
    QString asked;
    // The answer comes from inside the question's own event loop, while confirm() has not returned
    // yet. The button is searched in the question, because the dialog has buttons with the same
    // names.
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* question, int) {
        asked = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
        QTest::mouseClick(question->findChild<QAbstractButton*>(answer), Qt::LeftButton);
    });

    confirm(*dialog);

    QCOMPARE(answerer.runs, questions);
    if (questions)
        QCOMPARE(asked, QStringLiteral("Customized template was modified, do you want to save as schedule template?"));
    QVERIFY(!dialog->isVisible());
    QList<ScheduleTemplateData> data;
    QList<bool> flags;
    dialog->GetModifiedTempData(&data, &flags);
    // The custom week at index 11 is flagged whatever the answer was; the answer only decides
    // about an extra copy among the templates.
    QVERIFY(flags.at(11));
    // Index 11 is cut off, leaving the eleven list entries. The copy must be at 6, or nowhere.
    QCOMPARE(flags.mid(0, 11).indexOf(true), storedAt);
    QVERIFY(data.at(11) == week(7, hour));
}

void tst_ScheduleWidget::deletedWhileConfirmAsksIsLeftAlone_data()
{
    QTest::addColumn<QString>("deletion");
    // Three ways for the dialog to vanish while its question is open: at once, through the event
    // loop, and together with its parent.
    QTest::newRow("dialog deleted") << QStringLiteral("dialog");
    QTest::newRow("dialog deleteLater()'d") << QStringLiteral("dialog later");
    QTest::newRow("parent deleted") << QStringLiteral("parent");
}

void tst_ScheduleWidget::deletedWhileConfirmAsksIsLeftAlone()
{
    QFETCH(QString, deletion);
    QPointer<QWidget> parent = new QWidget;
    // Ownership is released, because the dialog is deleted during the question and a unique_ptr
    // would delete it a second time.
    auto* dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false, parent)).release();
    const QPointer<ScheduleWidget> alive = dialog;
    dialog->SetRecordParameters(1000, week(7, 12));
    QTest::mouseClick(named(*dialog, "m_pBtnEmpty"), Qt::LeftButton);
    // Draws 20:00 to 21:00, which no template holds, so confirming is sure to ask.
    drag(weekFrame(*dialog)->DayView(0), 20 * 24, 21 * 24);
    QSignalSpy saved(dialog, &ScheduleWidget::SignalSaveTemplateModified);
    QPointer<WarningDlg> asking;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* question, int) {
        asking = question;
        if (deletion == QLatin1String("parent"))
            delete parent.data();
        else if (deletion == QLatin1String("dialog later"))
            dialog->deleteLater();
        else
            delete dialog;
    });

    confirm(*dialog);

    QCOMPARE(answerer.runs, 1);
    // Only QPointers are read from here on, as the raw dialog pointer is dangling. They turn null
    // on deletion, which also shows that the deferred deletion ran before the click returned.
    QVERIFY(alive.isNull());
    // The question goes down with the dialog, so the code after it may touch neither of the two.
    QVERIFY(asking.isNull());
    QCOMPARE(saved.count(), 0);
    // Frees the parent where it is still alive; in the row that deleted it the pointer is null and
    // this does nothing.
    delete parent.data();
}

void tst_ScheduleWidget::closeAsksWhenChanged_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("unchanged closes") << false << QString() << 0 << true;
    // In this question btnCancel means staying in the dialog and btnConfirm means leaving without
    // saving.
    QTest::newRow("changed, stay") << true << QStringLiteral("btnCancel") << 1 << false;
    QTest::newRow("changed, leave") << true << QStringLiteral("btnConfirm") << 1 << true;
}

void tst_ScheduleWidget::closeAsksWhenChanged()
{
    QFETCH(bool, change);
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(bool, closed);
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetCurrentTemplate(3);
    if (change)
        rename(*dialog, 8, QStringLiteral("Weekend"));
    QString asked;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* question, int) {
        asked = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
        QTest::mouseClick(question->findChild<QAbstractButton*>(answer), Qt::LeftButton);
    });
    QSignalSpy renamed(dialog.get(), &ScheduleWidget::SignalSaveTempNameModified);

    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btnClose")), Qt::LeftButton);

    QCOMPARE(answerer.runs, questions);
    if (questions)
        QCOMPARE(asked, QStringLiteral("Template was modified, do you want to exit without saving it?"));
    QCOMPARE(!dialog->isVisible(), closed);
    if (closed)
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Neither staying nor leaving may report the new name, since nothing was confirmed.
    QCOMPARE(renamed.count(), 0);

    if (!closed) {
        // The dialog's own Cancel button leaves without asking, even with a change pending: the
        // number of questions stays the same.
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        QCOMPARE(answerer.runs, questions);
        QVERIFY(!dialog->isVisible());
    }
}

void tst_ScheduleWidget::keysDoNothing()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetCurrentTemplate(3);
    // Focus goes to the dialog itself, so the keys reach it directly and not through a child. A
    // plain QDialog would close on Escape and press its default button on Return.
    dialog->setFocus();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    QVERIFY(dialog->isVisible());
}

void tst_ScheduleWidget::indexesChecked()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    // 11 is the list index of the custom week but not a valid id, and -1 means no template. Both
    // calls must leave the dialog without a current one.
    dialog->SetRecordParameters(11, week(7, 1));
    dialog->SetRecordParameters(-1, week(7, 1));
    QCOMPARE(dialog->GetCurrentTemplate(), -1);

    // A week changed while no template is current has nowhere to go: nothing is stored.
    weekFrame(*dialog)->Clear();
    pick(*dialog, 4);
    QCOMPARE(dialog->GetCurrentTemplate(), 4);
    QList<ScheduleTemplateData> data;
    QList<bool> flags;
    dialog->GetModifiedTempData(&data, &flags);
    // Clear() marks the rows as changed, yet picking Template02 must not write that empty week
    // into any entry, least of all into the one just picked.
    QCOMPARE(flags.count(true), 0);
    QVERIFY(data.at(4) == week(7, 4));

    // Either output may be null if the caller does not want it.
    dialog->GetModifiedTempData(nullptr, &flags);
    dialog->GetModifiedTempName(nullptr, nullptr);
}

void tst_ScheduleWidget::removeAndCopyFollowSelection()
{
    auto dialog = show(new ScheduleWidget(ScheduleWidget::RecordSchedule, false));
    dialog->SetCurrentTemplate(4);
    ScheduleFrame* frame = weekFrame(*dialog);
    QPushButton* remove = named(*dialog, "m_pBtnRemove");
    QPushButton* copy = named(*dialog, "m_pBtnCopy");
    // Having a current template is not enough: Remove needs selected bars, and nothing is selected
    // yet.
    QVERIFY(!remove->isEnabled());

    // The day button selects Monday's only bar, which enables both buttons.
    QTest::mouseClick(frame->DayButton(0), Qt::LeftButton);
    QVERIFY(remove->isEnabled());
    QVERIFY(copy->isEnabled());

    QTest::mouseClick(copy, Qt::LeftButton);
    auto* chooser = dialog->findChild<kelui::ScheduleDaySelect*>();
    QVERIFY(chooser && chooser->isVisible());
    // Below the button; the offscreen platform adds its two-pixel window frame to the place asked for.
    QVERIFY((chooser->pos() - copy->mapToGlobal(copy->rect().bottomLeft())).manhattanLength() <= 4);
    // The chooser counts Sunday as day 7, while the week stores it under key 6.
    tick(chooser->findChild<QAbstractButton*>(QStringLiteral("pSunChkBox")));
    QTest::mouseClick(chooser->findChild<QAbstractButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);
    QVERIFY(dialog->GetRecordParameters().value(6) == week(7, 4).value(0));

    // Monday is selected again so that Remove acts on Monday's bar and not on the copy.
    QTest::mouseClick(frame->DayButton(0), Qt::LeftButton);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(dialog->GetRecordParameters().value(0).size(), size_t(0));
    QVERIFY(!frame->TimeFrame()->isVisible());

    // Empty clears the whole week regardless of selection, so Sunday's copy goes as well.
    QTest::mouseClick(named(*dialog, "m_pBtnEmpty"), Qt::LeftButton);
    QCOMPARE(dialog->GetRecordParameters().value(6).size(), size_t(0));
}

// Creates the application object the widgets need and runs the slots. The moc include after it is
// required because the class is defined in this source file.
QTEST_MAIN(tst_ScheduleWidget)
#include "tst_ScheduleWidget.moc"
