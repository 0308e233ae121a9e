import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../controls"
import "HistoryRules.js" as Rules

// The device's event history, one page of at most 100 events at a time, with a button
// for the previous and one for the next page. The screen tells the controller which
// page to read; every poll then reads that page and the controller sends its events
// one by one, numbered from 0. The first read fills the list; a later one of the same
// page brings the events logged since above the rows shown, which keep their place in
// view (HistoryRowsList). The device's refusal of its saved PIN is its answer to the reading: the busy
// indication ends on it, and an empty page says the PIN.
ShellScreen {
    id: screen
    objectName: "historyWindow"
    screenName: "History.qml"

    // shell values this screen uses
    readonly property int areaHeight: mainWindow.stackViewHeight
    readonly property real barHeight: mainWindow.sharedToolBarHeight
    readonly property string openedDevice: mainWindow.deviceName

    // address of the page shown (steps of 100, never below 0)
    property int readAddress: 0
    property bool upButtonOpacity: false
    // true when the shell made this screen anew because the last reading brought no
    // event in time (or the user asked again): an empty page then says so
    property bool repeated: false
    // the device's last answer said on the empty page (OrvaneEnums.DeviceAnswer_*; 0 for none)
    property int saidAnswer: 0
    readonly property ListModel historyPageModel: rowsList.model

    width: mainWindow.width
    height: mainWindow.height

    function readPage(address) {
        orvaneLib.sendReadHistoryCmd(address)
        orvaneLib.refreshTimerTimeout()
    }

    function previousPage() {
        mainWindow.setBusyIndicationMainRunning(true)
        var p = Rules.previousPage(readAddress)
        readAddress = p.address
        if (!p.upShown)
            upButtonOpacity = false
        readPage(readAddress)
        rowsList.clearRows()
    }

    function nextPage() {
        mainWindow.setBusyIndicationMainRunning(true)
        rowsList.clearRows()
        var p = Rules.nextPage(readAddress)
        readAddress = p.address
        readPage(readAddress)
        if (p.upShown)
            upButtonOpacity = true
    }

    Component.onCompleted: {
        // announced (the shown-screen value and the controller's window) by ShellScreen
        repeated = mainWindow.letztesFenster === OrvaneEnums.AppWindow_HistoryWindow
        mainWindow.setBusyIndicationMainRunning(true)
        readPage(0)
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onAddEventToHistoryList(historyEintrag, entryNumber) {
            screen.saidAnswer = 0
            mainWindow.setBusyIndicationMainRunning(false)
            rowsList.take(historyEintrag, entryNumber)
        }
        function onHistoryReadEnded() {
            rowsList.readEnded()
        }
        function onRefreshHistoryList() {
            mainWindow.setBusyIndicationMainRunning(false)
            rowsList.clearRows()
            orvaneLib.updateHistoryOverview(mainWindow.deviceName)
        }
    }

    // the opened device's last answer: a refusal of its saved PIN or of the read, or no
    // answer, ends the reading and is said (one that stands when the screen is made is
    // said at once on the empty page, the page's read still owed); any other answer ends
    // what was said
    AnswerWatch {
        live: screen.live
        onStands: function (answer) { screen.saidAnswer = answer }
        onWaitEnded: function (answer) {
            screen.saidAnswer = answer
            mainWindow.setBusyIndicationMainRunning(false)
        }
        onAnswered: function (answer) { screen.saidAnswer = 0 }
    }

    Rectangle {
        id: historyWindow
        anchors.fill: parent
        color: "black"

        StackView {
            id: stackViewHistory
            anchors.fill: parent
            initialItem: page
        }
    }

    Item {
        id: page
        visible: false
        width: stackViewHistory.width
        height: screen.areaHeight

        HistoryRowsList {
            id: rowsList
            width: parent.width
            height: Math.max(0, screen.areaHeight - screen.barHeight)
            windowHeight: mainWindow.mainWindowHeight
            newRowsText: AppStyle.text(AppStyle.str_HistoryNeueEintraegeOben)
            laterPage: screen.readAddress >= Rules.pageStep
        }

        Text {
            objectName: "emptyNotice"
            // above the shell's spinner, which stands in the middle of the window
            anchors.horizontalCenter: rowsList.horizontalCenter
            anchors.top: rowsList.top
            anchors.topMargin: rowsList.height / 6
            width: rowsList.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: text !== ""
            text: {
                var key = Rules.emptyNoticeFor(rowsList.model.count, screen.repeated, screen.saidAnswer)
                return key === "" ? "" : AppStyle.text(AppStyle[key])
            }
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: Math.max(1, Math.floor(mainWindow.mainWindowHeight / 35))
        }

        Rectangle {
            id: pageBar
            y: screen.areaHeight - screen.barHeight
            width: parent.width
            height: screen.barHeight
            color: "black"
            border.color: "black"
            border.width: AppStyle.buttonBorderWidth

            Grid {
                anchors.fill: parent
                anchors.margins: 1
                columns: 2
                spacing: 2

                PageButton {
                    id: upButton
                    objectName: "upButton"
                    width: (pageBar.width - 2 - 2) / 2
                    height: pageBar.height - 2
                    icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Pfeil_oben.png"
                    opacity: screen.upButtonOpacity ? 1 : 0
                    active: screen.upButtonOpacity
                    onClicked: screen.previousPage()
                }
                PageButton {
                    id: downButton
                    objectName: "downButton"
                    width: (pageBar.width - 2 - 2) / 2
                    height: pageBar.height - 2
                    icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Pfeil_unten.png"
                    active: true
                    onClicked: screen.nextPage()
                }
            }
        }
    }

    component PageButton: Rectangle {
        id: button
        property url icon
        property bool active: true
        signal clicked()

        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: tap.pressed ? AppStyle.buttonPressedColor : "transparent"
        Behavior on opacity { NumberAnimation { duration: 250 } }

        SizedIcon {
            anchors.fill: parent
            anchors.margins: 2
            file: button.icon
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            anchors.margins: -10
            enabled: button.active
            onClicked: button.clicked()
        }
    }
}
