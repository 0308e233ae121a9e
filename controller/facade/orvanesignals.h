#ifndef ORVANESIGNALS_H
#define ORVANESIGNALS_H

// What the controller tells the screens: every signal of Orvane, declared here so
// that the controller's own header keeps to its slots. Grouped by the concern (and
// source file) that emits them; Orvane derives from this class, so `&Orvane::x`
// and the screens' handlers name them as before.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

class OrvaneSignals : public QObject
{
    Q_OBJECT

protected:
    explicit OrvaneSignals(QObject *parent = nullptr) : QObject(parent) {}

signals:
    // core: construction, timers, utility slots (orvane_core.cpp)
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

    // Worker hand-over (queued across the two threads). The job itself travels as one
    // message from the scheduler; startWorkerSignal() follows every hand-over.
    void startWorkerSignal();
    void emit_PayloadToWorker(QByteArray payload);
    void emit_disconnectWorkerSocket();
    void killWorkerSocket();

    // cursor: device cursor and selection (orvane_cursor.cpp)
    void roRequest();
    void nroRequest();
    void okReceived();
    // The device refused a request on the wire that is no write or action (a read): it
    // answered "$ER$" (outside the data export, where "$ER$" asks for the page again).
    // A refused write or action is said by its fate (commandFate) alone.
    void readRefused();
    // A command, export or import meant for one device was asked for while no device is
    // opened (openDevice): nothing went out.
    void noDeviceOpened();

    // settings: application settings store (orvane_settings.cpp)
    void emit_openStorageAccessPopUpSignal();

    // devicelist: saved device list and list files (orvane_devicelist.cpp)
    void refreshDeviceOverviewList();
    void changeListReihenfolge(int von, int nach);
    void addDeviceToOverviewList(QVariantMap device, int fw_version, int index, int size);
    // A device was not added: the list already holds one device per device slot.
    void deviceListFull(int maxDevices);
    // The list file `fileName` was not imported (the list stays as it was), before the
    // inputRefused("deviceList", ...) that reports it: `kind` says why, "unreadable"
    // (missing, a link, damaged or no device list), "tooLarge" (the file's size),
    // "tooManyDevices" (more devices than a list holds), "deviceName" (a device name
    // that cannot be kept) or "deviceEntry" (a PIN, port or address that cannot be sent);
    // `maxDevices` is the most devices a list holds.
    void listImportRefused(QString fileName, QString kind, int maxDevices);

    // alarmlog: application alarm log (orvane_alarmlog.cpp)
    void sendAlarmHistoryEntry(QString uhrzeit, QString device, QString message);

    // wlanstore: Wi-Fi profile list store (orvane_wlanstore.cpp)
    void clearWlanList();
    void addWlanToList(QString ssid, QString password, QString authtype, QString dnstype,
        int authtypeindex, int dnstypeindex);
    void clearSsidToComboBox();

    // polling: polling cycle and socket jobs (orvane_polling.cpp)
    void qmlWorkerDisconnectedSignal(bool readUnanswered);

    // dispatch: reply dispatch (orvane_dispatch.cpp)
    // okReceived(), roRequest() and nroRequest() are declared with the cursor.
    void cmdBufferEmpty();
    // The kind of `deviceName`'s last answer (OrvaneEnums::DeviceAnswer_*) changed, or
    // the device refused or left unanswered a read again (said at each such answer, so a
    // screen waiting for its own read ends its wait on it); Unknown when the device
    // was forgotten (renamed, given another connection, removed, the list loaded).
    // Orvane::deviceAnswer() reads it, deviceAnswerSince() when it came.
    void deviceAnswerChanged(QString deviceName, int answer);
    // The fate of one write or action the controller queued, once, when it is known:
    // the one word of what became of it (okReceived only says that an answer came).
    // Keys: "id" (the command's id, see lastCommandId), "device"
    // (the list index it was queued for), "deviceName", "kind" ("write" or "action"),
    // "slot" (the output or sensor slot of a per-slot action, else -1) and "fate":
    // "accepted" (the device confirmed it), "refused" (it answered otherwise: "$ER$",
    // "$ROOK$", a PIN error), "unanswered" (it was written and its answer never came:
    // the device may have carried it out; it is never sent again) or "notSent" (it was
    // dropped before it was written), and "cause": "" for "accepted"; "device" or "pin"
    // (a PIN error) for "refused"; "device" for "unanswered"; for "notSent" "device" (its
    // device did not answer before it went out), "userStep" (the user's own step emptied
    // the queue), "removed" (its device left the list) or "pin" (a write of a settings
    // import whose device refused the PIN for an earlier one: the import ended there).
    // Reads have no fate. After a fate other than "accepted" the controller reads the
    // device again (while it is in the list and its PIN is taken), so its record shows
    // the device's values.
    void commandFate(QVariantMap fate);
    void startReadingSignal();

