// What several controller tests build on the door to the private state
// (orvanetestaccess.h) and the controller's public slots: views of the device slots
// as lists, saved devices, the shown device, the command queue and the replies of a
// simulated device. Nothing here reaches the private state but through the door.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

#include "commandfixture.h"
#include "devicelistfile.h"
#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestaccess.h"
#include "overviewrow.h"
#include "records.h"
#include "settingsimport.h"

namespace testsetup {

using A = OrvaneTestAccess;

// ---- Views of the device slots ----
// The saved device list as a list of entries (the entries live in the device slots).
class SavedView
{
public:
    explicit SavedView(DeviceSlotList &s) : m_s(s) {}
    SavedView &operator=(const QList<DeviceConnEntry> &list) { m_s.setSavedEntries(list); return *this; }
    int size() const { return m_s.savedCount(); }
    bool isEmpty() const { return m_s.savedCount() == 0; }
    DeviceConnEntry &operator[](int i) { Q_ASSERT(m_s.hasSaved(i)); return m_s.entry(i); }
    const DeviceConnEntry &at(int i) const { Q_ASSERT(m_s.hasSaved(i)); return m_s.entry(i); }
    DeviceConnEntry &first() { return (*this)[0]; }
    DeviceConnEntry &last() { return (*this)[size() - 1]; }
    void append(const DeviceConnEntry &e) { m_s.appendSavedEntry(e); }
    void clear() { m_s.clearSavedEntries(); }
    // The saved list loses its first entry; the slots' records stay by index, as
    // they do when the list is read anew.
    void removeFirst()
    {
        QList<DeviceConnEntry> list = m_s.savedEntries();
        list.removeFirst();
        m_s.setSavedEntries(list);
    }
    void removeLast()
    {
        QList<DeviceConnEntry> list = m_s.savedEntries();
        list.removeLast();
        m_s.setSavedEntries(list);
    }
    QList<DeviceConnEntry> toList() const { return m_s.savedEntries(); }
    operator QList<DeviceConnEntry>() const { return toList(); }

private:
    DeviceSlotList &m_s;
};

// Walks one part (`Part` reads it from a slot) of every device slot.
template <class T, class Part>
class SlotPartIterator
{
public:
    SlotPartIterator(QList<DeviceSlot>::const_iterator it) : m_it(it) {}
    const T &operator*() const { return Part()(*m_it); }
    SlotPartIterator &operator++() { ++m_it; return *this; }
    bool operator!=(const SlotPartIterator &o) const { return m_it != o.m_it; }

private:
    QList<DeviceSlot>::const_iterator m_it;
};

// One part of every device slot, seen as a list indexed like the slots.
template <class T, T DeviceSlot::*Field>
class SlotFieldView
{
public:
    explicit SlotFieldView(DeviceSlotList &s) : m_s(s) {}
    // Slot i takes list[i]; the slots past the end of `list` take the default value,
    // as a shorter list read them.
    SlotFieldView &operator=(const QList<T> &list)
    {
        for (int i = 0; i < m_s.size(); ++i)
            m_s[i].*Field = i < list.size() ? list.at(i) : T();
        return *this;
    }
    int size() const { return m_s.size(); }
    bool isEmpty() const { return m_s.size() == 0; }
    T &operator[](int i) { Q_ASSERT(m_s.contains(i)); return m_s[i].*Field; }
    const T &at(int i) const { Q_ASSERT(m_s.contains(i)); return m_s.at(i).*Field; }
    T value(int i, const T &fallback = T()) const { return m_s.contains(i) ? m_s.at(i).*Field : fallback; }
    QList<T> toList() const
    {
        QList<T> list;
        for (const DeviceSlot &slot : m_s)
            list.append(slot.*Field);
        return list;
    }
    operator QList<T>() const { return toList(); }
    int count(const T &v) const { return int(toList().count(v)); }

