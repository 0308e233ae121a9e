import QtQuick

// The application's shell for the QML tests: the real "qrc:/main.qml" window, with its
// one controller `orvaneLib` and every shared property, created without its start-up so
// that a test hosts the screen it wants. Use:
//
//   TestShell { id: testShell }
//   var shell = testShell.create()              // the window (mainWindow)
//   var screen = testShell.host("SensorWindow.qml", { popUpAktiv: 2 })
//   shell.controller                            // the window's orvaneLib
//   shell.openedAnswer                          // the opened device's last answer
//   testShell.removeAllDevices()                // the store outlives a test function
//   testShell.addSimDevices(simHarness.start(3)) // saved devices on the simulator
//   testShell.destroyShell()
//
// Screens reach the shell's members as `mainWindow.x`, exactly as in the application.
Item {
    id: testShell

    property var shell: null
    readonly property var orvaneLib: shell ? shell.controller : null

    // Creates the shell window; with `startUp` true it also runs the application's
    // start-up (and so shows the device overview).
    // `properties` are set on the window before its start-up (e.g. screenSubstitute).
    function create(startUp, properties) {
        destroyShell()
        var component = Qt.createComponent("qrc:/main.qml")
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

    // Sets shell state first (e.g. { popUpAktiv: 2, aktuellesFenster: 13 }), then shows
    // the screen as the shell's top-level screen and returns it.
    function host(screenFile, state) {
        if (!shell)
            create(false)
        var s = state || {}
        for (var key in s)
            shell[key] = s[key]
        shell.showScreen(screenFile)
        return shell.shellStack.currentItem
    }

    // Saves one enabled device per simulator port ("Sim 1", "Sim 2", ...), as the device
    // form does.
    function addSimDevices(ports, pin) {
        for (var i = 0; i < ports.length; ++i)
            shell.controller.addDeviceToSettings("127.0.0.1", "Sim " + (i + 1), "", String(ports[i]),
                                                 pin === undefined ? "1234" : pin, false, false, "")
    }

    // Names of the saved devices, in list order.
    function savedDeviceNames() {
        var names = []
        var collect = function(device, fw, index, size) { names[index] = device["devicename"] }
        shell.controller.addDeviceToOverviewList.connect(collect)
        shell.controller.setSavedDevicesToList()
        shell.controller.addDeviceToOverviewList.disconnect(collect)
        return names
    }

    // Removes every saved device (the settings store outlives one test function).
    function removeAllDevices() {
        var names = savedDeviceNames()
        for (var i = 0; i < names.length; ++i)
            shell.controller.removeDeviceFromSettings(names[i])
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
