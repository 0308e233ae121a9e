#ifndef ORVANE_H
#define ORVANE_H

// The application's one backend object, declared once by the QML shell: screens call its slots and
// listen to its signals (orvanesignals.h); its state lies behind `d` (orvane_p.h). One block per
// source file (orvane_<concern>.cpp), each with its own access specifiers: add declarations there.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "orvanesignals.h"
#include "overviewrow.h"
#include "records.h"

class QNetworkReply;
class QSettings;
class ProvisioningClient;
class VersionCheck;
class WlanProfileStore;
struct DeviceSlot;

class Orvane : public OrvaneSignals
{
    Q_OBJECT

public:
    explicit Orvane(QObject *parent = nullptr);
    ~Orvane() override;

    static constexpr int DeviceSlotCount = 200;

    // Tests reach the internal state through this one door.
    friend struct OrvaneTestAccess;

    // >>> core: construction, timers, utility slots (orvane_core.cpp)
public slots:
    void initOrvaneControl();
    void startRefreshTimer(int mSeconds);
    void refreshTimerStop();
    void startButtonDelayTimer();
    void stopButtonDelayTimer();
    void qmlRefreshTimerStart();
    void qmlRefreshTimerStop();
    void qmlDelayTimerStart();
    void qmlDelayTimerStartAction();
    void stopRecording();
    void clearListSlot();
    void make_text(QString text, int duration);
    Orvane *instance();
    int getSecondsFromString(QString Dauer);
    void debugFunction();

    // Mobile-platform hooks: nothing to do on the desktop.
    void updateAndroidNotification();
    void sendAndroidJobFinished();
    void registerAndroidMobile();
    void registerIosMobile();
    void startAndroidWifiScan();
    void checkAndoridPermissions();
    void setAndroidStoragePermissions();
    void mainWindowCompleted();
    void handleGetPowerState(int powerstate);
    void checkFirebaseIdAlarmWindow();
    void checkPowerStateAndroid();

private slots:
    void buttonDelayTimerTimeout();
    void qmlRefreshTimerTimeout();
    void qmlDelayTimerTimeout();
    void setNotification(QString notification);
    QString notification();
    void SetSerialNo(int No);
    void onHostLookUp();
    void onWorkerThreadDestroyed();
    void lookedUp();
    void readAppSettings();
    void onSocketErrorHostNotFound();
    void onSocketMessageReceived();
    void CloseSocket();

private:
    static Orvane *s_instance;

    // The controller's state (orvane_p.h).
    struct Private;
    std::unique_ptr<Private> d;

    // The device slot the polling is at.
    int cursor() const;

    // Queues `command` for the device slot `deviceIndex` (see queueCommand).
    void appendCommand(const QByteArray &command, int deviceIndex);

public:
    // The id of the newest command queued so far (0 before any; one up per command): a
    // screen takes it right after the call that queued its command (see commandFate).
    Q_INVOKABLE double lastCommandId() const;
    // The id of the newest write or action queued so far (0 before any; reads leave it).
    Q_INVOKABLE double lastChangeId() const;
    Q_INVOKABLE int deviceAnswer(const QString &deviceName) const;   // orvane_answers.cpp
    Q_INVOKABLE qint64 deviceAnswerSince(const QString &deviceName) const;
    // <<< core

    // >>> cursor: device cursor and selection (orvane_cursor.cpp)
public slots:
    // The device whose screens the user opened (a name that is no saved device: none): every command,
    // screen read, export and import goes to it; openedDeviceInfo: its "name" and "type" ({}: none).
    void openDevice(QString deviceName);
    void closeDevice();
    QVariantMap openedDeviceInfo() const;
    // Polls one device alone: the one named (opening it), else the opened one, else the first.
    void stopReadAllDevices(QString deviceName = QString());
    void startReadAllDevices();
    void setStopReadAllDevices(bool state);
    bool setNextDeviceToRead();
    QString getIPAddressToRead();
    bool checkReadOutCounterIndex();
    void clearCmdBuffer();
    void clearCommands(const QVariantList &ids); // these queued commands alone (one screen's)
    void sendReadHistoryCmd(int Address);
    void sendReadSensorCmd(int Dauer);
    void setSensorSteckplatzToRead(int Steckplatz);
    void resetReadDeviceExtraState();
    void stopReadDeviceData();
    void onSocketStop();
    void emitOkReceived();
    int getIndexOfDeviceName(QString devicename);
private slots:
    bool GetConnectionState();
    void onSocketConnected();
    void onSocketDisconnected();
    void onSocketError();
private:
    // The first enabled device at index `from` or later, or -1.
    int firstEnabledDeviceFrom(int from) const;
    // <<< cursor

