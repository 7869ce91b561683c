/*
 * Runs data-driven cases in which the receiver of a signal deletes, re-enters or resets things
 * while the sender is still emitting, then looks at what is left of the sender. addCases() spreads
 * the rows over QtTest data rows; runCurrentCase() fetches one, notes its name for crash reports
 * and hands it to runCase(), which builds the objects in a Case, drives them and lets a Receiver
 * act in mid-emission. Allocations are guarded meanwhile, so that a touch of a deleted object can
 * be noticed and failed by name. The cases share process-wide state (the current name, the one
 * ModalAnswerer, the target path, the guard), so they must run one after another.
 * nameCrashingCases() has to be called before them for a crash to be named.
 */
#include "SignalHarness.h"

#include "ExportedClasses.h"
#include "FreedMemoryPoison.h"
#include "WaitDeadline.h"

#include "Dialogs/ChaseDialog.h"
#include "PublicControlFunc.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace signalharness {

namespace {

    // The case that runs, for the sanitizers' report: an address or undefined-behaviour report
    // ends the process at once, and QtTest would not name the row it came from.
    char currentCase[512];

#if defined(__SANITIZE_ADDRESS__)
    // The first byte tells the two situations apart: runCurrentCase() fills the name before a case
    // and empties it when the case has returned.
    void nameCaseOnDeath()
    {
        if (currentCase[0])
            std::fprintf(stderr, "FAIL!  : the report above came from the case \"%s\"\n", currentCase);
        else
            std::fprintf(stderr, "FAIL!  : the report above came between the cases or after them (leaks are looked for at the exit)\n");
        std::fflush(stderr);
    }
#else
    // QtTest's own handler reports a crash without the row: this one names it first, then hands
    // the signal on. A fault on a guarded page is a touch of a deleted object: it gets the page
    // back and the case goes on, to fail by name once it is over.
    struct sigaction previousHandlers[NSIG];

    // Runs inside a signal handler, so its own output goes through write() from static and stack
    // buffers: stdio or an allocation could hang or fault again if the crash came from within
    // them.
    void nameCrashingCase(int signalNumber, siginfo_t* info, void* context)
    {
        // Returning restarts the faulting instruction, which is only of use once the page is back.
        // A fault the guard does not claim falls through and is named as a crash.
        if (signalNumber == SIGSEGV && info && signalharnessForgiveTouch(info->si_addr))
            return;
        // The handler that is called next may raise another signal, such as SIGABRT, that lands
        // here too; the name is printed for the first one alone.
        static volatile sig_atomic_t named = 0;
        static const char prefix[] = "FAIL!  : crashed in the case \"";
        static const char suffix[] = "\"\n";
        // Going on with a deleted object's bytes often ends so: the touch is what failed.
        static const char touchedSuffix[] = "\" after it touched an object that was deleted during the case, first at 0x";
        if (!named) {
            named = 1;
            const auto touched = reinterpret_cast<quintptr>(signalharnessFirstTouchOfDeleted());
            char address[2 * sizeof touched + 1];
            // Hexadecimal by hand, highest digit first, leading zeros kept. With 8-byte pointers
            // there are 16 digits: digit 0 shifts by 60 bits, digit 15 by none.
            for (std::size_t digit = 0; digit < 2 * sizeof touched; ++digit)
                address[digit] = "0123456789abcdef"[(touched >> (4 * (2 * sizeof touched - 1 - digit))) & 0xF];
            address[2 * sizeof touched] = '\n';
            // The sizes less one leave out the terminating null. The address needs no such step,
            // since its last byte is the line break and it has no null.
            const bool written = write(STDERR_FILENO, prefix, sizeof prefix - 1) >= 0
                && write(STDERR_FILENO, currentCase, strnlen(currentCase, sizeof currentCase)) >= 0
                && (touched ? write(STDERR_FILENO, touchedSuffix, sizeof touchedSuffix - 1) >= 0 && write(STDERR_FILENO, address, sizeof address) >= 0
                            : write(STDERR_FILENO, suffix, sizeof suffix - 1) >= 0);
            Q_UNUSED(written);
        }
        const struct sigaction& previous = previousHandlers[signalNumber];
        // The former handler is put back before it is called, so that a further fault in it goes
        // there and not round through this one.
        sigaction(signalNumber, &previous, nullptr);
        // The flag tells which of the two handler forms the previous action holds; calling the
        // other would pass the wrong arguments.
        if (previous.sa_flags & SA_SIGINFO) {
            previous.sa_sigaction(signalNumber, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signalNumber);
        } else {
            // With no handler to call, the default action ends the process. The signal is blocked
            // while this function runs, so the raised one takes effect on the return from here.
            signal(signalNumber, SIG_DFL);
            raise(signalNumber);
        }
    }
#endif

