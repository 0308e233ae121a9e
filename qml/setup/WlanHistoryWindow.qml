pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../shell"
import "../controls"
import "WlanRules.js" as Rules

// The saved Wi-Fi profiles: a tap makes a profile the last-used Wi-Fi values and goes
// back to a new Wi-Fi form, the bin of a row deletes the profile. The rows hold no
// password: the controller takes a chosen profile's password from its own store. An
// empty list says so.
ShellScreen {
    id: screen
    screenName: "WlanHistoryWindow.qml"

    // ---- shell members this screen uses ----
    // the content area of the shell it runs in (this screen fills it)
    readonly property int contentHeight: screen.height

    readonly property alias wlanModel: wlanModel
    readonly property alias list: wlanList

    function addWlanToList(ssid, password, authtype, dnstype, authtypeindex, dnstypeindex) {
        wlanModel.append(Rules.listEntry(ssid, authtype, dnstype, authtypeindex, dnstypeindex))
    }

    function clearWlanList() {
        wlanModel.clear()
    }

    function choose(index) {
        if (index < 0 || index >= wlanModel.count)
            return
        orvaneLib.useSavedWlanProfile(wlanModel.get(index).wlanssid)
        mainWindow.backButtonClicked()
    }

    // The saved profiles, read anew (the controller hands them out before the call returns).
    function readProfiles() {
        priv.reading = true
        orvaneLib.readWlanSettings()
        priv.reading = false
    }

    Component.onCompleted: readProfiles()

    QtObject {
        id: priv

        // the rows are the profiles this screen reads, not the networks a platform's
        // scan reports with the same signal
        property bool reading: false
    }

    ListModel { id: wlanModel }

    Connections {
        target: orvaneLib
        enabled: screen.live && priv.reading
        function onClearWlanList() { screen.clearWlanList() }
        function onAddWlanToList(ssid, password, authtype, dnstype, authtypeindex, dnstypeindex) {
            screen.addWlanToList(ssid, password, authtype, dnstype, authtypeindex, dnstypeindex)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"

        StackView {
            id: stackViewHistory
            anchors.fill: parent
            initialItem: Item {
                width: stackViewHistory.width
                height: screen.contentHeight
                ListView {
                    id: wlanList
                    anchors.fill: parent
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
                        onDeleteButtonClicked: screen.readProfiles()
                    }
                }
                FitText {
                    objectName: "emptyText"
                    anchors.fill: wlanList
                    anchors.margins: 20
                    visible: wlanModel.count === 0
                    text: AppStyle.text(AppStyle.str_QuellmoorWlanKeinProfil)
                    wrapMode: Text.WordWrap
                    font.pixelSize: Math.max(1, mainWindow.height / 30)
                }
            }
        }
    }
}
