import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/overview/DeviceWindowRules.js" as Rules
import "qrc:/overview/OverviewRules.js" as Overview
import "qrc:/AppStyle.js" as AppStyle

// Rules of the device window and the overviews, as tables worked out by hand.
TestCase {
    name: "OverviewRules"

    readonly property var labels: ({
        uhrzeit: "Uhrzeit", filter: "Filter", vorkammer: "Vorkammer", teich: "Teich",
        letzteReinigung: "Reinigung", reinigungen7d: "Reinigungen pro Woche",
        reinigungen24h: "Reinigungen pro Tag", trockenlauf24h: "Trockenlaufschutz pro Tag",
        sensor: "Sensor", ausgang: "Ausgang", steckdose: "Steckdose"
    })

    function emptySensors() {
        var s = { value1: [], value2: [], valuet: [], schwelleu: [], schwelleo: [], id: [], status: [], name: [] }
        for (var i = 0; i < 7; ++i) {
            s.value1.push("v1-" + i); s.value2.push("v2-" + i); s.valuet.push("vt-" + i)
            s.schwelleu.push("u" + i); s.schwelleo.push("o" + i)
            s.id.push(10 + i); s.status.push(i); s.name.push("name" + i)
        }
        return s
    }

    function emptyOutputs() {
        var o = { settings1: [], status: [], name: [], einschaltwert: [], ausschaltwert: [] }
        var sums = []
        for (var i = 0; i < 9; ++i) {
            o.settings1.push(100 + i); o.status.push(i); o.name.push("out" + i)
            o.einschaltwert.push("ein" + i); o.ausschaltwert.push("aus" + i)
            sums.push({ oben: "top" + i, mitte: "mid" + i, unten: "bot" + i }) // qmllint disable type
        }
        return { outputs: o, sums: sums }
    }

    function allEntries(type, filterBits) {
        var st = { deviceTimeStamp: "12:00", sno: 40123, fw: 186, kvt_settings1: filterBits,
                   kvt_peripherie_status: 0, filterlevel: "F", vorkammerlevel: "V", teichlevel: "T",
                   lastcleaning: "L", reinigungen24h: "r24", reinigungen168h: "r168", trockenlauf24h: "t24" }
        var o = emptyOutputs()
        return Rules.devicePart(type, st, labels)
            .concat(Rules.sensorPart(type, emptySensors(), labels))
            .concat(Rules.outputPart(type, o.outputs, o.sums, labels))
    }

    // The device window's notice in every language: a refused command is no failed
    // connection; German is not English.
    function test_noticeText_data() {
        return [
            { tag: "failed, German", kind: "connectingFailed", language: 0, text: "Verbindung fehlgeschlagen..." },
            { tag: "failed, English", kind: "connectingFailed", language: 1, text: "Connecting failed..." },
            { tag: "failed, Dutch", kind: "connectingFailed", language: 5, text: "Verbinden mislukt..." },
            { tag: "PIN, German", kind: "pinError", language: 0, text: "PIN-Fehler" },
            { tag: "PIN, English", kind: "pinError", language: 1, text: "Pin Error" },
            { tag: "PIN, French", kind: "pinError", language: 3, text: "Erreur de code PIN" },
            { tag: "refused, German", kind: "refused", language: 0, text: "Die Steuerung hat den Befehl abgelehnt." },
            { tag: "refused, English", kind: "refused", language: 1, text: "The device refused the command." },
            { tag: "refused, Turkish", kind: "refused", language: 4, text: "Cihaz komutu reddetti." },
            { tag: "not delivered, German", kind: "notDelivered", language: 0, text: "Nicht gesendet: die Steuerung antwortet nicht." },
            { tag: "not delivered, English", kind: "notDelivered", language: 1, text: "Not sent: the device does not answer." },
            { tag: "sent, unanswered, English", kind: "sentUnanswered", language: 1,
              text: "Sent, but not confirmed: the device does not answer. The command may have been carried out – please check the state before repeating it." },
            { tag: "none", kind: "", language: 1, text: " " },
            { tag: "unknown kind", kind: "other", language: 1, text: " " },
            { tag: "language out of range", kind: "pinError", language: 9, text: "PIN-Fehler" }
        ]
    }
    function test_noticeText(data) {
        compare(Rules.noticeText(data.kind, AppStyle, data.language), data.text)
    }

    // The notice of the fate of one of the window's actions: "$ROOK$" comes as a refusal
    // (the controller decides it) and reads as one; a command the user's own step
    // dropped is not blamed on the device.
    function test_fateNotice_data() {
        return [
            { tag: "accepted", fate: "accepted", cause: "", kind: "accepted", text: " " },
            { tag: "$ER$ or $ROOK$", fate: "refused", cause: "device", kind: "refused",
              text: "Die Steuerung hat den Befehl abgelehnt." },
            { tag: "PIN", fate: "refused", cause: "pin", kind: "pinError", text: "PIN-Fehler" },
            { tag: "unanswered", fate: "unanswered", cause: "device", kind: "sentUnanswered",
              text: "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                    + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen." },
            { tag: "not sent, the device", fate: "notSent", cause: "device", kind: "notDelivered",
              text: "Nicht gesendet: die Steuerung antwortet nicht." },
            { tag: "not sent, the user's step", fate: "notSent", cause: "userStep", kind: "notSentByStep",
              text: "Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war." }
        ]
    }
    function test_fateNotice(data) {
        var kind = Rules.fateNotice({ id: 4, fate: data.fate, cause: data.cause, deviceName: "Sim 1", slot: -1 })
        compare(kind, data.kind)
        var notice = Rules.noticeAfter(Rules.noNotice(), kind, 0)
        compare(Rules.noticeLines(notice, AppStyle, 0), data.text)
    }
    function test_noticeTextsInSixLanguages() {
        for (var kind in Rules.noticeKeys) {
            var table = AppStyle[Rules.noticeKeys[kind]]
            compare(table.length, 6, kind)
            for (var l = 0; l < 6; ++l)
                verify(table[l].length > 0, kind + " " + l)
        }
    }

    // The notice's two parts: what became of a command and how reaching the device went.
    // Neither wipes out the other; the device's next state ends the connection's part,
    // and the command's only once it has been shown long enough to read; the user's tap
    // and an accepted command end both.
    function test_noticeAfter_data() {
        var none = { command: "", contact: "" }
        var readMs = Rules.commandNoticeMs
        return [
            { tag: "not sent, then no connection", notice: { command: "notDelivered", contact: "" },
              event: "connectingFailed", ms: 800, after: { command: "notDelivered", contact: "connectingFailed" } },
            { tag: "no connection, then not sent", notice: { command: "", contact: "connectingFailed" },
              event: "notDelivered", ms: 0, after: { command: "notDelivered", contact: "connectingFailed" } },
            { tag: "PIN replaces no connection", notice: { command: "refused", contact: "connectingFailed" },
              event: "pinError", ms: 0, after: { command: "refused", contact: "pinError" } },
            { tag: "state 10 ms after an unanswered stop", notice: { command: "sentUnanswered", contact: "" },
              event: "stateReply", ms: 10, after: { command: "sentUnanswered", contact: "" } },
            { tag: "state just before the reading time", notice: { command: "notDelivered", contact: "connectingFailed" },
              event: "stateReply", ms: readMs - 1, after: { command: "notDelivered", contact: "" } },
            { tag: "state after the reading time", notice: { command: "refused", contact: "" },
              event: "stateReply", ms: readMs, after: none },
            { tag: "a later command replaces the earlier", notice: { command: "refused", contact: "" },
              event: "sentUnanswered", ms: 50000, after: { command: "sentUnanswered", contact: "" } },
            { tag: "accepted", notice: { command: "refused", contact: "pinError" }, event: "accepted", ms: 0, after: none },
            { tag: "a refused read beside a command's refusal", notice: { command: "refused", contact: "" },
              event: "readRefused", ms: 0, after: { command: "refused", contact: "readRefused" } },
            { tag: "a refused read, then the state", notice: { command: "", contact: "readRefused" },
              event: "stateReply", ms: 0, after: none },
            { tag: "tapped away", notice: { command: "sentUnanswered", contact: "connectingFailed" },
              event: "dismissed", ms: 0, after: none },
            { tag: "unknown event", notice: { command: "refused", contact: "pinError" }, event: "other", ms: 99999,
              after: { command: "refused", contact: "pinError" } }
        ]
    }
    function test_noticeAfter(data) {
        var before = JSON.stringify(data.notice)
        compare(JSON.stringify(Rules.noticeAfter(data.notice, data.event, data.ms)), JSON.stringify(data.after))
        compare(JSON.stringify(data.notice), before, "the notice given is left as it was")
    }
    function test_noticeLines_data() {
        return [
            { tag: "both, German", notice: { command: "notDelivered", contact: "connectingFailed" }, language: 0,
              kind: "notDelivered", text: "Nicht gesendet: die Steuerung antwortet nicht.\nVerbindung fehlgeschlagen..." },
            { tag: "both, English", notice: { command: "refused", contact: "pinError" }, language: 1,
              kind: "refused", text: "The device refused the command.\nPin Error" },
            { tag: "command only", notice: { command: "sentUnanswered", contact: "" }, language: 0, kind: "sentUnanswered",
              text: "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                    + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen." },
            { tag: "connection only, Dutch", notice: { command: "", contact: "connectingFailed" }, language: 5,
              kind: "connectingFailed", text: "Verbinden mislukt..." },
            { tag: "none", notice: { command: "", contact: "" }, language: 1, kind: "", text: " " },
            { tag: "unknown kind", notice: { command: "other", contact: "" }, language: 1, kind: "other", text: " " }
        ]
    }
    function test_noticeLines(data) {
        compare(Rules.noticeLines(data.notice, AppStyle, data.language), data.text)
        compare(Rules.noticeKind(data.notice), data.kind)
    }

    function test_firmwareText_data() {
        return [
            { tag: "0", fw: 0, text: "00.00" }, { tag: "5", fw: 5, text: "00.5" },
            { tag: "45", fw: 45, text: "00.45" }, { tag: "100", fw: 100, text: "01.00" },
            { tag: "101", fw: 101, text: "1.01" }, { tag: "170", fw: 170, text: "1.7" },
            { tag: "186", fw: 186, text: "1.86" }, { tag: "200", fw: 200, text: "2" },
            { tag: "garbage", fw: "x", text: "00.00" }
        ]
    }
    function test_firmwareText(data) {
        compare(Rules.firmwareText(data.fw), data.text)
    }

    // Entry numbers (listindexnumber) and kinds per device type, in list order.
    function test_entriesByType_data() {
        return [
            { tag: "Error", type: 0, bits: 16, kinds: [4, 0, 1, 1, 1], numbers: [0, 1, 7, 8, 9] },
            { tag: "FilterCtrl with filter control", type: 1, bits: 16,
              kinds: [4, 3, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1], numbers: [0, 0, 0, 1, 2, 3, 4, 7, 8, 9, 13, 14, 15] },
            { tag: "Hydrelo without filter control", type: 2, bits: 0,
              kinds: [4, 3, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1], numbers: [0, 0, 1, 2, 3, 4, 7, 8, 9, 13, 14, 15] },
            { tag: "Vimo", type: 3, bits: 16, kinds: [4, 0, 0, 1, 1, 1], numbers: [0, 1, 2, 7, 8, 9] },
            { tag: "Ruska", type: 4, bits: 16, kinds: [4, 0, 0, 0, 0, 0], numbers: [0, 1, 2, 3, 4, 5] },
            { tag: "Zenta with filter control", type: 5, bits: 16,
              kinds: [4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1],
              numbers: [0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15] },
            { tag: "Zenta without", type: 5, bits: 0,
              kinds: [4, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1],
              numbers: [0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15] },
            { tag: "Lumba", type: 6, bits: 16,
              kinds: [4, 3, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1], numbers: [0, 0, 0, 1, 2, 3, 4, 7, 8, 9, 13, 14, 15] },
            { tag: "Tako", type: 7, bits: 16, kinds: [4, 0, 0, 0, 1, 1], numbers: [0, 1, 2, 3, 7, 8] }
        ]
    }
    function test_entriesByType(data) {
        var e = allEntries(data.type, data.bits)
        compare(e.map(function (x) { return x.listentrytype }), data.kinds)
        compare(e.map(function (x) { return x.listindexnumber }), data.numbers)
        for (var i = 0; i < e.length; ++i) {
            compare(Object.keys(e[i]).length, 14)
            compare(e[i].itemclickable, 1)
            compare(e[i].sensoralarmmitte, " ")
        }
    }

    function test_entryContents() {
        var e = allEntries(5, 16)
        // device information
        compare([e[0].sensorsteckplatz, e[0].sensorsteckplatzoben, e[0].sensorsteckplatzunten],
                ["Uhrzeit", "Serial-No:", "Firmware:"])
        compare([e[0].sensorvalue1, e[0].sensorvalue2, e[0].sensorvaluet], ["12:00", "40123", "1.86"])
        // filter without prechamber sensor: pond level
        compare([e[1].sensorsteckplatzoben, e[1].sensorvalue1, e[1].sensorvalue2, e[1].sensorvaluet],
                ["Teich", "F", "T", "L"])
        compare([e[2].sensorsteckplatz, e[2].sensorsteckplatzoben, e[2].sensorsteckplatzunten],
                ["Reinigungen pro Woche", "Reinigungen pro Tag", "Trockenlaufschutz pro Tag"])
        compare([e[2].sensorvalue1, e[2].sensorvalue2, e[2].sensorvaluet], ["r168", "r24", "t24"])
        // sensor 1 is slot index 0; the slot-7 entry shows index 6 and no label
        compare([e[3].sensorsteckplatz, e[3].sensorsteckplatzoben, e[3].sensorvalue1, e[3].sensorvalue2,
                 e[3].sensorvaluet, e[3].sensorid, e[3].sensorstatus, e[3].sensoralarmunten, e[3].sensoralarmoben],
                ["name0", "Sensor 1", "v1-0", "v2-0", "vt-0", 10, 0, "u0", "o0"])
        compare([e[9].sensorsteckplatz, e[9].sensorsteckplatzoben, e[9].sensorid], ["name6", " ", 16])
        // output 1 and socket 1 (output 7)
        compare([e[10].sensorsteckplatz, e[10].sensorsteckplatzoben, e[10].sensorvalue1, e[10].sensorvalue2,
                 e[10].sensorvaluet, e[10].sensorid, e[10].sensorstatus, e[10].sensoralarmunten, e[10].sensoralarmoben],
                ["out0", "Ausgang 1", "mid0", "top0", "bot0", 100, 0, "ein0", "aus0"])
        compare([e[16].sensorsteckplatzoben, e[16].listindexnumber], ["Steckdose 1", 13])
        compare(e[18].sensorsteckplatzoben, "Steckdose 3")
        // prechamber sensor present: prechamber level
        var st = { kvt_settings1: 16, kvt_peripherie_status: 1, filterlevel: "F", vorkammerlevel: "V", teichlevel: "T" }
        var d = Rules.devicePart(1, st, labels)
        compare([d[1].sensorsteckplatzoben, d[1].sensorvalue2], ["Vorkammer", "V"])
        // without filter control: three dashes whatever the levels
        st.kvt_settings1 = 0
        d = Rules.devicePart(1, st, labels)
        compare(d.length, 2)
        compare([d[1].sensorsteckplatzoben, d[1].sensorvalue1, d[1].sensorvalue2, d[1].sensorvaluet],
                ["Vorkammer", "---", "---", "---"])
    }

    // The rows of a shown window after an answer: the rows keep their places; a row the
    // answer no longer has keeps its place and labels, says the text and opens nothing
    // (no figures, no icons); an entry no row has comes at the end. `then`: the kinds and
    // numbers of the rows, "gone" marking the rows no longer reported.
    function test_keptRows_data() {
        return [
            { tag: "first answer: its entries in their order", rows: null, answer: [5, 16],
              then: ["4:0", "3:0", "2:0", "0:1", "0:2", "0:3", "0:4", "0:5", "0:6", "0:7", "1:7", "1:8", "1:9",
                     "1:10", "1:11", "1:12", "1:13", "1:14", "1:15"] },
            { tag: "same answer again", rows: [1, 16], answer: [1, 16],
              then: ["4:0", "3:0", "2:0", "0:1", "0:2", "0:3", "0:4", "1:7", "1:8", "1:9", "1:13", "1:14", "1:15"] },
            { tag: "statistics no longer reported (a row in the middle)", rows: [1, 16], answer: [1, 0],
              then: ["4:0", "3:0", "2:0 gone", "0:1", "0:2", "0:3", "0:4", "1:7", "1:8", "1:9", "1:13", "1:14", "1:15"] },
            { tag: "statistics reported anew: at the end", rows: [5, 0], answer: [5, 16],
              then: ["4:0", "3:0", "0:1", "0:2", "0:3", "0:4", "0:5", "0:6", "0:7", "1:7", "1:8", "1:9", "1:10",
                     "1:11", "1:12", "1:13", "1:14", "1:15", "2:0"] },
            { tag: "an answer without sensor 3 and socket 3", rows: [5, 0], answer: [5, 0], drop: ["0:3", "1:15"],
              then: ["4:0", "3:0", "0:1", "0:2", "0:3 gone", "0:4", "0:5", "0:6", "0:7", "1:7", "1:8", "1:9", "1:10",
                     "1:11", "1:12", "1:13", "1:14", "1:15 gone"] }
        ]
    }
    function test_keptRows(data) {
        var rows = data.rows === null ? [] : allEntries(data.rows[0], data.rows[1])
        var drop = data.drop || []
        var answer = allEntries(data.answer[0], data.answer[1]).filter(function (e) {
            return drop.indexOf(Rules.entryKey(e)) < 0
        })
        var kept = Rules.keptRows(rows, answer, "weg")
        compare(kept.map(function (e) {
            return e.listentrytype + ":" + e.listindexnumber + (e.itemclickable === 0 ? " gone" : "")
        }), data.then)
        for (var i = 0; i < kept.length; ++i) {
            var e = kept[i]
            if (e.itemclickable !== 0) {
                // a reported row is the answer's entry itself
                verify(answer.indexOf(e) >= 0)
                continue
            }
            var was = rows[i]
            compare([e.sensorsteckplatz, e.sensorsteckplatzoben, e.sensorsteckplatzunten],
                    [was.sensorsteckplatz, was.sensorsteckplatzoben, was.sensorsteckplatzunten])
            compare([e.sensorvalue1, e.sensorvalue2, e.sensorvaluet, e.sensoralarmunten, e.sensoralarmoben,
                     e.sensorid, e.sensorstatus], ["weg", " ", " ", " ", " ", 0, 0])
        }
        // a row no longer reported stays so at the next answer, and takes its entry again
        // when it is reported again
        if (data.rows !== null) {
            var again = Rules.keptRows(kept, rows, "weg")
            compare(again.length, kept.length)
            for (var k = 0; k < again.length; ++k)
                compare(Rules.entryKey(again[k]), Rules.entryKey(kept[k]))
        }
    }

    function out(s1, s2, extra) {
        var o = { settings1: s1, settings2: s2, stundenzaehler: "123:45", regelungDauer: "5 g",
                  regelungPause: "2 %", intervallDauer: "00:00:10 h:m:s", intervallPause: "01:00:00 h:m:s h:m:s",
                  regelungStart: "07:00", regelungEnde: "19:00", ausgangssignal: "80 %" }
        for (var k in extra)
            o[k] = extra[k]
        return o
    }

    function test_outputSummary_data() {
        return [
            { tag: "UVC", i: 0, o: out(8, 0), r: { oben: " ", mitte: "123 h", unten: " " } },
            { tag: "UVC without colon", i: 0, o: out(8, 0, { stundenzaehler: "17" }), r: { oben: " ", mitte: " h", unten: " " } },
            { tag: "feeder daily, grow, interval", i: 1, o: out(5, 524288 | 262144 | 128),
              r: { oben: "5 g/d", mitte: "00:00:10 | 01:00:00 h:m:s", unten: "2 %" } },
            { tag: "feeder interval feeder bit only", i: 1, o: out(5, 2097152), r: { oben: " ", mitte: "00:00:10 | 01:00:00 h:m:s", unten: " " } },
            { tag: "feeder grow without daily", i: 1, o: out(5, 262144), r: { oben: " ", mitte: " ", unten: " " } },
            { tag: "daylight time control", i: 2, o: out(6, 1024), r: { oben: "07:00", mitte: " ", unten: "19:00" } },
            { tag: "time control without daylight", i: 2, o: out(6, 0), r: { oben: " ", mitte: " ", unten: " " } },
            { tag: "pump on output 1", i: 0, o: out(3, 0), r: { oben: " ", mitte: "80 %", unten: " " } },
            { tag: "set-point regulation on output 2", i: 1, o: out(4 | 0x30000, 32768), r: { oben: " ", mitte: "80 %", unten: " " } },
            { tag: "pump on a socket", i: 6, o: out(3, 0), r: { oben: " ", mitte: " ", unten: " " } },
            { tag: "regulation on a socket keeps", i: 7, o: out(4, 32768), r: null },
            { tag: "regulation without set point keeps", i: 0, o: out(4, 0), r: null },
            { tag: "inactive keeps", i: 0, o: out(0, 0), r: null },
            { tag: "motor blanks", i: 0, o: out(1, 0), r: { oben: " ", mitte: " ", unten: " " } },
            { tag: "function from the low byte", i: 0, o: out(0x103, 0), r: { oben: " ", mitte: "80 %", unten: " " } }
        ]
    }
    function test_outputSummary(data) {
        compare(Rules.outputSummary(data.i, data.o), data.r)
    }

    function test_specialInfo_data() {
        return [
            { tag: "pause active", st: 2, kvt: 2048, hw: 32768, r: { text: 3, opacity: 1 } },
            { tag: "sensor error", st: 3, kvt: 2048, hw: 0, r: { text: 4, opacity: 1 } },
            { tag: "update", st: 1, kvt: 2048 | 1, hw: 32768, r: { text: 1, opacity: 1 } },
            { tag: "wifi module", st: 0, kvt: 0, hw: 32768, r: { text: 2, opacity: 1 } },
            { tag: "clean", st: 1, kvt: 1024, hw: 16384, r: { text: -1, opacity: 0 } }
        ]
    }
    function test_specialInfo(data) {
        compare(Rules.specialInfo(data.st, data.kvt, data.hw), data.r)
    }

    function flags(stop, clean, pump, feeder) {
        return { stop: stop, clean: clean, intensive: clean, rotate: clean, pump: pump, feeder: feeder }
    }

    function test_actionFlags_data() {
        var none = [0, 0, 0, 0, 0, 0, 0, 0, 0]
        var pump = [0, 0, 3, 0, 0, 0, 0, 0, 0]
        var feeder = [0, 5, 0, 0, 0, 0, 0, 0, 0]
        return [
            { tag: "Ruska from the start", type: 4, ro: false, kvt: 16, s1: none, after: flags(0, 0, 0, 0), list: false },
            { tag: "Vimo with a pump", type: 3, ro: false, kvt: 16, s1: pump, after: flags(1, 0, 1, 0), list: false },
            { tag: "Tako with a feeder", type: 7, ro: false, kvt: 16, s1: feeder, after: flags(1, 0, 0, 1), list: true },
            { tag: "Zenta with filter control", type: 5, ro: false, kvt: 16, s1: none, after: flags(1, 1, 0, 0), list: false },
            { tag: "FilterCtrl without filter control", type: 1, ro: false, kvt: 0, s1: pump, after: flags(1, 0, 1, 0), list: false },
            { tag: "read-only Zenta", type: 5, ro: true, kvt: 16, s1: feeder, after: flags(0, 0, 0, 0), list: false }
        ]
    }
    function test_actionFlags(data) {
        var f = Rules.initialFlags(data.type)
        // two bursts: the device part sees the outputs of the burst before
        for (var burst = 0; burst < 2; ++burst) {
            f = Rules.deviceFlags(f, data.type, data.ro, data.kvt, burst === 0 ? [] : data.s1)
            var r = Rules.outputFlags(f, data.ro, data.s1)
            f = r.flags
        }
        compare(f, data.after)
        compare(r.feederList, data.list)
    }

    // A read-only device that turns writable again gets its buttons back, the stop
    // button of every type included.
    function test_writableAgain() {
        var types = [0, 3, 5, 7]
        for (var t = 0; t < types.length; ++t) {
            var f = Rules.initialFlags(types[t])
            f = Rules.deviceFlags(f, types[t], true, 16, [3])
            f = Rules.outputFlags(f, true, [3]).flags
            compare(f.stop, 0)
            f = Rules.deviceFlags(f, types[t], false, 16, [3])
            f = Rules.outputFlags(f, false, [3]).flags
            compare(f.stop, 1, "type " + types[t])
            compare(f.pump, 1, "type " + types[t])
        }
    }

    function test_openTarget_data() {
        return [
            { tag: "Zenta sensor 3", n: 3, k: 0, type: 5, r: { screen: "SensorWindow", steckplatz: 3 } },
            { tag: "Zenta slot 7", n: 7, k: 0, type: 5, r: { screen: "SensorWindow", steckplatz: 7 } },
            { tag: "Lumba slot 7", n: 4, k: 0, type: 6, r: { screen: "SensorWindow", steckplatz: 7 } },
            { tag: "FilterCtrl slot 7", n: 4, k: 0, type: 1, r: { screen: "SensorWindow", steckplatz: 7 } },
            { tag: "Ruska slot 7", n: 5, k: 0, type: 4, r: { screen: "SensorWindow", steckplatz: 7 } },
            { tag: "Ruska sensor 4", n: 4, k: 0, type: 4, r: { screen: "SensorWindow", steckplatz: 4 } },
            { tag: "Vimo slot 7", n: 2, k: 0, type: 3, r: { screen: "SensorWindow", steckplatz: 7 } },
            { tag: "Tako slot 7", n: 3, k: 0, type: 7, r: { screen: "SensorWindow", steckplatz: 7 } },
            { tag: "Error sensor 1", n: 1, k: 0, type: 0, r: { screen: "SensorWindow", steckplatz: 1 } },
            { tag: "output 9", n: 15, k: 1, type: 5, r: { screen: "AktorInfoWindow", steckplatz: 9 } },
            { tag: "output 1", n: 7, k: 1, type: 3, r: { screen: "AktorInfoWindow", steckplatz: 1 } },
            { tag: "filter", n: 0, k: 3, type: 5, r: { screen: "FilterInfoWindow", steckplatz: 0 } },
            { tag: "device info", n: 0, k: 4, type: 5, r: { screen: "DeviceInfoWindow", steckplatz: 0 } },
            { tag: "statistics", n: 0, k: 2, type: 5, r: { screen: "", steckplatz: 0 } }
        ]
    }
    function test_openTarget(data) {
        compare(Rules.openTarget(data.n, data.k, data.type), data.r)
    }

    function test_progress() {
        var first = Rules.progressStep(false, 3, "5 min", "Rest ")
        verify(first.open)
        verify(!first.close)
        compare(first.percentText, "")
        var mid = Rules.progressStep(true, 42, "4 min", "Rest ")
        compare([mid.open, mid.close, mid.value, mid.percentText, mid.restText], [false, false, 42, "42 %", "Rest 4 min"])
        var done = Rules.progressStep(true, 101, "", "Rest ")
        compare([done.close, done.value], [true, 100])
    }

    function test_readFailed_data() {
        return [
            { tag: "answered", n: 0, atOnce: false, failed: false },
            { tag: "ended on purpose, read again at once", n: 1, atOnce: true, failed: false },
            { tag: "ended, nothing followed", n: 1, atOnce: false, failed: true },
            { tag: "twice in a row", n: 2, atOnce: true, failed: true }
        ]
    }
    function test_readFailed(data) {
        compare(Rules.readFailed(data.n, data.atOnce), data.failed)
    }

    // ---- overview ----

    // Whatever screen came before, the overview polls every enabled device: it leaves
    // single-device mode (a device window, also one left through its device form, set
    // it) before it resets the polling or fills its rows.
    function test_startCalls_data() {
        return [
            { tag: "start", prev: 0, calls: ["closeDevice", "startReadAllDevices", "resetDeviceState"] },
            { tag: "device form", prev: 7, calls: ["closeDevice", "startReadAllDevices", "resetDeviceState"] },
            { tag: "app settings", prev: 5, calls: ["closeDevice", "startReadAllDevices", "updateDeviceOverview"] },
            { tag: "app info", prev: 6, calls: ["closeDevice", "startReadAllDevices", "updateDeviceOverview"] },
            { tag: "device window", prev: 8, calls: ["closeDevice", "startReadAllDevices", "updateDeviceOverview"] },
            { tag: "event history", prev: 9, calls: ["closeDevice", "startReadAllDevices", "updateDeviceOverview"] },
            { tag: "Wi-Fi form", prev: 2, calls: ["closeDevice", "startReadAllDevices", "updateDeviceOverview"] },
            { tag: "overview", prev: 1, calls: ["closeDevice", "startReadAllDevices", "updateDeviceOverview"] }
        ]
    }
    function test_startCalls(data) {
        compare(Overview.startCalls(data.prev), data.calls)
    }

    function test_extendedTitle() {
        compare(Overview.extendedTitle("default", "Übersicht"), { title: "Übersicht", listName: "" })
        compare(Overview.extendedTitle("Teich Nord", "Übersicht"), { title: "Teich Nord", listName: "Teich Nord" })
    }

    // The title a screen takes back when a popup over it closes.
    function test_titleAfterPopup_data() {
        return [
            { tag: "extended, default list", screen: "ExtendedDeviceOverview.qml", list: "default", title: "Übersicht" },
            { tag: "extended, named list", screen: "ExtendedDeviceOverview.qml", list: "Teich Nord", title: "Teich Nord" },
            { tag: "extended, no list name", screen: "ExtendedDeviceOverview.qml", list: undefined, title: "Übersicht" },
            { tag: "standard, default list", screen: "DeviceOverview.qml", list: "default", title: "Übersicht" },
            { tag: "standard, named list", screen: "DeviceOverview.qml", list: "Teich Nord", title: "Übersicht" },
            { tag: "another screen", screen: "AppInfo.qml", list: "Teich Nord", title: "Teich Nord" }
        ]
    }
    function test_titleAfterPopup(data) {
        compare(Overview.titleAfterPopup(data.screen, data.list, "Übersicht"), data.title)
    }

    function test_statusIcon_data() {
        var d = "qrc:/png/icons_buttons/pngs/Icons_Buttons/"
        return [
            { tag: "busy alarm", w: 2, s: 5, app: 1, icon: d + "Zustand_Warnung_rot.png", busy: true, act: 1 },
            { tag: "warning", w: 1, s: 1, app: 1, icon: d + "Zustand_Warnung_gelb.png", busy: false, act: 1 },
            { tag: "ok from -1", w: 1, s: -1, app: 1, icon: d + "Zustand_Sensor_ok.png", busy: false, act: 1 },
            { tag: "unreachable", w: 0, s: 3, app: 1, icon: d + "WLAN-Kein-Empfang_rot.png", busy: false, act: 1 },
            { tag: "other edition", w: 0, s: 0, app: 0, icon: d + "WLAN-Kein-Empfang.png", busy: false, act: 1 },
            { tag: "connecting enabled", w: -1, s: 0, app: 1, icon: d + "WLAN-Kein-Empfang_rot.png", busy: true, act: 1 },
            { tag: "connecting disabled", w: -1, s: 0, app: 1, icon: d + "WLAN-Kein-Empfang_rot.png", busy: false, act: 0 }
        ]
    }
    function test_statusIcon(data) {
        compare(Overview.statusIcon(data.w, data.s, data.app), data.icon)
        compare(Overview.busyRunning(data.w, data.act), data.busy)
    }

    // What an overview row says in its status place: a PIN refusal from the overview
    // record, a read the device refused from its last answer, nothing for the rest.
    function test_statusWord_data() {
        return [
            { tag: "answered", pin: 0, answer: OrvaneEnums.DeviceAnswer_Answered, language: 0, word: "" },
            { tag: "nothing heard yet", pin: 0, answer: OrvaneEnums.DeviceAnswer_Unknown, language: 0, word: "" },
            { tag: "no answer (the row's icon says it)", pin: 0, answer: OrvaneEnums.DeviceAnswer_NoAnswer, language: 0, word: "" },
            { tag: "PIN refused", pin: 1, answer: OrvaneEnums.DeviceAnswer_PinRefused, language: 0, word: "Pin Error" },
            { tag: "read refused, German", pin: 0, answer: OrvaneEnums.DeviceAnswer_Refused, language: 0, word: "Abgelehnt" },
            { tag: "read refused, English", pin: 0, answer: OrvaneEnums.DeviceAnswer_Refused, language: 1, word: "Refused" },
            { tag: "read refused, Vietnamese", pin: 0, answer: OrvaneEnums.DeviceAnswer_Refused, language: 2, word: "B\u1ecb t\u1eeb ch\u1ed1i" },
            { tag: "read refused, French", pin: 0, answer: OrvaneEnums.DeviceAnswer_Refused, language: 3, word: "Refus\u00e9" },
            { tag: "read refused, Turkish", pin: 0, answer: OrvaneEnums.DeviceAnswer_Refused, language: 4, word: "Reddedildi" },
            { tag: "read refused, Dutch", pin: 0, answer: OrvaneEnums.DeviceAnswer_Refused, language: 5, word: "Geweigerd" }
        ]
    }
    function test_statusWord(data) {
        compare(Overview.statusWord(data.pin, data.answer, data.language), data.word)
    }

    function test_lampColor_data() {
        return [
            { tag: "1 code 0", lamp: 1, code: 0, c: "transparent" },
            { tag: "1 code 1", lamp: 1, code: 1, c: "black" },
            { tag: "1 code 2", lamp: 1, code: 2, c: "green" },
            { tag: "1 code 3", lamp: 1, code: 3, c: "darkgrey" },
            { tag: "1 code 4", lamp: 1, code: 4, c: "red" },
            { tag: "8 code 4", lamp: 8, code: 4, c: "darkgrey" },
            { tag: "5 code 9", lamp: 5, code: 9, c: "red" },
            { tag: "3 code -2", lamp: 3, code: -2, c: "black" }
        ]
    }
    function test_lampColor(data) {
        compare(Overview.lampColor(data.lamp, data.code), data.c)
    }

    function test_rowHeights() {
        compare(Overview.standardRowHeight(480, 800), 80)
        compare(Overview.standardRowHeight(800, 550), 100)
        compare(Overview.extendedRowHeight(480, 800), 160)
        compare(Overview.extendedRowHeight(800, 480), 120)
        compare(Overview.extendedRowHeight(600, 600), 150)
    }

    function near(a, b) {
        return Math.abs(a - b) < 0.01
    }

    // The worked example of the 480 x 800 window, and the landscape and 720 cases.
    function test_extendedGeometry() {
        var g = Overview.extendedGeometry(480, 160)
        compare([g.m, g.E], [8, 56])
        compare([g.checkBox.y, g.checkBox.y + g.checkBox.h], [8, 80])
        compare([g.settings.y, g.settings.y + g.settings.h], [80, 152])
        compare([g.title.x, g.title.x + g.title.w, g.title.h], [56, 320, 32])
        compare(g.timeStamp.x, 312)
        compare([g.up.x, g.up.x + g.up.w, g.up.y, g.up.y + g.up.h], [412, 472, 8, 48])
        compare([g.status.y, g.status.y + g.status.h], [48, 112])
        compare([g.down.y, g.down.y + g.down.h], [112, 152])
        compare([g.lamps.x, g.lamps.x + g.lamps.w, g.lamps.w], [56, 412, 356])
        verify(near(g.lamps.y, 138.67) && near(g.lamps.y + g.lamps.h, 156.44))
        verify(near(g.lampCellWidth, 37.78))
        var tops = [32, 49.78, 67.56, 85.33, 103.11, 120.89]
        for (var k = 0; k < 6; ++k)
            verify(near(g.lineTops[k], tops[k]), "line " + (k + 1))
        compare([g.nameCol.x, g.nameCol.w, g.v1Col.x, g.v1Col.w, g.v2Col.x, g.v2Col.w, g.vtCol.x, g.vtCol.w],
                [56, 24, 80, 120, 200, 96, 312, 168])
        compare(g.vtCol.x - (g.v2Col.x + g.v2Col.w), 16)
        compare([g.namePixel, g.linePixel, g.lampPixel], [30, 16, 14])
        compare(Overview.pinPixelSize(800), 27)
        var land = Overview.extendedGeometry(800, Overview.extendedRowHeight(800, 480))
        compare(land.linePixel, 12)
        verify(near(land.vtCol.x - (land.v2Col.x + land.v2Col.w), 78))
        var tall = Overview.extendedGeometry(480, Overview.extendedRowHeight(480, 720))
        compare([tall.L, tall.linePixel], [16, 14])
    }

    // The shared numbers the rules use by name agree with the controller's enums.
    function test_enumValues() {
        compare(Rules.KVTSettings1Enum_FilterControl, OrvaneEnums.KVTSettings1Enum_FilterControl)
        compare(Rules.KVTPeripherieStatusEnum_Sensor_Vk, OrvaneEnums.KVTPeripherieStatusEnum_Sensor_Vk)
        compare(Rules.KVTStatusEnum_UpdateAvailable, OrvaneEnums.KVTStatusEnum_UpdateAvailable)
        compare(Rules.KVTHardwareStatusEnum_WLAN_ModuleUpdate, OrvaneEnums.KVTHardwareStatusEnum_WLAN_ModuleUpdate)
        compare(Rules.AC_Funktion_Futterautomat, OrvaneEnums.AC_Funktion_Futterautomat)
        compare(Rules.AC_Modus_Feeder_DailyFeeding, OrvaneEnums.AC_Modus_Feeder_DailyFeeding)
        compare(Rules.AC_Modus_Zeitregelung_IntervallFeeder, OrvaneEnums.AC_Modus_Zeitregelung_IntervallFeeder)
        compare(Rules.DeviceTypeEnum_Tako, OrvaneEnums.DeviceTypeEnum_Tako)
    }
}
