/*
 * Copies each recorded call, in index order, into a name and raw argument bytes, which can then be
 * filtered by name or compared with integers encoded by le32.
 */
#ifndef TESTS_SUPPORT_VESSACALLLOG_H
#define TESTS_SUPPORT_VESSACALLLOG_H

#include "vessa/VessaTestControl.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The simulated library's call log, read into values a test can compare.
struct LoggedCall {
    QString name;
    QList<QByteArray> args; // a null QByteArray stands for a null pointer
};

inline QList<LoggedCall> loggedCalls()
{
    QList<LoggedCall> calls;
    const int count = VESSA_Test_CallCount();
    for (int i = 0; i < count; ++i) {
        LoggedCall call;
        char name[64] = {};
        VESSA_Test_CallName(i, name, sizeof name);
        call.name = QString::fromLatin1(name);
        const int argCount = VESSA_Test_CallArgCount(i);
        for (int a = 0; a < argCount; ++a) {
            // The first call passes no buffer and only asks for the length; a negative length
            // marks a null pointer, while 0 gives an empty but non-null array. QByteArray's ==
            // treats the two as equal, so tell them apart with isNull().
            const int length = VESSA_Test_CallArg(i, a, nullptr, 0);
            if (length < 0) {
                call.args.append(QByteArray());
                continue;
            }
            QByteArray bytes(length, '\0');
            VESSA_Test_CallArg(i, a, bytes.data(), unsigned(length));
            call.args.append(bytes);
        }
        calls.append(call);
    }
    return calls;
}

inline QList<LoggedCall> loggedCallsNamed(const QString& name)
{
    QList<LoggedCall> matching;
    for (const LoggedCall& call : loggedCalls()) {
        if (call.name == name)
            matching.append(call);
    }
    return matching;
}

// Lowest byte first: 258 (0x0102) gives 02 01 00 00. Shifting as unsigned makes -1 four ff bytes.
inline QByteArray le32(int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((unsigned(value) >> (8 * i)) & 0xff);
    return bytes;
}

#endif