    // Calls the slot through qt_metacall with the index it was connected at, whatever the
    // signal's arguments: one receiver serves every signal of every class.
    class Receiver : public QObject {
    public:
        // The emission counts from 1: act runs once, during that emission, and the others are
        // merely counted.
        Receiver(int emission, std::function<void(void**)> act)
            : m_emission(emission)
            , m_act(std::move(act))
        {
        }

        bool listenTo(QObject* sender, int signalIndex)
        {
            // The first index past QObject's own methods stands for a slot that no meta-object
            // describes; qt_metacall() below picks it up. The direct connection matters: act has
            // to run inside the emission, with the sender's code still on the stack.
            m_connection = QMetaObject::connect(sender, signalIndex, this, QObject::staticMetaObject.methodCount(), Qt::DirectConnection);
            return bool(m_connection);
        }

        // Takes this receiver out before runCase() drives a second time. If the sender is gone, so
        // is the connection, and the disconnect does nothing.
        void stop() { QObject::disconnect(m_connection); }
        int calls() const { return m_calls; }

        int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
        {
            // The base class subtracts its own method count, so the index used in listenTo()
            // arrives here as 0.
            id = QObject::qt_metacall(call, id, arguments);
            if (id < 0 || call != QMetaObject::InvokeMetaMethod)
                return id;
            // Counts first, then compares: with an emission of 2, the first call makes 1 and
            // passes, the second makes 2 and acts. An emission that act itself sets off is counted
            // but cannot match again.
            if (id == 0 && ++m_calls == m_emission && m_act)
                m_act(arguments);
            return -1;
        }

    private:
        int m_emission;
        std::function<void(void**)> m_act;
        QMetaObject::Connection m_connection;
        int m_calls = 0;
    };

    // Closes what a drive opens modally, once its own event loop runs.
    class ModalAnswerer : public QObject {
    public:
        // Made on first use. The constructor installs a filter on qApp, so the application object
        // must exist by then.
        static ModalAnswerer& instance()
        {
            static ModalAnswerer answerer;
            return answerer;
        }

        // Returns true if it dealt with the widget, false to leave it to answer(). It can hold on
        // to things of a case, hence ~Case() clears it.
        std::function<bool(QWidget*)> rowAnswer;
        // The object under test may be a window itself and must not be closed for being shown.
        QPointer<QObject> subject;

