// The tests' one way into the controller's private state: thin accessors that hand
// out references to the members, and a few set-ups several tests share.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <utility>

#include "commandfixture.h"
#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvane_p.h"
#include "overviewrow.h"
#include "records.h"
#include "settingsimport.h"
#include "tcpworker.h"

struct OrvaneTestAccess
{
    // ---- Saved devices and their per-device state ----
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
    
    static DeviceSlotList &deviceSlots(Orvane &o) { return o.d->deviceSlots; }
    static SavedView devices(Orvane &o) { return SavedView(o.d->deviceSlots); }
    static SavedView saved(Orvane &o) { return SavedView(o.d->deviceSlots); }
    static SavedView entries(Orvane &o) { return SavedView(o.d->deviceSlots); }
    static int deviceCount(Orvane &o) { return o.d->deviceSlots.savedCount(); }
    static RecordView records(Orvane &o) { return RecordView(o.d->deviceSlots); }
    static RecordView deviceStructList(Orvane &o) { return RecordView(o.d->deviceSlots); }
    static DeviceStruct &record(Orvane &o, int i) { return o.d->deviceSlots[i].record.edit(); }
    static DeviceStruct &device(Orvane &o, int i) { return o.d->deviceSlots[i].record.edit(); }
    static int recordCount(Orvane &o) { return o.d->deviceSlots.size(); }
    static int serialOf(Orvane &o, int i) { return o.d->deviceSlots.at(i).record->sno; }
    static HistoryView histories(Orvane &o) { return HistoryView(o.d->deviceSlots); }
    static HistoryView deviceHistoryList(Orvane &o) { return HistoryView(o.d->deviceSlots); }
    static SlotFieldView<int, &DeviceSlot::serialNumber> serialNumberList(Orvane &o) { return SlotFieldView<int, &DeviceSlot::serialNumber>(o.d->deviceSlots); }
    static SlotFieldView<int, &DeviceSlot::pinStatus> pinStatus(Orvane &o) { return SlotFieldView<int, &DeviceSlot::pinStatus>(o.d->deviceSlots); }
    static SlotFieldView<int, &DeviceSlot::pinStatus> pinStatusList(Orvane &o) { return pinStatus(o); }
    static int pinStatusOf(Orvane &o, int i) { return pinStatus(o).value(i, -1); }
    static SlotFieldView<int, &DeviceSlot::wlanStatus> wlanStatus(Orvane &o) { return SlotFieldView<int, &DeviceSlot::wlanStatus>(o.d->deviceSlots); }
    static SlotFieldView<int, &DeviceSlot::wlanStatus> deviceWlanStatusList(Orvane &o) { return wlanStatus(o); }
    static int wlanStatusOf(Orvane &o, int i) { return wlanStatus(o).value(i, -1); }
    static SlotFieldView<int, &DeviceSlot::deviceStatus> statusClass(Orvane &o) { return SlotFieldView<int, &DeviceSlot::deviceStatus>(o.d->deviceSlots); }
    static SlotFieldView<int, &DeviceSlot::deviceStatus> deviceStatus(Orvane &o) { return statusClass(o); }
    static SlotFieldView<int, &DeviceSlot::deviceStatus> deviceStatusList(Orvane &o) { return statusClass(o); }
    static SlotFieldView<int, &DeviceSlot::useDynDns> useDynDns(Orvane &o) { return SlotFieldView<int, &DeviceSlot::useDynDns>(o.d->deviceSlots); }
    static SlotFieldView<int, &DeviceSlot::useDynDns> useDynDnsList(Orvane &o) { return useDynDns(o); }
    static int &useDynDnsSetting(Orvane &o) { return o.d->useDynDns; }

