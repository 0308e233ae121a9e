import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/settings/AlarmSettingsRules.js" as Alarm

// The alarm screens' rule of both shells for the device's refusal of its saved PIN:
// when it is said.
TestCase {
    name: "AlarmPinRules"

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

    // The default alarm screen's words for the device's last answer: a refusal of the PIN
    // or of the read and a read left unanswered, each ending a refresh's wait and said
    // then, without a wait once until the device sends its data again; an answer says
    // nothing.
    function test_answerNotice_data() {
        var pin = OrvaneEnums.DeviceAnswer_PinRefused
        var refused = OrvaneEnums.DeviceAnswer_Refused
        var silent = OrvaneEnums.DeviceAnswer_NoAnswer
        return [
            { tag: "PIN, a refresh waits", answer: pin, waiting: true, said: true, out: "pinRefused" },
            { tag: "read refused, a refresh waits", answer: refused, waiting: true, said: false, out: "readRefused" },
            { tag: "no answer, a refresh waits", answer: silent, waiting: true, said: true, out: "noAnswer" },
            { tag: "read refused, nothing waits, not said yet", answer: refused, waiting: false, said: false,
              out: "readRefused" },
            { tag: "no answer, nothing waits, said since the last data", answer: silent, waiting: false, said: true,
              out: "" },
            { tag: "answered", answer: OrvaneEnums.DeviceAnswer_Answered, waiting: true, said: false, out: "" },
            { tag: "nothing heard", answer: OrvaneEnums.DeviceAnswer_Unknown, waiting: true, said: false, out: "" }
        ]
    }
    function test_answerNotice(d) {
        compare(Alarm.answerNotice(d.answer, d.waiting, d.said), d.out)
    }
    // A recipient row put back after a write the device did not take takes the device's
    // text alone; every row takes it when the screen is opened (0).
    function test_takesRow_data() {
        return [
            { tag: "opened: e-mail 1", only: 0, index: 1, out: true },
            { tag: "opened: mobile 6", only: 0, index: 9, out: true },
            { tag: "e-mail 1 put back: e-mail 1", only: 1, index: 1, out: true },
            { tag: "e-mail 1 put back: e-mail 2", only: 1, index: 2, out: false },
            { tag: "mobile 2 put back: e-mail 1", only: 5, index: 1, out: false }
        ]
    }
    function test_takesRow(d) {
        compare(Alarm.takesRow(d.only, d.index), d.out)
    }
}