    protected:
        // Only watches: it returns false on every path, so the event still reaches its widget.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Show || !watched->isWidgetType())
                return false;
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->isWindow() || widget == subject)
                return false;
            const QPointer<QWidget> shown(widget);
            // The show event comes before the dialog's own loop turns, too early to close it. The
            // zero timer fires once a loop runs, and with the widget as its context it is dropped
            // if the widget dies first.
            QTimer::singleShot(0, widget, [this, shown] {
                if (!shown || !shown->isVisible())
                    return;
                // Ordinary windows are left open; only what is modal or a pop-up at the time the
                // timer fires is answered.
                if (shown != QApplication::activeModalWidget() && shown != QApplication::activePopupWidget())
                    return;
                if (rowAnswer && rowAnswer(shown)) {
                    // A row's answer the dialog refused (a name taken) must not leave it waiting for ever.
                    QTimer::singleShot(0, shown, [shown] {
                        if (shown && shown->isVisible() && shown == QApplication::activeModalWidget())
                            answer(shown);
                    });
                    return;
                }
                answer(shown);
            });
            return false;
        }

    private:
        ModalAnswerer() { qApp->installEventFilter(this); }

        // The two chase classes are tried before QDialog, so that they are stopped by their own
        // slot and not by a plain reject(). The wait for the global thread pool is bounded at
        // 20000 ms.
        static void answer(QWidget* modal)
        {
            // A busy dialog ends at its next tick after its job; ending it at once saves the wait.
            if (auto* chase = qobject_cast<kelui::ChaseDialog*>(modal)) {
                QThreadPool::globalInstance()->waitForDone(20000);
                chase->OnImmediatelyStopChase();
            } else if (auto* chaseImage = qobject_cast<kelui::ChaseImageDialog*>(modal)) {
                QThreadPool::globalInstance()->waitForDone(20000);
                chaseImage->OnImmediatelyStopChase();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
    };

    // Called by the Receiver in mid-emission, or by runCase() before any drive and then with null
    // arguments. Whatever is looked up here may be gone already; deleting a null pointer does
    // nothing, which is why runCase() checks beforehand that referents and children exist.
    void act(Case& c, const Row& row, Action action, const QByteArray& referent, const QPointer<QObject>& parent, void** arguments)
    {
        switch (action) {
        case Action::DeleteSender:
            delete c.subject();
            break;
        case Action::DeleteParent:
            delete parent.data();
            break;
        case Action::DeleteReferent:
        case Action::DeleteReferentFirst:
            delete c.referent(referent);
            break;
        case Action::DeleteChild:
        case Action::DeleteChildFirst:
            delete row.child(referent, c.subject());
            break;
        case Action::Reenter:
            if (const Reentry* reentry = row.reentry(referent))
                reentry->call(c, c.subject(), arguments);
            break;
        case Action::DeleteLaterInNestedLoop:
        case Action::NestedLoop: {
            // Posted before the loop starts, so that the loop can find it. Whether it is carried
            // out in there depends on the loop level Qt noted with it; otherwise it is left to
            // settle().
            if (action == Action::DeleteLaterInNestedLoop)
                c.subject()->deleteLater();
            QEventLoop loop;
            // The zero timer ends the loop almost at once, after a chance for pending events to be
            // delivered while the emission is still on the stack.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            break;
        }
        case Action::ResetModel:
            c.resetModel();
            break;
        // Nothing to do at this point: runCase() runs the drives, and ~Case() deletes the window.
        case Action::DriveAndDeleteWindow:
            break;
        }
    }

    // The values are dropped: the calls are made so that the model follows its stored pointers. At
    // most 12 rows and columns are read, so a model of 1000 rows and 3 columns costs 36 cells,
    // plus the first child of each row that has children.
    void walkModel(const QAbstractItemModel* model)
    {
        if (!model)
            return;
        const int rows = qMin(model->rowCount(), 12);
        const int columns = qMin(model->columnCount(), 12);
        for (int column = 0; column < columns; ++column) {
            model->headerData(column, Qt::Horizontal, Qt::DisplayRole);
            model->headerData(column, Qt::Horizontal, Qt::CheckStateRole);
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column);
                model->itemData(index);
                model->flags(index);
                model->parent(index);
                if (column == 0 && model->hasChildren(index))
                    model->index(0, 0, index).data();
            }
        }
    }

    // Qt's inherited getters, through the meta-object, and the painting that reads everything the
    // object points at.
    void probeObject(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // Starts at 0 and not at the class's own offset, so inherited properties are read too.
        for (int index = 0; index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            if (property.isReadable())
                property.read(object);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(object))
            walkModel(view->model());
        if (auto* model = qobject_cast<QAbstractItemModel*>(object))
            walkModel(model);
        if (auto* layout = qobject_cast<QLayout*>(object)) {
            layout->sizeHint();
            layout->minimumSize();
            layout->count();
        }
        if (auto* scene = qobject_cast<QGraphicsScene*>(object)) {
            // A small scratch image is enough, since the painting code is what is exercised and
            // the pixels are not looked at.
            QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            scene->render(&painter);
        }
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            widget->sizeHint();
            widget->minimumSizeHint();
            // Renders into a pixmap, which runs the paint code even for a widget that is not on
            // the screen.
            widget->grab();
        }
    }

    // The row's comparison of what the subject shows with what it should, while it lives; false
    // once it failed.
    bool expectWhatItShows(Case& c, const Row& row)
    {
        if (c.alive() && row.expect)
            row.expect(c);
        // A failed check inside expect only returns from expect, so the result has to be asked of
        // QtTest. A failure noted earlier in the same case also gives false.
        return !QTest::currentTestFailed();
    }

    QMouseEvent mouseEvent(QEvent::Type type, QWidget* widget, QPoint position, Qt::MouseButton button)
    {
        // A null point means the centre, for instance (49, 19) in a widget of 100 by 40. QPoint(0,
        // 0) is null as well, so the top left pixel cannot be asked for.
        if (position.isNull())
            position = widget->rect().center();
        // A move is a drag: it holds the button, and reports none as its cause.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        return QMouseEvent(type, position, widget->mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    }

    void sendMouse(QEvent::Type type, QWidget* widget, QPoint position, Qt::MouseButton button)
    {
        // Lets click() and its like carry on when an earlier event of the sequence deleted the
        // widget.
        if (!widget)
            return;
        QMouseEvent event = mouseEvent(type, widget, position, button);
        QApplication::sendEvent(widget, &event);
    }

}

