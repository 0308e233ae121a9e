.pragma library
// What the shell tells the user about stored data it could not use: sealed values that
// did not open (kept as they are), and a device whose file was skipped. `style` is
// AppStyle's text tables; "%1" in a text is the count or the device name.

function fill(style, key, language, value) {
    return style.text(style[key], language).replace("%1", String(value))
}

function secretsText(style, kind, count, language) {
    return fill(style, kind === "pin" ? "str_PinsNichtLesbar" : "str_WlanPasswoerterNichtLesbar",
                language, count)
}

function skippedText(style, purpose, deviceName, language) {
    return fill(style, purpose === "backup" ? "str_SicherungUebersprungen" : "str_AufzeichnungUebersprungen",
                language, deviceName)
}
