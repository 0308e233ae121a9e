/*
 * Puts the integers that the C++ controller and the QML screens have in common into Qt's
 * meta-object system: Q_OBJECT gives the class its meta object, and a Q_ENUM after each
 * enumeration adds that enumeration's key names and values to it. The class keeps no state and
 * does no decoding; code that holds a raw word or number picks the matching enumeration and tests
 * it. Some enumerations are plain numbers to compare for equality, some are single-bit flags, and
 * some are fields of several bits that share a word with flags. Output settings word 1, for
 * instance, is split over AC_Funktion_Enum, AC_ExtraFunktion_Enum and
 * AC_SensorRegelungParameter_Enum. The enumerations are unscoped, so their keys share the scope of
 * the class and a key name can occur only once in it.
 */
#ifndef ORVANEENUMS_H
#define ORVANEENUMS_H

#include <QObject>

// The numbers shared by the controller and the screens: screen numbers, device
// types, sensor kinds and roles, device action codes, editor modes and the bit
// layout of every status and settings word the devices report.
//
// Registered for QML as type OrvaneEnums in module OrvaneQmlEnums 1.0; screens
// write a key as OrvaneEnums.<key>. Every key carries its own prefix, which is
// not always the enumeration's name, and the screens rely on the exact spelling
// (misspellings included). The controller uses the same values as plain ints.
//
// Status and settings words are read with a bit test on the flag values; fields
// of several bits are masked and compared with the listed values.
class OrvaneEnums : public QObject
{
    Q_OBJECT

public:
    // The default parent lets the object be built without arguments, and explicit keeps a QObject
    // pointer from turning into an OrvaneEnums unnoticed. Reading a key as OrvaneEnums.<key> in
    // QML goes through the type's meta object and needs no instance.
    explicit OrvaneEnums(QObject *parent = nullptr) : QObject(parent) {}

    // ---- Screens, devices, sensors, actions and outputs ----

    /* Screen shown by the shell (shell state "aktuellesFenster"); the controller
       never reads it. 19 to 35 name screens of a screen family this application
       does not contain. */
    enum appWindows : int {
        // The numbers run from 0 to 35 without a gap. They are a different numbering from
        // OrvaneQmlWindow, although many names look alike: the sensor window is 13 here and 24
        // there. Both convert to int silently, so the compiler does not notice when one is used
        // for the other.
        AppWindow_StartWindow                          = 0,
        AppWindow_MainWindow                           = 1,
        AppWindow_WlanKonfig                           = 2,
        AppWindow_WlanHistory                          = 3,
        AppWindow_WlanNetworks                         = 4,
        AppWindow_AppSettings                          = 5,
        AppWindow_AppInfos                             = 6,
        AppWindow_AddNewDeviceWindow                   = 7,
        AppWindow_ZentaWindow                          = 8,
        AppWindow_HistoryWindow                        = 9,
        AppWindow_DeviceAlarmSettingWindow             = 10,
        AppWindow_DeviceLoadSaveSettingWindow          = 11,
        AppWindow_Buttons                              = 12,
        AppWindow_SensorWindow                         = 13,
        AppWindow_SensorHistoryWindow                  = 14,
        AppWindow_FilterInfoWindow                     = 15,
        AppWindow_DeviceInfoWindow                     = 16,
        AppWindow_AktorInfoWindow                      = 17,
        AppWindow_AktorFeederKorrekturWindow           = 18,
        AppWindow_ZAVURidad_Main                       = 19,
        AppWindow_ZAVURidad_FilterContorl              = 20,
        AppWindow_ZAVURidad_FilterControlButtons       = 21,
        AppWindow_ZAVURidad_RadioButtonSettings        = 22,
        AppWindow_ZAVURidad_FilterDetailsWindow        = 23,
        AppWindow_ZAVURidad_FilterInfoWindow           = 24,
        AppWindow_ZAVURidad_FilterAlarmParameterWindow = 25,
        AppWindow_ZAVURidad_SensorWindow               = 26,
        AppWindow_ZAVURidad_History                    = 27,
        AppWindow_ZAVURidad_WLANConfig                 = 28,
        AppWindow_ZAVURidad_AlarmSettings              = 29,
        AppWindow_ZAVURidad_Info                       = 30,
        AppWindow_ZAVURidad_FilterOverview             = 31,
        AppWindow_ZAVURidad_AddFilter                  = 32,
        AppWindow_ZAVURidad_AppSettings                = 33,
        AppWindow_ZAVURidad_InternesMenu               = 34,
        // The highest screen number in use, so a new screen takes 36. C++ accepts two keys with
        // the same value in one enumeration: reusing a number would compile, and the two screens
        // could then no longer be told apart by their number.
        AppWindow_ZAVURidad_AktorWindow                = 35
    };
    // Q_ENUM has to follow the enumeration it names and needs the class's Q_OBJECT. Without this
    // line the C++ code would still compile, but the keys would be absent from the meta object and
    // a screen reading one would get undefined.
    Q_ENUM(appWindows)

    /* Device type reported by the state reply and kept in the device record. */
    enum DeviceTypeEnum : int {
        // Zero is also what QString::toInt returns for a text that is no number, so a conversion
        // that fails this way lands on this key and not on a real device type.
        DeviceTypeEnum_Error               = 0,
        DeviceTypeEnum_FilterCtrlV1        = 1,
        DeviceTypeEnum_FilterCtrlHydreloV1 = 2,
        DeviceTypeEnum_VimoV1              = 3,
        DeviceTypeEnum_RuskaV1             = 4,
        DeviceTypeEnum_ZentaV1             = 5,
        DeviceTypeEnum_LumbaV1             = 6,
        // The next free type number is 8. Because the number comes from the device and is kept in
        // the record, existing values must stay as they are: renumbering would give records
        // written earlier another type.
        DeviceTypeEnum_Tako                = 7
    };
    Q_ENUM(DeviceTypeEnum)

    /* Unit of the picker controls. */
    enum ValuePickerUnitEnum : int {
        ValuePickerUnitEnum_Unknown = 0,
        // This 1 is unrelated to the 1 of StatistikEinheitenEnum, which stands for "l/min"; the
        // two unit enumerations must not be mixed.
        ValuePickerUnitEnum_Min     = 1
    };
    Q_ENUM(ValuePickerUnitEnum)

    /* Hardware type of a sensor slot as reported by the device (sparse values). */
    enum SensorIDEnum : int {
        // The values have gaps (9, 13 to 20, 22 to 30 and more), so this number is no index into a
        // dense table and counting upwards does not visit only real keys. A switch over it needs a
        // default branch, since an int from a device can hold a number without a key.
        SensorIDEnum_Unknown                  = 0,
        SensorIDEnum_Pegelsensor3m            = 1,
        SensorIDEnum_PegelsensorAnalog3m      = 2,
        SensorIDEnum_PegelsensorAnalog2m5     = 3,
        SensorIDEnum_PegelsensorCustom        = 4,
        SensorIDEnum_Drucksensor2bar5         = 5,
        SensorIDEnum_FlowSensorAnalog         = 6,
        SensorIDEnum_CO2SensorAMT             = 7,
        SensorIDEnum_Turbidity                = 8,
        // Related types sit next to each other: 10 to 12 are the O2 sensors, 41 to 46 carry
        // TemperaturSensor in their names and 54 to 59 Leitwert. No other key falls inside these
        // three ranges, so a range test works for them as long as new values keep out of the
        // ranges.
        SensorIDEnum_O2PresensSensor          = 10,
        SensorIDEnum_O2SensorGryf             = 11,
        SensorIDEnum_O2SensorGryf_as          = 12,
        SensorIDEnum_pHSensor                 = 21,
        SensorIDEnum_Redox2MPSensor           = 31,
        SensorIDEnum_Redox1MPSensor           = 32,
        SensorIDEnum_TemperaturSensor         = 41,
        SensorIDEnum_TemperaturSensorKelbin   = 42,
        SensorIDEnum_TemperaturSensor_I2C     = 43,
        SensorIDEnum_TemperaturSensorDuo_I2C  = 44,
        SensorIDEnum_TemperaturSensor_PT24    = 45,
        SensorIDEnum_TemperaturSensorDuo_PT24 = 46,
        SensorIDEnum_LeitwertCi100mSSensor    = 54,
        SensorIDEnum_Leitwert50mSSensor       = 55,
        SensorIDEnum_Leitwert2mSSensor        = 56,
        SensorIDEnum_Leitwert10mSSensor       = 57,
        SensorIDEnum_Leitwert10mSSensorCti    = 58,
        SensorIDEnum_Leitwert500mSSensorCti   = 59,
        SensorIDEnum_FlowSensorGrundfos5_100  = 61,
        // The name contains Temperatur, but 65 lies outside the block 41 to 46, so a range test
        // for the temperature sensors leaves this type out and it has to be tested separately.
        SensorIDEnum_HumidityTemperatur       = 65,
        SensorIDEnum_Barometer                = 88,
        SensorIDEnum_Deckelschalter           = 99
    };
    Q_ENUM(SensorIDEnum)

