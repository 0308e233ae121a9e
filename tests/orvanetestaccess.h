// The tests' one way into the controller's private state: every accessor hands out
// one private member (or a few that belong together) or calls one private function.
// What the tests build on top of it lives in orvanetestsetup.h.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QThread>
#include <QTimer>

#include "orvane.h"
#include "orvane_p.h"
#include "tcpworker.h"

struct OrvaneTestAccess
{
    // ---- Concern objects ----
    // The saved devices and their per-device state.
    static DeviceSlotList &deviceSlots(Orvane &o) { return o.d->deviceSlots; }
    // The polling cycle's bookkeeping: job state, cursor, command queue, failing devices.
    static PollScheduler &scheduler(Orvane &o) { return o.d->scheduler; }
    // The read-out and the live recording (their tests include their headers).
    static ReadoutJob &readout(Orvane &o) { return *o.d->readout; }
    static LiveRecording &recording(Orvane &o) { return *o.d->recording; }
    static SettingsImport &settingsImport(Orvane &o) { return *o.d->settingsImport; }
    static AlarmLog &alarmLog(Orvane &o) { return *o.d->alarmLog; }
    static DeviceListStore &listStore(Orvane &o) { return *o.d->listStore; }
    // the start's list export is still to run
    static bool listExportPending(Orvane &o) { return o.d->listExportPending; }
    static const WlanProfileStore &wlanStore(Orvane &o) { return o.wlanStore(); }
    // The reads owed to the shown device's screen and the pause after its accepted actions.
    static const ShownReads &shownReads(Orvane &o) { return *o.d->shownReads; }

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
    // A read-out of the window shown, part-way through its range (running false: none
    // runs). Defined in the one test that uses it, so that this header does without
    // the job's.
    static void setExport(Orvane &o, bool running, int start, int address, int end);

    // ---- Loose members, by what they belong to ----
    struct Timers
    {
        QTimer *refreshTimer;
        QTimer *oneSecondTimer;
        QTimer *qmlRefreshTimer;
        QTimer *qmlDelayTimer;
        QTimer *buttonDelayTimer;
    };
    // The pause before the first polling cycle, at the start and when the polling goes
    // on after a screen stopped it (15 s in the application). A start pause that runs
    // now is restarted with the new length.
    static void setFirstCycleDelay(Orvane &o, int ms)
    {
        const bool startPauseRuns = o.d->refreshTimer.isActive()
            && o.d->refreshTimer.interval() == o.d->firstCycleDelayMs;
        o.d->firstCycleDelayMs = ms;
        if (startPauseRuns)
            o.d->refreshTimer.start(ms);
    }
    static Timers timers(Orvane &o) { return { &o.d->refreshTimer, &o.d->oneSecondTimer, &o.d->qmlRefreshTimer, &o.d->qmlDelayTimer, &o.d->buttonDelayTimer }; }
    struct Worker
    {
        TcpWorker *tcpWorker;
        QThread *workerThread;
    };
    static Worker worker(Orvane &o) { return { o.d->tcpWorker, o.d->workerThread }; }
    // What the screens asked for: the device shown (alone, when stopReadAll is set),
    // the sensor slot, span and history address of the window, the window itself, the
    // device opened.
    struct Screen
    {
        int &selected;
        bool &stopReadAll;
        int &sensorSlot;
        int &span;
        int &historyAddress;
        int &window;
        bool &appInactive;
        // the slot id of the device the user opened (0: none)
        quint64 &openedId;
    };
    static Screen screen(Orvane &o) { return { o.d->selectedDeviceIndex, o.d->stopReadAll, o.d->sensorSteckplatzToRead, o.d->sensorReadDauer, o.d->historyAddress, o.d->orvaneWindow, o.d->appInactive, o.d->openedDeviceId }; }
    // What the reply handlers leave for the next step of the polling.
    struct PollFlags
    {
        bool &keepSocket;
        bool &waitForExtraState;
        bool &readAgainAfterReply;
        bool &saveDataRunning;
        // the pause of all feeders: its run, kept by the ledger alone
        CommandLedger &ledger;
        // the running job is killed once the answer to its change is in
        bool &killAfterAnswer;
    };
    static PollFlags pollFlags(Orvane &o) { return { o.d->keepSocket, o.d->readDeviceExtraState, o.d->readAgainAfterReply, o.d->saveDataRunning, o.d->ledger, o.d->killAfterAnswer }; }
    struct AppSettings
    {
        int &language;
        QString &listName;
        QString &firebaseId;
        int &useDynDns;
    };
    static AppSettings appSettings(Orvane &o) { return { o.d->appLanguage, o.d->settingsListName, o.d->firebaseId, o.d->useDynDns }; }
    // What the reply handlers keep beside the records: the date an extra-state reply's
    // maintenance date is compared with, the sensor history's first values, the
    // single-device sensors.
    struct Replies
    {
        QDate &today;
        QList<float> &historyValue1;
        Sensoren_Struct *sensors;
    };
    static Replies replies(Orvane &o) { return { o.d->stateReplyToday, o.d->sensorHistoryValue1, o.d->sensors }; }

    // ---- Private functions ----
    static int rowCursorFor(Orvane &o, int i) { return o.rowCursorFor(i); }
    static void queueCommand(Orvane &o, const QByteArray &c, int device) { o.appendCommand(c, device); }
    static void sendQueueHead(Orvane &o) { o.sendDataFromSocketBuffer(); }
    static void tick(Orvane &o) { o.oneSecondTimerTimeout(); }
    // Replies handed straight to the parsers.
    static void stateReply(Orvane &o, const QByteArray &r) { o.ProcessDeviceStateMessage(r); }
    static void extraStateReply(Orvane &o, const QByteArray &r) { o.ProcessDeviceExtraStateMessage(r); }
    static void timerTable(Orvane &o, const QByteArray &r) { o.ProcessTimerTableMessage(r); }
    static void monitor(Orvane &o, const QByteArray &r) { o.ProcessFinsentinelMessage(r); }
    static void history(Orvane &o, const QByteArray &r) { o.ProcessHistoryDataMessage(r); }
    static void sensorData(Orvane &o, const QByteArray &r) { o.ProcessSensorDataMessage(r); }
    static void processData(Orvane &o, const QByteArray &m) { o.ProcessSaveDataMessage(m); }
    static void processHistory(Orvane &o, const QByteArray &m) { o.ProcessSaveHistoryMessage(m); }
    static void replay(Orvane &o) { o.sendSensorDataToHistoryList(); }
    // Details and sensor texts.
    static void refresh(Orvane &o, int index) { o.SendDeviceStatusToUI(index); }
    static void getSensorStrings(Orvane &o, int listIndex, int slot, QString *out)
    {
        o.GetSensorStrings(listIndex, slot, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                           &out[7], &out[8], &out[9], &out[10], &out[11], &out[12], &out[13], &out[14],
                           &out[15], &out[16], &out[17], &out[18], &out[19], &out[20], &out[21], &out[22],
                           &out[23], &out[24]);
    }
    static Sensoren_Struct getSensor(Orvane &o, int slot) { return o.GetSensor(slot); }
    static void getHistoryEntry(Orvane &o, int entry, QString *zeit, QString *text, int *code, int *payload)
    {
        o.GetHistoryEntry(entry, zeit, text, code, payload);
    }
    static QString getEmail(Orvane &o, int index) { return o.GetEmailAddy(index); }
    // Settings and lists.
    static void readDeviceSettingLists(Orvane &o) { o.readDeviceSettingLists(); }
    static void writeAppSettings(Orvane &o) { o.writeAppSettings(); }
};
