.pragma library
.import "EditorModes.js" as Modes

// Rules of the numeric editor: for every mode the title, where the value (and the
// partner value of a register pair) comes from and how it is read, the divisor, limits
// and unit of the digit picker, and the controller call of a save.

var M = Modes.M

function trunc(x) { return x < 0 ? Math.ceil(x) : Math.floor(x) }

// ---- readings of the display texts ----

// The integer at the start of the text (up to its first blank); null when none.
function integerPart(text) {
    var s = String(text).split(" ")[0]
    if (!/^[-+]?\d+/.test(s))
        return null
    return parseInt(s, 10)
}

// The decimal number at the start of the text times `factor` (10 or 100), exact and
// truncated toward zero; null when the text starts with no number.
function scaled(text, factor) {
    var match = /^\s*(-?)(\d+)(?:\.(\d+))?/.exec(String(text))
    if (match === null)
        return null
    var digits = factor >= 100 ? 2 : (factor >= 10 ? 1 : 0)
    var frac = (match[3] === undefined ? "" : match[3]) + "00"
    var v = parseInt(match[2], 10) * factor + (digits > 0 ? parseInt(frac.substring(0, digits), 10) : 0)
    return match[1] === "-" ? -v : v
}

// The number truncated to a whole number; null when none.
function truncated(text) {
    return scaled(text, 1)
}

// The number with its first "." dropped, read up to the first blank, negative when the
// text holds a "-" ("21.5 °C" -> 215, "-3.0 cm" -> -30); null when no number.
function pointDropped(text) {
    var s = String(text).replace(".", "").split(" ")[0].replace("-", "")
    if (!/^\d+/.test(s))
        return null
    var v = parseInt(s, 10)
    return String(text).indexOf("-") >= 0 ? -v : v
}

// ---- regulation rules (switch points, daily change) ----

var SR = 4
var P = { none: 0, O2as: 0x10000, O2mgl: 0x20000, pH: 0x30000, ORP: 0x40000, Temperatur: 0x50000,
          Wasserstand: 0x60000, Salinity: 0x70000, Kelbin: 0x80000, CO2: 0x90000, Druck: 0xA0000,
          Feuchtigkeit: 0xB0000 }

// The rule for the output words w1, w2 and the regulating sensor's type; null when none applies.
function regulationRule(mode, w1, w2, sensorID) {
    var f = w1 & 0xFF
    var p = w1 & 0xF0000
    var sr = f === SR
    if (mode === M.MinLuftdruck)
        return { divisor: 1, min: 700, max: 1200, unit: " mbar" }
    if (sr && p === P.none)
        return { divisor: 1, min: 0, max: 99999, unit: " " }
    if (sr && p === P.Druck)
        return { divisor: 1, min: 0, max: 8000, unit: " mbar" }
    if (sr && p === P.Feuchtigkeit)
        return { divisor: 10, min: 0, max: 1000, unit: " %" }
    if (sr && p === P.CO2)
        return { divisor: 10, min: 0, max: 2000, unit: " mg/l", co2: true }
    if (sr && p === P.pH)
        return { divisor: 10, min: 40, max: 100, unit: " pH[ ]", divideBy10: mode !== M.TaeglAenderungSensorRegelung }
    if (sr && p === P.ORP)
        return { divisor: 1, min: -1500, max: 1500, unit: " mV" }
    if (sr && (p === P.Temperatur || p === P.Kelbin))
        return { divisor: 10, min: -200, max: 1000, unit: " °C", sensorID: 41 }
    if (sr && p === P.Wasserstand)
        return { divisor: 10, min: -1000, max: 3000, unit: (w2 & 0x8000) !== 0 ? " cm\n(abs.)" : " cm\n(ref.)", sensorID: 2 }
    if (sr && p === P.Salinity)
        return (sensorID === 59 || sensorID === 54) ? { divisor: 1, min: 0, max: 500, unit: " mS/cm" }
                                                    : { divisor: 1, min: 0, max: 60000, unit: " uS/cm" }
    if (mode === M.MinO2Wert || (sr && p === P.O2as))
        return { divisor: 1, min: 10, max: 249, unit: " % a.s." }
    if (sr && p === P.O2mgl)
        return { divisor: 10, min: 1, max: 250, unit: " mg/l" }
    return null
}