    /* Role of a sensor slot, i.e. what its value means (no key has the value 19). */
    enum SensorFunktionEnum : int {
        // A slot has both a hardware type (SensorIDEnum) and a role (this enumeration), and the
        // two use the same small numbers for different things. Turbidity is type 8 but role 21,
        // while role 8 is Redox and type 21 is the pH sensor. Comparing a slot's type with a role
        // key compiles and gives a wrong match.
        SensorFunktionEnum_KeineSensorFunktion = 0,
        SensorFunktionEnum_Vorkammer           = 1,
        SensorFunktionEnum_Filter              = 2,
        SensorFunktionEnum_Teich               = 3,
        SensorFunktionEnum_PegelDivers         = 4,
        SensorFunktionEnum_Salinity            = 5,
        SensorFunktionEnum_Drucksensor         = 6,
        SensorFunktionEnum_pH                  = 7,
        SensorFunktionEnum_Redox               = 8,
        SensorFunktionEnum_Temperatur          = 9,
        // O2 (10) and O2mgl (11) are two separate roles. A comparison with one of them does not
        // match a slot that has the other, so code meant for both must test both.
        SensorFunktionEnum_O2                  = 10,
        SensorFunktionEnum_O2mgl               = 11,
        SensorFunktionEnum_Barometer           = 12,
        SensorFunktionEnum_Wasser30Tage        = 13,
        SensorFunktionEnum_rH                  = 14,
        SensorFunktionEnum_CO2                 = 15,
        SensorFunktionEnum_LFScreen2           = 16,
        SensorFunktionEnum_SensorAnalog        = 17,
        SensorFunktionEnum_Pegelsensor         = 18,
        // The explicit 20 keeps the hole at 19. Were the number left out, the compiler would count
        // on from 18 and give this key 19, and renumbering the two keys after it in the same way
        // would move them to 20 and 21.
        SensorFunktionEnum_Flowsensor          = 20,
        SensorFunktionEnum_Turbidity           = 21,
        SensorFunktionEnum_HumidityTemperatur  = 22
    };
    Q_ENUM(SensorFunktionEnum)

    /* Device action codes, sent in decimal in the "$do$" action command. */
    enum WlanDoActionEnum : int {
        // The codes run from 0 to 42 and go to the device as decimal text, so the number itself is
        // part of the command: code 36 is written as the two digits "36". Changing a value here
        // changes which action a device is asked for.
        WlanDoActionEnum_Nothing                  = 0,
        WlanDoActionEnum_StartCleaning            = 1,
        WlanDoActionEnum_ResetStopButton          = 2,
        WlanDoActionEnum_TestMailer               = 3,
        WlanDoActionEnum_StartWaterRefill         = 4,
        WlanDoActionEnum_TestSmartphone           = 5,
        WlanDoActionEnum_StartUpdate              = 6,
        WlanDoActionEnum_RotateButton             = 7,
        WlanDoActionEnum_JetpumpButton            = 8,
        WlanDoActionEnum_PumpOnOffButton          = 9,
        WlanDoActionEnum_PinCodeVerification      = 10,
        WlanDoActionEnum_AktorEinFuer             = 11,
        WlanDoActionEnum_GetSensorDataPage        = 12,
        // The codes with Update in their names are not adjacent: 6, 13, 14, 21 and 27. A range
        // test cannot select them, and 15 to 20 in between are entirely different actions.
        WlanDoActionEnum_LoadUpdate               = 13,
        WlanDoActionEnum_LoadDebugUpdate          = 14,
        WlanDoActionEnum_StartIntensivCleaning    = 15,
        WlanDoActionEnum_AktorAusFuer             = 16,
        WlanDoActionEnum_FeederAusFuer            = 17,
        WlanDoActionEnum_AlarmAusFuer             = 18,
        // The Stunden variants are codes of their own, each three above its partner: 16 and 19 for
        // an Aktor, 17 and 20 for a Feeder. The code 18 between them, AlarmAusFuer, has no such
        // partner, since 21 is LoadAlfaUpdate.
        WlanDoActionEnum_AktorAusFuerStunden      = 19,
        WlanDoActionEnum_FeederAusFuerStunden     = 20,
        WlanDoActionEnum_LoadAlfaUpdate           = 21,
        WlanDoActionEnum_AktorStundenReset        = 22,
        WlanDoActionEnum_SpuelpauseAusFuer        = 23,
        WlanDoActionEnum_SendO2Cmd                = 24,
        WlanDoActionEnum_GetO2Repo                = 25,
        WlanDoActionEnum_ResetSteuerung           = 26,
        WlanDoActionEnum_LoadModuleUpdate         = 27,
        // The codes 28 to 30 and 31 to 33 are two groups in the same order (Unten, Oben, Bis), so
        // the Temperatur code is the plain one plus 3: 29 becomes 32 for Oben. The order has to
        // stay equal in both groups for that to hold.
        WlanDoActionEnum_TempAlarmUnten           = 28,
        WlanDoActionEnum_TempAlarmOben            = 29,
        WlanDoActionEnum_TempAlarmBis             = 30,
        WlanDoActionEnum_TempAlarmUntenTemperatur = 31,
        WlanDoActionEnum_TempAlarmObenTemperatur  = 32,
        WlanDoActionEnum_TempAlarmBisTemperatur   = 33,
        WlanDoActionEnum_GetDebugStatus           = 34,
        WlanDoActionEnum_FinsentinelSetOut        = 35,
        WlanDoActionEnum_SensorReferenzieren      = 36,
        WlanDoActionEnum_SensorPosition           = 37,
        WlanDoActionEnum_SetSensorID              = 38,
        WlanDoActionEnum_ResetSensorID            = 39,
        WlanDoActionEnum_SetKaliPoint             = 40,
        WlanDoActionEnum_SaveKali                 = 41,
        // This code stands apart from SetKaliPoint (40) because SaveKali already has 41. The next
        // free action code is 43.
        WlanDoActionEnum_SetKaliPointO2           = 42
    };
    Q_ENUM(WlanDoActionEnum)

    /* Output function: low byte (bits 0 to 7) of output settings word 1; 5 marks a feeder. */
    enum AC_Funktion_Enum : int {
        // Mask the word with 255 before comparing, because the bits above hold other settings.
        // Word 328708 is 327680 + 1024 + 4: the low byte 4 is SensorRegelung, 1024 is the
        // extra-function flag Zeitregelung, and 327680 in bits 16 to 19 selects Temperatur.
        // Comparing the unmasked word with 4 would fail.
        AC_Funktion_Inaktiv        = 0,
        AC_Funktion_FilterMotor    = 1,
        AC_Funktion_FilterPumpe    = 2,
        AC_Funktion_KreislaufPumpe = 3,
        AC_Funktion_SensorRegelung = 4,
        // Test this as (word & 255) == 5 and not as a bit test. 5 is 4 + 1 and 7 is 4 + 2 + 1, so
        // an output set to DauerAn has both bits of this value as well, and a test such as (word &
        // 5) == 5 would take it for a feeder.
        AC_Funktion_Futterautomat  = 5,
        AC_Funktion_Zeitregelung   = 6,
        AC_Funktion_DauerAn        = 7,
        AC_Funktion_UVC            = 8,
        AC_Funktion_AlarmOut       = 9,
        AC_Funktion_SensorOut      = 10
    };
    Q_ENUM(AC_Funktion_Enum)

