#include "inputcheck.h"

#include <QFileInfo>

namespace inputcheck {

const QString InvalidCharacters = QStringLiteral("invalidCharacters");
const QString TooLong = QStringLiteral("tooLong");
const QString OutOfRange = QStringLiteral("outOfRange");
const QString NotANumber = QStringLiteral("notANumber");
const QString Incomplete = QStringLiteral("incomplete");
const QString TooLarge = QStringLiteral("tooLarge");
const QString Unreadable = QStringLiteral("unreadable");
const QString Empty = QStringLiteral("empty");

namespace {
bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }
bool isC1Control(QChar c) { return c.unicode() >= 0x80 && c.unicode() <= 0x9f; }

// A character that a name shows nothing of or that moves the text around it: the
// format characters (Unicode category Cf: the text-direction embeddings, overrides,
// isolates and marks, zero-width spaces and joiners, the byte-order mark, the Arabic
// letter mark ...) and the line and paragraph separators U+2028 and U+2029.
bool isInvisibleOrBreaking(char32_t u)
{
    switch (QChar::category(u)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool isBlankOnly(const QString &name)
{
    for (const QChar c : name) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// The characters no name may hold, whatever it names: control characters (C0, DEL,
// C1), the invisible and breaking ones above, and half of a surrogate pair. True when
// `name` holds none.
bool hasOnlyNameCharacters(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (isControl(c) || isC1Control(c))
            return false;
        char32_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(c, name.at(i + 1));
            ++i;
        } else if (c.isSurrogate()) {
            return false;   // half of a pair: no character a device or a file name could hold
        }
        if (isInvisibleOrBreaking(u))
            return false;
    }
    return true;
}
} // namespace

QString pinRefusal(const QString &pin)
{
    for (const QChar c : pin) {
        if (c == QLatin1Char('$') || isControl(c))
            return InvalidCharacters;
    }
    if (pin.size() > MaxPinLength)
        return TooLong;
    return QString();
}

QString portRefusal(const QString &port)
{
    if (port.isEmpty())
        return Incomplete;
    bool sign = false;
    for (int i = 0; i < port.size(); ++i) {
        const QChar c = port.at(i);
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')) && port.size() > 1) {
            sign = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return NotANumber;
    }
    if (sign && port.at(0) == QLatin1Char('-'))
        return OutOfRange;
    // Leading zeros do not change the number; anything longer than five
    // significant digits is out of range without converting it.
    QString digits = sign ? port.mid(1) : port;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() > 5)
        return OutOfRange;
    const int value = digits.toInt();
    if (value < 1 || value > 65535)
        return OutOfRange;
    return QString();
}

int portNumber(const QString &port)
{
    if (!portRefusal(port).isEmpty())
        return 0;
    return port.toInt();
}

QString addressRefusal(const QString &address)
{
    for (const QChar c : address) {
        if (c == QLatin1Char('$') || isControl(c) || c.isSpace())
            return InvalidCharacters;
    }
    if (address.size() > MaxAddressLength)
        return TooLong;
    return QString();
}

QString deviceTextRefusal(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('$') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return InvalidCharacters;
    }
    return QString();
}

QString nameTextRefusal(const QString &name)
{
    if (name.contains(QLatin1Char('$')) || !hasOnlyNameCharacters(name))
        return InvalidCharacters;
    return QString();
}

QString fileNameRefusal(const QString &name)
{
    if (isBlankOnly(name))
        return Empty;
    if (!hasOnlyNameCharacters(name))
        return InvalidCharacters;
    return QString();
}

QString deviceNameRefusal(const QString &name, int maxLength)
{
    // the rule of every name the user gives a file, and the "$" of device commands
    const QString refusal = fileNameRefusal(name);
    if (!refusal.isEmpty())
        return refusal;
    if (name == QLatin1String(".") || name.contains(QLatin1String("..")) || name.contains(QLatin1Char('$')))
        return InvalidCharacters;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return InvalidCharacters;
    }
    if (name.size() > maxLength)
        return TooLong;
    return QString();
}

QString importFileRefusal(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return Unreadable;
    if (info.size() > maxBytes)
        return TooLarge;
    return QString();
}

} // namespace inputcheck