// ---- sensor rules ----

var Threshold = "threshold", Hysteresis = "hysteresis", SensorOut = "out"

function isTemperatureType(id) { return id >= 41 && id <= 46 }
function isLevelType(id) { return id === 2 || id === 3 || id === 4 }

// Unit, divisor and limits by sensor type and column; transform (of the loaded value)
// where the type asks for one. null for a type the rules do not know.
function sensorRule(id, settings, column, w2) {
    var e2 = (settings & 0x8) !== 0
    var grow = (w2 & 0x40000) !== 0
    var daily = (w2 & 0x80000) !== 0
    var r = null
    function rule(unit, divisor, lo, hi) { return { unit: unit, divisor: divisor, min: lo, max: hi } }
    if (id === 0) {
        r = rule(" ", 1, 0, 99999)
    } else if (id === 10 || id === 11 || id === 12) {
        r = rule(e2 ? " mg/l" : " % a.s.", e2 ? 10 : 1, 0, 500)
        if (column === Hysteresis)
            r.max = e2 ? 20 : 50
        if (column === SensorOut)
            r = grow ? rule("mg/l", 10, 0, 500) : (daily ? rule("°C", 10, 0, 500) : rule("%a.s.", 1, 0, 500))
    } else if (id === 21) {
        if (column === Threshold) {
            r = rule(" pH", 10, 40, 100)
            r.transform = function (v) { v = trunc(v / 10); return v < 40 || v > 100 ? 70 : v }
        } else if (column === Hysteresis) {
            r = rule(" pH", 10, 0, 20)
            r.transform = function (v) { return trunc(v / 10) }
        } else {
            r = grow ? rule("mg/l", 10, 0, 500) : rule("pH", 100, 0, 1400)
        }
    } else if (id === 31) {
        r = column === Threshold ? rule(" mV", 1, -2000, 2000)
          : column === Hysteresis ? rule(" mV", 1, -150, 150)
          : (grow ? rule("rH", 1, 0, 200) : rule(" mV", 1, -2000, 2000))
    } else if (id === 8) {
        r = rule(" NTU", 1, 0, column === Hysteresis ? 50 : 4000)
    } else if (id === 5) {
        r = rule(" mbar", 1, 0, column === Hysteresis ? 500 : 8000)
    } else if (id === 7) {
        r = rule(" mg/l", 10, 0, column === Hysteresis ? 500 : 8000)
        if (column !== SensorOut)
            r.transform = function (v) { return trunc(v / 10) }
    } else if (id === 61 || id === 6) {
        r = rule(id === 6 && e2 ? " l/min" : " m³/h", 10, 0, column === Hysteresis ? 10 : 1000)
    } else if (isTemperatureType(id)) {
        r = column === Threshold ? rule(" °C", 10, -200, 1000)
          : column === Hysteresis ? rule(" °C", 10, 0, 50) : rule(" °C", 10, -400, 1000)
    } else if (isLevelType(id)) {
        r = column === Threshold ? rule(" cm", 1, -300, 300)
          : column === Hysteresis ? rule(" cm", 1, 0, 50) : rule(" cm", 1, 0, 1000)
    } else if (id === 56) {
        r = rule(" uS/cm", 1, 0, column === Hysteresis ? 200 : 2000)
    } else if (id === 55) {
        r = rule(" uS/cm", 1, 0, column === Hysteresis ? 10000 : 60000)
    } else if (id === 57 || id === 58) {
        r = rule(" uS/cm", 1, 0, column === Hysteresis ? 1000 : 10000)
    } else if (id === 59 || id === 54) {
        r = rule(" mS/cm", 1, 0, column === Hysteresis ? 50 : 500)
    } else if (id === 65) {
        r = rule(" %", 1, 0, 1000)
    }
    return r
}