    /* Screen that announced itself last through setOrvaneWindow; steers what is polled
       and how replies are routed. */
    enum OrvaneQmlWindow : int {
        // These numbers are announced to the controller, while those of appWindows choose what the
        // shell shows, so a screen can have a different number in each. The history screen is 15
        // here and 9 there, and the value 9 here is EditorTumbler.
        OrvaneQmlWindowEnum_Nothing                       = 0,
        OrvaneQmlWindowEnum_AddDevice                     = 1,
        OrvaneQmlWindowEnum_AktorInfoWindow               = 2,
        // A value of its own although the name extends the one before it: while 3 is announced, a
        // comparison with AktorInfoWindow (2) is false. The same goes for DeviceOverviewLoadSave
        // (8), HistorySaveToFile (16) and ZentaWindowSaveDeviceData (22), so code that should act
        // on a screen in both states must name both keys.
        OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable = 3,
        OrvaneQmlWindowEnum_AppSettings                   = 4,
        OrvaneQmlWindowEnum_AquacultureButtons            = 5,
        OrvaneQmlWindowEnum_DeviceAlarmSettings           = 6,
        OrvaneQmlWindowEnum_DeviceOverview                = 7,
        OrvaneQmlWindowEnum_DeviceOverviewLoadSave        = 8,
        OrvaneQmlWindowEnum_EditorTumbler                 = 9,
        OrvaneQmlWindowEnum_EinstellungenRadioButton      = 10,
        OrvaneQmlWindowEnum_FeederKorrekturTabelle        = 11,
        OrvaneQmlWindowEnum_FilterControlWindow           = 12,
        OrvaneQmlWindowEnum_FilterInfoWindow              = 13,
        OrvaneQmlWindowEnum_DeviceInfoWindow              = 14,
        OrvaneQmlWindowEnum_History                       = 15,
        OrvaneQmlWindowEnum_HistorySaveToFile             = 16,
        OrvaneQmlWindowEnum_InfoWindow                    = 17,
        OrvaneQmlWindowEnum_Main                          = 18,
        OrvaneQmlWindowEnum_MainQuellmoor                 = 19,
        OrvaneQmlWindowEnum_PinTumbler                    = 20,
        OrvaneQmlWindowEnum_ZentaWindow                   = 21,
        OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData     = 22,
        OrvaneQmlWindowEnum_SensorHistoryWindow           = 23,
        OrvaneQmlWindowEnum_SensorWindow                  = 24,
        OrvaneQmlWindowEnum_TextEditor                    = 25,
        OrvaneQmlWindowEnum_TimeEditorTumbler             = 26,
        OrvaneQmlWindowEnum_WlanConfig                    = 27,
        OrvaneQmlWindowEnum_WlanHistoryWindow             = 28,
        OrvaneQmlWindowEnum_WlanNetworksWindow            = 29,
        OrvaneQmlWindowEnum_QuellmoorFilterOverview       = 30
    };
    Q_ENUM(OrvaneQmlWindow)

    // ---- Device settings and status words ----

    /* Bit flags of filter settings word 1; bits 4 and 5 hold the filter mode field
       (FilterCtrlSettings1ModusEnum). */
    enum FilterCtrlSettings1Enum : int {
        // The word mixes flags with one field, so decode it in parts. 1073 is 1024 + 48 + 1:
        // EcoMode is set, ModusSchwerkraft is set, and the field in bits 4 and 5 holds 48, which
        // is ModusWinter. Bits 1 to 3, 6, 7 and 28 to 31 have no key here; when changing one
        // setting, keep them as they were read.
        FilterCtrlSettingsEnum_Nothing                  = 0,
        // Despite its name this is an independent flag in bit 0 and not a value of the mode field:
        // it can be set together with any of the modes in bits 4 and 5.
        FilterCtrlSettingsEnum_ModusSchwerkraft         = 1,            // bit 0
        FilterCtrlSettingsEnum_Resereved4               = 256,          // bit 8
        FilterCtrlSettingsEnum_Resereved5               = 512,          // bit 9
        FilterCtrlSettingsEnum_EcoMode                  = 1024,         // bit 10
        FilterCtrlSettingsEnum_O2SensorMittelung        = 2048,         // bit 11
        FilterCtrlSettingsEnum_Resereved7               = 4096,         // bit 12
        FilterCtrlSettingsEnum_Resereved8               = 8192,         // bit 13
        FilterCtrlSettingsEnum_Resereved9               = 16384,        // bit 14
        FilterCtrlSettingsEnum_DoubleDrum               = 32768,        // bit 15
        FilterCtrlSettingsEnum_Resereved10              = 65536,        // bit 16
        FilterCtrlSettingsEnum_DynamikModeAktiv         = 131072,       // bit 17
        FilterCtrlSettingsEnum_MotorRichtungBack        = 262144,       // bit 18
        FilterCtrlSettingsEnum_FilterArtEBF             = 524288,       // bit 19
        FilterCtrlSettingsEnum_Deckelschalter           = 1048576,      // bit 20
        FilterCtrlSettingsEnum_DeckelschalterEBF        = 2097152,      // bit 21
        FilterCtrlSettingsEnum_TrockenlaufschutzAus     = 4194304,      // bit 22
        FilterCtrlSettingsEnum_TrockenlaufschutzGepumpt = 8388608,      // bit 23
        FilterCtrlSettingsEnum_AlarmZwangsReinigung     = 16777216,     // bit 24
        FilterCtrlSettingsEnum_AlarmWartungsI           = 33554432,     // bit 25
        FilterCtrlSettingsEnum_AlarmErhoehteR           = 67108864,     // bit 26
        FilterCtrlSettingsEnum_AlarmNiedrigeR           = 134217728     // bit 27
    };
    Q_ENUM(FilterCtrlSettings1Enum)

    /* Filter settings word 2: 1 to 18 name the filter model, 65536 and above are
       bit flags (bits 16 to 20). */
    enum FilterCtrlSettings2Enum : int {
        // Part number, part flags: the word 131076 is 131072 + 4, model Quellmoor800 with the flag
        // Dy. Comparing the whole word with a model key matches only while no flag is set, so the
        // flag bits have to be masked out first.
        FilterCtrlSettings2Enum_Nothing        = 0,
        FilterCtrlSettings2Enum_QuellmoorEcoXs = 1,
        FilterCtrlSettings2Enum_QuellmoorEco   = 2,
        FilterCtrlSettings2Enum_Quellmoor500   = 3,
        FilterCtrlSettings2Enum_Quellmoor800   = 4,
        FilterCtrlSettings2Enum_Quellmoor1200  = 5,
        FilterCtrlSettings2Enum_QuellmoorZRK   = 6,
        FilterCtrlSettings2Enum_Polymare530    = 7,
        FilterCtrlSettings2Enum_Polymare620    = 8,
        FilterCtrlSettings2Enum_FlexDesign     = 9,
        FilterCtrlSettings2Enum_KingToChina    = 10,
        FilterCtrlSettings2Enum_SBA            = 11,
        FilterCtrlSettings2Enum_InazumaSmarty  = 12,
        FilterCtrlSettings2Enum_InazumaITF30   = 13,
        FilterCtrlSettings2Enum_InazumaITF50   = 14,
        FilterCtrlSettings2Enum_InazumaITF80   = 15,
        FilterCtrlSettings2Enum_InazumaITF120  = 16,
        // Model numbers must be compared and not bit-tested, since they share bits: 17 is 16 + 1,
        // so a test with QuellmoorEcoXs (1) or with InazumaITF120 (16) would also hit this model.
        FilterCtrlSettings2Enum_InazumaITF160  = 17,
        FilterCtrlSettings2Enum_InazumaITF240  = 18,
        // From here on the values are powers of two and may be combined. Model numbers have to
        // stay below 65536, or they would reach into these flags.
        FilterCtrlSettings2Enum_Resereved10    = 65536,
        FilterCtrlSettings2Enum_Dy             = 131072,
        FilterCtrlSettings2Enum_M              = 262144,
        FilterCtrlSettings2Enum_F              = 524288,
        FilterCtrlSettings2Enum_D              = 1048576
    };
    Q_ENUM(FilterCtrlSettings2Enum)

