#ifndef ORVANE_STOREGUARD_H
#define ORVANE_STOREGUARD_H

// The one door of every write into the two settings stores: the application's store
// (its settings and the saved device list) and the settings store (Wi-Fi profiles and
// alarm log).
//
// A store whose file cannot be read whole is damaged: the settings library reports a
// format error, an array of it lost its count or elements (settingsarray::readInPart),
// or its bytes are no settings file whole (damagedBytes: nothing, zeroes, a cut line).
// What could be read goes on being used. Before anything is written into it, its
// bytes are kept in a copy beside it (damagedcopy.h); while no copy can be kept (a
// full disk, say), nothing is written into it, and every later write tries the copy
// again. The first write after the copy writes every array of the store whole, with
// its count, so the next start finds it whole; a start that kept the copy does that
// write itself (healAtStart), so one damage gives one copy and one notice. Changes made
// while a store is held stay in use and are written with its first write that works:
// single values are kept here (holdValue), what the caller keeps in use beyond them
// (the device list, the alarm log, the Wi-Fi profiles) its writer writes
// (setHeldWriter). A write that fails is said once, until a write works again.
//
// A list file is replaced only where that loses nothing: one that holds a device the
// list read at the start lacks, or holds with other values, is kept first in a list file
// of its own, which the list import offers, and the user is told how to load it. The
// start's own export leaves such a file as it is.

#include <QDate>
#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "records.h"

class QSettings;

class StoreGuard : public QObject
{
    Q_OBJECT

public:
    enum Store { DeviceList, Settings };

    explicit StoreGuard(QObject *parent = nullptr);

    // True when `bytes`, the whole file of a store, is no settings file whole: no byte at
    // all, a NUL byte (what a power loss leaves; the settings library writes none), no
    // line that reads as a section or a key, or a last line without its line end (the
    // library writes whole lines; a cut leaves half of one).
    static bool damagedBytes(const QByteArray &bytes);

    // Looks at `store`, just opened at its root, once a file state: a damaged store is
    // kept in a copy and told (storeDamaged, queued), once a run. `alsoDamaged`: the
    // caller found damage of its own in what was read. The first look remembers whether
    // the store's file was there.
    void look(Store which, QSettings &store, bool alsoDamaged = false);
    bool damaged(Store which) const { return m_state[which].damaged; }
    // Damaged, and no copy of it kept yet: nothing is written into it.
    bool held(Store which) const { return m_state[which].held; }
    // Found missing or damaged at the start (the first look).
    bool lostAtStart(Store which) const { return m_state[which].missingAtStart || m_state[which].damaged; }

    // Before a change is written into `store`: false while the store is damaged and no
    // copy of it can be kept (the change is said once through saveFailed as `kind`:
    // "deviceList", "appSettings" or "settings"). The first write after the copy writes
    // the store's arrays whole. The caller writes and then calls flush().
    bool mayWrite(Store which, QSettings &store, const QString &kind);
    // Writes the store's pending changes, owner-only. A write that failed is said once
    // as `kind` (saveFailed, queued) until a write of the store works again. True when
    // the store was written.
    bool flush(Store which, QSettings &store, const QString &kind);

    // A store found damaged whose copy is kept and that was not written whole since is
    // written whole now (its arrays, held changes, the held writer's part). True when
    // it was written.
    bool healAtStart(Store which, QSettings &store);

    // While `which` is held: the change of `key` ("group/key") is kept here, in use
    // (heldValue), and written by the first write of the store that works.
    void holdValue(Store which, const QString &key, const QVariant &value);
    // The value of `key` held for `which`, when there is one.
    bool heldValue(Store which, const QString &key, QVariant *value) const;
    // Called by every write of `which` that works while the store is damaged, right after
    // its arrays are written whole: writes what the caller keeps in use of the store and
    // did not save yet.
    void setHeldWriter(Store which, std::function<void(QSettings &)> writer);