    // The saved list of an earlier test function is not part of this one.
    static void clearDevices(Orvane &o) { o.d->deviceSlots.clearSavedEntries(); }
    // A saved device on this machine (by default enabled, PIN "1234").
    static void addDevice(Orvane &o, const QString &name, quint16 port,
                          const QString &pin = QStringLiteral("1234"), bool enabled = true)
    {
        DeviceConnEntry e = loopbackDevice(name, port, pin);
        e.deviceIsActive = enabled ? 1 : 0;
        o.d->deviceSlots.appendSavedEntry(e);
    }
    // A saved device at any address, optionally with a DynDNS name.
    static void addDeviceAt(Orvane &o, const QString &name, const QString &address, quint16 port,
                            const QString &pin, bool enabled = true, const QString &dynDns = QString())
    {
        DeviceConnEntry e;
        e.name = name;
        e.ipaddress = address;
        e.port = QString::number(port);
        e.pin = pin;
        e.dyndnsAddress = dynDns;
        e.deviceIsActive = enabled ? 1 : 0;
        o.d->deviceSlots.appendSavedEntry(e);
    }
    // A device on a closed local port: a job that starts ends as a time-out.
    static void addClosedPortDevice(Orvane &o)
    {
        o.d->deviceSlots.appendSavedEntry(loopbackDevice(QStringLiteral("Teich"), 1, QString()));
    }
    // Time-outs counted already in this cycle: at 1 or more the device is given up
    // after its next attempt, at 0 (and not held back) after two.
    static void setTimeOuts(Orvane &o, int device, int n) { o.d->deviceSlots[device].record.edit().timeOutCounter = n; }
    static void twoAttemptsLeft(Orvane &o, int device)
    {
        setTimeOuts(o, device, 0);
        o.d->scheduler.forgetFailures(device);
    }
    static void oneAttemptLeft(Orvane &o, int device)
    {
        setTimeOuts(o, device, 1);
        o.d->scheduler.forgetFailures(device);
    }
    // Cycles in a row in which the device failed (it is held back while above 0).
    static int failedCycles(Orvane &o, int device) { return o.d->scheduler.failedCycles(device); }
    static void setDeviceType(Orvane &o, int index, int type) { o.d->deviceSlots[index].record.edit().deviceType = type; }
    static int indexOf(Orvane &o, const QString &name) { return o.getIndexOfDeviceName(name); }
    static int indexOfName(Orvane &o, const QString &name) { return o.getIndexOfDeviceName(name); }

    // The row of device i as a full rebuild of the overview builds it now.
    static QVariantMap fullRow(Orvane &o, int i)
    {
        const DeviceSlot &slot = o.d->deviceSlots.at(i);
        overviewrow::SlotState s;
        s.index = i;
        s.readOutCounter = o.rowCursorFor(i);
        s.hasWlanStatus = true;
        s.wlanStatus = slot.wlanStatus;
        s.pinStatus = slot.pinStatus;
        s.deviceStatus = slot.deviceStatus;
        return overviewrow::overviewRecord(slot.entry, &slot.record.get(), s);
    }
    static int fullFirmware(Orvane &o, int i)
    {
        return o.d->deviceSlots.contains(i) ? o.d->deviceSlots.at(i).record->fw : 0;
    }

    // ---- Cursor, shown device and window ----
    static int &readOutCounter(Orvane &o) { return o.d->scheduler.cursorIndex; }
    static int &cursor(Orvane &o) { return o.d->scheduler.cursorIndex; }
    static int &selected(Orvane &o) { return o.d->selectedDeviceIndex; }
    static int &selectedDeviceIndex(Orvane &o) { return o.d->selectedDeviceIndex; }
    static bool &stopReadAll(Orvane &o) { return o.d->stopReadAll; }
    static bool &singleDevice(Orvane &o) { return o.d->stopReadAll; }
    static int &slot(Orvane &o) { return o.d->sensorSteckplatzToRead; }
    static int &sensorSlot(Orvane &o) { return o.d->sensorSteckplatzToRead; }
    static int &span(Orvane &o) { return o.d->sensorReadDauer; }
    static int &historyAddress(Orvane &o) { return o.d->historyAddress; }
    static int &window(Orvane &o) { return o.d->orvaneWindow; }
    static int &orvaneWindow(Orvane &o) { return o.d->orvaneWindow; }
    static bool &appInactive(Orvane &o) { return o.d->appInactive; }
    // Reads and writes go to the device at `index` only (the cursor stays).
    static void selectSingle(Orvane &o, int index)
    {
        o.d->stopReadAll = true;
        o.d->selectedDeviceIndex = index;
    }
    // Reads and writes go to the device at `index` only.
    static void showOnly(Orvane &o, int index)
    {
        o.d->stopReadAll = true;
        o.d->selectedDeviceIndex = index;
        o.d->scheduler.setCursor(index);
    }
    // The device window polls this one device.
    static void showDevice(Orvane &o, int index)
    {
        showOnly(o, index);
        o.d->orvaneWindow = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
    }
    // The device window shows the simulated device and polls it alone; the state
    // reply before the export reported the log's write address.
    static void showSimulatedDevice(Orvane &o, const DeviceSimulator &sim)
    {
        o.d->refreshTimer.stop();
        o.d->deviceSlots.setSavedEntries({ loopbackDevice(QStringLiteral("Teich"), sim.port()) });
        o.d->deviceSlots[0].record.edit().fw = sim.model().firmware;
        o.d->deviceSlots[0].record.edit().deviceType = sim.model().deviceType;
        showDevice(o, 0);
        o.d->deviceSlots[0].logWriteAddress = int(sim.model().logWriteAddress);
    }
    static void setWindowParameters(Orvane &o, int slot, int span, int historyAddress)
    {
        o.d->sensorSteckplatzToRead = slot;
        o.d->sensorReadDauer = span;
        o.d->historyAddress = historyAddress;
    }

