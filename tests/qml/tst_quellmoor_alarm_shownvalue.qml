import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's "Alarm Einstellungen": the user deletes E-Mail 1, the field empties on
// the tap, and the filter does not take it (refused, refused for the PIN, or no answer),
// its answer held until the user has stayed or left the screen. Afterwards the field shows
// the address the simulated filter still holds, whether the screen stayed shown or was
// opened again, and the user was told once. Real shell, real controller, by taps.
TestCase {
    id: testCase

    name: "QuellmoorAlarmShownValue"
    when: windowShown

    property var shell: null
    property var lib: null
    // shells taken down stay referenced until deleted (see TestShell.qml, takenDown)
    property var takenDown: []
    // how often the alarm screen's notice came up since the case began
    property int noticesShown: 0

    readonly property string deviceAddress: "teich@example.org"
    readonly property string deleteWrite: "$emas$$e1$$ws$$sc$"

    SignalSpy { id: fates; signalName: "commandFate" }

    function count(entry) {
        return simHarness.commands(0).filter(function (c) { return c === entry }).length
    }

    function savedDevices() {
        var list = []
        var collect = function(device, fw, index, size) { list[index] = device }
        lib.addDeviceToOverviewList.connect(collect)
        lib.setSavedDevicesToList()
        lib.addDeviceToOverviewList.disconnect(collect)
        return list
    }

    // (a screen taken down since has no notice)
    function noteShown(screen) {
        if (screen && screen.notice && screen.notice.shown)
            ++noticesShown
    }

    function tapAlarmButton() {
        Taps.tapShown(testCase, shell, "Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 20000)
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "quellmoorAlarmWindow")
        screen.notice.shownChanged.connect(function () { testCase.noteShown(screen) })
        return screen
    }

    // "Filter Übersicht", the filter "Sim 1" (opened and read), then "Alarm Einstellungen".
    function openAlarm() {
        Taps.tapShown(testCase, shell, "Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 20000)
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 20000)
        tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return tapAlarmButton()
    }

    function init() {
        noticesShown = 0
        simHarness.stopAll()
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        lib = shell.controller
        fates.target = lib
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        var old = savedDevices()
        for (var i = 0; i < old.length; ++i)
            lib.removeDeviceFromSettings(old[i]["devicename"])
        lib.addDeviceToSettings("127.0.0.1", "Sim 1", "", String(ports[0]), "1234", false, false, "")
        shell.startUp()
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 20000)
    }

    function cleanup() {
        AppStyle.language = 0
        if (shell) {
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
        simHarness.stopAll()
    }

    // the device's answer to the delete ("" none: the link idles out)
    function test_deleteNotTaken_data() {
        return [
            { tag: "refused, stayed", answer: "$ER$", left: false },
            { tag: "refused, left and came back", answer: "$ER$", left: true },
            { tag: "PIN refused, stayed", answer: "$PinError$", left: false },
            { tag: "PIN refused, left and came back", answer: "$PinError$", left: true },
            { tag: "unanswered, stayed", answer: "", left: false },
            { tag: "unanswered, left and came back", answer: "", left: true }
        ]
    }

    function test_deleteNotTaken(data) {
        var screen = openAlarm()
        tryCompare(screen, "email1Text", deviceAddress, 20000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$emas$$e1$", data.answer)
        simHarness.holdAnswers(0, true, "$emas$")
        fates.clear()
        Taps.tapItem(testCase, shell, Taps.findNamed(screen, "delete1"), "delete1")
        // emptied on the tap
        compare(screen.email1Text, "")
        tryVerify(function () { return count(deleteWrite) === 1 }, 20000, "the delete went out")
        if (data.left) {
            tryVerify(function () { return shell.screenSettling !== true }, 30000, "the screen settled")
            Taps.tapBar(testCase, shell, "backButton")
            tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        }
        compare(fates.count, 0, "the filter had not answered yet")
        simHarness.releaseAnswers(0)
        tryCompare(fates, "count", 1, 30000)
        verify(fates.signalArguments[0][0].fate !== "accepted")
        if (data.left) {
            // the shell says it; then the user comes back to the screen
            var told = shell.commandNoticePopup
            tryCompare(told, "opened", true, 30000)
            var ok = Taps.itemWithText(told.contentItem, "Ok")
            verify(ok !== null, "the notice's OK")
            mouseClick(ok)
            tryCompare(told, "visible", false, 30000)
            screen = tapAlarmButton()
        } else {
            tryCompare(screen.notice, "shown", true, 30000)
        }
        // the field shows what the filter holds, as its bytes say
        tryCompare(screen, "email1Text", deviceAddress, 20000)
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$emas$") === 0 }), [deleteWrite])
        compare(fates.count, 1)
        // told once: by the screen that stayed, or by the shell (the screen opened again
        // says nothing of it)
        compare(noticesShown, data.left ? 0 : 1)
    }
}