    // >>> settings: application settings store (orvane_settings.cpp)
public slots:
    QVariant getSettingValue(QString group, QString key, QVariant defaultValue = QVariant());
    int getSettingValueInt(QString group, QString key, QVariant defaultValue = 0);
    QString getSettingValueString(QString group, QString key,
        QVariant defaultValue = QStringLiteral(" "));
    void setSettingValue(QString group, QString key, QVariant value);
    void refreshLanguage();
    void setSettingsListName(QString text);
    void checkFirebaseId();
    void handleSendFirebaseId(QString firebaseId);
    void handleAppStorageState(int isGranted);
private slots:
    void writeAppSettings();
    // Re-creates orvaneAppStore and appSettingsStore at their root; call it
    // before every access and never keep either pointer across another call.
    void checkSettingsExist();
private:
    // Every store write passes the store guard (storeguard.h): its leave (application or settings
    // store), then the flush of both. `kind` names a refused write: "deviceList", "appSettings".
    bool mayWriteStore(bool settingsStore, const QString &kind = QStringLiteral("appSettings"));
    bool flushStores(const QString &kind = QStringLiteral("appSettings"));
    // Writes `values` ("group/key") into a store through its guard and flushes it; while the store
    // is held the guard keeps them, in use, for its first write that works (false then).
    bool writeStoreValues(bool settingsStore, const QVariantMap &values);
    // A value of a store as it is in use: a change held by the guard, else the stored one.
    QVariant storeValue(bool settingsStore, const QString &key, const QVariant &defaultValue);
    // What is kept in use of a store beyond single values, written when the store, held
    // while it was damaged, takes a write again.
    void writeHeldLists(bool settingsStore, QSettings &store);
    // The start's list export, held back until the first frame (windowShown).
    void runPendingListExport();
    // Wi-Fi passwords are kept sealed in the stores (see secretbox.h).
    QString sealSecret(const QString &secret);
    QString openSecret(const QString &stored);
    // Emits storedSecretsUnreadable when `count` values of `kind` did not open and
    // that count was not the last one reported for the kind.
    void reportUnopenedSecrets(const QString &kind, int count);
    // <<< settings

    // >>> devicelist: saved device list and list files (orvane_devicelist.cpp; each slot
    // is described where it is defined)
public slots:
    void addDeviceToSettings(QString ipAddress, QString deviceName, QString dyndnsaddress,
        QString dyndnsport, QString devicePin, bool nameSchreiben, bool changeDeviceSettings,
        QString alterName);
    void changeDeviceName(QString ipAddress, QString deviceNameAlt, QString deviceName);
    void replaceDeviceConnection(QString deviceName, QString ipAddress, QString port, QString devicePin);
    QString uniqueDeviceName(QString deviceName, QString alterName);
    void removeDeviceFromSettings(QString ipAddress);
    void enableDisableDevice(QString ipAddress);
    void sortiereHoch(QString ipAddress);
    void sortiereRunter(QString ipAddress);
    void setSettingList(QString key);
    void setSavedDevicesToList();
    // Device-list files in the Documents folder.
    void exportSetting(QString SettingsName);
    bool exportListFile(QString SettingsName);
    bool listFileExists(QString listName);
    void createNewSetting(QString SettingsName, QString DateiEndung);
    bool importSetting(QString SettingsName);
    bool restoreKeptList();
    void getSteuerungenFileList();
    void windowShown();
private slots:
    void readDeviceSettingLists();
    void setDeviceSettingLists();
    void readMigrateSettings();
private:
    bool writeListFile(const QString &listName, bool startExport = false);
    // Re-creates the per-device data of every device slot as construction does.
    void recreateDeviceSlots();
    void retagQueuedCommands(int from, int to);
    void swapDevices(int from, int to);
    // Everything kept per device slot (record, history, serial, PIN, reach and status
    // entries) and every index that names a device follow a move or a removal.
    void swapDeviceData(int from, int to);
    void removeDeviceData(int index);
    // <<< devicelist