    // ---- Polling, worker and command queue ----
    // A job runs (the scheduler is not idle). Set, it stands for a job that runs with
    // nothing on the wire; cleared, for no job at all.
    struct BusyFlag
    {
        PollScheduler &s;
        operator bool() const { return s.busy(); }
        BusyFlag &operator=(bool busy)
        {
            if (!busy)
                s.finishJob();
            else if (!s.busy())
                s.jobState = PollScheduler::State::Running;
            return *this;
        }
    };
    static BusyFlag busy(Orvane &o) { return BusyFlag{ o.d->scheduler }; }
    static BusyFlag workerBusy(Orvane &o) { return BusyFlag{ o.d->scheduler }; }
    static PollScheduler::State jobState(Orvane &o) { return o.d->scheduler.state(); }
    static quint64 jobGeneration(Orvane &o) { return o.d->scheduler.generation(); }
    static bool requestOnWire(Orvane &o) { return o.d->scheduler.requestOnWire(); }
    // The watchdog intervals of every job handed over from now on.
    static void setWatchdog(Orvane &o, int idleTimeoutMs, int answerDeadlineMs)
    {
        o.d->scheduler.setWatchdog(idleTimeoutMs, answerDeadlineMs);
    }
    // Short enough that a test of failing devices does not wait seconds per failure,
    // long enough for the simulator on a loaded machine (it answers in microseconds).
    static void fastWatchdog(Orvane &o) { setWatchdog(o, 500, 1000); }
    static bool &keepSocket(Orvane &o) { return o.d->keepSocket; }
    static bool &readDeviceExtraState(Orvane &o) { return o.d->readDeviceExtraState; }
    static bool &waitForExtraState(Orvane &o) { return o.d->readDeviceExtraState; }
    static bool &feederPausePending(Orvane &o) { return o.d->feederPausePending; }
    static bool &readAgainAfterReply(Orvane &o) { return o.d->readAgainAfterReply; }
    static bool &nextReadIndexPending(Orvane &o) { return o.d->scheduler.nextReadPending; }
    static int &nextReadIndex(Orvane &o) { return o.d->scheduler.nextReadIndex; }
    static QByteArray &pendingFeederCmd(Orvane &o) { return o.d->pendingFeederCmd; }
    // The queued commands' bytes and devices, oldest first (copies: change the queue
    // through setQueue, clearQueue and queueCommand).
    static const QList<QByteArray> queue(Orvane &o)
    {
        QList<QByteArray> bytes;
        for (const PollScheduler::Command &c : o.d->scheduler.commands())
            bytes << c.bytes;
        return bytes;
    }
    static const QList<QByteArray> cmdBuffer(Orvane &o) { return queue(o); }
    static const QList<int> queueDevices(Orvane &o)
    {
        QList<int> devices;
        for (const PollScheduler::Command &c : o.d->scheduler.commands())
            devices << c.device;
        return devices;
    }
    static const QList<int> cmdBufferDevice(Orvane &o) { return queueDevices(o); }
    static void clearQueue(Orvane &o) { o.d->scheduler.clearCommands(); }
    // Replaces the queue by `commands`, command i for device devices[i].
    static void setQueue(Orvane &o, const QList<QByteArray> &commands, const QList<int> &devices)
    {
        o.d->scheduler.clearCommands();
        for (int i = 0; i < commands.size(); ++i)
            o.d->scheduler.appendCommand(commands.at(i), devices.value(i, -1));
    }
    static void queueCommand(Orvane &o, const QByteArray &c, int device) { o.appendCommand(c, device); }
    static void queueForFirst(Orvane &o, const QByteArray &c) { o.appendCommand(c, 0); }
    static void sendQueueHead(Orvane &o) { o.sendDataFromSocketBuffer(); }
    static void cycleStart(Orvane &o) { o.refreshTimerTimeout(); }
    static TcpWorker *worker(Orvane &o) { return o.d->tcpWorker; }
    static QThread *thread(Orvane &o) { return o.d->workerThread; }
    static QThread *workerThread(Orvane &o) { return o.d->workerThread; }
    // The polling cycle reads only the one device "Pond" on `port`.
    static void pollOnly(Orvane &o, quint16 port)
    {
        o.startRefreshTimer(0);
        o.d->deviceSlots.setSavedEntries({ loopbackDevice(QStringLiteral("Pond"), port) });
        o.d->stopReadAll = true;
        o.d->selectedDeviceIndex = 0;
        o.d->scheduler.setCursor(0);
    }
    // Saved devices with the given enabled flags; the cursor and the shown
    // device on `cursor`, the current slot `slot`. The worker counts as busy,
    // so queued commands stay in the queue for inspection.
    static void setUp(Orvane &o, const QList<int> &enabled, int cursor, int slot)
    {
        o.d->deviceSlots.setSavedEntries(savedDevices(enabled));
        o.d->scheduler.setCursor(cursor);
        o.d->selectedDeviceIndex = cursor;
        o.d->sensorSteckplatzToRead = slot;
        busy(o) = true;
        o.d->keepSocket = false;
        o.d->readDeviceExtraState = false;
        o.d->feederPausePending = false;
        o.d->readAgainAfterReply = false;
        o.d->stopReadAll = true;
        o.d->pendingFeederCmd.clear();
        o.d->scheduler.clearCommands();
    }

