/*
 * Hands made-up drag, drop and other events straight to the filter's eventFilter() and checks its
 * answer, the state of the event and the file list it signals. No real drag takes place, so the
 * widget serves only as the object the events are meant for.
 */
#include "Core/FileDragFilter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWidget>

using UrlList = QList<QUrl>;

class tst_FileDragFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void takesOnlyLocalFiles_data();
    void takesOnlyLocalFiles();
    void otherEventsPassThrough();
};

void tst_FileDragFilter::takesOnlyLocalFiles_data()
{
    QTest::addColumn<UrlList>("urls");
    QTest::addColumn<QStringList>("files");
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/data/picture.jpg"));
    const QUrl web(QStringLiteral("https://example.com/picture.jpg"));
    QTest::newRow("localFile") << UrlList { file } << QStringList { QStringLiteral("/data/picture.jpg") };
    QTest::newRow("webLinkOnly") << UrlList { web } << QStringList();
    // The web link is left out and the local files keep their order.
    QTest::newRow("filesAndWebLinks") << UrlList { web, file, QUrl::fromLocalFile(QStringLiteral("/data/b.bmp")) }
                                      << QStringList { QStringLiteral("/data/picture.jpg"), QStringLiteral("/data/b.bmp") };
    QTest::newRow("noUrls") << UrlList() << QStringList();
}

// The drag is taken only when it carries a local file; a drop is always taken and reports the
// local files, possibly none.
void tst_FileDragFilter::takesOnlyLocalFiles()
{
    QFETCH(UrlList, urls);
    QFETCH(QStringList, files);
    QWidget widget;
    widget.setAcceptDrops(true);
    kelui::FileDragFilter filter;
    QSignalSpy spy(&filter, &kelui::FileDragFilter::SignalDragFileList);
    QVERIFY(spy.isValid());
    QMimeData mime;
    mime.setUrls(urls);

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event starts as a refused move, so both the acceptance and the copy action must come
    // from the filter.
    enter.setDropAction(Qt::MoveAction);
    enter.ignore();
    QCOMPARE(filter.eventFilter(&widget, &enter), !files.isEmpty());
    QCOMPARE(enter.isAccepted(), !files.isEmpty());
    if (!files.isEmpty())
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // Entering announces nothing; the list is sent by the drop.
    QCOMPARE(spy.count(), 0);

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Refused beforehand, so that only the filter can have accepted it.
    drop.ignore();
    QVERIFY(filter.eventFilter(&widget, &drop));
    QVERIFY(drop.isAccepted());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), files);
}

void tst_FileDragFilter::otherEventsPassThrough()
{
    QWidget widget;
    kelui::FileDragFilter filter;
    QEvent enter(QEvent::Enter);
    QVERIFY(!filter.eventFilter(&widget, &enter));
    // A bare QEvent that carries the type of a drag move and no drag data: it must pass through on
    // its type alone.
    QEvent move(QEvent::DragMove);
    QVERIFY(!filter.eventFilter(&widget, &move));
}

// The tests make widgets, which need a full QApplication.
QTEST_MAIN(tst_FileDragFilter)
#include "tst_FileDragFilter.moc"