    struct Part
    {
        const T &operator()(const DeviceSlot &slot) const { return slot.*Field; }
    };
    using const_iterator = SlotPartIterator<T, Part>;
    const_iterator begin() const { return const_iterator(std::as_const(m_s).begin()); }
    const_iterator end() const { return const_iterator(std::as_const(m_s).end()); }

private:
    DeviceSlotList &m_s;
};

// The records of every slot, seen as a list indexed like the slots (writing one
// builds it; reading one not built yet reads a fresh slot's record).
class RecordView
{
public:
    explicit RecordView(DeviceSlotList &s) : m_s(s) {}
    RecordView &operator=(const QList<DeviceStruct> &list)
    {
        for (int i = 0; i < m_s.size(); ++i)
            m_s[i].record = i < list.size() ? list.at(i) : DeviceStruct();
        return *this;
    }
    int size() const { return m_s.size(); }
    bool isEmpty() const { return m_s.size() == 0; }
    DeviceStruct &operator[](int i) { Q_ASSERT(m_s.contains(i)); return m_s[i].record.edit(); }
    const DeviceStruct &at(int i) const { Q_ASSERT(m_s.contains(i)); return m_s.at(i).record.get(); }
    DeviceStruct value(int i, const DeviceStruct &fallback = DeviceStruct()) const
    {
        return m_s.contains(i) ? m_s.at(i).record.get() : fallback;
    }
    QList<DeviceStruct> toList() const
    {
        QList<DeviceStruct> list;
        for (const DeviceSlot &slot : m_s)
            list.append(slot.record.get());
        return list;
    }
    operator QList<DeviceStruct>() const { return toList(); }

