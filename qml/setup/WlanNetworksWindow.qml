pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../shell"
import "WlanRules.js" as Rules
import "../controls"

// The Wi-Fi networks a platform scan reports; a tap takes the network's name over into a
// new Wi-Fi form. Where there is no scanner (the desktop) the list stays empty and says
// so, and a refresh shows no busy state that nothing would end.
ShellScreen {
    id: screen
    screenName: "WlanNetworksWindow.qml"

    // ---- shell members this screen uses ----
    // the content area of the shell it runs in (this screen fills it) and the height of
    // the bars, window height / 12, which both shells can give
    readonly property int contentHeight: screen.height
    readonly property real barHeight: mainWindow.height / 12

    readonly property alias wlanModel: wlanModel
    readonly property alias emptyNotice: emptyText
    readonly property alias gpsHint: gpsText

    function choose(index) {
        if (index < 0 || index >= wlanModel.count)
            return
        var e = wlanModel.get(index)
        orvaneLib.useScannedWlanNetwork(e.wlanssid, e.wlanauthindex)
        mainWindow.backButtonClicked()
    }

    // A scan: the list empties; the busy indication runs only where a platform scanner
    // will report (a mobile platform), so it never runs forever on the desktop.
    function scan(showBusy) {
        priv.scanning = true
        orvaneLib.on_Scan_pushButton_clicked()
        priv.scanning = false
        orvaneLib.startAndroidWifiScan()
        if (showBusy && AppStyle.isMobileApp === 1)
            mainWindow.setBusyIndicationMainRunning(true)
    }

    // A network a scan reports: its row is updated in place, a new one comes at the end.
    function takeNetwork(entry) {
        const shown = new Array(0)
        for (var i = 0; i < wlanModel.count; ++i)
            shown.push(wlanModel.get(i).wlanssid)
        var place = Rules.reportedRow(shown, entry.wlanssid)
        if (place.op === "set")
            wlanModel.set(place.index, entry)
        else
            wlanModel.append(entry)
    }

    Component.onCompleted: scan(false)

    QtObject {
        id: priv

        // the user's scan empties the list; a platform's report, which names every
        // network found so far again, does not
        property bool scanning: false
    }

    ListModel { id: wlanModel }

    Connections {
        target: orvaneLib
        enabled: screen.live
        function onClearSsidToComboBox() {
            if (priv.scanning)
                wlanModel.clear()
        }
        function onAddWlanToList(ssid, password, authtype, dnstype, authtypeindex, dnstypeindex) {
            screen.takeNetwork(Rules.listEntry(ssid, authtype, dnstype, authtypeindex, dnstypeindex))
            mainWindow.setBusyIndicationMainRunning(false)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"

        StackView {
            id: stackViewNetworks
            anchors.fill: parent
            initialItem: Item {
                width: stackViewNetworks.width
                height: screen.contentHeight - screen.barHeight
                ListView {
                    id: wlanList
                    width: parent.width
                    height: screen.contentHeight - 2 * screen.barHeight
                    clip: true
                    spacing: 4
                    boundsBehavior: Flickable.StopAtBounds
                    model: wlanModel
                    delegate: WlanListDelegate {
                        required property int index
                        required property string wlanssid
                        required property string wlanpassword
                        required property string wlanauth
                        required property string wlandns
                        required property int wlanauthindex
                        required property int wlandnsindex
                        wlanSSID: wlanssid
                        wlanPassword: wlanpassword
                        wlanAuthType: wlanauth
                        wlanDNSType: wlandns
                        wlanAuthTypeIndex: wlanauthindex
                        wlanDNSTypeIndex: wlandnsindex
                        onClicked: screen.choose(index)
                    }
                }
                FitText {
                    id: emptyText
                    anchors.fill: wlanList
                    anchors.margins: 20
                    visible: wlanModel.count === 0
                    text: AppStyle.text(AppStyle.str_KeineWlanNetzeGefunden)
                    wrapMode: Text.WordWrap
                    font.pixelSize: Math.max(1, mainWindow.height / 30)
                }
                Rectangle {
                    y: wlanList.height
                    width: parent.width
                    height: 2 * screen.barHeight
                    color: "black"
                    border.color: "black"
                    border.width: AppStyle.buttonBorderWidth
                    Column {
                        id: barColumn
                        anchors.fill: parent
                        anchors.margins: 5
                        spacing: 2
                        readonly property real cell: (height - spacing) / 2
                        Item {
                            width: barColumn.width
                            height: barColumn.cell
                            FitText {
                                id: gpsText
                                anchors.fill: parent
                                anchors.margins: 10
                                visible: AppStyle.isMobileApp === 1
                                text: AppStyle.text(AppStyle.str_EsWirdGPSBenoetigt)
                                font.pixelSize: Math.max(1, barColumn.cell / 2)
                            }
                        }
                        Rectangle {
                            id: refreshButton
                            width: barColumn.width
                            height: barColumn.cell
                            radius: AppStyle.buttonBorderRadius
                            border.color: AppStyle.buttonColor
                            border.width: AppStyle.buttonBorderWidth
                            color: refreshArea.pressed ? AppStyle.buttonPressedColor : "transparent"
                            FitText {
                                anchors.fill: parent
                                anchors.margins: 10
                                text: AppStyle.text(AppStyle.str_Aktualisieren)
                                font.pixelSize: Math.max(1, refreshButton.height / 2)
                            }
                            MouseArea {
                                id: refreshArea
                                anchors.fill: parent
                                anchors.margins: -10
                                onClicked: screen.scan(true)
                            }
                        }
                    }
                }
            }
        }
    }
}
