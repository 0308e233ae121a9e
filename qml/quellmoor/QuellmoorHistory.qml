import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../settings"
import "../controls"
import "QuellmoorHistoryRules.js" as Rules
import "QuellmoorShellRules.js" as ShellRules

// The first page of the opened filter's event history, one row per entry with its
// time and text. The screen asks the controller for the page; the page comes with
// the controller's next poll and with every poll after it; a later read brings the
// entries logged since above the rows shown, which keep their place in view
// (HistoryRowsList). The screen's own indicator runs until the first
// entry arrives; a read that ends without one stops it and says so, while the
// controller keeps asking at each poll. The filter's refusal of its saved PIN is its
// answer: it stops the indicator, and the empty list names the PIN. Leaving hands the controller back to reading
// the device's state, so no poll asks for history pages after the screen is gone.
ShellScreen {
    id: screen
    objectName: "quellmoorHistoryWindow"
    screenName: "QuellmoorHistory.qml"

    // shell values this screen uses
    readonly property string openedDevice: mainWindow.deviceName
    readonly property real windowHeight: mainWindow.height
    readonly property bool pinRefused: mainWindow.openedPinRefused

    readonly property ListModel historyPageModel: rowsList.model
    readonly property bool indicatorRunning: busyIndicationHistory.running
    readonly property string noticeText: notice.text

    Component.onCompleted: {
        // aktuellesFenster set by ShellScreen; the history request sets the
        // controller's window value itself. The page is asked for now, not with the
        // next poll (up to 30 s later).
        orvaneLib.sendReadHistoryCmd(Rules.firstPage)
        orvaneLib.refreshTimerTimeout()
    }

    // Taken off the shell's stack: the polls read the device's state again (a new
    // history screen made by the shell's refresh asks for its page after this).
    StackView.onRemoved: {
        orvaneLib.clearCmdBuffer()
        orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
    }

    QtObject {
        id: priv
        // the indicator waits for the first entry
        property bool waiting: true
        // a socket job began while the screen is shown, and whether it brought an entry
        property bool jobSeen: false
        property bool answered: false
        property bool readFailed: false
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onAddEventToHistoryList(historyEintrag, entryNumber) {
            priv.waiting = false
            priv.answered = true
            priv.readFailed = false
            rowsList.take(historyEintrag, entryNumber)
        }
        function onHistoryReadEnded() {
            rowsList.readEnded()
        }
        function onRefreshHistoryList() {
            priv.waiting = false
            priv.answered = true
            rowsList.clearRows()
            orvaneLib.updateHistoryOverview(screen.openedDevice)
        }
        function onStartReadingSignal() {
            priv.jobSeen = true
            priv.answered = false
        }
        function onQmlWorkerDisconnectedSignal() {
            if (Rules.readUnanswered(priv.jobSeen, priv.answered))
                priv.readFailed = true
            priv.jobSeen = false
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    StackView {
        id: stackView
        width: parent.width
        height: Rules.listHeight(screen.height)
        initialItem: page
    }

    Item {
        id: page
        visible: false
        width: stackView.width
        height: stackView.height

        HistoryRowsList {
            id: rowsList
            anchors.fill: parent
            windowHeight: screen.windowHeight
            newRowsText: ShellRules.lineText("str_HistoryNeueEintraegeOben")
        }
    }

    Text {
        id: notice
        objectName: "emptyNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: stackView.height / 6
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: text !== ""
        text: Rules.noticeText(rowsList.model.count, priv.readFailed, screen.pinRefused,
                               function (key) { return AppStyle.text(AppStyle[key]) })
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(screen.windowHeight / 35))
    }

    CustomBusyIndicatorStyle {
        id: busyIndicationHistory
        objectName: "busyIndicationHistory"
        anchors.centerIn: stackView
        width: Math.min(screen.width, screen.height) / 4
        height: width
        running: Rules.indicatorRunning(priv.waiting, priv.readFailed, screen.pinRefused)
        visible: running
    }

    Rectangle {
        id: logoBand
        objectName: "logoBand"
        x: 10
        y: screen.height - Rules.logoBandHeight(screen.height) + 10
        width: screen.width - 20
        height: Math.max(0, Rules.logoBandHeight(screen.height) - 20)
        color: AppStyle.LogoBackground
        border.color: AppStyle.LogoBackground
        border.width: AppStyle.buttonBorderWidth
        radius: AppStyle.buttonBorderRadius

        Image {
            anchors.fill: parent
            anchors.margins: 2
            source: AppStyle.LogoPfad
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
    }
}
