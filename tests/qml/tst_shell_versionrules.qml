import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/VersionRules.js" as Rules
import "qrc:/shell/NavigationRules.js" as Nav

// Rules of the version check and of the special-information notice.
TestCase {
    name: "ShellVersionRules"

    function test_checkingPlatforms_data() {
        return [
            { tag: "windows", os: "windows", checks: true },
            { tag: "macOS", os: "osx", checks: true },
            { tag: "linux", os: "linux", checks: false },
            { tag: "android", os: "android", checks: false },
            { tag: "ios", os: "ios", checks: false },
            { tag: "none", os: "", checks: false }
        ]
    }

    function test_checkingPlatforms(data) {
        compare(Nav.checksVersion(data.os), data.checks)
    }

    function test_noticeText_data() {
        return [
            { tag: "nothing", code: 0, table: AppStyle.str_FwUpdateInfo, download: false },
            { tag: "firmware update", code: 1, table: AppStyle.str_FwUpdateInfo, download: false },
            { tag: "Wi-Fi module update", code: 2, table: AppStyle.str_ModuleUpdateInfo, download: false },
            { tag: "dry run or pause", code: 3, table: AppStyle.str_PauseAktiv, download: false },
            { tag: "sensor error", code: 4, table: AppStyle.str_SensorFehler, download: false },
            { tag: "new app version", code: 5, table: AppStyle.str_AppUpdateVerfuegbar, download: true },
            { tag: "unknown code", code: 9, table: AppStyle.str_FwUpdateInfo, download: false }
        ]
    }

    function test_noticeText(data) {
        compare(Rules.noticeText(data.code), data.table)
        compare(Rules.showsDownload(data.code), data.download)
    }

    function test_noticeTextsExistInEveryLanguage() {
        var tables = [AppStyle.str_FwUpdateInfo, AppStyle.str_ModuleUpdateInfo, AppStyle.str_PauseAktiv,
                      AppStyle.str_SensorFehler, AppStyle.str_AppUpdateVerfuegbar, AppStyle.str_Download,
                      AppStyle.str_Ok, AppStyle.str_AppUpdateStorageInfo, AppStyle.str_Ignorieren,
                      AppStyle.str_BerechtigungErteilen]
        for (var i = 0; i < tables.length; ++i) {
            compare(tables[i].length, AppStyle.languageCount)
            for (var lang = 0; lang < AppStyle.languageCount; ++lang)
                verify(String(tables[i][lang]).length > 0, i + "/" + lang)
        }
    }

    function test_afterCheck_data() {
        return [
            { tag: "newer", win: 293, mac: 290, newer: true, text: 5, opacity: 1 },
            { tag: "not newer", win: 291, mac: 0, newer: false, text: undefined, opacity: undefined },
            { tag: "nothing read", win: 0, mac: 0, newer: false, text: undefined, opacity: undefined },
            { tag: "not a number", win: "x", mac: undefined, newer: false, text: undefined, opacity: undefined }
        ]
    }

    function test_afterCheck(data) {
        var r = Rules.afterCheck(data.win, data.mac, data.newer)
        compare(r.winversionint, Number(data.win) || 0)
        compare(r.macversionint, Number(data.mac) || 0)
        compare(r.infoPopText, data.text)
        compare(r.sonderInfoButtonOpacity, data.opacity)
    }
}
