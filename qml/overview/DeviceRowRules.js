.pragma library
.import OrvaneQmlEnums 1.0 as E
// Rules of the device window's rows and of the output list row: type and status
// icons, value colours, which columns a row has and whether it can be tapped.
// Everything is derived from the row's current entry type, id word and status word,
// so a row follows every change of its entry.

var iconDir = "qrc:/png/icons_buttons/pngs/Icons_Buttons/"

var SensorIDEnum_Barometer = E.OrvaneEnums.SensorIDEnum_Barometer
var SensorIDEnum_Deckelschalter = E.OrvaneEnums.SensorIDEnum_Deckelschalter

var AC_Funktion_SensorRegelung = E.OrvaneEnums.AC_Funktion_SensorRegelung
var AC_Funktion_Futterautomat = E.OrvaneEnums.AC_Funktion_Futterautomat
var AC_Funktion_Zeitregelung = E.OrvaneEnums.AC_Funktion_Zeitregelung

var AktorCtrlStatusEnum_Sensor1PauseAktiv = E.OrvaneEnums.AktorCtrlStatusEnum_Sensor1PauseAktiv
var AktorCtrlStatusEnum_RegelungszeitAktiv = E.OrvaneEnums.AktorCtrlStatusEnum_RegelungszeitAktiv
var AktorCtrlStatusEnum_AusFuerAktiv = E.OrvaneEnums.AktorCtrlStatusEnum_AusFuerAktiv
var AktorCtrlStatusEnum_AktorEin = E.OrvaneEnums.AktorCtrlStatusEnum_AktorEin
var AktorCtrlStatusEnum_AktorAktiv = E.OrvaneEnums.AktorCtrlStatusEnum_AktorAktiv
var AktorCtrlStatusEnum_AktorInAlarm = E.OrvaneEnums.AktorCtrlStatusEnum_AktorInAlarm

// Type icon of a sensor id: { file, opacity } (opacity 0: no icon for that id).
function sensorImage(id) {
    switch (id) {
    case 1: case 2: case 3: case 4:
        return { file: iconDir + "Sensoren/Sensor_Waterlevel.png", opacity: 1 }
    case 10: case 11: case 12:
        return { file: iconDir + "Sensoren/Sensor_O2.png", opacity: 1 }
    case 21:
        return { file: iconDir + "Sensoren/Sensor_pH.png", opacity: 1 }
    case 5: case 88:
        return { file: iconDir + "Sensoren/Sensor_Druck.png", opacity: 1 }
    case 31:
        return { file: iconDir + "Sensoren/Sensor_ORP.png", opacity: 1 }
    case 41: case 42: case 43: case 44: case 46:
        return { file: iconDir + "Sensoren/Sensor_TMP.png", opacity: 1 }
    case 54: case 55: case 56: case 57: case 58: case 59:
        return { file: iconDir + "Sensoren/Sensor_CON.png", opacity: 1 }
    case 6:
        return { file: iconDir + "Sensoren/Sensor_Flow.png", opacity: 1 }
    case 7:
        return { file: iconDir + "Sensoren/Sensor_CO2.png", opacity: 1 }
    case 65:
        return { file: iconDir + "Sensoren/Sensor_TMP_HUM.png", opacity: 1 }
    case 8:
        return { file: iconDir + "Sensoren/Sensor_TUR.png", opacity: 1 }
    default:
        return { file: iconDir + "Sensoren/Sensor_CON.png", opacity: 0 }
    }
}

// Status icon and value colours of a sensor: { status, v2, v1, vt }; colours are
// "yellow" or "" (the row's normal text colour).
function sensorStatusLook(id, status) {
    if (id === SensorIDEnum_Deckelschalter)
        return { status: iconDir + (status !== 0 ? "Zustand_Sensor_ok.png" : "Zustand_Warnung_gelb.png"),
                 v2: "", v1: "", vt: "" }
    var s = status & ~0x800FC000
    var icon = (s & 0x3C00) !== 0 ? "Zustand_Warnung_gelb.png"
             : s === 0 ? "Zustand_Sensor_ok.png" : "Zustand_Warnung_rot.png"
    var vt = (s & 0x0C00) !== 0 ? "yellow" : ""
    var values = ""
    if ((s & 0x3000) !== 0) {
        values = "yellow"
        if (id >= 1 && id <= 4)
            vt = "yellow"
    }
    return { status: iconDir + icon, v2: values, v1: values, vt: vt }
}

var aktorFiles = {
    1: "Aktoren/FilterMotor.png",
    2: "Aktoren/FilterPumpe.png",
    3: "Aktoren/Pumpe.png",
    5: "Aktoren/Fuetterung.png",
    6: "Aktoren/ZeitSteuerung.png",
    7: "Aktoren/DauerAn.png",
    8: "Aktoren/UVC.png",
    9: "Aktoren/Warnlampe.png",
    10: "Aktoren/Aktor_SensorWeitergabe.png"
}

var regelungFiles = {
    0x10000: "Aktoren/O2-Control.png",
    0x20000: "Aktoren/O2-Control.png",
    0x30000: "Aktoren/pHControl.png",
    0x40000: "Aktoren/ORPControl.png",
    0x50000: "Aktoren/TMPControl.png",
    0x80000: "Aktoren/TMPControl.png",
    0x60000: "Aktoren/WaterLevelControl.png",
    0x70000: "Aktoren/CONControl.png",
    0x90000: "Sensoren/Sensor_CO2.png",
    0xA0000: "Aktoren/Pressure_Control.png",
    0xB0000: "Aktoren/Pressure_Control.png"
}

