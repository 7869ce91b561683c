/*
 * Encrypts and decrypts with triple DES, hashes with SHA-1 and converts to and from Base64, all
 * through libcrypto functions looked up at run time. Each public function checks its input first,
 * then gets the function table from libCrypto(); the two DES functions share des3Blocks(), which
 * expects an accepted key and whole blocks. Refused input, a missing library and a failed call all
 * come back as an empty string, so callers can't tell these cases apart. Contexts are held by
 * smart pointers and released on every return path.
 */
#include "Core/encpy.h"

#include "Core/LibraryFunction.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <string.h>

#include <memory>
#include <vector>

namespace kelui {
namespace encpy {

    namespace {

        // Bytes in one DES block; the padding, the length check and the spare room in the output
        // buffer all rest on it.
        const int blockSize = 8;
        const int des3KeyLength = 24;

        // libcrypto, opened at the first crypt call.
        struct LibCrypto {
            // decltype takes each signature from the OpenSSL headers without calling the function,
            // so the pointer types follow the headers compiled against. A function added here also
            // has to be added to the lookup in libCrypto(), or its pointer stays null.
            decltype(&EVP_CIPHER_CTX_new) cipherContextNew;
            decltype(&EVP_CIPHER_CTX_free) cipherContextFree;
            decltype(&EVP_CipherInit_ex) cipherInit;
            decltype(&EVP_CIPHER_CTX_set_padding) cipherSetPadding;
            decltype(&EVP_CipherUpdate) cipherUpdate;
            decltype(&EVP_CipherFinal_ex) cipherFinal;
            decltype(&EVP_des_ede3_ecb) des3Ecb;
            decltype(&EVP_Digest) digest;
            decltype(&EVP_sha1) sha1;
            decltype(&EVP_ENCODE_CTX_new) encodeContextNew;
            decltype(&EVP_ENCODE_CTX_free) encodeContextFree;
            decltype(&EVP_EncodeInit) encodeInit;
            decltype(&EVP_EncodeUpdate) encodeUpdate;
            decltype(&EVP_EncodeFinal) encodeFinal;
            decltype(&EVP_DecodeInit) decodeInit;
            decltype(&EVP_DecodeUpdate) decodeUpdate;
            decltype(&EVP_DecodeFinal) decodeFinal;
        };

        // Null when the library or one of its functions is missing; every helper then refuses.
        const LibCrypto* libCrypto()
        {
            // The initialiser of a local static runs once, even when several threads arrive
            // together, and later calls only read the pointer. A failed load is remembered too: it
            // isn't tried again while the program runs.
            static const LibCrypto* const loaded = []() -> const LibCrypto* {
                // The library stays loaded for the rest of the program.
                static QLibrary library(QStringLiteral("crypto"), OPENSSL_SHLIB_VERSION);
                // Static because the returned pointer refers to it after the lambda has ended.
                static LibCrypto functions {};
                // The chain stops at the first function that isn't found, and a table filled in
                // part is not handed out; callers therefore need to test only the table pointer,
                // not each function.
                const bool complete = resolveLibraryFunction(library, "EVP_CIPHER_CTX_new", functions.cipherContextNew)
                    && resolveLibraryFunction(library, "EVP_CIPHER_CTX_free", functions.cipherContextFree)
                    && resolveLibraryFunction(library, "EVP_CipherInit_ex", functions.cipherInit)
                    && resolveLibraryFunction(library, "EVP_CIPHER_CTX_set_padding", functions.cipherSetPadding)
                    && resolveLibraryFunction(library, "EVP_CipherUpdate", functions.cipherUpdate)
                    && resolveLibraryFunction(library, "EVP_CipherFinal_ex", functions.cipherFinal)
                    && resolveLibraryFunction(library, "EVP_des_ede3_ecb", functions.des3Ecb) && resolveLibraryFunction(library, "EVP_Digest", functions.digest)
                    && resolveLibraryFunction(library, "EVP_sha1", functions.sha1)
                    && resolveLibraryFunction(library, "EVP_ENCODE_CTX_new", functions.encodeContextNew)
                    && resolveLibraryFunction(library, "EVP_ENCODE_CTX_free", functions.encodeContextFree)
                    && resolveLibraryFunction(library, "EVP_EncodeInit", functions.encodeInit)
                    && resolveLibraryFunction(library, "EVP_EncodeUpdate", functions.encodeUpdate)
                    && resolveLibraryFunction(library, "EVP_EncodeFinal", functions.encodeFinal)
                    && resolveLibraryFunction(library, "EVP_DecodeInit", functions.decodeInit)
                    && resolveLibraryFunction(library, "EVP_DecodeUpdate", functions.decodeUpdate)
                    && resolveLibraryFunction(library, "EVP_DecodeFinal", functions.decodeFinal);
                if (!complete)
                    warnLibraryMissing(library);
                return complete ? &functions : nullptr;
            }();
            return loaded;
        }

        using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
        using EncodeContext = std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)>;

        // Wipes itself on destruction, so that no copy of a key outlives the call.
        class KeyBuffer {
        public:
            // The buffer starts as zeros and has its full size from the start, so a key shorter
            // than maxKeyLength is followed by zero bytes. copy() takes at most maxKeyLength bytes
            // and adds no terminator.
            explicit KeyBuffer(const std::string& key)
                : m_bytes(maxKeyLength + 1, 0)
            {
                key.copy(reinterpret_cast<char*>(m_bytes.data()), maxKeyLength);
            }
            // explicit_bzero() is used because a plain memset() just before the memory is freed
            // may be optimised away.
            ~KeyBuffer() { explicit_bzero(m_bytes.data(), m_bytes.size()); }
            // A copy would put the key in a second place in memory.
            KeyBuffer(const KeyBuffer&) = delete;
            KeyBuffer& operator=(const KeyBuffer&) = delete;

