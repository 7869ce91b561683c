/*
 * Drives a table delegate through a real view: which editor a cell's roles open, what that editor
 * loads and writes back, and how pixmaps in a cell are drawn, clicked, hovered and explained by
 * tool tips. Before each test init() builds a new three-row model and view and starts logging
 * clicks, and cleanup() takes them down again. Tests put roles into the model first, then show the
 * view, then open an editor or send an event, since cell geometry is needed by then. A few tests
 * call the delegate directly on an editor or an image and need no visible window.
 */
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/DateTimeEdit.h"
#include "Core/PairData.h"
#include "InitGuiModule.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/RegExpValidator.h"
#include "Table/ItemDataRole.h"
#include "Table/TableDelegate.h"
#include "Table/TableView.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextCodec>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

using kelui::TableDelegate;
using kelui::TableView;
using Roles = QMap<int, QVariant>;

// Lets a role map travel as a column of test data. The alias is needed because the comma in
// QMap<int, QVariant> would split the macro's argument.
Q_DECLARE_METATYPE(Roles)

namespace {

// What a reader sees of a tool tip: rich text as rendered, plain text as it is.
QString shownText(const QString& tip)
{
    // QToolTip uses the same guess to choose between plain and rich display, so this follows what
    // the tool tip window does with the text.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The pixmap is square and of one colour, so a single pixel inside it tells whether it was drawn.
QPixmap solidPixmap(int width, const QColor& color = Qt::red)
{
    QPixmap pixmap(width, width);
    pixmap.fill(color);
    return pixmap;
}

// Builds one combo box entry as keyed values: 0 holds the text, 1 the icon, and
// ComboBoxItemDataRole the item data. An invalid icon or data adds no pair at all, so that a
// missing value can be told from an empty one.
kelui::MultiPairData comboItem(const QString& text, const QVariant& icon, const QVariant& data)
{
    kelui::MultiPairData item;
    item.InsertPairData(0, text);
    if (icon.isValid())
        item.InsertPairData(1, icon);
    if (data.isValid())
        item.InsertPairData(int(kelui::ComboBoxItemDataRole), data);
    return item;
}

// The item texts of a ComboBoxItemsRole value, whichever list kind it is.
QStringList comboTexts(const QVariant& items)
{
    if (items.userType() == QMetaType::QStringList)
        return items.toStringList();
    QStringList texts;
    // A variant of some other type converts to an empty list here and gives no texts.
    const auto pairs = items.value<QList<kelui::MultiPairData>>();
    for (const kelui::MultiPairData& pair : pairs)
        texts << pair.GetPairData(0).toString();
    return texts;
}

QStringList comboBoxTexts(const QComboBox* comboBox)
{
    QStringList texts;
    for (int i = 0; i < comboBox->count(); ++i)
        texts << comboBox->itemText(i);
    return texts;
}

// Sends the characters one at a time, so that the validator judges each of them as it would for a
// user. The key code is the same throughout, because a line edit inserts the text of the event and
// not its key.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_A, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_A, QString(character), Qt::NoModifier);
    }
}

const QStringList AB = { QStringLiteral("A"), QStringLiteral("B") };

}

class tst_TableDelegate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void choosesEditorByRole_data();
    void choosesEditorByRole();
    void limitsLineEditor_data();
    void limitsLineEditor();
    void commitsComboBox_data();
    void commitsComboBox();
    void commitsLineEdit();
    void loadsAndStoresDates_data();
    void loadsAndStoresDates();
    void dateEditorsEndToEnd_data();
    void dateEditorsEndToEnd();
    void dateOnMissingMidnightLoadsStartOfDay();
    void editorOfOtherKindFallsBack_data();
    void editorOfOtherKindFallsBack();
    void placesEditors();
    void refusesMissingViewEditorOrModel();
    void reportsPixmapClicks_data();
    void reportsPixmapClicks();
    void setsHoverCursor_data();
    void setsHoverCursor();
    void showsPixmapToolTips_data();
    void showsPixmapToolTips();
    void drawsPixmapsInShowState_data();
    void drawsPixmapsInShowState();
    void fillsBackgroundColour();

private:
    // A failed QVERIFY in here returns from this helper alone; the calling test is marked as
    // failed but runs on.
    void showView();
    // Returns the editor that the view opened in the cell, or null if there is none. The view
    // keeps ownership, so tests must not delete it.
    QWidget* openEditor(const QModelIndex& index);
    // Gives the view's own delegate, so tests that call it directly use the instance the view
    // uses. The cast gives null if the view holds a delegate of another class.
    TableDelegate* delegate() const { return qobject_cast<TableDelegate*>(m_view->itemDelegate()); }

    // These objects have no parent. init() creates them and cleanup() must delete them, for every
    // row of test data.
    QStandardItemModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    TableView* m_view = nullptr;
    // The codec that was active before the test; it is put back afterwards and not deleted here.
    QTextCodec* m_savedCodec = nullptr;
    // Click signals in the order of their arrival, so a test can check both which were sent and
    // which came first.
    QStringList m_clicks;
};