Case::Case()
    : m_window(new QWidget)
    , m_keeper(new QObject)
    , m_folder(new QTemporaryDir)
{
    m_window->resize(480, 360);
    // What the toolkit keeps beside the program (custom layouts) goes to the case's own folder.
    kelui::SetTargetPath(m_folder->path());
}

// Deletes whatever the case still holds. The answerer is cleared first, so that closing windows
// cannot call into a row's lambda; then go the kept objects, the window with its children, the
// referents they may point at, and last the keeper with its recorders. Objects deleted during the
// case read as null here. settle() then runs what the deletions posted, before the target path is
// taken back.
Case::~Case()
{
    auto& answerer = ModalAnswerer::instance();
    answerer.rowAnswer = nullptr;
    answerer.subject = nullptr;
    for (const QPointer<QObject>& kept : qAsConst(m_kept))
        delete kept.data();
    delete m_window.data();
    for (const auto& referent : qAsConst(m_referents))
        delete referent.second.data();
    delete m_keeper.data();
    settle();
    kelui::SetTargetPath(QString());
}

void Case::show()
{
    if (!m_window || m_window->isVisible())
        return;
    m_window->show();
    // A failure returns from show() only; the caller goes on with the case already marked as
    // failed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void Case::setSubject(QObject* subject)
{
    m_subject = subject;
    // Told to the answerer too, which would otherwise close a subject that is itself modal when
    // shown.
    ModalAnswerer::instance().subject = subject;
}

// The Case takes over deleting the object, unless something else deletes it first.
void Case::refer(const QByteArray& name, QObject* object) { m_referents.append({ name, object }); }

// The first entry of that name wins. Null means an unknown name or an object already deleted.
QObject* Case::referent(const QByteArray& name) const
{
    for (const auto& referent : m_referents) {
        if (referent.first == name)
            return referent.second;
    }
    return nullptr;
}

// Searches from the end, so the latest note under a name wins, unlike referent().
QObject* Case::noted(const QByteArray& name) const
{
    for (auto note = m_notes.crbegin(); note != m_notes.crend(); ++note) {
        if (note->first == name)
            return note->second;
    }
    return nullptr;
}

QList<QObject*> Case::notedAll(const QByteArray& name) const
{
    QList<QObject*> found;
    for (const auto& note : m_notes) {
        if (note.first == name && note.second)
            found.append(note.second);
    }
    return found;
}

void Case::resetModel() const
{
    if (m_reset)
        m_reset();
}

// For objects that neither the window nor a referent takes along; ~Case() deletes them before the
// window.
void Case::keep(QObject* object) { m_kept.append(object); }

// Gives a path inside the case's folder and creates nothing there.
QString Case::file(const QString& name) { return m_folder->filePath(name); }

QByteArray Row::name() const { return QByteArray(meta->className()); }

// Compares bytes, so a drive must spell its signal in Qt's normalised form, as toolkitSignals()
// does: "changed(int)" matches, "changed( int )" does not.
bool Row::covers(const QByteArray& signal) const
{
    for (const Drive& drive : drives) {
        if (drive.signal == signal)
            return true;
    }
    return false;
}

// Searches anew on every call, since a child may be built late or replaced while the case runs.
QObject* Row::child(const QByteArray& name, QObject* subject) const
{
    for (const Child& each : children) {
        if (each.name == name)
            return subject ? each.find(subject) : nullptr;
    }
    return nullptr;
}

// The pointer leads into the row's own list, so it holds only while the row is alive and
// unchanged.
const Reentry* Row::reentry(const QByteArray& what) const
{
    for (const Reentry& each : reentries) {
        if (each.what == what)
            return &each;
    }
    return nullptr;
}

// A signal "clicked(bool)" with how "mouse" and emission 2 gives "clicked(bool) via mouse,
// emission 2"; a first emission is not mentioned.
QByteArray Drive::name() const
{
    QByteArray text = signal;
    if (!how.isEmpty())
        text += " via " + how;
    if (emission > 1)
        text += ", emission " + QByteArray::number(emission);
    return text;
}

// The text becomes part of the case's tag. With the referent "model", deletion in mid-emission
// reads "deletes the model" and deletion beforehand "the model deleted first"; for a re-entry the
// referent is already the whole text.
QByteArray actionText(Action action, const QByteArray& referent)
{
    switch (action) {
    case Action::DeleteSender:
        return "deletes the sender";
    case Action::DeleteParent:
        return "deletes the sender's parent";
    case Action::DeleteReferent:
    case Action::DeleteChild:
        return "deletes the " + referent;
    case Action::Reenter:
        return referent;
    case Action::DeleteLaterInNestedLoop:
        return "deleteLater() and a nested event loop";
    case Action::NestedLoop:
        return "a nested event loop";
    case Action::ResetModel:
        return "resets the model";
    case Action::DeleteReferentFirst:
    case Action::DeleteChildFirst:
        return "the " + referent + " deleted first";
    case Action::DriveAndDeleteWindow:
        return "every drive, then deleted with its window";
    }
    return QByteArray();
}

// Runs one case, in one of two ways. The actions that come first ignore driveIndex, act once and
// then run every drive of the row; the others need a valid driveIndex and act during that drive's
// emission. A failed check returns from here, and the destructors clean up.
void runCase(const Row& row, int driveIndex, Action action, const QByteArray& referent)
{
    // Declared before the guard, so it is destroyed after it: guarding is off by the time ~Case()
    // deletes and settles.
    Case c;
    // What the row makes, and what its drives and receivers make (pop-ups, lazily built lists,
    // inserted tabs), gets pages of its own, which its deletion takes away.
    struct Guard {
        Guard() { signalharnessGuardAllocations(true); }
        // Matters for the early returns; after a full run it merely repeats the stop() made
        // further down.
        ~Guard() { stop(); }
        void stop() { signalharnessGuardAllocations(false); }
    } guard;
    row.make(c);
    QObject* subject = c.subject();
    QVERIFY2(subject, "the row made no object");
    // Catches a row whose make builds a different class from the one its name and signals are
    // taken from.
    QCOMPARE(subject->metaObject()->className(), row.meta->className());
    for (const QByteArray& name : row.referents)
        QVERIFY2(c.referent(name), "the row made no " + name);
    // Taken now, while the subject is certain to exist, and held weakly because the action may
    // delete it. A parent named by the Case goes before the QObject parent.
    const QPointer<QObject> parent = c.parentOfSubject() ? c.parentOfSubject() : subject->parent();
    const Drive* drive = driveIndex >= 0 ? &row.drives.at(driveIndex) : nullptr;

    if (action == Action::DeleteReferentFirst || action == Action::DeleteChildFirst || action == Action::DriveAndDeleteWindow) {
        if (action == Action::DeleteChildFirst)
            QVERIFY2(row.child(referent, subject), "the row made no " + referent);
        // Does nothing for DriveAndDeleteWindow, whose drives then meet an intact subject.
        act(c, row, action, referent, parent, nullptr);
        settle();
        // Every way into the class, with what it points at gone.
        for (const Drive& each : row.drives) {
            // The subject may have gone with its referent or child, or in an earlier drive; a
            // drive needs it alive.
            if (!c.alive())
                break;
            each.run(c);
            settle();
            if (!expectWhatItShows(c, row))
                return;
        }
    } else {
        QVERIFY(drive);
        const int signalIndex = subject->metaObject()->indexOfSignal(drive->signal.constData());
        QVERIFY2(signalIndex >= 0, "no such signal: " + drive->signal);
        // Without this check a missing child would be a delete of null, and the case would pass
        // without having tested anything.
        if (action == Action::DeleteChild)
            QVERIFY2(row.child(referent, subject), "the row made no " + referent);
        // The lambda refers to locals declared above it, which outlive the receiver. Its return
        // leads straight back into the sender's emitting code.
        Receiver receiver(drive->emission, [&](void** arguments) { act(c, row, action, referent, parent, arguments); });
        QVERIFY(receiver.listenTo(subject, signalIndex));
        drive->run(c);
        settle();
        receiver.stop();
        // More emissions than asked for are fine; fewer mean that the action did not run.
        QVERIFY2(receiver.calls() >= drive->emission,
            "the drive emitted " + drive->signal + ' ' + QByteArray::number(receiver.calls()) + " times, not " + QByteArray::number(drive->emission));
        // What the receiver left, before a drive once more could set it right.
        if (!expectWhatItShows(c, row))
            return;
        if (c.alive()) {
            // Once more, with whatever the receiver changed.
            drive->run(c);
            settle();
        }
    }
    // What the getters and the painting allocate from here on needs no pages of its own.
    guard.stop();
    // What it shows is compared first: the getters may page or lay out.
    if (!expectWhatItShows(c, row))
        return;
    if (c.alive()) {
        probeObject(c.subject());
        if (row.probe)
            row.probe(c);
    }
}

// To be called from a test's data function; the column names must match the QFETCH lines in
// runCurrentCase(). A parented, resettable row with one referent, one child, one matching re-entry
// and one drive free of exclusions gives 3 cases that act first and 7 for the drive, 10 in all.
void addCases(const QVector<Row>& rows)
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("drive");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("referent");

    for (int index = 0; index < rows.size(); ++index) {
        const Row& row = rows.at(index);
        const auto add = [&](int drive, Action action, const QByteArray& referent) {
            const QByteArray what = drive < 0 ? actionText(action, referent) : row.drives.at(drive).name() + ": " + actionText(action, referent);
            QTest::newRow((row.name() + ' ' + what).constData()) << index << drive << int(action) << referent;
        };
        add(-1, Action::DriveAndDeleteWindow, QByteArray());
        for (const QByteArray& referent : row.referents)
            add(-1, Action::DeleteReferentFirst, referent);
        for (const Child& child : row.children)
            add(-1, Action::DeleteChildFirst, child.name);
        for (int drive = 0; drive < row.drives.size(); ++drive) {
            const Drive& each = row.drives.at(drive);
            // A drive that gives a reason against deletion gets neither the sender nor its parent
            // deleted, and a plain nested loop in place of the one with deleteLater().
            const bool deletable = each.noDeletionReason.isEmpty();
            if (deletable)
                add(drive, Action::DeleteSender, QByteArray());
            if (row.parented && deletable)
                add(drive, Action::DeleteParent, QByteArray());
            for (const QByteArray& referent : row.referents) {
                if (!each.undeletableReferents.contains(referent))
                    add(drive, Action::DeleteReferent, referent);
            }
            for (const Child& child : row.children) {
                if (!each.undeletableReferents.contains(child.name))
                    add(drive, Action::DeleteChild, child.name);
            }
            for (const Reentry& reentry : row.reentries) {
                // A re-entry that names no signal is tried with every drive, one that does only
                // with the drives of that signal.
                if (reentry.signal.isEmpty() || reentry.signal == each.signal)
                    add(drive, Action::Reenter, reentry.what);
            }
            // A nested loop may run the deferred delete at once: as good as a delete, where none can be survived.
            add(drive, deletable ? Action::DeleteLaterInNestedLoop : Action::NestedLoop, QByteArray());
            if (row.resettable)
                add(drive, Action::ResetModel, QByteArray());
        }
    }
}

