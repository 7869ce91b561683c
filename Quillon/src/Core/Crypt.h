#ifndef QUILLON_CORE_CRYPT_H
#define QUILLON_CORE_CRYPT_H

#include "quillon_export.h"

#include <QByteArray>
#include <QString>

// Triple DES in ECB mode is legacy: it is kept only because devices exchange data in this form.
// Use it for nothing new.
namespace kelui {

/**
 * The data encrypted with three-key triple DES in ECB mode. The key is taken as Latin-1 bytes,
 * 1 to 256 of them: bytes 1-8, 9-16 and 17-24 are the three DES keys (a shorter key is completed
 * with zero bytes, later bytes are ignored). The data is padded with n bytes of value n (1 to 8)
 * to whole blocks. Empty for an empty key or data, a key over 256 bytes or a key with a character
 * outside Latin-1.
 */
QUILLON_EXPORT QByteArray tripleDES_cipher(const QString& key, const QByteArray& data);

/**
 * The ciphertext decrypted under the same key rules, as many bytes as the ciphertext: the
 * padding stays, and its last byte tells how many bytes to drop. Empty for an empty key or
 * data, a key over 256 bytes or with a character outside Latin-1, or a ciphertext that is not a
 * whole number of 8-byte blocks.
 */
QUILLON_EXPORT QByteArray tripleDES_plain(const QString& key, const QByteArray& data);

/** The 20 raw bytes of the SHA-1 digest of the zero-terminated text; empty for a null text. */
QUILLON_EXPORT QByteArray sha1_cipher(const char* text);

}

#endif
