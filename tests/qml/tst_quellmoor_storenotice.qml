import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's shell tells what it could not read or save of the settings stores,
// as the default shell does: a saved device list it could not read whole (its file, and
// where the file's former bytes are kept) and a list it could not save (a full disk).
// The user reads the notice in the shell's own look, closes it with its OK and finds
// what could be read listed. A notice may carry a button that does something; it closes
// the notice. Every step is a tap on what the user sees.
TestCase {
    id: testCase

    name: "QuellmoorStoreNotice"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    function cleanup() {
        simHarness.fileSizeUnlimited()
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
        // the list folder as before the test: no list file, no copy kept of one (once the
        // shell taken down is gone: its end saves the list)
        wait(0)
        var folder = simHarness.documentsPath() + "/Orvane"
        var names = simHarness.fileNames(folder)
        for (var i = 0; i < names.length; ++i)
            simHarness.removeFile(folder + "/" + names[i])
        // and no copy kept of a damaged store
        var store = simHarness.settingsStoreFile("OrvaneApp")
        var storeFolder = store.substring(0, store.lastIndexOf("/"))
        var stores = simHarness.fileNames(storeFolder)
        for (var j = 0; j < stores.length; ++j) {
            if (stores[j].indexOf(".damaged") > 0)
                simHarness.removeFile(storeFolder + "/" + stores[j])
        }
    }

    function screen() {
        return shell.shellStack.currentItem
    }

    // Taps what shows `text` on the shown screen, as a finger does.
    function tap(text) {
        tryVerify(testShell.settled, 30000)
        var item = null
        tryVerify(function () { item = Taps.itemWithText(screen(), text); return item !== null }, 30000,
                  "shown: " + JSON.stringify(text))
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize, text + " has a finger's size")
        mouseClick(item)
    }

    function typeInto(objectName, text) {
        tryVerify(testShell.settled, 30000)
        var field = Taps.findNamed(screen(), objectName)
        verify(field !== null, objectName)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // The notice shows `text` whole: in a readable size, wrapped within the window, and
    // not hidden by anything of the shell.
    function checkShown(notice, text) {
        tryCompare(notice, "opened", true, 30000)
        compare(notice.message, text)
        var shown = Taps.itemWithText(notice.contentItem, text)
        verify(shown !== null, "the notice shows its words")
        verify(shown.font.pixelSize >= shell.height / 40, "readable: " + shown.font.pixelSize + " px")
        verify(shown.lineCount > 1, "the long text wraps")
        var topLeft = shown.mapToItem(shell.contentItem, 0, 0)
        verify(topLeft.x >= 0 && topLeft.x + shown.contentWidth <= shell.width, "within the window's width")
        verify(notice.y >= shell.shellItems.contentArea.y - 1, "below the headline")
        verify(notice.y + notice.height <= shell.height, "within the window")
    }

    // Closes the notice with its Ok, a button of a finger's size.
    function closeWithOk(notice) {
        var ok = Taps.itemWithText(notice.contentItem, "Ok")
        verify(ok !== null, "the notice has its OK")
        verify(ok.width >= Taps.fingerSize && ok.height >= Taps.fingerSize)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(ok)
        tryCompare(notice, "visible", false)
    }

    // A damaged device list: the notice names the file and the copy kept of it; after Ok
    // the filter of the damaged file is listed in the filter overview.
    function test_damagedListIsTold() {
        var port = simHarness.start(1, "1234", 1)[0]
        var path = simHarness.settingsStoreFile("OrvaneApp")
        var damaged = "[AppSetting]\nSprache=0\n[Broken\n[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n"
                + "1\\portnummer=" + port + "\nsize=1\n"
        verify(simHarness.writeFile(path, damaged))

        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        var text = "Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: " + path
                + ". Angezeigt wird, was lesbar war; Änderungen werden wieder gespeichert. Die Datei, wie sie war,"
                + " ist aufbewahrt in " + path + ".damaged."
        checkShown(notice, text)
        compare(simHarness.readFile(path + ".damaged"), damaged)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_damaged_store.png")
        closeWithOk(notice)

        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), "Koi") !== null }, 30000, "Koi is listed")
        verify(!notice.opened, "told once")
    }

    // A full disk when a filter is added: the notice says the list could not be saved
    // (not that it is damaged); once there is space, the next filter added saves the
    // whole list and nothing more is said.
    function test_failedSaveIsTold() {
        AppStyle.language = 1
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 30000)
        testShell.removeAllDevices()
        shell.startUp()
        var notice = shell.storeNoticePopup
        var path = simHarness.settingsStoreFile("OrvaneApp")

        tap("Filter Übersicht")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml", 30000)
        typeInto("nameField", "Shed")
        typeInto("addressField", "192.168.1.30")
        typeInto("pinField", "1234")
        verify(simHarness.limitFileSize(16))
        tap("Speichern")
        simHarness.fileSizeUnlimited()
        var text = "The device list could not be saved: " + path + ". Perhaps the disk is full. The changes stay in use"
                + " and are saved again with the next change; until then they are lost when the application is closed."
        checkShown(notice, text)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_save_failed.png")
        closeWithOk(notice)

        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml", 30000)
        typeInto("nameField", "Well")
        typeInto("addressField", "192.168.1.31")
        typeInto("pinField", "1234")
        tap("Speichern")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        var stored = simHarness.readIni(path)
        compare(stored["DeviceSettingsArray/size"], "2")
        compare(stored["DeviceSettingsArray/1/name"], "Shed")
        compare(stored["DeviceSettingsArray/2/name"], "Well")
        wait(50)
        verify(!notice.opened, "told once, nothing said of damage")
    }

    // A first start without a store beside a list file of two filters: the notice says
    // where the list is and where its copy is kept; its button loads the filters, which
    // the filter overview then lists, and the store holds them.
    function test_keptListIsLoadedByItsButton() {
        var ports = simHarness.start(2, "1234", 1)
        var store = simHarness.settingsStoreFile("OrvaneApp")
        simHarness.removeFile(store)
        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var list = folder + "/Default.ini"
        var listText = "[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n1\\portnummer=" + ports[0] + "\n"
                + "2\\deviceIsActive=1\n2\\ipaddress=127.0.0.1\n2\\name=Shed\n2\\pin=1234\n2\\portnummer=" + ports[1] + "\n"
                + "size=2\n"
        verify(simHarness.writeFile(list, listText))

        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        // (no store, no language chosen: German)
        // the copy: a list file of its own, named with the day of the keep
        var copy = folder + "/Default (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini"
        var text = "Die Listendatei " + list + " enthält 2 Geräte, mehr als die Liste jetzt hat. Der Start hat sie nicht"
                + " überschrieben, und eine Kopie ist aufbewahrt in " + copy + ". „Liste laden“ lädt ihre Geräte in die Liste."
                + " Die Kopie bleibt erhalten: „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es"
                + " sie gibt. Geräte, die der Liste fehlen oder in ihr anders stehen: Koi, Shed."
        checkShown(notice, text)
        compare(simHarness.readFile(copy), listText)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_kept_list.png")

        Taps.tapText(testCase, shell, notice.contentItem, "Liste laden")
        tryCompare(notice, "visible", false)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), "Shed") !== null }, 30000, "the loaded filters are listed")
        verify(Taps.itemWithText(screen(), "Koi") !== null)
        var stored = simHarness.readIni(store)
        compare(stored["DeviceSettingsArray/size"], "2")
        compare(stored["DeviceSettingsArray/1/name"], "Koi")
        compare(stored["DeviceSettingsArray/2/name"], "Shed")
        // The list file may be written again once the list is its own (the filters
        // answering bring what they are): whenever that is, it keeps both devices whole.
        var kept = simHarness.readIni(list)
        compare(kept["DeviceSettingsArray/size"], "2")
        var expected = [["Koi", ports[0]], ["Shed", ports[1]]]
        for (var i = 0; i < 2; ++i) {
            var key = "DeviceSettingsArray/" + (i + 1) + "/"
            compare(kept[key + "name"], expected[i][0])
            compare(kept[key + "ipaddress"], "127.0.0.1")
            compare(kept[key + "portnummer"], String(expected[i][1]))
            compare(kept[key + "pin"], "1234")
            compare(kept[key + "deviceIsActive"], "1")
        }
    }

    // A notice with a button of its own: the button shows its label, does its action
    // once and closes the notice; Ok beside it closes the notice without the action.
    function test_noticeButtonActs() {
        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        var done = 0
        var text = "Die Geräteliste ist in der Listendatei erhalten. " + "x".repeat(200)
        notice.show(text, "Liste laden", function () { ++done })
        checkShown(notice, text)
        var button = Taps.itemWithText(notice.contentItem, "Liste laden")
        verify(button !== null, "the button shows its label")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_button.png")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(button)
        tryCompare(notice, "visible", false)
        compare(done, 1)

        // the next notice without a button has none; Ok does nothing more
        notice.show("Etwas anderes.")
        tryCompare(notice, "opened", true)
        compare(Taps.itemWithText(notice.contentItem, "Liste laden"), null)
        closeWithOk(notice)
        compare(done, 1)
    }
    // The list file Default.ini of `filters` (names, each on its own simulated port) in a
    // list folder without a store beside it: a first start keeps it. Returns its path
    // and bytes and the copy a start keeps of it today.
    function listFileWithoutAStore(filters) {
        var ports = simHarness.start(filters.length, "1234", 1)
        simHarness.removeFile(simHarness.settingsStoreFile("OrvaneApp"))
        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var text = "[DeviceSettingsArray]\n"
        for (var i = 0; i < filters.length; ++i) {
            var n = i + 1
            text += n + "\\deviceIsActive=1\n" + n + "\\ipaddress=127.0.0.1\n" + n + "\\name=" + filters[i] + "\n"
                    + n + "\\pin=1234\n" + n + "\\portnummer=" + ports[i] + "\n"
        }
        text += "size=" + filters.length + "\n"
        var list = folder + "/Default.ini"
        verify(simHarness.writeFile(list, text))
        return { "list": list, "text": text, "ports": ports,
                 "copy": folder + "/Default (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini" }
    }

    function storedNames(store) {
        var stored = simHarness.readIni(store)
        var names = []
        for (var i = 1; i <= Number(stored["DeviceSettingsArray/size"]); ++i)
            names.push(stored["DeviceSettingsArray/" + i + "/name"])
        return names
    }

    // After OK on the kept-list notice the kept list stays in reach in this shell, which
    // has no list import: the notice names the filter overview's button; a filter added
    // then replaces Default.ini, the copy stays, and the button loads the copy's filters
    // after asking. A restart tells nothing more and still offers the copy.
    function test_keptListIsLoadedAfterOk() {
        var files = listFileWithoutAStore(["Koi", "Shed"])
        var store = simHarness.settingsStoreFile("OrvaneApp")
        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        var text = "Die Listendatei " + files.list + " enthält 2 Geräte, mehr als die Liste jetzt hat. Der Start hat sie"
                + " nicht überschrieben, und eine Kopie ist aufbewahrt in " + files.copy + ". „Liste laden“ lädt ihre Geräte"
                + " in die Liste. Die Kopie bleibt erhalten: „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie,"
                + " solange es sie gibt. Geräte, die der Liste fehlen oder in ihr anders stehen: Koi, Shed."
        checkShown(notice, text)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_kept_list_after_ok.png")
        closeWithOk(notice)

        // a filter added: the list file follows the list, the copy stays
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml", 30000)
        typeInto("nameField", "Well")
        typeInto("addressField", "192.168.1.31")
        typeInto("pinField", "1234")
        tap("Speichern")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), "Well") !== null }, 30000, "Well is listed")
        tryCompare(simHarness.readIni(files.list), "DeviceSettingsArray/1/name", "Well", 30000)
        compare(simHarness.readFile(files.copy), files.text)

        // the overview's button asks, and its "Liste laden" loads the copy
        tap("Aufbewahrte Liste laden")
        tryCompare(notice, "opened", true, 30000)
        compare(notice.message, "„Liste laden“ lädt die Geräte der aufbewahrten Listendatei " + files.copy
                + " in die Liste; sie ersetzen die Filter, die die Liste jetzt hat.")
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_load_kept_list.png")
        Taps.tapText(testCase, shell, notice.contentItem, "Liste laden")
        tryCompare(notice, "visible", false)
        tryVerify(function () { return Taps.itemWithText(screen(), "Shed") !== null }, 30000, "the kept filters are listed")
        verify(Taps.itemWithText(screen(), "Koi") !== null)
        tryVerify(function () { return Taps.itemWithText(screen(), "Well") === null }, 30000, "the list is the copy's")
        compare(storedNames(store), ["Koi", "Shed"])
        compare(simHarness.readFile(files.copy), files.text)
        wait(300)
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_overview_kept_list_loaded.png")

        // a restart: the load replaced "Well", which Default.ini still holds; the start's
        // list work (at the first frame) names that file and what the list lacks of it,
        // and the copy is still offered
        testShell.destroyShell()
        shell = testShell.create(true)
        verify(shell !== null)
        notice = shell.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        verify(notice.message.indexOf("Die Listendatei " + files.list + " enthält 1 Gerät") === 0, notice.message)
        verify(/in ihr anders stehen: Well\.$|Schalter: Well\. /.test(notice.message), notice.message)
        closeWithOk(notice)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), "Shed") !== null }, 30000, "the filters are listed")
        tryVerify(function () { return Taps.itemWithText(screen(), "Aufbewahrte Liste laden") !== null }, 30000,
                  "the copy is still offered")
        verify(!notice.opened, "told once")
    }

    // "Ok" on the overview's question loads nothing.
    function test_keptListQuestionOkLoadsNothing() {
        var files = listFileWithoutAStore(["Koi"])
        var store = simHarness.settingsStoreFile("OrvaneApp")
        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        // one filter: the count in the singular
        verify(notice.message.indexOf(files.list + " enthält 1 Gerät, mehr als") >= 0, notice.message)
        closeWithOk(notice)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Aufbewahrte Liste laden")
        tryCompare(notice, "opened", true, 30000)
        waitForRendering(notice.contentItem)
        closeWithOk(notice)
        wait(50)
        compare(storedNames(store), [])
        verify(Taps.itemWithText(screen(), "Koi") === null, "nothing loaded")
    }
    // A store cut inside its last filter beside the list file of both filters: one
    // damage, one notice. It names the store and its copy first, then the list file and
    // its copy, and its "Liste laden" loads both filters; nothing is said after it.
    function test_cutStoreAndKeptListAreOneNotice() {
        var ports = simHarness.start(2, "1234", 1)
        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var list = folder + "/Default.ini"
        var devices = "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n1\\portnummer=" + ports[0]
                + "\n2\\deviceIsActive=1\n2\\ipaddress=127.0.0.1\n2\\name=Shed\n2\\pin=1234\n2\\portnummer=" + ports[1] + "\n"
        var listText = "[DeviceSettingsArray]\n" + devices + "size=2\n"
        verify(simHarness.writeFile(list, listText))
        var store = simHarness.settingsStoreFile("OrvaneApp")
        // cut inside the second filter's name: the start reads Koi and a filter "Sh"
        var cut = "[AppSetting]\nListname=Default\nSprache=0\n\n[DeviceSettingsArray]\n"
                + devices.substring(0, devices.indexOf("2\\name=Sh") + 9)
        verify(simHarness.writeFile(store, cut))

        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        var copy = folder + "/Default (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini"
        var text = "Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: " + store
                + ". Die Datei, wie sie war, ist aufbewahrt in " + store + ".damaged. Die Listendatei " + list
                + " enthält 2 Geräte, und der Liste, die der Start gelesen hat, fehlen einige davon, oder sie stehen darin"
                + " mit anderer Adresse, anderem Port, PIN oder Schalter: Shed. Der Start hat sie nicht überschrieben, und"
                + " eine Kopie ist aufbewahrt in " + copy + ": „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie,"
                + " solange es sie gibt. „Liste laden“ lädt ihre Geräte in die Liste."
        tryVerify(function () { return notice.message.indexOf("Die Listendatei") >= 0 }, 30000, notice.message)
        checkShown(notice, text)
        compare(simHarness.readFile(store + ".damaged"), cut)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem.parent).save(screenshotDir + "/quellmoor_notice_cut_store_kept_list.png")

        Taps.tapText(testCase, shell, notice.contentItem, "Liste laden")
        tryCompare(notice, "visible", false)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), "Shed") !== null }, 30000, "both filters are listed")
        verify(Taps.itemWithText(screen(), "Koi") !== null)
        compare(storedNames(store), ["Koi", "Shed"])
        verify(!notice.opened, "nothing said after it")
    }
    // A store of no byte beside the list file of two filters: the first notice the user
    // sees is the one notice of both, the store's words leading; the store's words are
    // never shown alone before it.
    function test_firstNoticeIsTheJointOne() {
        var ports = simHarness.start(2, "1234", 1)
        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var list = folder + "/Default.ini"
        var listText = "[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n1\\portnummer=" + ports[0] + "\n"
                + "2\\deviceIsActive=1\n2\\ipaddress=127.0.0.1\n2\\name=Shed\n2\\pin=1234\n2\\portnummer=" + ports[1] + "\n"
                + "size=2\n"
        verify(simHarness.writeFile(list, listText))
        var store = simHarness.settingsStoreFile("OrvaneApp")
        verify(simHarness.writeFile(store, ""))

        // every text the notice shows, from the moment it opens
        var shownTexts = []
        var note = function (notice) {
            if (notice.opened && notice.message !== "" && shownTexts[shownTexts.length - 1] !== notice.message)
                shownTexts.push(notice.message)
        }
        shell = testShell.create(true, {})
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        notice.openedChanged.connect(function () { note(notice) })
        notice.messageChanged.connect(function () { note(notice) })
        note(notice)
        var copy = folder + "/Default (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini"
        var text = "Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: " + store + ". Die Listendatei "
                + list + " enthält 2 Geräte, mehr als die Liste jetzt hat. Der Start hat sie nicht überschrieben, und eine"
                + " Kopie ist aufbewahrt in " + copy + ". „Liste laden“ lädt ihre Geräte in die Liste. Die Kopie bleibt"
                + " erhalten: „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es sie gibt. Geräte,"
                + " die der Liste fehlen oder in ihr anders stehen: Koi, Shed."
        tryVerify(function () { return notice.message.indexOf("Die Listendatei") >= 0 }, 30000, notice.message)
        checkShown(notice, text)
        compare(shownTexts, [text])
        // it stays the one notice: "Liste laden" loads both filters, and nothing more is said
        wait(2000)
        compare(shownTexts, [text])
        Taps.tapText(testCase, shell, notice.contentItem, "Liste laden")
        tryCompare(notice, "visible", false)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), "Shed") !== null }, 30000, "both filters are listed")
        verify(Taps.itemWithText(screen(), "Koi") !== null)
        verify(!notice.opened, "nothing said after it")
    }

    // A list an earlier version kept beside its list file: the start makes it a list file
    // of its own and says so once, in words that name the filter overview's button, which
    // then loads it.
    function test_earlierVersionsKeptListIsOffered() {
        var ports = simHarness.start(1, "1234", 1)
        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var old = folder + "/Default.ini.kept"
        var oldText = "[DeviceSettingsArray]\n1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n"
                + "1\\portnummer=" + ports[0] + "\nsize=1\n"
        verify(simHarness.writeFile(old, oldText))
        var store = simHarness.settingsStoreFile("OrvaneApp")
        verify(simHarness.writeFile(store, "[AppSetting]\nListname=Default\nSprache=0\n\n[DeviceSettingsArray]\nsize=0\n"))

        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        var names = simHarness.fileNames(folder)
        var copy = ""
        for (var i = 0; i < names.length; ++i) {
            if (names[i].indexOf("Default (kept ") === 0)
                copy = folder + "/" + names[i]
        }
        verify(copy !== "", JSON.stringify(names))
        compare(simHarness.readFile(copy), oldText)
        compare(notice.message, "Eine von einer früheren Version aufbewahrte Liste (" + old + ") ist jetzt die Listendatei "
                + copy + " und enthält 1 Gerät. „Aufbewahrte Liste laden“ in der „Filter Übersicht“ lädt sie, solange es sie gibt.")
        closeWithOk(notice)

        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Aufbewahrte Liste laden")
        tryVerify(function () { return notice.opened && notice.message.indexOf(copy) >= 0 }, 30000, notice.message)
        // (the buttons' row takes its new button with the next frame)
        waitForRendering(notice.contentItem)
        Taps.tapText(testCase, shell, notice.contentItem, "Liste laden")
        tryCompare(notice, "visible", false)
        tryVerify(function () { return Taps.itemWithText(screen(), "Koi") !== null }, 30000, "the kept filter is listed")
        compare(storedNames(store), ["Koi"])
        compare(simHarness.readFile(old), oldText)
    }
    // A button whose action has something more to say (a list that could not be
    // loaded): the notice shows that, not nothing.
    function test_noticeButtonThatTellsAgain() {
        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        tryVerify(function () { return !notice.opened }, 30000)
        notice.show("Erst dies.", "Liste laden", function () { notice.show("Die Liste konnte nicht geladen werden.") })
        tryCompare(notice, "opened", true)
        waitForRendering(notice.contentItem)
        Taps.tapText(testCase, shell, notice.contentItem, "Liste laden")
        tryCompare(notice, "opened", true, 30000)
        compare(notice.message, "Die Liste konnte nicht geladen werden.")
        compare(Taps.itemWithText(notice.contentItem, "Liste laden"), null)
        closeWithOk(notice)
    }
}