void tst_TableDelegate::init()
{
    m_savedCodec = kelui::GetGuiTextCodec();
    // The byte limits of the line editor are measured in this codec. UTF-8 fixes the sizes the
    // tests count on, whatever codec was set before.
    kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    m_model = new QStandardItemModel(0, 2);
    m_tester = new QAbstractItemModelTester(m_model);
    for (int row = 0; row < 3; ++row)
        m_model->appendRow({ new QStandardItem(QStringLiteral("camera %1").arg(row)), new QStandardItem(QStringLiteral("192.0.2.%1").arg(row + 1)) });
    m_view = new TableView;
    m_view->setModel(m_model);
    // The pixmap tests use fixed x positions that assume column 0 covers pixels 0 to 199.
    m_view->setColumnWidth(0, 200);
    m_view->resize(400, 300);
    m_clicks.clear();
    // Two overloads share the signal name: one reports the cell, the other the cell and the role
    // of the pixmap that was hit. Both go into one log, where their order can be compared.
    connect(m_view, qOverload<const QModelIndex&>(&kelui::AbstractItemView::SignalClicked), this,
        [this](const QModelIndex& index) { m_clicks << QStringLiteral("clicked %1").arg(index.row()); });
    connect(m_view, qOverload<const QModelIndex&, kelui::ItemDataRole>(&kelui::AbstractItemView::SignalClicked), this,
        [this](const QModelIndex& index, kelui::ItemDataRole role) { m_clicks << QStringLiteral("clicked %1 role %2").arg(index.row()).arg(role); });
}

void tst_TableDelegate::cleanup()
{
    // The view goes first and the model last, because the view and the tester both refer to the
    // model.
    delete m_view;
    delete m_tester;
    delete m_model;
    kelui::InitGuiTextCodec(m_savedCodec);
}

void tst_TableDelegate::showView()
{
    m_view->show();
    // Editors, mouse events and cell rectangles need a window that is really on screen, so the
    // helper waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

QWidget* tst_TableDelegate::openEditor(const QModelIndex& index)
{
    // The call goes through the view and not straight to the delegate, so creating, filling and
    // placing the editor are tested together.
    m_view->edit(index);
    return m_view->indexWidget(index);
}

void tst_TableDelegate::choosesEditorByRole_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QStringList>("items");
    // For a combo box, this is the expected current index, and storedItems is the item list the
    // model holds once the editor is open. Rows for other editors carry placeholders here that are
    // not compared.
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("storedItems");

    const QString comboBox = QStringLiteral("kelui::ComboBox");
    const QString lineEdit = QStringLiteral("kelui::LineEdit");
    const QStringList abc = { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") };
    const QVariant pairs = QVariant::fromValue(
        QList<kelui::MultiPairData> { comboItem(QStringLiteral("Main"), QVariant(), 1), comboItem(QStringLiteral("Sub"), QVariant(), 2) });

    QTest::newRow("text among the items is chosen") << Roles { { kelui::ComboBoxItemsRole, AB } } << QStringLiteral("B") << comboBox << AB << 1 << AB;
    // Opening the editor already changes the model: C is not among A and B, so it is added as the
    // third item, becomes current at index 2, and the longer list is written back to the role.
    QTest::newRow("missing text is appended and stored") << Roles { { kelui::ComboBoxItemsRole, AB } } << QStringLiteral("C") << comboBox << abc << 2 << abc;
    QTest::newRow("text matching is case-sensitive") << Roles { { kelui::ComboBoxItemsRole, AB } } << QStringLiteral("b") << comboBox
                                                     << QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("b") } << 2
                                                     << QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("b") };
    QTest::newRow("stored index wins over the text") << Roles { { kelui::ComboBoxItemsRole, AB }, { kelui::ComboBoxCurrentIndexRole, 0 } }
                                                     << QStringLiteral("B") << comboBox << AB << 0 << AB;
    // The index 5 is not replaced by a search for the text: B is in the list, yet nothing is
    // selected.
    QTest::newRow("stored index beyond the items chooses nothing")
        << Roles { { kelui::ComboBoxItemsRole, AB }, { kelui::ComboBoxCurrentIndexRole, 5 } } << QStringLiteral("B") << comboBox << AB << -1 << AB;
    QTest::newRow("pair list items") << Roles { { kelui::ComboBoxItemsRole, pairs } } << QStringLiteral("Sub") << comboBox
                                     << QStringList { QStringLiteral("Main"), QStringLiteral("Sub") } << 1
                                     << QStringList { QStringLiteral("Main"), QStringLiteral("Sub") };
    QTest::newRow("pair list gains the missing text") << Roles { { kelui::ComboBoxItemsRole, pairs } } << QStringLiteral("Third") << comboBox
                                                      << QStringList { QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third") } << 2
                                                      << QStringList { QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third") };
    // A value that is no list counts as an empty one. The cell's text X is then missing, is added
    // as the single item and is stored as a list in place of 42.
    QTest::newRow("neither list kind holds only the text") << Roles { { kelui::ComboBoxItemsRole, 42 } } << QStringLiteral("X") << comboBox
                                                           << QStringList { QStringLiteral("X") } << 0 << QStringList { QStringLiteral("X") };
    QTest::newRow("combo box wins over the date roles")
        << Roles { { kelui::ComboBoxItemsRole, AB }, { kelui::DateTimeEditRole, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)) } } << QStringLiteral("A")
        << comboBox << AB << 0 << AB;
    QTest::newRow("invalid items value counts as absent")
        << Roles { { kelui::ComboBoxItemsRole, QVariant() } } << QStringLiteral("A") << lineEdit << QStringList() << -1 << QStringList();
    QTest::newRow("date-time cell") << Roles { { kelui::DateTimeEditRole, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)) } } << QStringLiteral("x")
                                    << QStringLiteral("kelui::DateTimeEdit") << QStringList() << -1 << QStringList();
    // The two roles hold different dates. The test expects 5 March 2024 in the editor, which shows
    // that the value was taken from the date-time role as well as the editor class.
    QTest::newRow("date-time wins over date") << Roles { { kelui::DateTimeEditRole, QDate(2024, 3, 5) }, { kelui::YearMonthDayEditRole, QDate(2020, 1, 1) } }
                                              << QStringLiteral("x") << QStringLiteral("kelui::DateTimeEdit") << QStringList() << -1 << QStringList();
    QTest::newRow("date cell") << Roles { { kelui::YearMonthDayEditRole, QDate(2024, 3, 5) } } << QStringLiteral("x")
                               << QStringLiteral("kelui::YearMonthDayEdit") << QStringList() << -1 << QStringList();
    QTest::newRow("plain cell") << Roles {} << QStringLiteral("camera") << lineEdit << QStringList() << -1 << QStringList();
}