    /* Bit flags of the controller settings word. */
    enum KvtSettings1Enum : int {
        // Flags combine with |, whose result is a plain int and not a value of this type. 4113 is
        // 4096 + 16 + 1: AutoTime, FilterControl and Sprache_DE. Zero has no bit to test, so (word
        // & Nothing) is always false; compare the word with 0 instead.
        KVTSettings1Enum_Nothing                = 0,
        // The four languages are four separate bits and no field, so the word itself can hold
        // several or none of them. Code that switches the language has to clear all four (mask 15)
        // before it sets one; otherwise the earlier language's bit stays set.
        KVTSettings1Enum_Sprache_DE             = 1,            // bit 0
        KVTSettings1Enum_Sprache_EN             = 2,            // bit 1
        KVTSettings1Enum_Sprache_FR             = 4,            // bit 2
        KVTSettings1Enum_Sprache_IT             = 8,            // bit 3
        KVTSettings1Enum_FilterControl          = 16,           // bit 4
        KVTSettings1Enum_Hydrelo_Refill         = 32,           // bit 5
        KVTSettings1Enum_Hydrelo_UVC            = 64,           // bit 6
        KVTSettings1Enum_Hydrelo_WLAN           = 128,          // bit 7
        KVTSettings1Enum_Hydrelo_Temperatur     = 256,          // bit 8
        KVTSettings1Enum_Hydrelo_Feeder         = 512,          // bit 9
        KVTSettings1Enum_Hydrelo_Alarm          = 1024,         // bit 10
        KVTSettings1Enum_Hydrelo_Pumpe          = 2048,         // bit 11
        KVTSettings1Enum_AutoTime               = 4096,         // bit 12
        KVTSettings1Enum_DHCP_Off               = 8192,         // bit 13
        // Bit 14 (16384) has no key, which is why the values jump from 8192 to 32768. The Hydrelo
        // flags are therefore not one unbroken run and have to be tested by key.
        KVTSettings1Enum_Hydrelo_Vlies          = 32768,        // bit 15
        KVTSettings1Enum_FeederAlarmAus         = 65536,        // bit 16
        KVTSettings1Enum_SensorReinigenAlarmEin = 131072,       // bit 17
        KVTSettings1Enum_TaglTestAlarm          = 262144,       // bit 18
        KVTSettings1Enum_AbbruchSensorReg       = 524288,       // bit 19
        KVTSettings1Enum_DisplayLowPower        = 1048576,      // bit 20
        KVTSettings1Enum_SensorFreezingOff      = 2097152       // bit 21
    };
    // Registered with Q_ENUM and not Q_FLAG, so the meta object knows single values only:
    // QMetaEnum::valueToKey finds a name for 1 or 2 but none for the combination 3.
    Q_ENUM(KvtSettings1Enum)

    /* Bit flags of the controller status word. */
    enum KvtStatus_enum : int {
        KVTStatusEnum_Nothing           = 0,
        KVTStatusEnum_TastenGesperrt    = 1,            // bit 0
        KVTStatusEnum_PowerUp           = 2,            // bit 1
        KVTStatusEnum_StandyBy          = 4,            // bit 2
        KVTStatusEnum_UpdateError       = 8,            // bit 3
        KVTStatusEnum_NewDayFlag        = 16,           // bit 4
        KVTStatusEnum_NewHourFlag       = 32,           // bit 5
        KVTStatusEnum_NewMinuteFlag     = 64,           // bit 6
        KVTStatusEnum_OutputTest        = 128,          // bit 7
        KVTStatusEnum_Kreislaufpumpe    = 256,          // bit 8
        KVTStatusEnum_SaveSettingsError = 512,          // bit 9
        KVTStatusEnum_SensorPowerUp     = 1024,         // bit 10
        KVTStatusEnum_UpdateAvailable   = 2048,         // bit 11
        // The six error bits and the six alarm bits follow each other in slot order, so a slot n
        // from 1 to 6 has its error flag at 1 << (11 + n) and its alarm flag at 1 << (17 + n).
        // Slot 3 gives 16384 and 1048576. With a slot index counted from 0 the shifts are 12 and
        // 18; an index off by one at the top would turn the error of slot 6 into the alarm of slot
        // 1.
        KVTStatusEnum_SensorError1      = 4096,         // bit 12
        KVTStatusEnum_SensorError2      = 8192,         // bit 13
        KVTStatusEnum_SensorError3      = 16384,        // bit 14
        KVTStatusEnum_SensorError4      = 32768,        // bit 15
        KVTStatusEnum_SensorError5      = 65536,        // bit 16
        KVTStatusEnum_SensorError6      = 131072,       // bit 17
        // All alarm bits together are the mask 16515072, the error bits of slots 1 to 6 the mask
        // 258048. The masks do not overlap, so a slot can report an error and an alarm at the same
        // time.
        KVTStatusEnum_SensorAlarm1      = 262144,       // bit 18
        KVTStatusEnum_SensorAlarm2      = 524288,       // bit 19
        KVTStatusEnum_SensorAlarm3      = 1048576,      // bit 20
        KVTStatusEnum_SensorAlarm4      = 2097152,      // bit 21
        KVTStatusEnum_SensorAlarm5      = 4194304,      // bit 22
        KVTStatusEnum_SensorAlarm6      = 8388608       // bit 23
    };
    Q_ENUM(KvtStatus_enum)

    /* Bit flags of the hardware self-test word. */
    enum KVTHardwareStatus_enum : int {
        // Zero means that none of the bits is set, those of the _OK keys included. That is the
        // reverse of SensorStatusEnum, where zero itself is the key named OK, so the two words
        // cannot share one test for "no fault".
        KVTHardwareStatusEnum_Nothing           = 0,
        KVTHardwareStatusEnum_NOR1_OK           = 1,            // bit 0
        KVTHardwareStatusEnum_NOR2_OK           = 2,            // bit 1
        KVTHardwareStatusEnum_Baro_OK           = 4,            // bit 2
        KVTHardwareStatusEnum_DAC1_OK           = 8,            // bit 3
        KVTHardwareStatusEnum_DAC2_OK           = 16,           // bit 4
        // The five 24VOUT bits are consecutive: output n from 1 to 5 is 1 << (4 + n), so output 4
        // is 256. Bit 10, which follows, belongs to HighPowerOut and not to a sixth output.
        KVTHardwareStatusEnum_24VOUT1           = 32,           // bit 5
        KVTHardwareStatusEnum_24VOUT2           = 64,           // bit 6
        KVTHardwareStatusEnum_24VOUT3           = 128,          // bit 7
        KVTHardwareStatusEnum_24VOUT4           = 256,          // bit 8
        KVTHardwareStatusEnum_24VOUT5           = 512,          // bit 9
        KVTHardwareStatusEnum_HighPowerOut      = 1024,         // bit 10
        KVTHardwareStatusEnum_24VPSU_OK         = 2048,         // bit 11
        KVTHardwareStatusEnum_VBAT_OK           = 4096,         // bit 12
        KVTHardwareStatusEnum_WLAN_OK           = 8192,         // bit 13
        KVTHardwareStatusEnum_WLAN_SPWF04       = 16384,        // bit 14
        KVTHardwareStatusEnum_WLAN_ModuleUpdate = 32768         // bit 15
    };
    Q_ENUM(KVTHardwareStatus_enum)

    /* Bit flags of an output status word. Bits 24 and 25 form one field holding
       1, 2 or 3 (the three AinStatus_FU_Error keys). */
    enum AktorCtrlStatusENUM : int {
        // Several states can hold at once, so test each flag and do not compare the whole word.
        // Bits 3, 7, 11, 16, 23, 26 to 28, 30 and 31 have no key; a device may set them, and code
        // must not rely on their being zero.
        AktorCtrlStatusEnum_Nothing             = 0,
        AktorCtrlStatusEnum_TimerTimeAktiv      = 1,            // bit 0
        AktorCtrlStatusEnum_TimerTableAktiv     = 2,            // bit 1
        AktorCtrlStatusEnum_TimerIntervallAktiv = 4,            // bit 2
        AktorCtrlStatusEnum_Sensor1Aktiv        = 16,           // bit 4
        AktorCtrlStatusEnum_Sensor1PauseAktiv   = 32,           // bit 5
        AktorCtrlStatusEnum_ManuellAus          = 64,           // bit 6
        AktorCtrlStatusEnum_RegelungszeitAktiv  = 256,          // bit 8
        AktorCtrlStatusEnum_TimerTableAbbruch   = 512,          // bit 9
        AktorCtrlStatusEnum_AusFuerAktiv        = 1024,         // bit 10
        AktorCtrlStatusEnum_AktorEin            = 4096,         // bit 12
        AktorCtrlStatusEnum_PumpeAktiv          = 8192,         // bit 13
        AktorCtrlStatusEnum_AktorAktiv          = 16384,        // bit 14
        AktorCtrlStatusEnum_UVCAktiv            = 32768,        // bit 15
        AktorCtrlStatusEnum_PumpenRegelungAktiv = 131072,       // bit 17
        AktorCtrlStatusEnum_KopplungAktivAus    = 262144,       // bit 18
        AktorCtrlStatusEnum_KopplungAktivAn     = 524288,       // bit 19
        AktorCtrlStatusEnum_NotAusAktiv         = 1048576,      // bit 20
        AktorCtrlStatusEnum_NotAusAktorEin      = 2097152,      // bit 21
        AktorCtrlStatusEnum_NotAusAktorAus      = 4194304,      // bit 22
        // Compare the masked field, (word & 50331648), with the three keys. A bit test is
        // ambiguous here: the third value, 50331648, is 16777216 + 33554432, so testing for
        // FU_Error or FU_Error1 alone would also succeed when the field holds FU_Error2. A masked
        // result of 0 means that none of the three is reported.
        AktorCtrlStatusEnum_AinStatus_FU_Error  = 16777216,     // bit 24
        AktorCtrlStatusEnum_AinStatus_FU_Error1 = 33554432,     // bit 25
        AktorCtrlStatusEnum_AinStatus_FU_Error2 = 50331648,     // bits 24 and 25 (field value 3)
        AktorCtrlStatusEnum_AktorInAlarm        = 536870912     // bit 29
    };
    Q_ENUM(AktorCtrlStatusENUM)

