pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../controls"
import "SettingsFileRules.js" as Rules
import "../shell/StoreNotice.js" as StoreNotice
import "../shell/BackCodes.js" as BackCode

// Saves all settings of the opened device to a settings file of the current device
// list's folder and loads such a file into the device, showing the progress of the
// import's tally (SettingsFileRules.importTally), which counts the fates of its writes
// and says how far the import got, also after the screen was left. The device, its name
// (the title) and its type (the extension, the expected count) are the controller's
// opened device, whichever way the screen was reached.
ShellScreen {
    id: screen
    screenName: "DeviceSettingsLoadSave.qml"

    // ---- shell members this screen uses ----
    readonly property bool readOnly: mainWindow.readOnlyRequest
    readonly property int contentHeight: mainWindow.stackViewHeight
    readonly property real barHeight: mainWindow.sharedToolBarHeight
    readonly property int logoHeight: mainWindow.logoheight

    // the opened device as the controller names it (-1 and "": none), read when the
    // screen opens and at each tap, since the device may have said its type meanwhile
    property int openedType: -1
    property string openedName: ""
    property string dateiendung: Rules.defaultExtension
    property int okCount: 0
    property int progress: 0
    property int entriesToWrite: Rules.entriesToWrite(openedType)
    // the message the export popup shows ("" none) and that of a refused import
    property string exportMessage: ""
    property string importMessage: ""
    // true while importDeviceSetting runs, so a refusal it reports is the import's
    property bool importStarting: false
    // true while the export runs, so a refusal it reports is the export's
    property bool exportStarting: false
    property bool importRefused: false
    // true from a started import until the device has worked off its writes (or the
    // user left it); the writes it dropped because the device stopped answering
    property bool importRunning: false
    // the tally's counts, as the progress shows them
    property int importDropped: 0
    // the names the running import left out because they cannot be sent ("" none)
    property string importLeftOut: ""
    // the writes of the running import that the device refused ("$ER$")
    property int importDenied: 0
    // of importDropped: writes that went out and were never answered
    property int importUnanswered: 0

    readonly property alias exportPopup: exportPopup
    readonly property alias importPopup: importPopup
    readonly property alias progressPopup: progressPopup
    readonly property alias nameField: nameField
    readonly property alias fileModel: folderModel
    readonly property alias importButton: importButtonFrame
    readonly property alias percentText: percentText
    readonly property alias progressBar: progressBar

    function readOpenedDevice() {
        var info = orvaneLib.openedDeviceInfo()
        openedType = info.type === undefined ? -1 : info.type
        openedName = info.name === undefined ? "" : info.name
        dateiendung = Rules.extension(openedType)
    }

    function hideBarButtons() {
        mainWindow.settingsButtonOpacity = 0
        mainWindow.infoButtonOpacity = 0
        mainWindow.refreshButtonOpacity = 0
        mainWindow.popUpAktiv = BackCode.popup
    }

    // A popup of the screen closed by its own buttons: with none of them open any more,
    // nothing lies over the screen and the gear shows again. (Back and home have
    // already set the shell's back code and bars of the screen they lead to.)
    function popupClosed() {
        if (!screen.live || exportPopup.visible || importPopup.visible || progressPopup.visible)
            return
        if (mainWindow.popUpAktiv !== BackCode.popup)
            return
        mainWindow.popUpAktiv = BackCode.none
        mainWindow.settingsButtonOpacity = 1
    }

    function importClicked() {
        if (readOnly)
            return
        readOpenedDevice()
        hideBarButtons()
        importMessage = ""
        refreshFiles()
        importPopup.open()
    }

    // The list reads the folder anew: a folder that the first export has only just
    // created is not watched before.
    function refreshFiles() {
        folderModel.folder = ""
        folderModel.folder = Rules.importFolder(mainWindow.writeable_path, orvaneLib.deviceSettingsFolderName(),
                                                AppStyle.isOrvaneApp)
    }

    function exportClicked() {
        readOpenedDevice()
        hideBarButtons()
        exportMessage = ""
        exportPopup.open()
    }

    // The export: a name that is no file name, or a file that could not be written,
    // keeps the popup open with its message. A file of that name is only replaced when
    // the user says so (the shell's question; "no" keeps the popup open).
    function exportOk() {
        nameField.selectAll()
        var name = nameField.text
        var refusal = Rules.nameRefusal(name, orvaneLib.fileNameRefusal(name))
        if (refusal !== "") {
            exportMessage = AppStyle.text(AppStyle[Rules.exportMessageKey(refusal)])
            return
        }
        var fileName = name + dateiendung
        var target = Rules.fileUrl(Rules.importFolder(mainWindow.writeable_path, orvaneLib.deviceSettingsFolderName(),
                                                      AppStyle.isOrvaneApp), fileName)
        if (orvaneLib.readoutFileState(target) === "exists") {
            // (a function, so that "$" in a file name stays as it is)
            mainWindow.shellPopups().askReplace(
                AppStyle.text(AppStyle.str_ReadoutDateiErsetzen).replace("%1", function() { return fileName }),
                function() { screen.exportTo(name) }, null)
            return
        }
        exportTo(name)
    }

    function exportTo(name) {
        if (!screen.live)
            return
        exportMessage = ""
        exportStarting = true
        var written = orvaneLib.exportDeviceSettingFile(name, dateiendung)
        exportStarting = false
        if (!written) {
            // (a refusal the controller reported has said why already)
            if (exportMessage === "")
                exportMessage = AppStyle.text(AppStyle[Rules.exportMessageKey("failed")])
            return
        }
        exportMessage = ""
        exportPopup.close()
        mainWindow.shellPopups().showNotice(Rules.exportDoneText(AppStyle, name + dateiendung,
                                                                 AppStyle.language))
    }

    // A file of the list tapped: one of another type than the opened device's is loaded
    // only when the user says so (the shell's question; "no" keeps the list open).
    function fileTapped(fileName) {
        readOpenedDevice()
        var question = Rules.otherTypeQuestion(AppStyle, fileName, openedName, openedType, AppStyle.language)
        if (question === "") {
            startImport(fileName)
            return
        }
        mainWindow.shellPopups().askReplace(question, function() {
            if (screen.live)
                screen.startImport(fileName)
        }, null)
    }

    function startImport(fileName) {
        okCount = 0
        progress = 0
        progressBar.value = 0
        percentText.text = Rules.percentText(0)
        percentText.opacity = 1
        importMessage = ""
        importRefused = false
        importLeftOut = ""
        importStarting = true
        // the shell's keeper holds the import's writes as the tally's: their fates come
        // to it, and it tells this screen while the screen is shown
        var tally = Rules.importTally({ keeper: mainWindow.commandFates, popups: mainWindow.shellPopups(),
                                        style: AppStyle, screen: screen })
        var queued = 0
        mainWindow.commandFates.give(tally, "import", function() { queued = orvaneLib.importDeviceSettingFile(fileName) })
        importStarting = false
        var outcome = Rules.importOutcome(queued, importRefused)
        if (outcome !== "") {
            // nothing was queued: the list stays open with the message
            if (importMessage === "")
                importMessage = AppStyle.text(AppStyle[outcome])
            percentText.opacity = 0
            return
        }
        // the writes the device will acknowledge: fewer than the type's count where the
        // file holds timer entries that are never sent, more with level sensors
        entriesToWrite = queued
        tally.queued = queued
        tally.leftOut = importLeftOut
        if (priv.tally !== null)
            priv.tally.screen = null
        priv.tally = tally
        importDropped = 0
        importDenied = 0
        importUnanswered = 0
        importRunning = true
        progressBar.visible = true
        importBusy.running = true
        progressPopup.open()
        importPopup.close()
    }

    // The tally counted a fate of the running import's writes: the progress shows it.
    function importProgressed(tally) {
        if (tally !== priv.tally)
            return
        okCount = tally.confirmed
        importDenied = tally.refused
        importDropped = tally.dropped
        importUnanswered = tally.unanswered
        progressBar.value = Rules.barValue(okCount, entriesToWrite)
        progress = Rules.progressPercent(okCount, entriesToWrite)
        percentText.text = Rules.percentText(progress)
    }

    // The import has ended (the tally says its result in the shell's notice): the
    // progress closes.
    function importEnded(tally) {
        if (tally !== priv.tally)
            return
        importRunning = false
        importBusy.running = false
        progressBar.value = 1.0
        progressBar.visible = false
        percentText.opacity = 0
        progressPopup.close()
    }

    // The user ended the import: what is left of it in the queue is dropped, and the
    // tally says how far it got once the write on its way has its answer.
    function dropImport() {
        if (importRunning && priv.tally !== null)
            priv.tally.stopped = true
        importRunning = false
        orvaneLib.clearCmdBuffer()
    }

    function abortImport() {
        dropImport()
        progressBar.visible = false
        importBusy.running = false
        progressPopup.close()
    }

    Component.onCompleted: {
        readOpenedDevice()
        if (openedName !== "")
            mainWindow.changeDeviceLabelText(openedName, "", "")
        refreshFiles()
    }
    // A screen that was left hears nothing more of the tally.
    onLiveChanged: {
        if (!live && priv.tally !== null)
            priv.tally.screen = null
    }

    QtObject {
        id: priv

        // the tally of the last import started here (null before the first)
        property var tally: null
    }

    FolderListModel {
        id: folderModel
        nameFilters: Rules.nameFilters
        caseSensitive: false
        showDirs: false
        sortField: FolderListModel.Name
        sortCaseSensitive: false
    }

    Connections {
        target: orvaneLib
        enabled: screen.live
        function onCmdBufferEmpty() {
            if (screen.importRunning) {
                // the import ends with the fate of its last write (the tally)
                if (!mainWindow.commandFates.waiting(priv.tally, "import"))
                    Rules.endImportTally(priv.tally)
                return
            }
            importBusy.running = false
            progressBar.value = 1.0
            progressBar.visible = false
            percentText.opacity = 0
            progressPopup.close()
        }
        function onTimerTableReceived() {
            exportBusy.running = false
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_DeviceOverviewLoadSave)
        }
        function onSettingsNamesLeftOut(sensorSlots, outputSlots) {
            if (screen.importStarting)
                screen.importLeftOut = Rules.leftOutNamesText(AppStyle, sensorSlots, outputSlots, AppStyle.language)
        }
        // the opened device has not answered yet: nothing was written, and the popup says so
        function onDeviceFileSkipped(deviceName, purpose, reason) {
            if (screen.exportStarting && purpose === "settingsFile")
                screen.exportMessage = StoreNotice.skippedText(AppStyle, purpose, deviceName, AppStyle.language, reason)
        }
        // no device is opened: nothing was written or sent, and the popup says so
        function onNoDeviceOpened() {
            if (screen.exportStarting)
                screen.exportMessage = AppStyle.text(AppStyle.str_KeinGeraetGeoeffnet)
            if (screen.importStarting) {
                screen.importRefused = true
                screen.importMessage = AppStyle.text(AppStyle.str_KeinGeraetGeoeffnet)
            }
        }
        function onInputRefused(field, reason) {
            var key = Rules.importRefusalKey(field, reason)
            if (key === "" || !screen.importStarting)
                return
            screen.importRefused = true
            screen.importMessage = AppStyle.text(AppStyle[key])
        }
    }

    Connections {
        target: mainWindow
        enabled: screen.live
        function onCloseQMLPopUp() {
            exportPopup.close()
            importPopup.close()
            screen.dropImport()
            progressPopup.close()
        }
    }

    component FrameButton: FramedButton {
        property bool inert: false
        active: !inert
        textSize: height / 3
        wrapMode: Text.WordWrap
    }

    Rectangle {
        anchors.fill: parent
        color: "black"

        StackView {
            id: stackView
            anchors.fill: parent
            initialItem: Rectangle {
                width: stackView.width
                height: screen.contentHeight
                color: "black"

                GridLayout {
                    id: mainGrid
                    anchors.fill: parent
                    anchors.margins: 10
                    columns: 1
                    rowSpacing: 10

                    FrameButton {
                        id: importButtonFrame
                        Layout.fillWidth: true
                        Layout.preferredHeight: mainGrid.height / 10
                        text: AppStyle.text(AppStyle.str_GeraeteImportieren)
                        idleColor: screen.readOnly ? "grey" : "transparent"
                        inert: screen.readOnly
                        onClicked: screen.importClicked()
                    }
                    FrameButton {
                        Layout.fillWidth: true
                        Layout.preferredHeight: mainGrid.height / 10
                        text: AppStyle.text(AppStyle.str_GeraeteExportieren)
                        onClicked: screen.exportClicked()
                    }
                    Text { text: " "; color: AppStyle.textColor; Layout.fillHeight: true }
                    Text { text: " "; color: AppStyle.textColor; Layout.fillHeight: true }
                }
            }
        }
    }

    // ---- export popup ----
    ScreenPopup {
        id: exportPopup
        y: 5
        x: 1
        width: screen.width - 2
        height: mainWindow.height - screen.logoHeight - screen.barHeight - 10
        // the name of the last export shows selected: typing replaces it
        onOpened: {
            exportBusy.running = false
            nameField.forceActiveFocus()
            nameField.selectAll()
        }
        onClosed: screen.popupClosed()

        Item {
            anchors.fill: parent

            GridLayout {
                id: exportGrid
                x: 10
                width: parent.width - 20
                height: parent.width / 3 - 10
                columns: 2
                readonly property real rowHeight: (height - 2 * rowSpacing) / 3
                rowSpacing: AppStyle.buttonBorderRadius
                columnSpacing: AppStyle.buttonBorderRadius

                Text {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: exportGrid.rowHeight
                    Layout.maximumHeight: exportGrid.rowHeight
                    Layout.margins: 10
                    text: AppStyle.text(AppStyle.str_BitteNamenVergebenEinstellungen)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPointSize: 1
                    font.pointSize: AppStyle.OverviewItemSmallPointSize
                    font.family: AppStyle.Schriftart
                    color: AppStyle.textColor
                }
                Rectangle {
                    id: nameBox
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: exportGrid.rowHeight
                    Layout.maximumHeight: exportGrid.rowHeight
                    color: "white"
                    radius: AppStyle.buttonBorderRadius
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 6
                        spacing: 2
                        TextField {
                            id: nameField
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                    Layout.preferredHeight: exportGrid.rowHeight
                    Layout.maximumHeight: exportGrid.rowHeight
                            Layout.preferredWidth: 1
                            color: "black"
                            font.pixelSize: Math.max(1, nameBox.height * 0.7)
                            font.family: AppStyle.Schriftart
                            selectByMouse: true
                            verticalAlignment: TextInput.AlignVCenter
                            background: Item {}
                            onTextChanged: screen.exportMessage = ""
                        }
                        FitText {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                    Layout.preferredHeight: exportGrid.rowHeight
                    Layout.maximumHeight: exportGrid.rowHeight
                            Layout.preferredWidth: 1
                            text: screen.dateiendung
                            color: "black"
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Math.max(1, nameBox.height * 0.7)
                        }
                    }
                }
                FrameButton {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: exportGrid.rowHeight
                    Layout.maximumHeight: exportGrid.rowHeight
                    text: AppStyle.text(AppStyle.str_Abbrechen)
                    textSize: height * 0.5
                    onClicked: {
                        exportBusy.running = false
                        screen.exportMessage = ""
                        exportPopup.close()
                    }
                }
                FrameButton {
                    id: exportOkButton
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: exportGrid.rowHeight
                    Layout.maximumHeight: exportGrid.rowHeight
                    text: AppStyle.text(AppStyle.str_Ok)
                    textSize: height * 0.9
                    inert: exportBusy.running
                    idleColor: exportBusy.running ? "grey" : "transparent"
                    onClicked: screen.exportOk()
                }
            }
            FitText {
                id: exportMessageText
                objectName: "exportMessage"
                anchors.top: exportGrid.bottom
                anchors.topMargin: 20
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                height: parent.height / 5
                visible: screen.exportMessage !== ""
                text: screen.exportMessage
                wrapMode: Text.WordWrap
                font.pixelSize: Math.max(1, mainWindow.height / 30)
                color: "#FF6060"
            }
            CustomBusyIndicatorStyle {
                id: exportBusy
                anchors.centerIn: parent
                width: parent.width / 4
                height: width
                running: false
            }
        }
    }

    // ---- import popup: the settings files ----
    ScreenPopup {
        id: importPopup
        y: 5
        x: 1
        width: screen.width - 2
        height: mainWindow.height - screen.logoHeight - screen.barHeight - 10
        onClosed: screen.popupClosed()

        Item {
            id: importContent
            anchors.fill: parent

            FitText {
                id: importMessageText
                objectName: "importMessage"
                visible: screen.importMessage !== ""
                width: parent.width
                height: visible ? importPopup.height / 6 : 0
                text: screen.importMessage
                wrapMode: Text.WordWrap
                font.pixelSize: Math.max(1, mainWindow.height / 30)
                color: "#FF6060"
            }
            ListView {
                id: fileList
                anchors.top: importMessageText.bottom
                width: parent.width
                height: importPopup.height - screen.barHeight - importMessageText.height - 10
                clip: true
                model: folderModel
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: fileRow
                    required property string fileName
                    width: fileList.width
                    height: importPopup.height / 10
                    radius: AppStyle.buttonBorderRadius
                    border.color: AppStyle.buttonColor
                    border.width: AppStyle.buttonBorderWidth
                    color: rowArea.pressed ? AppStyle.buttonPressedColor : "transparent"
                    FitText {
                        anchors.fill: parent
                        anchors.margins: 10
                        text: fileRow.fileName
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Math.max(1, fileRow.height * 0.9)
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        onClicked: screen.fileTapped(fileRow.fileName)
                    }
                }
            }
            // the way out without an import, also when the list is empty
            FrameButton {
                objectName: "importCancelButton"
                anchors.bottom: parent.bottom
                width: parent.width
                height: screen.barHeight - 10
                text: AppStyle.text(AppStyle.str_Abbrechen)
                textSize: height * 0.5
                onClicked: importPopup.close()
            }
        }
    }

    // ---- import progress popup ----
    ScreenPopup {
        id: progressPopup
        y: 5
        x: 1
        width: screen.width - 2
        height: mainWindow.height - screen.logoHeight - screen.barHeight - 10
        onClosed: screen.popupClosed()

        Item {
            anchors.fill: parent

            CustomBusyIndicatorStyle {
                id: importBusy
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                running: false
            }
            ProgressBar {
                id: progressBar
                anchors.centerIn: parent
                width: parent.width / 3
                height: parent.height / 6
                visible: false
                from: 0
                to: 1
                value: 0
                background: Rectangle {
                    color: "#303030"
                    radius: AppStyle.buttonBorderRadius
                    border.color: AppStyle.buttonColor
                    border.width: AppStyle.buttonBorderWidth
                }
                contentItem: Item {
                    Rectangle {
                        width: progressBar.visualPosition * parent.width
                        height: parent.height
                        radius: AppStyle.buttonBorderRadius
                        color: AppStyle.buttonPressedColor
                    }
                }
            }
            Text {
                id: percentText
                anchors.top: progressBar.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: Rules.percentText(0)
                font.pixelSize: Math.max(1, mainWindow.height / 25)
                font.family: AppStyle.Schriftart
                color: AppStyle.textColor
            }
            FrameButton {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height / 10
                text: AppStyle.text(AppStyle.str_Abbrechen)
                textSize: height * 0.5
                onClicked: screen.abortImport()
            }
        }
    }
}