void tst_TableDelegate::choosesEditorByRole()
{
    QFETCH(Roles, roles);
    QFETCH(QString, text);
    QFETCH(QString, editorClass);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(QStringList, storedItems);

    const QModelIndex index = m_model->index(1, 0);
    m_model->setData(index, text);
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        m_model->setData(index, role.value(), role.key());
    showView();

    QWidget* editor = openEditor(index);
    QVERIFY(editor);
    // The exact class name is compared, since a cast to the Qt base class would also accept a
    // plain QComboBox or QLineEdit.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    if (auto* comboBox = qobject_cast<QComboBox*>(editor)) {
        QCOMPARE(comboBoxTexts(comboBox), items);
        QCOMPARE(comboBox->currentIndex(), current);
        QCOMPARE(comboTexts(index.data(kelui::ComboBoxItemsRole)), storedItems);
        QCOMPARE(comboBox->size(), m_view->visualRect(index).size());
    } else if (auto* dateEdit = qobject_cast<QDateTimeEdit*>(editor)) {
        QCOMPARE(dateEdit->date(), QDate(2024, 3, 5));
    } else {
        auto* lineEdit = qobject_cast<kelui::LineEdit*>(editor);
        QCOMPARE(lineEdit->text(), text);
        // A cell without limits gets no validator; limitsLineEditor() covers the cells that do.
        QVERIFY(!lineEdit->validator());
    }
}

void tst_TableDelegate::limitsLineEditor_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("byte limit alone") << Roles { { kelui::LineEditMaxLengthRole, 4 } } << QStringLiteral("abcdef") << QStringLiteral("abcd");
    // The letter a with diaeresis takes two bytes in UTF-8. Two of them fill the limit of 4, so
    // the digit that follows is refused although the text has just two characters.
    QTest::newRow("byte limit counts codec bytes") << Roles { { kelui::LineEditMaxLengthRole, 4 } } << QStringLiteral("\u00e4\u00e41")
                                                   << QStringLiteral("\u00e4\u00e4");
    // The expression lists what may not be typed, not what may: the slash and the colon are
    // dropped and the other characters stay.
    QTest::newRow("forbidden characters") << Roles { { kelui::LineEditRegExpRole, QRegExp(QStringLiteral("[/:]")) } } << QStringLiteral("a/b:c")
                                          << QStringLiteral("abc");
    // A refused character does not use up the limit. The slash is dropped, a, b and c fill the
    // three bytes, and the remaining letters no longer fit.
    QTest::newRow("forbidden characters and byte limit")
        << Roles { { kelui::LineEditRegExpRole, QRegExp(QStringLiteral("[/:]")) }, { kelui::LineEditMaxLengthRole, 3 } } << QStringLiteral("a/bcdef")
        << QStringLiteral("abc");
    // An empty expression forbids nothing, so the slash is kept and the limit alone stops the b.
    QTest::newRow("empty pattern with limit") << Roles { { kelui::LineEditRegExpRole, QRegExp() }, { kelui::LineEditMaxLengthRole, 2 } }
                                              << QStringLiteral("a/b") << QStringLiteral("a/");
}

void tst_TableDelegate::limitsLineEditor()
{
    QFETCH(Roles, roles);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    const QModelIndex index = m_model->index(0, 0);
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        m_model->setData(index, role.value(), role.key());
    showView();

    auto* lineEdit = qobject_cast<kelui::LineEdit*>(openEditor(index));
    QVERIFY(lineEdit);
    QVERIFY(qobject_cast<const kelui::RegExpValidator*>(lineEdit->validator()));
    // The cell starts with "camera 0", which is longer than these limits, so the field is emptied
    // before typing.
    lineEdit->clear();
    typeText(lineEdit, typed);
    QCOMPARE(lineEdit->text(), expected);
}

void tst_TableDelegate::commitsComboBox_data()
{
    QTest::addColumn<QVariant>("items");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QVariant>("itemData");

    const QVariant pairs = QVariant::fromValue(QList<kelui::MultiPairData> {
        comboItem(QStringLiteral("Main"), solidPixmap(8), 101), comboItem(QStringLiteral("Sub"), QIcon(solidPixmap(8, Qt::blue)), 102) });
    // Plain strings have no data attached, so the item data role must stay unset after the commit.
    QTest::newRow("string items write no item data") << QVariant(AB) << 1 << QStringLiteral("B") << false << QVariant();
    QTest::newRow("pair items write icon and item data") << pairs << 1 << QStringLiteral("Sub") << true << QVariant(102);
    // The editor opens on index 0 and the test picks 0 again. The selection does not change, yet
    // Return must still commit and report.
    QTest::newRow("unchanged choice still reports") << QVariant(AB) << 0 << QStringLiteral("A") << false << QVariant();
}

