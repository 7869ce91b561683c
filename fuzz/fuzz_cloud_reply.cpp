// The cloud service's reply parser: any body gives a code, no code, or "unreadable", and never
// throws or overruns.
#include "CloudReply.h"

#include <cstdint>

extern "C" bool vessaReadCloudResultCode(const QByteArray& reply, QString* code);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QString code;
    if (vessaReadCloudResultCode(reply, &code))
        (void)code.size();
    return 0;
}
