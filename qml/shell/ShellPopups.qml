import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Qt.labs.platform as Platform
import OrvaneQmlEnums 1.0
import "../controls"
import "../AppStyle.js" as AppStyle
import "StoreNotice.js" as StoreNotice
import "ReadoutRules.js" as ReadoutRules
import "BackCodes.js" as BackCode

// The shell's own popups: the hold-to-confirm progress, the data read-out's progress
// (with the figures the device window sets on it) and the placeholders of the dialogs
// that do not exist yet. Each builds its content when it first opens. The shell makes
// one when a popup is first needed (mainWindow.shellPopups()) and reaches each popup by
// the name it had in the window.
Item {
    id: popups

    readonly property alias buttonDelayPopup: buttonDelayPopup
    readonly property alias moduleUpdateInfoPopup: moduleUpdateInfoPopup
    readonly property alias importPopup: importPopup
    readonly property alias exportPopup: exportPopup
    readonly property alias storagePermissionPopup: storagePermissionPopup
    readonly property alias fileRecordingDialog: fileRecordingDialog
    readonly property alias fileDialog: fileDialog
    readonly property alias saveDataProgressbarId: saveDataProgressbarId
    readonly property alias readoutFortschrittText: readoutFortschrittText
    readonly property alias readoutStatusfortschrittText: readoutStatusfortschrittText
    readonly property alias readoutStatusPopup: readoutStatusPopup
    readonly property alias storeNoticePopup: storeNoticePopup
    readonly property alias keptListPopup: keptListPopup
    readonly property alias auswahlDataHistoryPopup: auswahlDataHistoryPopup
    readonly property alias tageValuePickerPopup: tageValuePickerPopup
    readonly property alias replaceFileQuestion: replaceFileQuestion
    // ---- what the screens and the bars open and show (shellItems keeps the popups
    // themselves for the tests) ----

    // The hold-to-confirm progress, from the press to the release or the action.
    function openHoldProgress() {
        buttonDelayPopup.open()
    }

    function closeHoldProgress() {
        buttonDelayPopup.close()
    }

    // The special-information notice of the top bar.
    function openUpdateNotice() {
        moduleUpdateInfoPopup.open()
    }

    // The storage-permission request (the controller asks for it).
    function openStoragePermission() {
        storagePermissionPopup.open()
    }

    // The device-list popups: "import" (the list to load) or "export" (the new list's name).
    function openList(which) {
        if (which === "export")
            exportPopup.open()
        else
            importPopup.open()
    }

    // The data read-out's progress, driven by the device window.
    function readoutProgressShown() {
        return readoutStatusPopup.visible
    }

    function openReadoutProgress() {
        readoutStatusPopup.open()
    }

    function closeReadoutProgress() {
        readoutStatusPopup.close()
    }

    // The progress bar's value (0 to 100) and its two lines: the percent and the time left.
    function showReadoutProgress(value, percentText, restText) {
        saveDataProgressbarId.value = value
        readoutFortschrittText.text = percentText
        readoutStatusfortschrittText.text = restText
    }

    // true from the start of a data read-out until it has ended or was cancelled
    property bool readoutRunning: false
    // true from a start the controller took until its end report (101), which follows
    // the close of the progress popup
    property bool readoutUnfinished: false
    // true while the start call runs (its refusal is shown by the start itself)
    property bool startingReadout: false
    // what the progress popup says while a running read-out does not move on
    // (ReadoutRules.stallAfter: "", "refused" or "silent")
    property string readoutStall: ""
    // true while a running read-out has had no report and no refusal for a while
    readonly property bool deviceSilent: readoutStall === "silent"

    Popup {
        id: buttonDelayPopup

        x: 0
        y: 0
        width: mainWindow.width
        height: mainWindow.height - mainWindow.sharedToolBarHeight
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        LazyContent {
            popup: buttonDelayPopup
            content: Qt.resolvedUrl("HoldPopupContent.qml")
            properties: ({ "popup": buttonDelayPopup })
        }
    }

    // The special-information notice (new application version, device warnings), the
    // device-list popups and the storage-permission popup.
    UpdateNoticePopup { id: moduleUpdateInfoPopup }
    ListImportPopup { id: importPopup; namePopup: exportPopup }
    ListNamePopup { id: exportPopup; importPopup: importPopup }
    StoragePermissionPopup { id: storagePermissionPopup }

    // Stored data the controller could not use: sealed values that did not open, and a
    // device whose file was skipped. The values themselves stay as they were.
    // (The shell passes the controller's reports on, also those of its start, before the
    // popups were made.)
    NoticePopup { id: storeNoticePopup }

    // `count` values of `kind` did not open (the shell calls it only for a count above 0)
    function secretsUnreadable(kind, count) {
        startNotice(StoreNotice.secretsText(AppStyle, kind, count, AppStyle.language))
    }

    // What the start finds of its stored data is one notice: while the kept list's notice
    // is open, it is said there.
    function startNotice(text) {
        (keptListPopup.shown ? keptListPopup : storeNoticePopup).show(text)
    }
    // The words of a damaged device list store while they are shown (null: none).
    property var listDamage: null

    // A result the user reads and closes (an export or import that is done, or not).
    function showNotice(text) {
        storeNoticePopup.show(text)
    }

    function deviceFileSkipped(deviceName, purpose, reason) {
        storeNoticePopup.show(StoreNotice.skippedText(AppStyle, purpose, deviceName, AppStyle.language, reason))
    }

    // The live recording stopped writing, or writes again (the controller says each once).
    function recordingWriteFailed(reason) {
        storeNoticePopup.show(StoreNotice.recordingFailedText(AppStyle, reason, AppStyle.language))
    }

    function recordingWriteResumed(linesLost) {
        storeNoticePopup.show(StoreNotice.recordingResumedText(AppStyle, linesLost, AppStyle.language))
    }

    // A Wi-Fi profile was not saved, or a stored one is not shown (`reason` of inputRefused).
    function wlanProfileRefused(reason) {
        storeNoticePopup.show(StoreNotice.wlanProfileText(AppStyle, reason, AppStyle.language))
    }

    // A settings store's file could not be read whole (the controller says it once a run).
    function settingsStoreDamaged(store, path, copyPath) {
        var text = StoreNotice.damagedStoreText(AppStyle, store, path, copyPath, AppStyle.language)
        if (store === "deviceList")
            listDamage = { path: path, copyPath: copyPath, text: text }
        startNotice(text)
    }

    // A settings store's file could not be written (the controller says it once until
    // a save works again).
    function settingsSaveFailed(store, path) {
        storeNoticePopup.show(StoreNotice.saveFailedText(AppStyle, store, path, AppStyle.language))
    }

    // A list file that replacing would have lost devices of was kept (in a list file of
    // its own): its button loads the file's devices into the list.
    NoticePopup {
        id: keptListPopup
        onActionTapped: {
            if (!orvaneLib.restoreKeptList())
                storeNoticePopup.show(AppStyle.text(AppStyle.str_ListeNichtGeladen))
        }
    }

    // One notice: what the store's notice still shows goes into it, the damaged list's
    // words as their first words.
    function listFileKept(listName, path, copyPath, devices, listDevices, differing) {
        var text = StoreNotice.keptListText(AppStyle, path, copyPath, devices, AppStyle.language, listDevices,
                                            differing)
        if (storeNoticePopup.shown) {
            var shown = storeNoticePopup.message
            if (listDamage !== null && shown.indexOf(listDamage.text) >= 0) {
                shown = shown.replace(listDamage.text, "").replace(/^\n+|\n+$/g, "").replace(/\n\n\n\n/g, "\n\n")
                text = StoreNotice.damagedListLead(AppStyle, listDamage.path, listDamage.copyPath, AppStyle.language)
                        + " " + text
            }
            if (shown !== "")
                text = text + "\n\n" + shown
            storeNoticePopup.close()
        }
        listDamage = null
        keptListPopup.actionText = AppStyle.text(AppStyle.str_ListeLaden)
        keptListPopup.show(text)
    }

    // An earlier version's kept list is a list file the import offers now.
    function oldKeptListOffered(keptPath, copyPath, devices) {
        startNotice(StoreNotice.oldKeptListText(AppStyle, keptPath, copyPath, devices, AppStyle.language))
    }
    // ---- recording and data read-out ----

    // The platform's folder and save dialogs. Both start in the user's Documents folder
    // and then in the folder of their last accepted choice.
    property url recordingStartFolder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
    property url readoutStartFolder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)

    // The recording's folder: accepted, the interval editor opens over the shown screen.
    FolderDialog {
        id: fileRecordingDialog

        modality: Qt.WindowModal
        onAccepted: {
            popups.recordingStartFolder = currentFolder
            popups.recordingFolderAccepted(selectedFolder)
        }
    }
    // The read-out's file. The shell asks itself before an existing file is replaced,
    // the same way on every platform.
    FileDialog {
        id: fileDialog

        modality: Qt.WindowModal
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: ["CSV (*.csv *.jpg)"]
        options: FileDialog.DontConfirmOverwrite // qmllint disable
        onAccepted: {
            popups.readoutStartFolder = currentFolder
            popups.readoutFileChosen(selectedFile)
        }
    }
    // The shell's question before an existing file is replaced (askReplace): asked by the
    // read-out's save and by the settings file screen's export.
    ReplaceFileQuestion {
        id: replaceFileQuestion

        // what the answers do, given with the question; the back code before it
        property var onYes: null
        property var onNo: null
        property var barsBefore: null

        onAboutToShow: barsBefore = popups.holdBars()
        onAccepted: popups.replaceAnswered(true)
        onDeclined: popups.replaceAnswered(false)
    }
    // Asks whether the file that `text` names is replaced: yes runs `yes`, no runs `no`
    // (either may be null); back and home close the question and run neither.
    function askReplace(text, yes, no) {
        replaceFileQuestion.onYes = yes
        replaceFileQuestion.onNo = no
        replaceFileQuestion.ask(text)
    }

    function replaceAnswered(yes) {
        var q = replaceFileQuestion
        var then = yes ? q.onYes : q.onNo
        q.onYes = null
        q.onNo = null
        popups.releaseBars(q.barsBefore)
        if (then)
            then()
    }

    // A popup of the shell that leaves the bars free: while it is open the back code says
    // so, so that back and home close it (closeQMLPopUp), and the bar items that would
    // lead elsewhere beneath it (info, gear, recording, pause all) are hidden. Returns what
    // was there before; closed by its own buttons, that comes back (back and home have set
    // their own).
    function holdBars() {
        var before = {
            "code": mainWindow.popUpAktiv, "info": mainWindow.infoButtonOpacity,
            "settings": mainWindow.settingsButtonOpacity, "recording": mainWindow.recordingOpacity,
            "feeders": mainWindow.alleFeederAusButtonOpacity
        }
        mainWindow.popUpAktiv = BackCode.popup
        mainWindow.infoButtonOpacity = 0
        mainWindow.settingsButtonOpacity = 0
        mainWindow.recordingOpacity = 0
        mainWindow.alleFeederAusButtonOpacity = 0
        return before
    }

    function releaseBars(before) {
        if (mainWindow.popUpAktiv !== BackCode.popup || !before)
            return
        mainWindow.popUpAktiv = before.code
        mainWindow.infoButtonOpacity = before.info
        mainWindow.settingsButtonOpacity = before.settings
        mainWindow.recordingOpacity = before.recording
        mainWindow.alleFeederAusButtonOpacity = before.feeders
    }

    // Back and home leave the dialogs (where the platform lets a tap reach the bars).
    Connections {
        target: mainWindow
        function onCloseQMLPopUp() {
            if (fileRecordingDialog.visible)
                fileRecordingDialog.reject()
            if (fileDialog.visible)
                fileDialog.reject()
        }
    }

    function openRecordingFolderDialog() {
        fileRecordingDialog.title = AppStyle.text(AppStyle.str_DateiAuswaehlen)
        fileRecordingDialog.currentFolder = recordingStartFolder
        fileRecordingDialog.open()
    }

    function openReadoutSaveDialog() {
        fileDialog.title = AppStyle.text(AppStyle.str_DateiAuswaehlen)
        fileDialog.currentFolder = readoutStartFolder
        fileDialog.open()
        // the built-in dialog takes up its own last folder when it opens
        fileDialog.currentFolder = readoutStartFolder
    }

    function recordingFolderAccepted(folderUrl) {
        mainWindow.recordingActive = 1
        mainWindow.recordingFolderUrl = folderUrl
        mainWindow.popUpAktiv = ReadoutRules.intervalEditorBackCode
        mainWindow.radioButtonSetting = ReadoutRules.intervalEditorMode
        mainWindow.pushOnTop("TimeEditorTumbler.qml")
    }

    // The file the save dialog delivered: a name that is no file name is refused, an
    // existing file is only replaced when the user says so, and the live recording's
    // files are never replaced.
    function readoutFileChosen(chosen) {
        var chosenUrl = ReadoutRules.asFileUrl(chosen)
        var name = ReadoutRules.fileNameOfUrl(chosenUrl)
        var refusal = ReadoutRules.fileNameRefusal(name)
        if (refusal !== "") {
            storeNoticePopup.show(AppStyle.text(AppStyle[refusal]))
            return
        }
        var fileUrl = ReadoutRules.withCsvSuffix(chosenUrl)
        var step = ReadoutRules.saveStep(orvaneLib.readoutFileState(String(fileUrl)))
        if (step.step === "start") {
            readoutFileAccepted(fileUrl)
        } else if (step.step === "ask") {
            var shown = ReadoutRules.fileNameOfUrl(fileUrl)
            // (a function, so that "$" in a file name stays as it is)
            askReplace(AppStyle.text(AppStyle[step.key]).replace("%1", function() { return shown }),
                       function() { popups.readoutFileAccepted(fileUrl) },
                       function() { popups.openReadoutSaveDialog() })
        } else {
            storeNoticePopup.show(AppStyle.text(AppStyle[step.key]))
        }
    }

    function readoutFileAccepted(fileUrl) {
        mainWindow.dateiUrl = fileUrl
        saveDataProgressbarId.visible = true
        auswahlDataHistoryPopup.open()
    }

    // "History" (true) or "Sensor Data" (false): the picker opens with the choice's preset.
    function chooseReadout(history) {
        mainWindow.readHistoryData = history
        mainWindow.tumblerValue = ReadoutRules.countRange(history).preset
        auswahlDataHistoryPopup.close()
        tageValuePickerPopup.open()
    }

    // The start button: the read-out of the chosen count starts and its progress shows.
    // A start the controller refuses says why instead.
    function startReadout() {
        var history = mainWindow.readHistoryData
        var count = ReadoutRules.startCount(mainWindow.tumblerValue, history)
        var refusal = ""
        var onRefused = function(field, reason) {
            if (field === "export")
                refusal = reason
        }
        mainWindow.startReadAdress = count
        startingReadout = true
        orvaneLib.inputRefused.connect(onRefused)
        orvaneLib[ReadoutRules.startSlot(history)](String(mainWindow.dateiUrl), count)
        orvaneLib.inputRefused.disconnect(onRefused)
        startingReadout = false
        tageValuePickerPopup.close()
        if (refusal !== "") {
            storeNoticePopup.show(AppStyle.text(AppStyle[ReadoutRules.refusalText(refusal, false)]))
            return
        }
        readoutRunning = true
        readoutUnfinished = true
        readoutStall = ""
        saveDataProgressbarId.visible = true
        saveDataProgressbarId.value = 0
        readoutFortschrittText.text = "0 %"
        readoutStatusfortschrittText.text = " "
        readoutStatusPopup.open()
        silenceTimer.restart()
    }

    // A read-out whose file could not be put in place at its end says so.
    Connections {
        target: orvaneLib
        function onInputRefused(field, reason) {
            if (field === "export" && !popups.startingReadout)
                storeNoticePopup.show(AppStyle.text(AppStyle[ReadoutRules.refusalText(reason, popups.readoutUnfinished)]))
        }
        // Every report of the read-out shows that the device answers.
        function onRefreshSaveDataProgressbar(readAddress, restZeit) {
            if (readAddress > 100)
                popups.readoutUnfinished = false
            popups.readoutStall = ReadoutRules.stallAfter(popups.readoutStall, "progress")
            if (popups.readoutRunning)
                silenceTimer.restart()
        }
    }
    // The device refused a page for the PIN: that is its answer, so the read-out ends
    // there as a cancel ends it (the rows read so far stay in the file) and the notice
    // says the PIN and how far it got, instead of asking on as if the device were silent.
    // A page it refused ("$ER$") is asked for again, and the popup says the refusal (an
    // answer: no silence).
    AnswerWatch {
        onWaitEnded: function (answer) {
            var event = ReadoutRules.stallEventOfAnswer(popups.readoutRunning, answer)
            if (event !== "") {
                popups.readoutStall = ReadoutRules.stallAfter(popups.readoutStall, event)
                silenceTimer.restart()
            }
            if (!ReadoutRules.endsOnAnswer(popups.readoutRunning, answer))
                return
            var got = readoutFortschrittText.text
            popups.cancelReadout()
            storeNoticePopup.show(ReadoutRules.pinEndText(AppStyle, got, AppStyle.language))
        }
    }
    // No report and no refusal for a while: the progress popup says that the device
    // does not answer (the controller keeps asking; the cancel button ends the read-out).
    Timer {
        id: silenceTimer

        interval: ReadoutRules.silenceMs
        onTriggered: {
            if (popups.readoutRunning && readoutStatusPopup.opened)
                popups.readoutStall = ReadoutRules.stallAfter(popups.readoutStall, "quiet")
        }
    }

    // The progress popup's cancel: the device window is announced (the controller ends
    // the running socket job), the read-out asks for no further page, the queue empties.
    function cancelReadout() {
        orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
        orvaneLib.stopReadDeviceData()
        saveDataProgressbarId.visible = false
        readoutRunning = false
        orvaneLib.clearCmdBuffer()
        readoutStatusPopup.close()
    }

    Popup {
        id: auswahlDataHistoryPopup

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        focus: true
        // the desktop's back key leaves the choice as its own back button does
        closePolicy: Popup.CloseOnEscape
        padding: 0
        background: Rectangle { color: "black" }

        LazyContent {
            popup: auswahlDataHistoryPopup
            content: Qt.resolvedUrl("ReadoutChoiceContent.qml")
            properties: ({ "popups": popups })
        }
        // Back and home leave the choice; nothing was started.
        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (auswahlDataHistoryPopup.opened)
                    auswahlDataHistoryPopup.close()
            }
        }
    }

    // The count picker lies over the shown screen, between the bars: back and home
    // close it, as its cancel and the back key (Escape) do; nothing is started.
    Popup {
        id: tageValuePickerPopup

        property var barsBefore: null

        x: 0
        y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
        width: mainWindow.width
        height: mainWindow.stackViewHeight - mainWindow.height / 400
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape
        padding: 0
        background: Rectangle { color: "black" }

        onAboutToShow: barsBefore = popups.holdBars()
        onClosed: popups.releaseBars(barsBefore)

        LazyContent {
            popup: tageValuePickerPopup
            content: Qt.resolvedUrl("ReadoutCountContent.qml")
            properties: ({ "popups": popups })
        }
        // Nothing was started, so nothing of a read-out waits in the command queue.
        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (tageValuePickerPopup.opened)
                    tageValuePickerPopup.close()
            }
        }
    }

    // Progress of a data read-out, driven by the device window. The figures it shows
    // are set by these names; the popup's content shows them once built.
    QtObject {
        id: saveDataProgressbarId

        property real value: 0
        property bool visible: true
    }
    QtObject {
        id: readoutFortschrittText

        property string text: "0 %"
    }
    QtObject {
        id: readoutStatusfortschrittText

        property string text: " "
    }

    Popup {
        id: readoutStatusPopup

        function stopReadout() {
            popups.cancelReadout()
        }

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        // Back and home cancel a running read-out. Without one they touch neither the
        // controller's window nor its command queue (which may hold another screen's
        // writes).
        onClosed: {
            popups.readoutRunning = false
            popups.readoutStall = ""
            silenceTimer.stop()
        }
        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (popups.readoutRunning || readoutStatusPopup.opened)
                    popups.cancelReadout()
            }
        }

        LazyContent {
            popup: readoutStatusPopup
            content: Qt.resolvedUrl("ReadoutPopupContent.qml")
            properties: ({
                "popup": readoutStatusPopup, "popups": popups, "progress": saveDataProgressbarId,
                "percent": readoutFortschrittText, "remaining": readoutStatusfortschrittText,
                "controller": orvaneLib
            })
        }
    }
}