void tst_TableDelegate::commitsComboBox()
{
    QFETCH(QVariant, items);
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(bool, withIcon);
    QFETCH(QVariant, itemData);

    const QModelIndex index = m_model->index(2, 0);
    // The text is made equal to the first item, so the editor opens on index 0 and adds no item of
    // its own.
    m_model->setData(index, comboTexts(items).first());
    m_model->setData(index, items, kelui::ComboBoxItemsRole);
    showView();
    // A combo box commit is announced by its own signal in place of the general one, so both are
    // watched.
    QSignalSpy comboChanged(m_view, &kelui::AbstractItemView::SignalComboBoxTextChanged);
    QSignalSpy editingFinished(m_view, &kelui::AbstractItemView::SignalEditingFinished);

    auto* comboBox = qobject_cast<QComboBox*>(openEditor(index));
    QVERIFY(comboBox);
    comboBox->setCurrentIndex(choice);
    QTest::keyClick(comboBox, Qt::Key_Return);

    // The delegate may commit after the key event has returned, so the test waits for the signal
    // before it reads the model.
    QTRY_COMPARE(comboChanged.count(), 1);
    QCOMPARE(comboChanged.at(0).at(0).toModelIndex(), index);
    QCOMPARE(editingFinished.count(), 0);
    QCOMPARE(index.data(Qt::EditRole).toString(), text);
    // The commit stores the index beside the text. As a stored index wins over the text, it
    // decides the selection when the cell is next opened.
    QCOMPARE(index.data(kelui::ComboBoxCurrentIndexRole), QVariant(choice));
    QCOMPARE(index.data(kelui::ComboBoxItemDataRole), itemData);
    QCOMPARE(!qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).isNull(), withIcon);
}

// The counterpart of commitsComboBox(): a line edit reports through the general signal and must
// not send the combo box one.
void tst_TableDelegate::commitsLineEdit()
{
    const QModelIndex index = m_model->index(1, 1);
    showView();
    QSignalSpy editingFinished(m_view, &kelui::AbstractItemView::SignalEditingFinished);
    QSignalSpy comboChanged(m_view, &kelui::AbstractItemView::SignalComboBoxTextChanged);

    auto* lineEdit = qobject_cast<kelui::LineEdit*>(openEditor(index));
    QVERIFY(lineEdit);
    lineEdit->clear();
    QTest::keyClicks(lineEdit, QStringLiteral("198.51.100.7"));
    QTest::keyClick(lineEdit, Qt::Key_Return);

    QTRY_COMPARE(editingFinished.count(), 1);
    QCOMPARE(editingFinished.at(0).at(0).toModelIndex(), index);
    QCOMPARE(comboChanged.count(), 0);
    QCOMPARE(index.data().toString(), QStringLiteral("198.51.100.7"));
}

void tst_TableDelegate::loadsAndStoresDates_data()
{
    // A row reads as a path through the delegate: stored goes into the model, loaded is what the
    // editor then shows, chosen is set in the editor, and written is what the model holds
    // afterwards.
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDateTime>("loaded");
    QTest::addColumn<QDateTime>("chosen");
    QTest::addColumn<QVariant>("written");

    const QDateTime chosen(QDate(2024, 3, 5), QTime(10, 20, 30));
    QTest::newRow("date and time") << int(kelui::DateTimeEditRole) << QVariant(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)))
                                   << QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)) << chosen << QVariant(chosen);
    // A plain date loads as midnight of that day. Storing then replaces it with a full date and
    // time, so the type of the value in the role changes.
    QTest::newRow("date-time role accepts a date") << int(kelui::DateTimeEditRole) << QVariant(QDate(2023, 1, 2)) << QDateTime(QDate(2023, 1, 2), QTime(0, 0))
                                                   << chosen << QVariant(chosen);
    // The date role keeps its type: the editor works with midnight, but a QDate is written back.
    QTest::newRow("date") << int(kelui::YearMonthDayEditRole) << QVariant(QDate(2023, 1, 2)) << QDateTime(QDate(2023, 1, 2), QTime(0, 0))
                          << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << QVariant(QDate(2024, 3, 5));
}

void tst_TableDelegate::loadsAndStoresDates()
{
    QFETCH(int, role);
    QFETCH(QVariant, stored);
    QFETCH(QDateTime, loaded);
    QFETCH(QDateTime, chosen);
    QFETCH(QVariant, written);

    const QModelIndex index = m_model->index(0, 1);
    m_model->setData(index, stored, role);
    // Any date-time editor is served, whichever widget opens the cell.
    QDateTimeEdit editor;
    delegate()->setEditorData(&editor, index);
    QCOMPARE(editor.dateTime(), loaded);

    editor.setDateTime(chosen);
    delegate()->setModelData(&editor, m_model, index);
    QCOMPARE(index.data(role), written);
    // The cell's text receives the date part alone, even where the role itself keeps a time.
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("2024-03-05"));
}

void tst_TableDelegate::dateEditorsEndToEnd_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("written");
    QTest::newRow("date and time") << int(kelui::DateTimeEditRole) << QVariant(QDateTime(QDate(2024, 3, 7), QTime(10, 20, 30)));
    QTest::newRow("date") << int(kelui::YearMonthDayEditRole) << QVariant(QDate(2024, 3, 7));
}