// Factors of the sensor writes: { thr, hyst } as functions of the value; null for a
// type that has none (nothing is written then).
function sensorFactors(id) {
    function times(f) { return function (v) { return v * f } }
    function tenth(v) { return trunc(v / 10) }
    if (isTemperatureType(id) || id === 61 || id === 6 || id === 10 || id === 11 || id === 12 || id === 65)
        return { thr: times(10), hyst: times(10) }
    if (id === 55) return { thr: tenth, hyst: tenth }
    if (id === 57 || id === 58) return { thr: times(1), hyst: times(10) }
    if (id === 56) return { thr: times(10), hyst: times(1) }
    if (id === 5 || id === 8) return { thr: times(1), hyst: times(1) }
    if (id === 21) return { thr: times(100), hyst: times(100) }
    if (id === 31 || isLevelType(id) || id === 7 || id === 59 || id === 54)
        return { thr: times(10), hyst: times(10) }
    return null
}

// ---- the modes ----

var Initial = { value: 0, partner: 0, divisor: 1, min: -100, max: 1000, unit: " []" }

// group: which getter and load signal; title: { key, suffix }.
var defs = {}
function def(m, d) { defs[m] = d }

// Output modes. value/partner: function(rec, st) -> number or null.
function rec(field, reading, factor) {
    return function (r) {
        var v = r[field]
        if (reading === "int") return typeof v === "number" ? trunc(v) : integerPart(v)
        if (reading === "point") return pointDropped(v)
        if (reading === "scaled") return scaled(v, factor)
        if (reading === "trunc") return truncated(v)
        return typeof v === "number" ? trunc(v) : null
    }
}

function regulationMode(m, key, own, other, ownFirst) {
    def(m, { group: "aktor", title: { key: key }, regulation: true,
             value: rec(own, "point"), partner: rec(other, "point"),
             save: function (st) {
                 var f = (st.co2 || st.sensorID === 59 || st.sensorID === 54) ? 10 : 1
                 var args = ownFirst ? [st.value * f, st.partner * f] : [st.partner * f, st.value * f]
                 return [{ slot: "writeAktorRegelungEinAus", args: args }]
             } })
}
regulationMode(M.RegelungEinschaltpunkt, "EinschaltenBei", "aktorregelungEin", "aktorregelungAus", true)
regulationMode(M.RegelungEinschaltpunktSollwert, "Sollwert", "aktorregelungEin", "aktorregelungAus", true)
regulationMode(M.MinO2Wert, "MinO2Wert", "aktorregelungEin", "aktorregelungAus", true)
regulationMode(M.RegelungAusschaltpunkt, "AusschaltenBei", "aktorregelungAus", "aktorregelungEin", false)
regulationMode(M.RegelungAusschaltpunktSollwertToleranz, "ToleranzRichtung", "aktorregelungAus", "aktorregelungEin", false)
regulationMode(M.MinLuftdruck, "MinLuftdruck", "aktorregelungAus", "aktorregelungEin", false)

function one(slot) { return function (st) { return [{ slot: slot, args: [st.value] }] } }
// A level a pumped filter keeps below its reference is edited as its size; the save
// gives it its sign back, so that a value saved untouched is the value the device had.
function signKept(slot) { return function (st) { return [{ slot: slot, args: [st.negative ? -st.value : st.value] }] } }
function pair(slot, ownFirst) {
    return function (st) { return [{ slot: slot, args: ownFirst ? [st.value, st.partner] : [st.partner, st.value] }] }
}
function fixed(divisor, lo, hi, unit, unitKey) {
    return { divisor: divisor, min: lo, max: hi, unit: unit, unitKey: unitKey }
}

def(M.TaeglAenderungSensorRegelung, { group: "aktor", title: { key: "TaeglicheAenderung" }, regulation: true,
    value: rec("aktorgP_Reg1", "number"), save: one("writeFeederTableReg1") })
def(M.TaeglAenderungTageslicht, { group: "aktor", title: { key: "TaeglicheAenderung", suffix: " [min]" },
    value: rec("aktorgP_Reg1", "number"), range: fixed(1, -100, 100, " min"), save: one("writeFeederTableReg1") })