    // >>> alarmlog: application alarm log (orvane_alarmlog.cpp)
public slots:
    void readAlarmHistory();
    void getAlarmHistory();
    void addAlarmMessage(QString Alarmgeber, QString Alarmart);
    void handleSendPushMessage(QString device, QString message);
    void addStromausfallMessage(bool StromausfallErkannt);
    // <<< alarmlog

    // >>> wlanstore: Wi-Fi profile list store (orvane_wlanstore.cpp)
public slots:
    void removeWlanSettingFromList(QString ssid);
    void readWlanSettings();
    void saveWlanSettings(QString ssid, QString password, int authtype, int dnstype);
    void on_Scan_pushButton_clicked();
    void handleSendWlanInfos(QString wlaninfos);
    void handleConnectedWlanName(QString connectedwlanname);
    void getAndroidConnectedWlanName();
    // Wi-Fi list choices (orvane_filescreens.cpp): a saved profile becomes the last-used values as
    // stored (false: none of that name); a scanned network, with no password unless a profile has one.
    bool useSavedWlanProfile(QString ssid);
    void useScannedWlanNetwork(QString ssid, int authtype);
private slots:
    void saveWlanLists();
    void readWlanLists();
private:
    // The saved profiles and the scanned networks, made at their first use.
    WlanProfileStore &wlanStore();
    // <<< wlanstore

    // >>> polling: polling cycle and socket jobs (orvane_polling.cpp)
private slots:
    void onSocketTimeOut();
    void onWorkerSocketDisconnected();
    void onRequestWritten(QByteArray request);
    void onWorkerSocketTimeout();
public slots:
    // The refresh timer's slot; the event-history and timer-table screens read at once.
    void refreshTimerTimeout();
    void readDevices();
    void refreshDeviceState();
    void resetDeviceState();
    void setOrvaneWindow(int window);
    void sendAppToBackground(QString text);
    void handleAppActiveState(int isInActive);
    void jobServiceRefreshTimerTimeout();
private slots:
    void resetDeviceStateWorker();
    void ReadStatusCmd(QString ipAddress, QString portstring);
    void sendDataFromSocketBuffer();
public slots:
    // Overview rows while a device is being contacted (orvane_connstatus.cpp).
    void updateDeviceOverview_ConnectionStatus(int elementNumber, int status);
private:
    // Hands one socket job for the device under the cursor to the worker (through the
    // scheduler, busy from then on), then startWorkerSignal(). Every job start goes here.
    void handOverJob(const QByteArray &payload, const QString &pinBlock, const QString &address,
                     int port);
    // A job for the opened device's queued write or action while all are polled (false: none).
    bool startOpenedDeviceJob();
    // Cycle mode: starts the job of the device under the cursor; a device whose address
    // is too short to be contacted is shown as failed and the cycle goes on to the next.
    void startCycleJobAtCursor();
    void handleJobEnd();
    void handleJobTimeOut();
    // The open connection's device: the running job's (-1: left the list), else the cursor.
    int connectionDevice() const;
    // The running export's current page or block once more: queued, with a job of its own when
    // none runs (its request met a closing connection, or its job was ended). Without `withJob`
    // only queued: a failed job's retry, which waits as for any failing device, carries it.
    void requestExportPageAgain(bool withJob = true);
    void moveCursorsToFirstEnabledDevice();
    void beginPollingCycle(bool logCursorMove);
    // Drops queued commands whose device is no longer in the list.
    void dropCommandsOfMissingDevices();
    // The job of `device` failed (`byUserStep`: another device was opened): its queued writes
    // and actions (`sentOnly`: those written) are dropped, none reaches the device late.
    void dropUndeliveredChanges(int device, bool sentOnly = false, bool byUserStep = false);
    // Every way to end the running job: killed, unless a write or action on its wire waits for
    // its answer; then it ends after that answer (or its time-out), nothing more written on it.
    void killRunningJob();
    // The cursor as the overview row of device `i` reads it (orvane_overview.cpp).
    int rowCursorFor(int i) const;
    bool indexesSavedDevice(int index) const;
    bool indexesDeviceRecord(int index) const;
    QString savedPortTextOf(int index) const;
    // The device slots: DeviceSlotCount, or more while the saved list or records hold more.
    int deviceSlotsInUse() const;
    // Sets a status entry of the device slot `index` (none outside the slots: debug line).
    void setPerDeviceEntry(int DeviceSlot::*field, int index, int value);
    // Worker signals are handled one at a time and in order: one that arrives while a
    // handler lets the event loop run waits until that handler has returned.
    enum class WorkerEvent { Written, Answer, TimeOut, JobEnd };
    void handleWorkerEvent(WorkerEvent kind, const QByteArray &reply = QByteArray());
    void runWorkerEvent(WorkerEvent kind, const QByteArray &reply);
    // <<< polling

