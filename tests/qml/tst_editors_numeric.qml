import QtQuick
import QtTest
import "qrc:/editors/NumericRules.js" as Rules
import "qrc:/editors/DigitRules.js" as Digits
import "qrc:/editors/EditorModes.js" as Modes

// The digit picker's arithmetic and the numeric editor's rules: readings of the
// display texts, limits, divisor and unit per mode, and the calls a save makes.
TestCase {
    name: "EditorsNumericRules"

    readonly property var m: Modes.M

    // ---- digit picker ----

    function test_split_data() {
        return [
            { tag: "negative", value: -55, sign: -1, digits: [0, 0, 0, 5, 5] },
            { tag: "five digits", value: 43210, sign: 1, digits: [4, 3, 2, 1, 0] },
            { tag: "fraction truncated", value: 12.9, sign: 1, digits: [0, 0, 0, 1, 2] },
            { tag: "zero", value: 0, sign: 1, digits: [0, 0, 0, 0, 0] }
        ]
    }
    function test_split(data) {
        var s = Digits.split(data.value)
        compare(s.sign, data.sign)
        compare(s.digits, data.digits)
    }

    function test_splitWithin() {
        compare(Digits.splitWithin(-5, 0).sign, 1)
        compare(Digits.splitWithin(-5, 0).digits, [0, 0, 0, 0, 0])
        compare(Digits.splitWithin(-5, -15).sign, -1)
        compare(Digits.splitWithin(-5, -15).digits, [0, 0, 0, 0, 5])
    }

    function test_digitMaxima_data() {
        return [
            { tag: "50000", limit: 50000, maxima: [5, 9, 9, 9, 9] },
            { tag: "250", limit: 250, maxima: [0, 0, 2, 9, 9] },
            { tag: "9", limit: 9, maxima: [0, 0, 0, 0, 9] },
            { tag: "5", limit: 5, maxima: [0, 0, 0, 0, 5] },
            { tag: "1000", limit: 1000, maxima: [0, 1, 9, 9, 9] }
        ]
    }
    function test_digitMaxima(data) {
        compare(Digits.digitMaxima(data.limit), data.maxima)
    }

    function test_recalculate_data() {
        return [
            { tag: "250 tens to 9 lowers hundreds", digits: [0, 0, 2, 9, 0], limit: 250, moved: 4, expected: [0, 0, 1, 9, 0], value: 190 },
            { tag: "250: 2 9 9 gives 199", digits: [0, 0, 2, 9, 9], limit: 250, moved: 4, expected: [0, 0, 1, 9, 9], value: 199 },
            { tag: "leading digit moved takes the limit", digits: [5, 9, 9, 9, 9], limit: 50000, moved: 1, expected: [5, 0, 0, 0, 0], value: 50000 },
            { tag: "limit 100 tens to 5", digits: [0, 0, 1, 5, 0], limit: 100, moved: 4, expected: [0, 0, 0, 5, 0], value: 50 },
            { tag: "120 with limit 100", digits: [0, 0, 1, 2, 0], limit: 100, moved: 5, expected: [0, 0, 0, 2, 0], value: 20 },
            // hidden thousands digit after a sign change to the limit 200: never above the limit
            { tag: "hidden digit after sign change", digits: [0, 1, 0, 0, 0], limit: 200, moved: 5, expected: [0, 0, 2, 0, 0], value: 200 },
            { tag: "350 with limit 200", digits: [0, 0, 3, 5, 0], limit: 200, moved: 5, expected: [0, 0, 2, 0, 0], value: 200 },
            { tag: "within the limit unchanged", digits: [0, 0, 0, 4, 2], limit: 100, moved: 5, expected: [0, 0, 0, 4, 2], value: 42 }
        ]
    }
    function test_recalculate(data) {
        var r = Digits.recalculate(data.digits, 1, data.limit, data.moved)
        compare(r.digits, data.expected)
        compare(r.value, data.value)
        var n = Digits.recalculate(data.digits, -1, data.limit, data.moved)
        compare(n.value, -data.value)
    }

    function test_format_data() {
        return [
            { value: 215, divisor: 10, text: "21.5" },
            { value: 200, divisor: 10, text: "20" },
            { value: -5, divisor: 10, text: "-0.5" },
            { value: 735, divisor: 100, text: "7.35" },
            { value: 705, divisor: 100, text: "7.05" },
            { value: 730, divisor: 100, text: "7.3" },
            { value: -200, divisor: 10, text: "-20" },
            { value: 42, divisor: 1, text: "42" }
        ]
    }
    function test_format(data) {
        compare(Digits.format(data.value, data.divisor), data.text)
    }

    function test_digitAt_data() {
        return [
            { tag: "top", y: 0, max: 9, digit: 9 },
            { tag: "above top", y: -20, max: 9, digit: 9 },
            { tag: "bottom", y: 90, max: 9, digit: 0 },
            { tag: "below bottom", y: 120, max: 9, digit: 0 },
            { tag: "middle band", y: 45, max: 9, digit: 4 },
            { tag: "stopped at 5", y: 0, max: 5, digit: 5 }
        ]
    }
    function test_digitAt(data) {
        compare(Digits.digitAt(data.y, 90, 0, data.max), data.digit)
    }

    function test_columns() {
        var c = Digits.columns(-200, 1000, 10)
        verify(c.sign && c.d1k && c.d100 && c.d10 && c.point && !c.d10k)
        c = Digits.columns(1, 9, 1)
        verify(!c.sign && !c.d10 && !c.point && c.d1)
    }

    function test_clampForSave() {
        compare(Digits.clampForSave(3, 5, 100), 5)
        compare(Digits.clampForSave(120, 5, 100), 100)
        compare(Digits.clampForSave(-20, -100, 100), -20)
    }

    // ---- readings ----

    function test_readings_data() {
        return [
            { tag: "point dropped 21.5", f: "point", text: "21.5 °C", value: 215 },
            { tag: "point dropped -3.0", f: "point", text: "-3.0 cm", value: -30 },
            { tag: "point dropped 7.35", f: "point", text: "7.35", value: 735 },
            { tag: "point dropped none", f: "point", text: " ", value: null },
            { tag: "scaled 12.5", f: "scaled10", text: "12.5 %", value: 125 },
            { tag: "scaled 4.35 by 100", f: "scaled100", text: "4.35 pH", value: 435 },
            { tag: "scaled -0.5", f: "scaled10", text: "-0.5 °C", value: -5 },
            { tag: "scaled whole", f: "scaled10", text: "30 °C", value: 300 },
            { tag: "integer part", f: "int", text: "500 g", value: 500 },
            { tag: "integer part blank", f: "int", text: " ", value: null }
        ]
    }
    function test_readings(data) {
        var v
        if (data.f === "point") v = Rules.pointDropped(data.text)
        else if (data.f === "scaled10") v = Rules.scaled(data.text, 10)
        else if (data.f === "scaled100") v = Rules.scaled(data.text, 100)
        else v = Rules.integerPart(data.text)
        compare(v, data.value)
    }

    // ---- modes: load and save ----

    function aktor(fields) {
        var r = { aktorsettings1: 0, aktorsettings2: 0 }
        for (var k in fields)
            r[k] = fields[k]
        return r
    }

    function test_modes_data() {
        var tempOut = aktor({ aktorsettings1: 0x50004, aktorregelungEin: "21.5 °C", aktorregelungAus: "23.0 °C" })
        return [
            { tag: "switch-on temperature", mode: m.RegelungEinschaltpunkt, src: { rec: tempOut, sensorID: 0 },
              value: 215, partner: 230, divisor: 10, min: -200, max: 1000, unit: " °C",
              choose: 215, calls: [["writeAktorRegelungEinAus", [215, 230]]] },
            { tag: "switch-off temperature", mode: m.RegelungAusschaltpunkt, src: { rec: tempOut, sensorID: 0 },
              value: 230, partner: 215, divisor: 10, min: -200, max: 1000, unit: " °C",
              choose: 240, calls: [["writeAktorRegelungEinAus", [215, 240]]] },
            { tag: "pH switch points", mode: m.RegelungEinschaltpunkt,
              src: { rec: aktor({ aktorsettings1: 0x30004, aktorregelungEin: "7.35", aktorregelungAus: "7.80" }), sensorID: 21 },
              value: 73, partner: 78, divisor: 10, min: 40, max: 100, unit: " pH[ ]",
              choose: 73, calls: [["writeAktorRegelungEinAus", [73, 78]]] },
            { tag: "CO2 switch points times 10", mode: m.RegelungEinschaltpunkt,
              src: { rec: aktor({ aktorsettings1: 0x90004, aktorregelungEin: "12.3 mg/l", aktorregelungAus: "15.0 mg/l" }), sensorID: 7 },
              value: 123, partner: 150, divisor: 10, min: 0, max: 2000, unit: " mg/l",
              choose: 123, calls: [["writeAktorRegelungEinAus", [1230, 1500]]] },
            { tag: "salinity mS sensor times 10", mode: m.RegelungEinschaltpunkt,
              src: { rec: aktor({ aktorsettings1: 0x70004, aktorregelungEin: "40 mS/cm", aktorregelungAus: "45 mS/cm" }), sensorID: 59 },
              value: 40, partner: 45, divisor: 1, min: 0, max: 500, unit: " mS/cm",
              choose: 41, calls: [["writeAktorRegelungEinAus", [410, 450]]] },
            { tag: "salinity uS sensor", mode: m.RegelungEinschaltpunkt,
              src: { rec: aktor({ aktorsettings1: 0x70004, aktorregelungEin: "400 uS/cm", aktorregelungAus: "450 uS/cm" }), sensorID: 55 },
              value: 400, partner: 450, divisor: 1, min: 0, max: 60000, unit: " uS/cm",
              choose: 400, calls: [["writeAktorRegelungEinAus", [400, 450]]] },
            { tag: "daily change pH kept", mode: m.TaeglAenderungSensorRegelung,
              src: { rec: aktor({ aktorsettings1: 0x30004, aktorgP_Reg1: 5 }), sensorID: 21 },
              value: 5, partner: 0, divisor: 10, min: -50, max: 50, unit: " pH[ ]",
              choose: 5, calls: [["writeFeederTableReg1", [5]]] },
            { tag: "output strength minimum 5", mode: m.Ausgangsstaerke,
              src: { rec: aktor({ aktorausgangssignal: "3 %" }) },
              value: 3, partner: 0, divisor: 1, min: 5, max: 100, unit: " %",
              choose: 3, calls: [["writeAktorAusgangssignal", [5]]] },
            { tag: "feeding amount", mode: m.Futtermenge,
              src: { rec: aktor({ aktorregelungDauer: "500 g", aktorregelungPause: "12.5 %" }) },
              value: 500, partner: 125, divisor: 1, min: 1, max: 50000, unit: " g",
              choose: 650, calls: [["writeAktorRegelungPauseDauer", [125, 650]]] },
            { tag: "statistics duration keeps max level", mode: m.AktorStatistikDauer,
              src: { rec: aktor({ aktorstatistikDauer: 7, aktorausgangmaxpegel: "80 %" }) },
              value: 7, partner: 80, divisor: 1, min: 1, max: 30, unit: " ",
              choose: 14, calls: [["writeAktorDauerStundenzaehler", [14, 80]]] },
            { tag: "statistics factor m³/h", mode: m.AktorStatistikFaktor,
              src: { rec: aktor({ aktorstatistikFaktor: "2.5", aktorstatistikEinheit: "m³/h" }) },
              value: 25, partner: 0, divisor: 10, min: 1, max: 9999, unit: "m³/h",
              choose: 30, calls: [["writeAktorStatistikFaktor", [30]]] },
            { tag: "min temperature", mode: m.MaxTemperaturWert,
              src: { rec: aktor({ aktorregelungEin2: "4.5 °C", aktorregelungAus2: "30 °C" }) },
              value: 300, partner: 45, divisor: 10, min: -100, max: 1000, unit: " °C",
              choose: 280, calls: [["writeAktorRegelungEinAus2", [45, 280]]] },
            { tag: "sensor out pH min", mode: m.SensorOut_MinWert,
              src: { rec: aktor({ aktorregelungEin2: "7.35", aktorregelungAus2: "8.10" }), sensorID: 21 },
              value: 735, partner: 810, divisor: 100, min: 0, max: 1400, unit: "pH",
              choose: 700, calls: [["writeAktorRegelungEinAus2", [700, 810]]] },
            { tag: "pH lower threshold out of range", mode: m.SensorAlarmUnten,
              src: { rec: { sensor_ID: 21, sensor_Settings: 0, sensorSchwelleU: "3.50 pH" } },
              value: 70, partner: 0, divisor: 10, min: 40, max: 100, unit: " pH",
              choose: 70, calls: [["writeSensorAlarmschwellenUnten", [7000]]] },
            { tag: "O2 threshold mg/l", mode: m.SensorAlarmOben,
              src: { rec: { sensor_ID: 10, sensor_Settings: 8, sensorSchwelleO: "12.5 mg/l" } },
              value: 125, partner: 0, divisor: 10, min: 0, max: 500, unit: " mg/l",
              choose: 130, calls: [["writeSensorAlarmschwellenOben", [1300]]] },
            { tag: "conductivity 50 mS hysteresis divided", mode: m.SensorAlarmHysterese,
              src: { rec: { sensor_ID: 55, sensor_Settings: 0, sensorHysterese: "500 uS/cm" } },
              value: 500, partner: 0, divisor: 1, min: 0, max: 10000, unit: " uS/cm",
              choose: 505, calls: [["writeSensorAlarmHysterese", [50]]] },
            { tag: "temporary lower threshold falls back", mode: m.SensorAlarmUntenTemp,
              src: { rec: { sensor_ID: 6, sensor_Settings: 0, sensorSchwelleUTemp: "0.0 m³/h", sensorSchwelleU: "1.5 m³/h" } },
              value: 15, partner: 0, divisor: 10, min: 0, max: 1000, unit: " m³/h",
              choose: 15, calls: [["on_setTempAlarmschwelleUnten", [150]]] },
            { tag: "temperature channel hysteresis", mode: m.SensorAlarmHystereseTemperatur,
              src: { rec: { sensor_ID: 10, sensor_Settings: 8, sensorTemperaturHysterese: "0.5 °C" } },
              value: 5, partner: 0, divisor: 10, min: 1, max: 50, unit: " °C",
              choose: 6, calls: [["writeSensorAlarmHystereseTemperatur", [60]]] },
            { tag: "conductivity correction", mode: m.SensorKorrekturWert,
              src: { rec: { sensor_Offset_1: 1413 } },
              value: 1413, partner: 0, divisor: 1, min: 1, max: 50000, unit: "uS/cm",
              choose: 1413, calls: [["writeSensorOffset1", [1413]]] },
            { tag: "rinse pause in minutes", mode: m.FilterSpuelpause,
              src: { f1: { Reinigungsintervall: 600 } },
              value: 10, partner: 0, divisor: 1, min: 1, max: 50, unit: " min",
              choose: 12, calls: [["writeFilterSpuelpause", [720]]] },
            { tag: "negative pre-cleaning saved untouched", mode: m.FilterVorreinigung,
              src: { f1: { Vorreinigungsdauer: -12 } },
              value: -12, partner: 0, divisor: 1, min: -15, max: 15, unit: " sec",
              choose: -12, calls: [["writeFilterVorreinigung", [-12]]] },
            { tag: "pumped rinse level saved untouched keeps its sign", mode: m.FilterSpuelpegel,
              src: { f2: { Spuelpegel: -5 }, gravity: false },
              value: 5, partner: 0, divisor: 1, min: 0, max: 10, unit: " cm\n(ref.)",
              choose: 5, calls: [["writeFilterSpuelpegel", [-5]]] },
            { tag: "pumped rinse level changed keeps its sign", mode: m.FilterSpuelpegel,
              src: { f2: { Spuelpegel: -5 }, gravity: false },
              value: 5, partner: 0, divisor: 1, min: 0, max: 10, unit: " cm\n(ref.)",
              choose: 8, calls: [["writeFilterSpuelpegel", [-8]]] },
            { tag: "pumped rinse level above its reference", mode: m.FilterSpuelpegel,
              src: { f2: { Spuelpegel: 4 }, gravity: false },
              value: 4, partner: 0, divisor: 1, min: 0, max: 10, unit: " cm\n(ref.)",
              choose: 4, calls: [["writeFilterSpuelpegel", [4]]] },
            { tag: "pumped overflow level keeps its sign", mode: m.FiltersUeberlauf,
              src: { f2: { Notauspegel: -20 }, gravity: false },
              value: 20, partner: 0, divisor: 1, min: 0, max: 50, unit: " cm",
              choose: 20, calls: [["writeFilterNotaus", [-20]]] },
            { tag: "pumped dry-run level", mode: m.FilterNotaus,
              src: { f2: { Notauspegel: 20, TrockenlaufpegelGepumpt: -12 }, gravity: false },
              value: -12, partner: 0, divisor: 1, min: -99, max: 99, unit: " cm (ref.)",
              choose: -10, calls: [["writeFilterTrockenlaufGepumpt", [-10]]] },
            { tag: "gravity dry-run level", mode: m.FilterNotaus,
              src: { f2: { Notauspegel: 20, TrockenlaufpegelGepumpt: -12 }, gravity: true },
              value: 20, partner: 0, divisor: 1, min: 0, max: 99, unit: " cm (ref.)",
              choose: 25, calls: [["writeFilterNotaus", [25]]] },
            { tag: "alarm reminder", mode: m.AllgemeinAlarmErinnerung,
              src: { kvt: { AlarmIntervall: 60 } },
              value: 60, partner: 0, divisor: 1, min: 0, max: 720, unit: "  min",
              choose: 90, calls: [["writeAlarmIntervall", [90]]] },
            { tag: "all feeders 3 hours", mode: m.AlleFeederAusFuer, src: {},
              value: 1, partner: 0, divisor: 1, min: 1, max: 100, unit: " h",
              choose: 3, calls: [["on_AlleFeederAusFuerStunden_pushButton_clicked", [3]]] }
        ]
    }
    function test_modes(data) {
        var st = Rules.load(data.mode, data.src)
        verify(st !== null)
        compare(st.value, data.value)
        compare(st.partner, data.partner)
        compare(st.divisor, data.divisor)
        compare(st.min, data.min)
        compare(st.max, data.max)
        compare(st.unit, data.unit)
        st.value = data.choose
        var calls = Rules.save(data.mode, st)
        compare(calls.length, data.calls.length)
        for (var i = 0; i < calls.length; ++i) {
            compare(calls[i].slot, data.calls[i][0])
            compare(calls[i].args, data.calls[i][1])
        }
    }

    // Nothing loaded yet (initial blank texts, no signal): no value, so no save is offered.
    function test_nothingLoaded_data() {
        return [
            { tag: "switch point", mode: m.RegelungEinschaltpunkt, src: { rec: aktor({ aktorregelungEin: " ", aktorregelungAus: " " }) } },
            { tag: "partner missing", mode: m.Futtermenge, src: { rec: aktor({ aktorregelungDauer: "500 g", aktorregelungPause: " " }) } },
            { tag: "filter signal missing", mode: m.FilterReinigungsdauer, src: {} },
            { tag: "device settings missing", mode: m.AllgemeinAlarmErinnerung, src: {} },
            { tag: "sensor threshold blank", mode: m.SensorAlarmUnten, src: { rec: { sensor_ID: 41, sensorSchwelleU: " " } } }
        ]
    }
    function test_nothingLoaded(data) {
        compare(Rules.load(data.mode, data.src), null)
    }

    // A sensor type without write factors writes nothing.
    function test_unknownSensorWritesNothing() {
        var st = Rules.load(m.SensorAlarmUnten, { rec: { sensor_ID: 88, sensor_Settings: 0, sensorSchwelleU: "5 x" } })
        verify(st !== null)
        compare(Rules.save(m.SensorAlarmUnten, st), null)
    }

    function test_titles() {
        compare(Rules.title(m.TaeglAenderungTageslicht).suffix, " [min]")
        compare(Rules.title(m.AktorStatistikFaktor).keys, ["Faktor", "Umrechnung"])
        compare(Rules.getter(m.FeederAusFuer), "")
        compare(Rules.getter(m.SpuelpauseAusFuer), "getAktorInfos")
        compare(Rules.getter(m.FilterNotaus), "getFilterInfos")
    }
}