def(M.MinTemperaturWert, { group: "aktor", title: { key: "MinTemperatur" },
    value: rec("aktorregelungEin2", "scaled", 10), partner: rec("aktorregelungAus2", "scaled", 10),
    range: fixed(10, -100, 1000, " °C"), save: pair("writeAktorRegelungEinAus2", true) })
def(M.MaxTemperaturWert, { group: "aktor", title: { key: "MaxTemperatur" },
    value: rec("aktorregelungAus2", "scaled", 10), partner: rec("aktorregelungEin2", "scaled", 10),
    range: fixed(10, -100, 1000, " °C"), save: pair("writeAktorRegelungEinAus2", false) })
def(M.SensorOut_MinWert, { group: "aktor", title: { key: "MinSensorWert" }, sensorOut: true,
    valueField: "aktorregelungEin2", partnerField: "aktorregelungAus2", save: pair("writeAktorRegelungEinAus2", true) })
def(M.SensorOut_MaxWert, { group: "aktor", title: { key: "MaxSensorWert" }, sensorOut: true,
    valueField: "aktorregelungAus2", partnerField: "aktorregelungEin2", save: pair("writeAktorRegelungEinAus2", false) })
def(M.Ausgangsstaerke, { group: "aktor", title: { key: "Ausgangsstaerke", suffix: " %" },
    value: rec("aktorausgangssignal", "int"), range: fixed(1, 5, 100, " %"), save: one("writeAktorAusgangssignal") })
def(M.AusgangAuspegel, { group: "aktor", title: { key: "Auspegel", suffix: " %" },
    value: rec("aktorausgangauspegel", "int"), range: fixed(1, 0, 100, " %"), save: one("writeAktorAusgangAuspegel") })
def(M.AusgangMaxpegel, { group: "aktor", title: { key: "Maxpegel", suffix: " %" },
    value: rec("aktorausgangmaxpegel", "int"), partner: rec("aktorstatistikDauer", "number"),
    range: fixed(1, 10, 100, " %"), save: pair("writeAktorDauerStundenzaehler", false) })
def(M.AktorStatistikDauer, { group: "aktor", title: { key: "TageStundenzaehler" },
    value: rec("aktorstatistikDauer", "number"), partner: rec("aktorausgangmaxpegel", "int"),
    range: fixed(1, 1, 30, " ", "Tage"), save: pair("writeAktorDauerStundenzaehler", true) })
def(M.AktorStatistikFaktor, { group: "aktor", title: { keys: ["Faktor", "Umrechnung"] }, statisticFactor: true,
    save: one("writeAktorStatistikFaktor") })
def(M.Futtermenge, { group: "aktor", title: { key: "Futtermenge" },
    value: rec("aktorregelungDauer", "int"), partner: rec("aktorregelungPause", "scaled", 10),
    range: fixed(1, 1, 50000, " g"), save: pair("writeAktorRegelungPauseDauer", false) })
def(M.Steigerungsrate, { group: "aktor", title: { key: "Steigerungsrate" },
    value: rec("aktorregelungPause", "scaled", 10), partner: rec("aktorregelungDauer", "int"),
    range: fixed(10, 1, 300, " %"), save: pair("writeAktorRegelungPauseDauer", true) })
def(M.Futterkali5s, { group: "aktor", title: { key: "Kalibration5Sec" },
    value: rec("aktorkalipunkt1_sig", "scaled", 10), partner: rec("aktorkalipunkt2_sig", "scaled", 10),
    range: fixed(10, 1, 10000, " g"), save: pair("writeAktorKali1Kali2", true) })
def(M.Futterkali10s, { group: "aktor", title: { key: "Kalibration10Sec" },
    value: rec("aktorkalipunkt2_sig", "scaled", 10), partner: rec("aktorkalipunkt1_sig", "scaled", 10),
    range: fixed(10, 1, 10000, " g"), save: pair("writeAktorKali1Kali2", false) })
def(M.DeltaTMax, { group: "aktor", title: { key: "DeltaTMax" },
    value: rec("aktorkalipunkt1_sig", "scaled", 10), partner: rec("aktorkalipunkt2_sig", "trunc"),
    range: fixed(10, 1, 200, " °C"), save: pair("writeAktorKali1Kali2", true) })
