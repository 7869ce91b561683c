#include "Core/Crypt.h"

#include "Core/encpy.h"

#include <string.h>

#include <string>

namespace kelui {

namespace {

    // Holds a key's bytes and wipes them when the call is over. A key with a character outside
    // Latin-1 gives no bytes, so that it is refused: toLatin1() would make it "?", and every
    // such key would encrypt alike.
    class KeyBytes {
    public:
        explicit KeyBytes(const QString& key)
        {
            QByteArray latin1 = key.toLatin1();
            if (QString::fromLatin1(latin1.constData(), latin1.size()) == key)
                bytes.assign(latin1.constData(), static_cast<std::string::size_type>(latin1.size()));
            explicit_bzero(latin1.data(), static_cast<size_t>(latin1.size()));
        }
        ~KeyBytes()
        {
            if (!bytes.empty())
                explicit_bzero(&bytes[0], bytes.size());
        }
        KeyBytes(const KeyBytes&) = delete;
        KeyBytes& operator=(const KeyBytes&) = delete;

        std::string bytes;
    };

    std::string toBytes(const QByteArray& data) { return std::string(data.constData(), static_cast<std::string::size_type>(data.size())); }

    QByteArray fromBytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<int>(bytes.size())); }

}

QByteArray tripleDES_cipher(const QString& key, const QByteArray& data)
{
    const KeyBytes keyBytes(key);
    return fromBytes(encpy::des3_encrypt(keyBytes.bytes, toBytes(data)));
}

QByteArray tripleDES_plain(const QString& key, const QByteArray& data)
{
    const KeyBytes keyBytes(key);
    return fromBytes(encpy::des3_decrypt(keyBytes.bytes, toBytes(data)));
}

QByteArray sha1_cipher(const char* text) { return fromBytes(encpy::sha1_digest(text)); }

}
