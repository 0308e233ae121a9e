import QtQuick
import QtTest
import "qrc:/quellmoor/QuellmoorFilterRules.js" as Filter
import "qrc:/sensor/TableRules.js" as Table
import "qrc:/setup/AddDeviceRules.js" as DeviceForm
import "qrc:/editors/TimeRules.js" as Time
import "qrc:/editors/DigitRules.js" as Digits
import "qrc:/editors/TextRules.js" as Texts
import "qrc:/editors/EditorModes.js" as Modes

// The times and numbers a user enters in either shell, as one table: what each entry
// sends of what was typed or turned (worked out by hand), or that it sends nothing and
// why. No entry sends another value than the one entered: a digit too many, a value
// beyond what the device keeps or finer than it keeps is refused visibly, never cut.
TestCase {
    name: "EntryRules"

    readonly property var m: Modes.M

    // What an entry makes of its input, as a short text.
    function outcome(entry, input) {
        switch (entry) {
        case "refill": {
            // the filter line's refill field: the text sent as mm:ss (the device's seconds)
            var r = Filter.refillEntry(input)
            return r.seconds < 0 ? "refused" : r.text + " = " + r.seconds + " s"
        }
        case "factor": {
            // a factor of the temperature correction table: its byte, in tenths
            var b = Table.factorByte(input)
            return b === -1 ? "refused: above 25.5" : b === -2 ? "refused: finer than tenths" : "byte " + b
        }
        case "port":
            // the device form's port field takes every key; the controller judges the port
            return DeviceForm.portPattern.test(input) ? "taken as typed" : "key not taken"
        case "address": {
            // the device form's address field takes every digit and dot; the save judges it
            if (!DeviceForm.addressPattern.test(input))
                return "key not taken"
            var refusal = DeviceForm.checkSave({ address: input, name: "Pond", dyndns: "", port: "30000", pin: "" })
            return refusal === null ? "saved as typed" : "refused: " + refusal.reason
        }
        case "filter port": {
            // the filter line's add form: five digits, a longer text cut and said
            var t = Filter.takeInput("port", input)
            return t.text + (t.cut ? ", cut and said" : "")
        }
        case "digits": {
            // the digit picker after a digit was moved: the value it shows and a save sends
            var d = Digits.recalculate(input.digits, 1, input.max, input.moved, Digits.lowerOf(input.min, 1))
            return "shows " + d.value + ", saves " + Digits.clampForSave(d.value, input.min, input.max)
        }
        case "time": {
            // the time dial: the call of a save, or why it sends nothing
            var why = Time.refusal(input.mode, input.t, input.st, input.fw)
            if (why !== "")
                return "refused: " + why
            var calls = Time.save(input.mode, input.t, input.st, input.fw)
            return calls[0].slot + "(" + calls[0].args.join(", ") + ")"
        }
        case "service": {
            // the text editor's service modes: slot, blank and number taken whole
            var c = Texts.save(input.mode, input.text, {})
            if (c === null)
                return "refused: " + Texts.serviceRefusal(input.mode, input.text)
            return c[0].slot + "(" + c[0].args.join(", ") + ")"
        }
        }
        return "unknown entry"
    }

    function hms(h, mi, s) { return { h: h, m: mi, s: s } }

    function test_entries_data() {
        return [
            // the refill field: four digits are mm:ss, the colon form as before, anything
            // not whole is refused
            { tag: "refill 0130", entry: "refill", input: "0130", expected: "01:30 = 90 s" },
            { tag: "refill 01:30", entry: "refill", input: "01:30", expected: "01:30 = 90 s" },
            { tag: "refill 1:5", entry: "refill", input: "1:5", expected: "01:05 = 65 s" },
            { tag: "refill 5:", entry: "refill", input: "5:", expected: "05:00 = 300 s" },
            { tag: "refill empty: stop", entry: "refill", input: "", expected: "00:00 = 0 s" },
            { tag: "refill 130", entry: "refill", input: "130", expected: "refused" },
            { tag: "refill 0190", entry: "refill", input: "0190", expected: "refused" },
            { tag: "refill 01:305", entry: "refill", input: "01:305", expected: "refused" },

            // correction factors: tenths, up to 25.5
            { tag: "factor 1.2", entry: "factor", input: "1.2", expected: "byte 12" },
            { tag: "factor 2,5", entry: "factor", input: "2,5", expected: "byte 25" },
            { tag: "factor 1.25", entry: "factor", input: "1.25", expected: "refused: finer than tenths" },
            { tag: "factor 25.6", entry: "factor", input: "25.6", expected: "refused: above 25.5" },

            // ports
            { tag: "port 30000", entry: "port", input: "30000", expected: "taken as typed" },
            { tag: "port 300001", entry: "port", input: "300001", expected: "taken as typed" },
            { tag: "filter port 300001", entry: "filter port", input: "300001", expected: "30000, cut and said" },
            { tag: "address 10.0.0.25", entry: "address", input: "10.0.0.25", expected: "saved as typed" },
            { tag: "address 10.0.0.256", entry: "address", input: "10.0.0.256", expected: "refused: incomplete" },
            { tag: "address 1.2.3.4.5", entry: "address", input: "1.2.3.4.5", expected: "refused: incomplete" },

            // the digit picker of a value from 3 to 100 (cleaning duration)
            { tag: "digits 12 to 2", entry: "digits", input: { digits: [0, 0, 0, 0, 2], moved: 4, min: 3, max: 100 },
              expected: "shows 3, saves 3" },
            { tag: "digits 12 to 42", entry: "digits", input: { digits: [0, 0, 0, 4, 2], moved: 4, min: 3, max: 100 },
              expected: "shows 42, saves 42" },
            { tag: "digits 0 of 0 to 720", entry: "digits", input: { digits: [0, 0, 0, 0, 0], moved: 5, min: 0, max: 720 },
              expected: "shows 0, saves 0" },

            // the time dial
            { tag: "interval pause 2:16:31", entry: "time",
              input: { mode: m.Intervallzeit, t: hms(2, 16, 31), st: { zeit2: 20 }, fw: 200 },
              expected: "writeAktorRegelungIntervallPauseSekundenDauer(8191, 20)" },
            { tag: "interval pause 2:16:32", entry: "time",
              input: { mode: m.Intervallzeit, t: hms(2, 16, 32), st: { zeit2: 20 }, fw: 200 },
              expected: "refused: pauseSeconds" },
            { tag: "interval pause 3:00:00 in minutes", entry: "time",
              input: { mode: m.Intervallzeit, t: hms(3, 0, 0), st: { zeit2: 20 }, fw: 200 },
              expected: "writeAktorRegelungIntervallPauseDauer(180, 20)" },
            { tag: "phase 2 pause 3:00:30", entry: "time",
              input: { mode: m.MultiIntervallzeitP2, t: hms(3, 0, 30), st: { zeit2: 20 }, fw: 200 },
              expected: "refused: pauseSeconds" },
            { tag: "run-in 18:12:15", entry: "time",
              input: { mode: m.Vorlaufzeit, t: hms(18, 12, 15), st: { zeit2: 5 }, fw: 200 },
              expected: "writeAktorRegelungVorlaufNachlauf(65535, 5)" },
            { tag: "run-on 18:12:16", entry: "time",
              input: { mode: m.Nachlaufzeit, t: hms(18, 12, 16), st: { zeit2: 5 }, fw: 200 },
              expected: "refused: runTimeTooLong" },
            { tag: "daily test alarm 23:59", entry: "time",
              input: { mode: m.AllgemeinAlarmTaglTestUhrzeit, t: hms(23, 59, 0), st: {}, fw: 200 },
              expected: "writeTestAlarmUhrzeit(5947)" },
            { tag: "daily test alarm 24:00", entry: "time",
              input: { mode: m.AllgemeinAlarmTaglTestUhrzeit, t: hms(24, 0, 0), st: {}, fw: 200 },
              expected: "refused: timeOfDay" },
            { tag: "regulation start 12:60 is 13:00", entry: "time",
              input: { mode: m.AktorRegelungsstartzeit, t: hms(12, 60, 0), st: { zeit2: 0 }, fw: 200 },
              expected: "writeAktorRegelungStartStop(780, 0)" },
            { tag: "set-point pause 0:05:30", entry: "time",
              input: { mode: m.AktorPausenzeit, t: hms(0, 5, 30), st: { setPoint: true, zeit2: 60 }, fw: 200 },
              expected: "writeAktorRegelungPauseDauer(330, 60)" },
            { tag: "set-point pause with an hour", entry: "time",
              input: { mode: m.AktorPausenzeit, t: hms(1, 5, 30), st: { setPoint: true, zeit2: 60 }, fw: 200 },
              expected: "refused: setPointPauseHours" },
            { tag: "output on for 1:30", entry: "time",
              input: { mode: m.ManuellEin, t: hms(0, 1, 30), st: {}, fw: 200 },
              expected: "on_AktorEinFuer_pushButton_clicked(90)" },

            // the service texts: the number whole, or nothing
            { tag: "temperature point 1 0800", entry: "service", input: { mode: m.SendO2SocketCmdTempLow, text: "1 0800" },
              expected: "on_sendActionCommand_clicked(42, 268436256)" },
            { tag: "temperature point 1 70000", entry: "service", input: { mode: m.SendO2SocketCmdTempLow, text: "1 70000" },
              expected: "refused: serviceSlotNumber" },
            { tag: "calibration point 17", entry: "service", input: { mode: m.SendO2SocketCmd0P, text: "17" },
              expected: "refused: serviceSlotOnly" }
        ]
    }

    function test_entries(data) {
        compare(outcome(data.entry, data.input), data.expected)
    }
}