// Call it once, after any handlers it should hand on to are installed. A second call would store
// nameCrashingCase() as its own predecessor, and a crash would then call it without end.
void nameCrashingCases()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nameCaseOnDeath);
#else
    for (int signalNumber : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT }) {
        struct sigaction handler = {};
        handler.sa_sigaction = nameCrashingCase;
        handler.sa_flags = SA_SIGINFO;
        sigemptyset(&handler.sa_mask);
        sigaction(signalNumber, &handler, &previousHandlers[signalNumber]);
    }
#endif
}

void runCurrentCase(const QVector<Row>& rows)
{
    QFETCH(int, row);
    QFETCH(int, drive);
    QFETCH(int, action);
    QFETCH(QByteArray, referent);

    // Written to a plain buffer in advance because the crash handlers cannot safely build it. A
    // longer name is cut to 511 characters and a null.
    std::snprintf(
        currentCase, sizeof currentCase, "%s::%s(%s)", qPrintable(QCoreApplication::applicationName()), QTest::currentTestFunction(), QTest::currentDataTag());
    runCase(rows.at(row), drive, static_cast<Action>(action), referent);
    currentCase[0] = '\0';
    // Asked after runCase() has returned, so that touches during the teardown in ~Case() count as
    // well.
    if (const void* touched = signalharnessFirstTouchOfDeleted())
        QFAIL(qPrintable(QStringLiteral("the case touched an object that was deleted during the case, first at 0x%1").arg(quintptr(touched), 0, 16)));
}