    /* Bit flags of the filter status word. */
    enum FilterStatusenum : int {
        FilterStatusEnum_Nothing                 = 0,
        // Okay is a bit like the others, so a word with it is not zero and may carry more: 5 is
        // Okay together with ReinigungAktiv. A comparison of the whole word with 1 would fail in
        // that case.
        FilterStatusEnum_Okay                    = 1,            // bit 0
        FilterStatusEnum_EcoAktiv                = 2,            // bit 1
        FilterStatusEnum_ReinigungAktiv          = 4,            // bit 2
        FilterStatusEnum_ZwangsreinigungAktiv    = 8,            // bit 3
        FilterStatusEnum_NotausRegelungAktiv     = 16,           // bit 4
        FilterStatusEnum_SpuelpauseAktiv         = 32,           // bit 5
        FilterStatusEnum_Zeitreinigung           = 64,           // bit 6
        FilterStatusEnum_IntensivReinigung       = 128,          // bit 7
        FilterStatusEnum_PauseAktiv              = 256,          // bit 8
        FilterStatusEnum_KurzReinigungAktiv      = 512,          // bit 9
        FilterStatusEnum_DeckelOffen             = 1024,         // bit 10
        FilterStatusEnum_HandreinigungAktiv      = 2048,         // bit 11
        FilterStatusEnum_HochdruckReinigungAktiv = 4096,         // bit 12
        FilterStatusEnum_SaureReinigungAktiv     = 8192,         // bit 13
        FilterStatusEnum_NotausUVCAktiv          = 16384,        // bit 14
        // Bit 15 (32768) has no key, so the value after 16384 is 65536. Doubling the previous
        // value to find this flag would test the wrong bit.
        FilterStatusEnum_MotorNotAusAktiv        = 65536,        // bit 16
        FilterStatusEnum_WarnungGaze             = 131072        // bit 17
    };
    Q_ENUM(FilterStatusenum)

    /* Bit flags of the detected-peripherals word; bit 31 is a switch-logic flag. */
    enum KVTPeripherieStatusEnum : int {
        KVTPeripherieStatusEnum_Nothing            = 0,
        KVTPeripherieStatusEnum_Sensor_Vk          = 1,            // bit 0
        KVTPeripherieStatusEnum_Sensor_Filter      = 2,            // bit 1
        KVTPeripherieStatusEnum_Sensor_Teich       = 4,            // bit 2
        KVTPeripherieStatusEnum_Sensor_PumpenSumpf = 8,            // bit 3
        KVTPeripherieStatusEnum_Sensor_LF2         = 16,           // bit 4
        KVTPeripherieStatusEnum_Sensor_LF50        = 32,           // bit 5
        KVTPeripherieStatusEnum_Sensor_pH          = 64,           // bit 6
        KVTPeripherieStatusEnum_Sensor_Redox       = 128,          // bit 7
        KVTPeripherieStatusEnum_Sensor_Temperatur  = 256,          // bit 8
        KVTPeripherieStatusEnum_Sensor_O2          = 512,          // bit 9
        // Bit 31 is the sign bit of an int, hence the negative value; 2147483648 would not fit the
        // enumeration's type. Test it with != 0, because the result of the & is negative and > 0
        // would miss it. A word with this bit and Sensor_Vk set reads as -2147483647, so the whole
        // word may not be taken as invalid for being below zero.
        KVTPeripherieStatusEnum_EinAusLogik        = -2147483648   // bit 31
    };
    Q_ENUM(KVTPeripherieStatusEnum)

    // ---- Output and sensor settings words ----

    /* Extra-function flags in bits 8 to 12 of output settings word 1. */
    enum AC_ExtraFunktion_Enum : int {
        AC_ExtraFunktion_KeineExtraFunktion = 0,
        // The five values are separate bits, so an output can have several extra functions at
        // once. They lie directly above the function byte: 256 is bit 8, which the mask 255 leaves
        // out. The mask for all five is 7936.
        AC_ExtraFunktion_AlarmKopplung      = 256,          // bit 8
        AC_ExtraFunktion_AktorKopplung      = 512,          // bit 9
        AC_ExtraFunktion_Zeitregelung       = 1024,         // bit 10
        AC_ExtraFunktion_Motor_FU           = 2048,         // bit 11
        AC_ExtraFunktion_Rinnenspuelung     = 4096          // bit 12
    };
    Q_ENUM(AC_ExtraFunktion_Enum)

    /* Field of bits 16 to 19 of output settings word 1: the quantity a
       sensor-regulated output regulates (n << 16). */
    enum AC_SensorRegelungParameter_Enum : int {
        // Mask the word with 983040 (bits 16 to 19), then compare, or shift right by 16 to get 0
        // to 11. The word 196612 gives 196608, which is pH, and its low byte 4 is the function
        // SensorRegelung.
        AC_SensorRegelungParameter_KeinParameter = 0,
        AC_SensorRegelungParameter_O2as          = 65536,
        AC_SensorRegelungParameter_O2mgl         = 131072,
        // The values are numbers and not flags: 196608 is 131072 + 65536, so a bit test for O2as
        // or O2mgl would succeed on an output that regulates pH.
        AC_SensorRegelungParameter_pH            = 196608,
        AC_SensorRegelungParameter_ORP           = 262144,
        AC_SensorRegelungParameter_Temperatur    = 327680,
        AC_SensorRegelungParameter_Wasserstand   = 393216,
        AC_SensorRegelungParameter_Salinity      = 458752,
        AC_SensorRegelungParameter_KelbinSensor  = 524288,
        AC_SensorRegelungParameter_CO2           = 589824,
        AC_SensorRegelungParameter_Druck         = 655360,
        AC_SensorRegelungParameter_Feuchtigkeit  = 720896
    };
    Q_ENUM(AC_SensorRegelungParameter_Enum)

    /* Sensor settings word: bits 0 to 3 are flags; bits 4 to 6 form a field naming
       the correcting slot 1 to 6 (16 to 96). */
    enum SensorSettings_Enum : int {
        // Flags and slot field are read separately. The word 54 is 48 + 4 + 2: KorrekturFix and
        // AlarmInactive are set, and (54 & 112) >> 4 gives slot 3. A field value of 0 names no
        // slot.
        SensorSettingsEnum_None                 = 0,
        SensorSettingsEnum_o2mgl                = 1,
        SensorSettingsEnum_AlarmInactive        = 2,
        SensorSettingsEnum_KorrekturFix         = 4,
        SensorSettingsEnum_AlarmEinheit2        = 8,
        // When another slot is chosen, clear the field with the mask 112 before putting the new
        // value in. Adding Steckplatz1 (16) by | to a word that holds Steckplatz2 (32) would give
        // 48, which is Steckplatz3. Three bits could also hold 7 (112), for which there is no key.
        SensorSettingsEnum_KorrekturSteckplatz1 = 16,
        SensorSettingsEnum_KorrekturSteckplatz2 = 32,
        SensorSettingsEnum_KorrekturSteckplatz3 = 48,
        SensorSettingsEnum_KorrekturSteckplatz4 = 64,
        SensorSettingsEnum_KorrekturSteckplatz5 = 80,
        SensorSettingsEnum_KorrekturSteckplatz6 = 96
    };
    Q_ENUM(SensorSettings_Enum)

