#ifndef VESSATOOL_RECOVERYFILES_H
#define VESSATOOL_RECOVERYFILES_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace VessaTool {

/**
 * The name of an exported recovery file (device key, GUID, e-mail request): @p directory, a "/"
 * unless it already ends with one, the serial number with every character outside
 * [A-Za-z0-9._-] mapped to "_", "-", the local time as "yyyyMMddhhmm" and @p extension.
 */
QString recoveryExportFileName(const QString& directory, const QString& serialNumber, const QDateTime& time, const QString& extension);

/**
 * Creates @p path owner-only and writes @p bytes into it. An existing file is never replaced or
 * appended to: the call then fails, as it does when the file cannot be written in full (nothing
 * is left behind then).
 */
bool writeOwnerOnlyFile(const QString& path, const QByteArray& bytes);

/**
 * Writes @p bytes as writeOwnerOnlyFile() does, into @p path or, when that name is taken, into the
 * first free one of the same name with "-2", "-3" and so on before its extension. Returns the
 * path written, empty when nothing was written.
 */
QString writeNewOwnerOnlyFile(const QString& path, const QByteArray& bytes);

/**
 * The key of an imported key file, read as text: each carriage return and line feed pair becomes
 * a line feed, every other byte stays, and the carriage returns and line feeds that close the file
 * are dropped. Nothing when it is not a regular file, cannot be read or holds more than 1 MiB; no
 * more than 1 MiB and one byte is read.
 */
std::optional<QByteArray> readKeyFile(const QString& path);

/**
 * The GUID of an imported GUID file: its first @p fieldBytes bytes, up to the first NUL. Nothing
 * when it is not a regular file or cannot be opened.
 */
std::optional<QByteArray> readGuidFile(const QString& path, int fieldBytes);

/**
 * A folder of the user's own for working copies of secret files, created owner-only on first
 * use; empty when it cannot be made private.
 */
QString privateWorkFolder();

/** The folder the recovery choosers start in until the user picks another one. */
QString recoveryStartFolder();

}

#endif
