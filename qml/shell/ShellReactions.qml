import QtQuick
import "../AppStyle.js" as AppStyle
import "BackCodes.js" as BackCode
import "CommandIds.js" as CommandIds
import "VersionRules.js" as Version

// The default shell's own reactions to the controller: reports that a shell popup
// shows (connected here, not inside the popups, so they also arrive before the popups
// were made), the version check, the read-only state, the hold's ticks, and what became
// of a command whose screen the user left before its fate came (the keeper's
// leftFate), said once, whatever screen is shown.
Item {
    id: reactions

    // the shell window (main.qml) and its controller
    property var shell: null
    property var target: null

    // What became of a command whose screen was left (the keeper's leftFate), said
    // once in the shell's notice, naming the device and the output it was for.
    function leftFate(fate, screenName, command) {
        var text = CommandIds.shellText(fate, AppStyle.language, command)
        if (text !== "")
            shell.shellPopups().showNotice(text)
    }

    visible: false

    Connections {
        target: reactions.target

        function onEmit_refreshButtonClickSignal() {
            reactions.shell.refreshButtonClicked()
        }
        function onStoredSecretsUnreadable(kind, count) {
            if (count > 0)
                reactions.shell.shellPopups().secretsUnreadable(kind, count)
        }
        // (the settings file screen says its own export's in its popup)
        function onDeviceFileSkipped(deviceName, purpose, reason) {
            if (purpose !== "settingsFile")
                reactions.shell.shellPopups().deviceFileSkipped(deviceName, purpose, reason)
        }
        function onRecordingWriteFailed(reason) {
            reactions.shell.shellPopups().recordingWriteFailed(reason)
        }
        function onRecordingWriteResumed(linesLost) {
            reactions.shell.shellPopups().recordingWriteResumed(linesLost)
        }
        function onSettingsStoreDamaged(store, path, copyPath) {
            reactions.shell.shellPopups().settingsStoreDamaged(store, path, copyPath)
        }
        function onSettingsSaveFailed(store, path) {
            reactions.shell.shellPopups().settingsSaveFailed(store, path)
        }
        function onListFileKept(listName, path, copyPath, devices, listDevices, differing) {
            reactions.shell.shellPopups().listFileKept(listName, path, copyPath, devices, listDevices, differing)
        }
        function onOldKeptListOffered(keptPath, copyPath, devices) {
            reactions.shell.shellPopups().oldKeptListOffered(keptPath, copyPath, devices)
        }
        // a Wi-Fi profile the controller did not take (an input refusal, not a command's fate)
        function onInputRefused(field, reason) {
            if (field === "wlanProfile")
                reactions.shell.shellPopups().wlanProfileRefused(reason)
        }
        // a command, export or import for one device with no device opened: nothing went out
        function onNoDeviceOpened() {
            reactions.shell.shellPopups().showNotice(AppStyle.text(AppStyle.str_KeinGeraetGeoeffnet))
        }
        function onEmit_openStorageAccessPopUpSignal() {
            reactions.shell.shellPopups().openStoragePermission()
            reactions.shell.popUpAktiv = BackCode.popup
        }
        function onAppVersionChecked(windowsVersion, macVersion, newer) {
            var r = Version.afterCheck(windowsVersion, macVersion, newer)
            reactions.shell.winversionint = r.winversionint
            reactions.shell.macversionint = r.macversionint
            if (r.infoPopText !== undefined)
                reactions.shell.infoPopText = r.infoPopText
            if (r.sonderInfoButtonOpacity !== undefined)
                reactions.shell.sonderInfoButtonOpacity = r.sonderInfoButtonOpacity
        }
        function onRoRequest() {
            reactions.shell.readOnlyRequest = true
        }
        function onNroRequest() {
            reactions.shell.readOnlyRequest = false
        }
        function onButtonDelayTimerTimeoutsignal() {
            reactions.shell.aquacultureButton()
        }
    }
}
