#ifndef ORVANE_SECRETBOX_H
#define ORVANE_SECRETBOX_H

// Keeps secrets (Wi-Fi passwords) out of the clear in the settings store.
//
// A sealed value is the text "enc:" followed by the Base64 of
//   nonce (16 random bytes) | cipher text | tag (16 bytes).
// The cipher text is the UTF-8 secret XORed with a key stream of
// HMAC-SHA256(encKey, nonce | block counter); the tag is the first 16 bytes of
// HMAC-SHA256(macKey, nonce | cipher text). encKey and macKey are derived from a
// 32-byte random key of this installation, kept in an owner-only key file of its
// own (never in the settings store).
//
// A stored value without the "enc:" marker is a plain value written by an
// earlier version and is returned as it is, so old stores still read.

#include <QByteArray>
#include <QString>

class SecretBox
{
public:
    static const QLatin1String Marker;   // "enc:"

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

    static bool isSealed(const QString &stored);

    // The key file that the application uses for its Wi-Fi passwords.
    static QString defaultKeyFile();

private:
    bool loadKey(bool createWhenMissing);
    QString m_keyFile;
    QByteArray m_key;
};

#endif // ORVANE_SECRETBOX_H
