import QtQuick
import QtQuick.Controls
import orvane.lib 1.0

ApplicationWindow {
    id: window
    width: 480
    height: 800
    visible: true
    title: "Orvane Control App"

    Orvane {
        id: orvaneLib
    }
}
