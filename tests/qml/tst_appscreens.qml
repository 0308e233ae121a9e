import QtQuick
import QtQuick.Controls
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The app settings and app information screens in the real shell with the real
// controller, reached the way a user reaches them (gear menu, info button).
TestCase {
    id: testCase

    name: "AppScreens"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (!it)
                continue
            if (test(it))
                return it
            for (var i = 0; i < it.children.length; ++i)
                todo.push(it.children[i])
        }
        return null
    }

    function named(root, name) {
        var it = findItem(root, function (i) { return i.objectName === name })
        verify(it !== null, name)
        return it
    }

    function tr(key, language) {
        return AppStyle[key][language]
    }

    // Starts the shell as the application does, from the stored settings (the shell
    // shown before writes its QML settings first).
    function start() {
        testShell.destroyShell()
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        tryCompare(shell.shellStack, "depth", 2)
    }

    // The shell's QML settings key "ansicht", written at once.
    function storeAnsicht(value) {
        shell.shellItems.appSettings.ansicht = value
        shell.shellItems.appSettings.setValue("ansicht", value)
        shell.shellItems.appSettings.sync()
    }

    function init() {
        testShell.destroyShell()
        AppStyle.language = 0
        AppStyle.ansicht = 0
        start()
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        storeAnsicht(0)
        AppStyle.language = 0
        AppStyle.ansicht = 0
    }

    function cleanup() {
        testShell.destroyShell()
        shell = null
        lib = null
        AppStyle.language = 0
        AppStyle.ansicht = 0
    }

    // The gear menu's first row, as a user taps it on the device overview.
    function openAppSettings() {
        mouseClick(shell.shellItems.settingsButton)
        tryCompare(shell.appSettingsPopup, "opened", true)
        shell.appSettingsItemClicked(0)
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        return shell.shellStack.currentItem
    }

    // Opens a drop-down and taps its entry `index`.
    function choose(combo, index) {
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        var list = combo.popup.contentItem
        list.positionViewAtIndex(index, ListView.Contain)
        tryVerify(function () { return list.itemAtIndex(index) !== null })
        var entry = list.itemAtIndex(index)
        mouseClick(entry)
        tryCompare(combo.popup, "visible", false)
    }

    function test_settingsOpenShowsStoredChoices() {
        lib.setSettingValue("AppSetting", "Sprache", 3)
        lib.setSettingValue("AppSetting", "Layout", 1)
        storeAnsicht(1)
        start()
        compare(AppStyle.language, 3)
        var screen = openAppSettings()
        compare(shell.devicesText, "Réglages")
        compare(named(screen, "languageChoice").currentIndex, 3)
        compare(named(screen, "languageChoice").displayText, "French")
        compare(named(screen, "layoutChoice").currentIndex, 1)
        compare(named(screen, "layoutChoice").displayText, "Extended Layout")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AppSettings)
        compare(shell.letztesFenster, OrvaneEnums.AppWindow_MainWindow)
        compare(shell.infoButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
        compare(shell.settingsButtonOpacity, 0)
        compare(shell.recordingOpacity, 0)
        compare(shell.alleFeederAusButtonOpacity, 0)
        // opening changes neither setting
        compare(lib.getSettingValueInt("AppSetting", "Sprache", -1), 3)
        compare(lib.getSettingValueInt("AppSetting", "Layout", -1), 1)
        compare(named(screen, "importButton").children[0].text, "Importer")
    }

    function test_languageChangeAppliesAtOnce() {
        var screen = openAppSettings()
        compare(shell.devicesText, "Einstellungen")
        choose(named(screen, "languageChoice"), 5)
        compare(lib.getSettingValueInt("AppSetting", "Sprache", -1), 5)
        compare(AppStyle.language, 5)
        // the title at once, the screen's own buttons when it is built again
        compare(shell.devicesText, tr("str_Einstellungen", 5))
        compare(named(screen, "importButton").children[0].text, "Importieren")
        compare(shell.currentScreen, "AppSettings.qml")
        // back to the overview: its title in the new language, without a restart
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        compare(shell.devicesText, "Overzicht")
        // the gear menu and the screen built again speak Dutch
        screen = openAppSettings()
        compare(shell.devicesText, "Instellingen")
        compare(named(screen, "importButton").children[0].text, "Importeren")
        compare(named(screen, "exportButton").children[0].text, "Exporteren")
    }

    function test_sameLanguageDoesNothing() {
        lib.setSettingValue("AppSetting", "Sprache", 1)
        start()
        var screen = openAppSettings()
        shell.changeDeviceLabelText("marker", "", "")
        lib.setSettingValue("AppSetting", "Sprache", 1)
        choose(named(screen, "languageChoice"), 1)
        compare(shell.devicesText, "marker")
        compare(AppStyle.language, 1)
        compare(lib.getSettingValueInt("AppSetting", "Sprache", -1), 1)
        choose(named(screen, "layoutChoice"), 0)
        compare(lib.getSettingValueInt("AppSetting", "Layout", -1), 0)
        compare(shell.shellItems.appSettings.ansicht, 0)
    }

    function test_layoutChangeFollowsOnTheNextOverview() {
        var screen = openAppSettings()
        choose(named(screen, "layoutChoice"), 1)
        compare(lib.getSettingValueInt("AppSetting", "Layout", -1), 1)
        compare(AppStyle.ansicht, 1)
        compare(shell.shellItems.appSettings.ansicht, 1)
        // nothing else changes at once
        compare(shell.currentScreen, "AppSettings.qml")
        compare(shell.shellStack.currentItem, screen)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "ExtendedDeviceOverview.qml")
    }

    function test_choicesKeptAcrossRestart() {
        var screen = openAppSettings()
        choose(named(screen, "languageChoice"), 1)
        choose(named(screen, "layoutChoice"), 1)
        AppStyle.language = 0
        AppStyle.ansicht = 0
        start()
        compare(AppStyle.language, 1)
        compare(AppStyle.ansicht, 1)
        tryCompare(shell, "currentScreen", "ExtendedDeviceOverview.qml")
        compare(shell.devicesText, "Overview")
    }

    function test_listButtons_data() {
        return [
            { tag: "import", button: "importButton", popup: "importPopup", title: "Import", feeders: 1 },
            { tag: "export", button: "exportButton", popup: "exportPopup", title: "Export", feeders: 0 }
        ]
    }

    function test_listButtons(data) {
        var screen = openAppSettings()
        shell.alleFeederAusButtonOpacity = 1
        shell.settingsButtonOpacity = 1
        shell.infoButtonOpacity = 1
        shell.refreshButtonOpacity = 1
        mouseClick(named(screen, data.button))
        var popup = shell.shellItems[data.popup]
        tryCompare(popup, "opened", true)
        compare(shell.popUpAktiv, 4)
        compare(shell.devicesText, data.title)
        compare(shell.settingsButtonOpacity, 0)
        compare(shell.infoButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
        compare(shell.alleFeederAusButtonOpacity, data.feeders)
        // back closes the popup and builds the settings screen again under its title
        mouseClick(shell.shellItems.backButton)
        tryCompare(popup, "visible", false)
        compare(shell.popUpAktiv, 0)
        compare(shell.currentScreen, "AppSettings.qml")
        verify(shell.shellStack.currentItem !== screen)
        compare(shell.devicesText, "Einstellungen")
    }

    function test_infoWindow() {
        var before = 0
        var count = function () { before++ }
        lib.sendAlarmHistoryEntry.connect(count)
        lib.getAlarmHistory()
        lib.sendAlarmHistoryEntry.disconnect(count)
        lib.addAlarmMessage("Sim 1", "Alarm O2 low")
        lib.addAlarmMessage("Sim 2", "Alarm pH high")
        shell.changeDeviceLabelText("Title", "", "")
        mouseClick(shell.shellItems.appInfoButton)
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        var screen = shell.shellStack.currentItem
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AppInfos)
        compare(shell.letztesFenster, OrvaneEnums.AppWindow_MainWindow)
        compare(shell.infoButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
        compare(shell.settingsButtonOpacity, 0)
        compare(shell.recordingOpacity, 0)
        compare(shell.alleFeederAusButtonOpacity, 0)
        compare(shell.devicesText, "Title")
        compare(named(screen, "appVersionText").text, "02.92")
        compare(named(screen, "minFwVersionText").text, "01.70")
        // newest first, each entry once
        compare(screen.alarmModel.count, before + 2)
        compare(screen.alarmModel.get(0).alarmdevice, "Sim 2")
        compare(screen.alarmModel.get(0).alarmmessage, "Alarm pH high")
        compare(screen.alarmModel.get(1).alarmdevice, "Sim 1")
        verify(/^\d\d\.\d\d\.\d\d\n\d\d:\d\d:\d\d$/.test(screen.alarmModel.get(1).alarmzeit),
               screen.alarmModel.get(1).alarmzeit)
        // back to the overview and in again: still each entry once
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        mouseClick(shell.shellItems.appInfoButton)
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        compare(shell.shellStack.currentItem.alarmModel.count, before + 2)
        // the refresh rule builds it again, also with each entry once
        shell.refreshButtonClicked()
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        compare(shell.shellStack.currentItem.alarmModel.count, before + 2)
    }

    function test_infoLinks_data() {
        return [
            { tag: "German", language: 0, host: "", privacy: "https://www.orvane.example/datenschutz/",
              notes: "http://wiki.orvane.example/wiki/index.php?title=Steuerungstechnik" },
            { tag: "Turkish", language: 4, host: "", privacy: "https://www.orvane.example/privacy",
              notes: "http://wiki.orvane.example/wiki/index.php?title=Steuerungstechnik" },
            { tag: "hosts from the settings", language: 1, host: "127.0.0.1:8080",
              privacy: "https://127.0.0.1:8080/privacy",
              notes: "http://127.0.0.1:8080/wiki/index.php?title=Steuerungstechnik" }
        ]
    }

    function test_infoLinks(data) {
        // the taps hand the addresses to the platform: only where it opens no browser
        if (Qt.platform.pluginName !== "offscreen")
            skip("only where no browser can open: the offscreen platform")
        if (data.host !== "") {
            lib.setSettingValue("AppSetting", "WebHost", data.host)
            lib.setSettingValue("AppSetting", "WikiHost", data.host)
        }
        AppStyle.language = data.language
        mouseClick(shell.shellItems.appInfoButton)
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        var screen = shell.shellStack.currentItem
        var opened = []
        var record = function (address) { opened.push(address) }
        screen.linkOpened.connect(record)
        mouseClick(named(screen, "releaseNotesButton"))
        mouseClick(named(screen, "privacyButton"))
        screen.linkOpened.disconnect(record)
        compare(opened, [data.notes, data.privacy])
        compare(shell.currentScreen, "InfoWindow.qml")
        lib.setSettingValue("AppSetting", "WebHost", "www.orvane.example")
        lib.setSettingValue("AppSetting", "WikiHost", "wiki.orvane.example")
    }

    // The shown item of `root` that reads exactly `text`, with a size one can see.
    function shownText(root, text) {
        var it = Taps.itemWithText(root, text)
        return it !== null && it.width >= 1 && it.height >= 1 ? it : null
    }

    // The information box's three labels read the same in every language; the links
    // beneath them speak the shown one.
    function test_infoLabelsInEveryLanguage_data() {
        var rows = []
        for (var language = 0; language < AppStyle.languageCount; ++language)
            rows.push({ tag: AppStyle.str_Sprache[language], language: language })
        return rows
    }

    function test_infoLabelsInEveryLanguage(data) {
        lib.setSettingValue("AppSetting", "Sprache", data.language)
        start()
        compare(AppStyle.language, data.language)
        mouseClick(shell.shellItems.appInfoButton)
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        var screen = shell.shellStack.currentItem
        var labels = ["App Version", "Min. FW Version", "Alarm Log"]
        for (var i = 0; i < labels.length; ++i)
            verify(shownText(screen, labels[i]) !== null, "shown: " + labels[i])
        compare(named(screen, "appVersionText").text, "02.92")
        compare(named(screen, "minFwVersionText").text, "01.70")
        verify(shownText(screen, tr("str_ReleaseNotes", data.language)) !== null)
        verify(shownText(screen, tr("str_Datenschutzbestimmungen", data.language)) !== null)
        lib.setSettingValue("AppSetting", "Sprache", 0)
    }

    // A link that no web browser could open: the screen says so and shows the address,
    // readable and selectable, until OK. The offscreen platform the tests run on opens no
    // browser (the platform's service refuses every address).
    function test_infoLinkWithoutBrowser_data() {
        var notes = "http://wiki.orvane.example/wiki/index.php?title=Steuerungstechnik"
        return [
            { tag: "release notes, German", language: 0, button: "str_ReleaseNotes", address: notes,
              says: "Es konnte kein Webbrowser geöffnet werden. Die Seite ist unter dieser Adresse zu finden:" },
            { tag: "privacy, German", language: 0, button: "str_Datenschutzbestimmungen",
              address: "https://www.orvane.example/datenschutz/",
              says: "Es konnte kein Webbrowser geöffnet werden. Die Seite ist unter dieser Adresse zu finden:" },
            { tag: "privacy, English", language: 1, button: "str_Datenschutzbestimmungen",
              address: "https://www.orvane.example/privacy",
              says: "No web browser could be opened. The page is at this address:" },
            { tag: "release notes, Vietnamese", language: 2, button: "str_ReleaseNotes", address: notes },
            { tag: "privacy, French", language: 3, button: "str_Datenschutzbestimmungen",
              address: "https://www.orvane.example/privacy" },
            { tag: "release notes, Turkish", language: 4, button: "str_ReleaseNotes", address: notes },
            { tag: "privacy, Dutch", language: 5, button: "str_Datenschutzbestimmungen",
              address: "https://www.orvane.example/privacy" }
        ]
    }

    function test_infoLinkWithoutBrowser(data) {
        if (Qt.platform.pluginName !== "offscreen")
            skip("only where no browser can open: the offscreen platform")
        AppStyle.language = data.language
        mouseClick(shell.shellItems.appInfoButton)
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        var screen = shell.shellStack.currentItem
        var says = data.says !== undefined ? data.says : tr("str_LinkNichtGeoeffnet", data.language)
        verify(shownText(screen, says) === null, "no notice before a tap")
        var button = shownText(screen, tr(data.button, data.language))
        verify(button !== null && button.height >= Taps.fingerSize, "link shown")
        mouseClick(button)
        tryVerify(function () { return shownText(screen, says) !== null }, 5000, "notice shown")
        var address = shownText(screen, data.address)
        verify(address !== null, "address shown: " + data.address)
        verify(address.readOnly === true && address.selectByMouse === true, "address can be selected")
        // the whole address lies inside the screen
        verify(address.contentWidth <= address.width + 0.5, "address fits: " + address.contentWidth)
        var p = address.mapToItem(screen, 0, 0)
        verify(p.x >= 0 && p.y >= 0 && p.x + address.width <= screen.width + 0.5
               && p.y + address.height <= screen.height + 0.5)
        if (data.language === 0 && data.button === "str_ReleaseNotes")
            grabImage(shell.contentItem).save(screenshotDir + "/app_info_link_not_opened.png")
        var ok = shownText(screen, tr("str_Ok", data.language))
        verify(ok !== null && ok.height >= 10, "OK shown")
        mouseClick(ok)
        tryVerify(function () { return shownText(screen, says) === null }, 5000, "notice closed")
        verify(shownText(screen, data.address) === null)
        compare(shell.currentScreen, "InfoWindow.qml")
    }

    // The language and layout drop-downs in every language: the shown text whole, the
    // opened list's entries whole and in one size with it.
    function test_dropDownsFitInEveryLanguage_data() {
        var rows = []
        for (var language = 0; language < AppStyle.languageCount; ++language)
            rows.push({ tag: AppStyle.str_Sprache[language], language: language })
        return rows
    }
    function test_dropDownsFitInEveryLanguage(data) {
        lib.setSettingValue("AppSetting", "Sprache", data.language)
        start()
        compare(AppStyle.language, data.language)
        var screen = openAppSettings()
        var names = ["languageChoice", "layoutChoice"]
        for (var n = 0; n < names.length; ++n) {
            var combo = named(screen, names[n])
            var shown = combo.contentItem
            verify(!shown.truncated && shown.contentWidth <= shown.width, names[n] + ": " + shown.text)
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            var list = combo.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(combo.count - 1) !== null })
            for (var i = 0; i < combo.count; ++i) {
                var t = list.itemAtIndex(i).contentItem
                verify(!t.truncated, t.text)
                compare(t.fontInfo.pixelSize, shown.fontInfo.pixelSize, t.text)
                // the whole entry lies inside the opened list
                var bottom = list.itemAtIndex(i).mapToItem(combo.popup.contentItem, 0, 0).y + list.itemAtIndex(i).height
                verify(bottom <= combo.popup.height + 0.5, t.text + " ends at " + bottom)
            }
            if (n === 0 && (data.language === 0 || data.language === 2 || data.language === 3))
                grabImage(shell.contentItem).save(screenshotDir + "/app_settings_language_list_lang" + data.language + ".png")
            mouseClick(list.itemAtIndex(combo.currentIndex))
            tryCompare(combo.popup, "visible", false)
        }
        lib.setSettingValue("AppSetting", "Sprache", 0)
    }
}