// A pick in the editor's popup reaches the model; the editor survives its popup taking the focus.
void tst_TableDelegate::dateEditorsEndToEnd()
{
    QFETCH(int, role);
    QFETCH(QVariant, written);

    const QModelIndex index = m_model->index(0, 0);
    m_model->setData(index, role == kelui::DateTimeEditRole ? QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))) : QVariant(QDate(2024, 3, 5)), role);
    showView();
    QWidget* editor = openEditor(index);
    QVERIFY(editor);
    // The editor needs the focus first; otherwise the popup would take nothing from it and the
    // check below would prove nothing.
    editor->setFocus();
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(10, editor->height() / 2));
    // The two editor classes have popups of different types. Both are cast to QWidget so that the
    // conditional expression has one type.
    QWidget* popup = role == kelui::DateTimeEditRole ? static_cast<QWidget*>(qobject_cast<kelui::DateTimeEdit*>(editor)->GetPopup())
                                                     : static_cast<QWidget*>(qobject_cast<kelui::YearMonthDayEdit*>(editor)->GetPopup());
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    auto* calendar = popup->findChild<kelui::CalendarWidget*>();
    auto* grid = calendar->findChild<QTableView*>(QStringLiteral("m_pView"));
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    // Item delegates normally close an editor that loses the focus. Here the focus went to the
    // editor's own popup, so the editor must still be open.
    QVERIFY(m_view->indexWidget(index));

    // Thursday 7 March 2024 is two days after the field's 5 March.
    int row = -1;
    for (int r = 0; r < grid->model()->rowCount() && row < 0; ++r) {
        for (int c = 0; c < 7; ++c) {
            // A month grid can show days of the neighbouring months too. Six weeks from Monday 26
            // February would end with 7 April in the row with index 5, while 7 March lies in row
            // 1, so the search is limited to the first three rows.
            if (grid->model()->index(r, c).data().toString() == QLatin1String("7") && r < 3) {
                row = r;
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(grid->model()->index(r, c)).center());
                break;
            }
        }
    }
    QVERIFY(row >= 0);
    // A popup with a confirm button closes when that is pressed. Where there is none, the pick in
    // the grid has to close the popup by itself.
    if (auto* confirm = popup->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")))
        QTest::mouseClick(confirm, Qt::LeftButton);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(m_view->indexWidget(index));

    // The signal is sent by hand so that the view writes the editor's value to the model without a
    // key press or a change of focus.
    Q_EMIT delegate()->commitData(editor);
    // For the date-time role the day moves from the 5th to the 7th while the time stays at
    // 10:20:30.
    QCOMPARE(index.data(role), written);
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("2024-03-07"));
}

void tst_TableDelegate::dateOnMissingMidnightLoadsStartOfDay()
{
    // On 8 September 2024 Santiago's clocks go from 00:00 straight to 01:00.
    const QByteArray savedZone = qgetenv("TZ");
    qputenv("TZ", "America/Santiago");
    // The C library reads TZ again on this call, so the new zone applies within the running
    // process.
    tzset();
    const QModelIndex index = m_model->index(0, 1);
    m_model->setData(index, QDate(2024, 9, 8), kelui::DateTimeEditRole);
    kelui::DateTimeEdit editor;
    delegate()->setEditorData(&editor, index);
    // The value is taken while the Santiago zone is still in force, because the start of the day
    // depends on it.
    const QDateTime loaded = editor.dateTime();
    qputenv("TZ", savedZone);
    tzset();
    // The comparisons come after the zone has been set back, since a failed QCOMPARE leaves the
    // function at once and later tests would run in the Santiago zone.
    QCOMPARE(loaded.date(), QDate(2024, 9, 8));
    // Midnight does not exist on this day, so the first moment that does is loaded instead of an
    // invalid time.
    QCOMPARE(loaded.time(), QTime(1, 0));
}

// The roles that choose the editor change while it is open, so its class no longer fits the cell.
// What the editor shows must still reach the model as plain text.
void tst_TableDelegate::editorOfOtherKindFallsBack_data()
{
    QTest::addColumn<Roles>("rolesWhenOpened");
    QTest::addColumn<Roles>("rolesWhileOpen");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("line edit after combo items appeared") << Roles {} << Roles { { kelui::ComboBoxItemsRole, AB } } << QStringLiteral("edited");
    QTest::newRow("line edit after a date role appeared")
        << Roles {} << Roles { { kelui::DateTimeEditRole, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)) } } << QStringLiteral("edited");
    // Writing an invalid variant takes the role away. The open combo box still has its items, so B
    // can be chosen and is committed.
    QTest::newRow("combo box after its items were removed")
        << Roles { { kelui::ComboBoxItemsRole, AB } } << Roles { { kelui::ComboBoxItemsRole, QVariant() } } << QStringLiteral("B");
    QTest::newRow("combo box after a date role took over")
        << Roles { { kelui::ComboBoxItemsRole, AB } } << Roles { { kelui::ComboBoxItemsRole, QVariant() }, { kelui::YearMonthDayEditRole, QDate(2024, 3, 5) } }
        << QStringLiteral("B");
}

