import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// The overviews and the device window in the real shell, with the real controller and
// simulated devices on 127.0.0.1.
TestCase {
    id: testCase
    name: "OverviewScreens"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function init() {
        simHarness.stopAll()
    }

    function cleanup() {
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    // Shell with `count` simulated devices of `type` saved, showing the overview of
    // layout `ansicht`.
    function start(count, type, ansicht) {
        var ports = simHarness.start(count, "1234", type === undefined ? 5 : type)
        compare(ports.length, count)
        shell = testShell.create(false)
        verify(shell !== null)
        // the saved list outlives a shell: start from an empty one
        for (var pass = 0; pass < 3; ++pass)
            for (var n = 1; n <= 210; ++n)
                shell.controller.removeDeviceFromSettings("Sim " + n)
        testShell.addSimDevices(ports)
        AppStyle.ansicht = ansicht === undefined ? 0 : ansicht
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        return testShell.host(ansicht === 1 ? "ExtendedDeviceOverview.qml" : "DeviceOverview.qml")
    }

    function modelOf(screen) {
        return screen.overviewModel
    }

    function waitAnswered(screen, count) {
        var m = modelOf(screen)
        tryVerify(function() {
            if (m.count !== count)
                return false
            for (var i = 0; i < count; ++i)
                if (m.get(i).devicewlanstatus !== 1 && m.get(i).devicewlanstatus !== 2)
                    return false
            return true
        }, 20000, "every device answered")
    }

    function test_threeDevicesShowTheirSerials_data() {
        return [ { tag: "standard", ansicht: 0 }, { tag: "extended", ansicht: 1 } ]
    }
    function test_threeDevicesShowTheirSerials(data) {
        var screen = start(3, 5, data.ansicht)
        var m = modelOf(screen)
        tryCompare(m, "count", 3, 10000)
        tryVerify(function() {
            for (var i = 0; i < 3; ++i)
                if (m.get(i).serialnumber !== "SN: " + simHarness.serial(i))
                    return false
            return true
        }, 20000, "serials of the simulator")
        for (var i = 0; i < 3; ++i) {
            compare(m.get(i).devicename, "Sim " + (i + 1))
            compare(m.get(i).firmwareversiontext.length, 5)
        }
        // the rows show the records
        var list = screen.overviewList
        tryCompare(list, "count", 3)
        var row = list.itemAtIndex(0)
        verify(row !== null)
        compare(row.deviceName, "Sim 1")
        compare(row.firmwareVersion, "FW: " + m.get(0).firmwareversiontext)
        if (data.ansicht === 0)
            compare(row.serialNumber, "SN: " + simHarness.serial(0))
        compare(shell.devicesText, AppStyle.str_Uebersicht[AppStyle.language])
    }
}
