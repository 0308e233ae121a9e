import QtQuick
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Qt.labs.platform as Platform
import "../AppStyle.js" as AppStyle
import "../shell/NavigationRules.js" as Nav
import "../shell"
import "QuellmoorShellRules.js" as Rules
import "QuellmoorFilterRules.js" as FilterRules
import "QuellmoorKeptList.js" as KeptList

// The filter line's list of saved filters: a tap opens a filter's status; a button adds
// a filter. Only the devices this shell serves are listed (a device that has not said
// what it is yet is listed too); each row names the filter's address and port and says
// in words whether it answers or refuses its saved PIN (what was last known of it while
// the controller asks it again). The rows are the controller's overview records, updated
// in place: while the list is shown no row comes or goes by itself, so none moves under a
// finger. A listed device that turns out to be no filter keeps its row, which says so and
// opens nothing; the list shown again leaves it out.
// While the list folder holds a copy a start kept of the list file in use, a second
// button loads it (the shell has no list import).
ShellScreen {
    id: screen

    screenName: "QuellmoorFilterOverview.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height

    readonly property alias rows: filterModel
    readonly property alias addButton: addButton
    readonly property alias list: filterList
    readonly property alias keptListButton: keptListButton

    function open(index) {
        var row = filterModel.get(index)
        if (!FilterRules.rowOpens(row.reach))
            return
        mainWindow.openFilter(row.devicename, row.ipaddress, row.devicetypeenum)
    }

    // The port saved for the device `name` ("" for a name not saved): the controller
    // hands the saved entry out before the call returns.
    function savedPort(name) {
        priv.port = ""
        priv.asking = true
        orvaneLib.showDeviceConnectionSettings(name)
        priv.asking = false
        return priv.port
    }

    // One overview record of the controller's slot `slot` of `size` saved devices. The
    // rows are those taken when the list was shown (fill): a record then updates its row
    // in place and moves none; only a change of the saved list itself takes them anew.
    function takeRecord(device, slot, size) {
        if (priv.changesWaiting)
            return
        var name = String(device["devicename"])
        var slots = new Array(0)
        for (var i = 0; i < filterModel.count; ++i)
            slots.push(filterModel.get(i).slot)
        var place = FilterRules.rowPlace(slots, slot)
        if (priv.filling) {
            priv.names[slot] = name
            priv.savedCount = size
            if (FilterRules.listsDevice(device["devicetypeenum"]))
                filterModel.insert(place.index, screen.rowOf(device, slot, name))
            return
        }
        if (FilterRules.overviewRecordStep(priv.names, priv.savedCount, slot, name, size) === "rebuild") {
            priv.changesWaiting = true
            Qt.callLater(priv.catchUp) // qmllint disable type
            return
        }
        if (place.replace)
            filterModel.set(place.index, screen.rowOf(device, slot, name))
    }

    // The row of an overview record.
    function rowOf(device, slot, name) {
        // while the controller asks the filter again, what was last known of it
        var state = FilterRules.rowState(device["devicetypeenum"], mainWindow.shownReach(device))
        return { "slot": slot, "devicename": name, "ipaddress": String(device["ipaddress"]),
                 "devicetypeenum": Number(device["devicetypeenum"]), "reach": state,
                 "connection": FilterRules.connectionLine(device["ipaddress"], screen.savedPort(name),
                                                          state, AppStyle, AppStyle.validLanguage(AppStyle.language)) }
    }

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", " ")
        priv.fill()
        // no filter is opened while the list shows, and every saved filter is polled
        // again, from the first on, now
        orvaneLib.closeDevice()
        orvaneLib.startReadAllDevices()
        orvaneLib.readDevices()
    }

    QtObject {
        id: priv

        // the saved entry is asked for its port
        property bool asking: false
        property string port: ""
        // devices in the saved list, filters or not, and their names by slot, as the
        // rows were taken
        property int savedCount: 0
        property var names: []
        // the rows are being taken from the saved list
        property bool filling: false
        // a finger is down on a row; the rows are taken anew only once it is lifted
        property bool fingerDown: false
        // the saved list changed: the rows wait to be taken anew
        property bool changesWaiting: false

        // The rows of the saved list's filters, taken anew (the controller hands the
        // records out before the call returns).
        function fill() {
            filterModel.clear()
            priv.savedCount = 0
            priv.names = []
            priv.filling = true
            orvaneLib.setSavedDevicesToList()
            priv.filling = false
        }

        // The saved list changed and no finger is down: the rows are taken anew.
        function catchUp() {
            if (!screen.live || priv.fingerDown || !priv.changesWaiting)
                return
            priv.changesWaiting = false
            priv.fill()
        }
    }

    ListModel {
        id: filterModel
    }

    Connections {
        target: orvaneLib
        enabled: screen.live && priv.asking

        function onSendDeviceConnectionSettings(ipAdresse, deviceName, deviceDynDNS, devicePort, devicePin) {
            priv.port = devicePort
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onAddDeviceToOverviewList(device, fwVersion, index, size) {
            screen.takeRecord(device, index, size)
        }
        // a device was removed or switched on or off in the saved list
        function onRefreshDeviceOverviewList() {
            priv.changesWaiting = true
            Qt.callLater(priv.catchUp) // qmllint disable type
        }
    }

    // A listed device's last answer changed: its row says it in place.
    Connections {
        target: orvaneLib
        enabled: screen.live

        function onDeviceAnswerChanged(deviceName, answer) {
            for (var i = 0; i < filterModel.count; ++i) {
                var row = filterModel.get(i)
                if (row.devicename !== String(deviceName) || row.reach === "noFilter")
                    continue
                var state = FilterRules.answerReach(row.reach, FilterRules.answerWord(answer))
                filterModel.setProperty(i, "reach", state)
                filterModel.setProperty(i, "connection", FilterRules.connectionLine(
                    row.ipaddress, screen.savedPort(row.devicename), state, AppStyle,
                    AppStyle.validLanguage(AppStyle.language)))
            }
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
        anchors.bottom: keptListButton.top
        anchors.margins: 10
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: filterModel

        delegate: Rectangle {
            id: row

            required property int index
            required property string devicename
            required property string connection
            required property string reach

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
                objectName: "connection"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                height: parent.height * 0.35
                text: row.connection
                color: FilterRules.reachWarns(row.reach) ? "#FF6060" : AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: screen.windowHeight / 45
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                id: rowArea

                anchors.fill: parent
                onClicked: screen.open(row.index)
                onPressedChanged: {
                    priv.fingerDown = pressed
                    if (!pressed)
                        Qt.callLater(priv.catchUp) // qmllint disable type
                }
            }
        }
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: filterList
        width: Math.max(0, filterList.width - 40)
        visible: filterModel.count === 0
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: AppStyle.text(AppStyle[FilterRules.emptyListKey(priv.savedCount)])
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: screen.windowHeight / 40
    }

    // the list files of the list folder, for the copies kept of the list in use
    FolderListModel {
        id: listFolder

        // the name and path of the newest copy kept of the list file in use; "" none
        property string newestKept: ""
        property string newestKeptPath: ""

        function look() {
            const names = new Array(0)
            for (var i = 0; i < listFolder.count; ++i)
                names.push(listFolder.get(i, "fileName"))
            var newest = KeptList.newestKeptCopy(names, KeptList.listFileName(
                orvaneLib.getSettingValueString("AppSetting", "Listname", "")))
            listFolder.newestKeptPath = newest === "" ? "" : listFolder.get(names.indexOf(newest), "filePath")
            listFolder.newestKept = newest
        }

        folder: Nav.writeablePath(Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation),
                                  Qt.platform.os, "")
        nameFilters: ["*.ini"]
        caseSensitive: false
        showDirs: false
        showDotAndDotDot: false
        onCountChanged: look()
        onStatusChanged: look()
    }

    // Its place is kept while it is not shown: the list folder is looked at after the
    // screen shows, and the button coming then takes no room from the rows.
    QuellmoorMenuButton {
        id: keptListButton

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: addButton.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        height: screen.windowHeight / 14
        visible: listFolder.newestKept !== ""
        // in German, as the line's other buttons
        text: AppStyle.text(AppStyle.str_QuellmoorAufbewahrteListeLaden, 0)
        onClicked: mainWindow.offerKeptList(listFolder.newestKeptPath, listFolder.newestKept)
    }

    QuellmoorMenuButton {
        id: addButton

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        height: screen.windowHeight / 14
        text: Rules.lineTexts.addFilter
        onClicked: mainWindow.addDeviceButtonClicked(" ")
    }
}
