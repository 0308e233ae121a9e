import QtQuick
import QtTest
import orvane.lib 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/AppSettingsRules.js" as SettingsRules
import "qrc:/shell/InfoWindowRules.js" as InfoRules
import "qrc:/shell/ListRules.js" as ListRules

// Rules of the app settings and app information screens and the device-list popups.
TestCase {
    name: "AppScreensRules"

    function test_choiceEntries() {
        compare(SettingsRules.languageEntries, ["Deutsch", "English", "Vietnamese", "French", "Dil", "Taal"])
        compare(SettingsRules.languageEntries.length, AppStyle.languageCount)
        compare(SettingsRules.layoutEntries, ["Standard Layout", "Extended Layout"])
    }

    function test_languageChange_data() {
        return [
            { tag: "German to Dutch", current: 0, selected: 5, expected: 5 },
            { tag: "Dutch to German", current: 5, selected: 0, expected: 0 },
            { tag: "English to Turkish", current: 1, selected: 4, expected: 4 },
            { tag: "same entry", current: 3, selected: 3, expected: -1 },
            { tag: "no entry (combo reset)", current: 0, selected: -1, expected: -1 },
            { tag: "past the list", current: 0, selected: 6, expected: -1 },
            { tag: "fraction", current: 0, selected: 1.5, expected: -1 },
            { tag: "damaged current, German picked", current: 9, selected: 0, expected: -1 },
            { tag: "damaged current, English picked", current: 9, selected: 1, expected: 1 }
        ]
    }

    function test_languageChange(data) {
        compare(SettingsRules.languageChange(data.current, data.selected), data.expected)
    }

    function test_layoutChange_data() {
        return [
            { tag: "standard to extended", current: 0, selected: 1, expected: 1 },
            { tag: "extended to standard", current: 1, selected: 0, expected: 0 },
            { tag: "same standard", current: 0, selected: 0, expected: -1 },
            { tag: "same extended", current: 1, selected: 1, expected: -1 },
            { tag: "no entry", current: 0, selected: -1, expected: -1 },
            { tag: "past the list", current: 0, selected: 2, expected: -1 }
        ]
    }

    function test_layoutChange(data) {
        compare(SettingsRules.layoutChange(data.current, data.selected), data.expected)
    }

    function test_listButtons() {
        var imp = SettingsRules.listButtons["import"]
        compare(imp.title, "Import")
        compare(imp.popup, "importPopup")
        compare(imp.popUpAktiv, 4)
        compare(imp.hide.sort(), ["info", "refresh", "settings"])
        var exp = SettingsRules.listButtons["export"]
        compare(exp.title, "Export")
        compare(exp.popup, "exportPopup")
        compare(exp.popUpAktiv, 4)
        compare(exp.hide.sort(), ["feeders", "info", "refresh", "settings"])
    }

    function test_links_data() {
        return [
            { tag: "German privacy", language: 0, host: "www.orvane.example",
              privacy: "https://www.orvane.example/datenschutz/" },
            { tag: "English privacy", language: 1, host: "www.orvane.example",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "Vietnamese privacy", language: 2, host: "www.orvane.example",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "French privacy", language: 3, host: "www.orvane.example",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "Turkish privacy", language: 4, host: "www.orvane.example",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "Dutch privacy", language: 5, host: "www.orvane.example",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "host with port", language: 0, host: "127.0.0.1:8080",
              privacy: "https://127.0.0.1:8080/datenschutz/" },
            { tag: "blank host gives the default", language: 1, host: " ",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "host with a path is refused", language: 1, host: "evil.example/x?",
              privacy: "https://www.orvane.example/privacy" },
            { tag: "host with a user part is refused", language: 0, host: "me@evil.example",
              privacy: "https://www.orvane.example/datenschutz/" },
            { tag: "host with a scheme is refused", language: 1, host: "javascript:alert(1)",
              privacy: "https://www.orvane.example/privacy" }
        ]
    }

    function test_links(data) {
        compare(InfoRules.privacyUrl(data.language, data.host), data.privacy)
    }

    // The information box's labels, word for word, whatever the language.
    function test_infoLabels() {
        compare(InfoRules.labels, { version: "App Version", minFirmware: "Min. FW Version", alarmLog: "Alarm Log" })
    }

    // After a tap on a link: the address is shown unless the system opened it.
    function test_addressToShow_data() {
        var a = "https://www.orvane.example/privacy"
        return [
            { tag: "opened", opened: true, shown: "" },
            { tag: "not opened", opened: false, shown: a },
            { tag: "no answer counts as not opened", opened: undefined, shown: a }
        ]
    }

    function test_addressToShow(data) {
        compare(InfoRules.addressToShow(data.opened, "https://www.orvane.example/privacy"), data.shown)
    }

    function test_releaseNotes() {
        compare(InfoRules.releaseNotesUrl("wiki.orvane.example"),
                "http://wiki.orvane.example/wiki/index.php?title=Steuerungstechnik")
        compare(InfoRules.releaseNotesUrl("10.0.0.2:81"),
                "http://10.0.0.2:81/wiki/index.php?title=Steuerungstechnik")
        compare(InfoRules.releaseNotesUrl("bad host"),
                "http://" + InfoRules.defaultWikiHost + "/wiki/index.php?title=Steuerungstechnik")
    }

    function test_listNameOf_data() {
        return [
            { tag: "default list", file: "Default.ini", name: "Default" },
            { tag: "blank inside", file: "Koi pond.ini", name: "Koi pond" },
            { tag: "capital extension stays", file: "Koi.INI", name: "Koi.INI" },
            { tag: "first occurrence only", file: "a.ini.ini", name: "a.ini" },
            { tag: "inside the name", file: "mini.init.ini", name: "minit.ini" },
            { tag: "no extension", file: "Teich", name: "Teich" }
        ]
    }

    function test_listNameOf(data) {
        compare(ListRules.listNameOf(data.file), data.name)
    }

    // OK asks before it replaces a list file; the current list's own file (its name
    // exactly) is only brought up to date by an export.
    function test_asksBeforeReplacing_data() {
        return [
            { tag: "no such file", name: "Pond", exists: false, newList: false, current: "default", asks: false },
            { tag: "export over another list", name: "Pond", exists: true, newList: false, current: "default", asks: true },
            { tag: "export in other case", name: "CASENAMES", exists: true, newList: false, current: "default", asks: true },
            { tag: "export over the current list", name: "Pond", exists: true, newList: false, current: "Pond", asks: false },
            { tag: "current list in other case", name: "POND", exists: true, newList: false, current: "Pond", asks: true },
            { tag: "current list, lower case", name: "liste2", exists: true, newList: false, current: "Liste2", asks: true },
            { tag: "new list over a list", name: "Pond", exists: true, newList: true, current: "default", asks: true },
            { tag: "new list over the current list", name: "Pond", exists: true, newList: true, current: "Pond", asks: true },
            { tag: "new list, free name", name: "Lake", exists: false, newList: true, current: "Pond", asks: false }
        ]
    }

    function test_asksBeforeReplacing(data) {
        compare(ListRules.asksBeforeReplacing(data.name, data.exists, data.newList, data.current), data.asks)
        compare(ListRules.replaceQuestionKey(data.newList), data.newList ? "str_ListeLeerenFrage" : "str_ListeErsetzenFrage")
    }

    function test_importRefusalKey_data() {
        return [
            { tag: "too many", kind: "tooManyDevices", key: "str_ListeZuVieleGeraete" },
            { tag: "too large", kind: "tooLarge", key: "str_ListeDateiZuGross" },
            { tag: "name", kind: "deviceName", key: "str_ListeUngueltigerName" },
            { tag: "entry", kind: "deviceEntry", key: "str_ListeUngueltigerEintrag" },
            { tag: "unreadable", kind: "unreadable", key: "str_ListeNichtLesbar" },
            { tag: "unknown", kind: "", key: "str_ListeNichtLesbar" }
        ]
    }

    function test_importRefusalKey(data) {
        compare(ListRules.importRefusalKey(data.kind), data.key)
        compare(AppStyle[data.key].length, 6)
        compare(ListRules.withValue(AppStyle, "str_ListeZuVieleGeraete", 200, 1),
                "This list holds more than 200 devices and was not loaded; the current list stays.")
    }

    function test_nameRefusal_data() {
        return [
            { tag: "plain", name: "Garden", key: "" },
            { tag: "blank inside", name: "Koi pond", key: "" },
            { tag: "umlaut", name: "Gärten", key: "" },
            { tag: "single dot inside", name: "v1.2", key: "" },
            { tag: "empty", name: "", key: "str_ListenNameLeer" },
            { tag: "blanks only", name: "  ", key: "str_ListenNameLeer" },
            { tag: "undefined", name: undefined, key: "str_ListenNameLeer" },
            { tag: "dot", name: ".", key: "str_ListenNameUngueltig" },
            { tag: "dot dot", name: "..", key: "str_ListenNameUngueltig" },
            { tag: "dots inside", name: "a..b", key: "str_ListenNameUngueltig" },
            { tag: "slash", name: "a/b", key: "str_ListenNameUngueltig" },
            { tag: "parent path", name: "../x", key: "str_ListenNameUngueltig" },
            { tag: "backslash", name: "a\\b", key: "str_ListenNameUngueltig" },
            { tag: "line feed", name: "a\nb", key: "str_ListenNameUngueltig" },
            { tag: "delete", name: "a\u007Fb", key: "str_ListenNameUngueltig" },
            { tag: "C1 control", name: "a\u0085b", key: "str_ListenNameUngueltig" },
            // the controller's name rule: a name that shows nothing of a character, is
            // turned around or broken by one, names no list
            { tag: "dollar", name: "Koi $2", key: "" },
            { tag: "emoji", name: "Koi \uD83D\uDC1F", key: "" },
            { tag: "no-break spaces only", name: "\u00A0\u00A0", key: "str_ListenNameLeer" },
            { tag: "right-to-left override", name: "Koi\u202Egpj.exe", key: "str_NameUnsichtbareZeichen" },
            { tag: "line separator", name: "Ko\u2028i", key: "str_NameUnsichtbareZeichen" },
            { tag: "leading byte-order mark", name: "\uFEFFGarden", key: "str_NameUnsichtbareZeichen" },
            { tag: "zero-width space inside", name: "Gar\u200Bden", key: "str_NameUnsichtbareZeichen" },
            { tag: "zero-width space only", name: "\u200B", key: "str_NameUnsichtbareZeichen" },
            { tag: "half a surrogate pair", name: "Koi\uD83D", key: "str_NameUnsichtbareZeichen" }
        ]
    }

    // The popup's check: the rule's own and the controller's verdict on the name.
    function test_nameRefusal(data) {
        var verdict = data.name === undefined ? "" : controller.fileNameRefusal(data.name)
        compare(ListRules.nameRefusal(data.name, verdict), data.key)
        if (data.key !== "")
            compare(AppStyle[data.key].length, 6)
    }

    Orvane {
        id: controller
    }
}
