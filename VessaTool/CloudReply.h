#ifndef VESSATOOL_CLOUDREPLY_H
#define VESSATOOL_CLOUDREPLY_H

#include <QByteArray>
#include <QString>

/**
 * The cloud replies' JSON reader, in a module of its own beside the program: the JSON library is
 * needed only once a reply of the cloud service arrives, so the tool loads the module, and the
 * library with it, then (QubboCloudClient), not at start.
 */
namespace VessaTool {

/** The file name of the module, which lives beside the program. */
inline QString cloudReplyModuleName() { return QStringLiteral("libVessaCloudReply.so"); }

/** The name the module's reader is resolved by. */
constexpr const char* cloudReplyReaderName = "vessaReadCloudResultCode";

/**
 * Puts the member "resultCode" of a JSON object reply into @p code as text, an empty text when the
 * reply holds none or is no JSON object. False, @p code untouched, when the reply is nested too
 * deep to be read at all.
 */
using CloudReplyReader = bool (*)(const QByteArray& reply, QString* code);

}

#endif
