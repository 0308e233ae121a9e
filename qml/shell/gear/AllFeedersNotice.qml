import QtQuick
import QtQuick.Controls
import "GearRules.js" as Gear
import "../../AppStyle.js" as AppStyle
import "../../controls"
import "../BackCodes.js" as BackCode

// Shown while the controller pauses the feeders of one device after another: it names
// the device being paused and closes when the controller reports the end of the run;
// the shell's notice then says how many devices the pause was sent to (once a run). The
// editor that starts the run opens it; by then the controller has usually named the
// first device already, and for a short list it may have reported the end too (the
// notice then closes as it opens, with the same word).
Popup {
    id: notice

    property string noticeText: Gear.noticeText("", AppStyle, AppStyle.validLanguage(AppStyle.language))

    QtObject {
        id: priv

        // the last device the controller named, and how many run ends came since
        property string lastName: ""
        property int endsSinceName: 0
        // the devices named in the current run (the first is named again when its
        // command goes out); true from a run's end to the next name
        property var namedInRun: []
        property bool runEnded: true
        // the devices of the run that ended last; true from the notice's opening until
        // the word on its run has been given (also while Escape hides it)
        property int resultCount: 0
        property bool awaitingResult: false

        function show(name) {
            notice.noticeText = Gear.noticeText(name, AppStyle, AppStyle.validLanguage(AppStyle.language))
        }

        function finish() {
            mainWindow.popUpAktiv = BackCode.none
            mainWindow.refreshButtonOpacity = 1
            notice.close()
        }

        function report() {
            awaitingResult = false
            finish()
            mainWindow.shellPopups().showNotice(Gear.resultText(resultCount, AppStyle,
                                                                AppStyle.validLanguage(AppStyle.language)))
        }
    }

    x: 1
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: false
    // Escape hides the notice without ending the run (back or home still end it).
    closePolicy: Popup.CloseOnEscape
    focus: true
    padding: 0
    background: Rectangle { color: "black" }

    onAboutToShow: priv.show(Gear.noticeName(priv.lastName, priv.endsSinceName))
    onOpened: {
        mainWindow.setBusyIndicationMainRunning(false)
        mainWindow.showScreen("overview")
        mainWindow.popUpAktiv = BackCode.allFeedersPause
        if (priv.runEnded)
            priv.report()
        else
            priv.awaitingResult = true
    }

    LazyContent {
        popup: notice
        component: Item {
            Text {
                anchors.fill: parent
                anchors.margins: 10
                text: notice.noticeText
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemSmallPointSize
                fontSizeMode: Text.Fit
                minimumPointSize: 1
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Connections {
        target: orvaneLib
        function onFeederXwirdpausiertSignal(steuerungsName) {
            if (priv.runEnded) {
                priv.runEnded = false
                priv.namedInRun = []
            }
            if (priv.namedInRun.indexOf(steuerungsName) < 0)
                priv.namedInRun = [...priv.namedInRun, steuerungsName]
            priv.lastName = steuerungsName
            priv.endsSinceName = 0
            priv.show(steuerungsName)
        }
        function onAlleFeederPausiertSignal() {
            priv.endsSinceName += 1
            priv.resultCount = priv.runEnded ? 0 : priv.namedInRun.length
            priv.runEnded = true
            if (notice.visible || priv.awaitingResult)
                priv.report()
            else
                priv.finish()
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() {
            // back and home end the run
            if (notice.visible || mainWindow.popUpAktiv === BackCode.allFeedersPause) {
                priv.runEnded = true
                priv.awaitingResult = false
                priv.finish()
            }
        }
    }
}
