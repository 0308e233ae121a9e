import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// Ways through the shell that used to go wrong, in the real shell with the real
// controller: an edit of a device that turned into an add, a rename the shell did not
// follow, the pause-all editor left on screen, the polling left on the first device,
// and replaced screens that still took the controller's records.
TestCase {
    id: testCase
    name: "ShellFaults"
    when: windowShown

    property var shell: null

    TestShell { id: testShell }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    function findByName(root, name) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (it.objectName === name)
                return it
            for (var i = 0; i < it.children.length; ++i)
                todo.push(it.children[i])
        }
        return null
    }

    function init() {
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
    }

    function cleanup() {
        if (shell)
            testShell.removeAllDevices()
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    // Row gear, top gear, back: the form is still the edit of that device, and its save
    // changes the device instead of adding a copy.
    function test_editStaysEdit() {
        var c = shell.controller
        c.addDeviceToSettings("127.0.0.1", "Teich", "", "30000", "1234", false, false, "")
        c.addDeviceToSettings("127.0.0.1", "Garten", "", "30001", "1234", false, false, "")
        shell.showScreen("overview")
        shell.deleteDeviceButtonOpacity = 1
        shell.addDeviceButtonClicked("Teich")
        compare(shell.currentScreen, "AddDevice.qml")
        var form = shell.shellStack.currentItem
        compare(form.name, "Teich")

        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true)
        compare(shell.popUpAktiv, 4)
        shell.backButtonClicked()
        tryCompare(shell.appSettingsPopup, "visible", false)

        compare(shell.currentScreen, "AddDevice.qml")
        compare(shell.shellStack.currentItem, form)
        verify(form.editing)
        compare(shell.deleteDeviceButtonOpacity, 1)
        compare(shell.devicesText, tr("str_GeraetHinzufuegen"))
        var remove = findByName(form, "removeDeviceToAppButton")
        verify(remove.active)
        tryCompare(remove, "opacity", 1)
        // the form's bars again: no info, refresh or recording item
        compare(shell.infoButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
        compare(shell.recordingOpacity, 0)

        form.port = "30005"
        form.checkEingabeMaske()
        var names = testShell.savedDeviceNames()
        compare(names.length, 2)
        verify(names.indexOf("Teich_1") < 0, names.join(","))
        verify(c.getIndexOfDeviceName("Teich") >= 0)
    }

    // The title tap's name editor: after the controller took the new name the shell's
    // device is the renamed one; a rename the controller did not take leaves the name.
    function test_renameFollows_data() {
        return [
            { tag: "renamed", shown: "Teich", text: "Koi", after: "Koi", saved: ["Koi", "Garten"] },
            { tag: "device no longer saved", shown: "Weg", text: "Koi", after: "Weg", saved: ["Teich", "Garten"] }
        ]
    }
    function test_renameFollows(data) {
        var c = shell.controller
        c.addDeviceToSettings("127.0.0.1", "Teich", "", "30000", "1234", false, false, "")
        c.addDeviceToSettings("127.0.0.1", "Garten", "", "30001", "1234", false, false, "")
        shell.deviceName = data.shown
        shell.deviceIpAddress = "127.0.0.1"
        shell.devicesText = data.shown
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.titleClicked()
        compare(shell.currentScreen, "TextEditor.qml")
        var editor = shell.shellStack.currentItem
        var field = findByName(editor, "textField")
        verify(field !== null)
        field.text = data.text
        editor.save()
        compare(shell.deviceName, data.after)
        compare(testShell.savedDeviceNames(), data.saved)
        if (data.after === data.text)
            compare(shell.devicesText, data.text)
    }

    // Pause of all feeders: the hold opens the pause-length popup.
    function holdPauseAll() {
        shell.holdPressed(shell.alleFeederPauseButtonEnum)
        for (var i = 0; i < 100 && !shell.pausenzeitPausierenPopup.visible; ++i)
            shell.aquacultureButton()
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true)
        shell.holdReleased()
    }

    // The editor the popup opened goes with back, cancel and home: the overview shows.
    function test_pauseAllEditorLeaves_data() {
        return [
            { tag: "back from the long pause", row: 0, leave: "back" },
            { tag: "back from the normal pause", row: 1, leave: "back" },
            { tag: "cancel", row: 0, leave: "cancel" },
            { tag: "home", row: 1, leave: "home" }
        ]
    }
    function test_pauseAllEditorLeaves(data) {
        shell.showScreen("overview")
        holdPauseAll()
        shell.pausenzeitPausierenItemClicked(data.row)
        compare(shell.popUpAktiv, 10)
        compare(shell.currentScreen, data.row === 0 ? "EditorTumbler.qml" : "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        if (data.leave === "back")
            shell.backButtonClicked()
        else if (data.leave === "home")
            shell.homeButtonClicked()
        else
            editor.ausschaltenClicked()
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(shell.popUpAktiv, 0)
        verify(!editor.live)
    }

    // Leaving the pause-length popup of the pause of all feeders lets the polling visit
    // every enabled device again.
    function test_pauseAllPopupLeftPollsAll_data() {
        return [ { tag: "back", leave: "back" }, { tag: "home", leave: "home" } ]
    }
    function test_pauseAllPopupLeftPollsAll(data) {
        var ports = simHarness.start(2)
        testShell.addSimDevices(ports)
        shell.showScreen("overview")
        tryVerify(function() { return simHarness.requests(1).length > 0 }, 20000, "both devices polled")
        holdPauseAll()
        if (data.leave === "back")
            shell.backButtonClicked()
        else
            shell.homeButtonClicked()
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
        tryVerify(function() { return simHarness.requests(1).length > 0 }, 20000,
                  "the second device is polled again")
    }

    // A replaced screen takes no more records: the old overview's model stays as it
    // was, while the new screen gets them.
    function test_replacedScreensAreDead() {
        var c = shell.controller
        c.addDeviceToSettings("127.0.0.1", "Teich", "", "30000", "1234", false, false, "")
        shell.showScreen("overview")
        var old = shell.shellStack.currentItem
        verify(old.live)
        tryVerify(function() { return old.overviewModel.count === 1 })
        shell.deviceName = "Teich"
        shell.showScreen("ZentaWindow.qml")
        compare(shell.currentScreen, "ZentaWindow.qml")
        var win = shell.shellStack.currentItem
        verify(!old.live)
        compare(old.overviewModel.source, null)
        shell.homeButtonClicked()
        verify(!win.live)
        var now = shell.shellStack.currentItem
        verify(now !== old && now.live)
        // the replaced screens are deleted later: everything below runs before that
        var entries = win.entryModel.count
        c.addDeviceToSettings("127.0.0.1", "Garten", "", "30001", "1234", false, false, "")
        c.setSavedDevicesToList()
        compare(old.overviewModel.count, 1)
        compare(win.entryModel.count, entries)
        tryVerify(function() { return now.overviewModel.count === 2 })
    }

    // The device window opened from an overview row is the shell's shown screen.
    function test_rowOpensDeviceWindowThroughShell() {
        var ports = simHarness.start(1)
        testShell.addSimDevices(ports)
        shell.showScreen("overview")
        var overview = shell.shellStack.currentItem
        tryVerify(function() {
            var m = overview.overviewModel
            return m.count === 1 && m.get(0).devicewlanstatus > 0
        }, 20000, "the device answered")
        overview.goToDeviceOverviewClicked("127.0.0.1", 0, "Sim 1", "", 1, "", OrvaneEnums.DeviceTypeEnum_ZentaV1)
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        compare(shell.letztesFenster, OrvaneEnums.AppWindow_MainWindow)
        verify(!overview.live)
    }
}