def(M.DauerMittelung, { group: "aktor", title: { key: "DauerMittelung" },
    value: rec("aktorkalipunkt2_sig", "trunc"), partner: rec("aktorkalipunkt1_sig", "scaled", 10),
    range: fixed(1, 0, 30, " ", "Tage"), save: pair("writeAktorKali1Kali2", false) })
def(M.SpuelpauseAusFuer, { group: "aktor", title: { key: "SpuelpausePausieren" },
    value: function () { return 5 }, range: fixed(1, 0, 60, " min"), action: true,
    save: one("on_SpuelpauseAusFuer_pushButton_clicked") })

// Sensor modes: thresholds and hystereses with the sensor rules, offsets fixed.
function sensorMode(m, key, field, column, temperature, slot, factorKind, fallback) {
    def(m, { group: "sensor", title: { key: key }, sensorField: field, fallbackField: fallback,
             column: column, temperature: temperature, factorKind: factorKind, slot: slot,
             hysteresisTemperature: m === M.SensorAlarmHystereseTemperatur })
}
sensorMode(M.SensorAlarmUnten, "UntereAlarmschwelle", "sensorSchwelleU", Threshold, false, "writeSensorAlarmschwellenUnten", "thr")
sensorMode(M.SensorAlarmOben, "ObereAlarmschwelle", "sensorSchwelleO", Threshold, false, "writeSensorAlarmschwellenOben", "thr")
sensorMode(M.SensorAlarmHysterese, "Hysterese", "sensorHysterese", Hysteresis, false, "writeSensorAlarmHysterese", "hyst")
sensorMode(M.SensorAlarmUntenTemperatur, "UntereAlarmschwelleTemperatur", "sensorTemperaturSchwelleU", Threshold, true,
           "writeSensorAlarmschwellenTemperaturUnten", "ten")
sensorMode(M.SensorAlarmObenTemperatur, "ObereAlarmschwelleTemperatur", "sensorTemperaturSchwelleO", Threshold, true,
           "writeSensorAlarmschwellenTemperaturOben", "ten")
sensorMode(M.SensorAlarmHystereseTemperatur, "HystereseTemperatur", "sensorTemperaturHysterese", Threshold, true,
           "writeSensorAlarmHystereseTemperatur", "ten")
sensorMode(M.SensorAlarmUntenTemp, "UntereAlarmschwelle", "sensorSchwelleUTemp", Threshold, false,
           "on_setTempAlarmschwelleUnten", "thr", "sensorSchwelleU")
sensorMode(M.SensorAlarmObenTemp, "ObereAlarmschwelle", "sensorSchwelleOTemp", Threshold, false,
           "on_setTempAlarmschwelleOben", "thr", "sensorSchwelleO")
sensorMode(M.SensorAlarmUntenTemperaturTemp, "UntereAlarmschwelleTemperatur", "sensorTemperaturSchwelleUTemp", Threshold, true,
           "on_setTempAlarmschwelleUntenTemp", "ten", "sensorTemperaturSchwelleU")
sensorMode(M.SensorAlarmObenTemperaturTemp, "ObereAlarmschwelleTemperatur", "sensorTemperaturSchwelleOTemp", Threshold, true,
           "on_setTempAlarmschwelleObenTemp", "ten", "sensorTemperaturSchwelleO")
def(M.SensorKorrekturWert, { group: "sensor", title: { key: "Korrekturwert" },
    value: rec("sensor_Offset_1", "number"), range: fixed(1, 1, 50000, "uS/cm"), save: one("writeSensorOffset1") })
def(M.SensorKorrekturTemperatur, { group: "sensor", title: { key: "TemperaturKorrektur" },
    value: rec("sensor_Offset_1", "number"), range: fixed(10, 1, 500, " °C"), save: one("writeSensorOffset1") })
def(M.SensorAlkalinitaetpH, { group: "sensor", title: { key: "Alkalinitaet" },
    value: rec("sensor_Offset_2", "number"), range: fixed(10, 1, 5000, " mg/l"), save: one("writeSensorOffset2") })

