import QtQuick
import "taps.js" as Taps

// The device window and its output screen with the device refusing the PIN, refusing
// the read or not answering (AnswerScreensCase.qml).
AnswerScreensCase {
    id: answerScreens

    name: "AnswerScreens"

    // what the device window says where its words differ
    readonly property var deviceWindowTexts: ({ noAnswer: "Verbindung fehlgeschlagen..." })

    function test_answer_data() {
        return rowsFor([
            { screen: "device window", texts: deviceWindowTexts },
            { screen: "output screen" }
        ])
    }

    // The device window shown while a fault stands says it at once (within 2 s, sooner
    // than a read of its own could), from the device's last answer: returned to by Back
    // from the output's timer table, which said it (the output screen slowed the polling
    // to 90 s), and opened from the overview once the overview's read went unanswered.
    // The device's next answer takes the word away.
    function test_shownAgain_data() {
        return [
            { tag: "back from the timer table, PIN", way: "back", kind: "pin" },
            { tag: "back from the timer table, read refused", way: "back", kind: "refused" },
            { tag: "back from the timer table, no answer", way: "back", kind: "noAnswer" },
            { tag: "opened from the overview, no answer", way: "overview", kind: "noAnswer" }
        ]
    }

    function test_shownAgain(data) {
        startDevice()
        var row = { screen: "device window", kind: data.kind, texts: deviceWindowTexts }
        if (data.way === "back") {
            var table = openScreen({ screen: "timer table", kind: data.kind, before: true })
            tryVerify(function () { return Taps.itemWithText(table, said[data.kind]) !== null }, 60000,
                      "the timer table's band says it")
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
            var window = shell.shellStack.currentItem
            Taps.tapBar(answerScreens, shell, "backButton")
            tryVerify(function () { return nestedItem("TimerTableWindow.qml") === null && outputItem() !== null },
                      20000, "back on the output screen")
            Taps.tapBar(answerScreens, shell, "backButton")
            tryVerify(function () {
                return shell.currentScreen === "ZentaWindow.qml" && shell.shellStack.currentItem !== window
                        && outputItem() === null
            }, 20000, "the device window shown again")
        } else {
            silentOnOverview()
            openDevice()
        }
        tryVerify(function () { return saying(row) !== null }, 2000, "said at once")
        checkCleared(row, "shown again")
    }
}
