import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "qrc:/shell/StoreNotice.js" as StoreNotice

// A saved device list the settings library cannot read whole: the shell starts with
// what could be read, says once in words where the file is and where its former bytes
// are kept, and the user closes the notice with its OK.
TestCase {
    id: testCase
    name: "ShellStoreDamage"
    when: windowShown

    TestShell { id: testShell }

    // The copy a start keeps today of the list file `listName` in `folder`.
    function keptCopyOf(folder, listName) {
        return folder + "/" + listName + " (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini"
    }

    function cleanup() {
        simHarness.fileSizeUnlimited()
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    // The notice's words: which store, its path, the copy kept (or none); a path is put
    // in as it stands, also one with the characters of a replacement pattern.
    function test_damagedStoreText_data() {
        return [
            { tag: "device list", store: "deviceList", path: "/h/OrvaneApp.conf", copy: "/h/OrvaneApp.conf.damaged", language: 0,
              text: "Die gespeicherte Geräteliste konnte nicht vollständig gelesen werden: /h/OrvaneApp.conf. Angezeigt wird, was lesbar war; Änderungen werden wieder gespeichert. Die Datei, wie sie war, ist aufbewahrt in /h/OrvaneApp.conf.damaged." },
            { tag: "profiles and alarms", store: "settings", path: "/h/AppSettings.conf", copy: "/h/AppSettings.conf.damaged-2", language: 1,
              text: "The saved Wi-Fi profiles and alarms could not be read completely: /h/AppSettings.conf. What could be read is used. The file as it was is kept in /h/AppSettings.conf.damaged-2." },
            { tag: "no copy", store: "deviceList", path: "/h/OrvaneApp.conf", copy: "", language: 5,
              text: "De opgeslagen gegevens konden niet volledig worden gelezen: /h/OrvaneApp.conf. Wat leesbaar was, wordt getoond. Er is geen kopie van het bestand bewaard: het was leeg, of er kon geen kopie worden gemaakt (misschien is de schijf vol); dan worden wijzigingen pas opgeslagen zodra een kopie is bewaard." },
            { tag: "no copy, in English", store: "settings", path: "/h/AppSettings.conf", copy: "", language: 1,
              text: "The saved data could not be read completely: /h/AppSettings.conf. What could be read is shown. No copy of the file is kept: it was empty, or none could be made (perhaps the disk is full); then changes are saved only once a copy is kept." },
            { tag: "replacement pattern in the path", store: "deviceList", path: "/h/$&$1.conf", copy: "/h/$'.damaged", language: 1,
              text: "The saved device list could not be read completely: /h/$&$1.conf. What could be read is shown, and changes are saved again. The file as it was is kept in /h/$'.damaged." }
        ]
    }

    function test_damagedStoreText(row) {
        compare(StoreNotice.damagedStoreText(AppStyle, row.store, row.path, row.copy, row.language), row.text)
    }

    // A store that could not be written: which store, its path as it stands.
    function test_saveFailedText_data() {
        return [
            { tag: "device list", store: "deviceList", path: "/h/OrvaneApp.conf", language: 0,
              text: "Die Geräteliste konnte nicht gespeichert werden: /h/OrvaneApp.conf. Vielleicht ist der Datenträger voll. Die Änderungen bleiben in Gebrauch und werden bei der nächsten Änderung wieder gespeichert; bis dahin gehen sie beim Beenden verloren." },
            { tag: "profiles and alarms", store: "settings", path: "/h/$&.conf", language: 1,
              text: "The Wi-Fi profiles and alarms could not be saved: /h/$&.conf. Perhaps the disk is full. The changes stay in use and are saved again with the next change; until then they are lost when the application is closed." },
            // a setting of the application's own (the language, say): not the device list
            { tag: "application settings", store: "appSettings", path: "/h/OrvaneApp.conf", language: 0,
              text: "Die Einstellungen konnten nicht gespeichert werden: /h/OrvaneApp.conf. Vielleicht ist der Datenträger voll. Die Änderung gilt bis zum Beenden." },
            { tag: "application settings, in English", store: "appSettings", path: "/h/OrvaneApp.conf", language: 1,
              text: "The settings could not be saved: /h/OrvaneApp.conf. Perhaps the disk is full. The change stays in use until the application is closed." }
        ]
    }

    function test_saveFailedText(row) {
        compare(StoreNotice.saveFailedText(AppStyle, row.store, row.path, row.language), row.text)
    }

    // A list file kept before it was replaced: where it is, how many devices it holds,
    // which of them the list lacks or holds otherwise, its copy (or none), that the list
    // import offers the copy, and how to load them.
    function test_keptListText_data() {
        return [
            { tag: "more devices, copy kept", path: "/d/Orvane/Default.ini", copy: "/d/Orvane/Default (kept 2026-12-16).ini",
              devices: 5, listDevices: 0, differing: ["Koi", "Shed"], language: 0,
              text: "Die Listendatei /d/Orvane/Default.ini enthält 5 Geräte, mehr als die Liste jetzt hat. Der Start hat sie nicht überschrieben, und eine Kopie ist aufbewahrt in /d/Orvane/Default (kept 2026-12-16).ini. „Liste laden“ lädt ihre Geräte in die Liste. Die Kopie ist eine eigene Listendatei: der Listenimport („Import“) bietet sie an, solange es sie gibt. Geräte, die der Liste fehlen oder in ihr anders stehen: Koi, Shed." },
            { tag: "more devices, no copy", path: "/d/$&.ini", copy: "", devices: 12, listDevices: 11, differing: ["$1 %2"], language: 1,
              text: "The list file /d/$&.ini holds 12 devices, more than the list has now. The start did not overwrite it, and it stays as it is until the application is closed (no copy could be kept). “Load list” loads its devices into the list. Devices the list lacks or holds otherwise: $1 %2." },
            { tag: "other values, copy kept", path: "/d/Orvane/Pond.ini", copy: "/d/Orvane/Pond (kept 2026-12-16).ini",
              devices: 5, listDevices: 5, differing: ["Pond 5"], language: 1,
              text: "The list file /d/Orvane/Pond.ini holds 5 devices, and the list the start read lacks some of them or holds them with another address, port, PIN or switch: Pond 5. The start did not overwrite it, and a copy is kept in /d/Orvane/Pond (kept 2026-12-16).ini, a list file of its own: the list import (“Import”) offers it as long as it exists. “Load list” loads its devices into the list." },
            { tag: "other values, no copy", path: "/d/Orvane/Pond.ini", copy: "", devices: 2, listDevices: 3,
              differing: ["Koi", "Shed"], language: 0,
              text: "Die Listendatei /d/Orvane/Pond.ini enthält 2 Geräte, und der Liste, die der Start gelesen hat, fehlen einige davon, oder sie stehen darin mit anderer Adresse, anderem Port, PIN oder Schalter: Koi, Shed. Der Start hat sie nicht überschrieben, und sie bleibt unverändert, solange keine Kopie aufbewahrt werden kann. „Liste laden“ lädt ihre Geräte in die Liste." }
        ]
    }

    // The count of devices a notice names: one device, or more, in each language.
    function test_deviceCount_data() {
        return [
            { tag: "de 1", n: 1, language: 0, text: "1 Gerät" }, { tag: "de 2", n: 2, language: 0, text: "2 Geräte" },
            { tag: "en 1", n: 1, language: 1, text: "1 device" }, { tag: "en 5", n: 5, language: 1, text: "5 devices" },
            { tag: "vi 1", n: 1, language: 2, text: "1 thiết bị" }, { tag: "vi 3", n: 3, language: 2, text: "3 thiết bị" },
            { tag: "fr 1", n: 1, language: 3, text: "1 appareil" }, { tag: "fr 2", n: 2, language: 3, text: "2 appareils" },
            { tag: "tr 1", n: 1, language: 4, text: "1 cihaz" }, { tag: "tr 7", n: 7, language: 4, text: "7 cihaz" },
            { tag: "nl 1", n: 1, language: 5, text: "1 apparaat" }, { tag: "nl 2", n: 2, language: 5, text: "2 apparaten" },
            { tag: "de 12", n: 12, language: 0, text: "12 Geräte" }
        ]
    }

    function test_deviceCount(row) {
        compare(StoreNotice.deviceCount(AppStyle, row.n, row.language), row.text)
    }

    // One device in a list file: the notice says it in the singular.
    function test_keptListTextOfOneDevice_data() {
        return [
            { tag: "de", language: 0, text: "Die Listendatei /d/Teich.ini enthält 1 Gerät, mehr als die Liste jetzt hat." },
            { tag: "en", language: 1, text: "The list file /d/Teich.ini holds 1 device, more than the list has now." },
            { tag: "fr", language: 3, text: "Le fichier de liste /d/Teich.ini contient 1 appareil, plus que la liste n'en a maintenant." },
            { tag: "nl", language: 5, text: "Het lijstbestand /d/Teich.ini bevat 1 apparaat, meer dan de lijst nu heeft." }
        ]
    }

    function test_keptListTextOfOneDevice(row) {
        var text = StoreNotice.keptListText(AppStyle, "/d/Teich.ini", "/d/Teich (kept 2026-12-16).ini", 1, row.language,
                                            0, ["Koi"])
        compare(text.substring(0, row.text.length), row.text)
    }

    function test_keptListText(row) {
        compare(StoreNotice.keptListText(AppStyle, row.path, row.copy, row.devices, row.language, row.listDevices,
                                         row.differing), row.text)
    }

    // A device name of a list file goes into the notice as it stands: markup in it is no
    // markup (line breaks of it break no line).
    function test_keptListNoticeShowsNamesAsTheyStand() {
        var shell = testShell.create(false)
        verify(shell !== null)
        AppStyle.language = 1
        var popup = shell.shellItems.keptListPopup
        var lines = function(name) {
            shell.shellPopups().listFileKept("Pond", "/d/Pond.ini", "/d/Pond (kept 2026-12-16).ini", 1, 0, [name])
            tryCompare(popup, "opened", true, 30000)
            var shown = Taps.itemWithText(popup.contentItem, popup.message)
            verify(shown !== null, "the notice shows its words")
            verify(popup.message.indexOf(name) >= 0)
            var count = shown.lineCount
            popup.close()
            tryCompare(popup, "visible", false)
            return count
        }
        var plain = lines("Koi")
        verify(lines("<br><br><br><br><br><br>") <= plain + 1, "no line broken by the name")
    }

    // A Wi-Fi profile the controller does not save is said in words.
    function test_wlanProfileText_data() {
        return [
            { tag: "too long", reason: "tooLong", language: 1,
              text: "Wi-Fi profile not saved or not shown: the network name (at most 32 bytes) or the password (at most 64 characters) is too long." },
            { tag: "list full", reason: "tooMany", language: 0,
              text: "WLAN-Profil nicht gespeichert: die Profilliste ist voll. Bitte zuerst ein Profil löschen." }
        ]
    }

    function test_wlanProfileText(row) {
        compare(StoreNotice.wlanProfileText(AppStyle, row.reason, row.language), row.text)
    }

    function test_refusedWlanProfileIsShown() {
        var shell = testShell.create(false)
        AppStyle.language = 3
        var popup = shell.shellItems.storeNoticePopup
        shell.controller.saveWlanSettings("Pond", "p".repeat(65), 2, 0)
        tryCompare(popup, "opened", true, 30000)
        var text = "Profil Wi-Fi non enregistré ou non affiché : le nom du réseau (32 octets au plus) ou le mot de passe (64 caractères au plus) est trop long."
        compare(popup.message, text)
        verify(Taps.itemWithText(popup.contentItem, text) !== null)
        Taps.tapText(testCase, shell, popup.contentItem, "OK")
        tryCompare(popup, "visible", false)
    }

    function test_damagedListIsToldOnceAndWhatCanBeReadIsListed() {
        var port = simHarness.start(1)[0]
        var path = simHarness.settingsStoreFile("OrvaneApp")
        var damaged = "[AppSetting]\nSprache=1\n[Broken\n[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n"
                + "1\\portnummer=" + port + "\nsize=1\n"
        verify(simHarness.writeFile(path, damaged))

        var shell = testShell.create(true)
        verify(shell !== null)
        var popup = shell.shellItems.storeNoticePopup
        tryCompare(popup, "opened", true, 30000)
        var text = "The saved device list could not be read completely: " + path
                + ". What could be read is shown, and changes are saved again. The file as it was is kept in "
                + path + ".damaged."
        compare(popup.message, text)
        verify(Taps.itemWithText(popup.contentItem, text) !== null, "the notice shows its words")
        compare(simHarness.readFile(path + ".damaged"), damaged)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem).save(screenshotDir + "/notice_damaged_store.png")

        Taps.tapText(testCase, shell, popup.contentItem, "OK")
        tryCompare(popup, "visible", false)

        // the device of the damaged file is listed
        tryVerify(function() { return Taps.itemWithText(shell.contentItem, "Koi") !== null }, 30000,
                  "the overview lists Koi")
        verify(!popup.opened)
    }

    // A first start without a store beside a list file of two devices: the shell says
    // where the list is and loads it with the notice's button.
    function test_keptListIsLoadedByItsButton() {
        var ports = simHarness.start(2)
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

        var shell = testShell.create(true)
        verify(shell !== null)
        var popup = shell.shellItems.keptListPopup
        tryCompare(popup, "opened", true, 30000)
        // (no store, no language chosen: German)
        var copy = keptCopyOf(folder, "Default")
        var text = "Die Listendatei " + list + " enthält 2 Geräte, mehr als die Liste jetzt hat. Der Start hat sie nicht"
                + " überschrieben, und eine Kopie ist aufbewahrt in " + copy + ". „Liste laden“ lädt ihre Geräte in die Liste."
                + " Die Kopie ist eine eigene Listendatei: der Listenimport („Import“) bietet sie an, solange es sie gibt."
                + " Geräte, die der Liste fehlen oder in ihr anders stehen: Koi, Shed."
        compare(popup.message, text)
        verify(Taps.itemWithText(popup.contentItem, text) !== null, "the notice shows its words")
        compare(simHarness.readFile(copy), listText)
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem).save(screenshotDir + "/notice_kept_list.png")

        Taps.tapText(testCase, shell, popup.contentItem, "Liste laden")
        tryCompare(popup, "visible", false)
        tryVerify(function() { return Taps.itemWithText(shell.contentItem, "Shed") !== null }, 30000,
                  "the overview lists the loaded devices")
        var stored = simHarness.readIni(store)
        compare(stored["DeviceSettingsArray/size"], "2")
        compare(stored["DeviceSettingsArray/1/name"], "Koi")
        compare(stored["DeviceSettingsArray/2/name"], "Shed")
        compare(simHarness.readFile(list), listText)
    }

    // The extended layout names its list "Pond" as its overview opens, over a store of
    // NUL bytes: Pond.ini keeps its two devices, its copy is told, and after "OK" the
    // copy is loaded from the list import by taps.
    function test_namedListOfTheExtendedLayoutIsKept() {
        var ports = simHarness.start(2)
        // the shell's own settings: the extended layout, the list "Pond"
        var shell = testShell.create(false)
        var own = shell.shellItems.appSettings
        own.ansicht = 1
        own.setValue("ansicht", 1)
        own.listName = "Pond"
        own.setValue("listName", "Pond")
        own.sync()
        testShell.destroyShell()

        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var list = folder + "/Pond.ini"
        var listText = "[AppSetting]\nListname=Pond\n\n[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n1\\portnummer=" + ports[0] + "\n"
                + "2\\deviceIsActive=1\n2\\ipaddress=127.0.0.1\n2\\name=Shed\n2\\pin=4321\n2\\portnummer=" + ports[1] + "\n"
                + "size=2\n"
        verify(simHarness.writeFile(list, listText))
        var store = simHarness.settingsStoreFile("OrvaneApp")
        verify(simHarness.writeFile(store, "\u0000".repeat(400)))

        shell = testShell.create(true)
        verify(shell !== null)
        var kept = shell.shellItems.keptListPopup
        tryCompare(kept, "opened", true, 30000)
        compare(shell.currentScreen, "ExtendedDeviceOverview.qml")
        var copy = keptCopyOf(folder, "Pond")
        var text = "Die Listendatei " + list + " enthält 2 Geräte, mehr als die Liste jetzt hat. Der Start hat sie nicht"
                + " überschrieben, und eine Kopie ist aufbewahrt in " + copy + ". „Liste laden“ lädt ihre Geräte in die Liste."
                + " Die Kopie ist eine eigene Listendatei: der Listenimport („Import“) bietet sie an, solange es sie gibt."
                + " Geräte, die der Liste fehlen oder in ihr anders stehen: Koi, Shed."
        compare(kept.message.substring(kept.message.length - text.length), text)
        verify(Taps.itemWithText(kept.contentItem, kept.message) !== null, "the notice shows its words")
        compare(simHarness.readFile(list), listText)
        compare(simHarness.readFile(copy), listText)

        // one notice says the damaged store and the kept list: "OK", not "Liste laden"
        var damaged = shell.shellItems.storeNoticePopup
        verify(kept.message.indexOf(store) >= 0, kept.message)
        verify(!damaged.opened, "one notice")
        Taps.tapText(testCase, shell, kept.contentItem, "OK")
        tryCompare(kept, "visible", false)
        verify(!damaged.opened, "one notice")
        compare(simHarness.readFile(list), listText)

        // the list import, from the overview's title, offers the copy by its name
        var title = Taps.itemWithText(shell.contentItem, "Pond")
        verify(title !== null, "the overview's title names the list")
        mouseClick(title)
        var popup = shell.shellItems.importPopup
        tryCompare(popup, "opened", true, 30000)
        var copyName = copy.substring(folder.length + 1)
        tryVerify(function() { return Taps.itemWithText(popup.contentItem, copyName) !== null }, 30000,
                  "the import offers the kept copy")
        var row = Taps.itemWithText(popup.contentItem, copyName)
        verify(row.parent.width >= Taps.fingerSize && row.parent.height >= Taps.fingerSize)
        mouseClick(row.parent)
        tryCompare(popup, "visible", false)
        tryVerify(function() { return Taps.itemWithText(shell.contentItem, "Shed") !== null }, 30000,
                  "the overview lists the loaded devices")
        var stored = simHarness.readIni(store)
        compare(stored["DeviceSettingsArray/size"], "2")
        compare(stored["DeviceSettingsArray/1/name"], "Koi")
        compare(stored["DeviceSettingsArray/2/portnummer"], String(ports[1]))
        compare(testShell.savedDeviceNames(), ["Koi", "Shed"])

        own = shell.shellItems.appSettings
        own.ansicht = 0
        own.setValue("ansicht", 0)
        own.listName = "default"
        own.setValue("listName", "default")
        own.sync()
    }

    // The standard overview, the list "Teich" in use, and a crash left the store at no
    // byte; Default.ini holds an older list. One notice names Teich.ini and its devices,
    // and its button puts them on the overview.
    function test_listInUseOfALostStoreIsLoadedByTheNotice() {
        var ports = simHarness.start(2)
        var shell = testShell.create(false)
        var own = shell.shellItems.appSettings
        own.ansicht = 0
        own.setValue("ansicht", 0)
        own.listName = "Teich"
        own.setValue("listName", "Teich")
        own.sync()
        testShell.destroyShell()

        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var older = "[DeviceSettingsArray]\n1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Old\n"
                + "1\\pin=1234\n1\\portnummer=" + ports[0] + "\nsize=1\n"
        verify(simHarness.writeFile(folder + "/Default.ini", older))
        var list = folder + "/Teich.ini"
        var listText = "[AppSetting]\nListname=Teich\n\n[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n1\\portnummer=" + ports[0] + "\n"
                + "2\\deviceIsActive=1\n2\\ipaddress=127.0.0.1\n2\\name=Shed\n2\\pin=1234\n2\\portnummer=" + ports[1] + "\n"
                + "size=2\n"
        verify(simHarness.writeFile(list, listText))
        var store = simHarness.settingsStoreFile("OrvaneApp")
        verify(simHarness.writeFile(store, ""))

        shell = testShell.create(true)
        verify(shell !== null)
        var kept = shell.shellItems.keptListPopup
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(kept, "opened", true, 30000)
        compare(shell.currentScreen, "DeviceOverview.qml")
        verify(kept.message.indexOf(list + " enthält 2 Geräte") >= 0, kept.message)
        verify(kept.message.indexOf("Koi, Shed") >= 0, kept.message)
        verify(kept.message.indexOf("Default.ini") < 0, kept.message)
        verify(Taps.itemWithText(kept.contentItem, kept.message) !== null, "the notice shows its words")
        verify(!notice.opened, "one notice")
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem).save(screenshotDir + "/notice_lost_store_named_list.png")

        Taps.tapText(testCase, shell, kept.contentItem, "Liste laden")
        tryCompare(kept, "visible", false)
        tryVerify(function() { return Taps.itemWithText(shell.contentItem, "Shed") !== null }, 30000,
                  "the overview lists Teich's devices")
        verify(Taps.itemWithText(shell.contentItem, "Koi") !== null)
        verify(Taps.itemWithText(shell.contentItem, "Old") === null)
        verify(!notice.opened && !kept.opened, "nothing more is said")
        var stored = simHarness.readIni(store)
        compare(stored["DeviceSettingsArray/size"], "2")
        compare(stored["DeviceSettingsArray/2/portnummer"], String(ports[1]))
        compare(stored["AppSetting/Listname"], "Teich")
        compare(simHarness.readFile(folder + "/Default.ini"), older)
        compare(shell.shellItems.appSettings.listName, "Teich")
        wait(300)
        grabImage(shell.contentItem).save(screenshotDir + "/overview_lost_store_named_list_loaded.png")

        own = shell.shellItems.appSettings
        own.listName = "default"
        own.setValue("listName", "default")
        own.sync()
    }

    // The list "Teich" in use and its store lost at a start while a copy of Teich.ini's very
    // bytes is kept already: after a loss whose notice loaded it (the application closed
    // with no change since), last week, or by an earlier version (offered at this start
    // under a list file's name). The notice names Teich.ini all the same, and
    // its button puts its devices on the overview; each device is then polled at its
    // port with its PIN.
    function test_listInUseIsNamedWhateverCopiesExist_data() {
        return [ { tag: "lost twice, loaded between", lossesBefore: 1, copyDaysAgo: -1, oldCopy: false },
                 { tag: "beside last week's copy", lossesBefore: 0, copyDaysAgo: 7, oldCopy: false },
                 { tag: "beside an earlier version's kept list", lossesBefore: 0, copyDaysAgo: -1, oldCopy: true } ]
    }

    function test_listInUseIsNamedWhateverCopiesExist(row) {
        var ports = simHarness.start(2, "2468")
        simHarness.setPin(1, "1357")
        var shell = testShell.create(false)
        var own = shell.shellItems.appSettings
        own.ansicht = 0
        own.setValue("ansicht", 0)
        own.listName = "Teich"
        own.setValue("listName", "Teich")
        own.sync()
        testShell.destroyShell()

        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        var list = folder + "/Teich.ini"
        var listText = "[AppSetting]\nListname=Teich\n\n[DeviceSettingsArray]\n"
                + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=2468\n1\\portnummer=" + ports[0] + "\n"
                + "2\\deviceIsActive=1\n2\\ipaddress=127.0.0.1\n2\\name=Shed\n2\\pin=1357\n2\\portnummer=" + ports[1] + "\n"
                + "size=2\n"
        verify(simHarness.writeFile(list, listText))
        if (row.copyDaysAgo >= 0) {
            var day = new Date()
            day.setDate(day.getDate() - row.copyDaysAgo)
            verify(simHarness.writeFile(folder + "/Teich (kept " + Qt.formatDate(day, "yyyy-MM-dd") + ").ini", listText))
        }
        if (row.oldCopy)
            verify(simHarness.writeFile(list + ".kept", listText))
        var store = simHarness.settingsStoreFile("OrvaneApp")

        for (var start = 0; start <= row.lossesBefore; ++start) {
            verify(simHarness.writeFile(store, ""))
            shell = testShell.create(true)
            verify(shell !== null)
            var kept = shell.shellItems.keptListPopup
            var notice = shell.shellItems.storeNoticePopup
            tryCompare(kept, "opened", true, 30000)
            compare(shell.currentScreen, "DeviceOverview.qml")
            verify(kept.message.indexOf(list + " enthält 2 Geräte") >= 0, kept.message)
            verify(kept.message.indexOf("Koi, Shed") >= 0, kept.message)
            verify(!notice.opened, "one notice")
            verify(Taps.itemWithText(kept.contentItem, "Liste laden") !== null, "the notice offers to load the list")
            if (start === row.lossesBefore)
                verify(simHarness.setFirstCycleDelay(shell.controller, 500))
            Taps.tapText(testCase, shell, kept.contentItem, "Liste laden")
            tryCompare(kept, "visible", false)
            tryVerify(function() { return Taps.itemWithText(shell.contentItem, "Shed") !== null }, 30000,
                      "the overview lists Teich's devices")
            verify(Taps.itemWithText(shell.contentItem, "Koi") !== null)
            verify(!notice.opened && !kept.opened, "nothing more is said")
            var stored = simHarness.readIni(store)
            compare(stored["DeviceSettingsArray/size"], "2")
            compare(stored["DeviceSettingsArray/1/portnummer"], String(ports[0]))
            compare(stored["DeviceSettingsArray/2/portnummer"], String(ports[1]))
            compare(simHarness.readFile(list), listText)
            if (start < row.lossesBefore)
                testShell.destroyShell()   // closed with no change
        }
        // each device is asked at its port with its PIN
        var askedWith = function(i, pin) {
            var requests = simHarness.requests(i)
            for (var r = 0; r < requests.length; ++r) {
                if (requests[r].indexOf(pin) >= 0)
                    return true
            }
            return false
        }
        tryVerify(function() { return askedWith(0, "2468") && askedWith(1, "1357") }, 60000,
                  "Koi and Shed polled with their PINs")
        // one copy of Teich.ini's bytes, not two
        var copies = simHarness.fileNames(folder).filter(function(name) {
            return name.indexOf("Teich (kept ") === 0 && simHarness.readFile(folder + "/" + name) === listText
        })
        compare(copies.length, 1)

        own = shell.shellItems.appSettings
        own.listName = "default"
        own.setValue("listName", "default")
        own.sync()
    }

    // A full disk: the device added is not written. The shell says that saving failed
    // (not that the list is damaged), and once there is space the next change saves
    // the whole list.
    function test_failedSaveIsToldAsSuch() {
        var shell = testShell.create(false)
        verify(shell !== null)
        AppStyle.language = 1
        var popup = shell.shellItems.storeNoticePopup
        var path = simHarness.settingsStoreFile("OrvaneApp")
        var before = Number(simHarness.readIni(path)["DeviceSettingsArray/size"] || 0)   // an earlier test's devices
        verify(simHarness.limitFileSize(16))
        shell.controller.addDeviceToSettings("192.168.1.30", "Shed", "", "30000", "1234", false, false, "")
        simHarness.fileSizeUnlimited()
        tryCompare(popup, "opened", true, 30000)
        var text = "The device list could not be saved: " + path + ". Perhaps the disk is full. The changes stay in use"
                + " and are saved again with the next change; until then they are lost when the application is closed."
        compare(popup.message, text)
        verify(Taps.itemWithText(popup.contentItem, text) !== null, "the notice shows its words")
        wait(300)   // the popup's opening ends before the screenshot
        grabImage(shell.contentItem).save(screenshotDir + "/notice_save_failed.png")
        Taps.tapText(testCase, shell, popup.contentItem, "OK")
        tryCompare(popup, "visible", false)

        shell.controller.addDeviceToSettings("192.168.1.31", "Well", "", "30000", "1234", false, false, "")
        var stored = simHarness.readIni(path)
        compare(stored["DeviceSettingsArray/size"], String(before + 2))
        compare(stored["DeviceSettingsArray/" + (before + 1) + "/name"], "Shed")
        compare(stored["DeviceSettingsArray/" + (before + 2) + "/name"], "Well")
        wait(50)
        verify(!popup.opened, "told once, nothing said of damage")
    }
}
