#include "CloudReply.h"

#include <json/json.h>

#include <memory>
#include <string>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool vessaReadCloudResultCode(const QByteArray& reply, QString* code)
{
    // A reply of this service is one flat object: one nested this deep is no answer of it. The
    // reader throws past its limits.
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = 64;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    QString read;
    try {
        if (reader->parse(reply.constData(), reply.constData() + reply.size(), &root, &errors) && root.isObject() && root.isMember("resultCode")) {
            const Json::Value& value = root["resultCode"];
            if (value.isString())
                read = QString::fromStdString(value.asString());
            else if (value.isIntegral())
                read = value.isUInt64() ? QString::number(value.asUInt64()) : QString::number(value.asInt64());
        }
    } catch (const std::exception&) {
        return false;
    }
    *code = read;
    return true;
}

// The reader's type is the one the tool resolves it as.
static_assert(std::is_same<decltype(&vessaReadCloudResultCode), VessaTool::CloudReplyReader>::value, "the module's reader has the type the tool calls");
