// Checks the shared enumerations through the meta-object system, the way the
// screens see them: each enumeration by name, its exact number of keys and the
// value of every key. The screens write the keys by name, so a missing,
// misspelt or renumbered key breaks a screen without any compile error.
#include <QMetaEnum>
#include <QtTest>

#include <type_traits>

#include "orvaneenums.h"

namespace {

using KeyTable = QList<QPair<QByteArray, int>>;

// One enumeration as the tests expect it. It is a plain aggregate, filled by position from braces
// in expectedEnums(), so a new member or a changed order here has to be matched in the entries of
// that table. enumerationsInOrder() reads the name alone, while keysAndValues_data() passes all
// three members on as one test row.
struct ExpectedEnum
{
    // Matched character for character against the name in the meta-object, so odd spellings such
    // as "appWindows", "KvtStatus_enum" or "FilterStatusenum" have to stay as they are. The name
    // cannot be worked out from the prefix of the keys: the keys of "FilterCtrlSettings1Enum"
    // begin with FilterCtrlSettingsEnum_, while the prefix FilterCtrlSettings1Enum_ belongs to
    // "FilterCtrlSettings1ModusEnum". The pointer refers to a string literal, so nothing has to
    // own or free it.
    const char *name;
    // The number of keys, written by hand and not taken from the list, so that a line lost from
    // the list shows up as a mismatch in keysAndValues(). It is a count and not the last value
    // plus one: SensorFunktionEnum runs from 0 to 22 but leaves out 19, which gives 22 keys, and
    // SensorIDEnum reaches 99 with 31 keys.
    int keyCount;
    // Pairs of full key name and value. keysAndValues() looks each one up by name, so their order
    // in the list does not matter to the test. The names must differ from one another: with A
    // listed twice, an enumeration holding A and B would also have two keys, both lookups would
    // find A, and B would go unnoticed.
    KeyTable keys;
};

// The editor modes are numbered 0 upwards in this order.
KeyTable radioButtonModes()
{
    // The position in this array is the expected value, so the order carries meaning: "Nothing" is
    // 0, "AlarmKopplung" is 4 and the last name, "SensorOut_Einheit", is 165. A name inserted in
    // the middle raises the expected value of all names after it by one, and the test then fails
    // unless the enumeration has the same key at the same place. Adding or removing a name also
    // means changing the 166 in the "RadioButtonSettingsEnum" entry of expectedEnums(). The names
    // stand here without their common prefix.
    static const char *const modes[] = {
        "Nothing", "AktorFunktion", "AktorExtraFunktion", "AusgangKopplung", "AlarmKopplung",
        "AlarmKopplungSteckplaetze", "AktorFeederExtraO2Protection",
        "AktorFeederExtraTempProtection", "AktorFeederExtraLuftdruckProtection",
        "AktorFeederExtraLichtStimulation", "AktorFeederExtraFuttermenge",
        "AktorFeederExtraFuttersteigerung", "AktorFeederExtraFutterTempKorrektur",
        "AktorFeederExtraFutterBeiAlarmAus", "AktorRegelungsstartzeit", "AktorRegelungsstopzeit",
        "AktorRegelungszeitTage", "AktorTaeglAenderungModus", "AktorSollwertModus",
        "AktorPausenzeitModus", "AktorPausenzeitBeiSystemstart", "AktorPausenzeit",
        "AktorPausenzeitSollwert", "AktorAlarmSensorLaufzeit", "AktorMaxDauer",
        "AktorBeiSensorFehler", "RegelungNach", "RegelungMitSteckplatz",
        "RegelungMitAktorSteckplatz", "RegelungEinschaltpunkt", "RegelungEinschaltpunktSollwert",
        "RegelungAusschaltpunkt", "RegelungAusschaltpunktSollwertToleranz", "Intervallzeit",
        "Intervalldauer", "ModusZeitregelung", "Polaritaet", "PolaritaetAlarmIn", "AktorAlarmDelay",
        "AktorAlarmVerhalten", "Ausgangsstaerke", "Modus24VOUT", "AusgangAuspegel", "Anlaufdauer",
        "MinO2Wert", "MinTemperaturWert", "MaxTemperaturWert", "MinLuftdruck", "Futtermenge",
        "Futterkali5s", "Futterkali10s", "Steigerungsrate", "DauerMittelung", "DeltaTMax",
        "TextEditorSensorName", "TextEditorAktorName", "TextEditorSteuerungName",
        "AktorStatistikDauer", "AusgangMaxpegel", "AktorStatistikEinheit", "AktorStatistikFaktor",
        "SendO2SocketCmd", "SendO2SocketCmdTempLow", "SendO2SocketCmdTempHigh", "SendO2SocketCmd0P",
        "SendO2SocketCmd100P", "ResetSensorID", "MultiIntervallStartP1", "MultiIntervallStopP1",
        "MultiIntervallzeitP1", "MultiIntervalldauerP1", "MultiIntervallStartP2",
        "MultiIntervallStopP2", "MultiIntervallzeitP2", "MultiIntervalldauerP2",
        "MultiIntervallStartP3", "MultiIntervallStopP3", "MultiIntervallzeitP3",
        "MultiIntervalldauerP3", "MultiIntervallStartP4", "MultiIntervallStopP4",
        "MultiIntervallzeitP4", "MultiIntervalldauerP4", "Vorlaufzeit", "Nachlaufzeit",
        "ManuellEin", "ManuellAus", "FeederAusFuer", "AlleFeederAusFuer", "AlarmAusFuer",
        "SpuelpauseAusFuer", "TaeglAenderungTageslicht", "TaeglAenderungSensorRegelung",
        "SensorAlarmierungAktivieren", "SensorAlarmEinheit", "SensorAlarmUnten", "SensorAlarmOben",
        "SensorAlarmHysterese", "SensorPositionPegel", "SensorAlarmUntenTemperatur",
        "SensorAlarmObenTemperatur", "SensorAlarmHystereseTemperatur", "SensorAlarmUntenTemp",
        "SensorAlarmObenTemp", "SensorAlarmBisTemp", "SensorAlarmUntenTemperaturTemp",
        "SensorAlarmObenTemperaturTemp", "SensorAlarmBisTemperaturTemp", "SensorAlarmDelay",
        "SensorKorrekturSteckplatz", "SensorKorrekturModus", "SensorKorrekturWert",
        "SensorKorrekturTemperatur", "SensorAlkalinitaetpH", "AllgemeinSprache",
        "AllgemeinAutoZeit", "AllgemeinAlarmErinnerung", "AllgemeinAlarmKeineFuetterung",
        "AllgemeinAlarmSensorReinigen", "AllgemeinAlarmErinnerungSensorReinigen",
        "AllgemeinAlarmTaglTest", "AllgemeinAlarmTaglTestUhrzeit", "AllgemeinBacklightAus",
        "AllgemeinAlarmSensorFreezingOff", "AllgemeinAlarmAbbruchSensorReg", "FilterFunktion",
        "FilterModus", "FilterDynamicMode", "FilterEcoMode", "FilterDeckelschalterTF",
        "FilterDeckelschalterEBF", "FilterTrockenlaufAnAus", "FilterTrockenlaufGepumpt",
        "FilterReinigungsdauer", "FilterNachreinigung", "FilterVorreinigung", "FilterSpuelpause",
        "FilterZwangsspuelzeit", "FilterIntensivZyklus", "FilterIntensivDauer",
        "FilterIntensivSpeed", "FilterMotorSpeed", "FilterEcoDauer", "FilterRinnenSpIntervall",
        "FilterSpuelpegel", "FilterNotaus", "FiltersUeberlauf", "FilterZwangsreinigungAlarm",
        "FilterWartungsIntervallAlarm", "FilterWartungsIntervall", "FilterErhoehteRAlarm",
        "FilterErhoehteRAlarmMinuten", "FilterNiedrigeRAlarm", "FilterNiedrigeRAlarmMinuten",
        "RecordingTimeTumbler", "QuellmoorAusstattungRefill", "QuellmoorAusstattungUVC",
        "QuellmoorAusstattungTemperatur", "QuellmoorAusstattungFeeder", "QuellmoorAusstattungAlarm",
        "QuellmoorAusstattungPumpe", "QuellmoorAusstattungVlies", "SensorOut_Einheitssignal",
        "SensorOut_MinWert", "SensorOut_MaxWert", "SensorOut_Einheit"
    };
    // The list is built at run time because its values are derived from positions. The other lists
    // are written out with their numbers in expectedEnums(), since those enumerations have gaps,
    // bit values or few enough keys to state directly.
    KeyTable keys;
    int value = 0;
    // Adds the prefix and numbers the names without gaps. The first pass gives
    // RadioButtonSettingsEnum_Nothing with 0, the second RadioButtonSettingsEnum_AktorFunktion
    // with 1, and so on. The increment comes after the value is used, so starting at 1 or
    // incrementing first would shift the whole list by one.
    for (const char *mode : modes)
        keys.append({QByteArray("RadioButtonSettingsEnum_") + mode, value++});
    return keys;
}

// Every enumeration in declaration order, with its number of keys and every key.
const QList<ExpectedEnum> &expectedEnums()
{
    // Built once, on the first call, and then shared by reference, so enumerationsInOrder() and
    // keysAndValues_data() work from the same data. The order of the entries is part of the check,
    // because the first of those tests compares it with the order in the meta-object. Values are
    // plain numbers and not shifts, as several are no single bit:
    // AktorCtrlStatusEnum_AinStatus_FU_Error2 is 50331648, which is 16777216 + 33554432, and
    // SensorSettingsEnum_KorrekturSteckplatz3 is 48, which is 16 + 32.
    static const QList<ExpectedEnum> table = {
        { "appWindows", 36, {
            {"AppWindow_StartWindow", 0}, {"AppWindow_MainWindow", 1}, {"AppWindow_WlanKonfig", 2},
            {"AppWindow_WlanHistory", 3}, {"AppWindow_WlanNetworks", 4},
            {"AppWindow_AppSettings", 5}, {"AppWindow_AppInfos", 6},
            {"AppWindow_AddNewDeviceWindow", 7}, {"AppWindow_ZentaWindow", 8},
            {"AppWindow_HistoryWindow", 9}, {"AppWindow_DeviceAlarmSettingWindow", 10},
            {"AppWindow_DeviceLoadSaveSettingWindow", 11}, {"AppWindow_Buttons", 12},
            {"AppWindow_SensorWindow", 13}, {"AppWindow_SensorHistoryWindow", 14},
            {"AppWindow_FilterInfoWindow", 15}, {"AppWindow_DeviceInfoWindow", 16},
            {"AppWindow_AktorInfoWindow", 17}, {"AppWindow_AktorFeederKorrekturWindow", 18},
            {"AppWindow_ZAVURidad_Main", 19}, {"AppWindow_ZAVURidad_FilterContorl", 20},
            {"AppWindow_ZAVURidad_FilterControlButtons", 21},
            {"AppWindow_ZAVURidad_RadioButtonSettings", 22},
            {"AppWindow_ZAVURidad_FilterDetailsWindow", 23},
            {"AppWindow_ZAVURidad_FilterInfoWindow", 24},
            {"AppWindow_ZAVURidad_FilterAlarmParameterWindow", 25},
            {"AppWindow_ZAVURidad_SensorWindow", 26}, {"AppWindow_ZAVURidad_History", 27},
            {"AppWindow_ZAVURidad_WLANConfig", 28}, {"AppWindow_ZAVURidad_AlarmSettings", 29},
            {"AppWindow_ZAVURidad_Info", 30}, {"AppWindow_ZAVURidad_FilterOverview", 31},
            {"AppWindow_ZAVURidad_AddFilter", 32}, {"AppWindow_ZAVURidad_AppSettings", 33},
            {"AppWindow_ZAVURidad_InternesMenu", 34}, {"AppWindow_ZAVURidad_AktorWindow", 35}
        } },
        { "DeviceTypeEnum", 8, {
            {"DeviceTypeEnum_Error", 0}, {"DeviceTypeEnum_FilterCtrlV1", 1},
            {"DeviceTypeEnum_FilterCtrlHydreloV1", 2}, {"DeviceTypeEnum_VimoV1", 3},
            {"DeviceTypeEnum_RuskaV1", 4}, {"DeviceTypeEnum_ZentaV1", 5},
            {"DeviceTypeEnum_LumbaV1", 6}, {"DeviceTypeEnum_Tako", 7}
        } },
        { "ValuePickerUnitEnum", 2, {
            {"ValuePickerUnitEnum_Unknown", 0}, {"ValuePickerUnitEnum_Min", 1}
        } },
        { "SensorIDEnum", 31, {
            {"SensorIDEnum_Unknown", 0}, {"SensorIDEnum_Pegelsensor3m", 1},
            {"SensorIDEnum_PegelsensorAnalog3m", 2}, {"SensorIDEnum_PegelsensorAnalog2m5", 3},
            {"SensorIDEnum_PegelsensorCustom", 4}, {"SensorIDEnum_Drucksensor2bar5", 5},
            {"SensorIDEnum_FlowSensorAnalog", 6}, {"SensorIDEnum_CO2SensorAMT", 7},
            {"SensorIDEnum_Turbidity", 8}, {"SensorIDEnum_O2PresensSensor", 10},
            {"SensorIDEnum_O2SensorGryf", 11}, {"SensorIDEnum_O2SensorGryf_as", 12},
            {"SensorIDEnum_pHSensor", 21}, {"SensorIDEnum_Redox2MPSensor", 31},
            {"SensorIDEnum_Redox1MPSensor", 32}, {"SensorIDEnum_TemperaturSensor", 41},
            {"SensorIDEnum_TemperaturSensorKelbin", 42}, {"SensorIDEnum_TemperaturSensor_I2C", 43},
            {"SensorIDEnum_TemperaturSensorDuo_I2C", 44},
            {"SensorIDEnum_TemperaturSensor_PT24", 45},
            {"SensorIDEnum_TemperaturSensorDuo_PT24", 46},
            {"SensorIDEnum_LeitwertCi100mSSensor", 54}, {"SensorIDEnum_Leitwert50mSSensor", 55},
            {"SensorIDEnum_Leitwert2mSSensor", 56}, {"SensorIDEnum_Leitwert10mSSensor", 57},
            {"SensorIDEnum_Leitwert10mSSensorCti", 58}, {"SensorIDEnum_Leitwert500mSSensorCti", 59},
            {"SensorIDEnum_FlowSensorGrundfos5_100", 61}, {"SensorIDEnum_HumidityTemperatur", 65},
            {"SensorIDEnum_Barometer", 88}, {"SensorIDEnum_Deckelschalter", 99}
        } },
        { "SensorFunktionEnum", 22, {
            {"SensorFunktionEnum_KeineSensorFunktion", 0}, {"SensorFunktionEnum_Vorkammer", 1},
            {"SensorFunktionEnum_Filter", 2}, {"SensorFunktionEnum_Teich", 3},
            {"SensorFunktionEnum_PegelDivers", 4}, {"SensorFunktionEnum_Salinity", 5},
            {"SensorFunktionEnum_Drucksensor", 6}, {"SensorFunktionEnum_pH", 7},
            {"SensorFunktionEnum_Redox", 8}, {"SensorFunktionEnum_Temperatur", 9},
            {"SensorFunktionEnum_O2", 10}, {"SensorFunktionEnum_O2mgl", 11},
            {"SensorFunktionEnum_Barometer", 12}, {"SensorFunktionEnum_Wasser30Tage", 13},
            {"SensorFunktionEnum_rH", 14}, {"SensorFunktionEnum_CO2", 15},
            {"SensorFunktionEnum_LFScreen2", 16}, {"SensorFunktionEnum_SensorAnalog", 17},
            {"SensorFunktionEnum_Pegelsensor", 18}, {"SensorFunktionEnum_Flowsensor", 20},
            {"SensorFunktionEnum_Turbidity", 21}, {"SensorFunktionEnum_HumidityTemperatur", 22}
        } },
        { "WlanDoActionEnum", 43, {
            {"WlanDoActionEnum_Nothing", 0}, {"WlanDoActionEnum_StartCleaning", 1},
            {"WlanDoActionEnum_ResetStopButton", 2}, {"WlanDoActionEnum_TestMailer", 3},
            {"WlanDoActionEnum_StartWaterRefill", 4}, {"WlanDoActionEnum_TestSmartphone", 5},
            {"WlanDoActionEnum_StartUpdate", 6}, {"WlanDoActionEnum_RotateButton", 7},
            {"WlanDoActionEnum_JetpumpButton", 8}, {"WlanDoActionEnum_PumpOnOffButton", 9},
            {"WlanDoActionEnum_PinCodeVerification", 10}, {"WlanDoActionEnum_AktorEinFuer", 11},
            {"WlanDoActionEnum_GetSensorDataPage", 12}, {"WlanDoActionEnum_LoadUpdate", 13},
            {"WlanDoActionEnum_LoadDebugUpdate", 14},
            {"WlanDoActionEnum_StartIntensivCleaning", 15}, {"WlanDoActionEnum_AktorAusFuer", 16},
            {"WlanDoActionEnum_FeederAusFuer", 17}, {"WlanDoActionEnum_AlarmAusFuer", 18},
            {"WlanDoActionEnum_AktorAusFuerStunden", 19},
            {"WlanDoActionEnum_FeederAusFuerStunden", 20}, {"WlanDoActionEnum_LoadAlfaUpdate", 21},
            {"WlanDoActionEnum_AktorStundenReset", 22}, {"WlanDoActionEnum_SpuelpauseAusFuer", 23},
            {"WlanDoActionEnum_SendO2Cmd", 24}, {"WlanDoActionEnum_GetO2Repo", 25},
            {"WlanDoActionEnum_ResetSteuerung", 26}, {"WlanDoActionEnum_LoadModuleUpdate", 27},
            {"WlanDoActionEnum_TempAlarmUnten", 28}, {"WlanDoActionEnum_TempAlarmOben", 29},
            {"WlanDoActionEnum_TempAlarmBis", 30},
            {"WlanDoActionEnum_TempAlarmUntenTemperatur", 31},
            {"WlanDoActionEnum_TempAlarmObenTemperatur", 32},
            {"WlanDoActionEnum_TempAlarmBisTemperatur", 33},
            {"WlanDoActionEnum_GetDebugStatus", 34}, {"WlanDoActionEnum_FinsentinelSetOut", 35},
            {"WlanDoActionEnum_SensorReferenzieren", 36}, {"WlanDoActionEnum_SensorPosition", 37},
            {"WlanDoActionEnum_SetSensorID", 38}, {"WlanDoActionEnum_ResetSensorID", 39},
            {"WlanDoActionEnum_SetKaliPoint", 40}, {"WlanDoActionEnum_SaveKali", 41},
            {"WlanDoActionEnum_SetKaliPointO2", 42}
        } },
        { "AC_Funktion_Enum", 11, {
            {"AC_Funktion_Inaktiv", 0}, {"AC_Funktion_FilterMotor", 1},
            {"AC_Funktion_FilterPumpe", 2}, {"AC_Funktion_KreislaufPumpe", 3},
            {"AC_Funktion_SensorRegelung", 4}, {"AC_Funktion_Futterautomat", 5},
            {"AC_Funktion_Zeitregelung", 6}, {"AC_Funktion_DauerAn", 7}, {"AC_Funktion_UVC", 8},
            {"AC_Funktion_AlarmOut", 9}, {"AC_Funktion_SensorOut", 10}
        } },
        { "OrvaneQmlWindow", 31, {
            {"OrvaneQmlWindowEnum_Nothing", 0}, {"OrvaneQmlWindowEnum_AddDevice", 1},
            {"OrvaneQmlWindowEnum_AktorInfoWindow", 2},
            {"OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable", 3},
            {"OrvaneQmlWindowEnum_AppSettings", 4}, {"OrvaneQmlWindowEnum_AquacultureButtons", 5},
            {"OrvaneQmlWindowEnum_DeviceAlarmSettings", 6},
            {"OrvaneQmlWindowEnum_DeviceOverview", 7},
            {"OrvaneQmlWindowEnum_DeviceOverviewLoadSave", 8},
            {"OrvaneQmlWindowEnum_EditorTumbler", 9},
            {"OrvaneQmlWindowEnum_EinstellungenRadioButton", 10},
            {"OrvaneQmlWindowEnum_FeederKorrekturTabelle", 11},
            {"OrvaneQmlWindowEnum_FilterControlWindow", 12},
            {"OrvaneQmlWindowEnum_FilterInfoWindow", 13},
            {"OrvaneQmlWindowEnum_DeviceInfoWindow", 14}, {"OrvaneQmlWindowEnum_History", 15},
            {"OrvaneQmlWindowEnum_HistorySaveToFile", 16}, {"OrvaneQmlWindowEnum_InfoWindow", 17},
            {"OrvaneQmlWindowEnum_Main", 18}, {"OrvaneQmlWindowEnum_MainQuellmoor", 19},
            {"OrvaneQmlWindowEnum_PinTumbler", 20}, {"OrvaneQmlWindowEnum_ZentaWindow", 21},
            {"OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData", 22},
            {"OrvaneQmlWindowEnum_SensorHistoryWindow", 23},
            {"OrvaneQmlWindowEnum_SensorWindow", 24}, {"OrvaneQmlWindowEnum_TextEditor", 25},
            {"OrvaneQmlWindowEnum_TimeEditorTumbler", 26}, {"OrvaneQmlWindowEnum_WlanConfig", 27},
            {"OrvaneQmlWindowEnum_WlanHistoryWindow", 28},
            {"OrvaneQmlWindowEnum_WlanNetworksWindow", 29},
            {"OrvaneQmlWindowEnum_QuellmoorFilterOverview", 30}
        } },
        { "FilterCtrlSettings1Enum", 22, {
            {"FilterCtrlSettingsEnum_Nothing", 0}, {"FilterCtrlSettingsEnum_ModusSchwerkraft", 1},
            {"FilterCtrlSettingsEnum_Resereved4", 256}, {"FilterCtrlSettingsEnum_Resereved5", 512},
            {"FilterCtrlSettingsEnum_EcoMode", 1024},
            {"FilterCtrlSettingsEnum_O2SensorMittelung", 2048},
            {"FilterCtrlSettingsEnum_Resereved7", 4096},
            {"FilterCtrlSettingsEnum_Resereved8", 8192},
            {"FilterCtrlSettingsEnum_Resereved9", 16384},
            {"FilterCtrlSettingsEnum_DoubleDrum", 32768},
            {"FilterCtrlSettingsEnum_Resereved10", 65536},
            {"FilterCtrlSettingsEnum_DynamikModeAktiv", 131072},
            {"FilterCtrlSettingsEnum_MotorRichtungBack", 262144},
            {"FilterCtrlSettingsEnum_FilterArtEBF", 524288},
            {"FilterCtrlSettingsEnum_Deckelschalter", 1048576},
            {"FilterCtrlSettingsEnum_DeckelschalterEBF", 2097152},
            {"FilterCtrlSettingsEnum_TrockenlaufschutzAus", 4194304},
            {"FilterCtrlSettingsEnum_TrockenlaufschutzGepumpt", 8388608},
            {"FilterCtrlSettingsEnum_AlarmZwangsReinigung", 16777216},
            {"FilterCtrlSettingsEnum_AlarmWartungsI", 33554432},
            {"FilterCtrlSettingsEnum_AlarmErhoehteR", 67108864},
            {"FilterCtrlSettingsEnum_AlarmNiedrigeR", 134217728}
        } },
        { "FilterCtrlSettings2Enum", 24, {
            {"FilterCtrlSettings2Enum_Nothing", 0}, {"FilterCtrlSettings2Enum_QuellmoorEcoXs", 1},
            {"FilterCtrlSettings2Enum_QuellmoorEco", 2},
            {"FilterCtrlSettings2Enum_Quellmoor500", 3},
            {"FilterCtrlSettings2Enum_Quellmoor800", 4},
            {"FilterCtrlSettings2Enum_Quellmoor1200", 5},
            {"FilterCtrlSettings2Enum_QuellmoorZRK", 6}, {"FilterCtrlSettings2Enum_Polymare530", 7},
            {"FilterCtrlSettings2Enum_Polymare620", 8}, {"FilterCtrlSettings2Enum_FlexDesign", 9},
            {"FilterCtrlSettings2Enum_KingToChina", 10}, {"FilterCtrlSettings2Enum_SBA", 11},
            {"FilterCtrlSettings2Enum_InazumaSmarty", 12},
            {"FilterCtrlSettings2Enum_InazumaITF30", 13},
            {"FilterCtrlSettings2Enum_InazumaITF50", 14},
            {"FilterCtrlSettings2Enum_InazumaITF80", 15},
            {"FilterCtrlSettings2Enum_InazumaITF120", 16},
            {"FilterCtrlSettings2Enum_InazumaITF160", 17},
            {"FilterCtrlSettings2Enum_InazumaITF240", 18},
            {"FilterCtrlSettings2Enum_Resereved10", 65536}, {"FilterCtrlSettings2Enum_Dy", 131072},
            {"FilterCtrlSettings2Enum_M", 262144}, {"FilterCtrlSettings2Enum_F", 524288},
            {"FilterCtrlSettings2Enum_D", 1048576}
        } },
        { "KvtSettings1Enum", 22, {
            {"KVTSettings1Enum_Nothing", 0}, {"KVTSettings1Enum_Sprache_DE", 1},
            {"KVTSettings1Enum_Sprache_EN", 2}, {"KVTSettings1Enum_Sprache_FR", 4},
            {"KVTSettings1Enum_Sprache_IT", 8}, {"KVTSettings1Enum_FilterControl", 16},
            {"KVTSettings1Enum_Hydrelo_Refill", 32}, {"KVTSettings1Enum_Hydrelo_UVC", 64},
            {"KVTSettings1Enum_Hydrelo_WLAN", 128}, {"KVTSettings1Enum_Hydrelo_Temperatur", 256},
            {"KVTSettings1Enum_Hydrelo_Feeder", 512}, {"KVTSettings1Enum_Hydrelo_Alarm", 1024},
            {"KVTSettings1Enum_Hydrelo_Pumpe", 2048}, {"KVTSettings1Enum_AutoTime", 4096},
            {"KVTSettings1Enum_DHCP_Off", 8192}, {"KVTSettings1Enum_Hydrelo_Vlies", 32768},
            {"KVTSettings1Enum_FeederAlarmAus", 65536},
            {"KVTSettings1Enum_SensorReinigenAlarmEin", 131072},
            {"KVTSettings1Enum_TaglTestAlarm", 262144},
            {"KVTSettings1Enum_AbbruchSensorReg", 524288},
            {"KVTSettings1Enum_DisplayLowPower", 1048576},
            {"KVTSettings1Enum_SensorFreezingOff", 2097152}
        } },
        { "KvtStatus_enum", 25, {
            {"KVTStatusEnum_Nothing", 0}, {"KVTStatusEnum_TastenGesperrt", 1},
            {"KVTStatusEnum_PowerUp", 2}, {"KVTStatusEnum_StandyBy", 4},
            {"KVTStatusEnum_UpdateError", 8}, {"KVTStatusEnum_NewDayFlag", 16},
            {"KVTStatusEnum_NewHourFlag", 32}, {"KVTStatusEnum_NewMinuteFlag", 64},
            {"KVTStatusEnum_OutputTest", 128}, {"KVTStatusEnum_Kreislaufpumpe", 256},
            {"KVTStatusEnum_SaveSettingsError", 512}, {"KVTStatusEnum_SensorPowerUp", 1024},
            {"KVTStatusEnum_UpdateAvailable", 2048}, {"KVTStatusEnum_SensorError1", 4096},
            {"KVTStatusEnum_SensorError2", 8192}, {"KVTStatusEnum_SensorError3", 16384},
            {"KVTStatusEnum_SensorError4", 32768}, {"KVTStatusEnum_SensorError5", 65536},
            {"KVTStatusEnum_SensorError6", 131072}, {"KVTStatusEnum_SensorAlarm1", 262144},
            {"KVTStatusEnum_SensorAlarm2", 524288}, {"KVTStatusEnum_SensorAlarm3", 1048576},
            {"KVTStatusEnum_SensorAlarm4", 2097152}, {"KVTStatusEnum_SensorAlarm5", 4194304},
            {"KVTStatusEnum_SensorAlarm6", 8388608}
        } },
        { "KVTHardwareStatus_enum", 17, {
            {"KVTHardwareStatusEnum_Nothing", 0}, {"KVTHardwareStatusEnum_NOR1_OK", 1},
            {"KVTHardwareStatusEnum_NOR2_OK", 2}, {"KVTHardwareStatusEnum_Baro_OK", 4},
            {"KVTHardwareStatusEnum_DAC1_OK", 8}, {"KVTHardwareStatusEnum_DAC2_OK", 16},
            {"KVTHardwareStatusEnum_24VOUT1", 32}, {"KVTHardwareStatusEnum_24VOUT2", 64},
            {"KVTHardwareStatusEnum_24VOUT3", 128}, {"KVTHardwareStatusEnum_24VOUT4", 256},
            {"KVTHardwareStatusEnum_24VOUT5", 512}, {"KVTHardwareStatusEnum_HighPowerOut", 1024},
            {"KVTHardwareStatusEnum_24VPSU_OK", 2048}, {"KVTHardwareStatusEnum_VBAT_OK", 4096},
            {"KVTHardwareStatusEnum_WLAN_OK", 8192}, {"KVTHardwareStatusEnum_WLAN_SPWF04", 16384},
            {"KVTHardwareStatusEnum_WLAN_ModuleUpdate", 32768}
        } },
        { "AktorCtrlStatusENUM", 24, {
            {"AktorCtrlStatusEnum_Nothing", 0}, {"AktorCtrlStatusEnum_TimerTimeAktiv", 1},
            {"AktorCtrlStatusEnum_TimerTableAktiv", 2},
            {"AktorCtrlStatusEnum_TimerIntervallAktiv", 4},
            {"AktorCtrlStatusEnum_Sensor1Aktiv", 16}, {"AktorCtrlStatusEnum_Sensor1PauseAktiv", 32},
            {"AktorCtrlStatusEnum_ManuellAus", 64}, {"AktorCtrlStatusEnum_RegelungszeitAktiv", 256},
            {"AktorCtrlStatusEnum_TimerTableAbbruch", 512},
            {"AktorCtrlStatusEnum_AusFuerAktiv", 1024}, {"AktorCtrlStatusEnum_AktorEin", 4096},
            {"AktorCtrlStatusEnum_PumpeAktiv", 8192}, {"AktorCtrlStatusEnum_AktorAktiv", 16384},
            {"AktorCtrlStatusEnum_UVCAktiv", 32768},
            {"AktorCtrlStatusEnum_PumpenRegelungAktiv", 131072},
            {"AktorCtrlStatusEnum_KopplungAktivAus", 262144},
            {"AktorCtrlStatusEnum_KopplungAktivAn", 524288},
            {"AktorCtrlStatusEnum_NotAusAktiv", 1048576},
            {"AktorCtrlStatusEnum_NotAusAktorEin", 2097152},
            {"AktorCtrlStatusEnum_NotAusAktorAus", 4194304},
            {"AktorCtrlStatusEnum_AinStatus_FU_Error", 16777216},
            {"AktorCtrlStatusEnum_AinStatus_FU_Error1", 33554432},
            {"AktorCtrlStatusEnum_AinStatus_FU_Error2", 50331648},
            {"AktorCtrlStatusEnum_AktorInAlarm", 536870912}
        } },
        { "FilterStatusenum", 18, {
            {"FilterStatusEnum_Nothing", 0}, {"FilterStatusEnum_Okay", 1},
            {"FilterStatusEnum_EcoAktiv", 2}, {"FilterStatusEnum_ReinigungAktiv", 4},
            {"FilterStatusEnum_ZwangsreinigungAktiv", 8},
            {"FilterStatusEnum_NotausRegelungAktiv", 16}, {"FilterStatusEnum_SpuelpauseAktiv", 32},
            {"FilterStatusEnum_Zeitreinigung", 64}, {"FilterStatusEnum_IntensivReinigung", 128},
            {"FilterStatusEnum_PauseAktiv", 256}, {"FilterStatusEnum_KurzReinigungAktiv", 512},
            {"FilterStatusEnum_DeckelOffen", 1024}, {"FilterStatusEnum_HandreinigungAktiv", 2048},
            {"FilterStatusEnum_HochdruckReinigungAktiv", 4096},
            {"FilterStatusEnum_SaureReinigungAktiv", 8192},
            {"FilterStatusEnum_NotausUVCAktiv", 16384},
            {"FilterStatusEnum_MotorNotAusAktiv", 65536}, {"FilterStatusEnum_WarnungGaze", 131072}
        } },
        { "KVTPeripherieStatusEnum", 12, {
            {"KVTPeripherieStatusEnum_Nothing", 0}, {"KVTPeripherieStatusEnum_Sensor_Vk", 1},
            {"KVTPeripherieStatusEnum_Sensor_Filter", 2},
            {"KVTPeripherieStatusEnum_Sensor_Teich", 4},
            {"KVTPeripherieStatusEnum_Sensor_PumpenSumpf", 8},
            {"KVTPeripherieStatusEnum_Sensor_LF2", 16}, {"KVTPeripherieStatusEnum_Sensor_LF50", 32},
            {"KVTPeripherieStatusEnum_Sensor_pH", 64},
            {"KVTPeripherieStatusEnum_Sensor_Redox", 128},
            {"KVTPeripherieStatusEnum_Sensor_Temperatur", 256},
            {"KVTPeripherieStatusEnum_Sensor_O2", 512},
            {"KVTPeripherieStatusEnum_EinAusLogik", -2147483648}
        } },
        { "AC_ExtraFunktion_Enum", 6, {
            {"AC_ExtraFunktion_KeineExtraFunktion", 0}, {"AC_ExtraFunktion_AlarmKopplung", 256},
            {"AC_ExtraFunktion_AktorKopplung", 512}, {"AC_ExtraFunktion_Zeitregelung", 1024},
            {"AC_ExtraFunktion_Motor_FU", 2048}, {"AC_ExtraFunktion_Rinnenspuelung", 4096}
        } },
        { "AC_SensorRegelungParameter_Enum", 12, {
            {"AC_SensorRegelungParameter_KeinParameter", 0},
            {"AC_SensorRegelungParameter_O2as", 65536},
            {"AC_SensorRegelungParameter_O2mgl", 131072}, {"AC_SensorRegelungParameter_pH", 196608},
            {"AC_SensorRegelungParameter_ORP", 262144},
            {"AC_SensorRegelungParameter_Temperatur", 327680},
            {"AC_SensorRegelungParameter_Wasserstand", 393216},
            {"AC_SensorRegelungParameter_Salinity", 458752},
            {"AC_SensorRegelungParameter_KelbinSensor", 524288},
            {"AC_SensorRegelungParameter_CO2", 589824},
            {"AC_SensorRegelungParameter_Druck", 655360},
            {"AC_SensorRegelungParameter_Feuchtigkeit", 720896}
        } },
        { "SensorSettings_Enum", 11, {
            {"SensorSettingsEnum_None", 0}, {"SensorSettingsEnum_o2mgl", 1},
            {"SensorSettingsEnum_AlarmInactive", 2}, {"SensorSettingsEnum_KorrekturFix", 4},
            {"SensorSettingsEnum_AlarmEinheit2", 8},
            {"SensorSettingsEnum_KorrekturSteckplatz1", 16},
            {"SensorSettingsEnum_KorrekturSteckplatz2", 32},
            {"SensorSettingsEnum_KorrekturSteckplatz3", 48},
            {"SensorSettingsEnum_KorrekturSteckplatz4", 64},
            {"SensorSettingsEnum_KorrekturSteckplatz5", 80},
            {"SensorSettingsEnum_KorrekturSteckplatz6", 96}
        } },
        { "AC_Modus_Enum", 28, {
            {"AC_Modus_AllesAus", 0}, {"AC_Modus_AktorKopplung_AusWennAn", 1},
            {"AC_Modus_AktorKopplung_AusWennAus", 2}, {"AC_Modus_AktorKopplung_AnWennAn", 4},
            {"AC_Modus_AktorKopplung_AnWennAus", 8}, {"AC_Modus_AlarmInLowActive", 16},
            {"AC_Modus_Polaritaet_LowActive", 32}, {"AC_Modus_Zeitregelung_TimerTable", 64},
            {"AC_Modus_Zeitregelung_Intervall", 128}, {"AC_Modus_AlarmKopplung_BeiAlarmAus", 512},
            {"AC_Modus_Zeitregelung_Tageslicht", 1024},
            {"AC_Modus_Zeitregelung_AusgangKopplung", 2048}, {"AC_Modus_SensorErrorAktorAn", 4096},
            {"AC_Modus_Zeitregelung_MultiIntervall", 8192},
            {"AC_Modus_Feeder_LichtStimulation", 16384}, {"AC_Modus_Feeder_TempProtection", 32768},
            {"AC_Modus_Feeder_O2Protection", 65536}, {"AC_Modus_Feeder_TemperatureCtrl", 131072},
            {"AC_Modus_Feeder_GrowCtrl", 262144}, {"AC_Modus_Feeder_DailyFeeding", 524288},
            {"AC_Modus_Feeder_TiefdruckProtection", 1048576},
            {"AC_Modus_Zeitregelung_IntervallFeeder", 2097152},
            {"AC_Modus_Sensor_Pausenzeit_Deaktiviert", 16777216},
            {"AC_Modus_Sensor_Pausenzeit_Systemstart", 33554432},
            {"AC_Modus_AlarmInDeaktiviert", 67108864}, {"AC_Modus_Ausgang24_OnOff", 134217728},
            {"AC_Modus_AktorAlarmAnAus_AktorAus", 268435456},
            {"AC_Modus_Ausgang24_SupplyV", 536870912}
        } },
        { "FilterCtrlSettings1ModusEnum", 4, {
            {"FilterCtrlSettings1Enum_Nothing", 0}, {"FilterCtrlSettings1Enum_ModusSensor", 16},
            {"FilterCtrlSettings1Enum_ModusZeit", 32}, {"FilterCtrlSettings1Enum_ModusWinter", 48}
        } },
        { "StatistikEinheitenEnum", 5, {
            {"StatistikEinheitenEnum_None", 0}, {"StatistikEinheitenEnum_lpm", 1},
            {"StatistikEinheitenEnum_m3ph", 2}, {"StatistikEinheitenEnum_kgph", 3},
            {"StatistikEinheitenEnum_kwph", 4}
        } },
        { "SensorStatusEnum", 24, {
            {"SensorStatusEnum_OK", 0}, {"SensorStatusEnum_TimeOutError", 1},
            {"SensorStatusEnum_OutofRange", 2}, {"SensorStatusEnum_O2_WrongSetting", 256},
            {"SensorStatusEnum_O2_UpperError", 512}, {"SensorStatusEnum_AlarmSchwelleUTemp", 1024},
            {"SensorStatusEnum_AlarmSchwelleOTemp", 2048},
            {"SensorStatusEnum_AlarmSchwelleU", 4096}, {"SensorStatusEnum_AlarmSchwelleO", 8192},
            {"SensorStatusEnum_SensorInit", 16384}, {"SensorStatusEnum_WriteMemoryPage", 32768},
            {"SensorStatusEnum_ReadADCCh2", 65536}, {"SensorStatusEnum_O2_RefChOverflow", 1048576},
            {"SensorStatusEnum_O2_RefCLRStatus", 2097152},
            {"SensorStatusEnum_O2_RefDRDYStatus", 4194304},
            {"SensorStatusEnum_O2_SignalChOverflow", 8388608},
            {"SensorStatusEnum_O2_SignalCLRStatus", 16777216},
            {"SensorStatusEnum_O2_SignalDRDYStatus", 33554432},
            {"SensorStatusEnum_O2_NoSensorCalculation", 67108864},
            {"SensorStatusEnum_O2_PulseCounterOverflow", 134217728},
            {"SensorStatusEnum_O2_RefAmpOutofRange", 268435456},
            {"SensorStatusEnum_O2_SignalPhotoDetOverflow", 536870912},
            {"SensorStatusEnum_O2_RefPhotoDetOverflow", 1073741824},
            {"SensorStatusEnum_O2_SensorAnswerReceived", -2147483648}
        } },
        { "RadioButtonSettingsEnum", 166, radioButtonModes() },
        { "DeviceAnswerEnum", 5, {
            {"DeviceAnswer_Unknown", 0}, {"DeviceAnswer_Answered", 1}, {"DeviceAnswer_PinRefused", 2},
            {"DeviceAnswer_Refused", 3}, {"DeviceAnswer_NoAnswer", 4}
        } }
    };
    // A reference to the static table, which stays valid until the program ends. Callers can
    // therefore loop over it directly and keep pointers to its names without copying.
    return table;
}

// Looks an enumeration up by its exact name. An unknown name gives a default-constructed
// QMetaEnum, whose isValid() is false, so the caller has to test that before it relies on the
// keys. The result is a small handle onto static meta-object data and is returned by value.
QMetaEnum findEnum(const char *name)
{
    const QMetaObject &mo = OrvaneEnums::staticMetaObject;
    const int index = mo.indexOfEnumerator(name);
    // indexOfEnumerator() reports an unknown name as -1. The case is turned into an invalid
    // QMetaEnum here, so that the index is not used for a lookup and the calling test can fail
    // with its own message.
    return index < 0 ? QMetaEnum() : mo.enumerator(index);
}

} // namespace

