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
// A start that found the application's store missing or damaged does not replace the
// current list's file while it holds more devices than the list: a copy of it is kept
// beside it first, and the user is told how to load it.

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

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

    // The current list `listName` has `listDevices` devices after a start that found the
    // application's store missing or damaged: when its list file holds more, a copy of
    // the file is kept beside it ("<file>.kept", ...) and told (listFileKept, queued),
    // once a run.
    void checkListFile(const QString &listName, int listDevices);
    // May the list file at `path` be replaced now? Not by the start's own export
    // (`startExport`) of a list file kept that way, nor at all while no copy of it is kept.
    bool mayReplaceListFile(const QString &path, bool startExport) const;
    // The file the devices of the list file kept are loaded from: its copy, else the list
    // file itself while it was left untouched; empty when nothing was kept.
    QString keptListSource() const;
    // The kept list was loaded: the list file takes the list again.
    void keptListLoaded();

signals:
    void storeDamaged(QString store, QString path, QString copyPath);
    void saveFailed(QString store, QString path);
    void listFileKept(QString listName, QString path, QString copyPath, int devices);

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

    State m_state[2];
    QString m_listPath;
    QString m_listCopy;
    bool m_listGuarded = false;
};

#endif // ORVANE_STOREGUARD_H
