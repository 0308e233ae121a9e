import QtQuick
import QtQuick.Controls

// The root of every screen the shell shows. It announces the screen by its name in the
// screens table when it is created (shown-screen value, the controller's window, the
// tool-bar items) and tells when the screen has been taken off the navigation stack:
// a removed screen may live on until it is deleted later, so its handlers of controller
// signals are enabled only while `live` is true:
//
//   ShellScreen {
//       id: screen
//       screenName: "History.qml"
//       Connections { target: orvaneLib; enabled: screen.live; function onX() { ... } }
//   }
Item {
    id: screen

    // the screen's file name, its key in the screens table
    property string screenName: ""
    // false: the screen announces itself later, with mainWindow.announceScreen(screenName)
    property bool announceOnCreation: true
    // true until the navigation stack removes the screen
    readonly property bool live: priv.live
    // true: when back closes a popup over this screen, the screen takes its bars back
    // (its line of the screens table) and hears shownAgain, e.g. to set its title again
    property bool takesBarsBack: false

    signal shownAgain()

    width: parent ? parent.width : 480
    height: parent ? parent.height : 600

    Component.onCompleted: {
        if (announceOnCreation && screenName !== "")
            mainWindow.announceScreen(screenName)
    }
    StackView.onRemoved: priv.live = false
    Component.onDestruction: priv.live = false

    QtObject {
        id: priv
        property bool live: true
    }
}
