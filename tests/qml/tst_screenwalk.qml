import QtQuick
import QtTest
import "screenwalk.js" as Walk
import "taps.js" as Taps
import "qrc:/AppStyle.js" as AppStyle

// Walks every screen of the table in the real shell ("qrc:/main.qml", real controller,
// three simulated devices in the device list) and keeps a screenshot of each in
// `screenshotDir`. Any QML warning on the way fails the run (the runner counts them).
TestCase {
    id: walk

    name: "ScreenWalk"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function initTestCase() {
        shell = testShell.create(false)
        verify(shell !== null)
        // two multi-purpose controllers and a filter controller
        var ports = simHarness.start(2).concat(simHarness.start(1, "1234", 1))
        compare(ports.length, 3)
        testShell.addSimDevices(ports)
        shell.startUp()
        tryVerify(function() { return shell.shellStack.depth === 2 }, 30000)
    }

    function cleanupTestCase() {
        testShell.destroyShell()
    }

    // Home with nothing open, without sending the application to the background.
    function goHome() {
        shell.closeQMLPopUp()
        // the special-information notice closes only by its own buttons
        if (shell.shellItems.moduleUpdateInfoPopup.opened)
            shell.shellItems.moduleUpdateInfoPopup.close()
        shell.popUpAktiv = 0
        if (shell.shellItems.buttonDelayPopup.opened)
            shell.holdReleased()
        if (shell.aktuellesFenster !== 1)
            shell.homeButtonClicked()
        else if (shell.shellStack.depth !== 2 || shell.currentScreen.indexOf("DeviceOverview") < 0)
            shell.showScreen("overview")
        shell.setBusyIndicationMainRunning(false)
        // the bars as the overview shows them
        shell.sonderInfoButtonOpacity = 0
        shell.infoPopText = 0
        shell.recordingActive = 0
        shell.infoButtonOpacity = 1
        shell.settingsButtonOpacity = 1
        shell.refreshButtonOpacity = 1
        shell.recordingOpacity = 1
        shell.alleFeederAusButtonOpacity = shell.alleFeederAusButtonOpacityList
        // the overview shown, and the window taking taps again (the screen before was
        // tapped: the window takes none until it has settled)
        tryVerify(function() { return !shell.shellStack.busy && Taps.takesTaps(shell) }, 30000)
    }

    // The whole window as the user sees it, popups included.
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
            rows.push({ tag: e.shot, index: i }) // qmllint disable type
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
            // a tap waits until the window takes taps (a screen the walk put in place of
            // a tapped one takes none until it has settled)
            e.open(shell, simHarness, function(item) {
                walk.tryVerify(function() { return Taps.takesTaps(shell) }, 30000, "the window takes taps")
                walk.mouseClick(item)
            })
            tryVerify(function() { return !shell.shellStack.busy }, 30000)
            if (e.ready)
                tryVerify(function() { return e.ready(shell) }, 60000, e.shot + " ready")
            shoot(e.shot)
        } finally {
            AppStyle.language = walkLanguage
        }
    }
}
