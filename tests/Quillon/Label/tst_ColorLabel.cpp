/*
 * Checks that a colour label keeps its stored colour, its style sheet and its colour dialog in
 * step. The style and colour tests call the setter and read the result back, while the click tests
 * send a mouse click that does not return until the dialog is closed. For that reason an answerer
 * must exist before the click: its timer runs inside the dialog's own event loop, finds the dialog
 * and closes it. The dialogs it met are kept as guarded pointers, so a test can later see whether
 * one still exists.
 */
#include "Label/ColorLabel.h"

#include "WaitDeadline.h"

#include <QColorDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Places 1 to 3 take the background and 4 to 6 the border, whose channels are 255 minus those of
// the background.
const QString colorStyle = QStringLiteral("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;border-color: rgb(%4,%5,%6);");

// Answers the next colour dialog once it runs modally; the label's click blocks until then.
class ColorDialogAnswerer : public QObject {
public:
    explicit ColorDialogAnswerer(std::function<void(QColorDialog*)> answer)
        : m_answer(std::move(answer))
    {
        // The timer ticks in whichever event loop is running, so it still fires while the click is
        // blocked in the dialog.
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopping before the answer means one answerer handles one dialog; a second dialog
            // would need a new answerer.
            m_poll.stop();
            dialogs.append(dialog);
            m_answer(dialog);
        });
        m_poll.start();
    }

    // Guarded pointers turn null when a dialog is destroyed, so they can be tested after the label
    // is gone.
    QList<QPointer<QColorDialog>> dialogs;

private:
    std::function<void(QColorDialog*)> m_answer;
    QTimer m_poll;
};

QString colorOf(const kelui::ColorLabel& label)
{
    // Starting at -1, which is no valid channel value, makes an output that GetColor left unset
    // show up in the comparison.
    int red = -1, green = -1, blue = -1;
    label.GetColor(red, green, blue);
    return QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue);
}

// Looks at visible top-level windows instead of the active modal one, so it also finds a dialog
// that was shown without blocking.
bool anyColorDialogOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget* w) { return qobject_cast<QColorDialog*>(w) && w->isVisible(); });
}

} // namespace

class tst_ColorLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void styleShowsColourFramedByInverse_data();
    void styleShowsColourFramedByInverse();
    void newLabelCentresText();
    void clickRunsColourDialog_data();
    void clickRunsColourDialog();
    void laterClicksReuseDialog();
    void disabledLabelOpensNoDialog();

private:
    ModalDeadline m_modalDeadline;
};

void tst_ColorLabel::styleShowsColourFramedByInverse_data()
{
    QTest::addColumn<bool>("setColor");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("expectedStyle");

    // With setColor false the three zeros are not used; the row checks the state straight after
    // construction.
    QTest::newRow("new label is white") << false << 0 << 0 << 0 << colorStyle.arg(255).arg(255).arg(255).arg(0).arg(0).arg(0);
    QTest::newRow("red framed in cyan") << true << 255 << 0 << 0 << colorStyle.arg(255).arg(0).arg(0).arg(0).arg(255).arg(255);
    // 300, -1, 128 is stored as 255, 0, 128, and the frame is then 0, 255, 127, so the inverse is
    // taken after clamping.
    QTest::newRow("out of range is clamped") << true << 300 << -1 << 128 << colorStyle.arg(255).arg(0).arg(128).arg(0).arg(255).arg(127);
}

void tst_ColorLabel::styleShowsColourFramedByInverse()
{
    QFETCH(bool, setColor);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, expectedStyle);

    kelui::ColorLabel label;
    if (setColor) {
        label.SetColor(red, green, blue);
        QCOMPARE(colorOf(label), QStringLiteral("%1,%2,%3").arg(qBound(0, red, 255)).arg(qBound(0, green, 255)).arg(qBound(0, blue, 255)));
    }
    QCOMPARE(label.styleSheet(), expectedStyle);
}

void tst_ColorLabel::newLabelCentresText()
{
    kelui::ColorLabel label;
    QCOMPARE(label.alignment(), Qt::AlignCenter);
    QCOMPARE(colorOf(label), QStringLiteral("255,255,255"));
}

void tst_ColorLabel::clickRunsColourDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expectedColor");

    QTest::newRow("accepted") << true << QStringLiteral("10,20,30");
    QTest::newRow("rejected") << false << QStringLiteral("40,50,60");
}

void tst_ColorLabel::clickRunsColourDialog()
{
    QFETCH(bool, accept);
    QFETCH(QString, expectedColor);

    kelui::ColorLabel label;
    // A colour other than the initial white shows that the dialog is offered the label's current
    // colour.
    label.SetColor(40, 50, 60);
    QColor offered;
    ColorDialogAnswerer answerer([&](QColorDialog* dialog) {
        // Must be read before setCurrentColor below replaces it.
        offered = dialog->currentColor();
        // Chosen in both rows, so the rejected row proves that a colour picked in the dialog is
        // dropped on cancel and 40,50,60 stays.
        dialog->setCurrentColor(QColor(10, 20, 30));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });

    QTest::mouseClick(&label, Qt::LeftButton);

    QCOMPARE(answerer.dialogs.size(), 1);
    QCOMPARE(offered, QColor(40, 50, 60));
    QCOMPARE(colorOf(label), expectedColor);
}

void tst_ColorLabel::laterClicksReuseDialog()
{
    QPointer<QColorDialog> first;
    {
        kelui::ColorLabel label;
        for (int click = 0; click < 2; ++click) {
            // Made anew for every click, because an answerer stops polling after its first dialog.
            ColorDialogAnswerer answerer([](QColorDialog* dialog) { dialog->reject(); });
            QTest::mouseClick(&label, Qt::LeftButton);
            QCOMPARE(answerer.dialogs.size(), 1);
            if (!first)
                first = answerer.dialogs.first();
            QCOMPARE(answerer.dialogs.first(), first);
        }
        // The rejected dialog has to be alive here, otherwise the check after the block would
        // prove nothing about the label's destruction.
        QVERIFY(first);
    }
    // The label went out of scope above, and its dialog must have gone with it.
    QVERIFY(!first);
}

void tst_ColorLabel::disabledLabelOpensNoDialog()
{
    kelui::ColorLabel label;
    label.setEnabled(false);
    // Expected to stay idle; if a dialog did open modally, this closes it so that the click could
    // return.
    ColorDialogAnswerer answerer([](QColorDialog* dialog) { dialog->reject(); });

    QTest::mouseClick(&label, Qt::LeftButton);

    QVERIFY(answerer.dialogs.isEmpty());
    QVERIFY(!anyColorDialogOpen());
    QCOMPARE(colorOf(label), QStringLiteral("255,255,255"));
}

QTEST_MAIN(tst_ColorLabel)
#include "tst_ColorLabel.moc"
