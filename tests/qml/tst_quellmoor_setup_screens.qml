import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// The filter line's set-up screens as the user meets them in the real filter-line shell
// with the real controller and simulated devices: the add form's checks (nothing saved,
// a message that names the field, in the shown language), the filter overview (filters
// only, a filter that does not answer said in words, with its port) and the Wi-Fi page
// (what each list is, and that it is empty). Every step is a tap on what the user sees.
TestCase {
    id: testCase

    name: "QuellmoorSetupScreens"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    // puts a text on the clipboard, as a text copied elsewhere
    TextEdit {
        id: clipboardSource
        visible: false
    }

    property var shell: null

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (!it)
                continue
            if (test(it))
                return it
            var kids = it.data !== undefined ? it.data : it.children
            if (kids !== undefined)
                for (var i = 0; i < kids.length; ++i)
                    todo.push(kids[i])
            if (it.contentItem !== undefined && it.contentItem !== null && it.contentItem !== it)
                todo.push(it.contentItem)
        }
        return null
    }

    // Shown: visible with all its parents, not transparent, and of a size one can see.
    function shown(item) {
        if (!item || item.width < 1 || item.height < 1)
            return false
        for (var p = item; p; p = p.parent) {
            if (!p.visible || p.opacity === 0)
                return false
        }
        return true
    }

    // The shown item of the screen with exactly this text (not an input field).
    function shownText(text) {
        return findItem(screen(), function (it) {
            return it.text === text && it.cursorPosition === undefined && shown(it)
        })
    }

    // Taps what shows `text`, as a finger does: it must be big enough to hit.
    function tap(text) {
        // a user looks at a new screen before tapping it (the shell takes every tap for
        // the double-tap interval after a screen change)
        tryVerify(testShell.settled, 30000)
        var item = shownText(text)
        verify(item !== null, "shown: " + JSON.stringify(text))
        verify(item.width >= 20 && item.height >= 10, text + " is " + item.width + " x " + item.height)
        mouseClick(item)
    }

    function screen() {
        return shell.shellStack.currentItem
    }

    function part(name) {
        var found = findItem(screen(), function (it) { return it.objectName === name })
        verify(found !== null, name)
        return found
    }

    // The port saved for `name`, as the controller hands a saved entry out.
    function savedPort(name) {
        var port = null
        var take = function (address, deviceName, dyndns, devicePort, pin) { port = devicePort }
        shell.controller.sendDeviceConnectionSettings.connect(take)
        shell.controller.showDeviceConnectionSettings(name)
        shell.controller.sendDeviceConnectionSettings.disconnect(take)
        return port
    }

    function savedNames() {
        return testShell.savedDevices().map(function (d) { return d["devicename"] })
    }

    function typeInto(field, text) {
        tryVerify(testShell.settled, 30000)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Pastes `text` into `field`, as a text copied elsewhere.
    function pasteInto(field, text) {
        clipboardSource.text = text
        clipboardSource.selectAll()
        clipboardSource.copy()
        tryVerify(testShell.settled, 30000)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        keySequence(StandardKey.Paste)
    }

    function clearField(field) {
        tryVerify(testShell.settled, 30000)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Delete)
        compare(field.text, "")
    }

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 5000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- add a filter ----

    // From the main menu through the overview's add button to the add form.
    function openAddForm() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        return screen()
    }

    // Bad entries: nothing is saved, the form stays, and its message names the field,
    // in the shown language.
    function test_addFormRefuses_data() {
        var notSaved = "Steuerung nicht gespeichert:\n"
        return [
            { tag: "empty address", name: "Teich", address: "", port: "30000",
              message: notSaved + "IP Adresse ist leer." },
            { tag: "address out of range", name: "Teich", address: "999.1.1.1", port: "30000",
              message: notSaved + "IP Adresse ist ungültig." },
            { tag: "address cut short", name: "Teich", address: "192.168.1", port: "30000",
              message: notSaved + "IP Adresse ist ungültig." },
            { tag: "port too large", name: "Teich", address: "127.0.0.1", port: "70000",
              message: notSaved + "Port liegt außerhalb des erlaubten Bereichs (1 - 65535)." },
            { tag: "port zero", name: "Teich", address: "127.0.0.1", port: "0",
              message: notSaved + "Port liegt außerhalb des erlaubten Bereichs (1 - 65535)." },
            { tag: "port empty", name: "Teich", address: "127.0.0.1", port: "",
              message: notSaved + "Port ist unvollständig." },
            { tag: "name empty", name: "", address: "127.0.0.1", port: "30000",
              message: notSaved + "Name ist leer." },
            { tag: "name blanks only", name: "   ", address: "127.0.0.1", port: "30000",
              message: notSaved + "Name ist leer." },
            { tag: "address in French", language: 3, name: "Teich", address: "999.1.1.1", port: "30000",
              message: "Appareil non enregistré :\nAdresse IP n'est pas valide." },
            { tag: "port in Vietnamese", language: 2, name: "Teich", address: "127.0.0.1", port: "70000",
              message: "Chưa lưu thiết bị:\nPort nằm ngoài phạm vi cho phép (1 - 65535)." }
        ]
    }

    function test_addFormRefuses(data) {
        AppStyle.language = data.language === undefined ? 0 : data.language
        var form = openAddForm()
        typeInto(part("nameField"), data.name)
        typeInto(part("addressField"), data.address)
        clearField(part("portField"))
        typeInto(part("portField"), data.port)
        typeInto(part("pinField"), "1234")
        compare(part("addressField").text, data.address)
        compare(part("portField").text, data.port)
        tap("Speichern")
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(savedNames(), ["Sim 1"])
        verify(shownText(data.message) !== null, "shown: " + JSON.stringify(data.message)
               + ", the form shows " + JSON.stringify(part("refusalText").text))
        // the form keeps what was typed
        compare(part("nameField").text, data.name)
    }

    // Every field shows its text in the size of the label beside it (not the text
    // field's small default) and is high enough to show it whole.
    function test_addFormFieldsReadable() {
        openAddForm()
        typeInto(part("nameField"), "Teich Nord")
        typeInto(part("addressField"), "192.168.1.20")
        typeInto(part("pinField"), "1234")
        var fields = ["nameField", "addressField", "portField", "pinField"]
        for (var i = 0; i < fields.length; ++i) {
            var field = part(fields[i])
            // the label is the grid's item just before its field
            var kids = field.parent.children
            var at = 0
            for (var k = 1; k < kids.length; ++k)
                if (kids[k] === field)
                    at = k
            verify(at > 0, fields[i] + " is in the form's grid")
            var label = kids[at - 1]
            verify(shown(label) && label.text !== "", fields[i] + " has its label beside it")
            compare(field.font.pixelSize, label.font.pixelSize, fields[i] + " in the label's size")
            verify(field.font.pixelSize >= shell.height / 40, fields[i] + ": " + field.font.pixelSize + " px")
            verify(field.height >= label.height, fields[i] + " shows its text whole: " + field.height + " px high")
        }
        wait(300)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_add_form_filled.png")
    }

    // The name field takes no more than a device name may have, and says so when it cuts
    // a longer text, typed or pasted; the saved name is the one the field shows.
    function test_addFormNameLimit_data() {
        return [
            { tag: "typed", paste: false },
            { tag: "pasted", paste: true }
        ]
    }

    function test_addFormNameLimit(data) {
        openAddForm()
        var typed = "Teich am Haus mit Koi und Goldfischen"
        if (data.paste)
            pasteInto(part("nameField"), typed)
        else
            typeInto(part("nameField"), typed)
        compare(part("nameField").text, typed.substring(0, 23))
        verify(shownText("Name: auf 23 Zeichen gekürzt.") !== null,
               "the cut is said; the form shows " + JSON.stringify(part("refusalText").text))
        typeInto(part("addressField"), "127.0.0.1")
        tap("Speichern")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        compare(savedNames(), ["Sim 1", typed.substring(0, 23)])
    }

    // A blank at either end of a name is no part of it: a name that differs from a
    // saved one only by such blanks is that name (the form asks whether to replace that
    // filter's connection; "Nein" saves nothing); a new one is saved without them.
    function test_addFormTrimsTheName_data() {
        return [
            { tag: "blank at the end", name: "Sim 1 " },
            { tag: "blanks around", name: "  Sim 1  " }
        ]
    }

    function test_addFormTrimsTheName(data) {
        // the list knows "Sim 1" as a filter once it has answered (the overview's refresh)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function () {
            var d = shell.savedDevice("Sim 1")
            return d !== null && d["devicetypeenum"] === 1
        }, 60000, "Sim 1 has said it is a filter")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        typeInto(part("nameField"), data.name)
        typeInto(part("addressField"), "127.0.0.1")
        tap("Speichern")
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        var question = "\u201ESim 1\u201C ist schon gespeichert.\nAdresse, Port und PIN dieses Filters ersetzen?"
        verify(shownText(question) !== null,
               "asked as the saved filter; the form shows " + JSON.stringify(part("refusalText").text))
        tap("Nein")
        tryVerify(function () { return shownText(question) === null }, 5000, "the question closes")
        compare(savedNames(), ["Sim 1"])
        // a new name is saved as it reads
        clearField(part("nameField"))
        typeInto(part("nameField"), " Neu 1 ")
        tap("Speichern")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        compare(savedNames(), ["Sim 1", "Neu 1"])
    }

    // Control characters and "$" would end a line or a token of the device protocol:
    // they are not taken, typed or pasted, and the form says so.
    function test_addFormControlCharacters_data() {
        return [
            { tag: "bell in the name", field: "nameField", text: "Teich\u0007", kept: "Teich",
              message: "Name: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "line break in the name", field: "nameField", text: "Teich\nneu", kept: "Teichneu",
              message: "Name: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "dollar typed in the name", field: "nameField", text: "Teich$", typed: true, kept: "Teich",
              message: "Name: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "command in the address", field: "addressField", text: "127.0.0.1$do$7", kept: "127.0.0.1do7",
              message: "IP Adresse: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "tab in the address", field: "addressField", text: "127.0.0.1\t", kept: "127.0.0.1",
              message: "IP Adresse: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "letter typed in the PIN", field: "pinField", text: "12a4", typed: true, kept: "124",
              message: "Pin: nicht erlaubte Zeichen wurden entfernt." }
        ]
    }

    function test_addFormControlCharacters(data) {
        openAddForm()
        var field = part(data.field)
        if (data.typed)
            typeInto(field, data.text)
        else
            pasteInto(field, data.text)
        compare(field.text, data.kept)
        verify(shownText(data.message) !== null, "shown: " + JSON.stringify(data.message)
               + ", the form shows " + JSON.stringify(part("refusalText").text))
        compare(savedNames(), ["Sim 1"])
    }

    function test_addFormSavesAGoodFilter() {
        openAddForm()
        typeInto(part("nameField"), "Koi Teich")
        typeInto(part("addressField"), "127.0.0.1")
        clearField(part("portField"))
        typeInto(part("portField"), "30001")
        typeInto(part("pinField"), "4321")
        tap("Speichern")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        compare(savedNames(), ["Sim 1", "Koi Teich"])
        compare(savedPort("Koi Teich"), "30001")
    }

    // ---- filter overview ----

    function rowNames() {
        var names = []
        for (var i = 0; i < screen().rows.count; ++i)
            names.push(screen().rows.get(i).devicename)
        return names
    }

    // Only filters are listed: a multi-purpose controller that says what it is while the
    // list is shown keeps its row, which says it is no filter (no row moves), and is left
    // out once the list is shown again; a filter that does not answer is said so in
    // words, with its port.
    function test_overviewListsFiltersOnly() {
        var multi = simHarness.start(1, "1234", 5)
        compare(multi.length, 1)
        var closed = simHarness.closedPort()
        shell.controller.addDeviceToSettings("127.0.0.1", "Mehrzweck", "", String(multi[0]), "1234",
                                             false, false, "")
        shell.controller.addDeviceToSettings("127.0.0.1", "Stummer Filter", "", String(closed), "1234",
                                             false, false, "")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        // the user asks for fresh states with the headline's left button
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function () { return simHarness.commands(1).length > 0 }, 30000, "multi-purpose asked")
        var noFilter = "127.0.0.1  Port " + multi[0] + "  \u2013  kein Filter"
        tryVerify(function () { return shownText(noFilter) !== null }, 30000, "shown: " + noFilter)
        compare(rowNames(), ["Sim 1", "Mehrzweck", "Stummer Filter"])
        shell.backButtonClicked()
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        compare(rowNames(), ["Sim 1", "Stummer Filter"])
        var silent = "127.0.0.1  Port " + closed + "  \u2013  antwortet nicht"
        tryVerify(function () { return shownText(silent) !== null }, 30000, "shown: " + silent)
        var answering = "127.0.0.1  Port " + simHarness.port(0) + "  \u2013  antwortet"
        tryVerify(function () { return shownText(answering) !== null }, 30000, "shown: " + answering)
        verify(shownText("0") === null, "no raw status number")

        // a tap on the filter opens its status; nothing goes to the multi-purpose device
        simHarness.clearRequests(1)
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        compare(shell.deviceName, "Sim 1")
        verify(simHarness.actions(1).length === 0)
    }

    function test_overviewInFrench() {
        AppStyle.language = 3
        var closed = simHarness.closedPort()
        shell.controller.addDeviceToSettings("127.0.0.1", "Stummer Filter", "", String(closed), "1234",
                                             false, false, "")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        mouseClick(shell.shellItems.homeButton)
        var silent = "127.0.0.1  Port " + closed + "  \u2013  ne répond pas"
        tryVerify(function () { return shownText(silent) !== null }, 30000, "shown: " + silent)
    }

    // The empty overview says why it is empty, in the shown language: nothing saved yet,
    // or saved devices none of which is a filter.
    function test_overviewEmptyText_data() {
        return [
            { tag: "German", language: 0, none: "Noch kein Filter gespeichert",
              noFilter: "Keine Filter unter den gespeicherten Geräten" },
            { tag: "English", language: 1, none: "No filter saved yet", noFilter: "No filter among the saved devices" },
            { tag: "Vietnamese", language: 2, none: "Chưa lưu bộ lọc nào",
              noFilter: "Không có bộ lọc nào trong các thiết bị đã lưu" },
            { tag: "French", language: 3, none: "Aucun filtre enregistré",
              noFilter: "Aucun filtre parmi les appareils enregistrés" },
            { tag: "Turkish", language: 4, none: "Henüz kayıtlı filtre yok",
              noFilter: "Kayıtlı cihazlar arasında filtre yok" },
            { tag: "Dutch", language: 5, none: "Nog geen filter opgeslagen",
              noFilter: "Geen filter bij de opgeslagen apparaten" }
        ]
    }
    function test_overviewEmptyText(data) {
        testShell.removeAllDevices()
        AppStyle.language = data.language
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tryVerify(function () { return shownText(data.none) !== null }, 30000, "shown: " + data.none)
        compare(screen().rows.count, 0)

        // only a multi-purpose controller saved: once it has said what it is, "no filter"
        var multi = simHarness.start(1, "1234", 5)
        compare(multi.length, 1)
        shell.controller.addDeviceToSettings("127.0.0.1", "Mehrzweck", "", String(multi[0]), "1234",
                                             false, false, "")
        shell.backButtonClicked()
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        mouseClick(shell.shellItems.homeButton)
        // it keeps its row, which says it is no filter, while the list is shown
        tryVerify(function () { return screen().rows.count === 1 && screen().rows.get(0).reach === "noFilter" }, 30000,
                  "the row says it is no filter")
        shell.backButtonClicked()
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tryVerify(function () { return shownText(data.noFilter) !== null }, 30000, "shown: " + data.noFilter)
        compare(screen().rows.count, 0)
        verify(shownText(data.none) === null)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_filter_overview_nofilter_lang" + data.language + ".png")
    }

    // ---- Wi-Fi page ----

    function test_wlanPageSaysWhatEachListIs() {
        AppStyle.language = 1
        tap("WLAN Einstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorWlanConfig.qml")
        verify(shownText("Saved Wi-Fi profiles: the Wi-Fi access data this app keeps.\nNo profile saved yet: the list is empty.") !== null,
               "saved profiles explained, empty")
        verify(shownText("Wi-Fi networks: the networks nearby that this device finds.\nThis computer does not search for Wi-Fi networks: the list stays empty.") !== null,
               "networks explained, empty")

        // a saved profile: the page counts it and its list shows it
        shell.controller.saveWlanSettings("Teich-WLAN", "geheim123", 2, 0)
        tap("Gespeicherte WLAN Profile")
        tryCompare(shell, "currentScreen", "WlanHistoryWindow.qml")
        tryCompare(screen().wlanModel, "count", 1)
        // the headline's back button, once it has faded in
        tryCompare(shell, "backButtonOpacity", 1)
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorWlanConfig.qml")
        verify(shownText("Saved Wi-Fi profiles: the Wi-Fi access data this app keeps.\n1 profile(s) saved.") !== null,
               "one profile counted")
    }

    // The saved profiles list says that it is empty, as the networks list does.
    function test_wlanProfilesListSaysWhenEmpty() {
        // no profile kept from an earlier test
        var ssids = []
        var collect = function (ssid) { ssids.push(ssid) }
        shell.controller.addWlanToList.connect(collect)
        shell.controller.readWlanSettings()
        shell.controller.addWlanToList.disconnect(collect)
        for (var i = 0; i < ssids.length; ++i)
            shell.controller.removeWlanSettingFromList(ssids[i])
        tap("WLAN Einstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorWlanConfig.qml")
        tap("Gespeicherte WLAN Profile")
        tryCompare(shell, "currentScreen", "WlanHistoryWindow.qml")
        compare(screen().wlanModel.count, 0)
        var empty = "Noch kein Profil gespeichert: die Liste ist leer."
        tryVerify(function () { return shownText(empty) !== null }, 30000, "shown: " + empty)
        // with a profile the list shows it, not the note
        shell.controller.saveWlanSettings("Teich-WLAN", "geheim123", 2, 0)
        tryCompare(shell, "backButtonOpacity", 1)
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorWlanConfig.qml")
        tap("Gespeicherte WLAN Profile")
        tryCompare(shell, "currentScreen", "WlanHistoryWindow.qml")
        tryCompare(screen().wlanModel, "count", 1)
        verify(shownText(empty) === null)
    }

    // ---- one language a screen ----

    // The app information's three labels read the same in every language; the links
    // beneath them speak the shown one.
    function test_appInfoLabels_data() {
        var rows = []
        for (var language = 0; language < AppStyle.languageCount; ++language)
            rows.push({ tag: AppStyle.str_Sprache[language], language: language })
        return rows
    }

    function test_appInfoLabels(data) {
        AppStyle.language = data.language
        tap("App Info")
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        var labels = ["App Version", "Min. FW Version", "Alarm Log"]
        for (var i = 0; i < labels.length; ++i)
            verify(shownText(labels[i]) !== null, "shown: " + labels[i])
        var links = [AppStyle.str_ReleaseNotes[data.language], AppStyle.str_Datenschutzbestimmungen[data.language]]
        for (i = 0; i < links.length; ++i)
            verify(shownText(links[i]) !== null, "shown: " + links[i])
    }

    // A link that no web browser could open says so and shows its address until OK (the
    // offscreen platform of the tests opens no browser).
    function test_appInfoLinkWithoutBrowser() {
        if (Qt.platform.pluginName !== "offscreen")
            skip("only where no browser can open: the offscreen platform")
        tap("App Info")
        tryCompare(shell, "currentScreen", "InfoWindow.qml")
        var says = "Es konnte kein Webbrowser geöffnet werden. Die Seite ist unter dieser Adresse zu finden:"
        var address = "https://www.orvane.example/datenschutz/"
        verify(shownText(says) === null)
        tap("Datenschutzbestimmungen")
        tryVerify(function () { return shownText(says) !== null }, 5000, "notice shown")
        var shownAddress = findItem(screen(), function (it) { return it.text === address && shown(it) })
        verify(shownAddress !== null, "address shown")
        verify(shownAddress.readOnly === true && shownAddress.selectByMouse === true)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_app_info_link_not_opened.png")
        tap("Ok")
        tryVerify(function () { return shownText(says) === null }, 5000, "notice closed")
        compare(shell.currentScreen, "InfoWindow.qml")
    }

    // The refill dialog's buttons speak the dialog's German.
    function test_refillDialogInOneLanguage() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml")
        tap("Water Refill")
        tryCompare(screen().refillDialog, "opened", true)
        var dialog = screen().refillDialog
        verify(findItem(dialog.contentItem.parent, function (it) { return it.text === "Abbrechen" && shown(it) }) !== null,
               "Abbrechen shown")
        verify(findItem(dialog.contentItem.parent, function (it) { return it.text === "OK" && shown(it) }) !== null,
               "OK shown")
        verify(findItem(dialog.contentItem.parent, function (it) { return it.text === "Cancel" && shown(it) }) === null,
               "no Cancel")
        // Abbrechen closes it, and nothing is sent
        var cancel = findItem(dialog.contentItem.parent, function (it) { return it.text === "Abbrechen" && shown(it) })
        simHarness.clearRequests(0)
        mouseClick(cancel)
        tryCompare(dialog, "visible", false)
        compare(simHarness.actions(0), [])
    }

    // ---- the alarm recipients' refused character ----

    // The line that says a character was refused goes with the next save that goes out.
    function test_alarmRefusedCharacterNoteGoesWithASave() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml")
        var field = part("field1")
        clearField(field)
        typeInto(field, "a b@c.de")
        compare(field.text, "ab@c.de")
        var why = part("why1")
        verify(shown(why), "the refusal is said")
        compare(why.text, "Dieses Zeichen ist hier nicht erlaubt.")
        mouseClick(part("save1"))
        tryVerify(function () { return !shown(why) }, 30000, "the note goes with the save")
        tryVerify(function () {
            return simHarness.commands(0).some(function (c) { return c.indexOf("ab@c.de") >= 0 })
        }, 30000, "the address was sent")
    }
}