// Filter modes: value from the arguments of refreshFilterInfoWindow1 ("f1") or 2 ("f2").
function filterMode(m, key, signal, field, lo, hi, unit, slot) {
    def(m, { group: "filter", title: { key: key }, filterSignal: signal,
             value: function (r) { var v = r[field]; return typeof v === "number" ? trunc(v) : null },
             range: fixed(1, lo, hi, unit), save: one(slot) })
}
filterMode(M.FilterReinigungsdauer, "Reinigungsdauer", "f1", "Reinigungsdauer", 3, 100, " sec", "writeFilterReinigungsdauer")
filterMode(M.FilterVorreinigung, "VorReinigungsdauer", "f1", "Vorreinigungsdauer", -15, 15, " sec", "writeFilterVorreinigung")
filterMode(M.FilterNachreinigung, "NachReinigungsdauer", "f1", "Nachreinigungsdauer", 0, 15, " sec", "writeFilterNachreinigung")
filterMode(M.FilterZwangsspuelzeit, "Zwangsreinigung", "f1", "Zwangsreinigung", 1, 600, " min", "writeFilterZwangsspuelzeit")
filterMode(M.FilterIntensivZyklus, "ZyklusIntensivreinigung", "f1", "Intensivreinigung", 0, 100, " x", "writeFilterIntensivZyklus")
filterMode(M.FilterIntensivDauer, "DauerIntensivreinigung", "f1", "Intensivreinigung_Dauer", 5, 100, " sec", "writeFilterIntensivDauer")
filterMode(M.FilterIntensivSpeed, "GeschwindigkeitIntensivreinigung", "f1", "Intensivreinigung_Speed", 50, 100, " %", "writeFilterIntensivSpeed")
filterMode(M.FilterRinnenSpIntervall, "Rinnenspuelung", "f1", "RinnenSpIntervall", 0, 200, " x", "writeFilterRinnenSpIntervall")
filterMode(M.FilterMotorSpeed, "MotorGeschwindigkeit", "f2", "Motorgeschwindigkeit", 50, 100, " %", "writeFilterMotorSpeed")
filterMode(M.FilterEcoDauer, "DauerEcoMode", "f2", "Filter_Ecodauer", 1, 10, " sec", "writeFilterEcoDauer")
filterMode(M.FilterWartungsIntervall, "Wartungsintervall", "f2", "Filter_Alarm_WartungsIntervall", 1, 250, " [x 1000]", "writeFilterWartungsintervall")
filterMode(M.FilterErhoehteRAlarmMinuten, "ErhoehteReinigungen", "f2", "Filter_Alarm_ErhoehteReinigungen", 1, 1440, "  min", "writeFilterErhoehteReinigungen")
filterMode(M.FilterNiedrigeRAlarmMinuten, "NiedrigeReinigungen", "f2", "Filter_Alarm_NiedrigeReinigungen", 1, 1440, "  min", "writeFilterNiedrigeReinigungen")
def(M.FilterSpuelpause, { group: "filter", title: { key: "Spuelpause" }, filterSignal: "f1",
    value: function (r) { return typeof r.Reinigungsintervall === "number" ? trunc(r.Reinigungsintervall / 60) : null },
    range: fixed(1, 1, 50, " min"),
    save: function (st) { return [{ slot: "writeFilterSpuelpause", args: [st.value * 60] }] } })
def(M.FilterSpuelpegel, { group: "filter", title: { key: "Spuelwasserstand" }, filterSignal: "f2", filterKind: true,
    value: function (r, gravity) {
        if (typeof r.Spuelpegel !== "number") return null
        return gravity ? trunc(r.Spuelpegel) : Math.abs(trunc(r.Spuelpegel))
    },
    negative: function (r, gravity) { return !gravity && r.Spuelpegel < 0 },
    rangeFor: function (gravity) { return fixed(1, 0, gravity ? 70 : 10, " cm\n(ref.)") },
    save: signKept("writeFilterSpuelpegel") })
