import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/Screens.js" as Screens

// The pause of all feeders from end to end, in the real shell with the real controller
// and two simulated devices that each have a feeder on output 2: the pause-length
// popup, the time editor, the notice following the run, the pause command at each device.
TestCase {
    id: testCase
    name: "GearFeeders"
    when: windowShown

    property var shell: null
    property var controller: null
    property var stack: null

    SignalSpy {
        id: liveSpy
        signalName: "addDeviceToOverviewList"
    }

    SignalSpy {
        id: namedSpy
        signalName: "feederXwirdpausiertSignal"
    }

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (test(it))
                return it
            for (var i = 0; i < it.children.length; ++i)
                todo.push(it.children[i])
        }
        return null
    }

    function answered(name, serial) {
        for (var i = liveSpy.count - 1; i >= 0; --i) {
            var row = liveSpy.signalArguments[i][0]
            if (row.devicename === name && String(row.serialnumber) === "SN: " + serial)
                return true
        }
        return false
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        for (var i = 0; i < shell.contentData.length; ++i) {
            if (shell.contentData[i].getSecondsFromString !== undefined)
                controller = shell.contentData[i]
        }
        verify(controller !== null)
        liveSpy.target = controller
        namedSpy.target = controller
        stack = findItem(shell.contentItem, function (it) { return it.depth !== undefined && it.currentItem !== undefined })
        verify(stack !== null)
    }

    function cleanupTestCase() {
        if (shell)
            shell.destroy()
        simHarness.stopAll()
    }

    function test_pauseAllFeeders() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        controller.addDeviceToSettings("127.0.0.1", "Feed A", "", String(ports[0]), "1234", false, false, " ")
        controller.addDeviceToSettings("127.0.0.1", "Feed B", "", String(ports[1]), "1234", false, false, " ")
        shell.homeButtonClicked()
        controller.resetDeviceState()
        tryVerify(function () { return answered("Feed A", 40123) && answered("Feed B", 40124) }, 60000,
                  "both devices answered")

        // the output viewed last (output 3) plays no part: each device is paused on its
        // own feeder, output 2
        controller.setSensorSteckplatzToRead(3)
        // the bottom bar's pause-all button held to the end
        controller.stopReadAllDevices()
        shell.pausenzeitPausierenPopup.open()
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true)
        shell.pausenzeitPausierenItemClicked(1)
        compare(shell.currentScreen, "TimeEditorTumbler.qml")
        compare(shell.popUpAktiv, 10)
        var editor = stack.currentItem
        tryVerify(function () { return editor.saveClicked !== undefined })
        editor.hours = 0
        editor.minutes = 2
        editor.seconds = 0
        namedSpy.clear()
        editor.saveClicked()

        var notice = shell.alleFeederPausierenPopup
        // the notice opened naming the first device and put the overview behind itself,
        // unless the run has already ended
        verify(namedSpy.count >= 1)
        compare(namedSpy.signalArguments[0][0], "Feed A")
        compare(shell.currentScreen, Screens.overviewName(AppStyle.ansicht))
        tryCompare(notice, "visible", false, 60000)
        compare(namedSpy.signalArguments[namedSpy.count - 1][0], "Feed B")
        compare(notice.noticeText, tr("str_Futterautomat") + "\nFeed B" + tr("str_WirdPausiert"))
        compare(shell.popUpAktiv, 0)
        compare(shell.refreshButtonOpacity, 1)
        compare(shell.busyIndicationMainRunning, false)
        // each device received the pause of output 2 (slot 1): 120 s
        var expected = "17:" + ((1 << 24) | 120)
        tryVerify(function () { return simHarness.actions(0).indexOf(expected) >= 0 }, 60000, "first device paused")
        tryVerify(function () { return simHarness.actions(1).indexOf(expected) >= 0 }, 60000, "second device paused")
    }
}