void tst_TableDelegate::editorOfOtherKindFallsBack()
{
    QFETCH(Roles, rolesWhenOpened);
    QFETCH(Roles, rolesWhileOpen);
    QFETCH(QString, expectedText);

    const QModelIndex index = m_model->index(1, 0);
    m_model->setData(index, QStringLiteral("A"));
    for (auto role = rolesWhenOpened.cbegin(); role != rolesWhenOpened.cend(); ++role)
        m_model->setData(index, role.value(), role.key());
    showView();
    QSignalSpy editingFinished(m_view, &kelui::AbstractItemView::SignalEditingFinished);
    QSignalSpy comboChanged(m_view, &kelui::AbstractItemView::SignalComboBoxTextChanged);
    QWidget* editor = openEditor(index);
    QVERIFY(editor);

    // Each change reloads the open editor through setEditorData().
    for (auto role = rolesWhileOpen.cbegin(); role != rolesWhileOpen.cend(); ++role)
        m_model->setData(index, role.value(), role.key());
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        // The reload must leave the cell's text in the line edit, although the new role calls for
        // another kind of editor.
        QCOMPARE(lineEdit->text(), QStringLiteral("A"));
        lineEdit->setText(QStringLiteral("edited"));
    } else {
        qobject_cast<QComboBox*>(editor)->setCurrentIndex(1);
    }
    QTest::keyClick(editor, Qt::Key_Return);

    // The commit is announced as an ordinary edit, even when the widget is a combo box.
    QTRY_COMPARE(editingFinished.count(), 1);
    QCOMPARE(comboChanged.count(), 0);
    QCOMPARE(index.data(Qt::EditRole).toString(), expectedText);
    // No index is stored either: without the matching pair of role and editor, a commit consists
    // of the text alone.
    QVERIFY(!index.data(kelui::ComboBoxCurrentIndexRole).isValid());
}

void tst_TableDelegate::placesEditors()
{
    // The icon size serves as the width of the check box area, so the expected offset below
    // follows from it.
    m_view->setIconSize(QSize(20, 20));
    auto* checkable = m_model->item(0, 0);
    checkable->setCheckable(true);
    m_model->setData(m_model->index(2, 0), AB, kelui::ComboBoxItemsRole);
    showView();

    const QModelIndex checkableIndex = checkable->index();
    QWidget* lineEdit = openEditor(checkableIndex);
    QVERIFY(qobject_cast<QLineEdit*>(lineEdit));
    const QRect cell = m_view->visualRect(checkableIndex);
    // The line edit starts after the check box: 20 pixels of icon width and 4 of spacing move its
    // left edge, while the right edge stays. For a cell from 0 to 199 the editor covers 24 to 199.
    QCOMPARE(lineEdit->geometry(), cell.adjusted(20 + 4, 0, 0, 0));
    // The first editor is closed so that the view is no longer editing when the next cell is
    // opened.
    m_view->closePersistentEditor(checkableIndex);

    const QModelIndex comboIndex = m_model->index(2, 0);
    m_view->setCurrentIndex(comboIndex);
    QWidget* comboBox = openEditor(comboIndex);
    QVERIFY(qobject_cast<QComboBox*>(comboBox));
    // A combo box takes the whole cell, with no space left at the side.
    QCOMPARE(comboBox->geometry(), m_view->visualRect(comboIndex));
}

void tst_TableDelegate::refusesMissingViewEditorOrModel()
{
#ifndef QT_NO_DEBUG
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    // A delegate without a view can be constructed; it simply has no parent.
    const TableDelegate orphan(nullptr);
    QVERIFY(!orphan.parent());

    const QModelIndex index = m_model->index(0, 0);
    QSignalSpy editingFinished(m_view, &kelui::AbstractItemView::SignalEditingFinished);
    kelui::LineEdit editor;
    editor.setText(QStringLiteral("changed"));
    // The three calls leave out the editor twice and the model once. They must return without
    // writing to the model or sending a signal, which the checks below confirm.
    delegate()->setEditorData(nullptr, index);
    delegate()->setModelData(nullptr, m_model, index);
    delegate()->setModelData(&editor, nullptr, index);

    QCOMPARE(index.data().toString(), QStringLiteral("camera 0"));
    QCOMPARE(editingFinished.count(), 0);
}

void tst_TableDelegate::reportsPixmapClicks_data()
{
    QTest::addColumn<QVariant>("alignment");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("x");
    QTest::addColumn<QStringList>("expected");

    const QStringList beside = { QStringLiteral("clicked 1") };
    // A hit on a pixmap is reported twice, first for the cell and then with the role. A click
    // beside the pixmaps gives the first report alone.
    const auto on = [](int role) { return QStringList { QStringLiteral("clicked 1"), QStringLiteral("clicked 1 role %1").arg(role) }; };
    // Cell 0 to 199, pixmaps 16 and 20 wide: left layout at 4..19 and 23..42, right layout at 155..170 and 174..193.
    QTest::newRow("left, first pixmap") << QVariant() << QList<int> { 16, 20, 0 } << 10 << on(kelui::ItemPixmap1Role);
    QTest::newRow("left, second pixmap") << QVariant() << QList<int> { 16, 20, 0 } << 40 << on(kelui::ItemPixmap2Role);
    // The first pixmap ends at 19 and the second starts at 23, so 21 falls into the space between
    // them and counts as the bare cell.
    QTest::newRow("left, gap between pixmaps") << QVariant() << QList<int> { 16, 20, 0 } << 21 << beside;
    QTest::newRow("left, rest of the cell") << QVariant() << QList<int> { 16, 20, 0 } << 100 << beside;
    // A missing pixmap takes up no room. The third one therefore starts at 4, where the first
    // would have been, and x = 5 hits it.
    QTest::newRow("left, third pixmap alone") << QVariant() << QList<int> { 0, 0, 16 } << 5 << on(kelui::ItemPixmap3Role);
    // The positions 155 and 193 are the first and last pixels of the right-hand group, so a layout
    // that is off by one at either end fails.
    QTest::newRow("right, first pixmap") << QVariant(uint(Qt::AlignRight)) << QList<int> { 16, 20, 0 } << 155 << on(kelui::ItemPixmap1Role);
    QTest::newRow("right, second pixmap") << QVariant(uint(Qt::AlignRight)) << QList<int> { 16, 20, 0 } << 193 << on(kelui::ItemPixmap2Role);
    QTest::newRow("right, before the pixmaps") << QVariant(uint(Qt::AlignRight)) << QList<int> { 16, 20, 0 } << 150 << beside;
    QTest::newRow("no pixmaps") << QVariant(uint(Qt::AlignRight)) << QList<int> { 0, 0, 0 } << 10 << beside;
}

