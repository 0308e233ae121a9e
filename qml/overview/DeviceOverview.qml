import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "OverviewRules.js" as Rules
import "../shell"
import "../controls"

// The standard device overview: one row per saved device of the current list, filled
// and updated in place from the controller's overview records. A tap on a reachable
// device opens its device window on this screen's own StackView.
OverviewScreen {
    id: overview

    // shell state this screen uses
    readonly property int windowHeight: mainWindow.height

    function goToDeviceOverviewClicked(ipaddress, page, devicename, devicetypetext, wlanState,
                                       serialnumber, devicetypeenum) {
        openDevice(ipaddress, devicename, wlanState, devicetypeenum)
    }

    screenName: "DeviceOverview.qml"
    // the screen the application starts with takes its rows once the window has drawn
    // its first frame, with the cells' type sizes (the model is complete before either)
    rowsShown: rowFit.item !== null

    // the bars and the controller's window come from the screens table (ShellScreen)
    Component.onCompleted: {
        mainWindow.setBusyIndicationMainRunning(false)
        begin()
        mainWindow.devicesText = AppStyle.text(AppStyle.str_Uebersicht)
    }

    rowDelegate: AndroidDelegate {
        required property var model
        required property int index
        readonly property DeviceAnswer lastAnswer: DeviceAnswer {
            controller: orvaneLib
            deviceName: model.devicename
        }

        quarterCeiling: rowFit.item ? rowFit.item.quarter : 0
        halfCeiling: rowFit.item ? rowFit.item.half : 0

        ipAddress: "IP: " + model.ipaddress
        serialNumber: model.serialnumber !== undefined ? model.serialnumber : ""
        deviceName: model.devicename
        firmwareVersion: "FW: " + model.firmwareversiontext
        deviceType: model.devicetypetext
        wlanState: model.devicewlanstatus
        deviceTypeEnum: model.devicetypeenum
        pinState: model.pinstatus
        answer: lastAnswer.answer
        deviceState: model.devicestatus
        deviceActive: model.deviceisactive

        onClicked: overview.goToDeviceOverviewClicked(model.ipaddress, model.page, model.devicename,
                                                      model.devicetypetext, wlanState,
                                                      model.serialnumber, model.devicetypeenum)
        onDeviceStateClicked: orvaneLib.enableDisableDevice(model.devicename)
    }

    // The rows' cells search their type size once here, for all rows (see FitCeiling);
    // made with the rows, so the start screen's first frame does not wait for it.
    Loader {
        id: rowFit

        active: mainWindow.firstFrameShown
        sourceComponent: Item {
            readonly property real rowHeight: Rules.standardRowHeight(mainWindow.width, mainWindow.mainWindowHeight)
            readonly property real quarter: quarterFit.ceiling
            readonly property real half: halfFit.ceiling

            FitCeiling {
                id: quarterFit

                boxHeight: parent.rowHeight * 0.25
                font.family: AppStyle.Schriftart
            }
            FitCeiling {
                id: halfFit

                boxHeight: parent.rowHeight * 0.5
                font.family: AppStyle.Schriftart
            }
        }
    }
}
