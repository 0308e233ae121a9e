.pragma library
.import "EditorModes.js" as Modes

// Rules of the text editor: title, initial text, length limit and getter of each
// mode, the check a text must pass before it goes to the device, and the controller
// calls of a save.

var M = Modes.M

var NameLength = 8        // output and sensor names: 8 bytes on the device
var OtherLength = 15
var EmptyName = "        "  // 8 blanks: a name the device keeps empty

// Action codes (WlanDoActionEnum).
var SetKaliPointO2 = 42
var ResetSensorID = 39

var defs = {}
defs[M.TextEditorAktorName] = { title: { key: "SteckplatzName" }, initialFrom: "aktorname", limit: NameLength,
                                getter: "getAktorInfos", loadSignal: "aktor", kind: "aktorName" }
defs[M.TextEditorSensorName] = { title: { key: "SteckplatzName" }, initialFrom: "sensorName", limit: NameLength,
                                 getter: "getSensorInfos", loadSignal: "sensor", kind: "sensorName" }
defs[M.TextEditorSteuerungName] = { title: { key: "Steuerungsname" }, initialFrom: "devicesText", limit: OtherLength,
                                    getter: "", kind: "controllerName" }
defs[M.SendO2SocketCmd] = { title: { text: "Send O2 Socket Cmd" }, initial: "1 repo", limit: OtherLength, getter: "", kind: "o2cmd" }
defs[M.SendO2SocketCmd0P] = { title: { text: "0% Kali" }, initial: "1", limit: OtherLength, getter: "", kind: "kali", point: 0 }
defs[M.SendO2SocketCmd100P] = { title: { text: "100% Kali" }, initial: "1", limit: OtherLength, getter: "", kind: "kali", point: 1 }
defs[M.SendO2SocketCmdTempLow] = { title: { text: "Temp Low Kali" }, initial: "1 0800", limit: OtherLength, getter: "", kind: "kaliTemp", point: 2 }
defs[M.SendO2SocketCmdTempHigh] = { title: { text: "Temp High Kali" }, initial: "1 3100", limit: OtherLength, getter: "", kind: "kaliTemp", point: 3 }
defs[M.ResetSensorID] = { title: { text: "Reset Sensor ID" }, initial: "1", limit: OtherLength, getter: "", kind: "resetId" }

function mode(m) { return Modes.lookup(defs, m) }

function modeList() { return Modes.listOf(defs) }

// The pattern of the field: letters, digits and blanks only.
var allowed = /^[A-Za-z0-9 ]*$/

// A device name comes filled with blanks to 8 bytes: the field shows it without the
// filling (8 blanks are an empty name); a save fills it again.
function shownName(name) {
    return String(name).replace(/ +$/, "")
}

// The initial text of a mode: a literal, or the shell property it names (read through `read`).
function initialText(m, read) {
    var d = mode(m)
    if (d === null)
        return "---"
    if (d.initial !== undefined)
        return d.initial
    var v = read(d.initialFrom)
    return d.kind === "controllerName" ? String(v) : shownName(v)
}

// Why a text may not be sent: "" when it may, else "invalidCharacters" or "tooLong".
// Characters outside letters, digits and blanks never go out: "$" ends a command
// token and a line break ends a request.
function refusal(m, text) {
    var d = mode(m)
    var s = String(text)
    if (d === null)
        return "invalidCharacters"
    if (!allowed.test(s))
        return "invalidCharacters"
    if (s.length > d.limit)
        return "tooLong"
    return ""
}

// The sensor slot (0..5) named by the first character of a service text; -1 when it is not 1 to 6.
function serviceSlot(text) {
    var c = String(text).charAt(0)
    return c >= "1" && c <= "6" && c.length === 1 ? parseInt(c, 10) - 1 : -1
}

// Why a service text sends nothing (the status line's name), "" when it may be sent.
// The text is taken whole, nothing of it passed over: a command has the sensor slot 1
// to 6, a blank and the command; a calibration point the slot alone; a temperature
// point the slot, a blank and a number that fits its 16 bits (up to 65535, never cut
// to them).
function serviceRefusal(m, text) {
    var d = mode(m)
    var s = String(text)
    if (d === null || serviceSlot(s) < 0)
        return "serviceFormat"
    switch (d.kind) {
    case "o2cmd":
        if (s.length < 2)
            return "serviceFormat"
        return /^ .*\S/.test(s.substring(1)) ? "" : "serviceSlotCommand"
    case "kali":
    case "resetId":
        return s.length === 1 ? "" : "serviceSlotOnly"
    case "kaliTemp":
        var rest = s.substring(1)
        return /^ \d{1,5}$/.test(rest) && parseInt(rest, 10) <= 0xFFFF ? "" : "serviceSlotNumber"
    }
    return ""
}

// The calls of a save: a list of { slot, args, shell } (shell: a function of the shell,
// not of the controller), or null when nothing may be sent.
// ctx: { deviceIpAddress, deviceName }.
function save(m, text, ctx) {
    var d = mode(m)
    var s = String(text)
    if (d === null || refusal(m, s) !== "")
        return null
    switch (d.kind) {
    case "aktorName":
        return [{ slot: "writeAktorName", args: [s.length === 0 ? EmptyName : s] }]
    case "sensorName":
        return [{ slot: "writeSensorName", args: [s.length === 0 ? EmptyName : s] }]
    case "controllerName":
        if (s.length === 0)
            return null
        // the saved list first: a name the controller refuses reaches neither the shell
        // nor the device; the shell then follows the new name (title, shown device)
        return [{ slot: "changeDeviceName", args: [ctx.deviceIpAddress, ctx.deviceName, s] },
                { slot: "deviceRenamed", args: [ctx.deviceName, s], shell: true },
                { slot: "on_WriteMailMobil_clicked", args: [10, s] }]
    }
    // Service modes: the first character names the sensor slot 1 to 6.
    if (serviceRefusal(m, s) !== "")
        return null
    var slot = serviceSlot(s)
    switch (d.kind) {
    case "o2cmd":
        return [{ slot: "sendSocketO2Cmd", args: [slot, s.substring(2)] }]
    case "kali":
        return [{ slot: "on_sendActionCommand_clicked", args: [SetKaliPointO2, (slot << 29) | (d.point << 27)] }]
    case "kaliTemp":
        var temp = parseInt(s.substring(2), 10)
        return [{ slot: "on_sendActionCommand_clicked",
                  args: [SetKaliPointO2, (slot << 29) | (d.point << 27) | temp] }]
    case "resetId":
        return [{ slot: "on_sendActionCommand_clicked", args: [ResetSensorID, slot << 24] }]
    }
    return null
}

// Whether a save leaves the editor waiting for the device's "$OK$" (every mode that sends).
function waitsForDevice(m) { return mode(m) !== null }