    /* Bit flags of output settings word 2 (coupling, polarity, time-control modes,
       feeder options). */
    enum AC_Modus_Enum : int {
        // This word belongs with output settings word 1: the function and extra functions are
        // there, the details of how they behave are here. Bits 8, 22, 23, 30 and 31 have no key,
        // so an editor that changes one option should alter only its own bits and write the rest
        // back as read.
        AC_Modus_AllesAus                      = 0,
        // Four independent bits, one for each pairing of the output's reaction (Aus, An) with the
        // state of the other output (WennAn, WennAus). They fill bits 0 to 3, so the mask 15
        // selects all of them.
        AC_Modus_AktorKopplung_AusWennAn       = 1,            // bit 0
        AC_Modus_AktorKopplung_AusWennAus      = 2,            // bit 1
        AC_Modus_AktorKopplung_AnWennAn        = 4,            // bit 2
        AC_Modus_AktorKopplung_AnWennAus       = 8,            // bit 3
        AC_Modus_AlarmInLowActive              = 16,           // bit 4
        AC_Modus_Polaritaet_LowActive          = 32,           // bit 5
        // The Zeitregelung modes are scattered over bits 6, 7, 10, 11, 13 and 21, with unrelated
        // options between them. Clearing them together takes the mask 2108608; a range of bits
        // would also wipe options such as AlarmKopplung_BeiAlarmAus (bit 9) or SensorErrorAktorAn
        // (bit 12).
        AC_Modus_Zeitregelung_TimerTable       = 64,           // bit 6
        AC_Modus_Zeitregelung_Intervall        = 128,          // bit 7
        AC_Modus_AlarmKopplung_BeiAlarmAus     = 512,          // bit 9
        AC_Modus_Zeitregelung_Tageslicht       = 1024,         // bit 10
        AC_Modus_Zeitregelung_AusgangKopplung  = 2048,         // bit 11
        AC_Modus_SensorErrorAktorAn            = 4096,         // bit 12
        AC_Modus_Zeitregelung_MultiIntervall   = 8192,         // bit 13
        // Bits 14 to 20 are the seven keys that start with AC_Modus_Feeder and can be combined
        // freely. IntervallFeeder in bit 21 follows directly but is one of the Zeitregelung modes,
        // so a mask for the feeder options has to end at bit 20 (2080768).
        AC_Modus_Feeder_LichtStimulation       = 16384,        // bit 14
        AC_Modus_Feeder_TempProtection         = 32768,        // bit 15
        AC_Modus_Feeder_O2Protection           = 65536,        // bit 16
        AC_Modus_Feeder_TemperatureCtrl        = 131072,       // bit 17
        AC_Modus_Feeder_GrowCtrl               = 262144,       // bit 18
        AC_Modus_Feeder_DailyFeeding           = 524288,       // bit 19
        AC_Modus_Feeder_TiefdruckProtection    = 1048576,      // bit 20
        AC_Modus_Zeitregelung_IntervallFeeder  = 2097152,      // bit 21
        AC_Modus_Sensor_Pausenzeit_Deaktiviert = 16777216,     // bit 24
        AC_Modus_Sensor_Pausenzeit_Systemstart = 33554432,     // bit 25
        AC_Modus_AlarmInDeaktiviert            = 67108864,     // bit 26
        AC_Modus_Ausgang24_OnOff               = 134217728,    // bit 27
        AC_Modus_AktorAlarmAnAus_AktorAus      = 268435456,    // bit 28
        AC_Modus_Ausgang24_SupplyV             = 536870912     // bit 29
    };
    Q_ENUM(AC_Modus_Enum)

    /* Filter mode field in bits 4 and 5 of filter settings word 1. */
    enum FilterCtrlSettings1ModusEnum : int {
        // These keys begin with FilterCtrlSettings1Enum_, while those of the enumeration
        // FilterCtrlSettings1Enum begin with FilterCtrlSettingsEnum_. The missing 1 is the only
        // difference between the two Nothing keys, and it is what lets both exist in one class.
        FilterCtrlSettings1Enum_Nothing     = 0,
        FilterCtrlSettings1Enum_ModusSensor = 16,
        FilterCtrlSettings1Enum_ModusZeit   = 32,
        // 48 has both bits of the field, so testing for ModusSensor (16) or ModusZeit (32) by bit
        // would also match this mode. Compare (word & 48) with the key, and clear both bits before
        // setting another mode: going from 32 to 16 with | alone would end up here.
        FilterCtrlSettings1Enum_ModusWinter = 48
    };
    Q_ENUM(FilterCtrlSettings1ModusEnum)

    /* Unit of an output's statistics ("l/min", "m³/h", "kg/h", "kW/h" for 1 to 4). */
    enum StatistikEinheitenEnum : int {
        // Plain numbers to compare for equality: 3 has the bits of 1 and 2, but kgph has nothing
        // to do with lpm or m3ph.
        StatistikEinheitenEnum_None = 0,
        StatistikEinheitenEnum_lpm  = 1,
        StatistikEinheitenEnum_m3ph = 2,
        StatistikEinheitenEnum_kgph = 3,
        StatistikEinheitenEnum_kwph = 4
    };
    Q_ENUM(StatistikEinheitenEnum)

    /* Bit flags of a sensor status word. */
    enum SensorStatusEnum : int {
        // OK matches only when no bit at all is set. A word that holds nothing but SensorInit
        // (16384) already differs from OK, so code that looks for particular faults has to test
        // their bits instead of word != 0.
        SensorStatusEnum_OK                        = 0,
        SensorStatusEnum_TimeOutError              = 1,            // bit 0
        SensorStatusEnum_OutofRange                = 2,            // bit 1
        SensorStatusEnum_O2_WrongSetting           = 256,          // bit 8
        SensorStatusEnum_O2_UpperError             = 512,          // bit 9
        // The four threshold bits are adjacent: 10 and 11 for the keys ending in Temp, 12 and 13
        // for those without it. The mask 15360 answers whether any of them is set; 5120 selects
        // the two U bits and 10240 the two O bits.
        SensorStatusEnum_AlarmSchwelleUTemp        = 1024,         // bit 10
        SensorStatusEnum_AlarmSchwelleOTemp        = 2048,         // bit 11
        SensorStatusEnum_AlarmSchwelleU            = 4096,         // bit 12
        SensorStatusEnum_AlarmSchwelleO            = 8192,         // bit 13
        SensorStatusEnum_SensorInit                = 16384,        // bit 14
        SensorStatusEnum_WriteMemoryPage           = 32768,        // bit 15
        SensorStatusEnum_ReadADCCh2                = 65536,        // bit 16
        SensorStatusEnum_O2_RefChOverflow          = 1048576,      // bit 20
        SensorStatusEnum_O2_RefCLRStatus           = 2097152,      // bit 21
        SensorStatusEnum_O2_RefDRDYStatus          = 4194304,      // bit 22
        SensorStatusEnum_O2_SignalChOverflow       = 8388608,      // bit 23
        SensorStatusEnum_O2_SignalCLRStatus        = 16777216,     // bit 24
        SensorStatusEnum_O2_SignalDRDYStatus       = 33554432,     // bit 25
        SensorStatusEnum_O2_NoSensorCalculation    = 67108864,     // bit 26
        SensorStatusEnum_O2_PulseCounterOverflow   = 134217728,    // bit 27
        SensorStatusEnum_O2_RefAmpOutofRange       = 268435456,    // bit 28
        SensorStatusEnum_O2_SignalPhotoDetOverflow = 536870912,    // bit 29
        SensorStatusEnum_O2_RefPhotoDetOverflow    = 1073741824,   // bit 30
        // The sign bit again, so any word with this flag is negative as an int. Use != 0 after the
        // &, and avoid shifting such a word right to reach a higher bit, since the sign is carried
        // along: -2147483648 >> 30 is -2 and not 2.
        SensorStatusEnum_O2_SensorAnswerReceived   = -2147483648   // bit 31
    };
    Q_ENUM(SensorStatusEnum)

