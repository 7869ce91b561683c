/*
 * Drives a label that records freehand strokes with synthetic mouse events and compares the
 * polygons it returns and the pixels it paints. A press starts the sequence, moves with the left
 * button held add points, and a release ends the stroke. The preview tests then check which
 * strokes a preview change discards, and the last test follows the cursor shape as the pointer
 * enters and leaves.
 */
#include "Label/EditableLabel.h"

#include <QSignalSpy>
#include <QTest>

// QFETCH and addColumn need the type known to QVariant.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// A move with the left button held, sent straight to the label as a real drag would arrive.
void dragTo(QWidget* widget, const QPoint& pos)
{
    // A move is caused by no button, hence NoButton, while the held button goes in the buttons
    // state. The event can live on the stack because sendEvent delivers it before returning.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Looks for one pixel of exactly 255,0,0; blended shades at the edge of a line do not count.
bool hasStrokeColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

class tst_EditableLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void releasesFinishStrokes_data();
    void releasesFinishStrokes();
    void strokesDrawnInRedUntilPreviewChanged();
    void strokeInProgressSurvivesPreviewChange();
    void drawingCursorWhileInside();
};

void tst_EditableLabel::releasesFinishStrokes_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QVector<QPoint>>("dragPoints");
    QTest::addColumn<QList<QPolygon>>("expectedStrokes");

    const QPoint start(10, 20);
    // A press alone already contributes its point, so a click gives a polygon with one point.
    QTest::newRow("left click without moving") << Qt::LeftButton << QVector<QPoint>() << QList<QPolygon> { QPolygon({ start }) };
    QTest::newRow("left drag") << Qt::LeftButton << QVector<QPoint> { { 30, 20 }, { 30, 40 } }
                               << QList<QPolygon> { QPolygon({ start, { 30, 20 }, { 30, 40 } }) };
    // A right button release still adds an entry to the list, but an empty one, since no point was
    // collected.
    QTest::newRow("right click") << Qt::RightButton << QVector<QPoint>() << QList<QPolygon> { QPolygon() };
    // dragTo reports the left button as held even here, yet without a left press the move adds no
    // point.
    QTest::newRow("right drag") << Qt::RightButton << QVector<QPoint> { { 30, 20 } } << QList<QPolygon> { QPolygon() };
}

void tst_EditableLabel::releasesFinishStrokes()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QVector<QPoint>, dragPoints);
    QFETCH(QList<QPolygon>, expectedStrokes);

    kelui::EditableLabel label;
    label.resize(100, 60);
    QTest::mousePress(&label, button, {}, QPoint(10, 20));
    for (const QPoint& point : qAsConst(dragPoints))
        dragTo(&label, point);
    // Released where the last move ended. The left drag expects three points, not four, so the
    // release must not repeat that position.
    QTest::mouseRelease(&label, button, {}, dragPoints.isEmpty() ? QPoint(10, 20) : dragPoints.last());

    QCOMPARE(label.GetStrokes(), expectedStrokes);
}

void tst_EditableLabel::strokesDrawnInRedUntilPreviewChanged()
{
    kelui::EditableLabel label;
    label.resize(100, 60);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Shows that the label paints no red by itself, so red found later comes from a stroke.
    QVERIFY(!hasStrokeColour(label.grab().toImage()));

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 30));
    dragTo(&label, QPoint(90, 30));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(90, 30));
    const QImage drawn = label.grab().toImage();
    // No event touched 50,30; it lies halfway between 10,30 and 90,30, so red there means the
    // points are joined by a line.
    QCOMPARE(drawn.pixelColor(50, 30), QColor(255, 0, 0));

    // The stroke was released before this, so it counts as finished and is dropped from both the
    // list and the picture.
    label.OnPreviewChanged();
    QVERIFY(label.GetStrokes().isEmpty());
    QVERIFY(!hasStrokeColour(label.grab().toImage()));
}

void tst_EditableLabel::strokeInProgressSurvivesPreviewChange()
{
    kelui::EditableLabel label;
    label.resize(100, 60);
    // Leaves a finished one-point stroke behind, which the preview change must remove while the
    // one being drawn stays.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 30));
    dragTo(&label, QPoint(90, 30));
    label.OnPreviewChanged();
    // Checked before the release, so the unfinished stroke must still be painted.
    QCOMPARE(label.grab().toImage().pixelColor(50, 30), QColor(255, 0, 0));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(90, 30));

    // Both points recorded before the preview change are kept, and the stroke at 5,5 is gone. The
    // outer parentheses keep the commas of the braces from splitting the macro arguments.
    QCOMPARE(label.GetStrokes(), (QList<QPolygon> { QPolygon(QVector<QPoint> { { 10, 30 }, { 90, 30 } }) }));
}

void tst_EditableLabel::drawingCursorWhileInside()
{
    QWidget window;
    window.resize(200, 100);
    auto* label = new kelui::EditableLabel(&window);
    label->setGeometry(10, 10, 80, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Parks the pointer outside the label, whose area ends before 90,50, so that the next move is
    // a real entry.
    QTest::mouseMove(&window, QPoint(150, 80));

    QTest::mouseMove(label, label->rect().center());
    QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
    const QPixmap image = label->cursor().pixmap();
    QVERIFY(!image.isNull());
    // The hot spot is tied to the bottom of the image: with a height of 32, for example, it would
    // be 7,28.
    QCOMPARE(label->cursor().hotSpot(), QPoint(7, image.height() - 4));

    QTest::mouseMove(&window, QPoint(150, 80));
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(tst_EditableLabel)
#include "tst_EditableLabel.moc"
