/*
 * Turns version texts into comparable integers and host settings into complete addresses, keeping
 * no state between calls. A downloaded file passes through read() into a pair of optional numbers,
 * from which updateAvailable() picks the platform's one and compares it with the application's
 * own. A missing number stays an empty optional all the way and ends as "no update". Addresses are
 * built by serverUrl(), which swaps an unusable setting for the fallback host instead of reporting
 * an error.
 */
#include "versionfile.h"

#include <QRegularExpression>

namespace versionfile {

std::optional<int> versionNumber(const QString &text)
{
    QString s = text;
    const int dot = s.indexOf(QLatin1Char('.'));
    // Removing the dot makes "02.92" and "0292" both give 292.
    if (dot >= 0)
        s.remove(dot, 1);
    int i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    const int firstDigit = i;
    qint64 value = 0;
    // only ASCII digits count; the text is short, but a long one must not overflow
    while (i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9')) {
        // Keeps the first nine significant digits, so the result is at most 999999999 and fits an
        // int; further digits are passed over without changing the value.
        if (value < 100000000)
            value = value * 10 + (s.at(i).unicode() - '0');
        ++i;
    }
    if (i == firstDigit)
        return std::nullopt;
    return int(negative ? -value : value);
}

std::optional<int> versionAfter(const QByteArray &file, const QString &marker)
{
    const QString text = QString::fromUtf8(file);
    const int at = text.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    // Near the end of the file mid() returns fewer characters or none, and an empty text gives no
    // version. "WinVersion 0293" gives 293.
    return versionNumber(text.mid(at + marker.size(), 4));
}

Versions read(const QByteArray &file)
{
    return {versionAfter(file, QStringLiteral("WinVersion ")),
            versionAfter(file, QStringLiteral("MacVersion "))};
}

std::optional<int> versionFor(const QString &platform, const Versions &versions)
{
    if (platform == QLatin1String("windows"))
        return versions.windows;
    if (platform == QLatin1String("osx"))
        return versions.mac;
    return std::nullopt;
}

bool updateAvailable(const QString &platform, const Versions &versions, const QString &ownVersion)
{
    const std::optional<int> published = versionFor(platform, versions);
    const std::optional<int> own = versionNumber(ownVersion);
    // Equal numbers are no update: published 293 against own "02.92" (292) is true, 292 is false.
    return published && own && *published > *own;
}

namespace {

bool isLoopback(const QString &host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost")
        || host == QLatin1String("[::1]");
}

} // namespace

QUrl serverUrl(const QString &hostSetting, const QString &fallbackHost, const QString &path)
{
    // Anchored at both ends, so a slash, an "@" or a space anywhere fails the match. The only
    // capture is the port's digits, without the colon.
    static const QRegularExpression hostPattern(
        QStringLiteral("^(?:[A-Za-z0-9.-]{1,253}|\\[::1\\])(?::([0-9]{1,5}))?$"));
    QString scheme = QStringLiteral("https");
    QString host = hostSetting.trimmed();
    if (host.startsWith(QLatin1String("http://"))) {
        host = host.mid(7);
        scheme = QStringLiteral("http");
    } else if (host.startsWith(QLatin1String("https://"))) {
        host = host.mid(8);
    }
    const QRegularExpressionMatch m = hostPattern.match(host);
    bool usable = m.hasMatch() && !host.startsWith(QLatin1Char('.')) && !host.startsWith(QLatin1Char('-'));
    // Five digits can still exceed the port range, such as 70000.
    if (usable && m.hasCaptured(1) && m.captured(1).toInt() > 65535)
        usable = false;
    const QString name = usable ? host.left(host.size() - (m.hasCaptured(1) ? m.capturedLength(1) + 1 : 0))
                                : QString();
    // Plain HTTP to another host is not raised to HTTPS on that host; the whole setting is dropped
    // for the fallback.
    if (usable && scheme == QLatin1String("http") && !isLoopback(name))
        usable = false;
    if (!usable) {
        scheme = QStringLiteral("https");
        host = fallbackHost;
    }
    return QUrl(scheme + QStringLiteral("://") + host + path, QUrl::StrictMode);
}

QUrl downloadUrl(const QString &platform, const QString &hostSetting)
{
    const QLatin1String fallback(DefaultDownloadHost);
    if (platform == QLatin1String("windows"))
        return serverUrl(hostSetting, fallback, QLatin1String(WindowsDownloadPath));
    if (platform == QLatin1String("osx"))
        return serverUrl(hostSetting, fallback, QLatin1String(MacDownloadPath));
    return {};
}

} // namespace versionfile