void tst_TableDelegate::reportsPixmapClicks()
{
    QFETCH(QVariant, alignment);
    QFETCH(QList<int>, widths);
    QFETCH(int, x);
    QFETCH(QStringList, expected);

    const QModelIndex index = m_model->index(1, 0);
    // An invalid alignment leaves the role without a value, and the pixmaps are then laid out from
    // the left.
    m_model->setData(index, alignment, kelui::ItemPixmapAlignmentRole);
    const QList<int> roles = { kelui::ItemPixmap1Role, kelui::ItemPixmap2Role, kelui::ItemPixmap3Role };
    for (int i = 0; i < roles.size(); ++i) {
        if (widths.at(i) > 0)
            m_model->setData(index, solidPixmap(widths.at(i)), roles.at(i));
    }
    showView();
    const QRect cell = m_view->visualRect(index);
    // The x positions in the data hold for a cell from 0 to 199, so this is checked before a click
    // is judged.
    QCOMPARE(cell.left(), 0);
    QCOMPARE(cell.right(), 199);

    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));

    QCOMPARE(m_clicks, expected);
}

void tst_TableDelegate::setsHoverCursor_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::CursorShape>("expected");

    const Roles pixmap = { { kelui::ItemPixmap1Role, solidPixmap(16) } };
    QTest::newRow("over a pixmap") << pixmap << 10 << 1 << Qt::PointingHandCursor;
    QTest::newRow("beside a pixmap") << pixmap << 100 << 1 << Qt::ArrowCursor;
    // The flags in this role alone bring the hand cursor for an editable cell; no pixmap is
    // involved.
    QTest::newRow("editable flags") << Roles { { kelui::ItemFlagsRole, int(Qt::ItemIsEditable | Qt::ItemIsEnabled) } } << 100 << 1 << Qt::PointingHandCursor;
    QTest::newRow("flags without editable") << Roles { { kelui::ItemFlagsRole, int(Qt::ItemIsEnabled) } } << 100 << 1 << Qt::ArrowCursor;
    QTest::newRow("hand cursor role") << Roles { { kelui::HandCursorRole, true } } << 100 << 1 << Qt::PointingHandCursor;
    QTest::newRow("plain cell") << Roles {} << 100 << 1 << Qt::ArrowCursor;
    // Row -1 stands for a place under the last row. The hand cursor role of row 1 must have no
    // effect there.
    QTest::newRow("below the rows") << Roles { { kelui::HandCursorRole, true } } << 100 << -1 << Qt::ArrowCursor;
}

void tst_TableDelegate::setsHoverCursor()
{
    QFETCH(Roles, roles);
    QFETCH(int, x);
    QFETCH(int, row);
    QFETCH(Qt::CursorShape, expected);

    const QModelIndex index = m_model->index(1, 0);
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        m_model->setData(index, role.value(), role.key());
    showView();
    // The test starts from the opposite cursor, so that an expected arrow has to be set by the
    // hover code and is not just left over.
    m_view->setCursor(expected == Qt::ArrowCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // Five pixels above the bottom edge lies below the three rows in a view 300 pixels high.
    const int y = row < 0 ? m_view->viewport()->height() - 5 : m_view->visualRect(index).center().y();
    // The pointer may rest where the previous case left it, and moving to the same place moves nothing.
    QTest::mouseMove(m_view->viewport(), QPoint(x + 1, y + 1));
    QTest::mouseMove(m_view->viewport(), QPoint(x, y));

    QTRY_COMPARE(m_view->cursor().shape(), expected);
}

void tst_TableDelegate::showsPixmapToolTips_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("atCellBottom");
    QTest::addColumn<QString>("expected");

    const Roles withTips = { { kelui::ItemPixmap1Role, solidPixmap(16) }, { kelui::ItemPixmap2Role, solidPixmap(20) },
        { kelui::ItemPixmap2ToolTipRole, QStringLiteral("Delete device") }, { Qt::ToolTipRole, QStringLiteral("Gate camera") } };
    const Roles withoutCellTip = { { kelui::ItemPixmap1Role, solidPixmap(16) } };
    // The pixmaps lie at 4 to 19 and 23 to 42, so 30 is over the second one, which has a tool tip,
    // and 10 is over the first, which has none.
    QTest::newRow("pixmap with its own tool tip") << withTips << 30 << false << QStringLiteral("Delete device");
    // The lowest line of the cell is used here. The x position alone decides which pixmap is
    // meant.
    QTest::newRow("vertical position is not tested") << withTips << 30 << true << QStringLiteral("Delete device");
    QTest::newRow("pixmap without tool tip shows the cell's") << withTips << 10 << false << QStringLiteral("Gate camera");
    QTest::newRow("beside the pixmaps shows the cell's") << withTips << 120 << false << QStringLiteral("Gate camera");
    // With neither a pixmap's tool tip nor one for the cell, the displayed text is the last
    // choice.
    QTest::newRow("without any tool tip shows the text") << withoutCellTip << 10 << false << QStringLiteral("camera 1");
    // Device texts that look like markup show as the characters they are.
    const Roles markupTips = { { kelui::ItemPixmap1Role, solidPixmap(16) }, { kelui::ItemPixmap1ToolTipRole, QStringLiteral("<b>Delete</b>") },
        { Qt::ToolTipRole, QStringLiteral("<img src=\"/etc/hostname\">") } };
    // The two spaces before "build" are deliberate: HTML would merge them, so they show whether
    // spacing survives as well.
    const Roles markupText = { { Qt::DisplayRole, QStringLiteral("<b>V5.5.0</b>  build") } };
    QTest::newRow("markup in a pixmap's tool tip") << markupTips << 10 << false << QStringLiteral("<b>Delete</b>");
    QTest::newRow("markup in the cell's tool tip") << markupTips << 120 << false << QStringLiteral("<img src=\"/etc/hostname\">");
    QTest::newRow("markup in the cell's text") << markupText << 10 << false << QStringLiteral("<b>V5.5.0</b>  build");
}

