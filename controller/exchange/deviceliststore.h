#ifndef ORVANE_DEVICELISTSTORE_H
#define ORVANE_DEVICELISTSTORE_H

// The saved device list where it is kept: the array "DeviceSettingsArray" of the
// application's store (PINs sealed) and the device-list files of the list folder
// (copies of that store, PINs in the clear). Built on the file-format functions of
// devicelistfile.h; the store object is handed in by the caller, which opens it
// afresh for every operation.
//
// What the store holds is remembered between calls (as read or as last written), so
// that saving an unchanged list writes nothing.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "records.h"

class QSettings;

// The outcome of checking a device-list file before its import.
struct ListImportCheck
{
    // The file to import (inside the list folder), once accepted.
    QString path;
    // Empty when the file may be imported, else why not: "unreadable" (missing, a
    // link, damaged or no device list), a size reason code ("tooLarge"),
    // "tooManyDevices", "deviceName" or "deviceEntry".
    QString kind;
    // The reason code of the refusal (inputcheck).
    QString reason;
    // The file opened but is damaged or holds no device list (reported on its own).
    bool damaged = false;

    bool accepted() const { return kind.isEmpty(); }
};

// A value of a device that cannot be saved: the field code ("pin", "port", "address",
// "name") and the reason code of Orvane::inputRefused.
struct EntryRefusal
{
    QString field;
    QString reason;

    bool refused() const { return !reason.isEmpty(); }
};

class DeviceListStore
{
public:
    // `maxDevices`: most devices the application's store keeps (one per device slot).
    explicit DeviceListStore(int maxDevices);

    // ---- What the list takes ----

    // The first value of a device from the device form (`entry` with its name as
    // typed) that cannot be saved, in the order PIN, port, address, DynDNS host,
    // name. The PIN goes into every request's PIN block and the port must not wrap
    // around to another device's port; a device without a name has no key in the
    // list and no file name. `keptName`, the stored name of a device being edited,
    // passes the name check as it is (a suffix may have made it longer).
    static EntryRefusal entryRefusal(const DeviceConnEntry &entry, const QString &keptName = QString());

    // Why the saved device `index` of `names` cannot be renamed to `newName`: "empty",
    // a name refusal (its own name passes as it is), or "taken" by another device
    // (names compare case-sensitively). Empty when it can.
    static QString renameRefusal(const QStringList &names, int index, const QString &newName);

    // `saved` with another address, port and PIN, everything else kept. A sealed PIN that
    // did not open stays while no PIN is given, as an edit keeps it.
    static DeviceConnEntry withConnection(const DeviceConnEntry &saved, const QString &address,
                                          const QString &port, const QString &pin);

    // ---- The list in the application's store ----

    // The saved devices of `store`, names made unique in reading order, at most
    // maxDevices of them. `unopenedPins` receives the number of sealed PINs that did
    // not open (their devices are read with an empty PIN).
    QList<DeviceConnEntry> read(QSettings &store, int *unopenedPins = nullptr);

    // Writes `devices` (PINs sealed) unless the store is known to hold exactly them,
    // then flushes the store. False when the file could not be written (a full disk,
    // say): the next save writes the list again.
    bool save(QSettings &store, const QList<DeviceConnEntry> &devices);

    // True when the store is known to hold exactly `devices`: a save writes nothing.
    bool holds(const QList<DeviceConnEntry> &devices) const { return m_storeHolds && *m_storeHolds == devices; }

    // Appends the devices of the old group "DEVICES" to `devices` (one whose name is
    // there already is left out) and, when the old group held any, empties its lists.
    void migrateLegacy(QSettings &store, QList<DeviceConnEntry> &devices);

    // ---- Device-list files ----

    // Mirrors the store's list keys (isListFileKey) into the list file of `listName`
    // (PINs opened), and takes the keys that identify the installation out of it; a
    // file that holds every value already and none of those keys is not written again. False (and a debug line)
    // when the name is refused or the file cannot be written.
    bool writeListFile(QSettings &store, const QString &listName);

    // Before `devices` are saved: the list file at `path` drops each device of it that
    // `devices` lacks and takes the values `devices` gives the others, in the order of
    // `devices`; it takes no device it lacks (that comes with writeListFile, after the
    // store). Its other keys stay. A file that loses nothing so is not written. False when
    // it could not be written.
    bool narrowListFile(const QString &path, const QList<DeviceConnEntry> &devices);

    // Writes the list file of `listName` afresh from the store: keys of an older file
    // of that name are gone. False when the name is refused or the file cannot be
    // written (an existing file then stays as it was).
    bool exportListFile(QSettings &store, const QString &listName);

    // Why `name` cannot be a list name (the one rule of list names: a file name the user
    // may give, naming a file inside the list folder): a reason code of inputRefused, or
    // an empty text.
    static QString listNameRefusal(const QString &name);

    // True when the list folder holds a list file of `listName` (in any case).
    static bool listFileExists(const QString &listName);

    // True when the store's file bytes `storeBytes` hold its list name whole: the line
    // "Listname=..." of the group "AppSetting", ended by its line end, without a NUL byte.
    static bool storeHoldsListName(const QByteArray &storeBytes);
    // The list in use at the start. The store `store` names it where it holds the name
    // whole; where it cannot (`storeBytes`, its file, cut or zeroed where the name was,
    // emptied, or no name in it), the shell's own record `shellRecord` names it when it
    // is a list name; else, when the store was `damaged`, the list file written last
    // (copies kept of list files left out; "Default.ini" is the list "default"); else
    // "default". `fromStore` tells whether the store named it.
    static QString startListName(QSettings &store, const QByteArray &storeBytes, bool damaged,
        const QString &shellRecord, bool *fromStore);

    // Starts a new, empty list: the store loses its devices (old group included) and
    // keeps `currentListName` as its list name; the file at `path` is written afresh
    // with the store's list keys (isListFileKey) and the list name `fileListName`. False when the
    // file cannot be written (the store is emptied all the same).
    bool startNewList(QSettings &store, const QString &path, const QString &currentListName,
        const QString &fileListName);

    // Checks the list file `fileName` of the list folder before an import.
    static ListImportCheck checkImport(const QString &fileName);

    // Replaces the store's device list (array and old group) by that of the accepted
    // list file at `path`; every other key of the store stays and every other key of
    // the file stays out. Flushes.
    void importList(QSettings &store, const QString &path);

    // Scans the list folder for list files ("*.ini" in any case, files only, in the
    // folder's order). A missing folder leaves the last scan's names (debug line).
    void scanListFolder();
    const QStringList &listFiles() const { return m_listFiles; }

private:
    int m_maxDevices;
    // The list the store's array is known to hold exactly; empty while unknown.
    std::optional<QList<DeviceConnEntry>> m_storeHolds;
    QStringList m_listFiles;
};

#endif // ORVANE_DEVICELISTSTORE_H