def(M.FilterNotaus, { group: "filter", title: { key: "Trockenlaufschutz" }, filterSignal: "f2", filterKind: true,
    value: function (r, gravity) {
        var v = gravity ? r.Notauspegel : r.TrockenlaufpegelGepumpt
        return typeof v === "number" ? trunc(v) : null
    },
    rangeFor: function (gravity) { return fixed(1, gravity ? 0 : -99, 99, " cm (ref.)") },
    save: function (st) {
        return [{ slot: st.gravity ? "writeFilterNotaus" : "writeFilterTrockenlaufGepumpt", args: [st.value] }]
    } })
def(M.FiltersUeberlauf, { group: "filter", title: { key: "Ueberlaufschutz" }, filterSignal: "f2", filterKind: true,
    value: function (r, gravity) {
        if (typeof r.Notauspegel !== "number") return null
        return gravity ? trunc(r.Notauspegel) : Math.abs(trunc(r.Notauspegel))
    },
    negative: function (r, gravity) { return !gravity && r.Notauspegel < 0 },
    rangeFor: function () { return fixed(1, 0, 50, " cm") },
    save: signKept("writeFilterNotaus") })

// Controller modes.
def(M.AllgemeinAlarmErinnerung, { group: "kvt", title: { key: "AlarmErinnerung" },
    value: function (r) { return typeof r.AlarmIntervall === "number" ? r.AlarmIntervall : null },
    range: fixed(1, 0, 720, "  min"), save: one("writeAlarmIntervall") })
def(M.AllgemeinAlarmErinnerungSensorReinigen, { group: "kvt", title: { key: "AlarmErinnerung" },
    value: function (r) { return typeof r.AlarmIntervallSensorReinigen === "number" ? r.AlarmIntervallSensorReinigen : null },
    range: fixed(1, 1, 90, "  Tage"), save: one("writeAlarmIntervallSensorReinigen") })

// Timed actions: start value 1, no getter.
def(M.FeederAusFuer, { group: "none", title: { key: "FutterautomatenPausieren", suffix: " [h]" }, action: true,
    value: function () { return 1 }, range: fixed(1, 1, 100, " h"), save: one("on_FeederAusFuerStunden_pushButton_clicked"),
    countsFates: true })
def(M.AlleFeederAusFuer, { group: "none", title: { key: "FutterautomatenPausieren", suffix: " [h]" }, action: true,
    opensAllFeedersNotice: true,
    value: function () { return 1 }, range: fixed(1, 1, 100, " h"), save: one("on_AlleFeederAusFuerStunden_pushButton_clicked") })
def(M.ManuellAus, { group: "none", title: { key: "Ausschaltdauer", suffix: " [h]" }, action: true,
    value: function () { return 1 }, range: fixed(1, 0, 100, " h"), save: one("on_AktorAusFuerStunden_pushButton_clicked") })

var getters = { aktor: "getAktorInfos", sensor: "getSensorInfos", filter: "getFilterInfos", kvt: "getDeviceSettings", none: "" }

function mode(m) { return Modes.lookup(defs, m) }

function modeList() { return Modes.listOf(defs) }

function group(m) {
    var d = mode(m)
    return d === null ? "" : d.group
}

function getter(m) {
    var d = mode(m)
    return d === null ? "" : getters[d.group]
}

function title(m) {
    var d = mode(m)
    return d === null ? { key: "Einschaltdauer" } : d.title
}