// Makes the list type known to QVariant's type system, which addColumn and QFETCH use to carry a
// whole key list as one test column. The macro specialises a template of the global namespace, so
// it stands outside the unnamed namespace that holds the alias, and ahead of the test functions
// that use the type.
Q_DECLARE_METATYPE(KeyTable)

class TestEnums : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration, so the check of the set of
    // enumerations comes first. When an enumeration is missing or renamed, its failure shows both
    // lists of names before the rows below report on single enumerations.
    void enumerationsInOrder();
    // Qt Test pairs this slot with keysAndValues() through the "_data" suffix and calls it
    // beforehand to fill the table of rows. Renaming one of the two without the other breaks the
    // pair, and keysAndValues() would then have no data to fetch.
    void keysAndValues_data();
    void keysAndValues();
    // Needs no rows: it works on the two enumerators with the value -2147483648 directly, through
    // the C++ names and not through the meta-object.
    void bit31Flags();
};

// Exactly the 25 enumerations, declared in the listed order, and nothing else
// exported by the class.
void TestEnums::enumerationsInOrder()
{
    // Static meta-object data, so the checks run without creating an OrvaneEnums object.
    const QMetaObject &mo = OrvaneEnums::staticMetaObject;
    QStringList actual;
    // enumeratorCount() includes enumerations inherited from base classes, and enumeratorOffset()
    // is the index of the first one the class declares itself. Starting at the offset keeps
    // inherited enumerations out of the comparison; starting at 0 would put them ahead of the
    // expected names if a base class had any.
    for (int i = mo.enumeratorOffset(); i < mo.enumeratorCount(); ++i)
        actual << QString::fromLatin1(mo.enumerator(i).name());
    QStringList expected;
    for (const ExpectedEnum &e : expectedEnums())
        expected << QString::fromLatin1(e.name);
    // Guards the table itself. The next comparison sets the class against the table, so an
    // enumeration dropped from both at once would still match; the fixed number makes that fail.
    // It has to be raised by hand when an enumeration is added.
    QCOMPARE(expected.size(), 25);
    // Compares names and order in one step. An additional, missing, renamed or moved enumeration
    // makes the lists differ, even when the enumerations themselves keep their keys and values.
    QCOMPARE(actual, expected);

    // Each one must be a plain enumeration: isFlag() is true for a type registered as a flag set,
    // isScoped() for an enum class. Plain enumerators lie directly in the scope of the class,
    // which is how bit31Flags() names them. This also means that two enumerations of the class
    // cannot share a key name. The enumeration's name is the failure message, as the loop variable
    // would not appear in the output.
    for (int i = mo.enumeratorOffset(); i < mo.enumeratorCount(); ++i) {
        const QMetaEnum me = mo.enumerator(i);
        QVERIFY2(!me.isFlag() && !me.isScoped(), me.name());
    }
}

