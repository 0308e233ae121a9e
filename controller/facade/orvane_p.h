#ifndef ORVANE_P_H
#define ORVANE_P_H

// The controller's state: everything an Orvane keeps between two calls, grouped by
// the concern (and source file) that owns it. Only the controller's sources and the
// tests' access door include this header; the screens see orvane.h alone.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimer>

#include <memory>

#include "deviceanswers.h"
#include "deviceslot.h"
#include "commandledger.h"
#include "feederpause.h"
#include "orvane.h"
#include "orvaneenums.h"
#include "pollscheduler.h"
#include "shownreads.h"
#include "records.h"
#include "textpool.h"

class QThread;
class QSettings;

// A name write's device (address, port) and the name it takes.
inline QString nameWriteKey(const DeviceConnEntry &entry)
{
    return entry.ipaddress + QLatin1Char('\n') + entry.dyndnsAddress + QLatin1Char('\n') + entry.port
        + QLatin1Char('\n') + entry.name;
}

class RegisterWriter;
class SettingsImport;
class StoreGuard;
class TcpWorker;
class AlarmLog;
class DeviceListStore;
class ReadoutJob;
class LiveRecording;

// The pause before the first polling cycle: at the start, and when the polling goes on
// after a screen had stopped it.
constexpr int FirstCycleDelayMs = 15000;

struct Orvane::Private
{
    // The timers are children of `owner`, the controller.
    explicit Private(Orvane *owner);
    ~Private();

    // A poll restarts the screens' tick with its long interval (later plain starts take
    // it too) where a screen waits, and starts it nowhere else: the polling cycle has
    // its own timer, and a tick on a screen that waits for nothing would end the
    // cycle's jobs.
    void restartScreensTick();

    // ---- core (orvane_core.cpp)
    // Members in the order the controller keeps them.
    QTimer refreshTimer;
    QTimer oneSecondTimer;
    QTimer buttonDelayTimer;
    // The screens' tick: the shell runs it while a screen waits for its device.
    QTimer qmlRefreshTimer;
    QTimer qmlDelayTimer;
    // The pause before the first polling cycle (FirstCycleDelayMs; the tests' door
    // shortens it for tests that wait for many starts of the polling).
    int firstCycleDelayMs = FirstCycleDelayMs;
    QElapsedTimer elapsedTimer;
    QString notificationText;
    QByteArray currentPayload;
    bool connectionState = false;
    bool saveDataRunning = false;
    int selectedDeviceIndex = 0;
    // The slot id (DeviceSlot::id) of the device the user opened, 0 for none: it follows
    // its device through moves and renames, and a removed device is opened no more.
    quint64 openedDeviceId = 0;
    int useDynDns = 0;

    // Single-device values read only by the legacy getters.
    int serialNo = 0;
    int filterLevelSingle = 0;
    int pondLevelSingle = 0;
    QString lastCleaning;
    QString historyTimes[10];
    QString historyTexts[10];
    int historyPayloads[10] = {};
    int historyCodes[10] = {};
    QString emailAddresses[3];
    QString mobileNames[3];
    Sensoren_Struct sensors[6];

    // One record per device slot (saved entry, device record, history, status
    // entries), indexed like the cursor.
    DeviceSlotList deviceSlots;
    // the texts the records of many devices hold alike, kept once
    TextPool recordTexts;

    bool stopReadAll = false;
    QString firebaseId;
    QString settingsListName;
    bool appInactive = false;
    bool readAgainAfterReply = false;
    int sensorSteckplatzToRead = 0;
    int sensorReadDauer = 0;
    int sensorReadEinheit = 0;
    int historyAddress = 0;


    QSettings *orvaneAppStore = nullptr;
    QSettings *appSettingsStore = nullptr;
    int appLanguage = 0;

    // Sensor-history series: chart points and stored entries.
    QList<QDateTime> sensorPlotTimes;
    QList<double> sensorPlotValue1;
    QList<double> sensorPlotValue2;
    QList<double> sensorPlotValueT;
    QList<QTime> sensorHistoryTimes;
    QList<QDate> sensorHistoryDates;
    QList<float> sensorHistoryValue1;
    QList<float> sensorHistoryValue2;
    QList<float> sensorHistoryValueT;

    bool readDeviceExtraState = false;
    bool keepSocket = false;
    // A kill of the running job waits for the answer to the write or action on its
    // wire (killRunningJob).
    bool killAfterAnswer = false;

    TcpWorker *tcpWorker = nullptr;
    QThread *workerThread = nullptr;
    // The job, its state, the cursor, the command queue and the watchdog intervals.
    PollScheduler scheduler;
    // What became of every command that left the queue, and the pause of all feeders.
    CommandLedger ledger;
    // The reads of the shown device owed to its screen after its accepted actions or a
    // refresh asked while its commands held the job (made by the constructor).
    std::unique_ptr<ShownReads> shownReads;