    // actions: device actions (orvane_actions.cpp)
    void feederXwirdpausiertSignal(QString steuerungsName);
    void alleFeederPausiertSignal();
    // What became of the pauses a device named by feederXwirdpausiertSignal was sent in
    // the pause of all feeders, once each has its fate: "confirmed" ("$OK$"), "refused"
    // (any other answer, such as "$ER$", "$ROOK$" or a PIN error), "notAnswered" (written,
    // and no answer came), "notSent" (dropped before it was written), or "mixed" when
    // its pauses did not all go the same way. Once per device and run: a device is
    // paused once in a run, also when its job is retried. A run ended early (stopped,
    // refreshed, the list changed) reports no further answers here: its result does
    // (feederPauseRunEnded).
    void feederPauseResult(QString devicename, QString outcome);
    // Just before feederPauseResult: the fate of each pause the device was sent, in
    // output order, as { slot (0..8), name (the output's name as the device sends it,
    // without padding), fate (as the outcomes above), pin (true: refused for the saved
    // PIN) }.
    void feederPauseFeeders(QString devicename, QVariantList feeders);
    // A pause of all feeders begins: said by the start call, before the run's first
    // feederXwirdpausiertSignal. Runs are numbered 1, 2, 3 ... in a process.
    void feederPauseRunStarted(double run);
    // Once for every run started, however it ends: every device it took has its fate,
    // or it was ended early (a refresh, the list changed, a device removed or moved,
    // stopped, the next run started, the controller closing). Keys: "run" (its number),
    // "devices": in the order the run took them, each { "name", "outcome" (as for
    // feederPauseResult), "feeders": [{ "slot" 0..8, "name" (the output's, may be
    // empty), "fate", "pin" (refused for the saved PIN) }] }. An enabled feeder device the run still had to pause when it
    // ended early is listed with every pause "notSent". Empty: no enabled device has a
    // feeder.
    void feederPauseRunEnded(QVariantMap result);

    // historyreply: timer-table, sensor-monitor, event and sensor history replies (orvane_historyreply.cpp)
    void emitTimerTableEintrag(int Eintrag, QString EinschaltzeitHH, QString EinschaltzeitMM,
        QString DauerHH, QString DauerMM, QString DauerSS);
    void timerTableReceived();
    void addEventToHistoryList(QVariantMap historyEintrag, int entryNumber);
    // the events of one read (a page or the stored overview rows) were all sent
    void historyReadEnded();
    void addSensorDataToList(QString timeStamp, QString dateStamp, QString sensorValue1,
        QString sensorValue2, QString sensorValueT, float sensorValue1f, float sensorValue2f,
        float sensorValueTf, int entryNumber);
    void refreshSensorPlotAxis(QDateTime startzeit, QDateTime endzeit, int eintraege,
        float y_v1_min, float y_v1_max, float y_v2_min, float y_v2_max, float y_vt_min,
        float y_vt_max);
    void setPlotScreen(bool showValue2, bool showTemperature, QString NameSensor1,
        QString NameSensor2, QString SensorTyp);
    void refreshSensorPlot(int index, QDateTime timestamp, float sensor1, float sensor2,
        float sensort);

