import QtQuick
import QtTest
import "doubletaps.js" as DoubleTaps

// The counts of the double-tap tables (doubletaps.js) against the real controller and a
// simulated device: "commands queued since the first tap and dropped unsent" compares the
// commands queued since the mark with those the devices received since it, so both must
// count the same commands. A read queued before the first tap that reaches the device
// only after it (a busy machine's event loop runs late) counts nothing; a command queued
// after the mark that a screen drops unsent counts one.
TestCase {
    id: testCase
    name: "DoubleTapCounts"

    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        // no polling cycle meanwhile: the commands counted are the test's own
        verify(simHarness.setFirstCycleDelay(shell.controller, 3600000))
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        DoubleTaps.clearRequests(testCase, shell, simHarness)
    }

    function cleanup() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function test_queuedUnsent_data() {
        return [
            // the device's state read is queued and handed to the socket worker, the
            // first tap comes before the device received it: the mark waits for it
            { tag: "a read queued before the first tap, received after it", before: true, dropped: 0 },
            // after the mark: the state read goes out (the job's first request is written
            // whatever becomes of the queue), the action waits behind it and the queue is
            // emptied as a screen empties it before the read's answer came: the action
            // never reaches the device
            { tag: "an action queued after the first tap and dropped unsent", before: false, dropped: 1 },
        ]
    }

    function test_queuedUnsent(data) {
        var since = null
        if (data.before) {
            shell.controller.refreshDeviceState()
            compare(simHarness.commands(0), [], "the read has not reached the device yet")
            since = DoubleTaps.mark(testCase, shell, simHarness)
        } else {
            since = DoubleTaps.mark(testCase, shell, simHarness)
            shell.controller.refreshDeviceState()
            shell.controller.on_sendActionCommand_clicked(3, 0)   // the test mail
            shell.controller.clearCmdBuffer()
        }
        DoubleTaps.commandsSent(testCase, shell, simHarness)
        compare(DoubleTaps.queuedUnsent(shell, simHarness, since), data.dropped)
        compare(simHarness.actions(0), [], "no action reached the device")
    }
}
