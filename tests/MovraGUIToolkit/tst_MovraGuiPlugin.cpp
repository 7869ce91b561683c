/*
 * Loads a Qt Designer plug-in library from a copied run folder and checks what it offers: a push
 * button and a label, their descriptions, the widgets they create, and a form built once through
 * QUiLoader and once through the code uic generates. initTestCase loads the library and fills
 * m_collection, on which the plug-in tests rest. Three of the tests run over the same rows from
 * addWidgetRows and use the row's index to reach a widget. Qt Test runs the slots in the order
 * they are declared, and the plug-in's single instance carries its state from one test to the
 * next.
 */
#include "MovraGUIToolkit/Button/PushButton.h"
#include "MovraGUIToolkit/Label/Label.h"
#include "RunFolderCopy.h"

#include "ui_DesignerForm.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

namespace {

const char* const buttonClass = "MovraGUIToolkit::CPushButton";
const char* const labelClass = "MovraGUIToolkit::CLabel";

// The collection's widgets in their order, with what Qt Designer learns of each.
void addWidgetRows()
{
    // QFETCH finds a column by its name and type, so a test may fetch just those it needs. The
    // index is the position in customWidgets().
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("includeFile");
    QTest::addColumn<QString>("interfaceClass");
    QTest::addColumn<QString>("text");

    // The object name is the class name with its first letter in lower case, namespace included.
    // The last column is the text a newly created widget must already show.
    QTest::newRow("push button first") << 0 << QString::fromLatin1(buttonClass) << QStringLiteral("movraGUIToolkit::CPushButton")
                                       << QStringLiteral("MovraGUIToolkit/Button/PushButton.h") << QStringLiteral("CPushButtonPlugin")
                                       << QStringLiteral("PushButton");
    QTest::newRow("label second") << 1 << QString::fromLatin1(labelClass) << QStringLiteral("movraGUIToolkit::CLabel")
                                  << QStringLiteral("MovraGUIToolkit/Label/Label.h") << QStringLiteral("CLabelPlugin") << QStringLiteral("TextLabel");
}

// VESSA_SOURCE_DIR must name the source root. If it is not set, the path begins at "/tests" and
// opening the form fails.
QString formPath() { return qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/tests/MovraGUIToolkit/DesignerForm.ui"); }

}

class tst_MovraGuiPlugin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs a slot with the one named like it plus "_data", calls that first, and then
    // runs the test once for each row. Renaming one of a pair means renaming the other.
    void listsButtonThenLabelInGuiControls_data();
    void listsButtonThenLabelInGuiControls();
    void describesWidgetOnOneLine_data();
    void describesWidgetOnOneLine();
    void initializedFromFirstInitialize();
    void createsWidgetsUnderOlderNames_data();
    void createsWidgetsUnderOlderNames();
    void uiLoaderBuildsFormThroughPlugin();
    void uicFormBuildsOlderClasses();

private:
    // value() gives null for an index outside the list. The callers use the result unchecked,
    // relying on the size of 2 that initTestCase verified.
    QDesignerCustomWidgetInterface* widgetAt(int index) const { return m_collection->customWidgets().value(index); }

    // A member, not a local, because the folder is deleted with this object and
    // uiLoaderBuildsFormThroughPlugin still looks for the plug-in there.
    QTemporaryDir m_runFolder;
    // Not owned: it points to the plug-in's root object, which lives as long as the library stays
    // loaded.
    QDesignerCustomWidgetCollectionInterface* m_collection = nullptr;
};

void tst_MovraGuiPlugin::initTestCase()
{
    QVERIFY(copyRunFolder(m_runFolder.path(), QStringLiteral("plugins/designer")));
    // The loader may go out of scope at the end of this function: its destructor does not unload
    // the library, so m_collection stays valid.
    QPluginLoader loader(m_runFolder.filePath(QStringLiteral("plugins/designer/libMovraGuiPlugin.so")));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    // When a check in initTestCase fails, Qt Test runs none of the test functions, so they need no
    // null check of their own.
    QVERIFY(m_collection);
    QCOMPARE(m_collection->customWidgets().size(), 2);
}

void tst_MovraGuiPlugin::listsButtonThenLabelInGuiControls_data() { addWidgetRows(); }

void tst_MovraGuiPlugin::listsButtonThenLabelInGuiControls()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QString, includeFile);
    QFETCH(QString, interfaceClass);

    QDesignerCustomWidgetInterface* widget = widgetAt(index);
    QCOMPARE(widget->name(), className);
    QCOMPARE(widget->group(), QStringLiteral("Gui Controls"));
    QCOMPARE(widget->includeFile(), includeFile);
    QVERIFY(!widget->isContainer());
    QVERIFY(widget->toolTip().isEmpty());
    QVERIFY(widget->whatsThis().isEmpty());
    QVERIFY(widget->codeTemplate().isEmpty());
    QVERIFY(widget->icon().isNull());

    // The widget plug-ins end with the collection, as its children.
    auto* object = dynamic_cast<QObject*>(widget);
    // The Designer interface does not derive from QObject, so the cast goes across to another base
    // of the concrete class and gives null if there is none.
    QVERIFY(object);
    QCOMPARE(object->parent(), dynamic_cast<QObject*>(m_collection));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), interfaceClass);
    // qt_metacast looks a base up by its name and gives null for an unknown one. The address it
    // returns must be that of the interface itself.
    QCOMPARE(object->qt_metacast("GuiPlugin"), static_cast<void*>(widget));
}