    // overview: overview rows, sensor texts, sensor detail signals (orvane_overview.cpp)
    // The current sensor, in six parts; emitted in the order 1, 2, 3, 4, 6, 5.
    void refrehSensorInfoEinzelnTeil1(int sensor_ID_fromSig, int sensor_Settings_fromSig,
        QString sensorFunktion_fromSig, QString sensorValue1_fromSig, QString sensorValue2_fromSig,
        QString sensorValueT_fromSig);
    void refrehSensorInfoEinzelnTeil2(QString sensorSchwelleU_fromSig, QString sensorSchwelleO_fromSig,
        QString sensorHysterese_fromSig, QString sensorName_fromSig,
        QString sensorTemperaturSchwelleU_fromSig, QString sensorTemperaturSchwelleO_fromSig,
        QString sensorTemperaturHysterese_fromSig, QString sensorStatus_fromSig);
    void refrehSensorInfoEinzelnTeil3(QString sensorKaliCH1P1_fromSig, QString sensorKaliCH1K1_fromSig,
        QString sensorKaliCH1P2_fromSig, QString sensorKaliCH1K2_fromSig);
    void refrehSensorInfoEinzelnTeil4(QString sensorKaliCH2P1_fromSig, QString sensorKaliCH2K1_fromSig,
        QString sensorKaliCH2P2_fromSig, QString sensorKaliCH2K2_fromSig);
    void refrehSensorInfoEinzelnTeil5(QString sensorKaliDatum_fromSig, int sensor_Offset_1_fromSig,
        int sensor_Offset_2_fromSig, QString sensorAlarmDelay_fromSig);
    void refrehSensorInfoEinzelnTeil6(QString sensorSchwelleUTemp_fromSig,
        QString sensorSchwelleOTemp_fromSig, QString sensorSchwelleBisTemp_fromSig,
        QString sensorTemperaturSchwelleUTemp_fromSig, QString sensorTemperaturSchwelleOTemp_fromSig,
        QString sensorTemperaturBisTemp_fromSig);

    // details: device refresh to the screens and detail signals (orvane_details.cpp)
    void refreshSensorInfoListEinzelnWerte(QString sensorv1, QString sensorv2, QString sensorT,
        int sensorNummer);
    void refreshSensorInfoListEinzelnSchwellen(QString sensorSchwelleUnten,
        QString sensorSchwelleOben, QString sensorSchwelleHysterese, int sensorNummer);
    void refreshSensorInfoListEinzelnStatus(int sensorID, int sensorStatus, QString sensorName,
        int sensorNummer);
    void refreshSensorInfo(QString ipaddress, QString sensor1, QString sensor2, QString sensor3,
        QString sensor4, QString sensor5, QString sensor6);
    void refreshHistoryList();

