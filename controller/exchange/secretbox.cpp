/*
 * Seals short secrets as marked text for the settings store and opens them again, choosing the
 * path by the marker in front of the text. seal() writes only the newer form, while open() takes
 * that form itself, hands the older one to openLegacy() and returns unmarked text untouched. Both
 * paths go through loadKey(), which reads the key file once and keeps the key in m_key. Only
 * sealing may create the key file; opening fails without it.
 */
#include "secretbox.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

#include <sodium.h>

#include "ownerfile.h"

const QLatin1String SecretBox::Marker("sbx:");
const QLatin1String SecretBox::LegacyMarker("enc:");

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 16;   // legacy form
constexpr int kTagSize = 16;     // legacy form
static_assert(kKeySize == crypto_secretbox_KEYBYTES, "the key file holds one secretbox key");

bool sodiumReady()
{
    // The static makes sodium_init() run once, on first use. It returns 1 when the library was
    // already initialised, so any value from 0 up counts as ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    // Qt takes the message first and the key second, the reverse of this helper's own parameters.
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (sodiumReady()) {
        randombytes_buf(bytes.data(), size_t(count));
        return bytes;
    }
    QRandomGenerator *gen = QRandomGenerator::system();
    for (int i = 0; i < count; ++i)
        bytes[i] = char(gen->bounded(256));
    return bytes;
}

QByteArray keyStream(const QByteArray &encKey, const QByteArray &nonce, int length)
{
    QByteArray stream;
    quint32 block = 0;
    while (stream.size() < length) {
        // Each counter value yields 32 bytes. A length of 40 takes counters 0 and 1, 64 bytes, and
        // the surplus is cut off below.
        char counter[4];
        qToBigEndian(block++, counter);
        stream += hmac(encKey, nonce + QByteArray(counter, 4));
    }
    stream.truncate(length);
    return stream;
}

QByteArray xorBytes(QByteArray data, const QByteArray &stream)
{
    // The stream must be at least as long as the data; keyStream() is asked for exactly that
    // length.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ stream[i]);
    return data;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not tell how many leading bytes matched.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

SecretBox::SecretBox(const QString &keyFile)
    : m_keyFile(keyFile)
{
}

QString SecretBox::defaultKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Orvane/wlan-secret.key");
}

bool SecretBox::isSealed(const QString &stored)
{
    return stored.startsWith(Marker) || stored.startsWith(LegacyMarker);
}

bool SecretBox::loadKey(bool createWhenMissing)
{
    // Once loaded, the key stays for the life of the object; a later change of the file goes
    // unnoticed.
    if (m_key.size() == kKeySize)
        return true;
    // A missing key file, or an empty one left by an earlier version's interrupted
    // first run, gets a new key; a key file of any other size is damaged and stays
    // untouched. The key is written whole or not at all (a new file, synced, renamed
    // over): a write that fails leaves no part of a key that would later pass for one.
    if (createWhenMissing && QFileInfo(m_keyFile).size() == 0) {
        if (!writeOwnerOnlyFileWhole(m_keyFile, randomBytes(kKeySize)))
            return false;
    }
    QFile file(m_keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Asking for one byte more than a key exposes a file that is too long: it yields 33 bytes and
    // fails the size test.
    const QByteArray key = file.read(kKeySize + 1);
    if (key.size() != kKeySize)
        return false;
    m_key = key;
    return true;
}

QString SecretBox::seal(const QString &secret)
{
    if (secret.isEmpty())
        return QString();
    // libsodium is tested first, so that no key file is created when nothing could be sealed with
    // it.
    if (!sodiumReady() || !loadKey(true))
        return QString();
    const QByteArray plain = secret.toUtf8();
    // A fresh nonce for each call makes the same secret seal to a different text each time.
    const QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    // An 8-byte secret gives a box of 16 + 8 = 24 bytes; with the nonce that is 48 bytes, or 64
    // Base64 characters after the marker.
    QByteArray box(int(crypto_secretbox_MACBYTES) + plain.size(), Qt::Uninitialized);
    if (crypto_secretbox_easy(reinterpret_cast<unsigned char *>(box.data()),
            reinterpret_cast<const unsigned char *>(plain.constData()), quint64(plain.size()),
            reinterpret_cast<const unsigned char *>(nonce.constData()),
            reinterpret_cast<const unsigned char *>(m_key.constData())) != 0)
        return QString();
    return Marker + QString::fromLatin1((nonce + box).toBase64());
}

QString SecretBox::open(const QString &stored, bool *ok)
{
    if (ok)
        *ok = true;
    if (stored.startsWith(LegacyMarker))
        return openLegacy(stored, ok);
    if (!stored.startsWith(Marker))
        return stored;
    const auto fail = [ok]() {
        if (ok)
            *ok = false;
        return QString();
    };
    const QByteArray blob = QByteArray::fromBase64(stored.mid(Marker.size()).toLatin1());
    const int nonceSize = int(crypto_secretbox_NONCEBYTES);
    const int macSize = int(crypto_secretbox_MACBYTES);
    // The length test keeps the size computed for the plain text from going negative; a blob of
    // exactly 40 bytes passes and stands for an empty text.
    if (blob.size() < nonceSize + macSize || !sodiumReady() || !loadKey(false))
        return fail();
    QByteArray plain(blob.size() - nonceSize - macSize, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
            reinterpret_cast<const unsigned char *>(blob.constData()) + nonceSize,
            quint64(blob.size() - nonceSize),
            reinterpret_cast<const unsigned char *>(blob.constData()),
            reinterpret_cast<const unsigned char *>(m_key.constData())) != 0)
        return fail();
    return QString::fromUtf8(plain);
}

QString SecretBox::openLegacy(const QString &stored, bool *ok)
{
    const QByteArray blob = QByteArray::fromBase64(stored.mid(LegacyMarker.size()).toLatin1());
    if (blob.size() < kNonceSize + kTagSize || !loadKey(false)) {
        if (ok)
            *ok = false;
        return QString();
    }
    const QByteArray nonce = blob.left(kNonceSize);
    const QByteArray cipher = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    const QByteArray tag = blob.right(kTagSize);
    // The tag is checked over nonce and cipher text before anything is decrypted, with a different
    // derived key than the key stream uses.
    if (!sameBytes(tag, hmac(hmac(m_key, "mac"), nonce + cipher).left(kTagSize))) {
        if (ok)
            *ok = false;
        return QString();
    }
    // XOR with the same stream undoes the sealing. `ok` is still true here, as open() set it
    // before calling.
    return QString::fromUtf8(
        xorBytes(cipher, keyStream(hmac(m_key, "enc"), nonce, int(cipher.size()))));
}