    // ---- answers (orvane_answers.cpp)
    // The kind of each device's last answer. noteAnswer sets it for device slot
    // `device` (a saved device), ends a PIN refusal in its overview row at any other
    // answer, and says it; forgetAnswer / forgetAllAnswers say Unknown for what they
    // forget.
    DeviceAnswers answers;
    void noteAnswer(Orvane *o, int device, DeviceAnswers::Kind kind);
    void forgetAnswer(Orvane *o, const QString &deviceName);
    void forgetAllAnswers(Orvane *o);

    int orvaneWindow = 0;

    // ---- settings (orvane_settings.cpp)
    // The door of every write into the two stores: damage, its copy, failed writes and
    // the list file a start that lost the store keeps (made with the first store objects).
    StoreGuard *storeGuard = nullptr;
    // The saved list in the device slots is newer than the store's, whose last save of
    // it failed: it is not read back from the store, and the next save writes it whole.
    bool deviceListUnsaved = false;
    // The names that went out to their devices in this run (nameWriteKey): a list loaded
    // since that still asks for one does not send it again; the device form asking anew does.
    QSet<QString> namesWritten;
    // The start's export of the list into its list file waits until the first frame
    // is on screen (it opens every PIN): the shell says when (windowShown), else it
    // runs a while after the start, at the latest when the controller ends.
    bool deferListExport = false;
    bool listExportPending = false;
    // The last count of unopened sealed values reported for each kind.
    QHash<QString, int> reportedUnopenedSecrets;

    // ---- devicelist (orvane_devicelist.cpp)
    // The list in the OrvaneApp store and the list files.
    std::unique_ptr<DeviceListStore> listStore;

    // ---- alarmlog (orvane_alarmlog.cpp)
    std::unique_ptr<AlarmLog> alarmLog;
    // The log holds an alarm the store's last write did not take: it is not read back.
    bool alarmLogUnsaved = false;
    // The profiles hold a change the store's last write did not take (a damaged store
    // held): they are not read back, and the first write that works saves them.
    bool wlanListUnsaved = false;

    // ---- wlanstore (orvane_wlanstore.cpp)
    // The saved profiles and the scanned networks, made at their first use.
    WlanProfileStore *wlanProfileStore = nullptr;

    // ---- polling (orvane_polling.cpp)
    // Single-device mode: the retry of a device whose job failed at once waits until a
    // silent device would have failed, so a refusing device is not contacted in a loop.
    QTimer retryTimer;
    // Worker signals waiting while another one is handled (see handleWorkerEvent).
    int workerEventDepth = 0;
    struct PendingWorkerEvent
    {
        WorkerEvent kind;
        QByteArray reply;
    };
    QList<PendingWorkerEvent> pendingWorkerEvents;

    // ---- commands (orvane_writers.cpp)
    // The setting writers behind the write slots, with their port to the records
    // and the queue (made by the constructor).
    std::unique_ptr<RegisterWriter> registerWriter;
    // The change queued last for `device` waits for the device's answer; `before` is the
    // record before the change (pendingchanges.h).
    void notePendingChange(int device, const DeviceStruct &before, const pendingchanges::Redo &redo);
    // A reply of `device` changed its record as `apply` does: the device's values kept
    // beside its waiting changes take the reply too.
    void replyBesidePending(int device, const std::function<void(DeviceStruct &)> &apply);
    // The change `id` of `device` left the queue. True when its record was put back to
    // the device's values (the change was not confirmed).
    bool settlePendingChange(int device, quint64 id, bool confirmed);

    // ---- statereply (orvane_statereply.cpp)
    // The date the maintenance date of an extra-state reply is compared with;
    // invalid (the default) means the machine's current date.
    QDate stateReplyToday;

    // ---- historyreply (orvane_historyreply.cpp)
    // Device and sensor slot whose recorded values the sensor-history lists hold.
    int sensorHistoryDevice = -1;
    int sensorHistorySlot = -1;
    // The span the stored chart series was read for, and which of its curves it has.
    int sensorPlotSpan = 0;
    bool sensorPlotShowValue2 = false;
    bool sensorPlotShowTemperature = false;

    // ---- dataexchange (orvane_dataexchange.cpp, orvane_dx_*.cpp)
    // The running read-out of the log or the history into its CSV file (orvane_dx_exports.cpp).
    std::unique_ptr<ReadoutJob> readout;
    // The live recording (orvane_dataexchange.cpp).
    std::unique_ptr<LiveRecording> recording;
    // Reading, checking and writing settings files; the nightly backup's day and clock.
    std::unique_ptr<SettingsImport> settingsImport;
    // The Wi-Fi provisioning with the values the user chose, made at its first use.
    ProvisioningClient *provisioningClient = nullptr;

    // ---- versioncheck (orvane_versioncheck.cpp)
    // The check, made at its first use.
    VersionCheck *versionCheck = nullptr;
};

inline int Orvane::cursor() const { return d->scheduler.cursor(); }

#endif // ORVANE_P_H
