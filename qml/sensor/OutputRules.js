.pragma library
// Rules of the output window: the texts decoded from the current output's settings
// words, status word and alarm-coupling mask, the rows of its settings list per output
// function with their firmware gates, and what a tap on a row opens.
//
// Every row carries what a tap on it opens ("mode", "editor"), so a tap never depends on
// the row's label matching some other row's label in the current language.
.import "../AppStyle.js" as AppStyle
.import OrvaneQmlEnums 1.0 as E

var O = E.OrvaneEnums

// What a tap opens, besides the editor files.
var OpenNothing = ""
var OpenResetPopup = "reset"
var OpenTimerTable = "TimerTableWindow.qml"
var OpenFeederTable = "FeederKorrekturTabelle.qml"
var Radio = "EinstellungenRadioButtons.qml"
var Numeric = "EditorTumbler.qml"
var Time = "TimeEditorTumbler.qml"
var Text = "TextEditor.qml"

// The text of a style table's key in a language, through the style's one lookup.
function tr(key, lang) {
    return AppStyle.text(AppStyle[key], lang, key)
}

function has(word, flag) {
    return (word & flag) === flag && flag !== 0
}

// Two digits.
function pad2(n) {
    return n < 10 ? "0" + n : String(n)
}

// Seconds as "hh:mm:ss", the day dropped (a non-negative remainder of one day).
function clockText(seconds) {
    var s = ((seconds % 86400) + 86400) % 86400
    return pad2(Math.floor(s / 3600)) + ":" + pad2(Math.floor(s / 60) % 60) + ":" + pad2(s % 60)
}

// A tenth value in its shortest form (123 -> "12.3", 120 -> "12", -15 -> "-1.5").
function tenths(v) {
    return String(v / 10)
}

// The derived texts of a new output window.
function initialTexts() {
    var names = ["funktion", "extraFunktion", "modusZeitregelung", "regelungsParameter",
                 "regelungsSteckplatz", "aktorregelungsSteckplatz", "polaritaet",
                 "polaritaetAlarmIn", "statusString", "zeitinfostring", "o2protection",
                 "luftdruckprotection", "lichtstimulation", "tempprotection", "futtermenge",
                 "futtersteigerung", "tempKorrektur", "feederBeiAlarmAus", "ausgangKopplung",
                 "alarmKopplung", "alarmKopplungSteckplaetze", "kaliPunkt1", "kaliPunkt2",
                 "gp_variable1", "gp_register2"]
    var t = {}
    for (var i = 0; i < names.length; ++i)
        t[names[i]] = "--"
    t.einheitssignal = "4-20mA / 2-10V"
    t.sensorOutEinheit = " "
    return t
}

// The alarm sources of a coupling mask: "S1, Out1, TS"; "" for bits above 12 only.
function alarmSources(mask, lang) {
    if (mask === 0)
        return tr("str_BeiJedemAlarm", lang)
    var s = ""
    for (var b = 0; b <= 12; ++b) {
        if ((mask & (1 << b)) === 0)
            continue
        var e = b < 6 ? "S" + (b + 1) : b < 12 ? "Out" + (b - 5) : "TS"
        s += (s.length > 0 ? ", " : "") + e
    }
    return s
}

// The unit of a sensor output from the type of its sensor and the output's word 2.
function sensorOutUnit(sensorId, w2) {
    var alt = has(w2, O.AC_Modus_Feeder_GrowCtrl)
    switch (sensorId) {
    case O.SensorIDEnum_O2PresensSensor:
        return alt ? "mg/l" : has(w2, O.AC_Modus_Feeder_DailyFeeding) ? "°C" : "%a.s."
    case O.SensorIDEnum_pHSensor:
        return alt ? "CO2 [mg/l]" : "pH"
    case O.SensorIDEnum_Redox2MPSensor:
        return alt ? "rH" : "mV"
    case O.SensorIDEnum_Leitwert2mSSensor: case O.SensorIDEnum_Leitwert10mSSensorCti:
    case O.SensorIDEnum_Leitwert10mSSensor: case O.SensorIDEnum_Leitwert50mSSensor:
        return alt ? "°C" : "uS/cm"
    case O.SensorIDEnum_Leitwert500mSSensorCti: case O.SensorIDEnum_LeitwertCi100mSSensor:
        return alt ? "°C" : "mS/cm"
    case O.SensorIDEnum_TemperaturSensor: case O.SensorIDEnum_TemperaturSensorKelbin:
    case O.SensorIDEnum_TemperaturSensor_I2C: case O.SensorIDEnum_TemperaturSensorDuo_I2C:
        return "°C"
    case O.SensorIDEnum_PegelsensorAnalog2m5: case O.SensorIDEnum_PegelsensorAnalog3m:
    case O.SensorIDEnum_PegelsensorCustom:
        return "cm"
    case O.SensorIDEnum_Drucksensor2bar5:
        return "mbar"
    case O.SensorIDEnum_Turbidity:
        return "NTU"
    case O.SensorIDEnum_HumidityTemperatur:
        return alt ? "°C" : "%"
    default:
        return " "
    }
}