    // ---- Timers and clocks ----
    static QTimer *refreshTimer(Orvane &o) { return &o.d->refreshTimer; }
    static QTimer *oneSecondTimer(Orvane &o) { return &o.d->oneSecondTimer; }
    static QTimer *qmlRefreshTimer(Orvane &o) { return &o.d->qmlRefreshTimer; }
    static QTimer *qmlDelayTimer(Orvane &o) { return &o.d->qmlDelayTimer; }
    static QTimer *buttonDelayTimer(Orvane &o) { return &o.d->buttonDelayTimer; }
    static LiveRecording &recording(Orvane &o) { return *o.d->recording; }
    static int refreshInterval(Orvane &o) { return o.d->refreshTimer.interval(); }
    static void tick(Orvane &o) { o.oneSecondTimerTimeout(); }
    // Only the steps a test makes: no polling cycle, no one-second tick of its own.
    static void quiet(Orvane &o)
    {
        o.d->refreshTimer.stop();
        o.d->oneSecondTimer.stop();
    }
    // The clock the nightly backup reads at every one-second tick.
    static void setClock(Orvane &o, const QDateTime *now) { o.d->settingsImport->clock = [now]() { return *now; }; }
    static QDate &today(Orvane &o) { return o.d->stateReplyToday; }

    // ---- Data exchange and history ----
    // The read-out and the live recording (their tests include their headers).
    static ReadoutJob &readout(Orvane &o) { return *o.d->readout; }
    // The log write address device `i` reported last (its slot is made when missing).
    static int &logWriteAddress(Orvane &o, int i)
    {
        o.d->deviceSlots.growTo(i + 1);
        return o.d->deviceSlots[i].logWriteAddress;
    }
    static bool &saveDataRunning(Orvane &o) { return o.d->saveDataRunning; }
    // A read-out of the window shown, part-way through its range (running false: none
    // runs). Defined in the one test that uses it, so that this header does without
    // the job's.
    static void setExport(Orvane &o, bool running, int start, int address, int end);
    static QList<float> &historyValue1(Orvane &o) { return o.d->sensorHistoryValue1; }
    static void processData(Orvane &o, const QByteArray &m) { o.ProcessSaveDataMessage(m); }
    static void processHistory(Orvane &o, const QByteArray &m) { o.ProcessSaveHistoryMessage(m); }
    static QString settingsFolder(Orvane &o) { return o.deviceSettingsFolder(); }
    // The replies a poll of the device window brings in.
    static void readDevice(Orvane &o, const SimDeviceModel &m)
    {
        o.ProcessDeviceStateMessage(devsim::buildStateReply(m));
        o.ProcessDeviceExtraStateMessage(devsim::buildExtraStateReply(m));
        o.ProcessTimerTableMessage(devsim::buildTimerTableReply(m));
        o.clearCmdBuffer();   // the follow-up request the state reply queues
    }

