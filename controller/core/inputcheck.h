#ifndef ORVANE_INPUTCHECK_H
#define ORVANE_INPUTCHECK_H

// Checks of the texts and numbers that users and files hand to the controller
// before they reach a device or the store. Each check returns an empty text for
// an accepted value, otherwise the reason code that Orvane::inputRefused carries.
//
// Field codes: "pin", "port", "address", "name", "email", "push",
// "settingsFile", "deviceList" (a list file, its name included). Reason codes: "invalidCharacters", "tooLong",
// "outOfRange", "notANumber", "incomplete", "tooLarge", "unreadable", "empty".

#include <QString>

namespace inputcheck {

// Reason codes.
extern const QString InvalidCharacters;
extern const QString TooLong;
extern const QString OutOfRange;
extern const QString NotANumber;
extern const QString Incomplete;
extern const QString TooLarge;
extern const QString Unreadable;
// A name that is empty or nothing but blanks.
extern const QString Empty;

// Longest PIN and host text accepted.
constexpr int MaxPinLength = 32;
constexpr int MaxAddressLength = 253;

// Settings files above this size are refused unread.
constexpr qint64 MaxImportFileBytes = 16 * 1024 * 1024;
// Device-list files above this size are refused unread: 200 devices with every
// text at its limit need far less.
constexpr qint64 MaxListFileBytes = 1024 * 1024;

// Longest device name the device form takes (its text field's limit).
constexpr int MaxDeviceNameLength = 23;
// Longest device name a list holds: a name of the form's length and the suffix
// ("_" and up to three digits) that the list adds to make it unique.
constexpr int MaxListedDeviceNameLength = MaxDeviceNameLength + 4;

// The PIN travels in every request's PIN block ("$PW$" + PIN + CR LF): no "$",
// no control character (CR and LF included), at most MaxPinLength characters.
QString pinRefusal(const QString &pin);

// A port is a decimal number from 1 to 65535.
QString portRefusal(const QString &port);
// The port of a saved text, or 0 when the text is refused.
int portNumber(const QString &port);

// A host address or name: no blank, no control character, no "$", at most
// MaxAddressLength characters. An empty text is accepted (an unused DynDNS host).
QString addressRefusal(const QString &address);

// A text sent inside a device command: no "$", CR or LF.
QString deviceTextRefusal(const QString &text);

// A name sent to a device (a sensor or output name, from the editor or a settings
// file), and the characters of every device name: no "$", no control character (C0,
// DEL, C1: CR and LF among them), no format character (Unicode category Cf: the
// text-direction overrides, embeddings, isolates and marks, which would show the name
// and any text after it in another order than it stands, the zero-width spaces and
// joiners and the byte-order mark, which make two names that look alike differ), no
// line or paragraph separator (U+2028, U+2029) and no half of a surrogate pair. A
// name of blanks only is taken here (a device shows eight blanks for no name).
QString nameTextRefusal(const QString &name);

// A name the user gives a file of the application's (a device-list file, a device
// settings file): Empty for a name of nothing or blanks only, InvalidCharacters for a
// character that nameTextRefusal refuses other than "$" (a control, format or
// separator character, half of a surrogate pair). What makes a name no single file
// name of its folder ("/", "\\", "..") is safeChildPath()'s to refuse.
QString fileNameRefusal(const QString &name);

// A device name: it becomes part of file names (nightly backup, recording) and of
// device commands, so the characters of nameTextRefusal, no "/" or "\\", not "." and
// no ".." anywhere, at most `maxLength` characters; an empty name or one of blanks
// only is refused as Empty (it would make a hidden file name and shows as nothing).
// The device form, renames, list files, the nightly backup and the recording use it.
QString deviceNameRefusal(const QString &name, int maxLength = MaxDeviceNameLength);

// The size of the file at `path`: TooLarge above `maxBytes`, Unreadable when it is
// no readable regular file.
QString importFileRefusal(const QString &path, qint64 maxBytes = MaxImportFileBytes);

} // namespace inputcheck

#endif // ORVANE_INPUTCHECK_H
