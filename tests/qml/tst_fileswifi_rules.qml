import QtQuick
import QtTest
import orvane.lib 1.0
import OrvaneQmlEnums 1.0
import "qrc:/settings/SettingsFileRules.js" as FileRules
import "qrc:/setup/WlanRules.js" as WlanRules
import "qrc:/AppStyle.js" as AppStyle

// Rules of the settings file screen and of the Wi-Fi screens.
TestCase {
    name: "FilesWifiRules"

    function test_extension_data() {
        return [
            { tag: "Tako", type: OrvaneEnums.DeviceTypeEnum_Tako, ext: ".orvaneTako", entries: 128 },
            { tag: "Vimo", type: OrvaneEnums.DeviceTypeEnum_VimoV1, ext: ".orvaneVimo", entries: 159 },
            { tag: "Ruska", type: OrvaneEnums.DeviceTypeEnum_RuskaV1, ext: ".orvaneRuska", entries: 66 },
            { tag: "Lumba", type: OrvaneEnums.DeviceTypeEnum_LumbaV1, ext: ".orvaneLumba", entries: 466 },
            { tag: "Zenta", type: OrvaneEnums.DeviceTypeEnum_ZentaV1, ext: ".orvaneZenta", entries: 466 },
            { tag: "filter", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, ext: ".orvaneFC", entries: 466 },
            { tag: "Quellmoor", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1, ext: ".quellmoor", entries: 466 },
            { tag: "no type", type: OrvaneEnums.DeviceTypeEnum_Error, ext: ".zenta", entries: 466 },
            { tag: "unknown", type: 99, ext: ".zenta", entries: 466 }
        ]
    }

    function test_extension(data) {
        compare(FileRules.extension(data.type), data.ext)
        compare(FileRules.entriesToWrite(data.type), data.entries)
    }

    function test_nameFiltersCoverEveryExtension() {
        var types = [1, 2, 3, 4, 5, 6, 7]
        for (var i = 0; i < types.length; ++i)
            verify(FileRules.nameFilters.indexOf("*" + FileRules.extension(types[i])) >= 0, types[i])
        compare(FileRules.nameFilters.length, 7)
    }

    // The question before a load names the file's type and the opened device's; a file of
    // the device's own type (its extension in any case) is loaded without one.
    function test_otherTypeQuestion_data() {
        var t = OrvaneEnums
        return [
            { tag: "same type", file: "a.orvaneZenta", type: t.DeviceTypeEnum_ZentaV1, language: 0, text: "" },
            { tag: "same type, other case", file: "A.ORVANEZENTA", type: t.DeviceTypeEnum_ZentaV1, language: 0, text: "" },
            { tag: "another type", file: "early.orvaneZenta", type: t.DeviceTypeEnum_RuskaV1, language: 0,
              text: "Die Datei „early.orvaneZenta“ ist für den Gerätetyp Zenta, „Teich“ ist vom Typ Ruska.\nTrotzdem laden?" },
            { tag: "filter files", file: "f.orvaneFC", type: t.DeviceTypeEnum_FilterCtrlHydreloV1, language: 1,
              text: "The file “f.orvaneFC” is for the device type Filter Control, “Teich” is of type Quellmoor.\nLoad it anyway?" },
            { tag: "a device that has not said its type", file: "v.orvaneVimo", type: t.DeviceTypeEnum_Error, language: 0,
              text: "Die Datei „v.orvaneVimo“ ist für den Gerätetyp Vimo, „Teich“ ist vom Typ ?.\nTrotzdem laden?" },
            { tag: "no device opened", file: "v.orvaneVimo", type: -1, language: 0,
              text: "Die Datei „v.orvaneVimo“ ist für den Gerätetyp Vimo, „Teich“ ist vom Typ ?.\nTrotzdem laden?" }
        ]
    }

    function test_otherTypeQuestion(data) {
        compare(FileRules.otherTypeQuestion(AppStyle, data.file, "Teich", data.type, data.language), data.text)
    }

    // Names go into the question as they are, each once.
    function test_otherTypeQuestionKeepsNames() {
        compare(FileRules.otherTypeQuestion(AppStyle, "$&%3.orvaneTako", "%1$'", OrvaneEnums.DeviceTypeEnum_LumbaV1, 1),
                "The file “$&%3.orvaneTako” is for the device type Tako, “%1$'” is of type Lumba.\nLoad it anyway?")
        compare(FileRules.extensionOf("x.orvaneTako.bak"), "")
        compare(FileRules.extensionOf(".quellmoor"), "")
        compare(FileRules.extensionOf("a.QUELLMOOR"), ".quellmoor")
    }

    function test_progress_data() {
        return [
            { tag: "start", ok: 0, of: 159, percent: 0, bar: 0 },
            { tag: "one", ok: 1, of: 159, percent: 0, bar: 1 / 159 },
            { tag: "half", ok: 80, of: 159, percent: 50, bar: 80 / 159 },
            { tag: "all but one", ok: 158, of: 159, percent: 99, bar: 158 / 159 },
            { tag: "all", ok: 159, of: 159, percent: 100, bar: 1 },
            { tag: "level sensors bring more", ok: 162, of: 159, percent: 100, bar: 1 },
            { tag: "no expected count", ok: 5, of: 0, percent: 0, bar: 0 }
        ]
    }

    function test_progress(data) {
        compare(FileRules.progressPercent(data.ok, data.of), data.percent)
        fuzzyCompare(FileRules.barValue(data.ok, data.of), data.bar, 1e-9)
        compare(FileRules.percentText(data.percent), String(data.percent) + " %")
    }

    function test_nameRefusal_data() {
        return [
            { tag: "plain", name: "bk", refusal: "" },
            { tag: "blank inside", name: "pond autumn", refusal: "" },
            { tag: "umlauts", name: "Teich Süd", refusal: "" },
            { tag: "dots inside", name: "v1.2", refusal: "" },
            { tag: "empty", name: "", refusal: "empty" },
            { tag: "blanks only", name: "  ", refusal: "empty" },
            { tag: "undefined", name: undefined, refusal: "empty" },
            { tag: "slash", name: "a/b", refusal: "invalid" },
            { tag: "backslash", name: "a\\b", refusal: "invalid" },
            { tag: "colon", name: "c:", refusal: "invalid" },
            { tag: "star", name: "a*", refusal: "invalid" },
            { tag: "question", name: "a?", refusal: "invalid" },
            { tag: "quote", name: "a\"", refusal: "invalid" },
            { tag: "angle", name: "<a>", refusal: "invalid" },
            { tag: "pipe", name: "a|b", refusal: "invalid" },
            { tag: "newline", name: "a\nb", refusal: "invalid" },
            { tag: "dot", name: ".", refusal: "dots" },
            { tag: "dot dot", name: "..", refusal: "dots" },
            { tag: "three dots", name: "...", refusal: "" },
            // the controller's name rule, as for device and list names
            { tag: "dollar", name: "Koi $2", refusal: "" },
            { tag: "no-break spaces only", name: "\u00A0\u00A0", refusal: "empty" },
            { tag: "right-to-left override", name: "bk\u202Egpj", refusal: "invisible" },
            { tag: "paragraph separator", name: "b\u2029k", refusal: "invisible" },
            { tag: "leading byte-order mark", name: "\uFEFFbk", refusal: "invisible" },
            { tag: "zero-width space", name: "b\u200Bk", refusal: "invisible" },
            { tag: "half a surrogate pair", name: "bk\uDC1F", refusal: "invisible" }
        ]
    }

    // The export's check: the rule's own and the controller's verdict on the name.
    function test_nameRefusal(data) {
        var verdict = data.name === undefined ? "" : controller.fileNameRefusal(data.name)
        compare(FileRules.nameRefusal(data.name, verdict), data.refusal)
        var key = FileRules.exportMessageKey(data.refusal)
        if (data.refusal === "")
            compare(key, "")
        else
            compare(AppStyle[key].length, 6)
    }

    function test_messages() {
        compare(FileRules.exportMessageKey("failed"), "str_EinstellungenExportFehlgeschlagen")
        compare(FileRules.exportMessageKey("invisible"), "str_NameUnsichtbareZeichen")
        compare(FileRules.importRefusalKey("settingsFile", "incomplete"), "str_EinstellungenImportAbgelehnt")
        compare(FileRules.importRefusalKey("settingsFile", "unreadable"), "str_EinstellungenDateiFehlt")
        compare(FileRules.importRefusalKey("settingsFile", "tooLarge"), "str_EinstellungenDateiZuGross")
        compare(FileRules.importRefusalKey("name", "tooLong"), "")
        verify(AppStyle.str_EinstellungenDateiZuGross.length === 6)
        verify(AppStyle.str_EinstellungenImportAbgelehnt.length === 6)
    }

    // How an import ended: done only when the device confirmed every write it was sent.
    function test_importResult_data() {
        return [
            { tag: "all confirmed", ended: true, confirmed: 111, queued: 111, dropped: 0, done: true,
              text: "Settings loaded: the device confirmed all 111 settings." },
            { tag: "level zero points beyond", ended: true, confirmed: 468, queued: 468, dropped: 0, done: true,
              text: "Settings loaded: the device confirmed all 468 settings." },
            { tag: "stopped part-way", ended: true, confirmed: 50, queued: 322, dropped: 272, done: false,
              text: "Loading not completed: the device confirmed only 50 of 322 settings; the others were not written. Please check the connection and load again." },
            { tag: "unreachable", ended: true, confirmed: 0, queued: 111, dropped: 111, done: false,
              text: "Loading not completed: the device confirmed only 0 of 111 settings; the others were not written. Please check the connection and load again." },
            { tag: "answered, not confirmed", ended: false, confirmed: 100, queued: 111, dropped: 0, done: false,
              text: "Loading not completed: the device confirmed only 100 of 111 settings; the others were not written. Please check the connection and load again." },
            { tag: "last one dropped", ended: true, confirmed: 111, queued: 111, dropped: 1, done: false,
              text: "Loading not completed: the device confirmed only 111 of 111 settings; the others were not written. Please check the connection and load again." },
            { tag: "nothing queued", ended: false, confirmed: 0, queued: 0, dropped: 0, done: false,
              text: "Loading not completed: the device confirmed only 0 of 0 settings; the others were not written. Please check the connection and load again." }
        ]
    }

    // Writes the device refused ("$ER$") end the import too, and the result names them as
    // refused, not as a connection fault.
    function test_importRefusedByDevice_data() {
        return [
            { tag: "one refused", confirmed: 110, queued: 111, dropped: 0, refused: 1, ended: true,
              text: "Loading not completed: the device refused 1 of 111 settings and confirmed 110; the refused settings were not written." },
            { tag: "all refused", confirmed: 0, queued: 111, dropped: 0, refused: 111, ended: true,
              text: "Loading not completed: the device refused 111 of 111 settings and confirmed 0; the refused settings were not written." },
            { tag: "refused, then the device stopped answering", confirmed: 40, queued: 111, dropped: 70, refused: 1, ended: true,
              text: "Loading not completed: the device refused 1 of 111 settings and confirmed 40; the refused settings were not written." },
            { tag: "refused, others still awaited", confirmed: 50, queued: 111, dropped: 0, refused: 1, ended: false,
              text: "Loading not completed: the device refused 1 of 111 settings and confirmed 50; the refused settings were not written." }
        ]
    }

    function test_importRefusedByDevice(data) {
        compare(FileRules.importFinished(data.confirmed, data.queued, data.dropped), false)
        compare(FileRules.importWorkedOff(data.confirmed, data.queued, data.dropped, data.refused), data.ended)
        compare(FileRules.importResultText(AppStyle, data.confirmed, data.queued, data.dropped, 1, data.refused), data.text)
        for (var language = 0; language < 6; ++language) {
            var t = FileRules.importResultText(AppStyle, 50, 322, 0, language, 7)
            verify(t.indexOf("50") >= 0 && t.indexOf("322") >= 0 && t.indexOf("7") >= 0 && t.indexOf("%") < 0, t)
            verify(t !== FileRules.importResultText(AppStyle, 50, 322, 0, language), t)
        }
    }

    // The device fell silent during an import: the write on its way went out and was
    // never answered (it may have been applied), the rest never reached the device.
    function test_importUnanswered_data() {
        return [
            { tag: "silent after 50", confirmed: 50, queued: 111, dropped: 61, unanswered: 1,
              text: "Loading not completed: the device confirmed only 50 of 111 settings; 1 sent, but not confirmed (may have been applied); 60 not written. Please check the connection and load again." },
            { tag: "silent at the last write", confirmed: 110, queued: 111, dropped: 1, unanswered: 1,
              text: "Loading not completed: the device confirmed only 110 of 111 settings; 1 sent, but not confirmed (may have been applied); 0 not written. Please check the connection and load again." },
            { tag: "silent at the first write", confirmed: 0, queued: 111, dropped: 111, unanswered: 1,
              text: "Loading not completed: the device confirmed only 0 of 111 settings; 1 sent, but not confirmed (may have been applied); 110 not written. Please check the connection and load again." },
            // nothing went out: said as before
            { tag: "none sent", confirmed: 50, queued: 111, dropped: 61, unanswered: 0,
              text: "Loading not completed: the device confirmed only 50 of 111 settings; the others were not written. Please check the connection and load again." },
            // a refusal is said as a refusal
            { tag: "refused too", confirmed: 40, queued: 111, dropped: 70, unanswered: 1, refused: 1,
              text: "Loading not completed: the device refused 1 of 111 settings and confirmed 40; the refused settings were not written." }
        ]
    }

    function test_importUnanswered(data) {
        var refused = data.refused === undefined ? 0 : data.refused
        compare(FileRules.importFinished(data.confirmed, data.queued, data.dropped), false)
        compare(FileRules.importWorkedOff(data.confirmed, data.queued, data.dropped, refused), true)
        compare(FileRules.importResultText(AppStyle, data.confirmed, data.queued, data.dropped, 1, refused,
                                           data.unanswered), data.text)
        // every language names all four numbers
        for (var language = 0; language < 6; ++language) {
            var t = FileRules.importResultText(AppStyle, 50, 322, 272, language, 0, 1)
            verify(t.indexOf("50") >= 0 && t.indexOf("322") >= 0 && t.indexOf("1") >= 0
                   && t.indexOf("271") >= 0 && t.indexOf("%") < 0, t)
            verify(t !== FileRules.importResultText(AppStyle, 50, 322, 272, language), t)
        }
    }

    function test_importResult(data) {
        compare(FileRules.importFinished(data.confirmed, data.queued, data.dropped), data.done)
        // every write confirmed or dropped: the import has ended, whatever the queue holds
        compare(FileRules.importWorkedOff(data.confirmed, data.queued, data.dropped), data.ended)
        compare(FileRules.importResultText(AppStyle, data.confirmed, data.queued, data.dropped, 1), data.text)
        // every language names both numbers
        for (var language = 0; language < 6; ++language) {
            var t = FileRules.importResultText(AppStyle, 50, 322, 272, language)
            verify(t.indexOf("50") >= 0 && t.indexOf("322") >= 0 && t.indexOf("%") < 0, t)
        }
        compare(FileRules.exportDoneText(AppStyle, "bk.orvaneVimo", 1), "Settings saved as \"bk.orvaneVimo\".")
        compare(FileRules.exportDoneText(AppStyle, "bk.orvaneVimo", 3), "Réglages enregistrés sous « bk.orvaneVimo ».")
    }

    // The names an import left out, by slot from 0, named as the screens name slots.
    // An import's tally, handed the fates of its writes in turn as the shell's keeper
    // hands them (each let go before it is handed on): it ends once none waits, says its
    // result once in the notice, and tells the screen while it names one. `fates` lists
    // [count, fate, cause]; the English texts.
    function test_importTally_data() {
        return [
            { tag: "stopped after 21, the rest not sent", stopped: true,
              fates: [[21, "accepted"], [302, "notSent", "userStep"]],
              text: "Loading stopped: 21 of 323 settings were sent and confirmed by the device; 302 were not sent. "
                    + "The device took only part of the file's settings." },
            { tag: "stopped, the write on its way confirmed last", stopped: true,
              fates: [[20, "accepted"], [302, "notSent", "userStep"], [1, "accepted"]],
              text: "Loading stopped: 21 of 323 settings were sent and confirmed by the device; 302 were not sent. "
                    + "The device took only part of the file's settings." },
            { tag: "stopped, the write on its way never answered", stopped: true,
              fates: [[20, "accepted"], [302, "notSent", "userStep"], [1, "unanswered"]],
              text: "Loading not completed: the device confirmed only 20 of 323 settings; 1 sent, but not confirmed "
                    + "(may have been applied); 302 not written. Please check the connection and load again." },
            { tag: "stopped after every write was confirmed", stopped: true, fates: [[323, "accepted"]],
              text: "Settings loaded: the device confirmed all 323 settings." },
            { tag: "worked off", stopped: false, fates: [[323, "accepted"]],
              text: "Settings loaded: the device confirmed all 323 settings." },
            { tag: "the device fell silent", stopped: false,
              fates: [[50, "accepted"], [1, "unanswered"], [272, "notSent", "device"]],
              text: "Loading not completed: the device confirmed only 50 of 323 settings; 1 sent, but not confirmed "
                    + "(may have been applied); 272 not written. Please check the connection and load again." },
            { tag: "the PIN refused from the 21st write on", stopped: false,
              fates: [[20, "accepted"], [1, "refused", "pin"], [302, "notSent", "pin"]],
              text: "PIN error: loading ended at 20 of 323 settings. The device confirmed 20 and refused 1 for the PIN; "
                    + "302 were not sent." },
            { tag: "the PIN refused, then the user's stop", stopped: true,
              fates: [[20, "accepted"], [1, "refused", "pin"], [302, "notSent", "userStep"]],
              text: "PIN error: loading ended at 20 of 323 settings. The device confirmed 20 and refused 1 for the PIN; "
                    + "302 were not sent." },
            { tag: "a write refused with $ER$ is no PIN error", stopped: false,
              fates: [[20, "accepted"], [1, "refused", "device"], [302, "accepted"]],
              text: "Loading not completed: the device refused 1 of 323 settings and confirmed 322; the refused "
                    + "settings were not written." }
        ]
    }

    function test_importTally(data) {
        var language = AppStyle.language
        AppStyle.language = 1
        var waitingFates = 323
        var said = []
        var shown = []
        var keeper = { waiting: function (owner, command) { return command === "import" && waitingFates > 0 } }
        var screen = {
            importProgressed: function (t) { shown.push("progress " + t.confirmed) },
            importEnded: function (t) { shown.push("ended") }
        }
        var tally = FileRules.importTally({ keeper: keeper, popups: { showNotice: function (text) { said.push(text) } },
                                            style: AppStyle, screen: screen })
        tally.queued = 323
        // the keeper asks it whether it says a fate: every one of its writes, shown or not
        verify(tally.says({ fate: "refused" }))
        var handed = 0
        for (var i = 0; i < data.fates.length; ++i) {
            for (var n = 0; n < data.fates[i][0]; ++n) {
                if (handed === 10) {
                    // the user's step, and a screen left: the tally goes on alone
                    tally.stopped = data.stopped
                    tally.screen = null
                }
                --waitingFates
                ++handed
                tally.takeFate({ id: handed, fate: data.fates[i][1], cause: data.fates[i][2] }, "import")
            }
        }
        AppStyle.language = language
        compare(handed, 323)
        compare(said, [data.text])
        // the screen heard of the first ten only
        compare(shown.length, 10)
        compare(shown[9], "progress " + Math.min(10, data.fates[0][0]))
        // a fate after the end changes nothing and says nothing again
        tally.takeFate({ id: 400, fate: "accepted" }, "import")
        compare(said.length, 1)
    }

    // A tally whose screen is shown closes the screen's progress at the end.
    function test_importTallyEndsTheShownProgress() {
        var calls = []
        var tally = FileRules.importTally({ keeper: { waiting: function () { return false } },
                                            popups: { showNotice: function (text) { calls.push("notice") } },
                                            style: AppStyle,
                                            screen: { importProgressed: function () { calls.push("progress") },
                                                      importEnded: function () { calls.push("ended") } } })
        tally.queued = 1
        tally.takeFate({ id: 1, fate: "accepted" }, "import")
        compare(calls, ["progress", "ended", "notice"])
        // the names it left out follow its result
        tally = FileRules.importTally({ keeper: { waiting: function () { return false } },
                                        popups: { showNotice: function (text) { calls = [text] } }, style: AppStyle })
        tally.queued = 1
        tally.leftOut = "x"
        tally.takeFate({ id: 1, fate: "accepted" }, "import")
        compare(calls.length, 1)
        compare(calls[0].substring(calls[0].length - 3), "\n\nx")
    }

    // A tally of writes given one after another (the screen gives the next in
    // importProgressed while the last was confirmed): it ends once none waits, with the
    // texts its keys name. `fates` are the fates of the writes in turn; `leftAfter` the
    // fates the screen heard before the user left it (the rest is not given); `says` the
    // screen says the end itself. The English texts.
    function test_chainedWriteTally_data() {
        return [
            { tag: "all confirmed", fates: ["accepted", "accepted", "accepted"], leftAfter: 3,
              notice: ["Correction table saved: the device confirmed all 3 parts."] },
            { tag: "left while the first was on its way", fates: ["accepted"], leftAfter: 0,
              notice: ["Saving stopped: 1 of 3 parts of the correction table were sent and confirmed by the "
                       + "device; 2 were not sent."] },
            { tag: "left, the word on its way refused", fates: ["accepted", "refused"], leftAfter: 1,
              notice: ["Correction table not completely saved: the device refused 1 of 3 parts and confirmed 1; "
                       + "1 were not sent."] },
            { tag: "refused while shown, the screen says it", fates: ["refused"], leftAfter: 1, says: true,
              notice: [] }
        ]
    }
    function test_chainedWriteTally(data) {
        var language = AppStyle.language
        AppStyle.language = 1
        var given = 1
        var handed = 0
        var said = []
        var keeper = { waiting: function (owner, command) { return command === "write" && given > handed } }
        var screen = {
            importProgressed: function (t) { if (t.refused === 0 && t.dropped === 0 && given < 3) ++given },
            importEnded: function (t) { return data.says === true }
        }
        var keys = { done: "str_KorrekturGespeichert", incomplete: "str_KorrekturUnvollstaendig",
                     refused: "str_KorrekturVerweigert", unanswered: "str_KorrekturUnbeantwortet",
                     stopped: "str_KorrekturAbgebrochen" }
        var tally = FileRules.writeTally({ keeper: keeper, popups: { showNotice: function (text) { said.push(text) } },
                                           style: AppStyle, screen: screen }, "Table.qml", "write", keys)
        tally.queued = 3
        for (var i = 0; i < data.fates.length; ++i) {
            if (i === data.leftAfter) {
                tally.stopped = true
                tally.screen = null
            }
            ++handed
            tally.takeFate({ id: handed, fate: data.fates[i] }, "write")
        }
        AppStyle.language = language
        compare(given, handed, "nothing given after the user left or after a failure")
        compare(said, data.notice)
        verify(tally.ended)
    }

    function test_leftOutNames_data() {
        return [
            { tag: "none", sensors: [], outputs: [], language: 1, text: "" },
            { tag: "not given", sensors: undefined, outputs: null, language: 1, text: "" },
            { tag: "one sensor", sensors: [1], outputs: [], language: 1,
              text: "These names were not sent, they hold characters the device cannot take; it keeps its names: Sensor 2" },
            { tag: "sensors and outputs", sensors: [0, 3], outputs: [3, 8], language: 1,
              text: "These names were not sent, they hold characters the device cannot take; it keeps its names: Sensor 1, Sensor 4, Output 4, Output 9" },
            { tag: "German", sensors: [], outputs: [0], language: 0,
              text: "Diese Namen wurden nicht gesendet, sie enthalten Zeichen, die die Steuerung nicht annehmen kann; sie behält ihre Namen: Ausgang 1" }
        ]
    }

    function test_leftOutNames(data) {
        compare(FileRules.leftOutNamesText(AppStyle, data.sensors, data.outputs, data.language), data.text)
        // every language names the slot and keeps no placeholder
        for (var language = 0; language < 6; ++language) {
            var t = FileRules.leftOutNamesText(AppStyle, [5], [], language)
            verify(t.indexOf(" 6") >= 0 && t.indexOf("%") < 0, t)
        }
    }

    function test_importFolder_data() {
        return [
            { tag: "edition 1", base: "file:///home/u/Documents/Orvane/", list: "default", edition: 1,
              folder: "file:///home/u/Documents/Orvane/Settings/default/" },
            { tag: "no trailing slash", base: "file:///d/Orvane", list: "Teiche", edition: 1,
              folder: "file:///d/Orvane/Settings/Teiche/" },
            { tag: "other edition", base: "file:///d/Orvane/", list: "Teiche", edition: 0,
              folder: "file:///d/Orvane/Settings/" }
        ]
    }

    function test_importFolder(data) {
        compare(FileRules.importFolder(data.base, data.list, data.edition), data.folder)
    }

    // The export's file as an address: characters that end or change an address stay
    // part of the name.
    function test_fileUrl_data() {
        return [
            { tag: "plain", name: "bk.orvaneVimo", url: "file:///d/Settings/default/bk.orvaneVimo" },
            { tag: "blank", name: "Teich 1.orvaneVimo", url: "file:///d/Settings/default/Teich%201.orvaneVimo" },
            { tag: "hash", name: "a#b.orvaneVimo", url: "file:///d/Settings/default/a%23b.orvaneVimo" },
            { tag: "percent", name: "50%.orvaneVimo", url: "file:///d/Settings/default/50%25.orvaneVimo" },
            { tag: "umlaut", name: "Kühl.orvaneVimo", url: "file:///d/Settings/default/K%C3%BChl.orvaneVimo" }
        ]
    }

    function test_fileUrl(data) {
        compare(FileRules.fileUrl("file:///d/Settings/default/", data.name), data.url)
    }

    function test_sendSteps_data() {
        return [
            { tag: "WPA, plain", ssid: "Pond", pw: "secret", auth: 2, first: "send", afterYes: "send" },
            { tag: "open, no password", ssid: "Pond", pw: "", auth: 0, first: "send", afterYes: "send" },
            { tag: "open with a password", ssid: "Pond", pw: "secret", auth: 0, first: "auth", afterYes: "send" },
            { tag: "open, password with a space", ssid: "Pond", pw: "se cret", auth: 0, first: "auth", afterYes: "spaces" },
            { tag: "leading blank in the SSID", ssid: " Pond", pw: "x", auth: 2, first: "spaces", afterYes: "spaces" },
            { tag: "trailing blank in the SSID", ssid: "Pond ", pw: "x", auth: 1, first: "spaces", afterYes: "spaces" },
            { tag: "trailing blank in the password", ssid: "Pond", pw: "x ", auth: 2, first: "spaces", afterYes: "spaces" },
            { tag: "a tab is no blank", ssid: "Po\tnd", pw: "x", auth: 2, first: "send", afterYes: "send" },
            { tag: "empty SSID", ssid: "", pw: "", auth: 0, first: "noName", afterYes: "send" },
            { tag: "empty SSID, open with a password", ssid: "", pw: "secret", auth: 0, first: "noName", afterYes: "send" },
            { tag: "a blank is a name", ssid: " ", pw: "x", auth: 2, first: "spaces", afterYes: "spaces" }
        ]
    }

    function test_sendSteps(data) {
        compare(WlanRules.firstStep(data.ssid, data.pw, data.auth), data.first)
        compare(WlanRules.afterAuthYes(data.ssid, data.pw), data.afterYes)
    }

    function test_validIndex_data() {
        return [
            { tag: "0", v: 0, n: 3, out: 0 }, { tag: "2", v: 2, n: 3, out: 2 },
            { tag: "too high", v: 3, n: 3, out: 0 }, { tag: "negative", v: -1, n: 2, out: 0 },
            { tag: "fraction", v: 1.5, n: 3, out: 0 }, { tag: "text", v: "x", n: 3, out: 0 },
            { tag: "number text", v: "1", n: 2, out: 1 }
        ]
    }

    function test_validIndex(data) {
        compare(WlanRules.validIndex(data.v, data.n), data.out)
    }

    function test_notices_data() {
        return [
            { tag: "wrong network", sig: "emit_FalschesWlanNetzBeiKonfiguration", key: "str_FalschesWlanNetz", ok: false },
            { tag: "mobile data", sig: "emit_MobileDatenAusschalten", key: "str_BitteMobileDatenAusschalten", ok: false },
            { tag: "not ready", sig: "emit_WlanNichtBereitIos", key: "str_WlanNichtBereit", ok: false },
            { tag: "sent", sig: "emit_WlanKonfigurationGesendet", key: "str_WLANEinstellungenGesendet", ok: true },
            { tag: "no network name", sig: "noName", key: "str_WlanNameFehlt", ok: false }
        ]
    }

    function test_notices(data) {
        var n = WlanRules.notice(data.sig)
        compare(n.key, data.key)
        compare(n.setsOk, data.ok)
        compare(AppStyle[n.key].length, 6)
        compare(WlanRules.notice("other"), null)
    }

    function test_listEntryHoldsNoPassword() {
        var e = WlanRules.listEntry("Pond", "WPA / WPA2 Personal", "DHCP On", 2, 0)
        compare(e.wlanssid, "Pond")
        compare(e.wlanpassword, "")
        compare(e.wlanauthindex, 2)
        compare(e.wlandnsindex, 0)
        compare(WlanRules.rowHeight(480, 800), 800 / 15)
        compare(WlanRules.rowHeight(800, 480), 48)
        compare(WlanRules.rowHeight(600, 600), 60)
    }

    // A scan's report updates the row of a network the list has and adds another at the end.
    function test_reportedRow_data() {
        return [
            { tag: "empty list", shown: [], ssid: "Koi", want: { op: "append", index: 0 } },
            { tag: "a known network", shown: ["Teich", "Koi", "Hof"], ssid: "Koi", want: { op: "set", index: 1 } },
            { tag: "a new network", shown: ["Teich", "Koi"], ssid: "Hof", want: { op: "append", index: 2 } },
            { tag: "names differ in case", shown: ["teich"], ssid: "Teich", want: { op: "append", index: 1 } }
        ]
    }

    function test_reportedRow(data) {
        compare(WlanRules.reportedRow(data.shown, data.ssid), data.want)
    }

    function test_comboItems() {
        compare(WlanRules.authItems, ["Open / Without Auth.", "WEP", "WPA / WPA2 Personal"])
        compare(WlanRules.dnsItems, ["DHCP On", "DHCP Off"])
        compare(WlanRules.maxLength, 64)
    }

    Orvane {
        id: controller
    }
}