    // >>> dispatch: reply dispatch (orvane_dispatch.cpp)
private slots:
    void ProcessReceivedMessage(QByteArray ReceivedMessage);
private:
    void dispatchReply(const QByteArray &reply);
    bool replyBelongsToJobDevice() const;
    // The command `id` leaves with the reply's verdict; devices with an unconfirmed change are read again.
    void settleAnsweredCommand(quint64 id, const QByteArray &reply);
    void readAgainAfterFailedChanges();
    // <<< dispatch

    // >>> commands: command queue and register writers (orvane_commands.cpp, orvane_writers.cpp)
public slots:
    // Queue primitives and immediate requests (orvane_commands.cpp).
    void writeMemoryMapRegister(int index, uint payload);
    void addWriteMemoryMapRegisterToCmdBuffer(int index, int payload);
    void readMemoryMapRegister(int address);
    void on_WriteMemMapArea(int address, int size, QByteArray payload);
    void on_WriteMailMobil_clicked(int index, QString mail);
    void readSensorDataWindow();
    void readrefreshDeviceWindow();

    // Controller, alarm and filter registers (orvane_writers.cpp).
    void writeAlarmIntervall(int setting);
    void writeAlarmIntervallSensorReinigen(int setting);
    void writeTestAlarmUhrzeit(int setting);
    void writeKVTSettings(int setting);
    void writeFilterSettings(int settings1);
    void writeFilterReinigungsdauer(int setting);
    void writeFilterVorreinigung(int setting);
    void writeFilterNachreinigung(int setting);
    void writeFilterSpuelpause(int setting);
    void writeFilterZwangsspuelzeit(int setting);
    void writeFilterIntensivZyklus(int setting);
    void writeFilterIntensivDauer(int setting);
    void writeFilterIntensivSpeed(int setting);
    void writeFilterMotorSpeed(int setting);
    void writeFilterEcoDauer(int setting);
    void writeFilterRinnenSpIntervall(int setting);
    void writeFilterNullpunktFilter(int setting);
    void writeFilterNullpunktVorkammer(int setting);
    void writeFilterNullpunktTeich(int setting);
    void writeFilterSpuelpegel(int setting);
    void writeFilterNotaus(int setting);
    void writeFilterTrockenlaufGepumpt(int setting);
    void writeFilterNiedrigeReinigungen(int setting);
    void writeFilterWartungsintervall(int setting);
    void writeFilterErhoehteReinigungen(int setting);

    // Sensor registers and names.
    void writeSensorAlarmschwellenUnten(int schwelle_unten);
    void writeSensorAlarmschwellenOben(int schwelle_oben);
    void writeSensorAlarmHysterese(int hysterese);
    void writeSensorAlarmschwellenTemperaturUnten(int schwelle_unten);
    void writeSensorAlarmschwellenTemperaturOben(int schwelle_oben);
    void writeSensorAlarmHystereseTemperatur(int hysterese);
    void writeSensorAlarmDelay(int alarmdelay);
    void writeSensorOffset1(int offset);
    void writeSensorOffset2(int offset);
    void writeSensorSettings(int settings1);
    void writeSensorName(QString aktorName);

