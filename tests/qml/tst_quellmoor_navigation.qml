import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// The filter line's shell as a user walks it, with the real controller and a simulated
// drum filter: every tap is a tap on the visible button found by its text (or on the
// headline's back and refresh buttons). Back from every screen leads somewhere; a filter
// opened again after the add-filter form still shows the device's values; the second tap
// of a double tap reaches no control of the screen the first one opened; an opened
// filter is read at once and shows busy until it answers; every screen sets its own
// title; the no-answer note goes when the filter answers; an unknown start filter is
// named.
TestCase {
    id: testCase

    name: "QuellmoorNavigation"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    readonly property string back_: "<back>"

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- taps as a user makes them ----

    function shownAll(item) {
        for (var it = item; it; it = it.parent) {
            if (!it.visible || it.opacity <= 0)
                return false
        }
        return true
    }

    // The visible item of the shown screen whose text is `label`.
    function findText(label) {
        const todo = [shell.shellStack.currentItem]
        var seen = 0
        while (todo.length > 0 && seen < 5000) {
            var it = todo.shift()
            ++seen
            if (!it)
                continue
            if (it.text === label && it.width > 0 && it.height > 0 && shownAll(it))
                return it
            var kids = it.children
            if (kids !== undefined)
                for (var i = 0; i < kids.length; ++i)
                    todo.push(kids[i])
            if (it.contentItem !== undefined && it.contentItem !== null && it.contentItem !== it)
                todo.push(it.contentItem)
        }
        return null
    }

    // A user looks at the new screen before tapping again (as a stack view's transition
    // would make them wait).
    function settle() {
        tryVerify(function() { return shell.screenSettling !== true }, 30000)
    }

    function button(label) {
        var item = null
        tryVerify(function() { item = findText(label); return item !== null }, 30000, "visible: " + label)
        verify(item.width >= 20 && item.height >= 20, label + " has a size a finger can hit")
        return item
    }

    function tapBack() {
        settle()
        tryCompare(shell, "backButtonOpacity", 1, 30000)
        mouseClick(shell.shellItems.backButton)
    }

    function tap(label) {
        if (label === back_) {
            tapBack()
            return
        }
        settle()
        mouseClick(button(label))
    }

    function walk(path) {
        for (var i = 0; i < path.length; ++i)
            tap(path[i])
    }

    function deviceActions() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$do$") === 0 })
    }

    // from the main menu to the opened filter's status screen
    readonly property var toStatus: ["Filter Übersicht", "Sim 1"]
    readonly property var toDetails: ["Filter Übersicht", "Sim 1", "Filter\nInfo", "<back>"]

    // ---- back from every screen ----

    function test_backFromEveryScreenLeadsSomewhere_data() {
        return [
            { tag: "filter overview", path: ["Filter Übersicht"], at: "QuellmoorFilterOverview.qml", back: "QuellmoorMainWindow.qml" },
            { tag: "add filter", path: ["Filter Übersicht", "Filter hinzufügen"], at: "QuellmoorAddFilter.qml", back: "QuellmoorFilterOverview.qml" },
            { tag: "filter status", path: toStatus, at: "QuellmoorFilterControl.qml", back: "QuellmoorMainWindow.qml" },
            { tag: "filter status from the main menu", path: [...toStatus, back_, "Filter Control\nSim 1"], at: "QuellmoorFilterControl.qml", back: "QuellmoorMainWindow.qml" },
            { tag: "filter buttons", path: [...toStatus, "Filter\nControl"], at: "QuellmoorFilterControlButtons.qml", back: "QuellmoorFilterControl.qml" },
            { tag: "history", path: [...toStatus, "Filter\nInfo"], at: "QuellmoorHistory.qml", back: "QuellmoorFilterDetailsWindow.qml" },
            { tag: "alarm recipients", path: [...toStatus, "Alarm\nEinstellungen"], at: "QuellmoorAlarmSettings.qml", back: "QuellmoorFilterControl.qml" },
            { tag: "filter details", path: toDetails, at: "QuellmoorFilterDetailsWindow.qml", back: "QuellmoorFilterControl.qml" },
            { tag: "history from the details", path: [...toDetails, "Historie"], at: "QuellmoorHistory.qml", back: "QuellmoorFilterDetailsWindow.qml" },
            { tag: "sensors", path: [...toDetails, "Sensoren"], at: "QuellmoorSensorWindow.qml", back: "QuellmoorFilterDetailsWindow.qml" },
            { tag: "alarm parameters", path: [...toDetails, "Alarm Parameter"], at: "QuellmoorFilterAlarmParameter.qml", back: "QuellmoorFilterDetailsWindow.qml" },
            { tag: "alarm parameters, Back key", path: [...toDetails, "Alarm Parameter"], at: "QuellmoorFilterAlarmParameter.qml", back: "QuellmoorFilterDetailsWindow.qml", key: true },
            { tag: "wlan", path: ["WLAN Einstellungen"], at: "QuellmoorWlanConfig.qml", back: "QuellmoorMainWindow.qml" },
            { tag: "wlan profiles", path: ["WLAN Einstellungen", "Gespeicherte WLAN Profile"], at: "WlanHistoryWindow.qml", back: "QuellmoorWlanConfig.qml" },
            { tag: "wlan networks", path: ["WLAN Einstellungen", "WLAN Netzwerke"], at: "WlanNetworksWindow.qml", back: "QuellmoorWlanConfig.qml" },
            { tag: "app info", path: ["App Info"], at: "InfoWindow.qml", back: "QuellmoorMainWindow.qml" }
        ]
    }

    function test_backFromEveryScreenLeadsSomewhere(data) {
        walk(data.path)
        tryCompare(shell, "currentScreen", data.at, 30000)
        if (data.key) {
            settle()
            shell.shellStack.forceActiveFocus()
            keyPress(Qt.Key_Back)
            keyRelease(Qt.Key_Back)
        } else {
            tapBack()
        }
        tryCompare(shell, "currentScreen", data.back, 30000)
        // and from there on back to the main menu, whose back button is hidden
        for (var i = 0; i < 4 && shell.currentScreen !== "QuellmoorMainWindow.qml"; ++i)
            tapBack()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        tryCompare(shell, "backButtonOpacity", 0, 30000)
    }

    // ---- the opened filter keeps its address ----

    function test_reopenedAfterAddFilterShowsTheDeviceValues() {
        walk(toStatus)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        var status = shell.shellStack.currentItem
        tryCompare(status, "waterLevelFilter", "31.0 cm", 30000)
        walk([back_, "Filter Übersicht", "Filter hinzufügen", back_, back_])
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
        tap("Filter Control\nSim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        status = shell.shellStack.currentItem
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(status, "waterLevelFilter", "31.0 cm", 30000)
        compare(status.waterLevelTeich, "35.5 cm")
        compare(status.lastCleaningFilter, "17.05.24 13:40")
    }

    // ---- double taps ----

    // `twice`: the entry tapped twice in a row; `at`: where its first tap leads (the
    // second tap must not go on from there).
    function test_doubleTapReachesNoControlOfTheNextScreen_data() {
        return [
            { tag: "filter overview", path: [], twice: "Filter Übersicht", at: "QuellmoorFilterOverview.qml" },
            { tag: "chosen filter", path: [...toStatus, back_], twice: "Filter Control\nSim 1", at: "QuellmoorFilterControl.qml" },
            { tag: "wlan", path: [], twice: "WLAN Einstellungen", at: "QuellmoorWlanConfig.qml" },
            { tag: "app info", path: [], twice: "App Info", at: "InfoWindow.qml" },
            { tag: "overview row", path: ["Filter Übersicht"], twice: "Sim 1", at: "QuellmoorFilterControl.qml" },
            { tag: "add filter", path: ["Filter Übersicht"], twice: "Filter hinzufügen", at: "QuellmoorAddFilter.qml" },
            { tag: "filter control", path: toStatus, twice: "Filter\nControl", at: "QuellmoorFilterControlButtons.qml" },
            { tag: "filter info", path: toStatus, twice: "Filter\nInfo", at: "QuellmoorHistory.qml" },
            { tag: "alarm settings", path: toStatus, twice: "Alarm\nEinstellungen", at: "QuellmoorAlarmSettings.qml" },
            { tag: "details history", path: toDetails, twice: "Historie", at: "QuellmoorHistory.qml" },
            { tag: "details sensors", path: toDetails, twice: "Sensoren", at: "QuellmoorSensorWindow.qml" },
            { tag: "details alarm parameters", path: toDetails, twice: "Alarm Parameter", at: "QuellmoorFilterAlarmParameter.qml" },
            { tag: "wlan profiles", path: ["WLAN Einstellungen"], twice: "Gespeicherte WLAN Profile", at: "WlanHistoryWindow.qml" },
            { tag: "wlan networks", path: ["WLAN Einstellungen"], twice: "WLAN Netzwerke", at: "WlanNetworksWindow.qml" },
            { tag: "back from the filter buttons", path: [...toStatus, "Filter\nControl"], twice: back_, at: "QuellmoorFilterControl.qml" }
        ]
    }

    function test_doubleTapReachesNoControlOfTheNextScreen(data) {
        walk(data.path)
        settle()
        var item
        if (data.twice === back_) {
            tryCompare(shell, "backButtonOpacity", 1, 30000)
            item = shell.shellItems.backButton
        } else {
            item = button(data.twice)
        }
        simHarness.clearRequests(0)
        // both taps on the same spot of the window (the first one takes the item away)
        var spot = item.mapToItem(shell.contentItem, item.width / 2, item.height / 2)
        mouseDoubleClickSequence(shell.contentItem, spot.x, spot.y)
        tryCompare(shell, "currentScreen", data.at, 30000)
        // what the second tap might have sent would be on its way by now
        wait(1500)
        compare(shell.currentScreen, data.at)
        compare(deviceActions(), [])
    }

    // Fast taps on an entry that opens a screen of device actions: for the double-tap
    // interval after the screen changed no press reaches the new screen, however many
    // taps follow and wherever they land (`top`: where the first tap lands, in pixels
    // below the entry's upper edge; `drops`: how far below the first tap each tap lands).
    // On the manual control "Water Refill" lies under the upper part of "Filter Control",
    // on the alarm recipients the test push under the middle of "Alarm Einstellungen". A
    // deliberate tap on the same spot after that interval reaches the control there as
    // before (`later`: the actions it sends, "code:payload"; `dialog`: it opens the
    // refill dialog, which sends nothing yet).
    function test_fastTapsReachNoControlOfTheNextScreen_data() {
        return [
            { tag: "triple tap on Filter Control", twice: "Filter\nControl", top: 10, drops: [0, 0, 0],
              at: "QuellmoorFilterControlButtons.qml", later: [], dialog: true },
            { tag: "drifting double tap on Filter Control", twice: "Filter\nControl", top: 10, drops: [0, 22],
              at: "QuellmoorFilterControlButtons.qml", later: [], dialog: true },
            { tag: "triple tap on Alarm Einstellungen", twice: "Alarm\nEinstellungen", top: 70, drops: [0, 0, 0],
              at: "QuellmoorAlarmSettings.qml", later: ["5:0"] },
            { tag: "drifting double tap on Alarm Einstellungen", twice: "Alarm\nEinstellungen", top: 70, drops: [0, 22],
              at: "QuellmoorAlarmSettings.qml", later: ["5:0"] }
        ]
    }

    function test_fastTapsReachNoControlOfTheNextScreen(data) {
        walk(toStatus)
        var status = shell.shellStack.currentItem
        // the filter has said what it is and answers: its actions are open to a deliberate tap
        tryCompare(status, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        settle()
        var item = button(data.twice)
        var spot = item.mapToItem(shell.contentItem, item.width / 2, data.top)
        simHarness.clearRequests(0)
        for (var i = 0; i < data.drops.length; ++i)
            mouseClick(shell.contentItem, spot.x, spot.y + data.drops[i])
        tryCompare(shell, "currentScreen", data.at, 30000)
        // what a tap might have sent would be on its way by now
        wait(1500)
        compare(shell.currentScreen, data.at)
        compare(deviceActions(), [])
        if (data.dialog === true)
            verify(!shell.shellStack.currentItem.refillDialog.opened, "no fast tap opened the refill dialog")
        // a tap once the screen has settled reaches the control under the last tap
        settle()
        var last = spot.y + data.drops[data.drops.length - 1]
        mouseClick(shell.contentItem, spot.x, last)
        if (data.dialog === true)
            tryCompare(shell.shellStack.currentItem.refillDialog, "opened", true, 30000)
        tryVerify(function() { return simHarness.actions(0).length >= data.later.length }, 30000,
                  "the deliberate tap acts")
        compare(simHarness.actions(0), data.later)
    }

    // ---- a device that is not known to be a drum filter ----

    readonly property string pondName: "Teichsteuerung"
    readonly property string notYetKnown: "Gerät noch nicht als Filter erkannt"
    readonly property string notAFilter: "Gerät \"Teichsteuerung\" ist kein Filter"
    // the manual control's buttons that send a device action
    readonly property var actionLabels: ["Clean / Reset", "Pump on/off", "Filter Belt", "Jet Pump", "Water Refill"]

    // A multi-purpose pond controller (the simulator's device 1), saved as "Teichsteuerung".
    function addPondController() {
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        shell.controller.addDeviceToSettings("127.0.0.1", pondName, "", String(ports[0]), "1234", false, false, "")
    }

    function pondActions() {
        return simHarness.commands(1).filter(function(c) { return c.indexOf("$do$") === 0 })
    }

    // The pond controller's actions as the start opens it ("--filter Teichsteuerung").
    function startWithPondController() {
        addPondController()
        testShell.destroyShell()
        shell = testShell.create(true, { startFilterName: pondName })
        verify(shell !== null)
    }

    // Taps every action button of the manual control as a user does (a held button is
    // pressed and let go).
    function tapEveryAction() {
        for (var i = 0; i < actionLabels.length; ++i) {
            settle()
            mouseClick(button(actionLabels[i]))
        }
    }

    function test_startFilterThatIsNoFilterGetsNoFilterAction() {
        startWithPondController()
        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        // it has said what it is
        tryCompare(shell, "deviceTypeEnum", 5, 30000)
        tapEveryAction()
        wait(1500)
        compare(pondActions(), [])
        verify(!shell.shellStack.currentItem.refillDialog.opened, "no refill dialog")
        // the buttons say why they do nothing
        button(notAFilter)
        compare(button("Filter Belt").enabled, false)
    }

    function test_lastFilterEntryRefusesAKnownNonFilter() {
        startWithPondController()
        tryCompare(shell, "deviceTypeEnum", 5, 30000)
        tapBack()
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
        tap("Filter Control\n" + pondName)
        tryCompare(shell, "hauptmenuZeileText", notAFilter, 30000)
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        compare(shell.hauptmenueName, "Hauptmenü")
        wait(1500)
        compare(pondActions(), [])
    }

    // The overview lists a device until it has said what it is; opened meanwhile, its
    // actions stay shut until it says it is a filter, and stay so when it says it is not.
    function test_unidentifiedDeviceFromTheOverviewGetsNoFilterAction() {
        addPondController()
        verify(simHarness.setFaultMode(1, "NoAnswer"))
        walk(["Filter Übersicht", pondName, "Filter\nControl"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        tapEveryAction()
        button(notYetKnown)
        // now it answers: a pond controller
        verify(simHarness.setFaultMode(1, "None"))
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(shell, "deviceTypeEnum", 5, 60000)
        tapEveryAction()
        wait(1500)
        compare(pondActions(), [])
        verify(!shell.shellStack.currentItem.refillDialog.opened, "no refill dialog")
        button(notAFilter)
    }

    // A drum filter opened before it has said what it is: its actions open once it has.
    function test_actionsOpenOnceTheDeviceSaysItIsAFilter() {
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        walk([...toStatus, "Filter\nControl"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        var belt = button("Filter Belt")
        compare(belt.enabled, false)
        button(notYetKnown)
        verify(simHarness.setFaultMode(0, "None"))
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(belt, "enabled", true, 60000)
        compare(findText(notYetKnown), null)
        simHarness.clearRequests(0)
        mouseClick(belt)
        tryVerify(function() { return simHarness.actions(0).length >= 2 }, 30000, "the belt runs and stops")
        compare(simHarness.actions(0), ["7:30", "7:0"])
    }

    // ---- an opened filter is read at once ----

    function test_openedFilterIsReadAtOnce_data() {
        return [
            { tag: "from the filter overview", how: "overview" },
            { tag: "from the main menu", how: "menu" }
        ]
    }

    function test_openedFilterIsReadAtOnce(data) {
        var last = "Sim 1"
        if (data.how === "menu") {
            walk(toStatus)
            tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 30000)
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
            tapBack()
            tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
            last = "Filter Control\nSim 1"
        } else {
            walk(["Filter Übersicht"])
        }
        // no poll of the controller may bring the values: only the read on opening
        shell.controller.refreshTimerStop()
        simHarness.clearRequests(0)
        tap(last)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        var status = shell.shellStack.currentItem
        // loading: the shell's busy state until the filter answers
        verify(shell.busyIndicationMainRunning, "busy while the filter is read")
        tryCompare(status, "waterLevelFilter", "31.0 cm", 10000)
        tryCompare(shell, "busyIndicationMainRunning", false, 10000)
        verify(simHarness.commands(0).length > 0, "the filter was asked")
        compare(deviceActions(), [])
    }

    // Leaving a filter that has not answered yet ends its opening's busy state: the next
    // screen does not inherit a spinner that would end in a no-answer note.
    function test_leavingBeforeTheFirstAnswerEndsTheWait() {
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        walk(toStatus)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        verify(shell.busyIndicationMainRunning)
        tap("Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
        compare(shell.busyIndicationMainRunning, false)
        compare(shell.hauptmenuZeileText, "Sim 1")
    }

    function test_startFilterIsReadAtOnce() {
        testShell.destroyShell()
        shell = testShell.create(true, { startFilterName: "Sim 1" })
        verify(shell !== null)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        shell.controller.refreshTimerStop()
        verify(shell.busyIndicationMainRunning, "busy while the filter is read")
        tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 10000)
        tryCompare(shell, "busyIndicationMainRunning", false, 10000)
    }

    function test_unknownStartFilterIsNamed() {
        testShell.destroyShell()
        shell = testShell.create(true, { startFilterName: "Teich Nord" })
        verify(shell !== null)
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        compare(shell.hauptmenueName, "Hauptmenü")
        verify(shell.hauptmenuZeileText.indexOf("\"Teich Nord\"") >= 0, shell.hauptmenuZeileText)
        verify(shell.hauptmenuZeileText.indexOf("nicht") >= 0, shell.hauptmenuZeileText)
        // the notice goes with the next screen's title
        tap("WLAN Einstellungen")
        tryCompare(shell, "hauptmenuZeileText", " ")
    }

    // ---- titles ----

    function test_everyScreenSetsItsTitle_data() {
        return [
            { tag: "status after details", path: [...toDetails, back_], title: "Filter", subtitle: "Sim 1" },
            { tag: "buttons after details", path: [...toDetails, back_, "Filter\nControl"], title: "Filter Control", subtitle: "Sim 1" },
            { tag: "details", path: toDetails, title: "Filter Details", subtitle: "Sim 1" },
            { tag: "history", path: [...toStatus, "Filter\nInfo"], title: "Historie", subtitle: "Sim 1" },
            { tag: "alarm recipients", path: [...toStatus, "Alarm\nEinstellungen"], title: "Alarm Einstellungen", subtitle: "Sim 1" },
            { tag: "alarm parameters back to details", path: [...toDetails, "Alarm Parameter", back_], title: "Filter Details", subtitle: "Sim 1" },
            { tag: "main menu after the status", path: [...toStatus, back_], title: "Hauptmenü", subtitle: " " },
            { tag: "overview after the status", path: [...toStatus, back_, "Filter Übersicht"], title: "Filter Übersicht", subtitle: " " },
            { tag: "wlan profiles", path: ["WLAN Einstellungen", "Gespeicherte WLAN Profile"], title: "Gespeicherte WLAN Profile", subtitle: " " },
            { tag: "wlan after the profiles", path: ["WLAN Einstellungen", "Gespeicherte WLAN Profile", back_], title: "WLAN Einstellungen", subtitle: " " }
        ]
    }

    function test_everyScreenSetsItsTitle(data) {
        walk(data.path)
        settle()
        compare(shell.hauptmenueName, data.title)
        compare(shell.hauptmenuZeileText, data.subtitle)
    }

    // ---- the no-answer note ----

    // The real time-out of the busy state: a filter that does not answer is named so in
    // the title's second line, under its name; once it answers again, the line shows the
    // filter alone again.
    function test_noAnswerNoteGoesWhenTheFilterAnswers() {
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        walk(toStatus)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(shell, "hauptmenuZeileText", "Sim 1\nKeine Antwort vom Filter", 90000)
        verify(simHarness.setFaultMode(0, "None"))
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 60000)
        tryCompare(shell, "hauptmenuZeileText", "Sim 1", 5000)
    }
}