QList<QByteArray> toolkitSignals(const QMetaObject* meta)
{
    QList<QByteArray> found;
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        // Skips the extra entries made for default arguments: changed(int a, int b = 0) is listed
        // as changed(int,int), and its clone changed(int) is left out.
        if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned))
            continue;
        // The class that declares the signal decides, so an inherited destroyed(QObject*) is
        // judged by QObject and not by the subclass.
        if (isInToolkitLibrary(method.enclosingMetaObject()))
            found.append(method.methodSignature());
    }
    return found;
}

void press(QWidget* widget, QPoint position, Qt::MouseButton button) { sendMouse(QEvent::MouseButtonPress, widget, position, button); }

void release(QWidget* widget, QPoint position, Qt::MouseButton button) { sendMouse(QEvent::MouseButtonRelease, widget, position, button); }

void click(QWidget* widget, QPoint position, Qt::MouseButton button)
{
    // The press may delete the widget; the pointer is then null and the release is not sent.
    const QPointer<QWidget> target(widget);
    press(target, position, button);
    release(target, position, button);
}

// Sends press, release, press, double click and release, and stops having an effect as soon as one
// of them deletes the widget.
void doubleClick(QWidget* widget, QPoint position)
{
    const QPointer<QWidget> target(widget);
    click(target, position);
    press(target, position);
    sendMouse(QEvent::MouseButtonDblClick, target, position, Qt::LeftButton);
    release(target, position);
}