void tst_MovraGuiPlugin::describesWidgetOnOneLine_data() { addWidgetRows(); }

void tst_MovraGuiPlugin::describesWidgetOnOneLine()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QString, objectName);

    const QString xml = widgetAt(index)->domXml();
    // The first row gives class="MovraGUIToolkit::CPushButton"
    // name="movraGUIToolkit::CPushButton". The exact comparison also rules out line breaks and
    // extra properties.
    QCOMPARE(xml, QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>").arg(className, objectName));

    QDomDocument document;
    QString error;
    QVERIFY2(document.setContent(xml, &error), qPrintable(error));
    const QDomElement ui = document.documentElement();
    QCOMPARE(ui.tagName(), QStringLiteral("ui"));
    QCOMPARE(ui.attribute(QStringLiteral("language")), QStringLiteral("c++"));
    QCOMPARE(ui.childNodes().size(), 1);
    const QDomElement widget = ui.firstChildElement();
    QCOMPARE(widget.tagName(), QStringLiteral("widget"));
    QCOMPARE(widget.attribute(QStringLiteral("class")), className);
    QCOMPARE(widget.attribute(QStringLiteral("name")), objectName);
    QVERIFY(!widget.hasChildNodes());
}

void tst_MovraGuiPlugin::initializedFromFirstInitialize()
{
    for (QDesignerCustomWidgetInterface* widget : m_collection->customWidgets()) {
        // Holds only while nothing has initialized the widgets earlier in this process, since the
        // interface offers no way back. The second call below must leave the flag set, and both
        // calls must cope with a null form editor.
        QVERIFY(!widget->isInitialized());
        widget->initialize(nullptr);
        QVERIFY(widget->isInitialized());
        widget->initialize(nullptr);
        QVERIFY(widget->isInitialized());
    }
}

void tst_MovraGuiPlugin::createsWidgetsUnderOlderNames_data() { addWidgetRows(); }

void tst_MovraGuiPlugin::createsWidgetsUnderOlderNames()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QString, text);

    QWidget parent;
    // The parent on the stack owns the new widget and deletes it when the test ends.
    QWidget* widget = widgetAt(index)->createWidget(&parent);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &parent);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Read through the property system, so one line serves both the button and the label.
    QCOMPARE(widget->property("text").toString(), text);
    // qobject_cast compares meta-objects, not names, so it also shows that the plug-in and this
    // program share one copy of the class, which the name check above cannot tell.
    if (index == 0)
        QVERIFY(qobject_cast<MovraGUIToolkit::CPushButton*>(widget));
    else
        QVERIFY(qobject_cast<MovraGUIToolkit::CLabel*>(widget));
}

void tst_MovraGuiPlugin::uiLoaderBuildsFormThroughPlugin()
{
    // As a program does that adds its "plugins" folder: the loader looks in its "designer" subfolder.
    QCoreApplication::setLibraryPaths({ m_runFolder.filePath(QStringLiteral("plugins")) });
    // Must come after setLibraryPaths, because the loader takes its plug-in folders from the
    // library paths when it is constructed.
    QUiLoader loader;
    QVERIFY(loader.availableWidgets().contains(QString::fromLatin1(buttonClass)));
    QVERIFY(loader.availableWidgets().contains(QString::fromLatin1(labelClass)));

    QFile file(formPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Loaded without a parent, so the form belongs to the caller.
    const std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));

    // Searched for by the Qt base class; the class names compared below then tell whether the
    // plug-in's own class was built.
    auto* button = form->findChild<QPushButton*>(QStringLiteral("movraGUIToolkit::CPushButton"));
    auto* label = form->findChild<QLabel*>(QStringLiteral("movraGUIToolkit::CLabel"));
    QVERIFY(button);
    QVERIFY(label);
    // QCOMPARE compares two C strings by their text, not by their addresses.
    QCOMPARE(button->metaObject()->className(), buttonClass);
    QCOMPARE(label->metaObject()->className(), labelClass);
    QCOMPARE(button->text(), QStringLiteral("Search"));
    QCOMPARE(label->text(), QStringLiteral("Device name:"));
}

void tst_MovraGuiPlugin::uicFormBuildsOlderClasses()
{
    QWidget form;
    Ui::DesignerForm ui;
    ui.setupUi(&form);

    // uic turned the default names into identifiers and declared the members with the older classes.
    MovraGUIToolkit::CPushButton* button = ui.movraGUIToolkit__CPushButton;
    MovraGUIToolkit::CLabel* label = ui.movraGUIToolkit__CLabel;
    // Here the object name has "__" where the form built by QUiLoader keeps "::", so code that
    // looks children up by name depends on how the form was built.
    QCOMPARE(button->objectName(), QStringLiteral("movraGUIToolkit__CPushButton"));
    QCOMPARE(label->objectName(), QStringLiteral("movraGUIToolkit__CLabel"));
    QCOMPARE(button->metaObject()->className(), buttonClass);
    QCOMPARE(label->metaObject()->className(), labelClass);
    QCOMPARE(button->text(), QStringLiteral("Search"));
    QCOMPARE(label->text(), QStringLiteral("Device name:"));
}

QTEST_MAIN(tst_MovraGuiPlugin)
#include "tst_MovraGuiPlugin.moc"