    // Output registers and names.
    void writeAktorSettings1(int settings1);
    void writeAktorSettings2(int settings2);
    void writeAktorSettings3(int settings);
    void writeAktorRegelungStartStop(int startzeit, int stopzeit);
    void writeAktorRegelungPauseDauer(int pausenzeit, int regelungsdauer);
    void writeAktorRegelungEinAus(int regelung_ein, int regelung_aus);
    void writeAktorRegelungIntervallPauseDauer(int pausenzeit, int regelungsdauer);
    void writeAktorRegelungIntervallPauseSekundenDauer(int pausenzeit, int regelungsdauer);
    void writeAktorDauerStundenzaehler(int dauer, int maxpegel);
    void writeAktorStatistikFaktor(int faktor);
    void writeAktorStatistikEinheit(int einheit);
    void writeAktorRegelungVorlaufNachlauf(int vorlauf, int nachlauf);
    void writeAktorAusgangssignal(int ausgangssignal);
    void writeAktorAusgangAuspegel(int auspegel);
    void writeAktorAnlaufdauer(int anlaufdauer);
    void writeAktorAnlaufdauerAusgangssignal(int auspegel, int anlaufdauer, int ausgangssignal);
    void writeAktorKali1Kali2(int kali1, int kali2);
    void writeAktorRegelungEinAus2(int regelung_ein, int regelung_aus);
    void writeAktorAlarmDelay(int delay);
    void writeAktorAlarmKoppelSteckplaetze(int bitmuster);
    void writeAktorName(QString aktorName);

    // Timer table, general-purpose (feeder table) registers, multi-phase times.
    void writeTimerTableEntry(int timerTableEintrag, int einhh, int einmm, int dauerhh, int dauermm,
                              int dauerss);
    void deleteTimerTableEntry(int timerTableEintrag);
    void writeFeederTableReg1(int reg);
    void writeFeederTableReg2(int reg);
    void writeFeederTableReg3(int reg);
    void writeFeederTableReg4(int reg);
    void writeAktorMultiStartStop(int startzeit, int stopzeit, int phase);
    void writeAktorMultiPauseDauer(int pausenzeit, int regelungsdauer, int phase);
    void writeAktorMultiPauseSekundenDauer(int pausenzeit, int regelungsdauer, int phase);

private:
    // The device a command is meant for: the opened device, whatever device the polling stands
    // on; -1 with none opened (or gone), with a debug line naming `what` and noDeviceOpened.
    int commandDevice(const char *what);
    int openedDevice() const; // the opened device's slot, -1 for none
    // The current slot (sensorSteckplatzToRead) when it lies in 0..count-1,
    // otherwise -1 (and a debug line).
    int commandSlot(const char *what, int count) const;
    // Device and slot (slotCount 0: none) a command acts on; false (with a
    // debug line) when either is out of range.
    bool commandTarget(const char *what, int slotCount, int &device, int &slot);
    // A writer's first step: device, slot (slotCount 0: none) and a copy of the
    // device's record. False when there is nothing to write to.
    bool beginWrite(const char *what, int slotCount, int &device, int &slot, DeviceStruct &record);
    // Appends a command for `device` and starts a socket job when none runs.
    void queueCommand(int device, const QByteArray &command);
    // What queued for `device` goes out now, when it can (no job runs, or its open connection idles).
    void sendQueued(int device, bool othersWaiting);
    void queueRegisterWrite(int device, int reg, quint32 value);
    void queueAreaWrite(int device, int address, const QByteArray &payload);

    // Makes the setting writers behind the write slots (orvane_writers.cpp).
    void makeRegisterWriter();
    // <<< commands

    // >>> actions: device actions (orvane_actions.cpp)
public slots:
    void SendSocketActionCmd(int cmd, int payload);
    bool checkWeitererFeederPausieren();