// Status text and time-info label: { status, zeitinfo } (zeitinfo undefined: unchanged).
function statusTexts(s, lang) {
    if (has(s, O.AktorCtrlStatusEnum_AusFuerAktiv))
        return { status: tr("str_AusgangPausiert", lang), zeitinfo: tr("str_PauseNoch", lang) }
    if (!has(s, O.AktorCtrlStatusEnum_RegelungszeitAktiv))
        return { status: tr("str_AusserhalbRegelungszeit", lang) }
    if (has(s, O.AktorCtrlStatusEnum_ManuellAus))
        return { status: tr("str_AusgangManuellDeakt", lang) }
    if (has(s, O.AktorCtrlStatusEnum_Sensor1PauseAktiv) && !has(s, O.AktorCtrlStatusEnum_AktorEin))
        return { status: tr("str_PausenzeitAktiv", lang),
                 zeitinfo: tr("str_Restzeit", lang) + " " + tr("str_Pause", lang) }
    if (has(s, O.AktorCtrlStatusEnum_TimerTableAktiv) || has(s, O.AktorCtrlStatusEnum_TimerIntervallAktiv))
        return { status: tr("str_ZeitregelungAn", lang), zeitinfo: tr("str_Restzeit", lang) }
    if (has(s, O.AktorCtrlStatusEnum_TimerTimeAktiv))
        return { status: tr("str_AusgangAn", lang), zeitinfo: tr("str_Restzeit", lang) }
    if (has(s, O.AktorCtrlStatusEnum_AktorAktiv) && has(s, O.AktorCtrlStatusEnum_Sensor1Aktiv))
        return { status: tr("str_SensorRegelungAn", lang), zeitinfo: tr("str_AnSeit", lang) }
    if (has(s, O.AktorCtrlStatusEnum_AktorAktiv))
        return { status: tr("str_AusgangAn", lang) }
    if (has(s, O.AktorCtrlStatusEnum_NotAusAktiv))
        return { status: tr("str_TrockenlaufschutzAn", lang) }
    if ((s & O.AktorCtrlStatusEnum_AinStatus_FU_Error2) !== 0)
        return { status: "FU Error" }
    return { status: tr("str_AusgangAus", lang) }
}

