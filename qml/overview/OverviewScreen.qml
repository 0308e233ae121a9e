import QtQuick
import QtQuick.Controls
import orvane.lib 1.0
import "../AppStyle.js" as AppStyle
import "OverviewRules.js" as Rules
import "../shell"

// What both device overviews are: one row per saved device of the current list, filled
// and updated in place from the controller's overview records, and a tap on a reachable
// device that opens its device window. A screen gives the rows' delegate, when the list
// takes its rows (`rowsShown`) and its own start (it calls begin()):
//
//   OverviewScreen {
//       screenName: "DeviceOverview.qml"
//       rowsShown: mainWindow.firstFrameShown
//       rowDelegate: AndroidDelegate { ... }
//       Component.onCompleted: begin()
//   }
ShellScreen {
    id: overview

    // the model and the list, for the tests
    readonly property OverviewRowModel overviewModel: pageModel
    readonly property ListView overviewList: listView

    property Component rowDelegate: null
    // the list shows the model's rows only while this is true (the model is complete
    // before, so the rows come in one go)
    property bool rowsShown: false

    // the time this screen took to update one row in place (ms), after each row
    signal rowUpdated(real ms)
    // a refill empties the list now
    signal refilling()
    signal listMoved(real contentY)

    function refill() {
        overview.refilling()
        pageModel.clear()
        orvaneLib.updateDeviceOverview()
        mainWindow.setBusyIndicationMainRunning(false)
    }

    // The start both overviews share: the buttons' frame and the controller calls of
    // the window shown before.
    function begin() {
        mainWindow.delayButtonBorder = AppStyle.buttonBorderWidth
        AppStyle.buttonBorderRadius = mainWindow.height / 80
        startCalls.start(Rules.startCalls(mainWindow.letztesFenster))
    }

    function openDevice(ipaddress, devicename, wlanState, devicetypeenum) {
        mainWindow.deviceIpAddress = ipaddress
        mainWindow.deviceTypeEnum = devicetypeenum
        mainWindow.deviceName = devicename
        mainWindow.changeDeviceLabelText(devicename, " ", " ")
        if (wlanState !== 0) {
            orvaneLib.stopReadAllDevices(devicename)
            mainWindow.showScreen("ZentaWindow.qml")
        }
    }

    width: mainWindow.width
    height: mainWindow.stackViewHeight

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

    Connections {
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
            id: listView

            objectName: "overviewList"
            anchors.fill: parent
            clip: true
            cacheBuffer: 0
            model: overview.rowsShown ? pageModel : null
            delegate: overview.rowDelegate
            onContentYChanged: overview.listMoved(contentY)
        }
    }
}
