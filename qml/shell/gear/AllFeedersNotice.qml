import QtQuick
import QtQuick.Controls
import "GearRules.js" as Gear
import "FeederPauseRun.js" as Run
import "../../AppStyle.js" as AppStyle
import "../../controls"
import "../BackCodes.js" as BackCode

// Shown while the controller pauses the feeders of one device after another: it names
// the device being paused and closes when the run ends. The controller numbers each run
// when it starts it and gives the run's result once, when the run ends, whatever way it
// ended; the shell's notice then says what the result says (FeederPauseRun.js), once a
// run. A new run always begins afresh, whatever became of an earlier one. The editor
// that starts the run opens the notice; by then the controller has usually named the
// first device already, and a short run (or one that found no feeder) may have ended
// too: the notice then closes as it opens, with the run's word. The notice counts as
// shown from its open to the start of its close, and takes the shell over (the overview
// beneath, its back code) as it opens: a style whose popups fade in and out keeps it
// visible a moment before and after, and the run's word may come then. Back and home end the
// run (the navigator stops it) and close the notice: the run's word still comes when the
// run has ended, once the pause on its way has its answer. Escape only hides the notice:
// the run goes on. Asked again while a run goes on (the bar's hold), the notice makes
// way for the pause-length popup and the run ends (makeWay): its word comes as it ends,
// also when the next run has begun meanwhile.
Popup {
    id: notice

    property string noticeText: Gear.noticeText("", AppStyle, AppStyle.validLanguage(AppStyle.language))
    // a run goes on (begun, its result not given yet)
    readonly property bool runGoing: priv.running

    // The user asks for a new pause while this run goes on: the notice closes (the
    // screen beneath is the user's again); the run's word still comes.
    function makeWay() {
        priv.finish()
        priv.madeWay = true
    }

    QtObject {
        id: priv

        // the run the notice follows (0: none yet), whether it still runs, and the
        // device the controller named last in it
        property real run: 0
        property bool running: false
        property string name: ""
        // the word on the run once it ended, kept until it has been given
        property string resultText: ""
        property bool resultReady: false
        // the notice was opened on the run and its word is still to be given (also
        // after Escape, back or home closed it)
        property bool awaitingResult: false
        // the notice made way for a new request (makeWay): the shell's state is no
        // longer the notice's to give back
        property bool madeWay: false
        // a run the user asked again over, whose word is still to come (0: none)
        property real olderRun: 0
        // shown or opening, and not closing: the shell's state is the notice's then
        property bool shown: false

        function show() {
            notice.noticeText = Gear.noticeText(name, AppStyle, AppStyle.validLanguage(AppStyle.language))
        }

        function begin(number) {
            if (running && awaitingResult)
                olderRun = run
            run = number
            running = true
            name = ""
            resultText = ""
            resultReady = false
            awaitingResult = false
            madeWay = false
            show()
        }

        function end(result) {
            if (!result)
                return
            if (olderRun !== 0 && result.run === olderRun) {
                olderRun = 0
                mainWindow.shellPopups().showNotice(
                    Run.resultText(result, AppStyle, AppStyle.validLanguage(AppStyle.language)))
                return
            }
            if (result.run !== run || !running)
                return
            running = false
            resultText = Run.resultText(result, AppStyle, AppStyle.validLanguage(AppStyle.language))
            resultReady = true
            if (awaitingResult)
                report()
            else
                finish()    // the editor opens the notice next: it gives the word then
        }

        // The notice away; the shell's state it set is given back while it is still the
        // notice's (back or home may have moved on since).
        function finish() {
            if (shown || mainWindow.popUpAktiv === BackCode.allFeedersPause) {
                mainWindow.popUpAktiv = BackCode.none
                mainWindow.refreshButtonOpacity = 1
            }
            notice.close()
        }

        function report() {
            var text = resultText
            resultReady = false
            awaitingResult = false
            if (!madeWay)
                finish()
            madeWay = false
            mainWindow.shellPopups().showNotice(text)
        }
    }

    x: 1
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: false
    // Escape hides the notice; the run goes on (back and home end it).
    closePolicy: Popup.CloseOnEscape
    focus: true
    padding: 0
    background: Rectangle { color: "black" }

    onAboutToShow: {
        priv.shown = true
        priv.show()
        mainWindow.setBusyIndicationMainRunning(false)
        mainWindow.showScreen("overview")
        mainWindow.popUpAktiv = BackCode.allFeedersPause
        priv.awaitingResult = true
    }
    // A word that was there as the notice began to open is given once it is open (a popup
    // cannot close while it begins to open), or once it is closed when back, home or
    // Escape closed it before that.
    onOpened: {
        if (priv.resultReady)
            priv.report()
    }
    onAboutToHide: priv.shown = false
    onClosed: {
        if (priv.resultReady && priv.awaitingResult)
            priv.report()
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
        function onFeederPauseRunStarted(run) {
            priv.begin(run)
        }
        function onFeederXwirdpausiertSignal(steuerungsName) {
            if (!priv.running)
                return
            priv.name = steuerungsName
            priv.show()
        }
        function onFeederPauseRunEnded(result) {
            priv.end(result)
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() {
            // back and home end the run and close the notice; its word still comes
            if (priv.shown || mainWindow.popUpAktiv === BackCode.allFeedersPause)
                priv.finish()
        }
    }
}
