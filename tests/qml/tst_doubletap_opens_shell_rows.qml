import QtQuick
import QtTest

// The default shell's other openers double-tapped, the second tap on the same spot or
// 24 px toward the control of the new screen that matters ("toward": the control a
// second tap would act on, else the side where the new screen's controls lie;
// ShellOpensCase.qml): the
// device window's sensor and device information rows, the output and sensor screens'
// rows that open a table or an editor, the top bar's info button (event history, sensor
// history, app information) and the gear menu's other rows.
ShellOpensCase {
    id: opensCase

    name: "DoubleTapOpensShellRows"
    table: [].concat( // qmllint disable type
        opensCase.rows("sensor row", [0, 24], ["down"]),
        opensCase.rows("device information row", [24], ["toward"]),
        opensCase.rows("output: Zeige Timer Table", [0, 24], ["down"]),
        opensCase.rows("output: Temperatur Korrektur Werte", [0, 24], ["down"]),
        opensCase.rows("output: Modus Zeitregelung", [0, 24], ["down"]),
        opensCase.rows("sensor: Temp. Untere Alarmschwelle", [24], ["toward"]),
        opensCase.rows("info button: event history", [0, 24], ["down"]),
        opensCase.rows("info button: sensor history", [24], ["down"]),
        opensCase.rows("info button: app info", [24], ["toward"]),
        opensCase.rows("gear: WLAN Einstellungen", [24], ["up"]),
        opensCase.rows("gear: Gerät hinzufügen", [24], ["toward"]),
        opensCase.rows("gear: Verbindungseinstellungen", [0, 24], ["toward"]),
        opensCase.rows("gear: Alarm Einstellungen", [0, 24], ["toward"]),
        opensCase.rows("gear: Einstellungen Laden/Speichern", [24], ["up"]))
}