    void refreshDeviceInfoEinzelnStatus_1(int sno_fromSig, int fw_fromSig, int devicetype_fromSig,
        int kvt_status_fromSig, int kvt_hw_status_fromSig);
    void refreshDeviceInfoEinzelnStatus_2(int kvt_peripherie_status_fromSig,
        int kvt_settings1_fromSig, int filterstatus_fromSig, int pegelstatus_fromSig);
    void refreshDeviceInfoEinzelnFilterStatus_1(QString lastcleaning_fromSig,
        QString vorkammerlevel_fromSig, QString filterlevel_fromSig, QString teichlevel_fromSig);
    void refreshDeviceInfoEinzelnFilterStatus_2(QString devicetimestamp_fromSig,
        int betriebsstunden_fromSig, int reinigungenGesamt_fromSig,
        int reinigungenSeitWartung_fromSig, QString wartungsDatum_fromSig);
    void refreshDeviceInfoEinzelnAlarmInfos(QString emailaddy1, QString emailaddy2,
        QString emailaddy3, QString gcmname1, QString gcmname2, QString gcmname3);
    void refreshDeviceInfoEinzelnFilterStats(QString FilterStatistikReinigungenIn24h_fromSig,
        QString FilterStatistikReinigungenIn168h_fromSig,
        QString FilterStatistikTrockenlaufIn24h_fromSig,
        QString FilterStatistikTrockenlaufIn168h_fromSig, int deviceState_fromSig,
        int filterSettings1_fromSig, int filterSettings2_fromSig);
    void refreshQuellmoorControlWindow(int filterSettings1_fromSig, int kvt_settings1_fromSig,
        int kvt_status_fromSig, int aktorStatus_S2_fromSig, QString aktorEinschaltzeit_S2_fromSig,
        QString aktorZeitinfo_S2_fromSig);
    void refreshDeviceInfoWindow(int KVTSettings, int AlarmIntervall,
        int AlarmIntervallSensorReinigen, int AlarmTestUhrzeit);
    void refreshFilterInfoWindow1(int Settings1, int Settings2, int Reinigungsdauer,
        int Vorreinigungsdauer, int Nachreinigungsdauer, int Reinigungsintervall,
        int Zwangsreinigung, int Intensivreinigung, int Intensivreinigung_Dauer,
        int Intensivreinigung_Speed, int RinnenSpIntervall);
    void refreshFilterInfoWindow2(int Motorgeschwindigkeit, int Spuelpegel, int Zwangspuelpegel,
        int Notauspegel, int TrockenlaufpegelGepumpt, int Filter_Alarm_WartungsIntervall,
        int Filter_Alarm_ErhoehteReinigungen, int Filter_Alarm_NiedrigeReinigungen,
        int Filter_Ecodauer);
    void refreshFilterInfo(QString ipaddress, QString vorkammerLevel, QString filterLevel,
        QString teichLevel, QString letzteReinigung, QString temperatur);

    void refreshDeviceAktorenStatus(int aktorStatus_S1, int aktorStatus_S2, int aktorStatus_S3,
        int aktorStatus_S4, int aktorStatus_S5, int aktorStatus_S6, int aktorStatus_S7,
        int aktorStatus_S8, int aktorStatus_S9);
    void refreshDeviceAktorInfoEinzelnStatus(int aktorSettings1_fromSig, int aktorSettings2_fromSig,
        int aktorStatus_fromSig, int aktorIndex);
    void refreshDeviceAktorInfoEinzelnInfos1(QString aktorZeitinfo_fromSig,
        QString aktorEinschaltzeit_fromSig, QString aktorEinschaltwert_fromSig,
        QString aktorAusschaltwert_fromSig, QString aktorName_fromSig,
        QString aktorStundenzaehler_fromSig, int aktorIndex);
    void refreshDeviceAktorInfoEinzelnInfos2(QString aktorRegelungDauer_fromSig,
        QString aktorRegelungPause_fromSig, QString aktorIntervallPause_fromSig,
        QString aktorIntervallDauer_fromSig, QString aktorRegelungStart_fromSig,
        QString aktorRegelungEnde_fromSig, QString aktorAusgangssignal_fromSig, int aktorIndex);
    void refreshAktorInfoWindowTeil0(int Settings1_fromSig, int Settings2_fromSig,
        int Status_fromSig, QString Zeitinfo_fromSig, QString Einschaltzeit_fromSig);
    void refreshAktorInfoWindowTeil1(QString RegelungEin_fromSig, QString RegelungAus_fromSig,
        QString RegelungEin2_fromSig, QString RegelungAus2_fromSig, QString Startzeit_fromSig,
        QString Stopzeit_fromSig);
    void refreshAktorInfoWindowTeil2(QString IntervallDauer_fromSig, QString IntervallPause_fromSig,
        QString RegelungDauer_fromSig, QString RegelungPause_fromSig,
        QString Ausgangssignal_fromSig, QString AusgangAuspegel_fromSig, QString AktorName_fromSig);
    void refreshAktorInfoWindowTeil3(QString Vorlaufzeit_fromSig, QString Nachlaufzeit_fromSig,
        QString Rampendauer_fromSig, QString Kalipunkt1_fromSig, QString Kalipunkt2_fromSig);
    void refreshAktorInfoWindowTeil4(int GP_Reg1_fromSig, int GP_Reg2_fromSig, int GP_Reg3_fromSig,
        int GP_Reg4_fromSig, QString Stundenzaehler_fromSig, int GP_Variable1_fromSig);
    void refreshAktorInfoWindowTeil5(QString MultiStart1_fromSig, QString MultiStart2_fromSig,
        QString MultiStart3_fromSig, QString MultiStart4_fromSig);
    void refreshAktorInfoWindowTeil6(QString MultiStop1_fromSig, QString MultiStop2_fromSig,
        QString MultiStop3_fromSig, QString MultiStop4_fromSig);
    void refreshAktorInfoWindowTeil7(QString MultiDauer1_fromSig, QString MultiDauer2_fromSig,
        QString MultiDauer3_fromSig, QString MultiDauer4_fromSig);
    void refreshAktorInfoWindowTeil8(QString MultiPause1_fromSig, QString MultiPause2_fromSig,
        QString MultiPause3_fromSig, QString MultiPause4_fromSig);
    void refreshAktorInfoWindowTeil9(int StatistikDauer_fromSig,
        QString StatistikEinschaltdauer_fromSig, QString AusgangMaxpegel_fromSig,
        int AktuellerSteckplatz_fromSig);
    void refreshAktorInfoWindowTeil10(QString aktorAlarmDelay_fromSig,
        QString StatistikEinheit_fromSig, QString StatistikFaktor_fromSig,
        QString StatistikUmrechnungGesamt_fromSig, QString StatistikUmrechnungXTage_fromSig);
    void refreshAktorInfoWindowTeil11(int AktorSettings3_fromSig, QString AktorWeekdays_fromSig,
        int AktorAlarmKoppelSteckplaetze_from_Sig);

