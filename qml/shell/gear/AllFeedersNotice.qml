import QtQuick
import QtQuick.Controls
import "GearRules.js" as Gear
import "FeederPauseRun.js" as Run
import "../../AppStyle.js" as AppStyle
import "../../controls"
import "../BackCodes.js" as BackCode

// Shown while the controller pauses the feeders of one device after another: it names
// the device being paused and closes when the run is settled, i.e. the controller has
// named no further device and every named device has answered the pause or was given
// up (FeederPauseRun.js); the shell's notice then says how many devices confirmed the
// pause and names those that refused it, did not answer or were not sent it, a device
// whose pauses went different ways with its outputs (once a run). The editor that
// starts the run opens it; by then the controller has usually named the first device
// already, and for a short list the run may be settled too (the notice then closes as
// it opens, with the same word).
Popup {
    id: notice

    property string noticeText: Gear.noticeText("", AppStyle, AppStyle.validLanguage(AppStyle.language))

    QtObject {
        id: priv

        // the last device the controller named, and how many run ends came since
        property string lastName: ""
        property int endsSinceName: 0
        // the current run (replaced at every step, see FeederPauseRun.js); true from the
        // moment it is settled until its word has been given or a new run begins
        property var run: Run.empty()
        property bool resultReady: false
        // true from the notice's opening until the word on its run has been given (also
        // while Escape hides it)
        property bool awaitingResult: false

        function show(name) {
            notice.noticeText = Gear.noticeText(name, AppStyle, AppStyle.validLanguage(AppStyle.language))
        }

        // A step of a new run after a settled one that was never told
        function beginIfSettled() {
            if (!resultReady)
                return
            resultReady = false
            run = Run.empty()
        }

        function step(next) {
            run = next
            if (resultReady || !Run.settled(run))
                return
            resultReady = true
            if (notice.visible || awaitingResult)
                report()
            else
                finish()
        }

        function forget() {
            run = Run.empty()
            resultReady = false
            awaitingResult = false
        }

        function finish() {
            mainWindow.popUpAktiv = BackCode.none
            mainWindow.refreshButtonOpacity = 1
            notice.close()
        }

        function report() {
            var text = Run.resultText(run, AppStyle, AppStyle.validLanguage(AppStyle.language))
            forget()
            finish()
            mainWindow.shellPopups().showNotice(text)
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
        if (priv.resultReady)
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
            priv.beginIfSettled()
            priv.lastName = steuerungsName
            priv.endsSinceName = 0
            priv.show(steuerungsName)
            priv.step(Run.named(priv.run, steuerungsName))
        }
        function onAlleFeederPausiertSignal() {
            priv.beginIfSettled()
            priv.endsSinceName += 1
            priv.step(Run.ended(priv.run))
        }
        function onFeederPauseFeeders(devicename, feeders) {
            priv.step(Run.feeders(priv.run, devicename, feeders))
        }
        function onFeederPauseResult(devicename, outcome) {
            priv.step(Run.answered(priv.run, devicename, outcome))
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() {
            // back and home end the run
            if (notice.visible || mainWindow.popUpAktiv === BackCode.allFeedersPause) {
                priv.forget()
                priv.finish()
            }
        }
    }
}