    struct Part
    {
        const DeviceStruct &operator()(const DeviceSlot &slot) const { return slot.record.get(); }
    };
    using const_iterator = SlotPartIterator<DeviceStruct, Part>;
    const_iterator begin() const { return const_iterator(std::as_const(m_s).begin()); }
    const_iterator end() const { return const_iterator(std::as_const(m_s).end()); }

private:
    DeviceSlotList &m_s;
};
using HistoryView = SlotFieldView<DeviceHistoryStruct, &DeviceSlot::history>;

inline SavedView devices(Orvane &o) { return SavedView(A::deviceSlots(o)); }
inline RecordView records(Orvane &o) { return RecordView(A::deviceSlots(o)); }
inline DeviceStruct &record(Orvane &o, int i) { return A::deviceSlots(o)[i].record.edit(); }
inline HistoryView histories(Orvane &o) { return HistoryView(A::deviceSlots(o)); }
// The record of slot `i` stands for what its device said: its state and extra-state
// replies count as read (a settings file is written only from such a record).
inline DeviceStruct &readRecord(Orvane &o, int i)
{
    A::deviceSlots(o).growTo(i + 1);
    A::deviceSlots(o)[i].stateRead = true;
    A::deviceSlots(o)[i].extraStateRead = true;
    return record(o, i);
}
inline SlotFieldView<int, &DeviceSlot::serialNumber> serialNumberList(Orvane &o) { return SlotFieldView<int, &DeviceSlot::serialNumber>(A::deviceSlots(o)); }
inline SlotFieldView<int, &DeviceSlot::pinStatus> pinStatus(Orvane &o) { return SlotFieldView<int, &DeviceSlot::pinStatus>(A::deviceSlots(o)); }
inline int pinStatusOf(Orvane &o, int i) { return pinStatus(o).value(i, -1); }
inline SlotFieldView<int, &DeviceSlot::wlanStatus> wlanStatus(Orvane &o) { return SlotFieldView<int, &DeviceSlot::wlanStatus>(A::deviceSlots(o)); }
inline int wlanStatusOf(Orvane &o, int i) { return wlanStatus(o).value(i, -1); }
inline SlotFieldView<int, &DeviceSlot::deviceStatus> statusClass(Orvane &o) { return SlotFieldView<int, &DeviceSlot::deviceStatus>(A::deviceSlots(o)); }
inline SlotFieldView<int, &DeviceSlot::useDynDns> useDynDns(Orvane &o) { return SlotFieldView<int, &DeviceSlot::useDynDns>(A::deviceSlots(o)); }

// ---- Saved devices ----
// The saved list of an earlier test function is not part of this one.
inline void clearDevices(Orvane &o) { A::deviceSlots(o).clearSavedEntries(); }
// A saved device on this machine (by default enabled, PIN "1234").
inline void addDevice(Orvane &o, const QString &name, quint16 port,
                      const QString &pin = QStringLiteral("1234"), bool enabled = true)
{
    DeviceConnEntry e = loopbackDevice(name, port, pin);
    e.deviceIsActive = enabled ? 1 : 0;
    A::deviceSlots(o).appendSavedEntry(e);
}
// A saved device at any address, optionally with a DynDNS name.
inline void addDeviceAt(Orvane &o, const QString &name, const QString &address, quint16 port,
                        const QString &pin, bool enabled = true, const QString &dynDns = QString())
{
    DeviceConnEntry e;
    e.name = name;
    e.ipaddress = address;
    e.port = QString::number(port);
    e.pin = pin;
    e.dyndnsAddress = dynDns;
    e.deviceIsActive = enabled ? 1 : 0;
    A::deviceSlots(o).appendSavedEntry(e);
}
// A device on a closed local port: a job that starts ends as a time-out.
inline void addClosedPortDevice(Orvane &o)
{
    A::deviceSlots(o).appendSavedEntry(loopbackDevice(QStringLiteral("Teich"), 1, QString()));
}
// Time-outs counted already in this cycle: at 1 or more the device is given up
// after its next attempt, at 0 (and not held back) after two.
inline void setTimeOuts(Orvane &o, int device, int n) { record(o, device).timeOutCounter = n; }
inline void twoAttemptsLeft(Orvane &o, int device)
{
    setTimeOuts(o, device, 0);
    A::scheduler(o).forgetFailures(device);
}
inline void oneAttemptLeft(Orvane &o, int device)
{
    setTimeOuts(o, device, 1);
    A::scheduler(o).forgetFailures(device);
}
inline int indexOf(Orvane &o, const QString &name) { return o.getIndexOfDeviceName(name); }
inline void setDeviceType(Orvane &o, int index, int type) { record(o, index).deviceType = type; }

// The row of device i as a full rebuild of the overview builds it now.
inline QVariantMap fullRow(Orvane &o, int i)
{
    const DeviceSlot &slot = A::deviceSlots(o).at(i);
    overviewrow::SlotState s;
    s.index = i;
    s.readOutCounter = A::rowCursorFor(o, i);
    s.hasWlanStatus = true;
    s.wlanStatus = slot.wlanStatus;
    s.pinStatus = slot.pinStatus;
    s.deviceStatus = slot.deviceStatus;
    s.asked = slot.asked;
    return overviewrow::overviewRecord(slot.entry, &slot.record.get(), s);
}
inline int fullFirmware(Orvane &o, int i)
{
    return A::deviceSlots(o).contains(i) ? A::deviceSlots(o).at(i).record->fw : 0;
}
// The log write address device `i` reported last (its slot is made when missing).
inline int &logWriteAddress(Orvane &o, int i)
{
    A::deviceSlots(o).growTo(i + 1);
    return A::deviceSlots(o)[i].logWriteAddress;
}

// ---- The shown device and window ----
// The user opened the device of slot `index` (-1: none): commands go to it.
inline void openSlot(Orvane &o, int index)
{
    if (index < 0) {
        A::screen(o).openedId = 0;
        return;
    }
    A::deviceSlots(o).growTo(index + 1);
    A::screen(o).openedId = A::deviceSlots(o).at(index).id;
}
// Reads and writes go to the device at `index` only (the cursor stays).
inline void selectSingle(Orvane &o, int index)
{
    A::screen(o).stopReadAll = true;
    A::screen(o).selected = index;
    openSlot(o, index);
}
// Reads and writes go to the device at `index` only.
inline void showOnly(Orvane &o, int index)
{
    A::screen(o).stopReadAll = true;
    A::screen(o).selected = index;
    A::scheduler(o).setCursor(index);
    openSlot(o, index);
}
// The device window polls this one device.
inline void showDevice(Orvane &o, int index)
{
    showOnly(o, index);
    A::screen(o).window = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
}
// The device window shows the simulated device and polls it alone; the state
// reply before the export reported the log's write address.
inline void showSimulatedDevice(Orvane &o, const DeviceSimulator &sim)
{
    A::timers(o).refreshTimer->stop();
    A::deviceSlots(o).setSavedEntries({ loopbackDevice(QStringLiteral("Teich"), sim.port()) });
    record(o, 0).fw = sim.model().firmware;
    record(o, 0).deviceType = sim.model().deviceType;
    showDevice(o, 0);
    A::deviceSlots(o)[0].logWriteAddress = int(sim.model().logWriteAddress);
}
inline void setWindowParameters(Orvane &o, int slot, int span, int historyAddress)
{
    A::screen(o).sensorSlot = slot;
    A::screen(o).span = span;
    A::screen(o).historyAddress = historyAddress;
}

// ---- Polling and command queue ----
// What the refresh timer does at the end of the pause: a polling cycle starts.
inline void cycleStart(Orvane &o) { o.refreshTimerTimeout(); }
// The watchdog intervals of every job handed over from now on.
inline void setWatchdog(Orvane &o, int idleTimeoutMs, int answerDeadlineMs)
{
    A::scheduler(o).setWatchdog(idleTimeoutMs, answerDeadlineMs);
}
// Short enough that a test of failing devices does not wait seconds per failure,
// long enough for the simulator on a loaded machine (it answers in microseconds).
inline void fastWatchdog(Orvane &o) { setWatchdog(o, 500, 1000); }
// The queued commands' bytes and devices, oldest first (copies: change the queue
// through setQueue, clearQueue and A::queueCommand).
inline const QList<QByteArray> queue(Orvane &o)
{
    QList<QByteArray> bytes;
    for (const PollScheduler::Command &c : A::scheduler(o).commands())
        bytes << c.bytes;
    return bytes;
}
inline const QList<int> queueDevices(Orvane &o)
{
    QList<int> devices;
    for (const PollScheduler::Command &c : A::scheduler(o).commands())
        devices << c.device;
    return devices;
}
// Replaces the queue by `commands`, command i for device devices[i].
inline void setQueue(Orvane &o, const QList<QByteArray> &commands, const QList<int> &devices)
{
    A::scheduler(o).clearCommands();
    for (int i = 0; i < commands.size(); ++i)
        A::scheduler(o).appendCommand(commands.at(i), devices.value(i, -1));
}
inline void clearQueue(Orvane &o) { A::scheduler(o).clearCommands(); }
inline void queueForFirst(Orvane &o, const QByteArray &c) { A::queueCommand(o, c, 0); }
// The polling cycle reads only the one device "Pond" on `port`.
inline void pollOnly(Orvane &o, quint16 port)
{
    o.startRefreshTimer(0);
    A::deviceSlots(o).setSavedEntries({ loopbackDevice(QStringLiteral("Pond"), port) });
    showOnly(o, 0);
}
// Saved devices with the given enabled flags; the cursor and the shown
// device on `cursor`, the current slot `slot`. The worker counts as busy,
// so queued commands stay in the queue for inspection.
inline void setUp(Orvane &o, const QList<int> &enabled, int cursor, int slot)
{
    A::deviceSlots(o).setSavedEntries(savedDevices(enabled));
    A::scheduler(o).setCursor(cursor);
    A::screen(o).selected = cursor;
    openSlot(o, cursor);
    A::screen(o).sensorSlot = slot;
    A::busy(o) = true;
    const A::PollFlags flags = A::pollFlags(o);
    flags.keepSocket = false;
    flags.waitForExtraState = false;
    flags.readAgainAfterReply = false;
    A::screen(o).stopReadAll = true;
    flags.ledger.endRun(A::scheduler(o), {});
    A::scheduler(o).clearCommands();
}

// ---- Timers and clocks ----
// Only the steps a test makes: no polling cycle, no one-second tick of its own.
inline void quiet(Orvane &o)
{
    A::timers(o).refreshTimer->stop();
    A::timers(o).oneSecondTimer->stop();
}
// A quiet controller with one device on a closed local port (firmware 180) whose last
// state reply gave the measurement log's write address as the hex word `addressWord`;
// the queue is empty.
inline void closedPortDeviceWithLog(Orvane &o, const QByteArray &addressWord)
{
    quiet(o);
    addClosedPortDevice(o);
    A::scheduler(o).setCursor(0);
    openSlot(o, 0);
    A::stateReply(o, "$DeviceState$1|180\r2|5\rb6|" + addressWord + "\r$End$");
    clearQueue(o);   // the follow-up request of the state reply
}
inline int refreshInterval(Orvane &o) { return A::timers(o).refreshTimer->interval(); }
// The folder of the current list's device settings files (the one the settings file
// screen lists), with its separator.
inline QString settingsFolder(Orvane &o)
{
    return deviceListFolder() + QStringLiteral("Settings/") + o.deviceSettingsFolderName() + QLatin1Char('/');
}
// The clock the nightly backup reads at every one-second tick.
inline void setClock(Orvane &o, const QDateTime *now) { A::settingsImport(o).clock = [now]() { return *now; }; }

// ---- Replies of a simulated device ----
// The replies a poll of the device window brings in.
inline void readDevice(Orvane &o, const SimDeviceModel &m)
{
    A::stateReply(o, devsim::buildStateReply(m));
    A::extraStateReply(o, devsim::buildExtraStateReply(m));
    A::timerTable(o, devsim::buildTimerTableReply(m));
    o.clearCmdBuffer();   // the follow-up request the state reply queues
}

// ---- Sensor texts ----
inline QString sensorV1(Orvane &o, int index, int slot)
{
    QString t[25];
    A::getSensorStrings(o, index, slot, t);
    return t[0];
}

} // namespace testsetup

namespace ts = testsetup;
