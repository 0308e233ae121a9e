import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps

// A quick finger taps a control that opens a screen twice, 150 ms apart, the second tap
// a little off the first. In the filter line's shell, with the real controller and a
// simulated drum filter ("Sim 1"), every opener of the table is tapped so through the
// window once the window takes taps: the screen it opens shows, and only it (no screen
// opened from it, no editor, no popup), and the filter receives no command that a
// control of the new screen sends (no action "$do$" of the manual control or of the
// alarm screen's test buttons, no history read "$History$" unless the opener asks for
// the history), and the screen the first tap opened is not made again. Offsets up to a
// finger's width (48 px) reach nothing.
//
// A test file names its rows (`table`, built with `rows()`), the shared case runs them:
//
//   QuellmoorOpensCase { id: c; name: "..."; table: c.rows("Filter Info", [0, 24], ["up"]) }
TestCase {
    id: testCase

    when: windowShown

    // the rows of test_doubleTapOpensOnce
    property var table: []

    QuellmoorTestShell { id: testShell }

    property var shell: null

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 30000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    // ---- reaching the openers ----

    function screenShown() {
        return shell.shellStack.currentItem
    }

    // The shown item of the window that reads `text` with a finger's size, once it stays
    // where it is and the window takes taps.
    function shown(text) {
        var it = null
        var look = {}
        tryVerify(function () { it = Taps.settledInWindow(shell, text, look); return it !== null }, 30000,
                  "shown: " + text)
        return it
    }

    function tap(text) {
        mouseClick(shown(text))
    }

    // The opened filter's status, read (the filter has said what it is).
    function toStatus() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(screenShown(), "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // The filter's details, as a user reaches them (the history's back).
    function toDetails() {
        toStatus()
        tap("Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // The main menu with the filter chosen (opened once, then left by back).
    function toMenuWithFilter() {
        toStatus()
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
    }

    function toOverview() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
    }

    function toWlan() {
        tap("WLAN Einstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorWlanConfig.qml", 30000)
    }

    // The openers: where the screen holding it is reached from, its text, the screen it
    // opens, whether that screen reads the history, and the control of the new screen
    // that a second tap reaching it would act on (`toward`, from the new screen).
    readonly property var openers: ({
        "Filter Info": { reach: toStatus, text: "Filter\nInfo", at: "QuellmoorHistory.qml", history: true },
        "Filter Control": { reach: toStatus, text: "Filter\nControl", at: "QuellmoorFilterControlButtons.qml",
                            toward: function (s) { return s.buttons.jet } },
        "Alarm Einstellungen": { reach: toStatus, text: "Alarm\nEinstellungen", at: "QuellmoorAlarmSettings.qml",
                                 toward: function (s) { return Taps.findNamed(s, "testMobileButton") } },
        "Historie": { reach: toDetails, text: "Historie", at: "QuellmoorHistory.qml", history: true },
        "Sensoren": { reach: toDetails, text: "Sensoren", at: "QuellmoorSensorWindow.qml" },
        "Alarm Parameter": { reach: toDetails, text: "Alarm Parameter", at: "QuellmoorFilterAlarmParameter.qml" },
        "Filter Übersicht": { reach: function () {}, text: "Filter Übersicht", at: "QuellmoorFilterOverview.qml",
                              toward: function (s) { return s.addButton } },
        "Filter Control Sim 1": { reach: toMenuWithFilter, text: "Filter Control\nSim 1", at: "QuellmoorFilterControl.qml",
                                  toward: function (s) { return s.buttons.control } },
        "WLAN Einstellungen": { reach: function () {}, text: "WLAN Einstellungen", at: "QuellmoorWlanConfig.qml",
                                toward: function (s) { return s.buttons.profiles } },
        "App Info": { reach: function () {}, text: "App Info", at: "InfoWindow.qml",
                      toward: function (s) { return Taps.findNamed(s, "privacyButton") } },
        "overview row Sim 1": { reach: toOverview, text: "Sim 1", at: "QuellmoorFilterControl.qml" },
        "Filter hinzufügen": { reach: toOverview, text: "Filter hinzufügen", at: "QuellmoorAddFilter.qml",
                               over: ["QuellmoorFilterOverview.qml"], toward: function (s) { return Taps.findNamed(s, "saveButton") } },
        "Gespeicherte WLAN Profile": { reach: toWlan, text: "Gespeicherte WLAN Profile", at: "WlanHistoryWindow.qml" },
        "WLAN Netzwerke": { reach: toWlan, text: "WLAN Netzwerke", at: "WlanNetworksWindow.qml" }
    })

    // ---- what the window shows ----

    function shownPopups() {
        return Taps.shownPopups(shell)
    }

    // A screen nested in the shown one (a table or an editor on its own stack), or null.
    function nestedScreen() {
        var screen = screenShown()
        return Taps.findItem(screen, function (it) {
            return it !== screen && it.screenName !== undefined && it.screenName !== "" && it.visible === true
        })
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    // The screen `file` shows alone, and the filter received nothing a control of it sends.
    function onlyOpened(opener, file) {
        compare(shell.currentScreen, file)
        compare(screenShown().screenName, file)
        compare(JSON.stringify(shell.shownScreens), JSON.stringify((opener.over || []).concat([file])),
                "one screen shown")
        compare(shell.popUpAktiv, 0, "nothing lies over the screen")
        compare(shownPopups(), [], "no popup")
        var nested = nestedScreen()
        verify(nested === null, "nothing opened on the screen: " + (nested ? nested.screenName : ""))
        compare(commandsLike("$do$"), [], "no action")
        if (!opener.history)
            compare(commandsLike("$History$"), [], "no history read")
    }

    // the controller's and the filter's count at the first tap (DoubleTaps.mark)
    property var since: ({ "id": 0, "sent": 0, "second": null })

    // What the filter has received, once whatever the taps set going has ended
    // (DoubleTaps.afterwards); the second tap queued nothing.
    function afterwards() {
        DoubleTaps.afterwards(testCase, shell, simHarness, since, true)
    }

    // Two taps 150 ms apart: the first on the opener's middle, the second as the row says
    // (`dx, dy` off it, or toward the control of the new screen the opener names).
    function openTwice(opener, row) {
        opener.reach()
        var button = shown(opener.text)
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize, "a finger's size")
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        tryVerify(testShell.settled, 30000)
        tryVerify(function () { return Taps.takesTaps(shell) }, 30000, "the window takes taps")
        var spot = button.mapToItem(null, button.width / 2, button.height / 2)
        since = DoubleTaps.mark(testCase, shell, simHarness)
        var start = Date.now()
        mouseClick(shell, spot.x, spot.y)
        var target = row.toward === undefined ? null : opener.toward(screenShown())
        verify(row.toward === undefined || (target !== null && target !== undefined && Taps.shown(target, null)),
               "the control of the new screen that the second tap goes toward")
        var second = Taps.secondSpot(spot, row, target)
        verify(second.x >= 0 && second.x < shell.width && second.y >= 0 && second.y < shell.height,
               "the second tap lands in the window")
        wait(Math.max(0, 150 - (Date.now() - start)))
        // the screen the first tap opened
        var opened = screenShown()
        compare(opened.screenName, opener.at)
        DoubleTaps.secondTap(testCase, shell, since, second)
        tryCompare(shell, "currentScreen", opener.at, 30000)
        return opened
    }

    // ---- the table ----

    function rows(name, offsets, directions) {
        return Taps.offsetRows(name, offsets, directions)
    }

    function test_doubleTapOpensOnce_data() {
        return table
    }

    function test_doubleTapOpensOnce(data) {
        var opener = openers[data.opener]
        var opened = openTwice(opener, data)
        afterwards()
        onlyOpened(opener, opener.at)
        verify(screenShown() === opened, "the screen the first tap opened, not one made again")
    }
}
