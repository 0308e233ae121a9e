import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "screenwalk_quellmoor.js" as Walk

// Walks every screen of the filter line's shell ("qrc:/quellmoor/mainQuellmoor.qml",
// real controller, a simulated drum filter in the device list) and keeps a screenshot of
// each in `screenshotDir`. Any QML warning on the way fails the run (the runner counts
// them).
TestCase {
    id: walk

    name: "ScreenWalkQuellmoor"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    function initTestCase() {
        shell = testShell.create(false)
        verify(shell !== null)
        // some entries type into fields: the keys go to this window
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        // "Sim 2": a filter with a temperature sensor at 21.5 °C
        ports = ports.concat([simHarness.startTemperatureFilter(2150)])
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanupTestCase() {
        testShell.destroyShell()
    }

    // The main menu with nothing open.
    function goHome() {
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(0, "None")
        shell.closeQMLPopUp()
        shell.popUpAktiv = 0
        shell.setBusyIndicationMainRunning(false)
        shell.showScreen("QuellmoorMainWindow.qml")
        // what the shot before left unread on its screen the shell says now: not in this shot
        shell.commandNoticePopup.close()
        shell.backButtonOpacity = 0
        shell.homeButtonOpacity = 1
        shell.hauptmenueName = "Hauptmenü"
        shell.hauptmenuZeileText = " "
        tryVerify(function() { return !shell.shellStack.busy }, 30000)
    }

    function shoot(fileName) {
        wait(500)   // fades of the bar buttons and spinners end
        var image = grabImage(shell.contentItem)
        image.save(screenshotDir + "/" + fileName + ".png")
    }

    function test_walk_data() {
        var rows = []
        var seen = {}
        for (var i = 0; i < Walk.entries.length; ++i) {
            var e = Walk.entries[i]
            verify(!seen[e.shot], "one entry per screenshot: " + e.shot)
            seen[e.shot] = true
            rows[rows.length] = { tag: e.shot, index: i }
        }
        return rows
    }

    function test_walk(data) {
        var e = Walk.entries[data.index]
        goHome()
        var walkLanguage = AppStyle.language
        if (e.language !== undefined)
            AppStyle.language = e.language
        try {
            e.open(shell, simHarness, walk)
            tryVerify(function() { return !shell.shellStack.busy }, 30000)
            if (e.ready)
                tryVerify(function() { return e.ready(shell) }, 30000, e.shot + " ready")
            shoot(e.shot)
        } finally {
            AppStyle.language = walkLanguage
        }
    }
}