// Turns each entry of expectedEnums() into a row named after its enumeration. A failed check ends
// that row alone, so one run reports on all enumerations and a single one can be picked by its
// name on the command line.
void TestEnums::keysAndValues_data()
{
    // Column names and types form a contract with the QFETCH lines of keysAndValues(): a different
    // name or type there fails at run time, not when compiling. The values of a row have to be
    // streamed in the order in which the columns are added.
    QTest::addColumn<QByteArray>("enumName");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<KeyTable>("keys");
    // The name is wrapped in a QByteArray because a bare const char * streamed into a row is
    // stored as a QString, which would not fit the type of the first column. Copying the key list
    // into the row is cheap, since QList shares its data until one copy is changed.
    for (const ExpectedEnum &e : expectedEnums())
        QTest::newRow(e.name) << QByteArray(e.name) << e.keyCount << e.keys;
}

// Checks one enumeration per row. The steps build on each other: first that the enumeration
// exists, then that the expected list is complete, then that the real number of keys is the same,
// and finally each key with its value. A failed step returns at once, so the later ones can rely
// on the earlier.
void TestEnums::keysAndValues()
{
    QFETCH(QByteArray, enumName);
    QFETCH(int, keyCount);
    QFETCH(KeyTable, keys);

    const QMetaEnum me = findEnum(enumName.constData());
    // Comes before the counts because an invalid QMetaEnum reports zero keys. Without this check a
    // missing enumeration would show up as a wrong count, for example 0 against 36 for
    // "appWindows".
    QVERIFY2(me.isValid(), "enumeration missing");
    // Compares the table with itself, the hand-written count against the length of its list. A
    // mistake made while editing expectedEnums() is thus reported as such and not mistaken for a
    // change in the enumeration.
    QCOMPARE(keys.size(), keyCount);
    // Same count and every expected key present: no other key exists.
    QCOMPARE(me.keyCount(), keyCount);
    for (const auto &key : keys) {
        // keyToValue() returns -1 for an unknown name, which could also be the value of a key, and
        // this table does hold negative values. The flag tells a missing key from a found one, so
        // it is tested before the value is looked at.
        bool ok = false;
        const int value = me.keyToValue(key.first.constData(), &ok);
        // The row is named after the enumeration alone, so the message has to say which key is
        // meant. The first missing key ends the row; further ones come to light after it has been
        // put right.
        QVERIFY2(ok, ("missing key " + key.first).constData());
        // QVERIFY2 with a message built by hand, since QCOMPARE would print the two numbers
        // without the key. A renumbered key then reads like "DeviceAnswer_Refused is 4, expected
        // 3". The values are compared as signed int, so a key on bit 31 is expected as -2147483648
        // and not as 2147483648.
        QVERIFY2(value == key.second,
                 (key.first + " is " + QByteArray::number(value) + ", expected "
                  + QByteArray::number(key.second)).constData());
    }
}