    // The list the start read from the application's store (devices of the old group
    // included). From then on every list file is looked at before it is first replaced
    // in this run (keepBeforeReplacing). The copies an earlier version kept of list files
    // ("Default.ini.kept", "Default.ini.kept-2"), which the list import does not offer,
    // each get a copy under a list file's name (keptListName, the day they were kept),
    // told once (oldKeptListOffered, queued): not again while a copy holds their bytes
    // or the copies of that day are as many as they (one loaded and changed since keeps
    // its name).
    void setStartList(const QList<DeviceConnEntry> &devices);
    // Before the list file at `path` is replaced: the first time a run is about to replace
    // a file that the run neither wrote nor loaded, the file is compared with the list the
    // start read; when it holds a device that list lacks or holds with another name,
    // address, port, PIN or switch, a copy of it is kept first as a list file of its own
    // (keptListName), and told (listFileKept, queued). A copy of the same bytes kept
    // already (an earlier start's, an earlier version's) is the copy, told all the same:
    // whenever the file holds more than the list, the user hears of it. A copy that
    // could not be made is tried again at every call.
    void keepBeforeReplacing(const QString &path);
    // May the list file at `path` be replaced now? Not a file that holds devices the
    // start's list lacks, by the start's own export (`startExport`), nor at all while no
    // copy of it is kept. (Asks only: keepBeforeReplacing keeps the copies.)
    bool mayReplaceListFile(const QString &path, bool startExport) const;
    // The list file at `path` was written from the list, or loaded into it: it holds the
    // list, and a later write of it loses nothing. (The list told kept stays as told.)
    void listFileHoldsList(const QString &path);
    // The file the devices of the list file told kept last are loaded from: the copy the
    // notice named, else the list file itself (left untouched while no copy is kept);
    // empty when nothing was kept.
    QString keptListSource() const;
    // The kept list was loaded: the list file takes the list again.
    void keptListLoaded();

    // The names of the devices of `file` (a list file's devices) that `list` lacks or
    // holds with another address, DynDNS host, port, PIN or switch: what replacing the
    // file by `list` would lose. Devices are matched by name.
    static QStringList listFileLosses(const QList<DeviceConnEntry> &file, const QList<DeviceConnEntry> &list);
    // The name of the `n`th copy kept of the list file `fileName` on `date`:
    // "Default (kept 2026-12-16).ini", then "Default (kept 2026-12-16) 2.ini" ...
    static QString keptListName(const QString &fileName, const QDate &date, int n);
    // True when `fileName` is a copy kept of the list file `listFileName` (any date).
    static bool isKeptListOf(const QString &fileName, const QString &listFileName);
    // True when `store` (at its root), a store that was there at the start and not empty,
    // lacks the arrays it always holds: the device list of the application's store (or
    // its old group), or the Wi-Fi profiles of a settings store that holds the Wi-Fi
    // values a profile save writes with them. A store cut short before them reads
    // whole but empty.
    static bool lacksItsArrays(Store which, QSettings &store);

signals:
    void storeDamaged(QString store, QString path, QString copyPath);
    void saveFailed(QString store, QString path);
    void listFileKept(QString listName, QString path, QString copyPath, int devices, int listDevices,
        QStringList differing);
    void oldKeptListOffered(QString keptPath, QString copyPath, int devices);

private:
    struct State
    {
        QString kind;                 // "deviceList", "settings"
        QList<QPair<QString, QString>> arrays;   // name and a key every element has
        // The store is written at every start: a file of no byte is not the start's own.
        bool emptyIsDamage = false;
        bool looked = false;
        bool missingAtStart = false;
        bool damaged = false;
        bool held = false;            // damaged, and no copy kept yet
        bool healed = false;          // damaged, and its arrays written whole since
        QString fileState;            // size and time of the file last looked at
        QSet<QString> failed;         // kinds of change told as not saved
        QVariantMap heldValues;       // changed while held, not written yet
        bool heldValuesWritten = false;   // into the store object about to be flushed
        std::function<void(QSettings &)> heldWriter;
    };
    bool keepCopy(State &state, const QString &path);
    void tellUnsaved(State &state, const QString &kind, const QString &path);
    void writeArraysWhole(const State &state, QSettings &store);

    struct ListFile
    {
        bool guarded = false;   // holds devices the start's list lacks or holds otherwise
        QString copy;           // the copy kept of it; empty while none could be kept
    };
    ListFile lookAtListFile(const QString &path);
    void offerOldKeptLists();
    // A copy of the list file `path` kept in `folder` already holding its bytes, if any.
    static QString keptCopyHolding(const QDir &folder, const QString &listFileName, const QString &path);
    // How many copies of the list file `listFileName` kept on `day` are in `folder`.
    static int keptCopiesOfDay(const QDir &folder, const QString &listFileName, const QDate &day);

    State m_state[2];
    QList<DeviceConnEntry> m_startList;
    bool m_startListKnown = false;
    QHash<QString, ListFile> m_listFiles;   // list files looked at or written this run
    QString m_keptPath;                     // the list file told kept last
    QString m_keptCopy;                     // its copy, as told (or made since)
};

#endif // ORVANE_STOREGUARD_H