void tst_TableDelegate::showsPixmapToolTips()
{
    QFETCH(Roles, roles);
    QFETCH(int, x);
    QFETCH(bool, atCellBottom);
    QFETCH(QString, expected);

    const QModelIndex index = m_model->index(1, 0);
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        m_model->setData(index, role.value(), role.key());
    showView();

    const QRect cell = m_view->visualRect(index);
    const QPoint position(x, atCellBottom ? cell.bottom() : cell.center().y());
    // Sending the event directly avoids the hover delay. The global position is needed to place
    // the tool tip on the screen.
    QHelpEvent help(QEvent::ToolTip, position, m_view->viewport()->mapToGlobal(position));
    QCoreApplication::sendEvent(m_view->viewport(), &help);

    // Markup that was rendered would lose its tags in shownText() and fail to match; escaped
    // markup comes back as the characters of the original.
    QCOMPARE(shownText(QToolTip::text()), expected);
    // The tool tip is global to the application, so it is hidden before the next row of data reads
    // the text.
    QToolTip::hideText();
}

void tst_TableDelegate::drawsPixmapsInShowState_data()
{
    QTest::addColumn<QVariant>("showState");
    QTest::addColumn<int>("optionState");
    QTest::addColumn<bool>("drawn");

    const QVariant mouseOver = uint(QStyle::State_MouseOver);
    QTest::newRow("no show state, always drawn") << QVariant() << int(QStyle::State_Enabled) << true;
    QTest::newRow("mouse over, not hovered") << mouseOver << int(QStyle::State_Enabled) << false;
    QTest::newRow("mouse over, hovered") << mouseOver << int(QStyle::State_Enabled | QStyle::State_MouseOver) << true;
    // One shared state is enough. The role names mouse over and selected, the option has selected
    // alone, and the pixmap is drawn.
    QTest::newRow("either of two states") << QVariant(uint(QStyle::State_MouseOver | QStyle::State_Selected))
                                          << int(QStyle::State_Enabled | QStyle::State_Selected) << true;
}

void tst_TableDelegate::drawsPixmapsInShowState()
{
    QFETCH(QVariant, showState);
    QFETCH(int, optionState);
    QFETCH(bool, drawn);

    const QModelIndex index = m_model->index(0, 1);
    // The text is emptied so that no letter can cover the pixel that is compared below.
    m_model->setData(index, QString());
    m_model->setData(index, solidPixmap(16), kelui::ItemPixmap1Role);
    m_model->setData(index, showState, kelui::ItemPixmapShowStateFlagRole);
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    // The image stands in for the cell, so the coordinates tested below are relative to the cell's
    // corner.
    option.rect = image.rect();
    option.state = QStyle::State(optionState);
    {
        // The painter ends with this block, which finishes the drawing before the pixels are read.
        QPainter painter(&image);
        delegate()->paint(&painter, option, index);
    }

    // The pixmap's rectangle: 4 pixels inside the cell's left edge, centred vertically.
    QCOMPARE(image.pixelColor(4 + 8, 7 + 8) == QColor(Qt::red), drawn);
}

void tst_TableDelegate::fillsBackgroundColour()
{
    const QModelIndex index = m_model->index(0, 1);
    m_model->setData(index, solidPixmap(16), kelui::ItemPixmap1Role);
    m_model->setData(index, QColor(Qt::blue), kelui::BackgroundColorRole);
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled;
    {
        QPainter painter(&image);
        delegate()->paint(&painter, option, index);
    }

    // The fill covers everything painted before it, the pixmap included; the text is drawn over it.
    QCOMPARE(image.pixelColor(4 + 8, 7 + 8), QColor(Qt::blue));
    // A pixel near the opposite corner shows that the fill reaches across the cell and not just
    // behind the pixmap.
    QCOMPARE(image.pixelColor(198, 28), QColor(Qt::blue));
    // Looks for a pixel that is neither the fill nor the white the image started with. Such a
    // pixel can come only from the text, since the pixmap's red is already covered by the fill.
    bool textDrawn = false;
    for (int x = 0; x < image.width() && !textDrawn; ++x) {
        for (int y = 0; y < image.height() && !textDrawn; ++y)
            textDrawn = image.pixelColor(x, y) != QColor(Qt::blue) && image.pixelColor(x, y) != QColor(Qt::white);
    }
    QVERIFY(textDrawn);
}

// Widgets, pixmaps and tool tips need a full QApplication, which this macro creates before the
// tests run.
QTEST_MAIN(tst_TableDelegate)
#include "tst_TableDelegate.moc"