// Type icon of an output of the device window by settings word 1:
// { file, opacity, regulation } (regulation: the threshold column is shown).
function aktorImage(settings1) {
    var f = settings1 & 0xFF
    if (f === AC_Funktion_SensorRegelung) {
        var p = settings1 & 0xF0000
        var file = regelungFiles[p]
        return file ? { file: iconDir + file, opacity: 1, regulation: true }
                    : { file: iconDir + "Aktoren/CONControl.png", opacity: 0, regulation: true }
    }
    var plain = aktorFiles[f]
    return plain ? { file: iconDir + plain, opacity: 1, regulation: false }
                 : { file: iconDir + "Aktoren/Warnlampe.png", opacity: 0, regulation: false }
}

// Status icon of an output by its status word.
function aktorStatusImage(status) {
    var alarm = (status & AktorCtrlStatusEnum_AktorInAlarm) !== 0
    var active = (status & AktorCtrlStatusEnum_AktorAktiv) !== 0
    var ausFuer = (status & AktorCtrlStatusEnum_AusFuerAktiv) !== 0
    var file
    if (alarm)
        file = active ? "Zustand_Ausgang_Ein_Stoerung.png" : "Zustand_Ausgang_Aus_Stoerung.png"
    else if (active && !ausFuer)
        file = "Zustand_Ausgang_Ein.png"
    else if (ausFuer || (status & AktorCtrlStatusEnum_Sensor1PauseAktiv) !== 0
             || (status & AktorCtrlStatusEnum_RegelungszeitAktiv) === 0)
        file = "Zustand_Ausgang_Pausiert.png"
    else
        file = "Zustand_Ausgang_Aus.png"
    return iconDir + file
}

// Everything a device window row shows beyond its texts, from its entry type, id word
// and status word. Colours "" mean the normal text colour.
function rowLook(type, id, status) {
    var look = {
        clickable: false,
        f1: 1,
        f2: 1,
        typeImage: iconDir + "Sensoren/Sensor_O2.png",
        typeImageOpacity: 1,
        statusImage: iconDir + "Zustand_Haken_gruen.png",
        statusFrameOpacity: (id & 0xFF) > 0 ? 1 : 0,
        typeFrameOpacity: (id & 0xFF) > 0 ? 1 : 0,
        thresholdImage: iconDir + "Schwellenwerte.png",
        thresholdImageOpacity: 1,
        thresholdFrameOpacity: id > 0 && id !== SensorIDEnum_Barometer && id !== SensorIDEnum_Deckelschalter ? 1 : 0,
        alarmObenOpacity: 1,
        alarmUntenOpacity: 1,
        fixedThreshold: false,
        v2: "", v1: "", vt: ""
    }
    if (type === 0) {
        look.clickable = id > 0 && id < SensorIDEnum_Deckelschalter
        var si = sensorImage(id)
        look.typeImage = si.file
        look.typeImageOpacity = si.opacity
        if (id > 0) {
            var sl = sensorStatusLook(id, status)
            look.statusImage = sl.status
            look.v2 = sl.v2; look.v1 = sl.v1; look.vt = sl.vt
        } else {
            look.statusFrameOpacity = 0
        }
    } else if (type === 1) {
        look.clickable = true
        var ai = aktorImage(id)
        look.typeImage = ai.file
        look.typeImageOpacity = ai.opacity
        if (ai.regulation) {
            look.thresholdImage = iconDir + "Schwellenwerte_Regelung.png"
        } else {
            look.thresholdImageOpacity = 0
            look.alarmObenOpacity = 0
            look.alarmUntenOpacity = 0
        }
        look.statusImage = aktorStatusImage(status)
        var f = id & 0xFF
        if (f === AC_Funktion_Zeitregelung || f === AC_Funktion_Futterautomat)
            look.f2 = 0
    } else if (type >= 2 && type <= 4) {
        look.f1 = 2
        look.f2 = 0
        look.clickable = type !== 2
        look.fixedThreshold = true
    }
    return look
}

// Columns of a device window row as fractions of the row width:
// { labelW, thrX, thrW, valX, valW, typeX, typeW, statusX, statusW }.
function rowColumns(look) {
    var c = {}
    c.labelW = 0.25 * look.f1
    c.thrX = 0.03 + c.labelW
    c.statusX = look.f1 > 1 ? 0.98 : 0.88
    c.statusW = look.f1 > 1 ? 0 : 0.1
    c.typeX = look.f1 > 1 ? 0.98 : c.statusX - 0.1
    c.typeW = look.f1 > 1 ? 0 : 0.1
    var valWidthFree = 1 - c.thrX
    // Entry types 2 to 4: the threshold frame takes the width that ends the value lines
    // at the right margin (list width - value width - label width - 3 x separator x).
    c.thrW = look.fixedThreshold ? 1 - valWidthFree - c.labelW - 3 * 0.015 : 0.25 * look.f2
    c.valX = c.thrX + c.thrW
    c.valW = look.typeFrameOpacity > 0 ? c.typeX - c.valX : valWidthFree
    return c
}

// Output list row: function icon { file, opacity } and indicator colour.
function aktorListImage(settings1) {
    var f = settings1 & 0xFF
    if (f === AC_Funktion_SensorRegelung)
        return { file: iconDir + "Aktoren/FilterMotor.png", opacity: 1 }
    if (f === 10)
        return { file: iconDir + "Aktoren/Warnlampe.png", opacity: 1 }
    var plain = aktorFiles[f]
    return plain ? { file: iconDir + plain, opacity: 1 }
                 : { file: iconDir + "Aktoren/Warnlampe.png", opacity: 0 }
}

function aktorIndicator(status) {
    return (status & AktorCtrlStatusEnum_AktorEin) !== 0 ? "green" : "red"
}
