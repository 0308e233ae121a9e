.pragma library
// What the shell tells the user about stored data it could not use: sealed values that
// did not open (kept as they are), a device whose file was skipped, and a live
// recording that cannot write. `style` is AppStyle's text tables; "%1" in a text is
// the count or the device name.

function fill(style, key, language, value) {
    return style.text(style[key], language).replace("%1", String(value))
}

function secretsText(style, kind, count, language) {
    return fill(style, kind === "pin" ? "str_PinsNichtLesbar" : "str_WlanPasswoerterNichtLesbar",
                language, count)
}

// A device whose file was not written; `reason` "readout": a running read-out writes
// the recording's file; "notRead": the device has not answered since the start, so
// there is no value of it to save (the nightly backup, or the settings file screen's
// export, `purpose` "settingsFile").
function skippedText(style, purpose, deviceName, language, reason) {
    var key = purpose === "backup" ? (reason === "notRead" ? "str_SicherungNichtGelesen" : "str_SicherungUebersprungen")
            : purpose === "settingsFile" ? "str_GeraetNochNichtGelesen"
            : reason === "readout" ? "str_AufzeichnungAuslesedatei" : "str_AufzeichnungUebersprungen"
    return style.text(style[key], language).replace("%1", function() { return String(deviceName) })
}

// The recording stopped writing: its folder is gone ("folderMissing") or its files
// cannot be written (any other reason).
function recordingFailedText(style, reason, language) {
    var key = reason === "folderMissing" ? "str_AufzeichnungOrdnerFehlt" : "str_AufzeichnungSchreibfehler"
    return style.text(style[key], language)
}

// The recording writes again; `linesLost` lines were not written meanwhile.
function recordingResumedText(style, linesLost, language) {
    return fill(style, "str_AufzeichnungSchreibtWieder", language, linesLost)
}

// A settings store's file could not be read whole (settingsStoreDamaged): `store`
// "deviceList" or "settings", its file `path` and the copy kept of it (empty: none is
// kept, the file was empty or no copy could be made). The paths go in as they are (no
// replacement patterns).
function damagedStoreText(style, store, path, copyPath, language) {
    var key = copyPath === "" ? "str_SpeicherNichtKopierbar"
            : store === "deviceList" ? "str_SpeicherListeBeschaedigt" : "str_SpeicherEinstellungenBeschaedigt"
    return style.text(style[key], language).replace("%1", function() { return path })
            .replace("%2", function() { return copyPath })
}

// A settings store's file could not be written (settingsSaveFailed): `store`
// "deviceList", "appSettings" (a setting of the application's own, the language say) or
// "settings", its file `path` (put in as it is).
function saveFailedText(style, store, path, language) {
    var key = store === "deviceList" ? "str_SpeicherListeNichtGespeichert"
            : store === "appSettings" ? "str_SpeicherAppEinstellungenNichtGespeichert"
            : "str_SpeicherEinstellungenNichtGespeichert"
    return style.text(style[key], language).replace("%1", function() { return path })
}

// `n` devices in words: "1 Gerät", "2 Geräte" (French counts 0 and 1 alike).
function deviceCount(style, n, language) {
    var one = n === 1 || (n === 0 && style.validLanguage(language) === 3)
    return fill(style, one ? "str_EinGeraet" : "str_MehrereGeraete", language, n)
}

// The first words of the start's one notice when a damaged device list store and a kept
// list file are told together: the store's file `path` and the copy of it (`copyPath`,
// empty when none was kept); the kept list's words follow them.
function damagedListLead(style, path, copyPath, language) {
    var key = copyPath === "" ? "str_ListeUnlesbar" : "str_ListeUnlesbarKopie"
    return style.text(style[key], language).replace("%1", function() { return path })
            .replace("%2", function() { return copyPath })
}

// A list an earlier version kept beside its list file (`keptPath`) that the start made a
// list file of its own (`copyPath`) of `devices` devices.
function oldKeptListText(style, keptPath, copyPath, devices, language) {
    var parts = [keptPath, copyPath, deviceCount(style, devices, language)]
    return style.text(style.str_FruehereListeAngeboten, language)
            .replace(/%([123])/g, function(match, n) { return parts[n - 1] })
}

// A list file kept before it was replaced (listFileKept): its `path`, the copy kept of it
// (`copyPath`, a list file of its own the list import offers; empty: none could be kept),
// how many `devices` it holds, how many the list read has (`listDevices`) and the names
// of the devices the list lacks or holds otherwise (`differing`). Each is put in as it
// stands.
function keptListText(style, path, copyPath, devices, language, listDevices, differing) {
    var more = listDevices === undefined || devices > listDevices
    var key = more ? (copyPath === "" ? "str_ListenDateiUnveraendert" : "str_ListenDateiKopiert")
                   : (copyPath === "" ? "str_ListenDateiAbweichendUnveraendert" : "str_ListenDateiAbweichendKopiert")
    var parts = [path, copyPath, deviceCount(style, devices, language), (differing || []).join(", ")]
    return style.text(style[key], language).replace(/%([1234])/g, function(match, n) { return parts[n - 1] })
}

// A Wi-Fi profile the controller refused to save or does not show (inputRefused with the
// field "wlanProfile"): `reason` "tooMany" (the list is full), else a value too long.
function wlanProfileText(style, reason, language) {
    return style.text(reason === "tooMany" ? style.str_WlanProfilListeVoll : style.str_WlanProfilZuLang, language)
}