// Decodes the record r (the shell's current-output fields) into the derived texts.
// `previous` holds the texts of the last refresh: a rule that does not apply keeps them.
// `sensorOutId` is the sensor type the controller named for a sensor output (or -1 when
// it has named none yet); its unit follows the record's own word 2.
function decode(r, previous, lang, sensorOutId) {
    var t = {}
    var k
    for (k in previous)
        t[k] = previous[k]
    var w1 = r.aktorsettings1 | 0
    var w2 = r.aktorsettings2 | 0
    var s = r.aktorstatus | 0
    var f = w1 & 0xFF
    t.kaliPunkt1 = String(r.aktorkalipunkt1_sig)
    t.kaliPunkt2 = String(r.aktorkalipunkt2_sig)

    // 1, 2: coupled output and regulating sensor
    var v = (w1 >>> 24) & 0xF
    t.aktorregelungsSteckplatz = v <= 6 ? tr("str_Steckplatz", lang) + " " + v
                                        : tr("str_Steckdose", lang) + " " + (v - 6)
    v = (w1 >>> 20) & 0xF
    t.regelungsSteckplatz = v < 6 ? tr("str_Steckplatz", lang) + " " + (v + 1)
                                  : tr("str_Steckdose", lang) + " " + (v - 5)

    // 3: function name, sensor regulation, sensor output
    var names = {}
    names[O.AC_Funktion_AlarmOut] = tr("str_AlarmFunktion", lang)
    names[O.AC_Funktion_DauerAn] = tr("str_DauerAn", lang)
    names[O.AC_Funktion_FilterMotor] = "Filter Motor"
    names[O.AC_Funktion_FilterPumpe] = tr("str_FilterPumpe", lang)
    names[O.AC_Funktion_KreislaufPumpe] = tr("str_Kreislaufpumpe", lang)
    names[O.AC_Funktion_SensorRegelung] = tr("str_SensorGeregelt", lang)
    names[O.AC_Funktion_UVC] = tr("str_UVCLampe", lang)
    names[O.AC_Funktion_SensorOut] = tr("str_Sensorweitergabe", lang)
    if (names.hasOwnProperty(f))
        t.funktion = names[f]
    if (f === O.AC_Funktion_SensorRegelung) {
        t.gp_register2 = clockText(r.aktorgP_Reg2 | 0)
        var r1 = r.aktorgP_Reg1 | 0
        var q = w1 & 0xF0000
        switch (q) {
        case O.AC_SensorRegelungParameter_KeinParameter:
            t.regelungsParameter = "--"; break
        case O.AC_SensorRegelungParameter_O2as:
            t.regelungsParameter = "O2 [%a.s.]"; t.gp_variable1 = r1 + " %a.s."; break
        case O.AC_SensorRegelungParameter_O2mgl:
            t.regelungsParameter = "O2 [mg/l]"; t.gp_variable1 = tenths(r1) + " mg/l"; break
        case O.AC_SensorRegelungParameter_pH:
            t.regelungsParameter = "[pH]"; t.gp_variable1 = tenths(r1); break
        case O.AC_SensorRegelungParameter_ORP:
            t.regelungsParameter = "ORP [mV]"; t.gp_variable1 = r1 + " mV"; break
        case O.AC_SensorRegelungParameter_Temperatur:
            t.regelungsParameter = tr("str_Temperatur", lang) + " [°C]"; t.gp_variable1 = tenths(r1) + " °C"; break
        case O.AC_SensorRegelungParameter_Salinity:
            t.regelungsParameter = tr("str_Leitfaehigkeit", lang) + " [us/cm]"; t.gp_variable1 = r1 + " us/cm"; break
        case O.AC_SensorRegelungParameter_Wasserstand:
            t.regelungsParameter = tr("str_Wasserstand", lang) + " [cm]"; t.gp_variable1 = tenths(r1) + " cm"; break
        case O.AC_SensorRegelungParameter_KelbinSensor:
            t.regelungsParameter = "Kelbin"
            t.gp_variable1 = tenths(r.aktorgP_Variable1 | 0) + " °C"
            t.kaliPunkt1 = r.aktorkalipunkt1_sig + " °C"
            t.kaliPunkt2 = r.aktorkalipunkt2_sig + " " + tr("str_Tage", lang)
            break
        case O.AC_SensorRegelungParameter_CO2:
            t.regelungsParameter = tr("str_CO2mgl", lang); t.gp_variable1 = tenths(r1) + " mg/l"; break
        case O.AC_SensorRegelungParameter_Druck:
            t.regelungsParameter = tr("str_DruckmBar", lang); t.gp_variable1 = r1 + " mbar"; break
        case O.AC_SensorRegelungParameter_Feuchtigkeit:
            t.regelungsParameter = tr("str_Feuchtigkeit", lang); t.gp_variable1 = r1 + " %"; break
        default:
            break
        }
    } else if (f === O.AC_Funktion_SensorOut) {
        t.einheitssignal = has(w2, O.AC_Modus_Feeder_O2Protection) ? "0-20mA / 0-10V"
                         : has(w2, O.AC_Modus_Feeder_TempProtection) ? "Custom" : "4-20mA / 2-10V"
    }

    // 4: time control
    var feeder = f === O.AC_Funktion_Futterautomat
    var timeFn = f === O.AC_Funktion_Zeitregelung
    var extraTime = has(w1, O.AC_ExtraFunktion_Zeitregelung)
    if (timeFn || feeder || extraTime) {
        if (feeder)
            t.funktion = tr("str_Futterautomat", lang)
        else if (timeFn)
            t.funktion = tr("str_Zeitregelung", lang)
        if (has(w2, O.AC_Modus_Zeitregelung_Intervall))
            t.modusZeitregelung = feeder && has(w2, O.AC_Modus_Feeder_DailyFeeding)
                    ? tr("str_IntervallDauer", lang) : tr("str_IntervallModus", lang)
        else if (has(w2, O.AC_Modus_Zeitregelung_TimerTable))
            t.modusZeitregelung = "Timer Table"
        else if (has(w2, O.AC_Modus_Zeitregelung_MultiIntervall))
            t.modusZeitregelung = tr("str_MultiIntervall", lang)
        else if (has(w2, O.AC_Modus_Zeitregelung_AusgangKopplung))
            t.modusZeitregelung = tr("str_Kopplung", lang)
        else if (has(w2, O.AC_Modus_Zeitregelung_Tageslicht))
            t.modusZeitregelung = tr("str_Tageslicht", lang)
        else if (has(w2, O.AC_Modus_Zeitregelung_IntervallFeeder))
            t.modusZeitregelung = tr("str_IntervallPeriode", lang)
        if (!has(s, O.AktorCtrlStatusEnum_AktorAktiv) && (feeder || timeFn))
            t.zeitinfostring = tr("str_NaechsteEinschaltzeit", lang)
    }

    // 5: output coupling
    if (has(w1, O.AC_ExtraFunktion_AktorKopplung)) {
        switch (w2 & 0xF) {
        case 1: t.ausgangKopplung = tr("str_AusWennAn", lang); break
        case 2: t.ausgangKopplung = tr("str_AusWennAus", lang); break
        case 4: t.ausgangKopplung = tr("str_AnWennAn", lang); break
        case 8: t.ausgangKopplung = tr("str_AnWennAus", lang); break
        default: t.ausgangKopplung = tr("str_Aus", lang); break
        }
    }

    // 6: alarm coupling
    if (has(w1, O.AC_ExtraFunktion_AlarmKopplung) || f === O.AC_Funktion_AlarmOut) {
        t.alarmKopplung = has(w2, O.AC_Modus_AlarmKopplung_BeiAlarmAus) ? tr("str_BeiAlarmAus", lang)
                                                                        : tr("str_BeiAlarmEin", lang)
        t.alarmKopplungSteckplaetze = alarmSources(r.aktorAlarmKoppelsteckplaetze | 0, lang)
    }

    // 7: feeder options
    if (extraTime) {
        if (feeder) {
            var onOff = function (flag) {
                return has(w2, flag) ? tr("str_Aktiviert", lang) : tr("str_Deaktiviert", lang)
            }
            t.o2protection = onOff(O.AC_Modus_Feeder_O2Protection)
            t.lichtstimulation = onOff(O.AC_Modus_Feeder_LichtStimulation)
            t.luftdruckprotection = onOff(O.AC_Modus_Feeder_TiefdruckProtection)
            t.tempprotection = onOff(O.AC_Modus_Feeder_TempProtection)
            t.futtermenge = onOff(O.AC_Modus_Feeder_DailyFeeding)
            t.futtersteigerung = onOff(O.AC_Modus_Feeder_GrowCtrl)
            t.tempKorrektur = onOff(O.AC_Modus_Feeder_TemperatureCtrl)
            t.feederBeiAlarmAus = onOff(O.AC_Modus_AlarmKopplung_BeiAlarmAus)
        } else if ((w2 & 0xC0) === 128) {
            t.modusZeitregelung = tr("str_IntervallModus", lang)
        } else if ((w2 & 0xC0) === 64) {
            t.modusZeitregelung = "Timer Table"
        } else if ((w2 & 0x2000) === 8192) {
            t.modusZeitregelung = tr("str_MultiIntervall", lang)
        }
    }

    // 8: extra functions
    var x = w1 & 0x1F00
    if (f === 0 || x === 0) {
        t.extraFunktion = "--"
    } else {
        var e = " "
        var add = function (text) { e += (e.length > 3 ? ", " : "") + text }
        if (has(w1, O.AC_ExtraFunktion_AktorKopplung)) add(tr("str_Ausgang", lang))
        if (has(w1, O.AC_ExtraFunktion_Zeitregelung)) add(tr("str_Zeitregelung", lang))
        if (x === O.AC_ExtraFunktion_Motor_FU) add("FU Filter Motor")
        if (has(w1, O.AC_ExtraFunktion_AlarmKopplung)) add("Alarm")
        if (has(w1, O.AC_ExtraFunktion_Rinnenspuelung)) add(tr("str_Rinnenspuelung", lang))
        t.extraFunktion = e
    }

    // 9: polarities
    t.polaritaet = (w2 & 0x20) === O.AC_Modus_Polaritaet_LowActive ? "Low Active" : "High Active"
    t.polaritaetAlarmIn = has(w2, O.AC_Modus_AlarmInDeaktiviert) ? tr("str_Deaktiviert", lang)
                        : has(w2, O.AC_Modus_AlarmInLowActive) ? "Low Active" : "High Active"

    // 10: status and time-info label
    var st = statusTexts(s, lang)
    t.statusString = st.status
    if (st.zeitinfo !== undefined)
        t.zeitinfostring = st.zeitinfo

    // 11: unit of a sensor output, from this record's word 2
    if (sensorOutId !== undefined && sensorOutId >= 0)
        t.sensorOutEinheit = sensorOutUnit(sensorOutId, w2)
    return t
}

