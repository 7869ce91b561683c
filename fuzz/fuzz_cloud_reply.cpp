// The cloud service's reply parser: any body gives a code, no code, or "unreadable", and never
// throws or overruns. The reader the tool loads from its module is linked in here.
#include "QubboCloudClient.h"

#include <cstdint>

extern "C" bool vessaReadCloudResultCode(const QByteArray& reply, QString* code);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const std::optional<QString> code = VessaTool::QubboCloudClient::parseResultCode(reply, &vessaReadCloudResultCode);
    if (code)
        (void)code->size();
    return 0;
}