    // ---- Replies handed straight to the parsers ----
    static void stateReply(Orvane &o, const QByteArray &r) { o.ProcessDeviceStateMessage(r); }
    static void extraStateReply(Orvane &o, const QByteArray &r) { o.ProcessDeviceExtraStateMessage(r); }
    static void timerTable(Orvane &o, const QByteArray &r) { o.ProcessTimerTableMessage(r); }
    static void monitor(Orvane &o, const QByteArray &r) { o.ProcessFinsentinelMessage(r); }
    static void history(Orvane &o, const QByteArray &r) { o.ProcessHistoryDataMessage(r); }
    static void sensorData(Orvane &o, const QByteArray &r) { o.ProcessSensorDataMessage(r); }
    static void replay(Orvane &o) { o.sendSensorDataToHistoryList(); }

    // ---- Details and sensor texts ----
    static void refresh(Orvane &o, int index) { o.SendDeviceStatusToUI(index); }
    static void getSensorStrings(Orvane &o, int listIndex, int slot, QString *out)
    {
        o.GetSensorStrings(listIndex, slot, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                           &out[7], &out[8], &out[9], &out[10], &out[11], &out[12], &out[13], &out[14],
                           &out[15], &out[16], &out[17], &out[18], &out[19], &out[20], &out[21], &out[22],
                           &out[23], &out[24]);
    }
    static QString sensorV1(Orvane &o, int index, int slot)
    {
        QString t[25];
        getSensorStrings(o, index, slot, t);
        return t[0];
    }
    static Sensoren_Struct getSensor(Orvane &o, int slot) { return o.GetSensor(slot); }
    static Sensoren_Struct *sensors(Orvane &o) { return o.d->sensors; }
    static void getHistoryEntry(Orvane &o, int entry, QString *zeit, QString *text, int *code, int *payload)
    {
        o.GetHistoryEntry(entry, zeit, text, code, payload);
    }
    static QString getEmail(Orvane &o, int index) { return o.GetEmailAddy(index); }

    // ---- Settings, lists and stores ----
    static int &appLanguage(Orvane &o) { return o.d->appLanguage; }
    static int &language(Orvane &o) { return o.d->appLanguage; }
    static QString &listName(Orvane &o) { return o.d->settingsListName; }
    static QString &settingsListName(Orvane &o) { return o.d->settingsListName; }
    static QString &firebaseId(Orvane &o) { return o.d->firebaseId; }
    static const WlanProfileStore &wlanStore(Orvane &o) { return o.wlanStore(); }
    static AlarmLog &alarmLog(Orvane &o) { return *o.d->alarmLog; }
    static DeviceListStore &listStore(Orvane &o) { return *o.d->listStore; }
    static void readDeviceSettingLists(Orvane &o) { o.readDeviceSettingLists(); }
    static void writeAppSettings(Orvane &o) { o.writeAppSettings(); }
};