// The value of a mode from its source.
// src: { rec (shell record fields), sensorID (editor's), f1, f2 (filter signal
// arguments), kvt (device settings arguments), gravity (filter kind) }.
// Result: { value, partner, divisor, min, max, unit, unitKey, sensorID, co2, gravity }
// or null when the source holds no usable value (nothing has been loaded then).
function load(m, src) {
    var d = mode(m)
    if (d === null)
        return null
    var st = { value: 0, partner: 0, divisor: Initial.divisor, min: Initial.min, max: Initial.max,
               unit: Initial.unit, unitKey: "", sensorID: src.sensorID, co2: false, gravity: src.gravity === true }
    function applyRange(r) {
        st.divisor = r.divisor; st.min = r.min; st.max = r.max; st.unit = r.unit
        st.unitKey = r.unitKey === undefined ? "" : r.unitKey
    }
    var rec = src.rec === undefined ? {} : src.rec

    if (d.group === "sensor" && d.sensorField !== undefined) {
        var raw = pointDropped(rec[d.sensorField])
        if (d.fallbackField !== undefined && (raw === null || raw === 0))
            raw = pointDropped(rec[d.fallbackField])
        if (raw === null)
            return null
        var id = d.temperature ? 41 : rec.sensor_ID
        var rule = sensorRule(id, d.temperature ? 0 : rec.sensor_Settings, d.column, 0)
        st.sensorID = id
        if (rule !== null) {
            applyRange(rule)
            if (rule.transform !== undefined)
                raw = rule.transform(raw)
        }
        if (d.hysteresisTemperature) {
            st.min = 1
            st.max = 50
        }
        st.value = raw
        return st
    }
    if (d.sensorOut) {
        var outRule = sensorRule(src.sensorID, 0, SensorOut, rec.aktorsettings2)
        if (outRule !== null)
            applyRange(outRule)
        var v = scaled(rec[d.valueField], st.divisor)
        var p = scaled(rec[d.partnerField], st.divisor)
        if (v === null || p === null)
            return null
        st.value = v
        st.partner = p
        return st
    }
    if (d.statisticFactor) {
        var cubic = String(rec.aktorstatistikEinheit) === "m³/h"
        var f = cubic ? scaled(rec.aktorstatistikFaktor, 10) : truncated(rec.aktorstatistikFaktor)
        if (f === null)
            return null
        st.value = f
        st.divisor = cubic ? 10 : 1
        st.min = 1
        st.max = 9999
        st.unit = String(rec.aktorstatistikEinheit)
        return st
    }

    var source = rec
    if (d.group === "filter")
        source = d.filterSignal === "f1" ? src.f1 : src.f2
    else if (d.group === "kvt")
        source = src.kvt
    if (source === undefined || source === null)
        return null
    var value = d.value(source, st.gravity)
    if (value === null || value === undefined)
        return null
    st.value = value
    if (d.negative !== undefined && d.negative(source, st.gravity))
        st.negative = true
    if (d.partner !== undefined) {
        var partner = d.partner(source)
        if (partner === null || partner === undefined)
            return null
        st.partner = partner
    }
    if (d.range !== undefined)
        applyRange(d.range)
    if (d.rangeFor !== undefined)
        applyRange(d.rangeFor(st.gravity))
    if (d.regulation) {
        var reg = regulationRule(m, rec.aktorsettings1, rec.aktorsettings2, src.sensorID)
        if (reg !== null) {
            applyRange(reg)
            if (reg.co2) st.co2 = true
            if (reg.sensorID !== undefined) st.sensorID = reg.sensorID
            if (reg.divideBy10) {
                st.value = trunc(st.value / 10)
                st.partner = trunc(st.partner / 10)
            }
        }
        if (m === M.TaeglAenderungSensorRegelung) {
            st.min = -50
            st.max = 50
        }
    }
    return st
}

// The controller calls of a save: a list of { slot, args }, or null when the mode
// writes nothing (unknown mode, or a sensor type without write factors). The value
// is kept within the limits first.
function save(m, st) {
    var d = mode(m)
    if (d === null)
        return null
    var s = {}
    for (var key in st)
        s[key] = st[key]
    s.value = st.value < st.min ? st.min : (st.value > st.max ? st.max : trunc(st.value))
    if (d.group === "sensor" && d.sensorField !== undefined) {
        var v
        if (d.factorKind === "ten") {
            v = s.value * 10
        } else {
            var factors = sensorFactors(s.sensorID)
            if (factors === null)
                return null
            v = d.factorKind === "thr" ? factors.thr(s.value) : factors.hyst(s.value)
        }
        return [{ slot: d.slot, args: [v] }]
    }
    return d.save(s)
}

// Modes that act on the device at once instead of writing a setting.
function isAction(m) {
    var d = mode(m)
    return d !== null && d.action === true
}

function opensAllFeedersNotice(m) {
    var d = mode(m)
    return d !== null && d.opensAllFeedersNotice === true
}
