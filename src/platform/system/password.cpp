/*
 * Hashes passwords with libsodium's Argon2id and checks typed ones against what is stored. Both
 * methods start the library first; verify() chooses by the stored text's prefix between checking a
 * hash and comparing the text itself.
 */
#include "platform/system/password.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace {

// Can be called before each use: sodium_init() answers 1, not an error, when it has already run.
void start_sodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("the password library cannot start");
}

/// Comparing digests hides the lengths too.
bool equal_in_constant_time(const QByteArray& left, const QByteArray& right)
{
    const auto digest = [](const QByteArray& bytes) {
        std::array<unsigned char, crypto_generichash_BYTES> result{};
        crypto_generichash(result.data(), result.size(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()), nullptr, 0);
        return result;
    };
    // Digests have one fixed length, and sodium_memcmp() takes the same time wherever they differ.
    return sodium_memcmp(digest(left).data(), digest(right).data(), crypto_generichash_BYTES) == 0;
}

} // namespace

QString Password::hash(const QString& password)
{
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    // The result is zero-terminated text that holds a random salt and the cost limits, so verify()
    // needs nothing else. Hashing one password twice gives different texts, so hashes cannot be
    // matched by comparing them.
    std::array<char, crypto_pwhash_STRBYTES> hashed{};
    if (crypto_pwhash_str_alg(hashed.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to hash the password");
    return QString::fromLatin1(hashed.data());
}

bool Password::verify(const QString& typed, const QString& stored)
{
    start_sodium();
    const QByteArray bytes = typed.toUtf8();
    const QByteArray expected = stored.toUtf8();
    if (!expected.startsWith(crypto_pwhash_argon2id_STRPREFIX))
        return equal_in_constant_time(bytes, expected);
    // Hashes the typed password again with the salt and limits read from `expected`; 0 means a
    // match.
    return crypto_pwhash_str_verify(expected.constData(), bytes.constData(), static_cast<std::size_t>(bytes.size())) ==
           0;
}
