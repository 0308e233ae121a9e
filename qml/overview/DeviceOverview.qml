import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import orvane.lib 1.0
import "../AppStyle.js" as AppStyle
import "OverviewRules.js" as Rules
import "../controls"

// The standard device overview: one row per saved device of the current list, filled
// and updated in place from the controller's overview records. A tap on a reachable
// device opens its device window on this screen's own StackView.
Rectangle {
    id: overview

    // the model and the list, for the tests
    readonly property OverviewRowModel overviewModel: pageModel
    readonly property ListView overviewList: deviceOverviewListViewId
    readonly property var deviceWindow: overviewStack.depth > 1 ? overviewStack.currentItem : null

    // the time this screen took to update one row in place (ms), after each row
    signal rowUpdated(real ms)

    // shell state this screen uses
    readonly property int windowHeight: mainWindow.height

    function refill() {
        pageModel.clear()
        orvaneLib.updateDeviceOverview()
        setBusyIndicationMainRunning(false)
    }

    function goToDeviceOverviewClicked(ipaddress, page, devicename, devicetypetext, wlanState,
                                       serialnumber, devicetypeenum) {
        deviceIpAddress = ipaddress
        deviceTypeEnum = devicetypeenum
        deviceName = devicename
        changeDeviceLabelText(devicename, " ", " ")
        if (wlanState !== 0) {
            orvaneLib.stopReadAllDevices(devicename)
            overviewStack.pop(null, StackView.Immediate)
            overviewStack.push(Qt.resolvedUrl("ZentaWindow.qml"), {}, StackView.Immediate)
        }
    }

    width: mainWindow.width
    height: stackViewHeight
    color: "black"

    Component.onCompleted: {
        orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_DeviceOverview)
        setBusyIndicationMainRunning(false)
        if (AppStyle.isMobileApp === 0)
            recordingOpacity = 1
        alleFeederAusButtonOpacity = alleFeederAusButtonOpacityList
        infoButtonOpacity = 1
        refreshButtonOpacity = 1
        settingsButtonOpacity = 1
        delayButtonBorder = AppStyle.buttonBorderWidth
        AppStyle.buttonBorderRadius = mainWindow.height / 80
        var calls = Rules.startCalls(aktuellesFenster)
        for (var i = 0; i < calls.length; ++i)
            orvaneLib[calls[i]]()
        letztesFenster = aktuellesFenster
        aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        devicesText = AppStyle.str_Uebersicht[AppStyle.language]
    }

    // The rows: the controller's overview records, stored as they come (a new device's
    // record is appended, a known one replaces its row in place).
    OverviewRowModel {
        id: pageModel

        source: orvaneLib
        onRowStored: function(ms) { overview.rowUpdated(ms) }
    }

    // The rows' cells search their type size once here, for all rows (see FitCeiling);
    // made with the rows, so the start screen's first frame does not wait for it.
    Loader {
        id: rowFit

        active: mainWindow.firstFrameShown
        sourceComponent: Item {
            readonly property real rowHeight: Rules.standardRowHeight(mainWindow.width, mainWindowHeight)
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

    // a screen being torn down takes no more records
    Component.onDestruction: {
        controllerSignals.enabled = false
        pageModel.source = null
    }

    Connections {
        id: controllerSignals

        target: orvaneLib

        function onRefreshDeviceOverviewList() {
            overview.refill()
        }
        function onOkReceived() {
            setBusyIndicationMainRunning(false)
        }
        function onRefreshDeviceInfoEinzelnStatus_1(sno, fw, devicetype, kvt_status, kvt_hw_status) {
            setBusyIndicationMainRunning(false)
        }
    }

    StackView {
        id: overviewStack

        anchors.fill: parent
        initialItem: Item {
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
}
