import QtQuick
import QtTest
import "qrc:/shell/gear/GearRules.js" as Gear
import "qrc:/shell/gear/FeederPauseRun.js" as Run
import "qrc:/AppStyle.js" as AppStyle

// The gear menu's rows and actions per screen and the pause-length popup's flows,
// as tables.
TestCase {
    name: "GearRules"

    // A style with two languages' worth of texts is enough to see which key a row uses.
    readonly property var style: ({
        str_AppEinstellungen: ["App Einstellungen", "App Settings"],
        str_GeraetHinzufuegen: ["Gerät hinzufügen", "Add device"],
        str_WLANEinstellungen: ["WLAN senden", "Send WLAN Settings"],
        str_AlarmEinstellungen: ["Alarm", "Alarm Settings"],
        str_VerbindungsEinstellungen: ["Verbindung", "Connection Settings"],
        str_EinstellungenLadenSpeichern: ["Laden/Speichern", "Save/load settings"],
        str_LangePausieren: ["Lange Pause", "Long break(>24h)"],
        str_NormalPausieren: ["Normale Pause", "Normal break (<24h)"],
        str_Futterautomat: ["Futterautomat", "Feeder"],
        str_WirdPausiert: ["\nwird pausiert.", "\nwill be paused."]
    })

    function texts(rows, language) {
        return Gear.modelRows(rows, style, language).map(function (r) { return r.rbindex + ":" + r.radiobuttontext })
    }

    function test_rows_data() {
        return [
            { tag: "overview", overview: true, service: false,
              rows: ["0:App Settings", "1:Add device", "2:Send WLAN Settings"] },
            { tag: "overview, service build", overview: true, service: true,
              rows: ["0:App Settings", "1:Add device", "2:Send WLAN Settings"] },
            { tag: "device window", overview: false, service: false,
              rows: ["0:Alarm Settings", "1:Connection Settings", "2:Save/load settings"] },
            { tag: "device window, service build", overview: false, service: true,
              rows: ["0:Alarm Settings", "1:Connection Settings", "2:Save/load settings",
                     "3:LoadAlfa", "4:LoadDebug", "5:Reset Steuerung", "6:Load Module Update",
                     "7:sendSocketO2Cmd", "8:Get In Status", "9:O2 0%", "10:O2 100%",
                     "11:O2 Temp Low", "12:O2 Temp High", "13:ResetSensorID"] }
        ]
    }

    function test_rows(data) {
        compare(texts(Gear.gearRows(data.overview, data.service), 1), data.rows)
    }

    function test_rowsFollowTheLanguage() {
        compare(texts(Gear.gearRows(true, false), 0), ["0:App Einstellungen", "1:Gerät hinzufügen", "2:WLAN senden"])
        // service labels are the same in every language
        compare(Gear.modelRows(Gear.gearRows(false, true), style, 0)[3].radiobuttontext, "LoadAlfa")
        // no row carries a check mark
        var rows = Gear.modelRows(Gear.gearRows(false, true), style, 1)
        for (var i = 0; i < rows.length; ++i)
            compare(rows[i].buttonisactive, 0)
    }

    // Each row's action: what it sets, calls and shows.
    function test_actions_data() {
        return [
            { tag: "overview 0 app settings", overview: true, index: 0,
              expected: { title: "str_Einstellungen", show: "AppSettings.qml" } },
            { tag: "overview 1 add device", overview: true, index: 1,
              expected: { deleteDeviceButtonOpacity: 0, addDevice: "blank" } },
            { tag: "overview 2 wlan", overview: true, index: 2,
              expected: { controller: "onSocketStop", args: [], show: "WlanConfig.qml" } },
            { tag: "device 0 alarm settings", overview: false, index: 0,
              expected: { title: "str_Einstellungen", show: "DeviceAlarmSettings.qml" } },
            { tag: "device 1 connection settings", overview: false, index: 1,
              expected: { deleteDeviceButtonOpacity: 1, backToZentaWindow: 1, addDevice: "open" } },
            { tag: "device 2 settings files", overview: false, index: 2,
              expected: { deleteDeviceButtonOpacity: 1, backToZentaWindow: 1, show: "DeviceSettingsLoadSave.qml" } },
            { tag: "device 3 load alfa", overview: false, index: 3,
              expected: { controller: "on_LoadAlfaUpdate_pushButton_clicked", args: [], service: true } },
            { tag: "device 4 load debug", overview: false, index: 4,
              expected: { controller: "on_LoadDebugUpdate_pushButton_clicked", args: [], service: true } },
            { tag: "device 5 reset", overview: false, index: 5,
              expected: { controller: "on_ResetSteuerung_pushButton_clicked", args: [], service: true } },
            { tag: "device 6 module update", overview: false, index: 6,
              expected: { controller: "on_LoadModuleUpdate_pushButton_clicked", args: [], service: true } },
            { tag: "device 7 o2 command", overview: false, index: 7,
              expected: { popUpAktiv: 6, radioButtonSetting: "RadioButtonSettingsEnum_SendO2SocketCmd", onTop: "TextEditor.qml", service: true } },
            { tag: "device 8 debug status", overview: false, index: 8,
              expected: { controller: "on_sendActionCommand_clicked", args: [34, 2], service: true } },
            { tag: "device 9 o2 0%", overview: false, index: 9,
              expected: { popUpAktiv: 6, radioButtonSetting: "RadioButtonSettingsEnum_SendO2SocketCmd0P", onTop: "TextEditor.qml", service: true } },
            { tag: "device 10 o2 100%", overview: false, index: 10,
              expected: { popUpAktiv: 6, radioButtonSetting: "RadioButtonSettingsEnum_SendO2SocketCmd100P", onTop: "TextEditor.qml", service: true } },
            { tag: "device 11 temp low", overview: false, index: 11,
              expected: { popUpAktiv: 6, radioButtonSetting: "RadioButtonSettingsEnum_SendO2SocketCmdTempLow", onTop: "TextEditor.qml", service: true } },
            { tag: "device 12 temp high", overview: false, index: 12,
              expected: { popUpAktiv: 6, radioButtonSetting: "RadioButtonSettingsEnum_SendO2SocketCmdTempHigh", onTop: "TextEditor.qml", service: true } },
            { tag: "device 13 reset sensor id", overview: false, index: 13,
              expected: { popUpAktiv: 6, radioButtonSetting: "RadioButtonSettingsEnum_ResetSensorID", onTop: "TextEditor.qml", service: true } }
        ]
    }

    function test_actions(data) {
        compare(JSON.stringify(Gear.gearAction(data.overview, true, data.index)), JSON.stringify(data.expected))
    }

    // Rows the menu does not offer do nothing: service rows outside the service
    // build, indexes past the table.
    function test_noAction_data() {
        return [
            { tag: "service row in the shipped build", overview: false, service: false, index: 3 },
            { tag: "last service row in the shipped build", overview: false, service: false, index: 13 },
            { tag: "overview past its rows", overview: true, service: true, index: 3 },
            { tag: "device past its rows", overview: false, service: true, index: 14 },
            { tag: "negative", overview: false, service: true, index: -1 }
        ]
    }

    function test_noAction(data) {
        compare(Gear.gearAction(data.overview, data.service, data.index), null)
    }

    // appWindows: overview 1, output screen 17, device window 8, sensor screen 13.
    function test_pauseFlow_data() {
        return [
            { tag: "output screen", screen: 17, popUpAktiv: 1, mode: "RadioButtonSettingsEnum_ManuellAus" },
            { tag: "overview", screen: 1, popUpAktiv: 10, mode: "RadioButtonSettingsEnum_AlleFeederAusFuer" },
            { tag: "device window", screen: 8, popUpAktiv: 6, mode: "RadioButtonSettingsEnum_FeederAusFuer" },
            { tag: "sensor screen", screen: 13, popUpAktiv: 6, mode: "RadioButtonSettingsEnum_FeederAusFuer" }
        ]
    }

    function test_pauseFlow(data) {
        var flow = Gear.pauseFlow(data.screen, 1, 17)
        compare(flow.popUpAktiv, data.popUpAktiv)
        compare(flow.radioButtonSetting, data.mode)
    }

    function test_pauseRowsAndEditors() {
        compare(texts(Gear.pauseRows, 1), ["0:Long break(>24h)", "1:Normal break (<24h)"])
        compare(Gear.pauseEditor(0), "EditorTumbler.qml")
        compare(Gear.pauseEditor(1), "TimeEditorTumbler.qml")
        compare(Gear.pauseEditor(2), "")
    }

    function test_noticeText() {
        compare(Gear.noticeText("", style, 1), "\nwill be paused.")
        compare(Gear.noticeText("Pond", style, 1), "Feeder\nPond\nwill be paused.")
        compare(Gear.noticeText("Teich 2", style, 0), "Futterautomat\nTeich 2\nwird pausiert.")
    }

    // The end of the run: how many devices the pause was sent to, or that none has a feeder.
    function test_resultText_data() {
        return [
            { tag: "two", count: 2, language: 1, text: "Feeder pause sent to 2 device(s)." },
            { tag: "one, German", count: 1, language: 0, text: "Futterpause an 1 Steuerung(en) gesendet." },
            { tag: "none", count: 0, language: 1, text: "No enabled device has a feeder: no pause was sent." },
            { tag: "none, Dutch", count: 0, language: 5,
              text: "Geen ingeschakeld apparaat heeft een voerautomaat: er is geen pauze verzonden." }
        ]
    }

    function test_resultText(data) {
        compare(Gear.resultText(data.count, AppStyle, data.language), data.text)
        for (var language = 0; language < 6; ++language) {
            var t = Gear.resultText(12, AppStyle, language)
            verify(t.indexOf("12") >= 0 && t.indexOf("%") < 0, t)
            verify(Gear.resultText(0, AppStyle, language).indexOf("str_") < 0)
        }
    }

    // A run's result as the controller gives it at the run's end, written "name outcome"
    // per device ("ok", "er", "silent", "unsent", "mixed"); a mixed device or one whose
    // outputs are told adds "slot:fate:output name,..." (0-based slots), ":pin" after a
    // pause refused for the saved PIN. The text in English.
    function resultOf(devices) {
        var outcome = { ok: "confirmed", er: "refused", silent: "notAnswered", unsent: "notSent", mixed: "mixed" }
        return { run: 1, devices: devices.map(function (d) {
            var parts = d.split(" ")
            var feeders = parts.length < 3 ? [] : parts.slice(2).join(" ").split(",").map(function (f) {
                var p = f.split(":")
                return { slot: Number(p[0]), fate: p[1], name: p[2], pin: p[3] === "pin" }
            })
            return { name: parts[0], outcome: outcome[parts[1]], feeders: feeders }
        }) }
    }

    function test_feederPauseRun_data() {
        return [
            { tag: "both confirmed", devices: ["A ok", "B ok"], sent: 2, text: "Feeder pause sent to 2 device(s)." },
            // a refusal came from a device that received the pause: it counts as sent
            { tag: "one refused", devices: ["A er", "B ok"], sent: 2,
              text: "Feeder pause sent to 2 device(s).\nRefused by: A" },
            { tag: "refused and silent: none confirmed", devices: ["A er", "B silent"], sent: 2,
              text: "No device confirmed the feeder pause.\nRefused by: A\n"
                    + "No answer from: B. Please check on the device whether the pause applies there." },
            { tag: "two silent, one confirmed", devices: ["A silent", "B ok", "C silent"], sent: 3,
              text: "Feeder pause sent to 3 device(s).\n"
                    + "No answer from: A, C. Please check on the device whether the pause applies there." },
            { tag: "no feeder", devices: [], sent: 0, text: "No enabled device has a feeder: no pause was sent." },
            { tag: "a name with a replacement pattern", devices: ["$&1 er"], sent: 1,
              text: "No device confirmed the feeder pause.\nRefused by: $&1" },
            { tag: "a pause never sent is said as such, and not counted", devices: ["A ok", "B unsent"], sent: 1,
              text: "Feeder pause sent to 1 device(s).\nNot sent to: B" },
            { tag: "none sent", devices: ["A unsent 1:notSent:", "B unsent"], sent: 0,
              text: "No device confirmed the feeder pause.\nNot sent to: A, B" },
            // a device whose pauses went different ways is named with its feeders, in
            // each line that fits one of them
            { tag: "two feeders, the second refused",
              devices: ["A mixed 1:confirmed:Futter,5:refused:Futter 2", "B ok"], sent: 2,
              text: "Feeder pause sent to 2 device(s).\nRefused by: A (Output 6: Futter 2)" },
            { tag: "two feeders, the first unanswered and the second never sent",
              devices: ["A mixed 1:notAnswered:,5:notSent:"], sent: 1,
              text: "No device confirmed the feeder pause.\n"
                    + "No answer from: A (Output 2). Please check on the device whether the pause applies there.\n"
                    + "Not sent to: A (Output 6)" },
            // one of A's pauses was confirmed: "no device confirmed" would be wrong
            { tag: "three feeders, two refused, and a device refused whole",
              devices: ["A mixed 0:refused:,4:confirmed:,8:refused:", "B er"], sent: 2,
              text: "Feeder pause sent to 2 device(s).\nRefused by: A (Output 1, Output 9), B" },
            { tag: "a mixed device not told its outputs", devices: ["A mixed", "B ok"], sent: 2,
              text: "Feeder pause sent to 2 device(s).\nRefused by: A" },
            // four controllers, two confirmed, one with one of its two pauses refused,
            // one never sent: three received it
            { tag: "four controllers, one never sent",
              devices: ["A ok 1:confirmed:", "B ok 3:confirmed:Futter", "C mixed 1:confirmed:,3:refused:",
                        "D unsent 1:notSent:"], sent: 3,
              text: "Feeder pause sent to 3 device(s).\nRefused by: C (Output 4)\nNot sent to: D" },
            // a run ended early: the first device's second feeder and the whole second
            // device were never sent the pause
            { tag: "ended after the first pause",
              devices: ["A mixed 1:confirmed:Futter,3:notSent:Futter 2", "B unsent 3:notSent:Futter"], sent: 1,
              text: "Feeder pause sent to 1 device(s).\nNot sent to: A (Output 4: Futter 2), B" },
            // a refusal of the saved PIN is named as the PIN, apart from other refusals
            { tag: "one refused its PIN", devices: ["A ok 1:confirmed:", "B er 1:refused::pin,3:refused::pin"],
              sent: 2, text: "Feeder pause sent to 2 device(s).\nPin Error: B" },
            { tag: "one refused, one refused its PIN",
              devices: ["A er 1:refused:", "B er 1:refused:Futter:pin", "C silent 1:notAnswered:"], sent: 3,
              text: "No device confirmed the feeder pause.\nRefused by: A\nPin Error: B\n"
                    + "No answer from: C. Please check on the device whether the pause applies there." },
            { tag: "two feeders refused, one for the PIN",
              devices: ["A er 1:refused:Futter,3:refused:Futter 2:pin"], sent: 1,
              text: "No device confirmed the feeder pause.\nRefused by: A (Output 2: Futter)\n"
                    + "Pin Error: A (Output 4: Futter 2)" },
            { tag: "one feeder confirmed, one refused for the PIN",
              devices: ["A mixed 1:confirmed:,3:refused::pin", "B unsent 1:notSent:"], sent: 1,
              text: "Feeder pause sent to 1 device(s).\nPin Error: A (Output 4)\nNot sent to: B" },
            { tag: "ended with the first pause unanswered",
              devices: ["A mixed 1:notAnswered:Futter,3:notSent:Futter 2", "B unsent 3:notSent:Futter"], sent: 1,
              text: "No device confirmed the feeder pause.\n"
                    + "No answer from: A (Output 2: Futter). Please check on the device whether the pause applies "
                    + "there.\nNot sent to: A (Output 4: Futter 2), B" }
        ]
    }

    function test_feederPauseRun(data) {
        var result = resultOf(data.devices)
        var before = JSON.stringify(result)
        compare(Run.sentCount(result), data.sent)
        compare(Run.resultText(result, AppStyle, 1), data.text)
        compare(JSON.stringify(result), before, "the result stays as it was given")
    }

    // A result that is not one (no devices list) says that nothing was paused, never more.
    function test_feederPauseRunOddResult() {
        var none = "No enabled device has a feeder: no pause was sent."
        compare(Run.resultText({ run: 1 }, AppStyle, 1), none)
        compare(Run.resultText(null, AppStyle, 1), none)
        compare(Run.resultText({ run: 2, devices: "A" }, AppStyle, 1), none)
    }

    // Every language has the four lines, with the count and the names in them.
    function test_feederPauseRunLanguages() {
        var result = resultOf(["Koi ok", "Teich er", "Bach silent", "Aal unsent"])
        for (var language = 0; language < 6; ++language) {
            var lines = Run.resultText(result, AppStyle, language).split("\n")
            compare(lines.length, 4, "language " + language)
            verify(lines[0].indexOf("3") >= 0 && lines[1].indexOf("Teich") >= 0 && lines[2].indexOf("Bach") >= 0
                   && lines[3].indexOf("Aal") >= 0, lines.join(" / "))
            verify(lines.join("").indexOf("%") < 0 && lines.join("").indexOf("str_") < 0)
        }
        compare(Run.resultText(result, AppStyle, 0),
                "Futterpause an 3 Steuerung(en) gesendet.\nAbgelehnt von: Teich\n"
                + "Keine Antwort von: Bach. Bitte an der Steuerung prüfen, ob die Pause dort gilt.\n"
                + "Nicht gesendet an: Aal")
        // the PIN's line in every language: the existing words for a PIN error, then the names
        var pinLines = ["PIN-Fehler: Teich", "Pin Error: Teich", "Lỗi mã PIN: Teich", "Erreur de code PIN: Teich",
                        "PIN hatası: Teich", "Pincode-fout: Teich"]
        for (language = 0; language < 6; ++language)
            compare(Run.resultText(resultOf(["Koi ok 1:confirmed:", "Teich er 1:refused::pin"]), AppStyle,
                                   language).split("\n")[1], pinLines[language], "language " + language)
    }
}
