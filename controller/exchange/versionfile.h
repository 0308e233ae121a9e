// The version file of the download server and the addresses of the version check:
// plain functions over the file's bytes and the settings' texts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace versionfile {

// Path of the version file and of the installers on the download server.
inline constexpr char FilePath[] = "/downloads/Qwerm/AppVer.txt";
inline constexpr char WindowsDownloadPath[] = "/downloads/App/OrvaneControlApp.zip";
inline constexpr char MacDownloadPath[] = "/downloads/App/OrvaneControlApp.dmg";

// A reply larger than this is no version file: the check stops reading and reads no
// version from it.
inline constexpr qint64 MaxFileBytes = 64 * 1024;

// Hosts used when the settings name none or one that is no host.
inline constexpr char DefaultVersionHost[] = "download.orvane.example";
inline constexpr char DefaultDownloadHost[] = "download.orvane.example";

// The number a version text stands for: the first "." removed, then the decimal
// number at the start of the rest (white space before it skipped, an optional sign,
// the digits up to the first non-digit). No digit at all gives no number.
std::optional<int> versionNumber(const QString &text);

// The version that directly follows `marker` ("WinVersion ", "MacVersion ") in the
// file: the (at most) 4 characters after the first occurrence of the marker, read by
// versionNumber. A file without the marker gives no version.
std::optional<int> versionAfter(const QByteArray &file, const QString &marker);

struct Versions
{
    std::optional<int> windows;
    std::optional<int> mac;
};

// Both versions of a version file.
Versions read(const QByteArray &file);

// The version of `platform` ("windows", "osx") in `versions`; none for other platforms.
std::optional<int> versionFor(const QString &platform, const Versions &versions);

// True when the file names a version for `platform` that is newer (a greater number)
// than `ownVersion` (the application's version text, for example "02.92").
bool updateAvailable(const QString &platform, const Versions &versions, const QString &ownVersion);

// The address a host setting names: a host name or address with an optional port,
// fetched over HTTPS ("https://" in front is allowed). A loopback address may name plain HTTP ("http://127.0.0.1:8080"),
// so a version file can be served on this machine. Anything else (a path, a user
// part, another scheme, an empty text) gives the address of `fallbackHost`.
QUrl serverUrl(const QString &hostSetting, const QString &fallbackHost, const QString &path);

// The installer's address for `platform` on the download host; empty for platforms
// without an installer.
QUrl downloadUrl(const QString &platform, const QString &hostSetting);

} // namespace versionfile
