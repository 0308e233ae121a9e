import QtQuick
import QtTest
import "qrc:/settings/AlarmSettingsRules.js" as Alarm

// The alarm screens' rule of both shells for the device's refusal of its saved PIN:
// which overview record says it, and when it is said.
TestCase {
    name: "AlarmPinRules"

    function test_pinRefusedRecord_data() {
        return [
            { tag: "the opened device, refused", device: { devicename: "Teich", pinstatus: 1 }, out: true },
            { tag: "the opened device, taken", device: { devicename: "Teich", pinstatus: 0 }, out: false },
            { tag: "another device, refused", device: { devicename: "Teich 2", pinstatus: 1 }, out: false },
            { tag: "a record without a PIN state", device: { devicename: "Teich" }, out: false }
        ]
    }
    function test_pinRefusedRecord(d) {
        compare(Alarm.pinRefusedRecord(d.device, "Teich"), d.out)
    }

    // The refusal ends a refresh's wait and is said then, every time; without a wait it
    // is said once until the device sends its data again.
    function test_pinAnswer_data() {
        return [
            { tag: "ends a refresh's wait", waiting: true, said: false, out: "pinRefused" },
            { tag: "ends a refresh's wait, said before", waiting: true, said: true, out: "pinRefused" },
            { tag: "nothing waits, not said yet", waiting: false, said: false, out: "pinRefused" },
            { tag: "nothing waits, said since the last data", waiting: false, said: true, out: "" }
        ]
    }
    function test_pinAnswer(d) {
        compare(Alarm.pinAnswer(d.waiting, d.said), d.out)
    }
}
