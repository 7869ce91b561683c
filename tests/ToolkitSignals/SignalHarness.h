#ifndef TESTS_TOOLKITSIGNALS_SIGNALHARNESS_H
#define TESTS_TOOLKITSIGNALS_SIGNALHARNESS_H

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QAbstractItemModel;
class QTemporaryDir;

// The lifetime harness: every signal of every exported class of both toolkits, each with a
// receiver that deletes the sender, its parent or what it points at, runs a nested event loop, or
// resets its model. A row says how to make one class and how to make each of its signals come.
namespace signalharness {

// One instance under test, made afresh for each case: the object, the window it lives in, and
// the objects it points at but does not own.
class Case {
public:
    Case();
    ~Case();

    Case(const Case&) = delete;
    Case& operator=(const Case&) = delete;

    /** The parent of the widgets a row makes; a top-level window, shown on the first show(). */
    QWidget* window() const { return m_window; }
    /** The parent of the objects a row makes that are not widgets. */
    QObject* keeper() const { return m_keeper; }
    void show();

    void setSubject(QObject* subject);
    QObject* subject() const { return m_subject; }
    bool alive() const { return !m_subject.isNull(); }

    /** The subject points at object without owning it; a receiver may delete it. */
    void refer(const QByteArray& name, QObject* object);
    QObject* referent(const QByteArray& name) const;
    /** What the receiver deletes as the subject's parent, when that is not its QObject parent. */
    void setParentOfSubject(QObject* parent) { m_parentOfSubject = parent; }
    QObject* parentOfSubject() const { return m_parentOfSubject; }
    /** How the model the subject shows is reset. */
    void setReset(std::function<void()> reset) { m_reset = std::move(reset); }
    void resetModel() const;

    /**
     * What a row's expectation compares with, under a name: the model a view should show, a
     * recorder of what the subject last reported. Noting a name again adds to it; not owned.
     */
    void note(const QByteArray& name, QObject* object) { m_notes.append({ name, object }); }
    /** The last object noted under the name, or null once it went. */
    QObject* noted(const QByteArray& name) const;
    /** Every object noted under the name that still lives, in the order they were noted. */
    QList<QObject*> notedAll(const QByteArray& name) const;

    /** Deleted with the case, before the window: a test's own objects the rows make. */
    void keep(QObject* object);
    /** The path of a file of that name in the case's own temporary folder. */
    QString file(const QString& name);

private:
    QPointer<QWidget> m_window;
    QPointer<QObject> m_keeper;
    QPointer<QObject> m_subject;
    QPointer<QObject> m_parentOfSubject;
    QVector<QPair<QByteArray, QPointer<QObject>>> m_referents;
    QVector<QPair<QByteArray, QPointer<QObject>>> m_notes;
    QVector<QPointer<QObject>> m_kept;
    std::function<void()> m_reset;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// One way to make a signal come. The receiver acts at the emission'th emission; a signal that a
// call emits more than once (before and after a step) gets a drive for each.
struct Drive {
    QByteArray signal;
    QByteArray how;
    int emission = 1;
    std::function<void(Case&)> run;
    /** Why a receiver may not delete the sender (or its parent) at once on this way: Qt's own code goes on with it. */
    QByteArray noDeletionReason;
    /** The referents Qt's own code goes on with too. */
    QList<QByteArray> undeletableReferents;

    QByteArray name() const;
};

struct Unreachable {
    QByteArray signal;
    QByteArray reason;
};

// A child that the subject hands its callers through a public getter, and that a caller may
// therefore delete: the subject must notice that it went.
struct Child {
    QByteArray name;
    std::function<QObject*(QObject* subject)> find;
};

// A receiver calling the subject's own public API from inside its signal; the arguments are the
// signal's, as qt_metacall passes them (arguments[1] is the first).
struct Reentry {
    /** The signal it answers, as methodSignature() spells it; empty for every drive's signal. */
    QByteArray signal;
    QByteArray what;
    std::function<void(Case&, QObject* subject, void** arguments)> call;
};

// How to make one class, how to emit each of its signals, and which signals cannot come from
// outside, with the reason.
struct Row {
    const QMetaObject* meta = nullptr;
    std::function<void(Case&)> make;
    QVector<Drive> drives;
    QVector<Unreachable> unreachable;
    QList<QByteArray> referents;
    QVector<Child> children;
    QVector<Reentry> reentries;
    bool resettable = false;
    bool parented = true;
    std::function<void(Case&)> probe;
    std::function<void(Case&)> expect;

