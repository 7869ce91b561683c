#include "Core/encpy.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace kelui {
namespace encpy {

    namespace {

        const int blockSize = 8;
        const int des3KeyLength = 24;

        using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

        // Wipes itself on destruction, so that no copy of a key outlives the call.
        class KeyBuffer {
        public:
            explicit KeyBuffer(const std::string& key)
                : m_bytes(maxKeyLength + 1, 0)
            {
                key.copy(reinterpret_cast<char*>(m_bytes.data()), maxKeyLength);
            }
            ~KeyBuffer() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
            KeyBuffer(const KeyBuffer&) = delete;
            KeyBuffer& operator=(const KeyBuffer&) = delete;

            const unsigned char* des3Key() const { return m_bytes.data(); }

        private:
            std::vector<unsigned char> m_bytes;
        };

        bool acceptableKey(const std::string& key) { return !key.empty() && key.size() <= maxKeyLength; }

        // Runs whole blocks through three-key triple DES in ECB mode; the callers pad or check the length.
        std::string des3Blocks(const std::string& key, const std::string& blocks, bool encrypt)
        {
            const KeyBuffer keyBuffer(key);
            CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
            if (!context || !EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, keyBuffer.des3Key(), nullptr, encrypt ? 1 : 0))
                return std::string();
            EVP_CIPHER_CTX_set_padding(context.get(), 0);
            std::string out(blocks.size() + blockSize, '\0');
            int written = 0;
            int finalWritten = 0;
            auto* outBytes = reinterpret_cast<unsigned char*>(&out[0]);
            if (!EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(blocks.data()), static_cast<int>(blocks.size()))
                || !EVP_CipherFinal_ex(context.get(), outBytes + written, &finalWritten)) {
                OPENSSL_cleanse(&out[0], out.size());
                return std::string();
            }
            out.resize(static_cast<std::string::size_type>(written + finalWritten));
            return out;
        }

    }

    std::string des3_encrypt(const std::string& key, const std::string& plain)
    {
        if (!acceptableKey(key) || plain.empty())
            return std::string();
        const auto padding = static_cast<char>(blockSize - plain.size() % blockSize);
        std::string padded = plain;
        padded.append(static_cast<std::string::size_type>(padding), padding);
        std::string cipher = des3Blocks(key, padded, true);
        OPENSSL_cleanse(&padded[0], padded.size());
        return cipher;
    }

    std::string des3_decrypt(const std::string& key, const std::string& cipher)
    {
        // A ciphertext of whole blocks only: completing a torn one would decrypt bytes nobody sent.
        if (!acceptableKey(key) || cipher.empty() || cipher.size() % blockSize != 0)
            return std::string();
        return des3Blocks(key, cipher, false);
    }

    std::string sha1_digest(const char* text)
    {
        if (!text)
            return std::string();
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!EVP_Digest(text, std::char_traits<char>::length(text), digest, &length, EVP_sha1(), nullptr))
            return std::string();
        return std::string(reinterpret_cast<const char*>(digest), length);
    }

    std::string base64_encode(const std::string& bytes)
    {
        if (bytes.empty())
            return std::string();
        using EncodeContext = std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)>;
        EncodeContext context(EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
        if (!context)
            return std::string();
        // Four characters for every three bytes, a line feed for every 64 characters, and room for
        // the last partial line.
        std::string out((bytes.size() + 2) / 3 * 4 + bytes.size() / 48 + 66, '\0');
        auto* outBytes = reinterpret_cast<unsigned char*>(&out[0]);
        int written = 0;
        int finalWritten = 0;
        EVP_EncodeInit(context.get());
        if (!EVP_EncodeUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())))
            return std::string();
        EVP_EncodeFinal(context.get(), outBytes + written, &finalWritten);
        out.resize(static_cast<std::string::size_type>(written + finalWritten));
        if (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    std::string base64_decode(const std::string& input, bool hasLineBreaks)
    {
        // The decoder skips line feeds and reads a single long line alike, so the flag only tells
        // callers' intent.
        static_cast<void>(hasLineBreaks);
        if (input.empty())
            return std::string();
        using EncodeContext = std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)>;
        EncodeContext context(EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
        if (!context)
            return std::string();
        std::string out(input.size() / 4 * 3 + 3, '\0');
        auto* outBytes = reinterpret_cast<unsigned char*>(&out[0]);
        int written = 0;
        int finalWritten = 0;
        EVP_DecodeInit(context.get());
        if (EVP_DecodeUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) < 0
            || EVP_DecodeFinal(context.get(), outBytes + written, &finalWritten) < 0)
            return std::string();
        out.resize(static_cast<std::string::size_type>(written + finalWritten));
        return out;
    }

}
}
