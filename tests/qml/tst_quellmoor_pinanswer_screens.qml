import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's screens that wait for the filter's data, for a filter whose PIN was
// changed on the filter (it answers every request "$PinError$"), by taps in the real
// filter-line shell with the real controller and a simulated drum filter. The refusal is
// the filter's answer: the history's indicator stops on it and the screen names the PIN,
// not an empty page ("Keine Einträge empfangen"); the filter's details name it below
// their values, also when a refresh there ends on it at once. No screen says that the
// filter does not answer. The shell's refresh timer, which ends a wait unanswered, is
// held: nothing but the filter's answer can end a wait, however long a busy machine
// takes. The texts are the German ones, written out here.
TestCase {
    id: testCase

    name: "QuellmoorPinAnswerScreens"
    when: windowShown

    property var shell: null
    property var lib: null
    // shells taken down stay referenced until deleted (see TestShell.qml, takenDown)
    property var takenDown: []

    readonly property string pinLine: "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
    readonly property string noEntries: "Keine Einträge empfangen.\nErneuter Versuch ..."
    readonly property string noAnswer: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen."

    function savedDevices() {
        var list = []
        var collect = function(device, fw, index, size) { list[index] = device }
        lib.addDeviceToOverviewList.connect(collect)
        lib.setSavedDevicesToList()
        lib.addDeviceToOverviewList.disconnect(collect)
        return list
    }

    function reads() {
        return simHarness.commands(0).length
    }

    function keepShot(name) {
        waitForRendering(shell.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/" + name + ".png")
    }

    function shownText(text) {
        return Taps.itemInWindow(shell, text) !== null
    }

    function init() {
        simHarness.stopAll()
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        lib = shell.controller
        verify(simHarness.holdWaitGuard(lib, true))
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
            simHarness.holdWaitGuard(lib, false)
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
        simHarness.stopAll()
    }

    // The filter's status screen, opened and read.
    function openStatus() {
        Taps.tapShown(testCase, shell, "Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 20000)
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 20000)
        tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // The PIN is changed on the filter and the user opens its history: the page's read
    // is refused for the PIN. The indicator stops and the screen names the PIN, never an
    // empty page. Back on the filter's details, the PIN is named there too; a refresh
    // there ends on the refusal (the shell's refresh timer is held) and still names it.
    function test_historyAndDetailsNameThePin() {
        openStatus()
        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        Taps.tapShown(testCase, shell, "Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 20000)
        var history = shell.shellStack.currentItem
        tryVerify(function () { return shownText(pinLine) }, 60000, "the history names the PIN")
        compare(Taps.itemInWindow(shell, pinLine).objectName, "emptyNotice", "said on the empty page")
        keepShot("quellmoor_pinanswer_history")
        compare(history.indicatorRunning, false)
        verify(reads() >= 1, "the filter was read")
        verify(!shownText(noEntries), "said: no entries")
        verify(!shownText(noAnswer), "said: no answer")

        Taps.tapBar(testCase, shell, "backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 20000)
        tryVerify(function () { return shownText(pinLine) }, 30000, "the details name the PIN")
        compare(Taps.itemInWindow(shell, pinLine).objectName, "readNotice", "said below the values")
        keepShot("quellmoor_pinanswer_details")

        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "homeButton")
        tryVerify(function () { return reads() >= 1 }, 30000, "the filter was read again")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(shownText(pinLine), "the details name the PIN")
        verify(!shownText(noAnswer), "said: no answer")
        compare(shell.currentScreen, "QuellmoorFilterDetailsWindow.qml")
    }

    // The filter's sensors and alarm parameters, opened from its details once the PIN
    // was changed on the filter: their values cannot come, and the screen names the PIN
    // below them instead of showing empty values without a word.
    function test_valueScreensNameThePin_data() {
        return [
            { tag: "sensors", button: "Sensoren", file: "QuellmoorSensorWindow.qml" },
            { tag: "alarm parameters", button: "Alarm Parameter", file: "QuellmoorFilterAlarmParameter.qml" }
        ]
    }
    function test_valueScreensNameThePin(data) {
        openStatus()
        simHarness.setPin(0, "4711")
        Taps.tapShown(testCase, shell, "Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 20000)
        tryVerify(function () { return shownText(pinLine) }, 60000, "the history names the PIN")
        Taps.tapBar(testCase, shell, "backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 20000)
        Taps.tapShown(testCase, shell, data.button)
        tryCompare(shell, "currentScreen", data.file, 20000)
        tryVerify(function () { return shownText(pinLine) }, 30000, "the screen names the PIN")
        compare(Taps.itemInWindow(shell, pinLine).objectName, "readNotice", "said below the values")
        keepShot("quellmoor_pinanswer_" + data.tag.replace(" ", "_"))
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(!shownText(noAnswer), "said: no answer")
    }
}

