import QtQuick
import "AnswerRules.js" as Answers

// The last answer of one device (the opened one: `deviceName`), as the controller keeps
// it (deviceAnswer, deviceAnswerChanged): `answer` is its kind (OrvaneEnums.DeviceAnswer_*),
// taken from the controller when the name changes and kept by its signal; `came` is
// emitted at each word of the controller on this device (a change of kind, and a PIN
// refusal, refused or unanswered read given again: a wait ends on it). `since` is the
// controller's time of the kind (-1 for none).
QtObject {
    id: piece

    property var controller: null
    property string deviceName: ""
    readonly property int answer: priv.answer
    readonly property bool pinRefused: Answers.pinRefused(priv.answer)
    readonly property bool refused: Answers.refused(priv.answer)
    readonly property bool noAnswer: Answers.noAnswer(priv.answer)
    readonly property double since: priv.since

    signal came(int answer)

    // Takes the device's kind from the controller (the name or the controller changed).
    function takeFromController() {
        var known = piece.controller !== null && piece.deviceName !== ""
        priv.answer = known ? piece.controller.deviceAnswer(piece.deviceName) : 0
        priv.since = known ? piece.controller.deviceAnswerSince(piece.deviceName) : -1
    }

    onControllerChanged: takeFromController()
    onDeviceNameChanged: takeFromController()

    readonly property QtObject state: QtObject {
        id: priv

        property int answer: 0
        property double since: -1
    }

    readonly property Connections link: Connections {
        target: piece.controller
        ignoreUnknownSignals: true

        function onDeviceAnswerChanged(deviceName, answer) {
            if (String(deviceName) !== piece.deviceName)
                return
            priv.answer = answer
            priv.since = piece.controller.deviceAnswerSince(piece.deviceName)
            piece.came(answer)
        }
    }
}
