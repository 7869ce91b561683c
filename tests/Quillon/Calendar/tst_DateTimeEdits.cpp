/*
 * Drives the drop-down date and date-time fields with synthetic mouse and key events, then
 * compares the field's value and text with what its popup shows. The fields that get clicked are
 * children of one window, which is made before a test row and deleted after it. Those tests show
 * the window and wait until it is exposed before they click, since popup placement and event
 * delivery need a real window. A click on the field opens the popup, and a confirm or a day click
 * carries the choice back. Positions are compared in global coordinates with the frame offset
 * added.
 */
#include "CalendarTestHelpers.h"

#include "Button/PushButton.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/DateTimeEdit.h"
#include "Calendar/TimeEdit.h"
#include "InitGuiModule.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <QtTest>

using namespace calendartest;
using kelui::DateTimeEdit;
using kelui::YearMonthDayEdit;

namespace {

// Asks the field's own style where it puts the arrow of an editable combo box, the control Qt
// draws for a date field with a calendar popup. The point is in the field's coordinates, so a test
// hits the arrow in whatever style is active. Take it after the field has its final size, because
// initFrom() copies the current rectangle.
QPoint arrowCentre(QDateTimeEdit* field)
{
    QStyleOptionComboBox option;
    option.initFrom(field);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field).center();
}

// The offset that the platform puts between a window's frame and its contents.
QPoint frameOffset(const QWidget* widget) { return widget->window()->geometry().topLeft() - widget->window()->frameGeometry().topLeft(); }

// Sends the events to the QWindow instead of the widget. QTest on a widget delivers straight to
// that widget and so skips the step where Qt hands a press to the open popup. The window must have
// been shown, or windowHandle() is null.
void clickThroughWindow(QWidget* widget, const QPoint& pos)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), pos);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow);
}

}

// Qt Test runs the private slots as tests in the order they are declared. init() and cleanup() run
// around each data row, and a slot ending in _data supplies the rows for its namesake.
class tst_DateTimeEdits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void constructorsKeepGivenDates_data();
    void constructorsKeepGivenDates();
    void pressOpensPopupWithoutStepping();
    void confirmSetsFieldOnlyOnChange();
    void limitsReachPopup();
    void arrowPressClosesWithoutReopening();
    void placesAboveAtScreenBottom();
    void yearMonthDayPick();
    void dateFieldsShowOneFormInEveryLanguage_data();
    void dateFieldsShowOneFormInEveryLanguage();

private:
    // Parent of the fields under test; a field made with new and this parent needs no delete of
    // its own.
    QWidget* m_window = nullptr;
};

void tst_DateTimeEdits::init()
{
    m_window = new QWidget;
    m_window->resize(300, 100);
}

// Deletes child fields along with the window. Fields built on the stack with this parent have
// already gone by now and have detached themselves.
void tst_DateTimeEdits::cleanup() { delete m_window; }

// kind selects the constructor in the test's switch. A part the constructor isn't given falls back
// to today's date or to midnight: the time 10:00 alone becomes today at 10:00, the date alone
// 2020-01-01 at 00:00.
void tst_DateTimeEdits::constructorsKeepGivenDates_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDateTime>("expected");
    const QDate today = QDate::currentDate();
    QTest::newRow("parent only") << 0 << QDateTime(today, QTime(0, 0));
    QTest::newRow("date-time") << 1 << QDateTime(QDate(2020, 1, 1), QTime(10, 0));
    QTest::newRow("date") << 2 << QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    QTest::newRow("time") << 3 << QDateTime(today, QTime(10, 0));
    QTest::newRow("variant date-time") << 4 << QDateTime(QDate(2020, 1, 1), QTime(10, 0));
}

