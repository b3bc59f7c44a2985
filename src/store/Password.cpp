/*
 * Hashes passwords and checks typed ones in the background, each time on UTF-8 copies that the
 * task owns. The prefix of the stored text decides whether it is checked as an Argon2id hash or as
 * the older form.
 */
#include "store/Password.h"

#include "core/Error.h"

#include <QCryptographicHash>
#include <sodium.h>

namespace korvane {
namespace {

bool MatchesOlderForm(const QByteArray& stored, const QByteArray& typed)
{
    const auto decoded = QByteArray::fromBase64Encoding(stored, QByteArray::AbortOnBase64DecodingErrors);
    // Digests have one length, so the time taken tells nothing about the password's.
    const QByteArray expected = QCryptographicHash::hash(*decoded, QCryptographicHash::Sha256);
    const QByteArray actual = QCryptographicHash::hash(typed, QCryptographicHash::Sha256);
    // A text that could not be decoded is refused here, whatever the digests say.
    return decoded && sodium_memcmp(expected.constData(), actual.constData(), size_t(actual.size())) == 0;
}

} // namespace

Task<QString> HashPassword(QString password)
{
    return RunInBackground([bytes = password.toUtf8()] {
        char hash[crypto_pwhash_STRBYTES];
        // libsodium must be initialised before use; a repeated call returns 1, so only a negative
        // result is a failure.
        if (sodium_init() < 0 ||
            crypto_pwhash_str_alg(hash, bytes.constData(), size_t(bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
            throw Error("Das Kennwort konnte nicht verschlüsselt werden.");
        // The text includes the salt and the cost settings, so verifying needs nothing else
        // stored.
        return QString::fromLatin1(hash);
    });
}

Task<bool> VerifyPassword(QString stored, QString typed)
{
    return RunInBackground([stored = stored.toUtf8(), typed = typed.toUtf8()] {
        // Without the library no password is accepted, in either form.
        if (sodium_init() < 0)
            return false;
        if (!stored.startsWith(crypto_pwhash_argon2id_STRPREFIX))
            return MatchesOlderForm(stored, typed);
        return crypto_pwhash_str_verify(stored.constData(), typed.constData(), size_t(typed.size())) == 0;
    });
}

} // namespace korvane