    void on_sendActionCommand_clicked(int cmd, int payload);
    void on_CleanFilter_pushButton_clicked();
    void on_Stop_pushButton_clicked();
    void on_TestMail_pushButton_clicked();
    void on_StartRefill_pushButton_clicked(QString Dauer);
    void on_TestMobile_pushButton_clicked();
    void on_updateStarten_pushButton_clicked();
    void on_StartUpdate_pushButton_clicked();
    void on_Rotate_pushButton_clicked(QString Dauer);
    void on_Jetpump_pushButton_clicked(QString Dauer);
    void on_PumpOnOff_pushButton_clicked();
    void on_PinCodeVerification_pushButton_clicked(QString pinCode);
    void on_AktorEinFuer_pushButton_clicked(QString Dauer);
    void on_StartRefill_pushButton_clickedSeconds(int Dauer);
    void on_LoadUpdate_pushButton_clicked();
    void on_LoadDebugUpdate_pushButton_clicked();
    void on_CleanIntensivFilter_pushButton_clicked();
    void on_AktorAusFuer_pushButton_clicked(QString Dauer);
    void on_FeederAusFuer_pushButton_clicked(QString Dauer);
    void on_AlleFeederAusFuer_pushButton_clicked(QString Dauer);
    void on_AlarmAusFuer_pushButton_clicked(QString Dauer);
    void on_AktorAusFuerStunden_pushButton_clicked(int Dauer);
    void on_FeederAusFuerStunden_pushButton_clicked(int Dauer);
    void on_AlleFeederAusFuerStunden_pushButton_clicked(int Dauer);
    void on_LoadAlfaUpdate_pushButton_clicked();
    void resetAktorStunden();
    void on_SpuelpauseAusFuer_pushButton_clicked(int Dauer);
    void sendSocketO2Cmd(int sensorNr, QString o2cmd);
    void on_ResetSteuerung_pushButton_clicked();
    void on_LoadModuleUpdate_pushButton_clicked();
    void on_setTempAlarmschwelleUnten(int schwelle);
    void on_setTempAlarmschwelleOben(int schwelle);
    void on_setTempAlarmschwelleBis(QString Dauer);
    void on_setTempAlarmschwelleUntenTemp(int schwelle);
    void on_setTempAlarmschwelleObenTemp(int schwelle);
    void on_setTempAlarmschwelleBisTemp(QString Dauer);
    void on_SensorPositionSetzen_pushButton_clicked(int SensorPosition);
    void on_SensorReferenzieren_pushButton_clicked(int SensorSteckplatz);
    void on_StopAlleFeederAus_pushButton_clicked();

private:
    // Queues the action command for `device` (debug line without the payload
    // of the PIN action).
    void queueAction(int device, int code, qint32 payload);
    // An action on the current output (0..8) or sensor (0..5) slot.
    void sendSlotAction(const char *what, int code, int slotCount, int value);
    void sendTemporaryAlarm(const char *what, int code, int value);
    void startAllFeedersPause(const char *what, int code, int value);
    // The pause `code` for `value` on every feeder output of the device shown.
    void pauseShownFeeders(const char *what, int code, int value);
    // The pause of all feeders (the ledger keeps it): the next feeder device from `from` announced
    // (index or -1), `device`'s pauses queued (their number), its end, whether `device` is still due.
    int announceFeederDevice(int from, bool &furtherFollows);
    int queueFeederPauses(int device);
    void endFeederRun();
    bool feederDeviceToPause(int device) const;
    // <<< actions

    // >>> statereply: state and extra-state replies (orvane_statereply.cpp)
private slots:
    void ProcessDeviceStateMessage(QByteArray ReceivedMessage);
    void ProcessDeviceExtraStateMessage(QByteArray ReceivedMessage);
private:
    // The device under the cursor answered: its PIN was accepted and, with `countReach`, it is
    // reachable (reach count 3, in the overview, a record made when it had none). Returns its
    // index, or -1 (with a debug line naming `what`) when the cursor is on no device slot.
    int markDeviceAnswered(const char *what, bool countReach);
    // <<< statereply

    // >>> historyreply: timer-table, sensor-monitor, event and sensor history replies (orvane_historyreply.cpp)
private slots:
    void ProcessTimerTableMessage(QByteArray ReceivedMessage);
    void ProcessFinsentinelMessage(QByteArray ReceivedMessage);
    void ProcessHistoryDataMessage(QByteArray ReceivedMessage);
    void ProcessSensorDataMessage(QByteArray ReceivedMessage);
    void sendSensorDataToHistoryList();
    void emitDataToList(uint hour, uint min, uint sec, uint day, uint month, uint year,
        float sensorvalue1, float sensorvalue2, float sensorvaluet, int index);
    // The settings rows and the chart of the stored sensor-history series (sensorPlot*).
    void emitSensorChart(bool withSeries = true);
public slots:
    void updateHistoryOverview(QString ipaddress);
    // The last sensor-history reply's chart and rows for the shown device, slot and span, sent
    // again as by a reply (none: the sensor's details alone): a screen made anew keeps them.
    void showStoredSensorChart();
    void sendChangeSensorReadDauer(int Dauer);
    void sendChangeSensorReadEinheit(int Einheit);
private:
    // The six current-sensor signals of one slot (also what getSensorInfos sends).
    void emitSensorDetailParts(int listIndex, int slot, const QString &typeName);
    // <<< historyreply

