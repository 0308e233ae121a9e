import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// A device settings import that the user ends while it runs, by taps in the real shell
// with the real controller and a simulated multi-purpose controller that takes 100 ms for
// each answer, with the writes it received counted: the device window's gear, "Einstellungen
// laden/speichern", an export "bk", then its import, and after 20 writes Back, the
// progress's own "Abbrechen" or Home. No write goes out after the step; the user is told
// once, over the screen then shown, how many writes went out (and were confirmed) and how
// many did not. The texts are the German ones.
TestCase {
    id: testCase

    name: "SettingsImportStopTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    property string extension: ""

    // The import's writes of the file "bk": 6 sensor slots of 11 writes, 9 outputs of 42
    // without their 16 timer entries each (the timer table was never read, so none of
    // them holds a time and none is sent), 22 of the device itself, and one more for the
    // level sensor in slot 5: 66 + 234 + 22 + 1.
    readonly property int importWrites: 323

    SignalSpy { id: noticeOpens; signalName: "opened" }

    // A button of the bars, tapped once the window takes taps, as soon as it shows at a
    // finger's size.
    function tapBar(name) {
        tryVerify(function () { return Taps.takesTaps(shell) }, 30000, "the window takes taps")
        Taps.tapBarShown(testCase, shell, name)
    }

    // The writes the device received.
    function writes() {
        return simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm") === 0 || c.indexOf("$emas") === 0 })
    }

    // The notice over the shown screen says `text`; its OK closes it.
    function noticeSays(text, shot) {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 120000)
        compare(notice.message, text)
        verify(Taps.itemInWindow(shell, text) !== null, "the notice shows its text")
        if (shot !== undefined)
            grabImage(shell.contentItem).save(screenshotDir + "/" + shot + ".png")
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
    }

    function openDevice() {
        if (shell.currentScreen !== "DeviceOverview.qml")
            tapBar("homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        Taps.openDeviceWindow(testCase, shell, "Sim 1")
    }

    // The device window's gear, "Einstellungen laden/speichern".
    function openSettingsFiles() {
        tapBar("settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true)
        Taps.tapShown(testCase, shell, "Einstellungen laden/speichern")
        tryCompare(shell, "currentScreen", "DeviceSettingsLoadSave.qml")
        return shell.shellStack.currentItem
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        noticeOpens.target = shell.shellItems.storeNoticePopup

        // the file the cases load: the device's settings exported as "bk"
        openDevice()
        var screen = openSettingsFiles()
        extension = screen.dateiendung
        Taps.tapShown(testCase, shell, "Speichern / Exportieren\nGeräteeinstellungen")
        tryCompare(screen.exportPopup, "opened", true)
        mouseClick(screen.nameField)
        tryVerify(function () { return screen.nameField.activeFocus })
        screen.nameField.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("b")
        keyClick("k")
        Taps.tapShown(testCase, shell, "Ok")
        noticeSays("Einstellungen gespeichert als „bk" + extension + "“.")
    }

    function cleanupTestCase() {
        simHarness.setFaultMode(0, "None")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function test_stoppedImportIsTold_data() {
        return [
            { tag: "Back", screen: "ZentaWindow.qml" },
            { tag: "Abbrechen", screen: "DeviceSettingsLoadSave.qml" },
            { tag: "Home", screen: "DeviceOverview.qml" }
        ]
    }

    function test_stoppedImportIsTold(data) {
        simHarness.setFaultMode(0, "None")
        openDevice()
        var screen = openSettingsFiles()
        simHarness.clearRequests(0)
        simHarness.setSlowAnswerDelay(0, 100)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        Taps.tapShown(testCase, shell, "Laden / Importieren\nGeräteeinstellungen")
        tryCompare(screen.importPopup, "opened", true)
        Taps.tapShown(testCase, shell, "bk" + extension)
        tryCompare(screen.progressPopup, "opened", true)
        tryVerify(function () { return writes().length >= 20 }, 60000, "20 writes went out")
        noticeOpens.clear()
        if (data.tag === "Back")
            tapBar("backButton")
        else if (data.tag === "Home")
            tapBar("homeButton")
        else
            Taps.tapText(testCase, shell, screen.progressPopup.contentItem, "Abbrechen")
        tryCompare(shell, "currentScreen", data.screen, 20000)

        // once the write on its way is answered, the notice over the screen shown says how
        // far the import got: what the device received was confirmed, the rest not sent
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        var sent = writes().length
        verify(sent >= 20 && sent < importWrites, sent + " writes")
        noticeSays("Laden abgebrochen: " + sent + " von " + importWrites + " Einstellungen wurden gesendet und "
                   + "von der Steuerung bestätigt; " + (importWrites - sent) + " wurden nicht gesendet. Die Steuerung "
                   + "hat nur einen Teil der Einstellungen der Datei übernommen.", "settingsimport_stopped_" + data.tag)
        compare(shell.currentScreen, data.screen)
        compare(noticeOpens.count, 1)

        // nothing more goes out of it, and nothing more is said: the device is read again
        // on the refresh (from the device window that Back leads to, where the settings
        // file screen has none) and answers
        simHarness.setFaultMode(0, "None")
        if (data.tag === "Abbrechen") {
            tapBar("backButton")
            tryCompare(shell, "currentScreen", "ZentaWindow.qml")
        }
        var reads = simHarness.commands(0).length
        tapBar("refreshButton")
        tryVerify(function () {
            return simHarness.commands(0).slice(reads).some(function (c) { return c.indexOf("$DeviceState$") === 0 })
        }, 60000, "the device read again")
        tryVerify(function () { return simHarness.commandsDone(lib) }, 30000, "the controller has nothing left to do")
        compare(writes().length, sent)
        compare(noticeOpens.count, 1)
        verify(!notice.visible)
    }

    // The device's PIN is changed on it while the import runs: it refuses the PIN from
    // the next write on. The import ends at that first refusal as a stop ends it: no
    // further write goes out, and the notice says the PIN and how far the import got,
    // with the counts of what the device received (every write before the change
    // confirmed, the one after it refused).
    function test_pinRefusalEndsTheImport() {
        simHarness.setFaultMode(0, "None")
        simHarness.setPin(0, "1234")
        openDevice()
        var screen = openSettingsFiles()
        simHarness.clearRequests(0)
        simHarness.setSlowAnswerDelay(0, 100)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        Taps.tapShown(testCase, shell, "Laden / Importieren\nGeräteeinstellungen")
        tryCompare(screen.importPopup, "opened", true)
        Taps.tapShown(testCase, shell, "bk" + extension)
        tryCompare(screen.progressPopup, "opened", true)
        tryVerify(function () { return writes().length >= 20 }, 60000, "20 writes went out")
        noticeOpens.clear()
        // (the device handles its requests on this thread: none comes in between)
        var confirmed = writes().length
        simHarness.setPin(0, "4711")

        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        compare(writes().length, confirmed + 1)
        var notSent = importWrites - confirmed - 1
        noticeSays("PIN-Fehler: Das Laden endete bei " + confirmed + " von " + importWrites + " Einstellungen. "
                   + "Die Steuerung hat " + confirmed + " bestätigt und 1 wegen der PIN abgelehnt; " + notSent
                   + " wurden nicht gesendet.", "settingsimport_pin_refused")
        verify(!screen.progressPopup.visible, "the progress closed")
        compare(shell.currentScreen, "DeviceSettingsLoadSave.qml")
        compare(noticeOpens.count, 1)

        // nothing more of the import goes out once the device takes the PIN again
        simHarness.setFaultMode(0, "None")
        simHarness.setPin(0, "1234")
        tapBar("backButton")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml")
        var reads = simHarness.commands(0).length
        tapBar("refreshButton")
        tryVerify(function () {
            return simHarness.commands(0).slice(reads).some(function (c) { return c.indexOf("$DeviceState$") === 0 })
        }, 60000, "the device read again")
        tryVerify(function () { return simHarness.commandsDone(lib) }, 30000, "the controller has nothing left to do")
        compare(writes().length, confirmed + 1)
        compare(noticeOpens.count, 1)
    }
}