// ---- rows ----

// The 15 temperature correction factors (2 °C to 30 °C) of the four general-purpose
// registers, each as its byte (0 to 255).
function correctionBytes(r1, r2, r3, r4) {
    var words = [r1 | 0, r2 | 0, r3 | 0, r4 | 0]
    var bytes = []
    for (var k = 0; k < 15; ++k)
        bytes.push((words[Math.floor(k / 4)] >>> (8 * (k % 4))) & 0xFF)
    return bytes
}

// Builds the settings rows of an output: [{ name, mitte, value, mode, editor }].
//   r     the shell's current-output record
//   t     the derived texts of decode()
//   fw    the device's firmware number
//   deviceType  the shell's deviceTypeEnum
function rows(r, t, fw, deviceType, lang) {
    var out = []
    var w1 = r.aktorsettings1 | 0
    var w2 = r.aktorsettings2 | 0
    var f = w1 & 0xFF
    var x = w1 & 0x1F00
    var q = w1 & 0xF0000
    var p = r.aktortSteckplatz | 0
    var feeder = f === O.AC_Funktion_Futterautomat
    var setpoint = f === O.AC_Funktion_SensorRegelung && has(w2, O.AC_Modus_Feeder_TempProtection) && fw > 170
    var kelbin = q === O.AC_SensorRegelungParameter_KelbinSensor
    var M = function (name) { return O["RadioButtonSettingsEnum_" + name] }

    function row(name, value, mode, editor) {
        out.push({ name: name, mitte: " ", value: String(value), mode: mode === undefined ? -1 : mode,
                   editor: editor === undefined ? OpenNothing : editor })
    }
    function header(title, mode, editor) {
        out.push({ name: " ", mitte: title, value: " ", mode: mode === undefined ? -1 : mode,
                   editor: editor === undefined ? OpenNothing : editor })
    }
    function s(key) { return tr(key, lang) }
    function onOff(flag) { return has(w2, flag) ? s("str_Aktiviert") : s("str_Deaktiviert") }
    function phases() {
        for (var n = 1; n <= 4; ++n) {
            var base = s("str_Phase") + " " + n
            var o = 4 * (n - 1)
            header(base)
            row(base + " " + s("str_Startzeit"), r["aktormultiStart" + n], 67 + o, Time)
            row(base + " " + s("str_Stopzeit"), r["aktormultiStop" + n], 68 + o, Time)
            row(base + " " + s("str_Intervall"), r["aktormultiPause" + n], 69 + o, Time)
            row(base + " " + s("str_Dauer"), r["aktormultiDauer" + n], 70 + o, Time)
        }
    }
    // A feeder's interval rows open nothing in its daily-feeding modes.
    var pauseBlocked = feeder && has(w2, O.AC_Modus_Zeitregelung_IntervallFeeder) && has(w2, O.AC_Modus_Feeder_DailyFeeding)
    var durationBlocked = feeder && has(w2, O.AC_Modus_Zeitregelung_Intervall) && has(w2, O.AC_Modus_Feeder_DailyFeeding)

    // 1: status and statistics
    if (f !== O.AC_Funktion_SensorOut) {
        header(s("str_StatusAusgang"))
        row("Status", t.statusString)
        row(s("str_LetzteEinschaltzeit"), r.aktoreinschaltzeit)
        if (!has(w2, O.AC_Modus_Zeitregelung_Tageslicht) && !setpoint)
            row(t.zeitinfostring, r.aktorzeitinfo)
        header(s("str_Statistik"))
        row(s("str_Stundenzaehler"), r.aktorstundenzaehler, -1, OpenResetPopup)
        var stats = (f === 6 || f === 5 || f === 9 || f === 4)
                && deviceType !== O.DeviceTypeEnum_FilterCtrlHydreloV1
        if (stats) {
            var days = r.aktorstatistikDauer | 0
            row(days > 1 ? s("str_Stundenzaehler") + " " + days + " " + s("str_Tage")
                         : s("str_Stundenzaehler") + " " + s("str_EinTag"),
                r.aktorstatistikEinschaltdauer, M("AktorStatistikDauer"), Numeric)
            if (fw > 179) {
                row(s("str_Menge") + " ", r.verbrauchGesamt)
                row(s("str_Menge") + " " + days + " " + s("str_Tage"), r.verbrauchXTage)
                row(s("str_Umrechnung") + " " + s("str_Einheit"), r.aktorstatistikEinheit, M("AktorStatistikEinheit"), Radio)
                row(s("str_Umrechnung") + " " + s("str_Faktor"), r.aktorstatistikFaktor, M("AktorStatistikFaktor"), Numeric)
            }
        }
    }

    // 2: head
    header(s("str_Einstellungen"))
    row("Name", r.aktorname, M("TextEditorAktorName"), Text)
    row(s("str_Funktion"), t.funktion, M("AktorFunktion"), Radio)

    // 3: function block
    if (feeder) {
        row(s("str_MinO2Abschaltung"), t.o2protection, M("AktorFeederExtraO2Protection"), Radio)
        row(s("str_MinLuftdruckAbschaltung"), t.luftdruckprotection, M("AktorFeederExtraLuftdruckProtection"), Radio)
        row(s("str_TemperaturAbschaltung"), t.tempprotection, M("AktorFeederExtraTempProtection"), Radio)
        row(s("str_TaeglFuttermenge"), t.futtermenge, M("AktorFeederExtraFuttermenge"), Radio)
        row(s("str_TaeglSteigerungsrate"), t.futtersteigerung, M("AktorFeederExtraFuttersteigerung"), Radio)
        row(s("str_TemperaturKorrektur"), t.tempKorrektur, M("AktorFeederExtraFutterTempKorrektur"), Radio)
        row(s("str_BeiAlarmAus"), t.feederBeiAlarmAus, M("AktorFeederExtraFutterBeiAlarmAus"), Radio)
        row(s("str_LichtStimulation"), t.lichtstimulation, M("AktorFeederExtraLichtStimulation"), Radio)
    } else if (f === O.AC_Funktion_SensorOut) {
        header(s("str_Sensorweitergabe"))
        row(s("str_RegelungMit"), t.regelungsSteckplatz, M("RegelungMitSteckplatz"), Radio)
        row(s("str_Einheit"), t.sensorOutEinheit, M("SensorOut_Einheit"), Radio)
        row(s("str_MinSensorWert"), r.aktorregelungEin2, M("SensorOut_MinWert"), Numeric)
        row(s("str_MaxSensorWert"), r.aktorregelungAus2, M("SensorOut_MaxWert"), Numeric)
        row(s("str_Einheitssignal"), t.einheitssignal, M("SensorOut_Einheitssignal"), Radio)
    } else {
        var motorOrPump = f === O.AC_Funktion_FilterMotor || f === O.AC_Funktion_FilterPumpe
        row(s("str_ExtraFunktion"), t.extraFunktion, M("AktorExtraFunktion"), Radio)
        if (!motorOrPump) {
            row(s("str_Regelungsstartzeit"), r.aktorstartzeit, M("AktorRegelungsstartzeit"), Time)
            row(s("str_Regelungsendzeit"), r.aktorstopzeit, M("AktorRegelungsstopzeit"), Time)
            if (fw > 185)
                row(s("str_Tage"), r.aktorWeekdays, M("AktorRegelungszeitTage"), Radio)
        }
        if (has(w1, O.AC_ExtraFunktion_AktorKopplung)) {
            header(s("str_AusgangKopplung"))
            row(s("str_AusgangKopplung"), t.ausgangKopplung, M("AusgangKopplung"), Radio)
            row(s("str_MitSteckplatz"), t.aktorregelungsSteckplatz, M("RegelungMitAktorSteckplatz"), Radio)
        }
        if (has(w1, O.AC_ExtraFunktion_AlarmKopplung) || f === O.AC_Funktion_AlarmOut) {
            header(s("str_AlarmKopplung"))
            row(s("str_AlarmKopplung"), t.alarmKopplung, M("AlarmKopplung"), Radio)
            if (fw > 185)
                row(s("str_KoppelnMit"), t.alarmKopplungSteckplaetze, M("AlarmKopplungSteckplaetze"), Radio)
        }
    }

    // 4: sensor regulation
    if (f === O.AC_Funktion_SensorRegelung) {
        header(s("str_EinstellungenSensorRegelung"))
        row(s("str_Regelungsparameter"), t.regelungsParameter, M("RegelungNach"), Radio)
        row(s("str_RegelungMit"), t.regelungsSteckplatz, M("RegelungMitSteckplatz"), Radio)
        if (setpoint) {
            row(s("str_Sollwert"), r.aktorregelungEin, M("RegelungEinschaltpunktSollwert"), Numeric)
            row(s("str_ToleranzRichtung"), r.aktorregelungAus, M("RegelungAusschaltpunktSollwertToleranz"), Numeric)
            row(s("str_Pausenzeit") + " " + s("str_Sollwert"), r.aktorregelungPause, M("AktorPausenzeitSollwert"), Time)
        } else {
            row(s("str_EinschaltenBei"), r.aktorregelungEin, M("RegelungEinschaltpunkt"), Numeric)
            row(s("str_AusschaltenBei"), r.aktorregelungAus, M("RegelungAusschaltpunkt"), Numeric)
        }
        if (fw > 140 && !kelbin && (!has(w2, O.AC_Modus_Feeder_TempProtection) || fw <= 170))
            row(s("str_Modus") + " " + s("str_TaeglicheAenderung"), onOff(O.AC_Modus_Feeder_TemperatureCtrl),
                M("AktorTaeglAenderungModus"), Radio)
        if (fw > 170 && !kelbin)
            row(s("str_Modus") + " " + s("str_SollwertRegelung"), onOff(O.AC_Modus_Feeder_TempProtection),
                M("AktorSollwertModus"), Radio)
        if (fw > 140 && has(w2, O.AC_Modus_Feeder_TemperatureCtrl) && !kelbin)
            row(s("str_TaeglicheAenderung") + " ", t.gp_variable1, M("TaeglAenderungSensorRegelung"), Numeric)
        if (fw > 140)
            row(s("str_BeiSensorFehler"), has(w2, O.AC_Modus_SensorErrorAktorAn) ? s("str_AusgangAn") : s("str_AusgangAus"),
                M("AktorBeiSensorFehler"), Radio)
        if (fw > 188)
            row(s("str_AlarmAktorLaufzeit"), t.gp_register2, M("AktorAlarmSensorLaufzeit"), Time)
        header(s("str_Pausenzeit"))
        var pauseOff = has(w2, O.AC_Modus_Sensor_Pausenzeit_Deaktiviert)
        row(s("str_PausenzeitModus"), pauseOff ? s("str_Deaktiviert") : s("str_Aktiviert"), M("AktorPausenzeitModus"), Radio)
        if (!pauseOff) {
            row(s("str_PausenzeitBeiSystemstrt"), onOff(O.AC_Modus_Sensor_Pausenzeit_Systemstart),
                M("AktorPausenzeitBeiSystemstart"), Radio)
            row(s("str_Pausenzeit"), r.aktorregelungPause, M("AktorPausenzeit"), Time)
            row(s("str_MaxDauer"), r.aktorregelungDauer, M("AktorMaxDauer"), Time)
        }
        if (kelbin) {
            header(s("str_KelbinRegelung"))
            row(s("str_DeltaTMax"), t.kaliPunkt1, M("DeltaTMax"), Numeric)
            row(s("str_DauerMittelung"), t.kaliPunkt2, M("DauerMittelung"), Numeric)
            row(s("str_GemittelteTemperatur"), t.gp_variable1)
        }
    }

    // 5: time
    var interval = has(w2, O.AC_Modus_Zeitregelung_Intervall) || has(w2, O.AC_Modus_Zeitregelung_IntervallFeeder)
    if (feeder) {
        header(s("str_EinstellungenFuetterung"))
        row(s("str_Fuetterungsbeginn"), r.aktorstartzeit, M("AktorRegelungsstartzeit"), Time)
        row(s("str_Fuetterungsende"), r.aktorstopzeit, M("AktorRegelungsstopzeit"), Time)
        if (fw > 185)
            row(s("str_Tage"), r.aktorWeekdays, M("AktorRegelungszeitTage"), Radio)
        if (has(w2, O.AC_Modus_Feeder_TempProtection) || has(w2, O.AC_Modus_Feeder_O2Protection)
                || has(w2, O.AC_Modus_Feeder_TemperatureCtrl))
            row(s("str_RegelungMit"), t.regelungsSteckplatz, M("RegelungMitSteckplatz"), Radio)
        if (has(w2, O.AC_Modus_Feeder_O2Protection))
            row(s("str_MinO2Wert"), r.aktorregelungEin, M("MinO2Wert"), Numeric)
        if (has(w2, O.AC_Modus_Feeder_TiefdruckProtection))
            row(s("str_MinLuftdruck"), r.aktorregelungAus, M("MinLuftdruck"), Numeric)
        if (has(w2, O.AC_Modus_Feeder_TempProtection)) {
            row(s("str_MinTemperatur"), r.aktorregelungEin2, M("MinTemperaturWert"), Numeric)
            row(s("str_MaxTemperatur"), r.aktorregelungAus2, M("MaxTemperaturWert"), Numeric)
        }
        if (has(w2, O.AC_Modus_Feeder_DailyFeeding)) {
            row(s("str_Futtermenge"), r.aktorregelungDauer, M("Futtermenge"), Numeric)
            row(s("str_Kalibration5Sec"), t.kaliPunkt1, M("Futterkali5s"), Numeric)
            row(s("str_Kalibration10Sec"), t.kaliPunkt2, M("Futterkali10s"), Numeric)
        }
        if (has(w2, O.AC_Modus_Feeder_GrowCtrl))
            row(s("str_Steigerungsrate"), r.aktorregelungPause, M("Steigerungsrate"), Numeric)
        row(s("str_Modus"), t.modusZeitregelung, M("ModusZeitregelung"), Radio)
        if (interval) {
            row(s("str_Fuetterungspause"), r.aktorintervallPause,
                pauseBlocked ? -1 : M("Intervallzeit"), pauseBlocked ? OpenNothing : Time)
            row(s("str_Fuetterungsdauer"), r.aktorintervallDauer,
                durationBlocked ? -1 : M("Intervalldauer"), durationBlocked ? OpenNothing : Time)
        } else if (has(w2, O.AC_Modus_Zeitregelung_TimerTable)) {
            row(s("str_ZeigeTimerTable"), " ", -1, OpenTimerTable)
        } else if (has(w2, O.AC_Modus_Zeitregelung_MultiIntervall)) {
            phases()
        }
        if (has(w2, O.AC_Modus_Feeder_TemperatureCtrl)) {
            header(s("str_TemperaturKorrekturWerte"), -1, OpenFeederTable)
            var bytes = correctionBytes(r.aktorgP_Reg1, r.aktorgP_Reg2, r.aktorgP_Reg3, r.aktorgP_Reg4)
            for (var k = 0; k < 15; ++k)
                out.push({ name: (2 * (k + 1)) + "°C", mitte: "  ", value: (bytes[k] / 10).toFixed(1),
                           mode: -1, editor: OpenFeederTable })
        }
    } else if (f === O.AC_Funktion_Zeitregelung || has(w1, O.AC_ExtraFunktion_Zeitregelung)) {
        header(s("str_EinstellungenZeitregelung"))
        row(s("str_ModusZeitregelung"), t.modusZeitregelung, M("ModusZeitregelung"), Radio)
        if (interval) {
            row(s("str_IntervallPeriode"), r.aktorintervallPause, M("Intervallzeit"), Time)
            row(s("str_Dauer"), r.aktorintervallDauer, M("Intervalldauer"), Time)
        } else if (has(w2, O.AC_Modus_Zeitregelung_MultiIntervall)) {
            phases()
        } else if (has(w2, O.AC_Modus_Zeitregelung_TimerTable)) {
            row(s("str_ZeigeTimerTable"), " ", -1, OpenTimerTable)
        } else if (has(w2, O.AC_Modus_Zeitregelung_AusgangKopplung)) {
            row(s("str_MitSteckplatz"), t.aktorregelungsSteckplatz, M("RegelungMitAktorSteckplatz"), Radio)
            row(s("str_Vorlaufzeit"), r.aktorvorlaufzeit, M("Vorlaufzeit"), Time)
            row(s("str_Nachlaufzeit"), r.aktornachlaufzeit, M("Nachlaufzeit"), Time)
        } else if (has(w2, O.AC_Modus_Zeitregelung_Tageslicht)) {
            row(s("str_TaeglicheAenderung"), (r.aktorgP_Reg1 | 0) + " min", M("TaeglAenderungTageslicht"), Numeric)
        }
    }

    // 6: output settings
    var variant = "b"
    if (f === O.AC_Funktion_FilterMotor)
        variant = (x === O.AC_ExtraFunktion_Motor_FU && p < 6 && p !== 3) ? "a" : "c"
    else if (f === O.AC_Funktion_FilterPumpe)
        variant = (p < 6 && p !== 3) ? "a" : ""
    else if (f === O.AC_Funktion_SensorOut)
        variant = "c"
    var faultText = has(w2, O.AC_Modus_AktorAlarmAnAus_AktorAus) ? s("str_AusgangAusschalten") : s("str_Deaktiviert")
    if (variant === "a") {
        header(s("str_EinstellungenAusgang"))
        row(s("str_AlarmEingang"), t.polaritaetAlarmIn, M("PolaritaetAlarmIn"), Radio)
        if (fw > 173)
            row(s("str_AlarmDelay"), r.aktorAlarmDelay, M("AktorAlarmDelay"), Time)
    } else if (variant === "b") {
        var light = has(w2, O.AC_Modus_Feeder_LichtStimulation)
        var supply = has(w2, O.AC_Modus_Ausgang24_SupplyV)
        header(s("str_EinstellungenAusgang"))
        if (fw >= 186 && p < 6)
            row(s("str_Modus24VOut"), supply ? "Power Supply" : has(w2, O.AC_Modus_Ausgang24_OnOff) ? "On / Off" : "PWM",
                M("Modus24VOUT"), Radio)
        if (p < 6)
            row(s("str_Ausgangsstaerke"), r.aktorausgangssignal, M("Ausgangsstaerke"), Numeric)
        if (feeder) {
            if ((light && p < 6 && fw > 176) || (!light && supply))
                row(s("str_Maxpegel"), r.aktorausgangmaxpegel, M("AusgangMaxpegel"), Numeric)
            if (light && p < 6 && fw > 176)
                row(s("str_Auspegel"), r.aktorausgangauspegel, M("AusgangAuspegel"), Numeric)
        } else {
            row(s("str_Polaritaet"), t.polaritaet, M("Polaritaet"), Radio)
            if (p < 6) {
                if (!setpoint)
                    row(s("str_Anlaufdauer"), r.aktorrampendauer, M("Anlaufdauer"), Time)
                if (setpoint || supply)
                    row(s("str_Maxpegel"), r.aktorausgangmaxpegel, M("AusgangMaxpegel"), Numeric)
                row(s("str_Auspegel"), r.aktorausgangauspegel, M("AusgangAuspegel"), Numeric)
                row(s("str_AlarmEingang"), t.polaritaetAlarmIn, M("PolaritaetAlarmIn"), Radio)
                if (fw > 173)
                    row(s("str_AlarmDelay"), r.aktorAlarmDelay, M("AktorAlarmDelay"), Time)
                if (fw >= 186)
                    row(s("str_BeiFehler"), faultText, M("AktorAlarmVerhalten"), Radio)
            }
        }
        if (feeder && light) {
            header(s("str_LichtStimulation"))
            row(s("str_Vorlaufzeit"), r.aktorvorlaufzeit, M("Vorlaufzeit"), Time)
            row(s("str_Nachlaufzeit"), r.aktornachlaufzeit, M("Nachlaufzeit"), Time)
            row(s("str_Anlaufdauer"), r.aktorrampendauer, M("Anlaufdauer"), Time)
        }
    } else if (variant === "c" && p < 6) {
        row(s("str_AlarmEingang"), t.polaritaetAlarmIn, M("PolaritaetAlarmIn"), Radio)
        if (fw > 173)
            row(s("str_AlarmDelay"), r.aktorAlarmDelay, M("AktorAlarmDelay"), Time)
        if (fw >= 186 && f !== O.AC_Funktion_SensorOut)
            row(s("str_BeiFehler"), faultText, M("AktorAlarmVerhalten"), Radio)
    }

    // 7: sensor-output levels
    if (f === O.AC_Funktion_SensorOut && fw > 140) {
        header(s("str_EinstellungenAusgang"))
        row(s("str_Maxpegel"), r.aktorausgangmaxpegel, M("AusgangMaxpegel"), Numeric)
        row(s("str_Auspegel"), r.aktorausgangauspegel, M("AusgangAuspegel"), Numeric)
        if (p < 6 && has(w2, O.AC_Modus_Feeder_TempProtection))
            row(s("str_Ausgangsstaerke"), r.aktorausgangssignal, M("Ausgangsstaerke"), Numeric)
    }
    return out
}

// How the list changes to show `wanted` over `count` existing rows: the rows to write
// in place, the rows to append and how many surplus rows to remove from the end.
function rewritePlan(count, wanted) {
    return { overwrite: Math.min(count, wanted), append: Math.max(0, wanted - count),
             remove: Math.max(0, count - wanted) }
}

// What a tap on a row does: { action: "none" | "editor" | "reset" | "timer" | "feeder",
// mode, file }. Read-only access opens nothing.
function tapAction(row, readOnly) {
    if (readOnly || !row)
        return { action: "none" }
    var ed = row.editor
    if (ed === OpenResetPopup)
        return { action: "reset" }
    if (ed === OpenTimerTable)
        return { action: "timer", file: ed }
    if (ed === OpenFeederTable)
        return { action: "feeder", file: ed }
    if (ed !== OpenNothing && row.mode >= 0)
        return { action: "editor", mode: row.mode, file: ed }
    return { action: "none" }
}

// The switch buttons are shown for every function but a sensor output.
function switchButtonsShown(settings1) {
    return ((settings1 | 0) & 0xFF) !== O.AC_Funktion_SensorOut
}
