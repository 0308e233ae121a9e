import QtQuick
import QtTest

// The filter line's other openers double-tapped, the second tap on the same spot or
// 24 px toward the control of the new screen a second tap would act on ("toward"), or
// toward where the new screen's controls lie (QuellmoorOpensCase.qml):
// the status's buttons, the details' buttons, the main menu, the filter overview and the
// Wi-Fi settings.
QuellmoorOpensCase {
    id: opensCase

    name: "DoubleTapOpensQuellmoorMenus"
    table: [].concat( // qmllint disable type
        opensCase.rows("Filter Control", [0, 24], ["toward"]),
        opensCase.rows("Alarm Einstellungen", [0, 24], ["toward"]),
        opensCase.rows("Historie", [0, 24], ["up"]),
        opensCase.rows("Sensoren", [24], ["up"]),
        opensCase.rows("Alarm Parameter", [0, 24], ["up"]),
        opensCase.rows("Filter Übersicht", [0, 24], ["toward"]),
        opensCase.rows("Filter Control Sim 1", [24], ["toward"]),
        opensCase.rows("WLAN Einstellungen", [0, 24], ["toward"]),
        opensCase.rows("App Info", [24], ["toward"]),
        opensCase.rows("overview row Sim 1", [0, 24], ["down"]),
        opensCase.rows("Filter hinzufügen", [24], ["toward"]),
        opensCase.rows("Gespeicherte WLAN Profile", [24], ["down"]),
        opensCase.rows("WLAN Netzwerke", [24], ["up"]))
}