    void updateDeviceAlarmSettingsMailsSignal(QString emailAddy1, QString emailAddy2,
        QString emailAddy3);
    void updateDeviceAlarmSettingsMobileSignal(QString mobileName1, QString mobileName2,
        QString mobileName3, QString mobileName4, QString mobileName5, QString mobileName6);
    void sendDeviceConnectionSettings(QString ipAdresse, QString deviceName, QString deviceDynDNS,
        QString devicePort, QString devicePin);
    void sensorOutSensorIDSignal(int sensorID_sig);

    // dataexchange: settings files, recording, exports, Wi-Fi provisioning (orvane_dataexchange.cpp)
    void refreshSaveDataProgressbar(int readAddress, QString restZeit);
    void emit_MobileDatenAusschalten();
    void emit_FalschesWlanNetzBeiKonfiguration();
    void emit_VerbindeMitHotspot();
    void emit_WlanKonfigurationGesendet();
    // The mobile platform's Wi-Fi is not ready yet; never emitted on the desktop.
    void emit_WlanNichtBereitIos();
    // A settings file was imported without its sensor and output names that cannot be
    // sent to a device ("$", control, format or separator characters; the device keeps
    // the name it has): their slots, from 0. Every other setting of the file was sent.
    void settingsNamesLeftOut(QList<int> sensorSlots, QList<int> outputSlots);

    // versioncheck: the application's version check (orvane_versioncheck.cpp)
    // The end of a version check: the Windows and macOS versions the file names (0 when
    // none could be read: no file, no marker, no number, an unreachable server, no
    // answer in time, a reply too large) and whether the platform's version is newer.
    void appVersionChecked(int windowsVersion, int macVersion, bool newer);

