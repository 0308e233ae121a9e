pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "InfoWindowRules.js" as Rules
import "../settings" as Settings

// The application's information screen: version, lowest supported device firmware,
// the application's alarm log and the release-notes and privacy links. A link that the
// system could not hand to a web browser is said on the screen, with its address.
ShellScreen {
    id: screen

    screenName: "InfoWindow.qml"

    // ---- what this screen uses of the shell ----
    // the content area of the shell it runs in (this screen fills it) and the height of
    // the bars, window height / 12, which both shells can give
    readonly property int stackViewHeight: screen.height
    readonly property real toolBarHeight: mainWindow.height / 12

    // A link was tapped: `address` is handed to the system's web browser.
    signal linkOpened(string address)

    function openLink(address) {
        linkOpened(address)
        priv.shownAddress = Rules.addressToShow(Qt.openUrlExternally(address), address)
    }

    function releaseNotesUrl() {
        return Rules.releaseNotesUrl(orvaneLib.getSettingValueString(
                                         Rules.settingGroup, Rules.wikiHostKey, Rules.defaultWikiHost))
    }

    function privacyUrl() {
        return Rules.privacyUrl(AppStyle.language, orvaneLib.getSettingValueString(
                                    Rules.settingGroup, Rules.webHostKey, Rules.defaultWebHost))
    }

    QtObject {
        id: priv

        // the address of a link that could not be opened, "" while none is to be shown
        property string shownAddress: ""
    }

    ListModel {
        id: alarmInfoModel
    }
    readonly property alias alarmModel: alarmInfoModel

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onSendAlarmHistoryEntry(uhrzeit, device, message) {
            alarmInfoModel.append({ "alarmzeit": uhrzeit, "alarmdevice": device, "alarmmessage": message })
        }
    }

    Component.onCompleted: {
        alarmInfoModel.clear()
        orvaneLib.getAlarmHistory()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Rectangle {
        id: infoBox

        width: parent.width
        height: screen.stackViewHeight * 0.2
        color: "black"
        border.color: "black"
        border.width: AppStyle.buttonBorderWidth

        GridLayout {
            id: infoGrid

            anchors.fill: parent
            anchors.margins: 5
            columns: 2
            rowSpacing: 2
            columnSpacing: 2

            component Cell: Text {
                property real share: 0.25
                property real boxHeight: 0

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: boxHeight * share
                Layout.margins: 5
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, height * 0.9)
                fontSizeMode: Text.Fit
                minimumPixelSize: 1
                verticalAlignment: Text.AlignVCenter
            }
            component Separator: Rectangle {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 2
                color: "#424246"
            }

            Cell { boxHeight: infoBox.height; text: Rules.labels.version; horizontalAlignment: Text.AlignLeft }
            Cell { boxHeight: infoBox.height; objectName: "appVersionText"; text: AppStyle.AppVersion; horizontalAlignment: Text.AlignRight }
            Separator {}
            Cell { boxHeight: infoBox.height; text: Rules.labels.minFirmware; horizontalAlignment: Text.AlignLeft }
            Cell { boxHeight: infoBox.height; objectName: "minFwVersionText"; text: AppStyle.MinFWVersion; horizontalAlignment: Text.AlignRight }
            Separator {}
            Cell {
                boxHeight: infoBox.height
                Layout.columnSpan: 2
                share: 1 / 3
                text: Rules.labels.alarmLog
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    ListView {
        id: alarmList

        objectName: "alarmList"
        y: infoBox.height
        width: parent.width
        height: Math.max(0, screen.stackViewHeight - 2 * screen.toolBarHeight - infoBox.height)
        spacing: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: alarmInfoModel

        delegate: Settings.AlarmLogDelegate {
            required property string alarmzeit
            required property string alarmdevice
            required property string alarmmessage

            width: alarmList.width
            alarmUhrzeit: alarmzeit
            alarmDevice: alarmdevice
            alarmMessage: alarmmessage
        }
    }

    component LinkButton: Item {
        id: strip

        property string label: ""
        property real textMargin: 10
        signal activated()

        Rectangle {
            anchors.fill: parent
            anchors.margins: AppStyle.buttonBorderWidth
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
            color: linkPress.pressed ? AppStyle.buttonPressedColor : "transparent"

            Text {
                anchors.fill: parent
                anchors.margins: strip.textMargin
                text: strip.label
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemSmallPointSize
                fontSizeMode: Text.Fit
                minimumPointSize: 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                id: linkPress

                anchors.fill: parent
                anchors.margins: -10
                onClicked: strip.activated()
            }
        }
    }

    LinkButton {
        objectName: "releaseNotesButton"
        width: screen.width
        height: screen.toolBarHeight
        y: screen.stackViewHeight - 2 * screen.toolBarHeight - AppStyle.buttonBorderWidth
        label: AppStyle.text(AppStyle.str_ReleaseNotes)
        textMargin: 10
        onActivated: screen.openLink(screen.releaseNotesUrl())
    }

    LinkButton {
        objectName: "privacyButton"
        width: screen.width
        height: screen.toolBarHeight
        y: screen.stackViewHeight - screen.toolBarHeight - AppStyle.buttonBorderWidth
        label: AppStyle.text(AppStyle.str_Datenschutzbestimmungen)
        textMargin: 5
        onActivated: screen.openLink(screen.privacyUrl())
    }

    // Over the alarm list: a link that could not be opened, its address readable and
    // selectable, until OK.
    Rectangle {
        id: linkNotice

        objectName: "linkNotice"
        visible: priv.shownAddress !== ""
        y: alarmList.y
        width: screen.width
        height: alarmList.height
        color: "black"
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        radius: AppStyle.buttonBorderRadius

        // taps on the notice do not reach the list beneath
        MouseArea {
            anchors.fill: parent
        }

        Column {
            anchors.fill: parent
            anchors.margins: 10 + AppStyle.buttonBorderWidth
            spacing: 10

            Text {
                width: parent.width
                text: AppStyle.text(AppStyle.str_LinkNichtGeoeffnet)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, screen.toolBarHeight * 0.3)
                wrapMode: Text.WordWrap
            }

            TextEdit {
                objectName: "linkAddress"
                width: parent.width
                text: priv.shownAddress
                readOnly: true
                selectByMouse: true
                selectByKeyboard: true
                color: AppStyle.textColor
                selectionColor: AppStyle.buttonPressedColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, screen.toolBarHeight * 0.3)
                // an address has no blanks: broken where it must
                wrapMode: TextEdit.WrapAnywhere
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 + AppStyle.buttonBorderWidth
            width: parent.width / 3
            height: screen.toolBarHeight
            color: okPress.pressed ? AppStyle.buttonPressedColor : "black"
            border.color: AppStyle.textColor
            border.width: AppStyle.buttonBorderWidth
            radius: AppStyle.buttonBorderRadius

            Text {
                anchors.centerIn: parent
                text: AppStyle.text(AppStyle.str_Ok)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, screen.toolBarHeight * 0.4)
            }

            MouseArea {
                id: okPress

                anchors.fill: parent
                onClicked: priv.shownAddress = ""
            }
        }
    }
}
