#ifndef ORVANE_DEVICELISTFILE_H
#define ORVANE_DEVICELISTFILE_H

// The saved device list in a settings store or a device-list file: plain
// functions over QSettings objects and DeviceConnEntry lists.
//
// Stored form: array "DeviceSettingsArray" (elements numbered from 1 plus the
// element count), keys "ipaddress", "name", "dyndnsAddress", "portnummer",
// "pin", "deviceIsActive" (decimal text) and "saveDeviceName" (boolean).
// Old form: group "DEVICES" with the parallel lists "DeviceIPList",
// "DeviceNameList", "DeviceDynDnsAddressList", "DeviceDynDnsPortList",
// "DevicePinList" (texts) and "DeviceIsActiveList" (integers).
//
// PINs travel in these records and files; nothing here writes one to the log. The
// application's own store keeps them sealed (see readDeviceArray), list files in
// the clear.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "records.h"

class QSettings;
class SecretBox;

// Most devices a list holds (one per device slot of the controller).
constexpr int MaxDeviceListEntries = 200;

// `name` itself when no entry of `taken` equals it (case-sensitive), else the
// first of name_1, name_2, ... that is free.
QString uniqueDeviceName(const QString &name, const QStringList &taken);

// Names of the entries, in list order.
QStringList deviceNames(const QList<DeviceConnEntry> &devices);

// Reads "DeviceSettingsArray" from the root of `store`. Names are made unique
// in reading order (the first of two equal names keeps it). At most
// `maxEntries` elements are taken; `skipped` receives the number left out.
// An element without any key (a damaged element count claims more elements
// than the store holds) is no device and is skipped. An array without its element
// count (a damaged store: cut short, or the count swallowed by a quote or moved by a
// malformed section line) gives the elements it holds that have a name
// (settingsarray::elementCount); where the count is there it is the count, and
// elements above it are not read. `exact` receives whether
// the store holds exactly what writeDeviceArray() writes for the devices read
// (no name made unique, no other key, no element left out, every value in its
// written form), so that writing them back would change nothing.
//
// With `box` (the application's own store) PINs are kept sealed: a sealed PIN is
// opened, one that does not open gives an empty `pin` and its stored text in
// `unopenedPin` (`unopened` counts them), and a PIN in the clear (an earlier
// version) is read as it is but makes `exact` false, so the next save seals it.
// Without `box` (list files) PINs stand in the clear.
QList<DeviceConnEntry> readDeviceArray(QSettings &store, int maxEntries, int *skipped = nullptr,
    bool *exact = nullptr, SecretBox *box = nullptr, int *unopened = nullptr);

// Writes `devices` as "DeviceSettingsArray" at the root of `store`. With `box`
// every PIN is sealed (an empty PIN stays empty; an unopened one is written back
// as it was stored; a PIN that cannot be sealed, the key file being unwritable,
// stays in the clear rather than being lost).
void writeDeviceArray(QSettings &store, const QList<DeviceConnEntry> &devices, SecretBox *box = nullptr);

// True for a key that a device-list file carries: the device list (array
// "DeviceSettingsArray", old group "DEVICES") and the list's own name
// ("AppSetting/Listname"). The other keys of the application's store stay out of
// list files, which other installations read: the provisioning host and its sealed
// key, the push identifier and the application's own settings.
bool isListFileKey(const QString &key);

// True for a key that identifies the installation (group "Provisioning",
// "AppSetting/FireBaseID"); earlier versions copied them into list files.
bool isInstallationKey(const QString &key);

// The list keys of `store` (at its root, isListFileKey) with their values, the PINs
// of "DeviceSettingsArray" opened with `box` (a PIN that does not open is left
// empty): what a device-list file holds for the store.
QVariantMap listFileValues(QSettings &store, SecretBox &box);

// True when `to` already holds every key of `values` with the same value.
bool holdsAllValues(const QVariantMap &values, QSettings &to);

// Appends the devices of the old group "DEVICES" of `store` to `devices`,
// skipping a device whose name is already in the list (migrated ones included)
// and stopping at `maxEntries` devices. Lists shorter than "DeviceIPList" give
// empty texts and an enabled device for their missing elements. Returns the
// number of devices appended; `legacyFound` tells whether any old device existed.
int appendLegacyDevices(QSettings &store, QList<DeviceConnEntry> &devices, int maxEntries,
    bool *legacyFound = nullptr);

// The keys of a device-list file that an import takes besides the devices of
// "DeviceSettingsArray": the six lists of the old group "DEVICES" (as "DEVICES/<list>")
// that the file holds, with their values.
QVariantMap legacyListValues(QSettings &file);

// How many keys of the device-list file `file` an import leaves out: every key that
// is neither one of the seven keys of a counted element of "DeviceSettingsArray", nor
// its element count, nor one of the lists of "DEVICES" (other groups such as
// "AppSetting", keys of elements beyond the count, keys an element does not use).
int foreignListKeyCount(QSettings &file);

// Writes the six lists of group "DEVICES" as empty lists.
void clearLegacyDevices(QSettings &store);

// Documents folder + "/Orvane/": the folder of the device-list files.
QString deviceListFolder();

// The list file of the list `listName` with `extension` in the list folder, or
// an empty text when the name is empty or refused by safeChildPath(). A file of
// the folder whose name differs only in case is the list's file: one list name,
// one file, as a file system that ignores case has it (an exact match comes first).
QString deviceListFilePath(const QString &listName, const QString &extension = QStringLiteral(".ini"));

// True when the file at `path` holds a readable device list: it opens, is UTF-8
// text without NUL bytes, parses without error, and has either the old group
// "DEVICES" or the element count of "DeviceSettingsArray" (empty, or a number of
// 0 or more) with a "name" for every counted element (a cut-off file fails).
bool isReadableDeviceListFile(const QString &path);

// TooLarge when the list file at `path` counts more devices than a list holds
// (element count of the array, or length of the old group's address list).
QString deviceListCountRefusal(const QString &path);

// Checks the devices of the list file at `path` (array and old group) before an
// import: a PIN, port, address or name that inputcheck refuses gives its reason
// code (an empty port is accepted: such a device is shown as failed; a name may
// be as long as a list keeps it, MaxListedDeviceNameLength). Empty when every
// device passes.
QString deviceListEntriesRefusal(const QString &path);

// The names part of deviceListEntriesRefusal: the reason code of the first device
// name of the list file at `path` that inputcheck refuses, empty when every name
// passes.
QString deviceListNamesRefusal(const QString &path);

// True when the files at `a` and `b` both open and hold the same bytes (neither
// empty). Two settings files the settings library wrote from the same keys and
// values are the same bytes.
bool sameFileBytes(const QString &a, const QString &b);



#endif // ORVANE_DEVICELISTFILE_H
