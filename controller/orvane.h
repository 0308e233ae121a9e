#ifndef ORVANE_H
#define ORVANE_H

// The application's one backend object. The QML shell declares it once; every screen
// calls its slots and listens to its signals. The declaration is grouped by concern,
// one block per source file (orvane_<concern>.cpp). Each block carries its own access
// specifiers; add declarations only inside the block of the concern you work on.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantMap>

#include "orvaneenums.h"
#include "records.h"

class QTimer;
class QThread;
class QSettings;
class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;
class TcpWorker;

class Orvane : public QObject
{
    Q_OBJECT

public:
    explicit Orvane(QObject *parent = nullptr);
    ~Orvane() override;

    static constexpr int DeviceSlotCount = 200;

    // Tests reach the internal state through this one door.
    friend struct OrvaneTestAccess;

    // ======================================================================
    // >>> core: construction, timers, utility slots (orvane_core.cpp)
    // ======================================================================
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
    void delay(int millisecondsToWait);
    void SetSerialNo(int No);
    void onHostLookUp();
    void onWorkerThreadDestroyed();
    void lookedUp();
    void readAppSettings();
    void onSocketErrorHostNotFound();
    void onSocketMessageReceived();
    void CloseSocket();

signals:
    void buttonDelayTimerTimeoutsignal();
    void qmlDelayTimerTimeoutSignal();
    void emit_refreshButtonClickSignal();
    void clearListSignal();
    void notificationChanged();
    void showDeviceID(QString deviceId);

