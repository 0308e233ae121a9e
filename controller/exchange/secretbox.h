#ifndef ORVANE_SECRETBOX_H
#define ORVANE_SECRETBOX_H

// Keeps secrets (Wi-Fi passwords, device PINs, the provisioning key) out of the
// clear in the settings store. (The device-list files are exchange files that
// other installations read: they keep the PINs in the clear, owner-only.)
//
// A sealed value is the text "sbx:" followed by the Base64 of
//   nonce (24 random bytes) | libsodium crypto_secretbox_easy(UTF-8 secret)
// (XSalsa20 with a Poly1305 tag), under a 32-byte random key of this
// installation, kept in an owner-only key file of its own (never in the
// settings store).
//
// Values sealed by earlier versions still open: "enc:" followed by the Base64 of
// nonce (16 bytes) | cipher text | tag (16 bytes), the cipher text being the
// secret XORed with a key stream of HMAC-SHA256(encKey, nonce | block counter)
// and the tag the first 16 bytes of HMAC-SHA256(macKey, nonce | cipher text),
// encKey and macKey derived from the same key file. They are sealed again in the
// "sbx:" form when they are next saved. A stored value with neither marker is a
// plain value written by an even older version and is returned as it is.

#include <QByteArray>
#include <QString>

class SecretBox
{
public:
    static const QLatin1String Marker;         // "sbx:"
    static const QLatin1String LegacyMarker;   // "enc:", opened only

    // `keyFile` is created (32 random bytes, owner-only) the first time a
    // secret is sealed; opening never creates it.
    explicit SecretBox(const QString &keyFile);

    // The sealed form of `secret`; an empty secret stays empty. Returns an empty
    // text when the key file cannot be read or written (nothing is stored then).
    QString seal(const QString &secret);

    // The plain secret of a stored value: values without the marker come back
    // unchanged; a sealed value that does not open (other key, damaged) gives an
    // empty text and `ok` false.
    QString open(const QString &stored, bool *ok = nullptr);

    // Sealed in either form.
    static bool isSealed(const QString &stored);

    // The key file that the application uses for its Wi-Fi passwords.
    static QString defaultKeyFile();

private:
    bool loadKey(bool createWhenMissing);
    QString openLegacy(const QString &stored, bool *ok);
    QString m_keyFile;
    QByteArray m_key;
};

#endif // ORVANE_SECRETBOX_H
