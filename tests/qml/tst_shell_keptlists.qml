import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "qrc:/shell/StoreNotice.js" as StoreNotice

// Kept list files at the start, by taps in the default shell with the simulator
// answering: the kept list's button loads the copy its notice named even after the list
// was saved meanwhile, and a list an earlier version kept is told once.
TestCase {
    id: testCase
    name: "ShellKeptLists"
    when: windowShown

    TestShell { id: testShell }

    // The copy a start keeps today of the list file `listName` in `folder`.
    function keptCopyOf(folder, listName) {
        return folder + "/" + listName + " (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini"
    }

    function listFolder() {
        return simHarness.documentsPath() + "/Orvane"
    }

    // The shell's own record: the standard overview, the list "default".
    function standardLayout() {
        var shell = testShell.create(false)
        var own = shell.shellItems.appSettings
        own.ansicht = 0
        own.setValue("ansicht", 0)
        own.listName = "default"
        own.setValue("listName", "default")
        own.sync()
        return shell
    }

    // How often the simulated device `i` was asked to take the name `name`.
    function nameWrites(i, name) {
        var command = "$emas$$d7$" + name + "$ws$$sc$"
        return simHarness.commands(i).filter(function(c) { return c.indexOf(command) >= 0 }).length
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    // The words for an earlier version's kept list: where it was, the list file it is
    // now, its devices counted in words that fit the sentence.
    function test_oldKeptListText_data() {
        return [
            { tag: "de, one device", devices: 1, language: 0,
              text: "Eine von einer früheren Version aufbewahrte Liste (/d/Default.ini.kept) ist jetzt die Listendatei /d/Default (kept 2026-12-16).ini und enthält 1 Gerät. Der Listenimport („Import“) bietet sie an, solange es sie gibt." },
            { tag: "de, two devices", devices: 2, language: 0,
              text: "Eine von einer früheren Version aufbewahrte Liste (/d/Default.ini.kept) ist jetzt die Listendatei /d/Default (kept 2026-12-16).ini und enthält 2 Geräte. Der Listenimport („Import“) bietet sie an, solange es sie gibt." },
            { tag: "en, one device", devices: 1, language: 1,
              text: "A list kept by an earlier version (/d/Default.ini.kept) is now the list file /d/Default (kept 2026-12-16).ini with 1 device: the list import (“Import”) offers it as long as it exists." },
            { tag: "nl, three devices", devices: 3, language: 5,
              text: "Een lijst die een eerdere versie heeft bewaard (/d/Default.ini.kept) is nu het lijstbestand /d/Default (kept 2026-12-16).ini met 3 apparaten: de lijstimport („Import”) biedt het aan zolang het bestaat." }
        ]
    }

    function test_oldKeptListText(row) {
        compare(StoreNotice.oldKeptListText(AppStyle, "/d/Default.ini.kept", "/d/Default (kept 2026-12-16).ini",
                                            row.devices, row.language), row.text)
    }

    // The store was cut inside its last device's port while the first device's name
    // still waited to be written to it. The start keeps a copy of Default.ini and names
    // it; the first device answers while the notice is open, takes its name, and the
    // list is saved over Default.ini. "Liste laden" then loads the copy the notice
    // named: every device with its own port, the last one polled there; the name goes
    // out once.
    function test_keptListButtonLoadsTheCopyAfterTheListWasSaved() {
        var ports = simHarness.start(3)
        var shell = standardLayout()
        testShell.removeAllDevices()
        var controller = shell.controller
        controller.addDeviceToSettings("127.0.0.1", "Koi", "", String(ports[0]), "1234", true, false, "")
        controller.addDeviceToSettings("127.0.0.1", "Shed", "", String(ports[1]), "1234", false, false, "")
        controller.addDeviceToSettings("127.0.0.1", "Well", "", String(ports[2]), "1234", false, false, "")
        testShell.destroyShell()

        var store = simHarness.settingsStoreFile("OrvaneApp")
        var list = listFolder() + "/Default.ini"
        var written = simHarness.readIni(store)
        compare(written["DeviceSettingsArray/size"], "3")
        compare(written["DeviceSettingsArray/1/saveDeviceName"], "true", "the name waits to be written")
        var listText = simHarness.readFile(list)
        compare(simHarness.readIni(list)["DeviceSettingsArray/3/portnummer"], String(ports[2]))

        // the crash: the store ends two digits into the last device's port
        var whole = simHarness.readFile(store)
        var portLine = "3\\portnummer=" + ports[2]
        var at = whole.indexOf(portLine)
        verify(at > 0, whole)
        var cutPort = String(ports[2]).substring(0, 2)
        verify(simHarness.writeFile(store, whole.substring(0, at + portLine.length - String(ports[2]).length + 2)))

        shell = testShell.create(true)
        verify(shell !== null)
        var kept = shell.shellItems.keptListPopup
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(kept, "opened", true, 30000)
        var copy = keptCopyOf(listFolder(), "Default")
        compare(simHarness.readFile(copy), listText)
        // one notice: the damaged store, the list file, its three devices, the one that differs
        verify(kept.message.indexOf(store) >= 0, kept.message)
        verify(kept.message.indexOf("Die Listendatei " + list + " enthält 3 Geräte") >= 0, kept.message)
        verify(kept.message.indexOf(copy) >= 0, kept.message)
        verify(kept.message.indexOf("PIN oder Schalter: Well. ") >= 0, kept.message)
        verify(!notice.opened, "one notice")
        verify(Taps.itemWithText(kept.contentItem, kept.message) !== null, "the notice shows its words")

        // Koi answers while the notice is open: its name goes out, the list is saved
        tryVerify(function() { return nameWrites(0, "Koi") === 1 }, 60000, "Koi takes its name")
        tryVerify(function() { return simHarness.readIni(list)["DeviceSettingsArray/1/saveDeviceName"] === "false" },
                  60000, "the list is saved over Default.ini")
        compare(simHarness.readIni(list)["DeviceSettingsArray/3/portnummer"], cutPort)
        verify(kept.opened)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem).save(screenshotDir + "/notice_kept_list_saved_meanwhile.png")

        Taps.tapText(testCase, shell, kept.contentItem, "Liste laden")
        tryCompare(kept, "visible", false)
        tryVerify(function() { return Taps.itemWithText(shell.contentItem, "Well") !== null }, 30000,
                  "the overview lists the loaded devices")
        verify(Taps.itemWithText(shell.contentItem, "Koi") !== null)
        verify(Taps.itemWithText(shell.contentItem, "Shed") !== null)
        var stored = simHarness.readIni(store)
        compare(stored["DeviceSettingsArray/size"], "3")
        compare(stored["DeviceSettingsArray/1/portnummer"], String(ports[0]))
        compare(stored["DeviceSettingsArray/2/portnummer"], String(ports[1]))
        compare(stored["DeviceSettingsArray/3/portnummer"], String(ports[2]))
        verify(!notice.opened && !kept.opened, "nothing more is said")

        // the list in use reaches Well on its own port, and Koi answers again without
        // being given its name a second time
        var koiAsked = simHarness.requests(0).length
        tryVerify(function() { return simHarness.requests(2).length > 0 }, 60000, "Well is polled on its port")
        tryVerify(function() { return simHarness.requests(0).length > koiAsked + 1 }, 60000, "Koi is polled again")
        compare(nameWrites(0, "Koi"), 1, "the name went out once")
        compare(simHarness.readIni(store)["DeviceSettingsArray/1/saveDeviceName"], "false")
        wait(300)
        grabImage(shell.contentItem).save(screenshotDir + "/overview_kept_list_loaded_after_save.png")
    }

    // An earlier version left "Default.ini.kept": the start makes it a list file of its
    // own, says so once in words the user closes with OK, and a second start says
    // nothing and makes no second copy.
    function test_listKeptByAnEarlierVersionIsToldOnce() {
        var shell = standardLayout()
        testShell.removeAllDevices()
        testShell.destroyShell()
        var folder = listFolder()
        // copies an earlier test kept today are no list of an earlier version
        var leftovers = simHarness.fileNames(folder)
        for (var i = 0; i < leftovers.length; ++i)
            if (leftovers[i].indexOf(" (kept ") >= 0)
                verify(simHarness.removeFile(folder + "/" + leftovers[i]))
        var store = simHarness.settingsStoreFile("OrvaneApp")
        // (German, whatever an earlier test chose)
        var written = simHarness.readFile(store)
        verify(simHarness.writeFile(store, written.replace(/\nSprache=\d+\n/, "\nSprache=0\n")))
        compare(simHarness.readIni(folder + "/Default.ini")["DeviceSettingsArray/size"], "0")
        var old = folder + "/Default.ini.kept"
        var oldText = "[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=192.168.1.20\n1\\name=Koi\n1\\pin=1234\n1\\portnummer=30000\n"
                + "2\\deviceIsActive=1\n2\\ipaddress=192.168.1.21\n2\\name=Shed\n2\\pin=1234\n2\\portnummer=30000\n"
                + "size=2\n"
        verify(simHarness.writeFile(old, oldText))

        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.shellItems.storeNoticePopup
        var kept = shell.shellItems.keptListPopup
        tryCompare(notice, "opened", true, 30000)
        var copy = keptCopyOf(folder, "Default")
        var text = "Eine von einer früheren Version aufbewahrte Liste (" + old + ") ist jetzt die Listendatei "
                + copy + " und enthält 2 Geräte. Der Listenimport („Import“) bietet sie an, solange es sie gibt."
        compare(notice.message, text)
        verify(Taps.itemWithText(notice.contentItem, text) !== null, "the notice shows its words")
        verify(!kept.opened, "one notice")
        compare(simHarness.readFile(copy), oldText)
        compare(simHarness.readFile(old), oldText)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem).save(screenshotDir + "/notice_earlier_kept_list.png")

        Taps.tapText(testCase, shell, notice.contentItem, "OK")
        tryCompare(notice, "visible", false)
        var files = simHarness.fileNames(folder)
        testShell.destroyShell()

        // the second start: the same files, nothing told
        shell = testShell.create(true)
        verify(shell !== null)
        var told = 0
        shell.controller.oldKeptListOffered.connect(function() { ++told })
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 30000)
        wait(500)   // the start's queued words come within its first turns of the event loop
        compare(told, 0)
        verify(!shell.shellItems.storeNoticePopup.opened, "nothing is told")
        verify(!shell.shellItems.keptListPopup.opened, "nothing is told")
        compare(simHarness.fileNames(folder), files)
    }
}