void dragTo(QWidget* widget, QPoint position) { sendMouse(QEvent::MouseMove, widget, position, Qt::LeftButton); }

void enter(QWidget* widget)
{
    if (!widget)
        return;
    const QPoint position = widget->rect().center();
    QEnterEvent event(position, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    if (!widget)
        return;
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void keyToFocus(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!widget)
        return;
    // As the user would: its window active, the widget given the focus, the key to whatever has it.
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::OtherFocusReason);
    // Falls back to the widget itself when nothing has the focus, for instance if the platform did
    // not activate the window. The focus may also have gone to another widget, such as a focus
    // proxy.
    QPointer<QWidget> focused = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focused, &press);
    // The key press may have deleted its receiver.
    if (!focused)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focused, &release);
}

// Sends one timer event at once instead of waiting for it. A negative interval takes any running
// timer, otherwise the interval has to be equal; the owner is looked at before its descendants,
// and without a match nothing happens.
void tick(QObject* timerOwner, int interval)
{
    if (!timerOwner)
        return;
    // A running timer, whether a QTimer among its children or a QBasicTimer of the object itself.
    QList<QObject*> candidates { timerOwner };
    candidates += timerOwner->findChildren<QObject*>();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (QObject* candidate : qAsConst(candidates)) {
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(candidate)) {
            if (interval < 0 || timer.interval == interval) {
                QTimerEvent event(timer.timerId);
                QCoreApplication::sendEvent(candidate, &event);
                // Leaves directly, as the handler may have deleted the candidate or others in the
                // list.
                return;
            }
        }
    }
}