    // >>> overview: overview rows, sensor texts, sensor detail signals (orvane_overview.cpp)
public slots:
    void updateDeviceOverview();
    void getSensorInfos();
private slots:
    void GetSensorStrings(int listIndex, int sensornummer, QString *sensorStrV1, QString *sensorStrV2,
        QString *sensorStrVT, QString *sensorSchwelleU, QString *sensorSchwelleO,
        QString *sensorHysterese, QString *sensorTemperaturSchwelleU,
        QString *sensorTemperaturSchwelleO, QString *sensorTemperaturHysterese,
        QString *sensorStatus, QString *sensorKaliCH1P1, QString *sensorKaliCH1K1,
        QString *sensorKaliCH1P2, QString *sensorKaliCH1K2, QString *sensorKaliCH2P1,
        QString *sensorKaliCH2K1, QString *sensorKaliCH2P2, QString *sensorKaliCH2K2,
        QString *sensorSchwelleUTemp, QString *sensorSchwelleOTemp, QString *sensorSchwelleBisTemp,
        QString *sensorTemperaturSchwelleUTemp, QString *sensorTemperaturSchwelleOTemp,
        QString *sensorTemperaturSchwelleBisTemp, QString *sensorAlarmDelay);
private:
    // Emits the overview rows whose inputs (entry, record, status entries, its side of the cycle
    // cursor, language, list length) changed since last shown; every other row stays as it is.
    void updateChangedOverviewRows();
    // A row other than the full overview row was shown at `index` (or the screen
    // may have dropped its rows): the next update emits it again.
    void forgetShownOverviewRow(int index);
    void forgetShownOverviewRows();
    // Builds the row of device `index`, emits it and remembers what it was built from.
    void emitOverviewRow(int index, const overviewrow::RowInputs &inputs);
    overviewrow::RowInputs overviewRowInputs(int index) const;
    // <<< overview

    // >>> details: device refresh to the screens and detail signals (orvane_details.cpp)
private slots:
    void SendDeviceStatusToUI(int listIndex);
public slots:
    void refrehsDeviceOverview();
    void emit_refreshFilterScreenData(QString ipAddress);
    void getDeviceInfos();
    void getDeviceSettings();
    void getFilterInfos();
    void getFilterInfo();
    void getDeviceAktorInfos();
    void getAktorInfos();
    void updateDeviceAlarmSettings(QString ipaddress);
    void showDeviceConnectionSettings(QString ipaddress);
    void getSensorIdSensorOutFunktion();
private slots:
    Sensoren_Struct GetSensor(int SensorSteckplatz);
    int GetSerialNumber();
    int GetFilterLevel();
    int GetPondLevel();
    QString GetLastCleaning();
    void GetHistoryEntry(int Entry, QString *Zeit, QString *EintragString, int *Eintrag,
        int *Payload);
    QString GetEmailAddy(int Index);
    QString GetMobile(int Index);
private:
    int shownDevice() const; // the opened device, else the one polled; -1: none
    void emitAktorInfoWindowParts(const DeviceStruct &device, int slot);
    // <<< details

