import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorShellRules.js" as Rules

// The filter line's list of saved filters: a tap opens a filter's status; a button adds
// a filter. The rows are the controller's overview records, updated in place.
ShellScreen {
    id: screen

    screenName: "QuellmoorFilterOverview.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height

    readonly property alias rows: filterModel
    readonly property alias addButton: addButton
    readonly property alias list: filterList

    function open(index) {
        var row = filterModel.get(index)
        mainWindow.openFilter(row.devicename, row.ipaddress, row.devicetypeenum)
    }

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", " ")
        // every saved filter is polled again while the list shows
        orvaneLib.setStopReadAllDevices(false)
        orvaneLib.setSavedDevicesToList()
    }

    ListModel {
        id: filterModel
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onAddDeviceToOverviewList(device, fwVersion, index, size) {
            var row = { "devicename": String(device["devicename"]), "ipaddress": String(device["ipaddress"]),
                        "devicetypeenum": Number(device["devicetypeenum"]),
                        "devicestatus": String(device["devicestatus"]) }
            if (index < filterModel.count)
                filterModel.set(index, row)
            else
                filterModel.append(row)
            while (filterModel.count > size)
                filterModel.remove(filterModel.count - 1)
        }
        function onRefreshDeviceOverviewList() {
            filterModel.clear()
            orvaneLib.setSavedDevicesToList()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ListView {
        id: filterList

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: addButton.top
        anchors.margins: 10
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: filterModel

        delegate: Rectangle {
            id: row

            required property int index
            required property string devicename
            required property string ipaddress
            required property string devicestatus

            width: filterList.width
            height: screen.windowHeight / 12
            radius: AppStyle.buttonBorderRadius
            color: rowArea.pressed ? "black" : "#202020"
            border.color: AppStyle.buttonPressedColor
            border.width: AppStyle.buttonBorderWidth

            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                height: parent.height * 0.5
                text: row.devicename
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.bold: true
                font.pixelSize: screen.windowHeight / 34
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                height: parent.height * 0.35
                text: row.ipaddress + "   " + row.devicestatus
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: screen.windowHeight / 45
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                id: rowArea

                anchors.fill: parent
                onClicked: screen.open(row.index)
            }
        }
    }

    Text {
        anchors.centerIn: filterList
        visible: filterModel.count === 0
        text: Rules.M.noFilters
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: screen.windowHeight / 40
    }

    QuellmoorMenuButton {
        id: addButton

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        height: screen.windowHeight / 14
        text: Rules.M.addFilter
        onClicked: mainWindow.addDeviceButtonClicked(" ")
    }
}
