/*
 * Checks that two threads asking for a UiSingleton at the same time get one object, constructed
 * once. The creator enters Counted's constructor, which raises constructions and then waits; the
 * follower waits for that count, sets secondCallerWaiting and calls Instance() while construction
 * is still under way.
 */
#include "Core/UiSingleton.h"

#include "WaitDeadline.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> constructions { 0 };
std::atomic<bool> secondCallerWaiting { false };

class Counted : public kelui::UiSingleton<Counted> {
    // Constructor and destructor are private, so the base needs friendship to make the object.
    friend class kelui::UiSingleton<Counted>;

private:
    Counted()
    {
        ++constructions;
        // Stay in construction until the other thread is about to ask too, so that both calls
        // overlap; bounded, so that a lone caller goes on.
        QElapsedTimer waited;
        waited.start();
        while (!secondCallerWaiting && waited.elapsed() < 5000)
            QThread::yieldCurrentThread();
    }
    ~Counted() override = default;
};

}

class tst_UiSingleton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void threadsArrivingTogetherGetOneObject();
};

void tst_UiSingleton::threadsArrivingTogetherGetOneObject()
{
    Counted* first = nullptr;
    Counted* second = nullptr;
    std::thread creator([&first] { first = &Counted::Instance(); });
    std::thread follower([&second] {
        QElapsedTimer waited;
        waited.start();
        // Lets the creator be the one that constructs. The wait is bounded, so a creator that
        // never gets there cannot hold this thread.
        while (constructions == 0 && waited.elapsed() < 5000)
            QThread::yieldCurrentThread();
        secondCallerWaiting = true;
        second = &Counted::Instance();
    });
    {
        const WaitDeadline deadline("the two threads asking for the singleton");
        creator.join();
        follower.join();
    }

    // Both threads are joined by now, so their plain pointer writes can be read here.
    QVERIFY(first);
    QCOMPARE(second, first);
    QCOMPARE(&Counted::Instance(), first);
    QCOMPARE(constructions.load(), 1);
}

QTEST_GUILESS_MAIN(tst_UiSingleton)
#include "tst_UiSingleton.moc"
