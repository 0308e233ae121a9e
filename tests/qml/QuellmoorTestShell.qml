import QtQuick

// The filter line's shell for the QML tests: the real "qrc:/quellmoor/mainQuellmoor.qml"
// window with its one controller, created without its start-up so that a test hosts
// the screen it wants. Use:
//
//   QuellmoorTestShell { id: testShell }
//   var shell = testShell.create()                  // the window (mainWindow)
//   testShell.addSimDevices(simHarness.start(1, "1234", 1))
//   testShell.openFilter("Sim 1")                   // the filter status of "Sim 1"
//   shell.openedAnswer                              // the opened filter's last answer
//   testShell.destroyShell()
Item {
    id: testShell

    property var shell: null

    function create(startUp, properties) {
        destroyShell()
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        var props = { runStartUp: startUp === true, visible: true }
        for (var key in properties)
            props[key] = properties[key]
        shell = component.createObject(null, props)
        if (shell && startUp !== true)
            shell.prepareShell()
        return shell
    }

    // True once the shown screen has settled: for the double-tap interval after a screen
    // change the shell takes every tap, so a test waits for this before it taps (as a
    // user looks at a new screen first).
    function settled() {
        return shell !== null && shell.screenSettling !== true
    }

    function addSimDevices(ports, pin) {
        for (var i = 0; i < ports.length; ++i)
            shell.controller.addDeviceToSettings("127.0.0.1", "Sim " + (i + 1), "", String(ports[i]),
                                                 pin === undefined ? "1234" : pin, false, false, "")
    }

    function savedDevices() {
        var list = []
        var collect = function(device, fw, index, size) { list[index] = device }
        shell.controller.addDeviceToOverviewList.connect(collect)
        shell.controller.setSavedDevicesToList()
        shell.controller.addDeviceToOverviewList.disconnect(collect)
        return list
    }

    function removeAllDevices() {
        var list = savedDevices()
        for (var i = 0; i < list.length; ++i)
            shell.controller.removeDeviceFromSettings(list[i]["devicename"])
    }

    // Opens a saved device as the user does from the filter overview; returns the
    // filter status screen.
    function openFilter(name) {
        var list = savedDevices()
        for (var i = 0; i < list.length; ++i) {
            if (list[i]["devicename"] === name) {
                shell.openFilter(name, list[i]["ipaddress"], list[i]["devicetypeenum"])
                return shell.shellStack.currentItem
            }
        }
        return null
    }

    // Windows taken down, still referenced: destroy() only schedules the deletion, and a
    // window nobody refers to any more may meet the garbage collector first, which treats
    // it as gone (every `mainWindow` reads null) while the window, its controller and its
    // screens live on and handle the controller's signals until the deletion runs. Kept
    // here, a window is deleted whole, as the application's window is at its end.
    property var takenDown: []

    function destroyShell() {
        if (shell) {
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
    }
}
