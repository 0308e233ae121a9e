import QtQuick
import "AnswerRules.js" as Answers

// What a screen takes of the opened device's last answer (the shell's `openedAnswer`), the
// one way every screen that reads hears it:
// - `stands(answer)`: the device's answer when the screen was made (shown or shown again)
//   was a refusal of its PIN or of the read, or no answer: the screen says it at once, as
//   it stands, and no wait of its own ends on it (its own read is still owed). Told once,
//   after the screen's own start (whatever that showed of the controller's records).
// - `waitEnded(answer)`: the device refused its PIN or the read, or left the read
//   unanswered, while the screen is live: the screen's wait ends on it and it says it.
// - `answered(answer)`: any other answer while the screen is live (what the screen said
//   of a refusal or a silence goes; `AnswerRules.pinTaken` tells whether the PIN was taken).
// A screen taken off the stack (`live` false) hears nothing more.
QtObject {
    id: watch

    // the screen's `live` (ShellScreen): false once the navigation stack removed it
    property bool live: true
    // the device's last answer the screen watches (the shell's DeviceAnswer)
    property DeviceAnswer source: mainWindow.openedAnswer

    signal stands(int answer)
    signal waitEnded(int answer)
    signal answered(int answer)

    // Tells the answer that stands, when it is one a screen says.
    function tellStanding() {
        if (watch.live && watch.source !== null && Answers.endsWait(watch.source.answer))
            watch.stands(watch.source.answer)
    }

    // (after the screen's own Component.onCompleted, which may show what the controller
    // holds and so end what a notice said; a screen gone by then hears nothing)
    Component.onCompleted: Qt.callLater(function () { if (watch) watch.tellStanding() }) // qmllint disable type

    readonly property Connections link: Connections {
        target: watch.source
        enabled: watch.live

        function onCame(answer) {
            if (Answers.endsWait(answer))
                watch.waitEnded(answer)
            else
                watch.answered(answer)
        }
    }
}