    // ---- Editor modes ----

    /* Editor mode (shell state "radioButtonSetting"): which setting an editor
       screen edits. */
    enum RadioButtonSettingsEnum : int {
        // One number selects both what the editor shows and which setting it changes, over the
        // unbroken range 0 to 165. These are not action codes, even where names match:
        // FeederAusFuer is 87 here and 17 in WlanDoActionEnum.
        RadioButtonSettingsEnum_Nothing                                = 0,
        RadioButtonSettingsEnum_AktorFunktion                          = 1,
        RadioButtonSettingsEnum_AktorExtraFunktion                     = 2,
        RadioButtonSettingsEnum_AusgangKopplung                        = 3,
        RadioButtonSettingsEnum_AlarmKopplung                          = 4,
        RadioButtonSettingsEnum_AlarmKopplungSteckplaetze              = 5,
        RadioButtonSettingsEnum_AktorFeederExtraO2Protection           = 6,
        RadioButtonSettingsEnum_AktorFeederExtraTempProtection         = 7,
        RadioButtonSettingsEnum_AktorFeederExtraLuftdruckProtection    = 8,
        RadioButtonSettingsEnum_AktorFeederExtraLichtStimulation       = 9,
        RadioButtonSettingsEnum_AktorFeederExtraFuttermenge            = 10,
        RadioButtonSettingsEnum_AktorFeederExtraFuttersteigerung       = 11,
        RadioButtonSettingsEnum_AktorFeederExtraFutterTempKorrektur    = 12,
        RadioButtonSettingsEnum_AktorFeederExtraFutterBeiAlarmAus      = 13,
        RadioButtonSettingsEnum_AktorRegelungsstartzeit                = 14,
        RadioButtonSettingsEnum_AktorRegelungsstopzeit                 = 15,
        RadioButtonSettingsEnum_AktorRegelungszeitTage                 = 16,
        RadioButtonSettingsEnum_AktorTaeglAenderungModus               = 17,
        RadioButtonSettingsEnum_AktorSollwertModus                     = 18,
        RadioButtonSettingsEnum_AktorPausenzeitModus                   = 19,
        RadioButtonSettingsEnum_AktorPausenzeitBeiSystemstart          = 20,
        RadioButtonSettingsEnum_AktorPausenzeit                        = 21,
        RadioButtonSettingsEnum_AktorPausenzeitSollwert                = 22,
        RadioButtonSettingsEnum_AktorAlarmSensorLaufzeit               = 23,
        RadioButtonSettingsEnum_AktorMaxDauer                          = 24,
        RadioButtonSettingsEnum_AktorBeiSensorFehler                   = 25,
        RadioButtonSettingsEnum_RegelungNach                           = 26,
        RadioButtonSettingsEnum_RegelungMitSteckplatz                  = 27,
        RadioButtonSettingsEnum_RegelungMitAktorSteckplatz             = 28,
        RadioButtonSettingsEnum_RegelungEinschaltpunkt                 = 29,
        RadioButtonSettingsEnum_RegelungEinschaltpunktSollwert         = 30,
        RadioButtonSettingsEnum_RegelungAusschaltpunkt                 = 31,
        RadioButtonSettingsEnum_RegelungAusschaltpunktSollwertToleranz = 32,
        RadioButtonSettingsEnum_Intervallzeit                          = 33,
        RadioButtonSettingsEnum_Intervalldauer                         = 34,
        RadioButtonSettingsEnum_ModusZeitregelung                      = 35,
        RadioButtonSettingsEnum_Polaritaet                             = 36,
        RadioButtonSettingsEnum_PolaritaetAlarmIn                      = 37,
        RadioButtonSettingsEnum_AktorAlarmDelay                        = 38,
        RadioButtonSettingsEnum_AktorAlarmVerhalten                    = 39,
        RadioButtonSettingsEnum_Ausgangsstaerke                        = 40,
        RadioButtonSettingsEnum_Modus24VOUT                            = 41,
        RadioButtonSettingsEnum_AusgangAuspegel                        = 42,
        RadioButtonSettingsEnum_Anlaufdauer                            = 43,
        RadioButtonSettingsEnum_MinO2Wert                              = 44,
        RadioButtonSettingsEnum_MinTemperaturWert                      = 45,
        RadioButtonSettingsEnum_MaxTemperaturWert                      = 46,
        RadioButtonSettingsEnum_MinLuftdruck                           = 47,
        RadioButtonSettingsEnum_Futtermenge                            = 48,
        RadioButtonSettingsEnum_Futterkali5s                           = 49,
        RadioButtonSettingsEnum_Futterkali10s                          = 50,
        RadioButtonSettingsEnum_Steigerungsrate                        = 51,
        RadioButtonSettingsEnum_DauerMittelung                         = 52,
        RadioButtonSettingsEnum_DeltaTMax                              = 53,
        RadioButtonSettingsEnum_TextEditorSensorName                   = 54,
        RadioButtonSettingsEnum_TextEditorAktorName                    = 55,
        RadioButtonSettingsEnum_TextEditorSteuerungName                = 56,
        RadioButtonSettingsEnum_AktorStatistikDauer                    = 57,
        RadioButtonSettingsEnum_AusgangMaxpegel                        = 58,
        RadioButtonSettingsEnum_AktorStatistikEinheit                  = 59,
        RadioButtonSettingsEnum_AktorStatistikFaktor                   = 60,
        RadioButtonSettingsEnum_SendO2SocketCmd                        = 61,
        RadioButtonSettingsEnum_SendO2SocketCmdTempLow                 = 62,
        RadioButtonSettingsEnum_SendO2SocketCmdTempHigh                = 63,
        RadioButtonSettingsEnum_SendO2SocketCmd0P                      = 64,
        RadioButtonSettingsEnum_SendO2SocketCmd100P                    = 65,
        RadioButtonSettingsEnum_ResetSensorID                          = 66,
        // Four periods with four settings each, always in the order Start, Stop, zeit, dauer. A
        // key is therefore 67 + 4 * (p - 1) + k, with p from 1 to 4 and k from 0 to 3: the dauer
        // of period 3 is 67 + 8 + 3 = 78. Inserting a key inside this block would break that
        // pattern.
        RadioButtonSettingsEnum_MultiIntervallStartP1                  = 67,
        RadioButtonSettingsEnum_MultiIntervallStopP1                   = 68,
        RadioButtonSettingsEnum_MultiIntervallzeitP1                   = 69,
        RadioButtonSettingsEnum_MultiIntervalldauerP1                  = 70,
        RadioButtonSettingsEnum_MultiIntervallStartP2                  = 71,
        RadioButtonSettingsEnum_MultiIntervallStopP2                   = 72,
        RadioButtonSettingsEnum_MultiIntervallzeitP2                   = 73,
        RadioButtonSettingsEnum_MultiIntervalldauerP2                  = 74,
        RadioButtonSettingsEnum_MultiIntervallStartP3                  = 75,
        RadioButtonSettingsEnum_MultiIntervallStopP3                   = 76,
        RadioButtonSettingsEnum_MultiIntervallzeitP3                   = 77,
        RadioButtonSettingsEnum_MultiIntervalldauerP3                  = 78,
        RadioButtonSettingsEnum_MultiIntervallStartP4                  = 79,
        RadioButtonSettingsEnum_MultiIntervallStopP4                   = 80,
        RadioButtonSettingsEnum_MultiIntervallzeitP4                   = 81,
        RadioButtonSettingsEnum_MultiIntervalldauerP4                  = 82,
        RadioButtonSettingsEnum_Vorlaufzeit                            = 83,
        RadioButtonSettingsEnum_Nachlaufzeit                           = 84,
        RadioButtonSettingsEnum_ManuellEin                             = 85,
        RadioButtonSettingsEnum_ManuellAus                             = 86,
        RadioButtonSettingsEnum_FeederAusFuer                          = 87,
        RadioButtonSettingsEnum_AlleFeederAusFuer                      = 88,
        RadioButtonSettingsEnum_AlarmAusFuer                           = 89,
        RadioButtonSettingsEnum_SpuelpauseAusFuer                      = 90,
        RadioButtonSettingsEnum_TaeglAenderungTageslicht               = 91,
        RadioButtonSettingsEnum_TaeglAenderungSensorRegelung           = 92,
        RadioButtonSettingsEnum_SensorAlarmierungAktivieren            = 93,
        RadioButtonSettingsEnum_SensorAlarmEinheit                     = 94,
        // The limits come in two sets, 95 to 97 and 99 to 101, each in the order Unten, Oben,
        // Hysterese, so the Temperatur key is the plain one plus 4. The 98 between them is
        // SensorPositionPegel, so 95 to 101 is not a range of alarm limits only.
        RadioButtonSettingsEnum_SensorAlarmUnten                       = 95,
        RadioButtonSettingsEnum_SensorAlarmOben                        = 96,
        RadioButtonSettingsEnum_SensorAlarmHysterese                   = 97,
        RadioButtonSettingsEnum_SensorPositionPegel                    = 98,
        RadioButtonSettingsEnum_SensorAlarmUntenTemperatur             = 99,
        RadioButtonSettingsEnum_SensorAlarmObenTemperatur              = 100,
        RadioButtonSettingsEnum_SensorAlarmHystereseTemperatur         = 101,
        // The endings Temperatur, Temp and TemperaturTemp mark different settings:
        // SensorAlarmUntenTemperatur is 99, SensorAlarmUntenTemp 102 and
        // SensorAlarmUntenTemperaturTemp 105. The six keys from here to 107 stand in the same
        // order as the TempAlarm action codes 28 to 33, 74 lower, but an editor mode is not itself
        // a code to send.
        RadioButtonSettingsEnum_SensorAlarmUntenTemp                   = 102,
        RadioButtonSettingsEnum_SensorAlarmObenTemp                    = 103,
        RadioButtonSettingsEnum_SensorAlarmBisTemp                     = 104,
        RadioButtonSettingsEnum_SensorAlarmUntenTemperaturTemp         = 105,
        RadioButtonSettingsEnum_SensorAlarmObenTemperaturTemp          = 106,
        RadioButtonSettingsEnum_SensorAlarmBisTemperaturTemp           = 107,
        RadioButtonSettingsEnum_SensorAlarmDelay                       = 108,
        RadioButtonSettingsEnum_SensorKorrekturSteckplatz              = 109,
        RadioButtonSettingsEnum_SensorKorrekturModus                   = 110,
        RadioButtonSettingsEnum_SensorKorrekturWert                    = 111,
        RadioButtonSettingsEnum_SensorKorrekturTemperatur              = 112,
        RadioButtonSettingsEnum_SensorAlkalinitaetpH                   = 113,
        RadioButtonSettingsEnum_AllgemeinSprache                       = 114,
        RadioButtonSettingsEnum_AllgemeinAutoZeit                      = 115,
        RadioButtonSettingsEnum_AllgemeinAlarmErinnerung               = 116,
        RadioButtonSettingsEnum_AllgemeinAlarmKeineFuetterung          = 117,
        RadioButtonSettingsEnum_AllgemeinAlarmSensorReinigen           = 118,
        RadioButtonSettingsEnum_AllgemeinAlarmErinnerungSensorReinigen = 119,
        RadioButtonSettingsEnum_AllgemeinAlarmTaglTest                 = 120,
        RadioButtonSettingsEnum_AllgemeinAlarmTaglTestUhrzeit          = 121,
        RadioButtonSettingsEnum_AllgemeinBacklightAus                  = 122,
        RadioButtonSettingsEnum_AllgemeinAlarmSensorFreezingOff        = 123,
        RadioButtonSettingsEnum_AllgemeinAlarmAbbruchSensorReg         = 124,
        RadioButtonSettingsEnum_FilterFunktion                         = 125,
        RadioButtonSettingsEnum_FilterModus                            = 126,
        RadioButtonSettingsEnum_FilterDynamicMode                      = 127,
        RadioButtonSettingsEnum_FilterEcoMode                          = 128,
        RadioButtonSettingsEnum_FilterDeckelschalterTF                 = 129,
        RadioButtonSettingsEnum_FilterDeckelschalterEBF                = 130,
        RadioButtonSettingsEnum_FilterTrockenlaufAnAus                 = 131,
        RadioButtonSettingsEnum_FilterTrockenlaufGepumpt               = 132,
        RadioButtonSettingsEnum_FilterReinigungsdauer                  = 133,
        RadioButtonSettingsEnum_FilterNachreinigung                    = 134,
        RadioButtonSettingsEnum_FilterVorreinigung                     = 135,
        RadioButtonSettingsEnum_FilterSpuelpause                       = 136,
        RadioButtonSettingsEnum_FilterZwangsspuelzeit                  = 137,
        RadioButtonSettingsEnum_FilterIntensivZyklus                   = 138,
        RadioButtonSettingsEnum_FilterIntensivDauer                    = 139,
        RadioButtonSettingsEnum_FilterIntensivSpeed                    = 140,
        RadioButtonSettingsEnum_FilterMotorSpeed                       = 141,
        RadioButtonSettingsEnum_FilterEcoDauer                         = 142,
        RadioButtonSettingsEnum_FilterRinnenSpIntervall                = 143,
        RadioButtonSettingsEnum_FilterSpuelpegel                       = 144,
        RadioButtonSettingsEnum_FilterNotaus                           = 145,
        RadioButtonSettingsEnum_FiltersUeberlauf                       = 146,
        RadioButtonSettingsEnum_FilterZwangsreinigungAlarm             = 147,
        RadioButtonSettingsEnum_FilterWartungsIntervallAlarm           = 148,
        RadioButtonSettingsEnum_FilterWartungsIntervall                = 149,
        RadioButtonSettingsEnum_FilterErhoehteRAlarm                   = 150,
        RadioButtonSettingsEnum_FilterErhoehteRAlarmMinuten            = 151,
        RadioButtonSettingsEnum_FilterNiedrigeRAlarm                   = 152,
        RadioButtonSettingsEnum_FilterNiedrigeRAlarmMinuten            = 153,
        RadioButtonSettingsEnum_RecordingTimeTumbler                   = 154,
        // The seven Ausstattung keys follow the order of the Hydrelo flags in KvtSettings1Enum,
        // but a flag cannot be computed from the mode. 1 << (mode - 150) gives 32 for Refill and
        // 64 for UVC, yet 128 for Temperatur, whose flag is 256 because Hydrelo_WLAN takes bit 7.
        // Each mode needs its flag assigned by name.
        RadioButtonSettingsEnum_QuellmoorAusstattungRefill             = 155,
        RadioButtonSettingsEnum_QuellmoorAusstattungUVC                = 156,
        RadioButtonSettingsEnum_QuellmoorAusstattungTemperatur         = 157,
        RadioButtonSettingsEnum_QuellmoorAusstattungFeeder             = 158,
        RadioButtonSettingsEnum_QuellmoorAusstattungAlarm              = 159,
        RadioButtonSettingsEnum_QuellmoorAusstattungPumpe              = 160,
        RadioButtonSettingsEnum_QuellmoorAusstattungVlies              = 161,
        RadioButtonSettingsEnum_SensorOut_Einheitssignal               = 162,
        RadioButtonSettingsEnum_SensorOut_MinWert                      = 163,
        RadioButtonSettingsEnum_SensorOut_MaxWert                      = 164,
        // The highest editor mode, so a new one takes 166. Adding it at the end leaves the blocks
        // above, whose positions matter, untouched.
        RadioButtonSettingsEnum_SensorOut_Einheit                      = 165
    };
    Q_ENUM(RadioButtonSettingsEnum)

    /* The kind of a device's last answer (Orvane::deviceAnswer, deviceAnswerChanged):
       nothing heard since the list was loaded or the device added or renamed; an
       answer; a PIN refusal ("$PinError$"); a read refused ("$ER$"); a read left
       unanswered. */
    enum DeviceAnswerEnum : int {
        // Only this key has a written value; the compiler counts the others on from it, giving
        // Answered 1, PinRefused 2, Refused 3 and NoAnswer 4. A new key belongs at the end,
        // because one put in between would shift the values after it.
        DeviceAnswer_Unknown = 0,
        DeviceAnswer_Answered,
        // Kept apart from Refused (3): both mean that the device did reply, so neither may be
        // treated like NoAnswer, and a test for Refused alone does not cover a wrong PIN.
        DeviceAnswer_PinRefused,
        DeviceAnswer_Refused,
        DeviceAnswer_NoAnswer
    };
    Q_ENUM(DeviceAnswerEnum)
};

#endif // ORVANEENUMS_H