    // Declared for the screens that bind handlers to them; nothing emits them.
    void addSsidToComboBox(QVariantMap ssid);
    void setDeviceConnectionState(int deviceNumberInList, bool connectionStatus);
    void sendReceivedData(QByteArray answer);
    void clearHistory();
    void refreshFilterTemperatur(QString ipaddress, QString filterTemperatur);
    void sendAnswerReceivedFromControl();
    void sendAppIsInactive();
    void sendDeviceReadOutCounter(QString counter);
    void sendAuthenticationStatus(int status);
    void setQuellmoorDeviceName(QString deviceName);
    void setQuellmoorDeviceType(int deviceType);
    void refrehSensorInfoWindowList(int Sensor_ID, int Sensor_Settings, QString sensorFunktion,
        QString sensorValue1, QString sensorValue2, QString sensorValueT, QString sensorSchwelleU,
        QString sensorSchwelleO, QString sensorHysterese, QString SensorName,
        QString sensorTemperaturSchwelleU, QString sensorTemperaturSchwelleO,
        QString sensorTemperaturHysterese, QString sensorStatus, QString sensorKaliCH1P1,
        QString sensorKaliCH1K1, QString sensorKaliCH1P2, QString sensorKaliCH1K2,
        QString sensorKaliCH2P1, QString sensorKaliCH2K1, QString sensorKaliCH2P2,
        QString sensorKaliCH2K2, QString sensorKaliDatum, QString Sensor_Offset_1,
        QString Sensor_Offset_2);
    void refreshDeviceAktorInfo(int aktorSettings1_S1, int aktorSettings1_S2,
        int aktorSettings1_S3, int aktorSettings1_S4, int aktorSettings1_S5, int aktorSettings1_S6,
        int aktorSettings1_S7, int aktorSettings1_S8, int aktorSettings1_S9, int aktorSettings2_S1,
        int aktorSettings2_S2, int aktorSettings2_S3, int aktorSettings2_S4, int aktorSettings2_S5,
        int aktorSettings2_S6, int aktorSettings2_S7, int aktorSettings2_S8, int aktorSettings2_S9,
        int aktorStatus_S1, int aktorStatus_S2, int aktorStatus_S3, int aktorStatus_S4,
        int aktorStatus_S5, int aktorStatus_S6, int aktorStatus_S7, int aktorStatus_S8,
        int aktorStatus_S9, QString aktorZeitinfo_S1, QString aktorZeitinfo_S2,
        QString aktorZeitinfo_S3, QString aktorZeitinfo_S4, QString aktorZeitinfo_S5,
        QString aktorZeitinfo_S6, QString aktorZeitinfo_S7, QString aktorZeitinfo_S8,
        QString aktorZeitinfo_S9, QString aktorEinschaltzeit_S1, QString aktorEinschaltzeit_S2,
        QString aktorEinschaltzeit_S3, QString aktorEinschaltzeit_S4,
        QString aktorEinschaltzeit_S5, QString aktorEinschaltzeit_S6,
        QString aktorEinschaltzeit_S7, QString aktorEinschaltzeit_S8,
        QString aktorEinschaltzeit_S9, QString aktorEinschaltwert_S1,
        QString aktorEinschaltwert_S2, QString aktorEinschaltwert_S3,
        QString aktorEinschaltwert_S4, QString aktorEinschaltwert_S5,
        QString aktorEinschaltwert_S6, QString aktorEinschaltwert_S7,
        QString aktorEinschaltwert_S8, QString aktorEinschaltwert_S9,
        QString aktorAusschaltwert_S1, QString aktorAusschaltwert_S2,
        QString aktorAusschaltwert_S3, QString aktorAusschaltwert_S4,
        QString aktorAusschaltwert_S5, QString aktorAusschaltwert_S6,
        QString aktorAusschaltwert_S7, QString aktorAusschaltwert_S8,
        QString aktorAusschaltwert_S9, QString aktor1Name, QString aktor2Name, QString aktor3Name,
        QString aktor4Name, QString aktor5Name, QString aktor6Name, QString aktor7Name,
        QString aktor8Name, QString aktor9Name, QString aktor1Stundenzaehler,
        QString aktor2Stundenzaehler, QString aktor3Stundenzaehler, QString aktor4Stundenzaehler,
        QString aktor5Stundenzaehler, QString aktor6Stundenzaehler, QString aktor7Stundenzaehler,
        QString aktor8Stundenzaehler, QString aktor9Stundenzaehler, QString aktor1RegelungDauer,
        QString aktor2RegelungDauer, QString aktor3RegelungDauer, QString aktor4RegelungDauer,
        QString aktor5RegelungDauer, QString aktor6RegelungDauer, QString aktor7RegelungDauer,
        QString aktor8RegelungDauer, QString aktor9RegelungDauer, QString aktor1RegelungPause,
        QString aktor2RegelungPause, QString aktor3RegelungPause, QString aktor4RegelungPause,
        QString aktor5RegelungPause, QString aktor6RegelungPause, QString aktor7RegelungPause,
        QString aktor8RegelungPause, QString aktor9RegelungPause, QString aktor1IntervallPause,
        QString aktor2IntervallPause, QString aktor3IntervallPause, QString aktor4IntervallPause,
        QString aktor5IntervallPause, QString aktor6IntervallPause, QString aktor7IntervallPause,
        QString aktor8IntervallPause, QString aktor9IntervallPause, QString aktor1RegelungStart,
        QString aktor2RegelungStart, QString aktor3RegelungStart, QString aktor4RegelungStart,
        QString aktor5RegelungStart, QString aktor6RegelungStart, QString aktor7RegelungStart,
        QString aktor8RegelungStart, QString aktor9RegelungStart, QString aktor1RegelungEnde,
        QString aktor2RegelungEnde, QString aktor3RegelungEnde, QString aktor4RegelungEnde,
        QString aktor5RegelungEnde, QString aktor6RegelungEnde, QString aktor7RegelungEnde,
        QString aktor8RegelungEnde, QString aktor9RegelungEnde);

    // Worker hand-over (queued across the two threads).
    void startWorkerSignal();
    void emit_PayloadToWorker(QByteArray payload);
    void emit_disconnectWorkerSocket();
    void killWorkerSocket();

private:
    static Orvane *s_instance;

    // Members in the order the controller keeps them.
    QTimer *refreshTimer = nullptr;
    QTimer *oneSecondTimer = nullptr;
    QTimer *buttonDelayTimer = nullptr;
    QTimer *qmlRefreshTimer = nullptr;
    QTimer *recordingTimer = nullptr;
    QTimer *qmlDelayTimer = nullptr;
    QElapsedTimer *elapsedTimer = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    QNetworkRequest *networkRequest = nullptr;
    QString notificationText;
    QByteArray currentPayload;
    QByteArray pendingFeederCmd;
    QList<QByteArray> cmdBuffer;
    bool connectionState = false;
    bool saveDataRunning = false;
    QString wlanPassword;
    QString wlanSsid;
    int wlanAuthMode = 0;
    int wlanDnsSetting = 0;
    int readOutCounter = 0;
    int selectedDeviceIndex = 0;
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