    // >>> dataexchange: settings files, recording, exports, Wi-Fi provisioning (orvane_dataexchange.cpp)
public slots:
    // Stores the key of the device configuration page, sealed; empty removes it.
    void setProvisioningKey(QString key);
    // Device settings files and the nightly backup (orvane_dx_settingsfile.cpp).
    void exportDeviceSetting(QString SettingsName, QString DateiEndung);
    void importDeviceSetting(QString SettingsName);
    // The export of the opened device with its result: false when nothing was written (no device
    // opened, no name, a name that is no file name, a folder or file that cannot be written).
    // A name fileNameRefusal refuses is also told through inputRefused ("settingsFile").
    bool exportDeviceSettingFile(QString SettingsName, QString DateiEndung);
    // The import of the settings file screen: importDeviceSetting, then the number of writes it
    // queued for the opened device, each acknowledged by it (0: nothing sent).
    int importDeviceSettingFile(QString SettingsName);
    // The folder (in the list folder's "Settings") of the current list's settings files: an existing
    // folder of the list's name in any case, else the list's name; the settings file screen lists it.
    QString deviceSettingsFolderName() const;
    void autoDeviceSettingBackup();
    // Live recording (orvane_dataexchange.cpp).
    void startRecording(QString folderURL, int timerIntervall);
    void recordingTimerTimeout();
    // Exports of the measurement log and the event history (orvane_dx_exports.cpp).
    void startReadDeviceData(QString fileURL, int daysToRead);
    void startReadDeviceHistory(QString fileURL, int entriesToRead);
    // What saving a read-out into `fileURL` would do, for the save dialog: "free", "exists" (an
    // earlier file replaced), "recording" (the live recording writes it) or "invalid" (no folder).
    QString readoutFileState(QString fileURL);
    // Wi-Fi provisioning (orvane_dx_provisioning.cpp).
    void on_pConnectToNetwork_pushButton_clicked(QString SSID, QString PASSWORD, int AUTHMODE, int DNSMODE);
    void on_startWifiConfiguration(QString SSID, QString PASSWORD, int AUTHMODE, int DNSMODE, int index);
    void sendWlanSettings();
    QString lowerPercentEncoding(QString str);
private slots:
    void oneSecondTimerTimeout();
    void replyFinished(QNetworkReply *reply);
    void replyError(QNetworkReply *reply);
    void sendNetworkConfiguration();
private slots:
    void ProcessSaveDataMessage(QByteArray ReceivedMessage);
    void ProcessSaveHistoryMessage(QByteArray ReceivedMessage);
private:
    // Settings export of one device slot, whatever the polling cursor says.
    bool exportSettingsOfDevice(int deviceIndex, const QString &settingsName, const QString &extension);
    // The opened device's settings into a file; false (and noDeviceOpened) with none opened.
    bool exportOpenedDevice(const QString &settingsName, const QString &extension);
    QString deviceSettingsFolder() const;
    // The nightly backup at the given clock time.
    void runNightlyBackup(const QDateTime &now);
    // A PIN refusal of `refusedId` ends the settings import it belongs to, the rest unsent.
    void endImportOnPinRefusal(quint64 refusedId);
    // Refuses an export's start through inputRefused ("export", reason code: "count",
    // "device", "noWriteAddress", "file", "unwritable") and reports its end.
    void refuseExport(const char *reason);
    // Ends the running export; a cancelled one keeps an earlier file of its name.
    void finishExport(bool cancelled);
    // Ends the export's state and file (finishExport without reports); true: the file holds what was written.
    bool endExportFile(bool cancelled);
    // An export still open when a new one starts ends as a cancelled one.
    void endCancelledExport();
    // The export step after a reply (reply true) or a silent second: the page or block answered
    // (-1: another command; the current address when not known), consuming the request on the wire.
    int answeredExportAddress(bool reply, int (*addressOf)(const QByteArray &));
    // Writes the export's request for the current address on the open connection.
    void requestExportAddress(const QByteArray &request);
    // The export's step after a reply or a silent second has been taken: ends a
    // complete export, or asks for the current page or block (again).
    void continueExport(bool reply, bool askAgain);
    // The files the running live recording writes (empty while none runs).
    QStringList liveRecordingPaths() const;
    // The Wi-Fi provisioning with the values the user chose, made at its first use.
    ProvisioningClient &provisioner();
    // <<< dataexchange

    // >>> versioncheck: the application's version check (orvane_versioncheck.cpp)
public slots:
    // Asks the download server (setting "AppSetting/VersionHost") once for its version file and
    // answers with appVersionChecked; `platform` is the shell's platform name ("windows", "osx"),
    // `ownVersion` the application's version ("02.92"). A second call while one runs does nothing.
    void startVersionCheck(QString platform, QString ownVersion);
    // The installer's address for `platform` on the download host (setting
    // "AppSetting/DownloadHost"); empty for platforms without an installer.
    QString appDownloadAddress(QString platform);
private:
    // The check, made at its first use.
    VersionCheck &versionChecker();
    // <<< versioncheck

    // >>> inputcheck: refusals of user and file input (orvane_inputcheck.cpp)
public slots:
    // Why `name` cannot be a device name (a reason code of inputRefused: it must
    // make a file name and go into device commands), or an empty text.
    QString deviceNameRefusal(QString name);
    // Why `name` cannot name a list file or a device settings file (a reason code of inputRefused:
    // "empty", "invalidCharacters" for a control, format or separator character), or "". The list
    // popups and the settings file screen ask it before they write; the writing slots refuse it too.
    QString fileNameRefusal(QString name);
private:
    // Emits inputRefused and writes a debug line naming `what`, field and reason
    // (never the refused value itself).
    void refuseInput(const char *what, const QString &field, const QString &reason);
    // <<< inputcheck
};

#endif // ORVANE_H