void settle()
{
    // Until a pass finds nothing to do: a queued call or a deletion may post the next, however
    // many there are. A case whose objects never let the event loop rest fails, named.
    static WaitDeadline deadline;
    // Armed for this call only and disarmed on the way out, so that time spent elsewhere in a case
    // does not count.
    deadline.arm("settling the event loop");
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    bool busy = true;
    while (busy) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions have to be asked for by type, since the general call above can leave
        // them waiting when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        busy = dispatcher->processEvents(QEventLoop::AllEvents);
    }
    deadline.disarm();
}

void setModalAnswer(std::function<bool(QWidget*)> answer) { ModalAnswerer::instance().rowAnswer = std::move(answer); }

// The signal is expected in the form the SIGNAL() macro gives; otherwise the spy is not valid and
// the case fails.
void record(Case& c, QObject* sender, const char* signal, const QByteArray& name)
{
    auto* recorder = new QSignalSpy(sender, signal);
    QVERIFY2(recorder->isValid(), "no such signal to record: " + QByteArray(signal));
    // Belongs to the keeper and not to the sender, so the recording can still be read after the
    // sender was deleted.
    recorder->setParent(c.keeper());
    c.note(name, recorder);
}

QVariant lastRecorded(const Case& c, const QByteArray& name)
{
    // QSignalSpy has no Q_OBJECT of its own, so qobject_cast cannot tell it apart. After emissions
    // with (3, "a") and (5, "b") the result is 5; with no emission, no argument or an unknown name
    // it is an invalid QVariant.
    const auto* recorder = dynamic_cast<const QSignalSpy*>(c.noted(name));
    return recorder && !recorder->isEmpty() && !recorder->last().isEmpty() ? recorder->last().first() : QVariant();
}

QStringList rowTexts(const QAbstractItemModel* model)
{
    QStringList texts;
    // A null model gives an empty list; otherwise the first column of the top level is read.
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// A count of 2 with 2 columns gives "Row 0 0", "Row 0 1", "Row 1 0" and "Row 1 1", with check
// boxes allowed in the first column only. The parent owns the model.
QStandardItemModel* standardModel(QObject* parent, int count, int columns)
{
    auto* model = new QStandardItemModel(0, columns, parent);
    for (int row = 0; row < count; ++row) {
        QList<QStandardItem*> cells;
        for (int column = 0; column < columns; ++column) {
            auto* cell = new QStandardItem(QStringLiteral("Row %1 %2").arg(row).arg(column));
            cell->setCheckable(column == 0);
            cells.append(cell);
        }
        model->appendRow(cells);
    }
    return model;
}

void resetsBy(Case& c, QStandardItemModel* model)
{
    // Held weakly, since the case may delete the model before the reset is called. clear() drops
    // the columns and headers along with the rows.
    const QPointer<QStandardItemModel> reset(model);
    c.setReset([reset] {
        if (reset)
            reset->clear();
    });
}

}
