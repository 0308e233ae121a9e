import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/sensor/OutputRules.js" as Rules
import "qrc:/controls/RowPlace.js" as Place

// The output window's rules: texts decoded from the settings words, status word and
// coupling mask; the settings rows per function with their firmware gates; what a tap
// on a row opens.
TestCase {
    name: "OutputRules"

    readonly property int en: 1
    function s(key) { return AppStyle[key][en] }

    // A record as the shell holds it, with the given fields changed.
    function record(fields) {
        var r = {
            aktorsettings1: 0, aktorsettings2: 0, aktorstatus: 0, aktorzeitinfo: "zi",
            aktoreinschaltzeit: "ez", aktorregelungEin: "ein", aktorregelungAus: "aus",
            aktorregelungEin2: "ein2", aktorregelungAus2: "aus2", aktorstartzeit: "08:00",
            aktorstopzeit: "20:00", aktorintervallDauer: "id", aktorintervallPause: "ip",
            aktorregelungDauer: "rd", aktorregelungPause: "rp", aktorausgangssignal: "sig",
            aktorausgangauspegel: "ap", aktorname: "Pump", aktorvorlaufzeit: "vl",
            aktornachlaufzeit: "nl", aktorrampendauer: "rampe", aktorkalipunkt1_sig: "k1",
            aktorkalipunkt2_sig: "k2", aktorgP_Reg1: 0, aktorgP_Reg2: 0, aktorgP_Reg3: 0,
            aktorgP_Reg4: 0, aktorstundenzaehler: "12 h", aktorgP_Variable1: 0,
            aktormultiStart1: "s1", aktormultiStart2: "s2", aktormultiStart3: "s3", aktormultiStart4: "s4",
            aktormultiStop1: "t1", aktormultiStop2: "t2", aktormultiStop3: "t3", aktormultiStop4: "t4",
            aktormultiDauer1: "d1", aktormultiDauer2: "d2", aktormultiDauer3: "d3", aktormultiDauer4: "d4",
            aktormultiPause1: "p1", aktormultiPause2: "p2", aktormultiPause3: "p3", aktormultiPause4: "p4",
            aktorstatistikDauer: 7, aktorstatistikEinschaltdauer: "se", aktorausgangmaxpegel: "mp",
            aktortSteckplatz: 0, aktorAlarmDelay: "ad", aktorstatistikEinheit: "eh",
            aktorstatistikFaktor: "fk", verbrauchGesamt: "vg", verbrauchXTage: "vx",
            aktorsettings3: 0, aktorWeekdays: "Mo", aktorAlarmKoppelsteckplaetze: 0
        }
        for (var k in fields)
            r[k] = fields[k]
        return r
    }

    function decode(fields, sensorOutId) {
        return Rules.decode(record(fields), Rules.initialTexts(), en, sensorOutId)
    }

    function names(fields, fw, deviceType) {
        var r = record(fields)
        var t = Rules.decode(r, Rules.initialTexts(), en, -1)
        var rows = Rules.rows(r, t, fw, deviceType === undefined ? OrvaneEnums.DeviceTypeEnum_VimoV1 : deviceType, en)
        return rows.map(function (x) { return x.name === " " ? "#" + x.mitte : x.name })
    }

    function rowOf(fields, fw, label) {
        var r = record(fields)
        var t = Rules.decode(r, Rules.initialTexts(), en, -1)
        var rows = Rules.rows(r, t, fw, OrvaneEnums.DeviceTypeEnum_VimoV1, en)
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].name === label || (rows[i].name === " " && rows[i].mitte === label))
                return rows[i]
        return null
    }

    // ---- decoding ----

    function test_couplingAndSensorSlots_data() {
        return [
            { tag: "coupled 0", w1: 0, out: s("str_Steckplatz") + " 0" },
            { tag: "coupled 6", w1: 6 << 24, out: s("str_Steckplatz") + " 6" },
            { tag: "coupled 7 is socket 1", w1: 7 << 24, out: s("str_Steckdose") + " 1" },
            { tag: "coupled 15 is socket 9", w1: 15 << 24, out: s("str_Steckdose") + " 9" },
            { tag: "sensor 0 is slot 1", w1: 0, sensor: s("str_Steckplatz") + " 1" },
            { tag: "sensor 5 is slot 6", w1: 5 << 20, sensor: s("str_Steckplatz") + " 6" },
            { tag: "sensor 6 is socket 1", w1: 6 << 20, sensor: s("str_Steckdose") + " 1" }
        ]
    }
    function test_couplingAndSensorSlots(data) {
        var t = decode({ aktorsettings1: data.w1 })
        if (data.out !== undefined) compare(t.aktorregelungsSteckplatz, data.out)
        if (data.sensor !== undefined) compare(t.regelungsSteckplatz, data.sensor)
    }

    function test_functionAndExtras_data() {
        return [
            { tag: "inactive", w1: 0, funktion: "--", extra: "--" },
            { tag: "filter motor", w1: 1, funktion: "Filter Motor", extra: "--" },
            { tag: "FU alone", w1: 1 | 2048, funktion: "Filter Motor", extra: " FU Filter Motor" },
            { tag: "FU with alarm gives alarm only", w1: 1 | 2048 | 256, extra: " Alarm" },
            { tag: "output, time, alarm, gutter", w1: 3 | 512 | 1024 | 256 | 4096,
              extra: " " + s("str_Ausgang") + ", " + s("str_Zeitregelung") + ", Alarm, " + s("str_Rinnenspuelung") },
            { tag: "feeder", w1: 5 | 1024, funktion: s("str_Futterautomat") },
            { tag: "time control", w1: 6, funktion: s("str_Zeitregelung"), extra: "--" },
            { tag: "sensor output", w1: 10, funktion: s("str_Sensorweitergabe") },
            { tag: "unknown function keeps the text", w1: 11, funktion: "--" }
        ]
    }
    function test_functionAndExtras(data) {
        var t = decode({ aktorsettings1: data.w1 })
        if (data.funktion !== undefined) compare(t.funktion, data.funktion)
        if (data.extra !== undefined) compare(t.extraFunktion, data.extra)
    }

    function test_regulatedQuantity_data() {
        return [
            { tag: "none", q: 0, param: "--", v: "--" },
            { tag: "O2 as", q: 1, r1: 85, param: "O2 [%a.s.]", v: "85 %a.s." },
            { tag: "O2 mg/l", q: 2, r1: 123, param: "O2 [mg/l]", v: "12.3 mg/l" },
            { tag: "pH", q: 3, r1: 70, param: "[pH]", v: "7" },
            { tag: "temperature", q: 5, r1: -15, param: s("str_Temperatur") + " [°C]", v: "-1.5 °C" },
            { tag: "Kelbin", q: 8, var1: 215, param: "Kelbin", v: "21.5 °C", k1: "k1 °C", k2: "k2 " + s("str_Tage") },
            { tag: "humidity", q: 11, r1: 55, param: s("str_Feuchtigkeit"), v: "55 %" },
            { tag: "12 and above unchanged", q: 12, r1: 5, param: "--", v: "--" }
        ]
    }
    function test_regulatedQuantity(data) {
        var t = decode({ aktorsettings1: 4 | (data.q << 16), aktorgP_Reg1: data.r1 || 0,
                         aktorgP_Variable1: data.var1 || 0 })
        compare(t.regelungsParameter, data.param)
        compare(t.gp_variable1, data.v)
        if (data.k1 !== undefined) {
            compare(t.kaliPunkt1, data.k1)
            compare(t.kaliPunkt2, data.k2)
        }
    }

    function test_alarmRuntimeDropsTheDay() {
        compare(decode({ aktorsettings1: 4, aktorgP_Reg2: 86400 + 3661 }).gp_register2, "01:01:01")
        compare(decode({ aktorsettings1: 4, aktorgP_Reg2: -1 }).gp_register2, "23:59:59")
    }

    function test_alarmSources_data() {
        return [
            { tag: "every alarm", mask: 0, text: s("str_BeiJedemAlarm") },
            { tag: "TS alone", mask: 0x1000, text: "TS" },
            { tag: "sensor 1 and output 1", mask: 0x41, text: "S1, Out1" },
            { tag: "all", mask: 0x1FFF, text: "S1, S2, S3, S4, S5, S6, Out1, Out2, Out3, Out4, Out5, Out6, TS" },
            { tag: "bits above 12 only", mask: 0x2000, text: "" }
        ]
    }
    function test_alarmSources(data) {
        var t = decode({ aktorsettings1: 9, aktorAlarmKoppelsteckplaetze: data.mask })
        compare(t.alarmKopplungSteckplaetze, data.text)
        compare(t.alarmKopplung, s("str_BeiAlarmEin"))
    }

    function test_status_data() {
        return [
            { tag: "paused wins", st: 1024 | 256, text: s("str_AusgangPausiert"), zi: s("str_PauseNoch") },
            { tag: "0 is outside the regulation time", st: 0, text: s("str_AusserhalbRegelungszeit"), zi: "--" },
            { tag: "manual off", st: 256 | 64, text: s("str_AusgangManuellDeakt") },
            { tag: "pause active", st: 256 | 32, text: s("str_PausenzeitAktiv"), zi: s("str_Restzeit") + " " + s("str_Pause") },
            { tag: "pause skipped while on", st: 256 | 32 | 4096, text: s("str_AusgangAus"), zi: "--" },
            { tag: "timer table", st: 256 | 2, text: s("str_ZeitregelungAn"), zi: s("str_Restzeit") },
            { tag: "sensor regulation", st: 256 | 16384 | 16, text: s("str_SensorRegelungAn"), zi: s("str_AnSeit") },
            { tag: "output on", st: 256 | 16384, text: s("str_AusgangAn") },
            { tag: "dry run", st: 256 | 1048576, text: s("str_TrockenlaufschutzAn") },
            { tag: "FU error", st: 256 | 33554432, text: "FU Error" }
        ]
    }
    function test_status(data) {
        var t = decode({ aktorsettings1: 3, aktorstatus: data.st })
        compare(t.statusString, data.text)
        if (data.zi !== undefined)
            compare(t.zeitinfostring, data.zi)
    }

    function test_timeModes_data() {
        return [
            { tag: "interval", w1: 6, w2: 128, mode: s("str_IntervallModus") },
            { tag: "feeder daily interval", w1: 5 | 1024, w2: 128 | 524288, mode: s("str_IntervallDauer") },
            { tag: "timer table", w1: 6, w2: 64, mode: "Timer Table" },
            { tag: "multi", w1: 6, w2: 8192, mode: s("str_MultiIntervall") },
            { tag: "coupling", w1: 6, w2: 2048, mode: s("str_Kopplung") },
            { tag: "daylight", w1: 6, w2: 1024, mode: s("str_Tageslicht") },
            { tag: "period", w1: 6, w2: 2097152, mode: s("str_IntervallPeriode") },
            { tag: "extra time with interval and table keeps the interval", w1: 3 | 1024, w2: 128 | 64, mode: s("str_IntervallModus") }
        ]
    }
    function test_timeModes(data) {
        compare(decode({ aktorsettings1: data.w1, aktorsettings2: data.w2 }).modusZeitregelung, data.mode)
    }

    function test_nextSwitchOnLabel() {
        compare(decode({ aktorsettings1: 6, aktorstatus: 256 }).zeitinfostring, s("str_NaechsteEinschaltzeit"))
        compare(decode({ aktorsettings1: 3, aktorstatus: 256 }).zeitinfostring, "--")
    }

    function test_polarities() {
        var t = decode({ aktorsettings2: 32 | 16 })
        compare(t.polaritaet, "Low Active")
        compare(t.polaritaetAlarmIn, "Low Active")
        t = decode({ aktorsettings2: 16 | 67108864 })
        compare(t.polaritaet, "High Active")
        compare(t.polaritaetAlarmIn, s("str_Deaktiviert"))
    }

    function test_feederOptionsAndSignal() {
        var t = decode({ aktorsettings1: 5 | 1024, aktorsettings2: 65536 | 512 })
        compare(t.o2protection, s("str_Aktiviert"))
        compare(t.feederBeiAlarmAus, s("str_Aktiviert"))
        compare(t.tempprotection, s("str_Deaktiviert"))
        compare(decode({ aktorsettings1: 10, aktorsettings2: 65536 }).einheitssignal, "0-20mA / 0-10V")
        compare(decode({ aktorsettings1: 10, aktorsettings2: 32768 }).einheitssignal, "Custom")
        compare(decode({ aktorsettings1: 10 }).einheitssignal, "4-20mA / 2-10V")
    }

    function test_textsKeepTheirValueWhenARuleNoLongerApplies() {
        var r = record({ aktorsettings1: 3 | 512, aktorsettings2: 4 })
        var t = Rules.decode(r, Rules.initialTexts(), en, -1)
        compare(t.ausgangKopplung, s("str_AnWennAn"))
        r.aktorsettings1 = 3
        t = Rules.decode(r, t, en, -1)
        compare(t.ausgangKopplung, s("str_AnWennAn"))
    }

    // The unit follows the record that comes with the sensor type, not the one before.
    function test_sensorOutUnit_data() {
        return [
            { tag: "O2 %", id: 10, w2: 0, unit: "%a.s." },
            { tag: "O2 mg/l", id: 10, w2: 262144, unit: "mg/l" },
            { tag: "O2 temperature", id: 10, w2: 524288, unit: "°C" },
            { tag: "pH", id: 21, w2: 0, unit: "pH" },
            { tag: "pH CO2", id: 21, w2: 262144, unit: "CO2 [mg/l]" },
            { tag: "conductivity 2 mS", id: 56, w2: 0, unit: "uS/cm" },
            { tag: "conductivity 100 mS", id: 54, w2: 0, unit: "mS/cm" },
            { tag: "humidity", id: 65, w2: 0, unit: "%" },
            { tag: "O2 type 11 has none", id: 11, w2: 0, unit: " " },
            { tag: "none", id: 0, w2: 262144, unit: " " }
        ]
    }
    function test_sensorOutUnit(data) {
        var before = Rules.decode(record({ aktorsettings1: 10, aktorsettings2: 0 }), Rules.initialTexts(), en, data.id)
        var t = Rules.decode(record({ aktorsettings1: 10, aktorsettings2: data.w2 }), before, en, data.id)
        compare(t.sensorOutEinheit, data.unit)
    }

    // ---- rows ----

    function test_sensorOutputRows() {
        var n = names({ aktorsettings1: 10 }, 140)
        compare(n, ["#" + s("str_Einstellungen"), "Name", s("str_Funktion"), "#" + s("str_Sensorweitergabe"),
                    s("str_RegelungMit"), s("str_Einheit"), s("str_MinSensorWert"), s("str_MaxSensorWert"),
                    s("str_Einheitssignal"), s("str_AlarmEingang")])
        n = names({ aktorsettings1: 10, aktorsettings2: 32768 }, 186)
        compare(n.slice(9), [s("str_AlarmEingang"), s("str_AlarmDelay"), "#" + s("str_EinstellungenAusgang"),
                             s("str_Maxpegel"), s("str_Auspegel"), s("str_Ausgangsstaerke")])
    }

    function test_statusSection() {
        var n = names({ aktorsettings1: 6, aktorstatistikDauer: 7 }, 180)
        compare(n.slice(0, 11), ["#" + s("str_StatusAusgang"), "Status", s("str_LetzteEinschaltzeit"),
                                 s("str_NaechsteEinschaltzeit"), "#" + s("str_Statistik"), s("str_Stundenzaehler"),
                                 s("str_Stundenzaehler") + " 7 " + s("str_Tage"), s("str_Menge") + " ",
                                 s("str_Menge") + " 7 " + s("str_Tage"), s("str_Umrechnung") + " " + s("str_Einheit"),
                                 s("str_Umrechnung") + " " + s("str_Faktor")])
        // one day, a filter controller, daylight mode
        verify(names({ aktorsettings1: 6, aktorstatistikDauer: 1 }, 179).indexOf(s("str_Stundenzaehler") + " " + s("str_EinTag")) >= 0)
        verify(names({ aktorsettings1: 6, aktorstatistikDauer: 0 }, 179).indexOf(s("str_Menge") + " ") < 0)
        var hydrelo = names({ aktorsettings1: 6 }, 192, OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1)
        verify(hydrelo.indexOf(s("str_Menge") + " ") < 0)
        compare(hydrelo[6], "#" + s("str_Einstellungen"))
        verify(names({ aktorsettings1: 6, aktorsettings2: 1024 }, 192).indexOf(s("str_NaechsteEinschaltzeit")) < 0)
    }

    // Each firmware gate, one step below and at its edge: [fields, label, below, at].
    function test_firmwareGates_data() {
        return [
            { tag: "weekdays 185/186", f: { aktorsettings1: 6 }, label: s("str_Tage"), lo: 185 },
            { tag: "alarm sources 185/186", f: { aktorsettings1: 9 }, label: s("str_KoppelnMit"), lo: 185 },
            { tag: "24 V mode 185/186", f: { aktorsettings1: 3 }, label: s("str_Modus24VOut"), lo: 185 },
            { tag: "fault 185/186", f: { aktorsettings1: 3 }, label: s("str_BeiFehler"), lo: 185 },
            { tag: "setpoint 170/171", f: { aktorsettings1: 4, aktorsettings2: 32768 }, label: s("str_Sollwert"), lo: 170 },
            { tag: "setpoint mode row 170/171", f: { aktorsettings1: 4 }, label: s("str_Modus") + " " + s("str_SollwertRegelung"), lo: 170 },
            { tag: "daily change mode 140/141", f: { aktorsettings1: 4 }, label: s("str_Modus") + " " + s("str_TaeglicheAenderung"), lo: 140 },
            { tag: "sensor error 140/141", f: { aktorsettings1: 4 }, label: s("str_BeiSensorFehler"), lo: 140 },
            { tag: "alarm delay 173/174", f: { aktorsettings1: 3 }, label: s("str_AlarmDelay"), lo: 173 },
            { tag: "light levels 176/177", f: { aktorsettings1: 5 | 1024, aktorsettings2: 16384 }, label: s("str_Auspegel"), lo: 176 },
            { tag: "consumption 179/180", f: { aktorsettings1: 6 }, label: s("str_Menge") + " ", lo: 179 },
            { tag: "alarm runtime 188/189", f: { aktorsettings1: 4 }, label: s("str_AlarmAktorLaufzeit"), lo: 188 },
            { tag: "sensor output levels 140/141", f: { aktorsettings1: 10 }, label: s("str_Maxpegel"), lo: 140 }
        ]
    }
    function test_firmwareGates(data) {
        verify(names(data.f, data.lo).indexOf(data.label) < 0, "shown at " + data.lo)
        verify(names(data.f, data.lo + 1).indexOf(data.label) >= 0, "hidden at " + (data.lo + 1))
    }

    function test_setpointSwitchesRegulationRows() {
        var w = { aktorsettings1: 4, aktorsettings2: 32768 }
        var old = names(w, 170)
        verify(old.indexOf(s("str_EinschaltenBei")) >= 0)
        verify(old.indexOf(s("str_Anlaufdauer")) >= 0)
        var neu = names(w, 171)
        verify(neu.indexOf(s("str_EinschaltenBei")) < 0)
        verify(neu.indexOf(s("str_ToleranzRichtung")) >= 0)
        verify(neu.indexOf(s("str_Pausenzeit") + " " + s("str_Sollwert")) >= 0)
        verify(neu.indexOf(s("str_Anlaufdauer")) < 0)
        verify(neu.indexOf(s("str_Maxpegel")) >= 0)
        // the time-info row goes in setpoint regulation
        verify(neu.indexOf("--") < 0)
        verify(old.indexOf("--") >= 0)
    }

    function test_pumpAndMotorPositions() {
        // filter pump on output 4 or a socket: no output settings rows at all
        verify(names({ aktorsettings1: 2, aktortSteckplatz: 3 }, 192).indexOf(s("str_AlarmEingang")) < 0)
        verify(names({ aktorsettings1: 2, aktortSteckplatz: 6 }, 192).indexOf(s("str_AlarmEingang")) < 0)
        var pump = names({ aktorsettings1: 2, aktortSteckplatz: 0 }, 192)
        compare(pump.slice(-3), ["#" + s("str_EinstellungenAusgang"), s("str_AlarmEingang"), s("str_AlarmDelay")])
        // filter motor on output 4: alarm-input rows without a header; on a socket none
        var motor = names({ aktorsettings1: 1, aktortSteckplatz: 3 }, 192)
        compare(motor.slice(-4), [s("str_ExtraFunktion"), s("str_AlarmEingang"), s("str_AlarmDelay"), s("str_BeiFehler")])
        verify(names({ aktorsettings1: 1, aktortSteckplatz: 7 }, 192).indexOf(s("str_AlarmEingang")) < 0)
        // a pump or motor has no regulation times
        verify(pump.indexOf(s("str_Regelungsstartzeit")) < 0)
    }

    function test_timeBlocks() {
        // a feeder with interval and table flags shows the interval rows
        var feeder = names({ aktorsettings1: 5 | 1024, aktorsettings2: 128 | 64 }, 192)
        verify(feeder.indexOf(s("str_Fuetterungspause")) >= 0)
        verify(feeder.indexOf(s("str_ZeigeTimerTable")) < 0)
        // a feeder tests the timer table before the phases, the time control the phases first
        verify(names({ aktorsettings1: 5 | 1024, aktorsettings2: 64 | 8192 }, 192).indexOf(s("str_ZeigeTimerTable")) >= 0)
        var time = names({ aktorsettings1: 6, aktorsettings2: 64 | 8192 }, 192)
        verify(time.indexOf(s("str_ZeigeTimerTable")) < 0)
        verify(time.indexOf(s("str_Phase") + " 4 " + s("str_Dauer")) >= 0)
        compare(names({ aktorsettings1: 6, aktorsettings2: 1024 }, 192).indexOf(s("str_TaeglicheAenderung")) >= 0, true)
    }

    function test_correctionRows() {
        var r = record({ aktorsettings1: 5 | 1024, aktorsettings2: 131072,
                         aktorgP_Reg1: 5 | (30 << 8) | (10 << 16) | (15 << 24),
                         aktorgP_Reg4: 0xFF << 16 | (0x7F << 24) })
        var t = Rules.decode(r, Rules.initialTexts(), en, -1)
        var rows = Rules.rows(r, t, 192, 0, en)
        var i = rows.map(function (x) { return x.name }).indexOf("2°C")
        verify(i > 0)
        compare(rows[i - 1].mitte, s("str_TemperaturKorrekturWerte"))
        compare([rows[i].value, rows[i + 1].value, rows[i + 2].value, rows[i + 3].value], ["0.5", "3.0", "1.0", "1.5"])
        compare(rows[i + 14].name, "30°C")
        compare(rows[i + 14].value, "25.5")
        compare(rows[i].mitte, "  ")
        compare(Rules.tapAction(rows[i - 1], false).action, "feeder")
        compare(Rules.tapAction(rows[i + 7], false).action, "feeder")
    }

    // Every tap opens what the row says, whatever text its label has.
    function test_tapsFollowTheRow() {
        var r = record({ aktorsettings1: 4 | 512 | 256, aktorsettings2: 131072 })
        var t = Rules.decode(r, Rules.initialTexts(), en, -1)
        var rows = Rules.rows(r, t, 192, 0, en)
        function find(name) {
            for (var i = 0; i < rows.length; ++i) if (rows[i].name === name) return rows[i]
            return null
        }
        var daily = find(s("str_TaeglicheAenderung") + " ")
        compare(Rules.tapAction(daily, false).mode, OrvaneEnums.RadioButtonSettingsEnum_TaeglAenderungSensorRegelung)
        compare(Rules.tapAction(daily, false).file, "EditorTumbler.qml")
        compare(Rules.tapAction(find(s("str_Stundenzaehler")), false).action, "reset")
        compare(Rules.tapAction(find(s("str_Stundenzaehler") + " 7 " + s("str_Tage")), false).mode,
                OrvaneEnums.RadioButtonSettingsEnum_AktorStatistikDauer)
        compare(Rules.tapAction(find("Name"), false).file, "TextEditor.qml")
        compare(Rules.tapAction(find("Status"), false).action, "none")
        compare(Rules.tapAction(find("Name"), true).action, "none")
        compare(Rules.tapAction(find(s("str_MitSteckplatz")), false).mode,
                OrvaneEnums.RadioButtonSettingsEnum_RegelungMitAktorSteckplatz)
        for (var i = 0; i < rows.length; ++i)
            verify(typeof rows[i].mode === "number" && !isNaN(rows[i].mode), rows[i].name)
        // the daylight row of the time control opens its own editor
        var day = rowOf({ aktorsettings1: 6, aktorsettings2: 1024 }, 192, s("str_TaeglicheAenderung"))
        compare(day.mode, OrvaneEnums.RadioButtonSettingsEnum_TaeglAenderungTageslicht)
        compare(rowOf({ aktorsettings1: 6, aktorsettings2: 64 }, 192, s("str_ZeigeTimerTable")).editor, "TimerTableWindow.qml")
    }

    function test_blockedFeederIntervalRows() {
        var pause = rowOf({ aktorsettings1: 5 | 1024, aktorsettings2: 2097152 | 524288 }, 192, s("str_Fuetterungspause"))
        compare(Rules.tapAction(pause, false).action, "none")
        var dauer = rowOf({ aktorsettings1: 5 | 1024, aktorsettings2: 128 | 524288 }, 192, s("str_Fuetterungsdauer"))
        compare(Rules.tapAction(dauer, false).action, "none")
        var open = rowOf({ aktorsettings1: 5 | 1024, aktorsettings2: 128 }, 192, s("str_Fuetterungsdauer"))
        compare(Rules.tapAction(open, false).mode, OrvaneEnums.RadioButtonSettingsEnum_Intervalldauer)
    }

    // A refresh with fewer rows removes the surplus.
    function test_rewritePlan() {
        compare(Rules.rewritePlan(0, 12), { overwrite: 0, append: 12, remove: 0 })
        compare(Rules.rewritePlan(20, 12), { overwrite: 12, append: 0, remove: 8 })
        compare(Rules.rewritePlan(12, 15), { overwrite: 12, append: 3, remove: 0 })
    }

    // The row an editor was opened from, shown again where it stood in the list rebuilt
    // after the editor: rows 40 px apart in a view 300 px high. The row stood `offset`
    // below the view's top; the list's position puts it there, as far as the list's
    // ends let it.
    function test_rowPlace_data() {
        return [
            { tag: "in the middle", rowY: 440, offset: 165, contentHeight: 1000, contentY: 275 },
            { tag: "at the view's top", rowY: 440, offset: 0, contentHeight: 1000, contentY: 440 },
            { tag: "the list's first row", rowY: 0, offset: 0, contentHeight: 1000, contentY: 0 },
            // it stood lower than a list of its index allows: the list's top
            { tag: "near the top", rowY: 80, offset: 200, contentHeight: 1000, contentY: 0 },
            // the list is shorter now: its end, the row as near its place as that allows
            { tag: "past the list's end", rowY: 900, offset: 20, contentHeight: 1000, contentY: 700 },
            { tag: "a list shorter than the view", rowY: 120, offset: 40, contentHeight: 200, contentY: 0 }
        ]
    }
    function test_rowPlace(data) {
        var place = Place.placeOf(4, data.rowY, data.rowY - data.offset)
        compare(place, { index: 4, offset: data.offset })
        compare(Place.contentYFor(data.rowY, place.offset, 0, data.contentHeight, 300), data.contentY)
        // a list whose content begins above 0 is moved alike
        compare(Place.contentYFor(data.rowY - 50, place.offset, -50, data.contentHeight, 300), data.contentY - 50)
    }

    function test_rowPlaceNamesARowOfTheList() {
        verify(Place.names({ index: 0, offset: 0 }, 1))
        verify(Place.names({ index: 11, offset: 30 }, 12))
        verify(!Place.names({ index: 12, offset: 30 }, 12))
        verify(!Place.names({ index: -1, offset: 0 }, 12))
        verify(!Place.names(null, 12))
        verify(!Place.names(undefined, 12))
    }

    // In every language two rows of one output that show the same label open the same.
    function test_labelsUniqueInEveryLanguage() {
        var configs = [
            { aktorsettings1: 5 | 1024, aktorsettings2: 131072 | 65536 | 32768 | 1048576 | 524288 | 262144 | 128 | 16384 },
            { aktorsettings1: 4 | 512 | 256 | 1024, aktorsettings2: 131072 | 8192 },
            { aktorsettings1: 4 | (8 << 16), aktorsettings2: 32768 },
            { aktorsettings1: 6 | 512, aktorsettings2: 2048 },
            { aktorsettings1: 10, aktorsettings2: 32768 }
        ]
        for (var lang = 0; lang < 6; ++lang) {
            for (var c = 0; c < configs.length; ++c) {
                var r = record(configs[c])
                var t = Rules.decode(r, Rules.initialTexts(), lang, -1)
                var rows = Rules.rows(r, t, 192, 0, lang)
                var seen = {}
                for (var i = 0; i < rows.length; ++i) {
                    if (rows[i].name === " ")
                        continue
                    var key = rows[i].mode + "/" + rows[i].editor
                    verify(seen[rows[i].name] === undefined || seen[rows[i].name] === key,
                           "language " + lang + " config " + c + ": " + rows[i].name)
                    seen[rows[i].name] = key
                }
            }
        }
    }

    function test_switchButtons() {
        verify(Rules.switchButtonsShown(6))
        verify(!Rules.switchButtonsShown(10 | 1024))
    }
}
