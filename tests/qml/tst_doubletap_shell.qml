import QtQuick

// Every control of the default shell whose tap closes a popup or an editor or starts a
// command, double-tapped on the same spot (DoubleTapShellCase.qml): what one tap sends,
// and nothing opened beneath.
DoubleTapShellCase {
    name: "DoubleTapShell"

    function test_doubleTapActsOnce_data() {
        return [
            { tag: "timer table: the pickers' Speichern", run: timerTableSave },
            { tag: "alarm settings: the test mail notice's Ok", run: alarmTestMailOk },
            { tag: "feeder correction table: Abbruch", run: feederTableCancel },
            { tag: "feeder correction table: Speichern", run: feederTableSave },
            { tag: "device window: the feeder pause", run: feederPause },
            { tag: "device window: the long feeder pause's Speichern", run: longFeederPause },
            { tag: "output: switched on", run: outputOn },
            { tag: "output: switched off", run: outputOff },
            { tag: "output: Modus Zeitregelung saved", run: timeControlMode },
            { tag: "sensor: the temporary lower threshold saved", run: temporaryThreshold },
            { tag: "device form: Steuerung entfernen, Ja", run: removeDeviceYes },
            { tag: "list import: a list file", run: listImportFile },
            { tag: "read-out: the choice's cancel", run: readoutCancel },
            { tag: "gear menu: App Einstellungen", run: gearAppSettings },
            { tag: "Wi-Fi form: the notice's Ok", run: wlanNoticeOk }
        ]
    }
}