    // One entry per device slot, indexed like readOutCounter.
    QList<int> serialNumberList;
    QList<int> pinStatusList;
    QList<int> useDynDnsList;
    QList<int> deviceStatusList;
    QList<int> deviceWlanStatusList;

    QList<DeviceHistoryStruct> deviceHistoryList;
    QList<DeviceStruct> deviceStructList;
    QList<DeviceConnEntry> deviceSettingsList;
    QList<WlanEntry> wlanSettingsList;
    QList<AlarmEntry> alarmHistoryList;

    bool stopReadAll = false;
    QString firebaseId;
    QString settingsListName;
    QString connectedWlanName;
    bool appInactive = false;
    bool readAgainAfterReply = false;
    bool feederPausePending = false;
    bool nextReadIndexPending = false;
    int nextReadIndex = 0;
    int sensorSteckplatzToRead = 0;
    int sensorReadDauer = 0;
    int sensorReadEinheit = 0;
    int historyAddress = 0;
    int pageReadAddress = 0;
    int pageReadCounter = 0;
    int pageReadStart = 0;
    int pageReadEnd = 0;

    // Wi-Fi scan lists and the export, recording and list-file names.
    QStringList wlanScanSsidList;
    QStringList wlanScanBssidList;
    QStringList wlanScanLevelList;
    QString exportFileName;
    QString recordingFolder;
    QStringList recordingFileNames;
    QStringList steuerungenFileList;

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

    QDateTime *lastBackupTime = nullptr;

    bool workerBusy = false;
    bool socketTimedOut = false;
    int WorkerWhatToDo = 0;
    bool readDeviceExtraState = false;
    bool keepSocket = false;

    TcpWorker *tcpWorker = nullptr;
    QThread *workerThread = nullptr;

    int orvaneWindow = 0;

    // The command queue. Every queued command remembers the device slot it is meant
    // for (cmdBufferDevice runs parallel to cmdBuffer), so a command left behind by a
    // failed job is never sent to another device.
    QList<int> cmdBufferDevice;
    void appendCommand(const QByteArray &command, int deviceIndex);
    void removeCommandHead();
    // <<< core

    // ======================================================================
    // >>> cursor: device cursor and selection (orvane_cursor.cpp)
    // ======================================================================
public slots:
    QString getIPAddressToRead();
    void setNextDeviceToRead();
    int getIndexOfDeviceName(QString name);
    // <<< cursor

    // ======================================================================
    // >>> settings: application settings store (orvane_settings.cpp)
    // ======================================================================
public slots:
    void checkSettingsExist();
    void checkFirebaseId();
    void refreshLanguage();
    // <<< settings

    // ======================================================================
    // >>> devicelist: saved device list and list files (orvane_devicelist.cpp)
    // ======================================================================
public slots:
    void readDeviceSettingLists();
    void readMigrateSettings();
    void getSteuerungenFileList();
private slots:
    void setDeviceSettingLists();
    // <<< devicelist

    // ======================================================================
    // >>> alarmlog: application alarm log (orvane_alarmlog.cpp)
    // ======================================================================
public slots:
    void readAlarmHistory();
    // <<< alarmlog

    // ======================================================================
    // >>> wlanstore: Wi-Fi profile list store (orvane_wlanstore.cpp)
    // ======================================================================
    // <<< wlanstore

    // ======================================================================
    // >>> polling: polling cycle and socket jobs (orvane_polling.cpp)
    // ======================================================================
private slots:
    void refreshTimerTimeout();
    void onSocketTimeOut();
    void onWorkerSocketDisconnected();
public slots:
    void readDevices();
    void refreshDeviceState();
    void resetDeviceState();
    void setOrvaneWindow(int window);
private slots:
    void resetDeviceStateWorker();
    void ReadStatusCmd(QString ipAddress, QString portstring);
    void sendDataFromSocketBuffer();
public slots:
    // Overview rows while a device is being contacted (orvane_connstatus.cpp).
    void updateDeviceOverview_ConnectionStatus(int elementNumber, int status);
    // <<< polling