    QByteArray name() const;
    bool covers(const QByteArray& signal) const;
    QObject* child(const QByteArray& name, QObject* subject) const;
    const Reentry* reentry(const QByteArray& what) const;
};

template <typename T> class RowOf {
public:
    using Subject = T;

    explicit RowOf(std::function<T*(Case&)> make)
    {
        m_row.meta = &T::staticMetaObject;
        m_row.make = [make](Case& c) { c.setSubject(make(c)); };
    }

    /** signal as QMetaMethod::methodSignature() spells it: "SignalClickedItem(int)". */
    RowOf& drive(const char* signal, std::function<void(Case&, T*)> run) { return drive({ signal }, std::move(run)); }
    RowOf& drive(std::initializer_list<const char*> signalList, std::function<void(Case&, T*)> run)
    {
        for (const char* signal : signalList)
            via(signal, nullptr, run);
        return *this;
    }
    /** The same other way to each of the signals. */
    RowOf& via(std::initializer_list<const char*> signalList, const char* how, std::function<void(Case&, T*)> run)
    {
        for (const char* signal : signalList)
            via(signal, how, run);
        return *this;
    }
    /** Another way to the signal, named how; the receiver acts at that emission. */
    RowOf& via(const char* signal, const char* how, std::function<void(Case&, T*)> run, int emission = 1)
    {
        Drive drive;
        drive.signal = signal;
        drive.how = how;
        drive.emission = emission;
        drive.run = [run](Case& c) {
            if (T* subject = qobject_cast<T*>(c.subject()))
                run(c, subject);
        };
        m_row.drives.append(drive);
        return *this;
    }
    /**
     * The last drive's signal comes from inside Qt's own handling of an event that goes on with
     * the sender afterwards (a resize): deleting it at once cannot be survived by anyone, so the
     * receivers delete it only later, and delete what it points at, but for the referents named.
     */
    RowOf& noDeletionDuring(const char* reason, std::initializer_list<const char*> referents = {})
    {
        m_row.drives.last().noDeletionReason = reason;
        for (const char* referent : referents)
            m_row.drives.last().undeletableReferents.append(QByteArray(referent));
        return *this;
    }
    RowOf& unreachable(const char* signal, const char* reason)
    {
        m_row.unreachable.append({ QByteArray(signal), QByteArray(reason) });
        return *this;
    }
    /** Names of the objects make() passes to Case::refer(). */
    RowOf& refers(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_row.referents.append(QByteArray(name));
        return *this;
    }
    /** make() passes Case::setReset() a way to reset the subject's model. */
    RowOf& resets()
    {
        m_row.resettable = true;
        return *this;
    }
    /** The subject has no parent for a receiver to delete (a top-level window, a scene's item). */
    RowOf& unparented()
    {
        m_row.parented = false;
        return *this;
    }
    /** A child the subject hands out through a public getter, which a receiver may delete. */
    RowOf& child(const char* name, std::function<QObject*(T*)> getter)
    {
        m_row.children.append({ QByteArray(name), [getter](QObject* subject) -> QObject* {
                                   T* typed = qobject_cast<T*>(subject);
                                   return typed ? getter(typed) : nullptr;
                               } });
        return *this;
    }
    /** A receiver of any of the row's signals calls the subject's own API: what it does, and how. */
    RowOf& reenter(const char* what, std::function<void(Case&, T*)> call)
    {
        return reenterAt(QByteArray(), what, [call](Case& c, T* subject, void**) { call(c, subject); });
    }
    /** A receiver of that signal calls the subject's own API, with the signal's arguments. */
    RowOf& reenterAt(const QByteArray& signal, const char* what, std::function<void(Case&, T*, void**)> call)
    {
        m_row.reentries.append({ signal, QByteArray(what), [call](Case& c, QObject* subject, void** arguments) {
                                    if (T* typed = qobject_cast<T*>(subject))
                                        call(c, typed, arguments);
                                } });
        return *this;
    }
    /**
     * What a user would see, compared with what it should be, after each case while the subject
     * lives: the rows a view shows, the current tab, the page. Written with QtTest's macros.
     */
    RowOf& expect(std::function<void(Case&, T*)> check)
    {
        m_row.expect = [check](Case& c) {
            if (T* subject = qobject_cast<T*>(c.subject()))
                check(c, subject);
        };
        return *this;
    }
    /** The public getters, called while the subject lives after each case. */
    RowOf& probe(std::function<void(T*)> getters)
    {
        m_row.probe = [getters](Case& c) {
            if (T* subject = qobject_cast<T*>(c.subject()))
                getters(subject);
        };
        return *this;
    }

    operator Row() const { return m_row; }

private:
    Row m_row;
};

// What a receiver does, at the first emission of its signal.
enum class Action {
    DeleteSender,
    DeleteParent,
    DeleteReferent,
    DeleteChild,
    DeleteLaterInNestedLoop,
    NestedLoop,
    ResetModel,
    Reenter,
    DeleteReferentFirst,
    DeleteChildFirst,
    DriveAndDeleteWindow,
};

QByteArray actionText(Action action, const QByteArray& referent);

/**
 * Makes the row's object, connects a receiver to the drive's signal by its index, runs the drive,
 * and fails when the drive did not emit the signal; drives a subject still alive once more, calls
 * its getters, compares what it shows with what it should, and deletes what is left.
 * DeleteReferentFirst and DeleteChildFirst delete the referent or child first, without a receiver,
 * and then run every drive of the row (drive is -1); DriveAndDeleteWindow runs every drive without
 * a receiver, and the window goes with the object before what it points at. For DeleteChild and
 * Reenter, referent names the child or the re-entry. What the row and its drives make, until the
 * getters run, gets pages of its own in the plain build.
 */
void runCase(const Row& row, int drive, Action action, const QByteArray& referent);

/** Adds one QtTest data row per case of each row: signal and action. */
void addCases(const QVector<Row>& rows);
/** From now on a crash or a sanitizer's report names the case that ran. Called once QtTest runs. */
void nameCrashingCases();
/** The test function's body over addCases()' table. */
void runCurrentCase(const QVector<Row>& rows);

/** The toolkit signals of the class (its own and those of its toolkit bases), clones left out. */
QList<QByteArray> toolkitSignals(const QMetaObject* meta);

// Sending input as a user would, each step checking that its widget still lives: a receiver of
// the press may have deleted it before the release.
void press(QWidget* widget, QPoint position = QPoint(), Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* widget, QPoint position = QPoint(), Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* widget, QPoint position = QPoint(), Qt::MouseButton button = Qt::LeftButton);
void doubleClick(QWidget* widget, QPoint position = QPoint());
/** A move with the left button held, as after press(). */
void dragTo(QWidget* widget, QPoint position = QPoint());
void enter(QWidget* widget);
void leave(QWidget* widget);
/** A key press and release to the widget that has the focus after widget took it. */
void keyToFocus(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/** Ticks the first running timer of the object or its children (of that interval, unless -1), as its time would. */
void tick(QObject* timerOwner, int intervalOrMinusOne = -1);
/** The first descendant of type T with that object name (any, for an empty name). */
template <typename T> T* part(QObject* parent, const QString& objectName = QString()) { return parent ? parent->findChild<T*>(objectName) : nullptr; }
/** Runs posted events, deferred deletes included, and the event loop, until nothing is left to do. */
void settle();

/**
 * Answers every modal dialog and pop-up that a drive opens: a busy dialog when its job is done,
 * any other dialog by reject(), a menu by closing it. A row may answer instead.
 */
void setModalAnswer(std::function<bool(QWidget* modal)> answer);

/**
 * Records each emission of the sender's signal (as SIGNAL() spells it: "2SignalShowPage(uint)"),
 * from before any receiver a case connects, and notes the record under name.
 */
void record(Case& c, QObject* sender, const char* signal, const QByteArray& name);
/** The first argument of the last emission recorded under name; invalid before any. */
QVariant lastRecorded(const Case& c, const QByteArray& name);

/** The first column's texts of the model's top-level rows. */
QStringList rowTexts(const QAbstractItemModel* model);

/** A standard item model of count rows "Row 0", "Row 1", ... in columns columns, each row checkable. */
QStandardItemModel* standardModel(QObject* parent, int count = 6, int columns = 3);
/** Case::setReset() for a standard model: cleared, which resets it. */
void resetsBy(Case& c, QStandardItemModel* model);

}

#endif