void tst_DateTimeEdits::constructorsKeepGivenDates()
{
    QFETCH(int, kind);
    QFETCH(QDateTime, expected);
    const QDateTime given(QDate(2020, 1, 1), QTime(10, 0));
    std::unique_ptr<DateTimeEdit> field;
    switch (kind) {
    case 0:
        field.reset(new DateTimeEdit);
        break;
    case 1:
        field.reset(new DateTimeEdit(given));
        break;
    case 2:
        field.reset(new DateTimeEdit(given.date()));
        break;
    case 3:
        field.reset(new DateTimeEdit(given.time()));
        break;
    default:
        field.reset(new DateTimeEdit(QVariant(given), QVariant::DateTime));
        break;
    }
    // Checked for each kind, because the format and the calendar popup must be set up whichever
    // constructor runs.
    QCOMPARE(field->dateTime(), expected);
    QCOMPARE(field->displayFormat(), QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    QVERIFY(field->calendarPopup());
}

void tst_DateTimeEdits::pressOpensPopupWithoutStepping()
{
    auto* field = new DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), m_window);
    field->setGeometry(10, 10, 200, 24);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, arrowCentre(field));
    kelui::ComplexCalendarTimePopup* popup = field->GetPopup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    // The value must match to the second: a press handled as a spin step would move one section,
    // for example 10:20:30 to 11:20:30.
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    QCOMPARE(popup->GetCalendarWidget()->GetSelectedDate(), QDate(2024, 3, 5));
    // Below the field, its top row on the field's bottom row.
    QCOMPARE(popup->pos(), field->mapToGlobal(QPoint(0, field->height() - 1)) + frameOffset(field));
}

// Confirms twice: first with the popup untouched, where the field must stay silent, then after a
// new day and time, where both must arrive together.
void tst_DateTimeEdits::confirmSetsFieldOnlyOnChange()
{
    auto* field = new DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), m_window);
    field->setGeometry(10, 10, 200, 24);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Made after the field has its starting value, so the count covers just what the popup causes.
    QSignalSpy changes(field, &QDateTimeEdit::dateTimeChanged);
    // (20, 12) lies in the text part of the 200 by 24 field, so a press there opens the popup just
    // as the arrow does.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    kelui::ComplexCalendarTimePopup* popup = field->GetPopup();
    QTRY_VERIFY(popup->isVisible());
    popup->GetConfirmButton()->click();
    QVERIFY(!popup->isVisible());
    QCOMPARE(changes.count(), 0);

    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    QTRY_VERIFY(popup->isVisible());
    clickDay(popup->GetCalendarWidget(), QDate(2024, 3, 9));
    popup->GetTimeEdit()->setTime(QTime(8, 0));
    popup->GetConfirmButton()->click();
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 3, 9), QTime(8, 0)));
    QCOMPARE(field->text(), QStringLiteral("2024.03.09 08:00:00"));
}

void tst_DateTimeEdits::limitsReachPopup()
{
    auto* field = new DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), m_window);
    // Set before the first opening; the popup's calendar has to take it over from the field.
    field->setMinimumDate(QDate(2024, 1, 1));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTRY_VERIFY(field->GetPopup()->isVisible());
    kelui::CalendarWidget* calendar = field->GetPopup()->GetCalendarWidget();
    QCOMPARE(calendar->GetMinimumDate(), QDate(2024, 1, 1));
    calendar->SetSelectedDate(QDate(2023, 12, 20));
    // 20 December 2023 lies before the minimum, so the calendar moves the selection up to 1
    // January 2024 instead of refusing it.
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 1, 1));
}

void tst_DateTimeEdits::arrowPressClosesWithoutReopening()
{
    auto* field = new DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), m_window);
    field->setGeometry(10, 10, 200, 24);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, arrowCentre(field));
    kelui::ComplexCalendarTimePopup* popup = field->GetPopup();
    QTRY_VERIFY(popup->isVisible());
    // Through the window, as the window system delivers it: the open popup takes the press.
    clickThroughWindow(field, arrowCentre(field));
    QTRY_VERIFY(!popup->isVisible());
    // A popup that closes and opens again at once could slip past the wait above; an active popup
    // here would give it away.
    QVERIFY(!QApplication::activePopupWidget());
    // A press elsewhere on the field still opens it.
    clickThroughWindow(field, QPoint(20, 12));
    QTRY_VERIFY(popup->isVisible());
    // The field covers x 10 to 209 and y 10 to 33, so (250, 80) is on the bare window.
    clickThroughWindow(m_window, QPoint(250, 80));
    QTRY_VERIFY(!popup->isVisible());
}

