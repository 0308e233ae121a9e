.pragma library
.import "../AppStyle.js" as AppStyle

// Texts of the editors: a row or title names a text table of AppStyle by its key
// (without the "str_" prefix) or carries a literal text. A key whose table is not
// there yields the key itself, so a screen never shows "undefined".

function tr(key) {
    var table = AppStyle["str_" + key]
    if (table === undefined || table === null)
        return key
    var text = table[AppStyle.language]
    if (text === undefined)
        text = table[1]
    return text === undefined ? key : text
}

// A label: { key: "Deaktiviert" }, { text: "PWM" } or
// { keys: ["BeiSensorFehler", "AusgangAus"], sep: " " } (joined translations).
function label(row) {
    if (row === undefined || row === null)
        return ""
    if (row.text !== undefined)
        return row.text
    if (row.keys !== undefined) {
        var parts = []
        for (var i = 0; i < row.keys.length; ++i)
            parts.push(tr(row.keys[i]))
        return parts.join(row.sep === undefined ? " " : row.sep)
    }
    return tr(row.key) + (row.suffix === undefined ? "" : row.suffix)
}

// Every text key a label uses (for the check that all of them exist).
function keysOf(row) {
    if (row.keys !== undefined)
        return row.keys.slice()
    if (row.key !== undefined)
        return [row.key]
    return []
}

// The editors' own status lines, in the six languages of the text tables.
var status = {
    // the device did not accept the command (no "$OK$" in time)
    noAnswer: ["Nicht gespeichert: keine Best\u00e4tigung der Steuerung.",
               "Not saved: the device did not confirm.",
               "Ch\u01b0a l\u01b0u: thi\u1ebft b\u1ecb kh\u00f4ng x\u00e1c nh\u1eadn.",
               "Non enregistr\u00e9 : l'appareil n'a pas confirm\u00e9.",
               "Kaydedilmedi: cihaz onaylamad\u0131.",
               "Niet opgeslagen: het apparaat heeft niet bevestigd."],
    // the value has not arrived from the device yet
    loading: ["Wert wird gelesen \u2026", "Reading the value \u2026", "\u0110ang \u0111\u1ecdc gi\u00e1 tr\u1ecb \u2026",
              "Lecture de la valeur \u2026", "De\u011fer okunuyor \u2026", "Waarde wordt gelezen \u2026"],
    // the device's data arrived but hold no value for this setting
    noValue: ["Die Steuerung liefert keinen Wert daf\u00fcr.", "The device reports no value for this.",
              "Thi\u1ebft b\u1ecb kh\u00f4ng b\u00e1o gi\u00e1 tr\u1ecb n\u00e0y.", "L'appareil ne fournit pas cette valeur.",
              "Cihaz bunun i\u00e7in de\u011fer bildirmiyor.", "Het apparaat levert hiervoor geen waarde."],
    // a recording interval of 0 s starts nothing
    zeroTime: ["Bitte eine Zeit gr\u00f6\u00dfer 0 w\u00e4hlen.", "Please choose a time above 0.",
               "Vui l\u00f2ng ch\u1ecdn th\u1eddi gian l\u1edbn h\u01a1n 0.", "Veuillez choisir une dur\u00e9e sup\u00e9rieure \u00e0 0.",
               "L\u00fctfen 0'dan b\u00fcy\u00fck bir s\u00fcre se\u00e7in.", "Kies een tijd groter dan 0."],
    invalidCharacters: ["Nur Buchstaben, Ziffern und Leerzeichen.", "Letters, digits and blanks only.",
                        "Ch\u1ec9 ch\u1eef c\u00e1i, ch\u1eef s\u1ed1 v\u00e0 kho\u1ea3ng tr\u1eafng.",
                        "Lettres, chiffres et espaces uniquement.", "Yaln\u0131zca harf, rakam ve bo\u015fluk.",
                        "Alleen letters, cijfers en spaties."],
    tooLong: ["Der Text ist zu lang.", "The text is too long.", "V\u0103n b\u1ea3n qu\u00e1 d\u00e0i.",
              "Le texte est trop long.", "Metin \u00e7ok uzun.", "De tekst is te lang."],
    // a service text whose first character is no sensor slot 1 to 6, or a missing part
    serviceFormat: ["Erstes Zeichen: Steckplatz 1 bis 6.", "First character: slot 1 to 6.",
                    "K\u00fd t\u1ef1 \u0111\u1ea7u: khe 1 \u0111\u1ebfn 6.", "Premier caract\u00e8re : emplacement 1 \u00e0 6.",
                    "\u0130lk karakter: yuva 1 ile 6.", "Eerste teken: sleuf 1 tot 6."],
    empty: ["Bitte einen Namen eingeben.", "Please enter a name.", "Vui l\u00f2ng nh\u1eadp t\u00ean.",
            "Veuillez saisir un nom.", "L\u00fctfen bir ad girin.", "Voer een naam in."],
    // the controller refused a device name that another saved device has
    taken: ["Diesen Namen hat schon eine andere Steuerung.", "Another device already has this name.",
            "Thi\u1ebft b\u1ecb kh\u00e1c \u0111\u00e3 d\u00f9ng t\u00ean n\u00e0y.",
            "Un autre appareil porte d\u00e9j\u00e0 ce nom.", "Bu ad\u0131 ba\u015fka bir cihaz kullan\u0131yor.",
            "Een ander apparaat heeft deze naam al."],
    // the controller refused the input: nothing was sent
    refused: ["Nicht gesendet: die Eingabe wurde abgelehnt.", "Not sent: the input was refused.",
              "Ch\u01b0a g\u1eedi: d\u1eef li\u1ec7u nh\u1eadp b\u1ecb t\u1eeb ch\u1ed1i.",
              "Non envoy\u00e9 : la saisie a \u00e9t\u00e9 refus\u00e9e.", "G\u00f6nderilmedi: giri\u015f reddedildi.",
              "Niet verzonden: de invoer is geweigerd."],
    // a value this sensor type cannot be written with
    notWritable: ["F\u00fcr diesen Sensor nicht einstellbar.", "Not adjustable for this sensor.",
                  "Kh\u00f4ng th\u1ec3 \u0111i\u1ec1u ch\u1ec9nh cho c\u1ea3m bi\u1ebfn n\u00e0y.",
                  "Non r\u00e9glable pour ce capteur.", "Bu sens\u00f6r i\u00e7in ayarlanamaz.",
                  "Niet instelbaar voor deze sensor."]
}

function statusText(name) {
    var table = status[name]
    if (table === undefined)
        return ""
    var lang = AppStyle.language
    return table[lang >= 0 && lang < table.length ? lang : 0]
}
