.pragma library
// Rules of the version check and of the special-information notice: which text the notice shows for a notice code, when it offers the download,
// and what the end of a check changes in the shell.
.import "../AppStyle.js" as AppStyle

// The notice code of a newer application version; 1 to 4 are the device window's
// warnings (firmware update, Wi-Fi module update, dry-run protection or pause, sensor
// error).
var newAppVersion = 5

// The text table the notice shows for `code`.
function noticeText(code) {
    switch (Number(code)) {
    case newAppVersion: return AppStyle.str_AppUpdateVerfuegbar
    case 4: return AppStyle.str_SensorFehler
    case 3: return AppStyle.str_PauseAktiv
    case 2: return AppStyle.str_ModuleUpdateInfo
    default: return AppStyle.str_FwUpdateInfo
    }
}

// Only the new-version notice offers the download.
function showsDownload(code) {
    return Number(code) === newAppVersion
}

// What the end of a check sets in the shell: the versions read (0: none) and, for a
// newer version, the notice code and the special-info button. Fields left undefined
// stay as they are: an older, equal or unreadable version leaves the button alone.
function afterCheck(windowsVersion, macVersion, newer) {
    var r = { winversionint: Number(windowsVersion) || 0, macversionint: Number(macVersion) || 0,
              infoPopText: undefined, sonderInfoButtonOpacity: undefined }
    if (newer === true) {
        r.infoPopText = newAppVersion
        r.sonderInfoButtonOpacity = 1
    }
    return r
}
