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
// the recording's file.
function skippedText(style, purpose, deviceName, language, reason) {
    var key = purpose === "backup" ? "str_SicherungUebersprungen"
            : reason === "readout" ? "str_AufzeichnungAuslesedatei" : "str_AufzeichnungUebersprungen"
    return fill(style, key, language, deviceName)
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