            const unsigned char* des3Key() const { return m_bytes.data(); }

        private:
            std::vector<unsigned char> m_bytes;
        };

        // The length counts bytes, not characters. A key that is too long is refused here, since
        // KeyBuffer would otherwise cut it silently.
        bool acceptableKey(const std::string& key) { return !key.empty() && key.size() <= maxKeyLength; }

        // Runs whole blocks through three-key triple DES in ECB mode; the callers pad or check the length.
        std::string des3Blocks(const std::string& key, const std::string& blocks, bool encrypt)
        {
            const LibCrypto* const crypto = libCrypto();
            if (!crypto)
                return std::string();
            const KeyBuffer keyBuffer(key);
            CipherContext context(crypto->cipherContextNew(), crypto->cipherContextFree);
            // ECB mode takes no initialisation vector, hence the null last pointer.
            if (!context || !crypto->cipherInit(context.get(), crypto->des3Ecb(), nullptr, keyBuffer.des3Key(), nullptr, encrypt ? 1 : 0))
                return std::string();
            // Must come before the data. With OpenSSL's own padding on, encryption would append a
            // further block to text des3_encrypt() has already padded, and decryption would check
            // and strip the padding itself.
            crypto->cipherSetPadding(context.get(), 0);
            // OpenSSL may write up to one block more than it is given in an update, hence the
            // spare block; resize() below cuts the result to the bytes written.
            std::string out(blocks.size() + blockSize, '\0');
            int written = 0;
            int finalWritten = 0;
            auto* outBytes = reinterpret_cast<unsigned char*>(&out[0]);
            if (!crypto->cipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(blocks.data()), static_cast<int>(blocks.size()))
                || !crypto->cipherFinal(context.get(), outBytes + written, &finalWritten)) {
                // When decrypting, the buffer may already hold plain text, so it is wiped before
                // it is released.
                explicit_bzero(&out[0], out.size());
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
        // The padding is 1 to 8 bytes, each holding their count: 5 bytes of text get three bytes
        // of value 3, and 8 bytes get a whole block of value 8.
        const auto padding = static_cast<char>(blockSize - plain.size() % blockSize);
        std::string padded = plain;
        padded.append(static_cast<std::string::size_type>(padding), padding);
        std::string cipher = des3Blocks(key, padded, true);
        // The padded copy holds the plain text, so it is overwritten once the cipher text exists.
        explicit_bzero(&padded[0], padded.size());
        return cipher;
    }

    std::string des3_decrypt(const std::string& key, const std::string& cipher)
    {
        // A ciphertext of whole blocks only: completing a torn one would decrypt bytes nobody sent.
        if (!acceptableKey(key) || cipher.empty() || cipher.size() % blockSize != 0)
            return std::string();
        // The padding is not removed: a 5-byte text encrypted above comes back as 8 bytes, ending
        // in three bytes of value 3.
        return des3Blocks(key, cipher, false);
    }

    std::string sha1_digest(const char* text)
    {
        if (!text)
            return std::string();
        const LibCrypto* const crypto = libCrypto();
        if (!crypto)
            return std::string();
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        // Reads up to the terminating null and yields the raw 20 bytes of the digest, not
        // hexadecimal text. An empty text has a digest as well, so an empty result means a null
        // pointer or a failure.
        if (!crypto->digest(text, std::char_traits<char>::length(text), digest, &length, crypto->sha1(), nullptr))
            return std::string();
        return std::string(reinterpret_cast<const char*>(digest), length);
    }

    std::string base64_encode(const std::string& bytes)
    {
        if (bytes.empty())
            return std::string();
        const LibCrypto* const crypto = libCrypto();
        if (!crypto)
            return std::string();
        EncodeContext context(crypto->encodeContextNew(), crypto->encodeContextFree);
        if (!context)
            return std::string();
        // Four characters for every three bytes, a line feed for every 64 characters, and room for
        // the last partial line.
        std::string out((bytes.size() + 2) / 3 * 4 + bytes.size() / 48 + 66, '\0');
        auto* outBytes = reinterpret_cast<unsigned char*>(&out[0]);
        int written = 0;
        int finalWritten = 0;
        crypto->encodeInit(context.get());
        if (!crypto->encodeUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())))
            return std::string();
        // Input that doesn't fill a 48-byte line waits in the context until this call, so short
        // input is written entirely here. It adds its own line feed, and only that last one is
        // dropped below; those between lines of 64 characters stay.
        crypto->encodeFinal(context.get(), outBytes + written, &finalWritten);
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
        const LibCrypto* const crypto = libCrypto();
        if (!crypto)
            return std::string();
        EncodeContext context(crypto->encodeContextNew(), crypto->encodeContextFree);
        if (!context)
            return std::string();
        // Three bytes for every four characters, with three to spare: "TWFu" gets 6 and uses 3.
        std::string out(input.size() / 4 * 3 + 3, '\0');
        auto* outBytes = reinterpret_cast<unsigned char*>(&out[0]);
        int written = 0;
        int finalWritten = 0;
        crypto->decodeInit(context.get());
        // Only a negative result is an error. The update returns 0 when it has reached the end of
        // the data, as after the padding of "TQ==", so testing for zero would reject valid input.
        // The final call fails when a group of four characters is left incomplete.
        if (crypto->decodeUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) < 0
            || crypto->decodeFinal(context.get(), outBytes + written, &finalWritten) < 0)
            return std::string();
        out.resize(static_cast<std::string::size_type>(written + finalWritten));
        return out;
    }

}
}