// Bit 31 keys are negative ints; a bit test of a device word (unsigned) against
// them must still find bit 31 and nothing else.
void TestEnums::bit31Flags()
{
    // Checked by the compiler because the tests above cannot see it: keyToValue() hands back an
    // int whatever type lies underneath. If a key were written as an unsigned 0x80000000, the
    // compiler could choose an unsigned type for the whole enumeration, and its comparisons and
    // conversions in C++ would change while the value in the meta-object stayed -2147483648.
    static_assert(std::is_same_v<std::underlying_type_t<OrvaneEnums::KVTPeripherieStatusEnum>, int>);
    static_assert(std::is_same_v<std::underlying_type_t<OrvaneEnums::SensorStatusEnum>, int>);

    // The two keys of the table that lie on bit 31, from different enumerations and brought to a
    // common int. List initialisation rejects a constant that does not fit, so an enumerator of
    // 2147483648 would stop the build here. A further key on this bit belongs in the array too.
    const int keys[] = {OrvaneEnums::KVTPeripherieStatusEnum_EinAusLogik,
                        OrvaneEnums::SensorStatusEnum_O2_SensorAnswerReceived};
    for (const int key : keys) {
        // The smallest int, written as a subtraction because 2147483648 does not fit an int: the
        // literal -2147483648 would have another type, and QCOMPARE expects both sides to have the
        // same one.
        QCOMPARE(key, -2147483647 - 1);
        // Two complementary words: the first has bit 31 alone, the second the other 31 bits.
        // Together they show that the key covers exactly that one bit. The u suffix keeps them
        // unsigned, like the device words they stand for.
        const quint32 onlyBit31 = 0x80000000u;
        const quint32 allButBit31 = 0x7fffffffu;
        // The conversion to quint32 works modulo 2 to the power of 32, so -2147483648 becomes
        // 4294967296 - 2147483648 = 2147483648, which is 0x80000000. The AND with the first word
        // therefore gives that word back, and with the second it gives 0.
        QCOMPARE(onlyBit31 & quint32(key), onlyBit31);
        QCOMPARE(allButBit31 & quint32(key), 0u);
        // A word with other bits set as well: 0x80000201 has bits 0, 9 and 31. In
        // KVTPeripherieStatusEnum the lower two are the values 1 and 512. The AND leaves
        // 0x80000000. The test is for "not zero" and not "greater than zero", because the same
        // result held in a signed int would be negative.
        QVERIFY((0x80000201u & quint32(key)) != 0);
    }
}

// Supplies main() with a QCoreApplication and no GUI, which is enough because the tests read
// static meta-object data and open no window. The program can therefore run on a machine without a
// display.
QTEST_GUILESS_MAIN(TestEnums)

#include "tst_enums.moc"