void tst_DateTimeEdits::placesAboveAtScreenBottom()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Leaves too little room for the popup: the field's top is 60 pixels above the screen's
    // bottom, and the window is 120 pixels wide at the right edge.
    m_window->setGeometry(screen.right() - 120, screen.bottom() - 60, 120, 40);
    auto* field = new DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), m_window);
    field->setGeometry(0, 0, 120, 24);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    kelui::ComplexCalendarTimePopup* popup = field->GetPopup();
    QTRY_VERIFY(popup->isVisible());
    const QPoint fieldTop = field->mapToGlobal(QPoint(0, 0));
    // The popup's last row is the one just above the field's first row.
    QCOMPARE(popup->pos().y() + popup->height(), fieldTop.y() + frameOffset(field).y());
    // QRect::right() is the last column inside the screen. With right() at 1919 and no frame
    // offset, x plus width must be 1919, so the popup's last column is 1918.
    QCOMPARE(popup->pos().x() + popup->width(), screen.right() + frameOffset(field).x());
}

namespace {

// Global because a Qt message handler is a plain function with no place for a context pointer.
// Clear it before installing the handler.
QStringList g_warnings;

// Qt reports a failed connection by name as a warning, so other message types are dropped while
// this is installed.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

}

void tst_DateTimeEdits::yearMonthDayPick()
{
    auto* field = new YearMonthDayEdit(QDate(2024, 3, 5), m_window);
    field->setGeometry(10, 10, 150, 24);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The popup's reset reaches QDateTimeEdit's own slot by name: a lost connection would warn.
    g_warnings.clear();
    // Installed around the one click, then put back before any check can leave the function, so
    // that later messages reach Qt Test's handler again.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.filter(QStringLiteral("connect")).isEmpty() && g_warnings.filter(QStringLiteral("reset")).isEmpty(),
        qPrintable(g_warnings.join(QLatin1Char('\n'))));
    kelui::CalendarTimePopup* popup = field->GetPopup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->GetSelectedDate(), QDate(2024, 3, 5));
    // One day click both sets the date and closes the popup; no confirm button is involved here.
    clickDay(popup->GetCalendarWidget(), QDate(2024, 3, 12));
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(field->date(), QDate(2024, 3, 12));

    // Escape gives the field back the date it had when the popup opened.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    // The date is 12 March, picked in the previous opening, and not 5 March from the constructor.
    QCOMPARE(field->date(), QDate(2024, 3, 12));
}

void tst_DateTimeEdits::dateFieldsShowOneFormInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("C") << QLocale::c();
}

// The plain date fields showed Qt's default form, "18 Sep 2024" in a C locale: an English month in
// the Chinese tool, beside the date-time field's digits.
void tst_DateTimeEdits::dateFieldsShowOneFormInEveryLanguage()
{
    QFETCH(QLocale, locale);
    const QLocale before = kelui::GetGuiLocale();
    // Must come before the fields are built, since they take up the GUI locale on construction.
    kelui::InitGuiLocale(locale);
    kelui::YearMonthDayEdit yearMonthDay(QDate(2024, 9, 18), m_window);
    kelui::DateEdit plain(m_window);
    plain.setDate(QDate(2024, 9, 18));
    kelui::DateTimeEdit dateTime(QDateTime(QDate(2024, 9, 18), QTime(8, 5, 0)), m_window);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave this
    // row's locale set for later tests.
    kelui::InitGuiLocale(before);
    QCOMPARE(yearMonthDay.text(), QStringLiteral("2024.09.18"));
    QCOMPARE(plain.text(), QStringLiteral("2024.09.18"));
    QCOMPARE(dateTime.text(), QStringLiteral("2024.09.18 08:05:00"));
    // Shows that the field did take the row's locale, so the equal texts above don't come from a
    // locale that never changed.
    QCOMPARE(yearMonthDay.locale(), locale);
}

QTEST_MAIN(tst_DateTimeEdits)
#include "tst_DateTimeEdits.moc"
