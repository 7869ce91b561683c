/*
 * Checks that a new list view already has the toolkit's two scroll bars, and that setting a model
 * is announced once, after the view has taken it.
 */
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Table/ListView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

using kelui::ListView;

class tst_ListView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usesToolkitScrollBars();
    void reportsModelAfterSettingIt();
};

void tst_ListView::usesToolkitScrollBars()
{
    ListView view;
    QVERIFY(qobject_cast<kelui::HorScrollBar*>(view.horizontalScrollBar()));
    QVERIFY(qobject_cast<kelui::VerScrollBar*>(view.verticalScrollBar()));
}

void tst_ListView::reportsModelAfterSettingIt()
{
    QStringListModel model;
    QAbstractItemModelTester tester(&model);
    model.setStringList({ QStringLiteral("All"), QStringLiteral("Camera") });
    ListView view;
    QAbstractItemModel* seen = nullptr;
    // Runs during the emission and asks the view itself, so it records what a receiver would find;
    // a signal sent too early would leave null here.
    connect(&view, &ListView::SignalModelChanged, this, [&view, &seen] { seen = view.model(); });
    QSignalSpy changed(&view, &ListView::SignalModelChanged);

    view.setModel(&model);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(seen, &model);
}

QTEST_MAIN(tst_ListView)
#include "tst_ListView.moc"