    // ======================================================================
    // >>> dispatch: reply dispatch (orvane_dispatch.cpp)
    // ======================================================================
private slots:
    void ProcessReceivedMessage(QByteArray ReceivedMessage);
    // <<< dispatch

    // ======================================================================
    // >>> commands: command queue and register writers (orvane_commands.cpp, orvane_writers.cpp)
    // ======================================================================
    // <<< commands

    // ======================================================================
    // >>> actions: device actions (orvane_actions.cpp)
    // ======================================================================
public slots:
    void SendSocketActionCmd(int cmd, int payload);
    bool checkWeitererFeederPausieren();
    // <<< actions

    // ======================================================================
    // >>> statereply: state and extra-state replies (orvane_statereply.cpp)
    // ======================================================================
private slots:
    void ProcessDeviceStateMessage(QByteArray ReceivedMessage);
    void ProcessDeviceExtraStateMessage(QByteArray ReceivedMessage);
    // <<< statereply

    // ======================================================================
    // >>> historyreply: timer-table, sensor-monitor, event and sensor history replies (orvane_historyreply.cpp)
    // ======================================================================
private slots:
    void ProcessTimerTableMessage(QByteArray ReceivedMessage);
    void ProcessFinsentinelMessage(QByteArray ReceivedMessage);
    void ProcessHistoryDataMessage(QByteArray ReceivedMessage);
    void ProcessSensorDataMessage(QByteArray ReceivedMessage);
    void sendSensorDataToHistoryList();
    // <<< historyreply

    // ======================================================================
    // >>> overview: overview rows, sensor texts, sensor detail signals (orvane_overview.cpp)
    // ======================================================================
public slots:
    void updateDeviceOverview();
    // <<< overview

    // ======================================================================
    // >>> details: device refresh to the screens and detail signals (orvane_details.cpp)
    // ======================================================================
public slots:
    void SendDeviceStatusToUI();
    // <<< details

    // ======================================================================
    // >>> dataexchange: settings files, recording, exports, Wi-Fi provisioning (orvane_dataexchange.cpp)
    // ======================================================================
public slots:
    // Device settings files and the nightly backup (orvane_dx_settingsfile.cpp).
    void exportDeviceSetting(QString SettingsName, QString DateiEndung);
    void importDeviceSetting(QString SettingsName);
    void autoDeviceSettingBackup();
    // Live recording (orvane_dx_recording.cpp).
    void startRecording(QString folderURL, int timerIntervall);
    void recordingTimerTimeout();
    // Exports of the measurement log and the event history (orvane_dx_exports.cpp).
    void startReadDeviceData(QString fileURL, int daysToRead);
    void startReadDeviceHistory(QString fileURL, int entriesToRead);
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
signals:
    void refreshSaveDataProgressbar(int readAddress, QString restZeit);
    void startReadingSignal();
    void emit_MobileDatenAusschalten();
    void emit_FalschesWlanNetzBeiKonfiguration();
    void emit_VerbindeMitHotspot();
    void emit_WlanKonfigurationGesendet();
    void okReceived();   // provided by dispatch
public slots:
    void saveWlanSettings(QString ssid, QString password, int authtype, int dnstype);   // provided by wlanstore
private:
    // Which export runs: 0 none, else the window value it runs in (22 data, 16 history).
    int exportKind = 0;
    QString exportFolderPath;
    // Settings export of one device slot, whatever the polling cursor says.
    bool exportSettingsOfDevice(int deviceIndex, const QString &settingsName, const QString &extension);
    QString deviceSettingsFolder() const;
    // The nightly backup at the given clock time (runs only at 00:00:00).
    void runNightlyBackup(const QDateTime &now);
    // Chooses the export file from a file URL; false (and nothing set) when unusable.
    bool setExportFile(const QString &fileURL);
    bool appendExportLines(const QStringList &lines);
    void refuseExport(const char *reason);
    void finishExport();
    void sendHistoryBlockRequest();
    bool recordingFileReady(const QString &path);
    // One Wi-Fi provisioning run at a time; its HTTP client lives for the run only.
    bool provisioningRunning = false;
    QNetworkAccessManager *provisioningClient = nullptr;
    void endProvisioning(bool sent);
    // <<< dataexchange
};

#endif // ORVANE_H
