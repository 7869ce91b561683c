#ifndef QUILLON_CORE_ENCPY_H
#define QUILLON_CORE_ENCPY_H

#include "InternalExport.h"

#include <string>

// Internal to the toolkit: the byte-string work behind the exported crypt helpers (Crypt.h).
// Every function refuses bad input with an empty result.
namespace kelui {
namespace encpy {

    /** Keys of 1 to 256 bytes; bytes past the 24th are ignored, shorter keys are completed with zeros. */
    const std::string::size_type maxKeyLength = 256;

    /** Three-key triple DES, ECB, each block on its own; pads with n bytes of value n (1 to 8). */
    QUILLON_INTERNAL_EXPORT std::string des3_encrypt(const std::string& key, const std::string& plain);
    /** The inverse of des3_encrypt for whole blocks; the padding is left for the caller to strip. */
    QUILLON_INTERNAL_EXPORT std::string des3_decrypt(const std::string& key, const std::string& cipher);
    /** The 20 raw bytes of the SHA-1 digest of the text. */
    QUILLON_INTERNAL_EXPORT std::string sha1_digest(const char* text);
    /** Standard Base64 with a line feed after every 64 characters, none at the end. */
    QUILLON_INTERNAL_EXPORT std::string base64_encode(const std::string& bytes);
    /** Decodes standard Base64; without hasLineBreaks the input is read as one line. */
    QUILLON_INTERNAL_EXPORT std::string base64_decode(const std::string& text, bool hasLineBreaks);

}
}

#endif
