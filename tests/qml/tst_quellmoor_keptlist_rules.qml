import QtQuick
import QtTest
import "qrc:/quellmoor/QuellmoorKeptList.js" as KeptList
import "qrc:/AppStyle.js" as AppStyle

// Which file of the list folder the filter line offers as the list kept at a start, and
// the words of its kept-list notice, which name the filter overview's button and never
// the list import this shell does not have.
TestCase {
    name: "QuellmoorKeptListRules"

    function test_keptCopy_data() {
        return [
            { tag: "first copy", name: "Default (kept 2026-12-16).ini", list: "Default.ini", day: "2026-12-16", n: 1 },
            { tag: "second copy", name: "Default (kept 2026-12-16) 2.ini", list: "Default.ini", day: "2026-12-16", n: 2 },
            { tag: "tenth copy", name: "Default (kept 2026-12-16) 10.ini", list: "Default.ini", day: "2026-12-16", n: 10 },
            { tag: "other case", name: "DEFAULT (KEPT 2026-01-02).INI", list: "default.ini", day: "2026-01-02", n: 1 },
            { tag: "the list file", name: "Default.ini", list: "Default.ini", day: "" },
            { tag: "another list's copy", name: "Teich (kept 2026-12-16).ini", list: "Default.ini", day: "" },
            { tag: "a list named like a copy's head", name: "Default (kept x).ini", list: "Default.ini", day: "" },
            { tag: "number 1 written out", name: "Default (kept 2026-12-16) 1.ini", list: "Default.ini", day: "" },
            { tag: "number 0", name: "Default (kept 2026-12-16) 0.ini", list: "Default.ini", day: "" },
            { tag: "day cut", name: "Default (kept 2026-12-1).ini", list: "Default.ini", day: "" },
            { tag: "another suffix", name: "Default (kept 2026-12-16).ini.bak", list: "Default.ini", day: "" },
            { tag: "an earlier version's copy", name: "Default.ini.kept", list: "Default.ini", day: "" },
            { tag: "a name with blanks", name: "Mein Teich (kept 2026-12-16) 3.ini", list: "Mein Teich.ini",
              day: "2026-12-16", n: 3 }
        ]
    }

    function test_keptCopy(row) {
        var copy = KeptList.keptCopy(row.name, row.list)
        if (row.day === "") {
            compare(copy, null)
            return
        }
        compare(copy.day, row.day)
        compare(copy.n, row.n)
    }

    function test_newestKeptCopy_data() {
        return [
            { tag: "none", names: ["Default.ini", "Teich.ini"], newest: "" },
            { tag: "one", names: ["Default.ini", "Default (kept 2026-12-16).ini"], newest: "Default (kept 2026-12-16).ini" },
            { tag: "the later day", names: ["Default (kept 2026-12-16).ini", "Default (kept 2027-01-03).ini",
                                           "Default (kept 2026-12-31) 4.ini"], newest: "Default (kept 2027-01-03).ini" },
            { tag: "the higher number, not the name's order",
              names: ["Default (kept 2026-12-16) 10.ini", "Default (kept 2026-12-16) 9.ini", "Default (kept 2026-12-16).ini"],
              newest: "Default (kept 2026-12-16) 10.ini" },
            { tag: "only the list's own copies", names: ["Teich (kept 2027-05-01).ini", "Default (kept 2026-12-16).ini"],
              newest: "Default (kept 2026-12-16).ini" }
        ]
    }

    function test_newestKeptCopy(row) {
        compare(KeptList.newestKeptCopy(row.names, "Default.ini"), row.newest)
    }

    function test_listFileName_data() {
        return [
            { tag: "stored", name: "Teich", file: "Teich.ini" },
            { tag: "none stored", name: "", file: "default.ini" },
            { tag: "undefined", name: undefined, file: "default.ini" }
        ]
    }

    function test_listFileName(row) {
        compare(KeptList.listFileName(row.name), row.file)
    }

    // In every language the notice names the filter overview's button (in German, as the
    // shell shows it) and not the list import; the rest is the default shell's notice.
    function test_keptListTextNamesTheOverviewButton_data() {
        const rows = new Array(0)
        for (var language = 0; language < 6; ++language) {
            rows.push({ tag: "more " + language, language: language, listDevices: 0 })
            rows.push({ tag: "other " + language, language: language, listDevices: 3 })
        }
        return rows
    }

    function test_keptListTextNamesTheOverviewButton(row) {
        var text = KeptList.keptListText(AppStyle, "/d/Default.ini", "/d/Default (kept 2026-12-16).ini", 2,
                                         row.language, row.listDevices, ["Koi", "Shed"])
        verify(text.indexOf("Aufbewahrte Liste laden") >= 0, text)
        verify(text.indexOf("Filter Übersicht") >= 0, text)
        verify(text.indexOf("Import") < 0, text)
        verify(text.indexOf("/d/Default.ini") >= 0 && text.indexOf("/d/Default (kept 2026-12-16).ini") >= 0, text)
        verify(text.indexOf("Koi, Shed") >= 0, text)
        verify(text.indexOf("%") < 0, text)
        // the button that loads it at once, in the notice's language
        verify(text.indexOf(AppStyle.text(AppStyle.str_ListeLaden, row.language)) >= 0, text)
    }

    function test_keptListTextInGermanAndEnglish_data() {
        return [
            { tag: "de", language: 0, text: "Die Listendatei /d/Default.ini enthält 2 Geräte, mehr als die Liste jetzt hat."
                + " Der Start hat sie nicht überschrieben, und eine Kopie ist aufbewahrt in /d/K.ini. „Liste laden“ lädt"
                + " ihre Geräte in die Liste. Die Kopie bleibt erhalten: „Aufbewahrte Liste laden“ in der „Filter Übersicht“"
                + " lädt sie, solange es sie gibt. Geräte, die der Liste fehlen oder in ihr anders stehen: Koi, Shed." },
            { tag: "en", language: 1, text: "The list file /d/Default.ini holds 2 devices, more than the list has now."
                + " The start did not overwrite it, and a copy is kept in /d/K.ini. “Load list” loads its devices into the"
                + " list. The copy stays: “Aufbewahrte Liste laden” in the “Filter Übersicht” loads it as long as it exists."
                + " Devices the list lacks or holds otherwise: Koi, Shed." }
        ]
    }

    function test_keptListTextInGermanAndEnglish(row) {
        compare(KeptList.keptListText(AppStyle, "/d/Default.ini", "/d/K.ini", 2, row.language, 0, ["Koi", "Shed"]), row.text)
    }

    // A copy that could not be kept: the list file itself is loaded by the notice's
    // button, and nothing is said of a copy.
    function test_noCopyKeptNamesNoCopy() {
        var text = KeptList.keptListText(AppStyle, "/d/Default.ini", "", 2, 0, 0, ["Koi"])
        verify(text.indexOf("Aufbewahrte Liste laden") < 0, text)
        verify(text.indexOf("Import") < 0, text)
    }

    function test_loadQuestion() {
        compare(KeptList.loadQuestion(AppStyle, "/d/Default (kept 2026-12-16) $1.ini", 1),
                "“Load list” loads the devices of the kept list file /d/Default (kept 2026-12-16) $1.ini into the list;"
                + " they replace the filters the list holds now.")
    }
    // The start's one notice: the damaged store's words give way to their lead before the
    // kept list's words; what else was shown stays after them.
    function test_oneNotice_data() {
        return [
            { tag: "the store's words only", shown: "DAMAGE", damage: "DAMAGE", text: "LEAD KEPT" },
            { tag: "and another store's words", shown: "DAMAGE\n\nWIFI", damage: "DAMAGE", text: "LEAD KEPT\n\nWIFI" },
            { tag: "another store's words first", shown: "WIFI\n\nDAMAGE", damage: "DAMAGE", text: "LEAD KEPT\n\nWIFI" },
            { tag: "between two others", shown: "A\n\nDAMAGE\n\nB", damage: "DAMAGE", text: "LEAD KEPT\n\nA\n\nB" },
            { tag: "notice closed", shown: "", damage: "DAMAGE", text: "KEPT" },
            { tag: "no damage told", shown: "WIFI", damage: "", text: "WIFI\n\nKEPT" },
            { tag: "the store's words no longer shown", shown: "WIFI", damage: "DAMAGE", text: "WIFI\n\nKEPT" }
        ]
    }

    function test_oneNotice(row) {
        compare(KeptList.oneNotice(row.shown, row.damage, "LEAD", "KEPT"), row.text)
    }
    // A list an earlier version kept: in every language the words name the filter
    // overview's button, not the list import, and count its devices.
    function test_oldKeptListText_data() {
        var rows = new Array(0)
        for (var language = 0; language < 6; ++language)
            rows.push({ tag: "language " + language, language: language })
        return rows
    }

    function test_oldKeptListText(row) {
        var text = KeptList.oldKeptListText(AppStyle, "/d/Default.ini.kept", "/d/Default (kept 2026-12-01).ini", 1,
                                            row.language)
        verify(text.indexOf("Aufbewahrte Liste laden") >= 0, text)
        verify(text.indexOf("Import") < 0, text)
        verify(text.indexOf("/d/Default.ini.kept") >= 0 && text.indexOf("/d/Default (kept 2026-12-01).ini") >= 0, text)
        verify(text.indexOf("%") < 0, text)
    }

    function test_oldKeptListTextInGerman() {
        compare(KeptList.oldKeptListText(AppStyle, "/d/Default.ini.kept", "/d/K.ini", 1, 0),
                "Eine von einer früheren Version aufbewahrte Liste (/d/Default.ini.kept) ist jetzt die Listendatei /d/K.ini"
                + " und enthält 1 Gerät. „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es sie gibt.")
    }
}
