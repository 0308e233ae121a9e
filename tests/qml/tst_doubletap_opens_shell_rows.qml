import QtQuick
import QtTest

// The default shell's other openers double-tapped, the second tap on the same spot or
// 24 px toward the control of the new screen that matters (ShellOpensCase.qml): the
// device window's sensor and device information rows, the output and sensor screens'
// rows that open a table or an editor, the top bar's info button (event history, sensor
// history, app information) and the gear menu's other rows.
ShellOpensCase {
    id: opensCase

    name: "DoubleTapOpensShellRows"
    table: [].concat(
        opensCase.rows("sensor row", [0, 24], ["down"]),
        opensCase.rows("device information row", [24], ["up"]),
        opensCase.rows("output: Zeige Timer Table", [0, 24], ["down"]),
        opensCase.rows("output: Temperatur Korrektur Werte", [0, 24], ["down"]),
        opensCase.rows("output: Modus Zeitregelung", [0, 24], ["down"]),
        opensCase.rows("sensor: Temp. Untere Alarmschwelle", [24], ["down"]),
        opensCase.rows("info button: event history", [0, 24], ["down"]),
        opensCase.rows("info button: sensor history", [24], ["down"]),
        opensCase.rows("info button: app info", [24], ["down"]),
        opensCase.rows("gear: WLAN Einstellungen", [24], ["up"]),
        opensCase.rows("gear: Alarm Einstellungen", [0, 24], ["up"]),
        opensCase.rows("gear: Einstellungen Laden/Speichern", [24], ["up"]))
}
