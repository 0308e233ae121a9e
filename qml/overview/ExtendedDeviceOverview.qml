import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "OverviewRules.js" as Rules
import "../shell"

// The extended device overview: one row per saved device of the current list with its
// six sensor lines and nine output lamps, filled and updated in place from the
// controller's overview records; arrows move a device in the list. A tap on a reachable
// device opens its device window on this screen's own StackView.
OverviewScreen {
    id: overview

    property int tempListPosition: 0
    property int tempListSize: 0

    function goToDeviceOverviewClicked(ipaddress, page, devicename, wlanState, devicetypeenum) {
        openDevice(ipaddress, devicename, wlanState, devicetypeenum)
    }

    screenName: "ExtendedDeviceOverview.qml"
    // the screen the application starts with takes its rows once the window has drawn
    // its first frame (the model is complete before either)
    rowsShown: mainWindow.firstFrameShown

    // the bars and the controller's window come from the screens table (ShellScreen)
    Component.onCompleted: {
        begin()
        var t = Rules.extendedTitle(mainWindow.shellItems.appSettings.listName, AppStyle.text(AppStyle.str_Uebersicht))
        mainWindow.devicesText = t.title
        overviewList.contentY = mainWindow.listViewYPosition
    }
    // a refill keeps where the list was and starts at the top
    onRefilling: {
        tempListPosition = mainWindow.listViewYPosition
        tempListSize = overviewModel.count
        overviewList.contentY = 0
    }
    // after a refill the list goes back to where it was once the rows before the last
    // one are in again
    onRowUpdated: {
        if (overviewModel.count === tempListSize - 1)
            overviewList.contentY = tempListPosition
    }
    onListMoved: function(contentY) { mainWindow.listViewYPosition = contentY }

    rowDelegate: ExtendedLayoutDelegate {
        required property var model
        required property int index
        readonly property DeviceAnswer lastAnswer: DeviceAnswer {
            controller: orvaneLib
            deviceName: model.devicename
        }

        ipAddress: "IP: " + model.ipaddress
        deviceName: model.devicename
        firmwareVersion: "FW: " + model.firmwareversiontext
        timeStamp: model.timestamp !== undefined ? model.timestamp : " "
        wlanState: model.devicewlanstatus
        deviceTypeEnum: model.devicetypeenum
        pinState: model.pinstatus
        answer: lastAnswer.answer
        deviceState: model.devicestatus
        deviceActive: model.deviceisactive
        sensorText1: model.sensortext1
        sensorText1V1: model.sensortext1v1
        sensorText1V2: model.sensortext1v2
        sensorText1VT: model.sensortext1vt
        sensorColor1V1: model.sensorcolor1v1
        sensorColor1V2: model.sensorcolor1v2
        sensorColor1VT: model.sensorcolor1vt
        sensorText2: model.sensortext2
        sensorText2V1: model.sensortext2v1
        sensorText2V2: model.sensortext2v2
        sensorText2VT: model.sensortext2vt
        sensorColor2V1: model.sensorcolor2v1
        sensorColor2V2: model.sensorcolor2v2
        sensorColor2VT: model.sensorcolor2vt
        sensorText3: model.sensortext3
        sensorText3V1: model.sensortext3v1
        sensorText3V2: model.sensortext3v2
        sensorText3VT: model.sensortext3vt
        sensorColor3V1: model.sensorcolor3v1
        sensorColor3V2: model.sensorcolor3v2
        sensorColor3VT: model.sensorcolor3vt
        sensorText4: model.sensortext4
        sensorText4V1: model.sensortext4v1
        sensorText4V2: model.sensortext4v2
        sensorText4VT: model.sensortext4vt
        sensorColor4V1: model.sensorcolor4v1
        sensorColor4V2: model.sensorcolor4v2
        sensorColor4VT: model.sensorcolor4vt
        sensorText5: model.sensortext5
        sensorText5V1: model.sensortext5v1
        sensorText5V2: model.sensortext5v2
        sensorText5VT: model.sensortext5vt
        sensorColor5V1: model.sensorcolor5v1
        sensorColor5V2: model.sensorcolor5v2
        sensorColor5VT: model.sensorcolor5vt
        sensorText6: model.sensortext6
        sensorText6V1: model.sensortext6v1
        sensorText6V2: model.sensortext6v2
        sensorText6VT: model.sensortext6vt
        sensorColor6V1: model.sensorcolor6v1
        sensorColor6V2: model.sensorcolor6v2
        sensorColor6VT: model.sensorcolor6vt
        a1StatusColor: model.a1statuscolor !== undefined ? model.a1statuscolor : 0
        a2StatusColor: model.a2statuscolor !== undefined ? model.a2statuscolor : 0
        a3StatusColor: model.a3statuscolor !== undefined ? model.a3statuscolor : 0
        a4StatusColor: model.a4statuscolor !== undefined ? model.a4statuscolor : 0
        a5StatusColor: model.a5statuscolor !== undefined ? model.a5statuscolor : 0
        a6StatusColor: model.a6statuscolor !== undefined ? model.a6statuscolor : 0
        a7StatusColor: model.a7statuscolor !== undefined ? model.a7statuscolor : 0
        a8StatusColor: model.a8statuscolor !== undefined ? model.a8statuscolor : 0
        a9StatusColor: model.a9statuscolor !== undefined ? model.a9statuscolor : 0

        onClicked: overview.goToDeviceOverviewClicked(model.ipaddress, model.page, model.devicename,
                                                      wlanState, model.devicetypeenum)
        onDeviceStateClicked: orvaneLib.enableDisableDevice(model.devicename)
        onHochClicked: orvaneLib.sortiereHoch(model.devicename)
        onRunterClicked: orvaneLib.sortiereRunter(model.devicename)
    }

    Connections {
        target: orvaneLib
        enabled: overview.live

        function onChangeListReihenfolge(von, nach) {
            mainWindow.refreshButtonClicked()
        }
    }
}
