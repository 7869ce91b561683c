/*
 * Checks how PlaceholdLineEdit picks its tool tip: the placeholder at first, the text given to
 * SetToolTips() while focused, and after focus leaves, the placeholder again only if the edit is
 * empty. Each test gets a fresh window with a second edit that takes the focus away.
 */
#include "LineEdit/PlaceholdLineEdit.h"

#include <QSignalSpy>
#include <QtTest>

using kelui::LineEdit;
using kelui::PlaceholdLineEdit;

class tst_PlaceholdLineEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void placeholderIsToolTip();
    void toolTipFollowsFocus_data();
    void toolTipFollowsFocus();

private:
    QWidget* m_window = nullptr;
    PlaceholdLineEdit* m_edit = nullptr;
    LineEdit* m_other = nullptr;
};

// Focus is parked on the other edit, so the edit under test starts without it.
void tst_PlaceholdLineEdit::init()
{
    m_window = new QWidget;
    m_edit = new PlaceholdLineEdit(m_window);
    m_other = new LineEdit(m_window);
    m_other->move(0, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_other->setFocus();
}

// Both edits are children of the window and go with it; init() sets all three pointers again.
void tst_PlaceholdLineEdit::cleanup() { delete m_window; }

void tst_PlaceholdLineEdit::placeholderIsToolTip()
{
    m_edit->setPlaceholderText(QStringLiteral("Device name"));
    QCOMPARE(m_edit->toolTip(), QStringLiteral("Device name"));
    QCOMPARE(m_edit->placeholderText(), QStringLiteral("Device name"));
}

void tst_PlaceholdLineEdit::toolTipFollowsFocus_data()
{
    QTest::addColumn<QString>("focusToolTip");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("toolTipAfterFocusOut");

    // Nothing is typed in this row, so leaving the edit brings "Device name" back.
    QTest::newRow("empty text shows placeholder again") << QStringLiteral("1 to 32 characters") << QString() << QStringLiteral("Device name");
    QTest::newRow("text keeps focus tool tip") << QStringLiteral("1 to 32 characters") << QStringLiteral("cam") << QStringLiteral("1 to 32 characters");
    // An empty focus tool tip replaces the placeholder too, and stays empty because text was
    // typed.
    QTest::newRow("no focus tool tip") << QString() << QStringLiteral("cam") << QString();
}

void tst_PlaceholdLineEdit::toolTipFollowsFocus()
{
    QFETCH(QString, focusToolTip);
    QFETCH(QString, typed);
    QFETCH(QString, toolTipAfterFocusOut);

    m_edit->setPlaceholderText(QStringLiteral("Device name"));
    m_edit->SetToolTips(focusToolTip);
    QSignalSpy focusIn(m_edit, &LineEdit::SignalFocusIn);

    m_edit->setFocus();
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->toolTip(), focusToolTip);
    QCOMPARE(focusIn.count(), 1);
    QTest::keyClicks(m_edit, typed);

    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    QCOMPARE(m_edit->toolTip(), toolTipAfterFocusOut);
}

QTEST_MAIN(tst_PlaceholdLineEdit)
#include "tst_PlaceholdLineEdit.moc"
