import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import orvane.lib 1.0
import "../AppStyle.js" as AppStyle
import "OverviewRules.js" as Rules
import "../shell"
import "../controls"

// The standard device overview: one row per saved device of the current list, filled
// and updated in place from the controller's overview records. A tap on a reachable
// device opens its device window on this screen's own StackView.
ShellScreen {
    id: overview

    // the model and the list, for the tests
    readonly property OverviewRowModel overviewModel: pageModel
    readonly property ListView overviewList: deviceOverviewListViewId

    // the time this screen took to update one row in place (ms), after each row
    signal rowUpdated(real ms)

    // shell state this screen uses
    readonly property int windowHeight: mainWindow.height

    function refill() {
        pageModel.clear()
        orvaneLib.updateDeviceOverview()
        mainWindow.setBusyIndicationMainRunning(false)
    }

    function goToDeviceOverviewClicked(ipaddress, page, devicename, devicetypetext, wlanState,
                                       serialnumber, devicetypeenum) {
        mainWindow.deviceIpAddress = ipaddress
        mainWindow.deviceTypeEnum = devicetypeenum
        mainWindow.deviceName = devicename
        mainWindow.changeDeviceLabelText(devicename, " ", " ")
        if (wlanState !== 0) {
            orvaneLib.stopReadAllDevices(devicename)
            mainWindow.showScreen("ZentaWindow.qml")
        }
    }

    screenName: "DeviceOverview.qml"
    width: mainWindow.width
    height: mainWindow.stackViewHeight

    // the bars and the controller's window come from the screens table (ShellScreen)
    Component.onCompleted: {
        mainWindow.setBusyIndicationMainRunning(false)
        mainWindow.delayButtonBorder = AppStyle.buttonBorderWidth
        AppStyle.buttonBorderRadius = mainWindow.height / 80
        startCalls.start(Rules.startCalls(mainWindow.letztesFenster))
        mainWindow.devicesText = AppStyle.text(AppStyle.str_Uebersicht)
    }

    StartCalls {
        id: startCalls

        live: overview.live
    }

    // The rows: the controller's overview records, stored as they come (a new device's
    // record is appended, a known one replaces its row in place).
    OverviewRowModel {
        id: pageModel

        // a screen taken off the stack takes no more records
        source: overview.live ? orvaneLib : null
        onRowStored: function(ms) { overview.rowUpdated(ms) }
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

    Connections {
        id: controllerSignals

        target: orvaneLib
        // a screen taken off the stack takes no more records
        enabled: overview.live

        function onRefreshDeviceOverviewList() {
            overview.refill()
        }
        function onOkReceived() {
            mainWindow.setBusyIndicationMainRunning(false)
        }
        function onRefreshDeviceInfoEinzelnStatus_1(sno, fw, devicetype, kvt_status, kvt_hw_status) {
            mainWindow.setBusyIndicationMainRunning(false)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        ListView {
            id: deviceOverviewListViewId

            objectName: "overviewList"
            anchors.fill: parent
            clip: true
            cacheBuffer: 0
            // the screen the application starts with takes its rows once the window
            // has drawn its first frame, with the cells' type sizes (the model is
            // complete before either)
            model: rowFit.item ? pageModel : null
            delegate: AndroidDelegate {
                required property var model
                required property int index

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
                deviceState: model.devicestatus
                deviceActive: model.deviceisactive

                onClicked: overview.goToDeviceOverviewClicked(model.ipaddress, model.page, model.devicename,
                                                              model.devicetypetext, wlanState,
                                                              model.serialnumber, model.devicetypeenum)
                onDeviceStateClicked: orvaneLib.enableDisableDevice(model.devicename)
            }
        }
    }
}
