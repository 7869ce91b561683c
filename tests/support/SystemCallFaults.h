#ifndef TESTS_SUPPORT_SYSTEMCALLFAULTS_H
#define TESTS_SUPPORT_SYSTEMCALLFAULTS_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// Calls of the C library that fail, or stop the process, when a test asks, for the files of one
// folder of the test's own: the code under test calls them as always, and SystemCallFaults.cpp,
// linked into the test, stands in for them (a program's own definitions come before the
// library's). While nothing is asked, and for every other file, each call is passed on unchanged.
// State is per process: a child made with fork() takes what was asked before.
namespace SystemCallFaults {

enum class Call {
    Write, // write() of a file in the folder
    Fsync, // fsync() and fdatasync() of a regular file in the folder (the folder's own flush passes)
    Close, // close() of a file in the folder: the descriptor is closed all the same, as the system does
    Ftruncate, // ftruncate() of a file in the folder
    MakeUnnamed, // openat() with O_TMPFILE in the folder: a file system that makes no unnamed files
};

// The folder whose files the faults hit (every file below it, the folder itself only for
// MakeUnnamed); an empty one, or clear(), asks for nothing.
void setFolder(const QString& folder);

// The next calls fail with @p error, @p times of them (-1: every one), once @p passing more have
// succeeded; for Write, once @p passing more bytes have been written (a write crossing that point
// is cut short there, as a disk that fills up would).
void fail(Call call, int error, qint64 passing = 0, int times = 1);

// The first write to a file in the folder stops the process (SIGSTOP) before it writes anything.
void stopAtFirstWrite();

// Once @p bytes have been written to files in the folder, the next write there stops the process
// (SIGSTOP) before it writes anything; a write crossing that point is cut short there.
void stopAfterWriting(qint64 bytes);

// Runs once, when a lock is next asked for on a file in the folder, before the lock is taken.
void beforeLock(std::function<void()> hook);

void clear();

}

#endif