    // inputcheck: refusals of user and file input (orvane_inputcheck.cpp)
    // A text, number or file from the user or a file was refused before it reached
    // a device or the store. `field`: "pin", "port", "address", "name", "email",
    // "push", "settingsFile", "deviceList", "wlanProfile"; `reason`:
    // "invalidCharacters", "tooLong", "outOfRange", "notANumber", "incomplete",
    // "tooLarge", "unreadable", "empty" (a name of nothing or blanks only), "tooMany"
    // (a new Wi-Fi profile for a full list). A "wlanProfile" "tooLong" also comes when
    // the profile list is read and a stored profile holds a longer value: it stays
    // stored, unshown. The screens turn the codes into texts.
    // (A write or action dropped unanswered is told by its commandFate, not here.)
    void inputRefused(QString field, QString reason);
    // A file of a device was not written because of the device's name (saved by an
    // earlier version) or because the file could not be written. `purpose`:
    // "backup" (nightly settings backup), "recording" (live value recording),
    // "settingsFile" (the settings file screen's export); `reason`: a reason code of
    // inputRefused, "unwritable", "notRead" (the device has not answered since the start:
    // no value of it to save) or "readout" (a running read-out writes the recording's
    // file: the device is not recorded until the recording is started again).
    void deviceFileSkipped(QString deviceName, QString purpose, QString reason);
    // Sealed values of the stores that do not open (key file lost or replaced, value
    // damaged): `kind` "wlanPassword" (Wi-Fi profiles) or "pin" (saved devices),
    // `count` how many. They are kept as they are stored; a value typed anew
    // replaces one. Sent when the count changes (0 once they are all gone); the
    // start's own reading is not reported, the first one the screens ask for is.
    void storedSecretsUnreadable(QString kind, int count);
    // The live recording could not write its lines: `reason` "folderMissing" (the
    // recording folder is gone) or "unwritable" (a file could not be opened or
    // written, a full disk say). Sent once when writing stops working; the lines of
    // the ticks that follow are counted, not reported again.
    void recordingWriteFailed(QString reason);
    // Writing works again after recordingWriteFailed: `linesLost` lines (one per
    // device and tick) could not be written in between.
    void recordingWriteResumed(int linesLost);
    // A settings store's file could not be read whole (the settings library reports a
    // format error, or a list of it lost its element count or all its elements to a
    // quote never closed, a cut or a malformed section line): `store` "deviceList" (the
    // application's settings and the saved devices) or "settings" (Wi-Fi profiles and
    // alarm log), `path` its file. What could be read is used, and the next change
    // writes the file anew; `copyPath` holds the file's bytes as they were, kept
    // beside it before anything was written. An empty `copyPath`: no copy is kept (the
    // file held no byte, or no copy could be kept: nothing is written into it until a
    // later write can keep one, and then it is sent again with the copy's path).
    // Sent once a run and store, after the controller's start has returned.
    void settingsStoreDamaged(QString store, QString path, QString copyPath);
    // A settings store's file could not be written (a full disk, say, or a damaged store
    // of which no copy can be kept yet): `store` "deviceList" (the saved devices),
    // "appSettings" (the application's settings: language, list name; same file) or
    // "settings" (Wi-Fi profiles and alarm log), `path` its file. Nothing
    // of what was read is damaged: the changes stay in use, and the next change writes
    // the whole store again. Sent once when saving stops working (again after a save
    // that worked).
    void settingsSaveFailed(QString store, QString path);
    // The list file `path` of the list `listName`, about to be replaced, holds `devices`
    // devices, and the list the start read (`listDevices` devices) lacks those named in
    // `differing` or holds them with another address, port, PIN or switch: the file is
    // left as it is by the start, and `copyPath` keeps its bytes as a list file of its
    // own that the list import offers (empty: no copy could be kept, and the file stays
    // untouched until one can). restoreKeptList() loads them. Sent once for each copy,
    // after the operation that found it has returned.
    void listFileKept(QString listName, QString path, QString copyPath, int devices, int listDevices,
        QStringList differing);
    // A copy an earlier version kept of a list file beside it (`keptPath`, which the list
    // import does not offer) is now the list file `copyPath` of `devices` devices, which
    // it offers. Sent once for each such copy, after the start has returned.
    void oldKeptListOffered(QString keptPath, QString copyPath, int devices);
};

#endif // ORVANESIGNALS_H
