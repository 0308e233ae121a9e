import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "noticefit.js" as NoticeFit

// Stored data the controller could not use is told to the user in the current language,
// in a notice that shows every line of it (scrolling when they are many) below the top bar
// and above its buttons.
TestCase {
    id: testCase
    name: "ShellNotices"
    when: windowShown

    TestShell { id: testShell }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function test_unopenedSecretsAndSkippedFilesAreShown() {
        var shell = testShell.create(false)
        var popup = shell.shellItems.storeNoticePopup
        verify(!popup.opened)
        AppStyle.language = 1
        // nothing to tell: no popup
        shell.controller.storedSecretsUnreadable("pin", 0)
        verify(!popup.opened)
        shell.controller.storedSecretsUnreadable("pin", 2)
        tryCompare(popup, "opened", true)
        compare(popup.message, "2 saved PIN(s) could not be opened. They are kept as stored; please enter the PIN again.")
        // a second message while it is open is added below
        shell.controller.deviceFileSkipped("A/B", "backup", "invalidCharacters")
        compare(popup.message, "2 saved PIN(s) could not be opened. They are kept as stored; please enter the PIN again.\n\n"
                + "The settings of \u201cA/B\u201d were not backed up: no file can be written under this name.")
        shell.closeQMLPopUp()
        // (a style whose popups fade out keeps it visible a moment longer)
        tryCompare(popup, "visible", false)
        compare(popup.message, "")
        AppStyle.language = 5
        shell.controller.storedSecretsUnreadable("wlanPassword", 1)
        tryCompare(popup, "opened", true)
        compare(popup.message, "1 opgeslagen wifi-wachtwoord(en) konden niet worden geopend. Ze blijven ongewijzigd bewaard; voer ze opnieuw in.")
        popup.close()
        shell.controller.deviceFileSkipped("Teich", "recording", "unwritable")
        tryCompare(popup, "opened", true)
        compare(popup.message, "\u201cTeich\u201d wordt niet opgenomen: onder deze naam kan geen bestand worden geschreven.")
        // the recording leaves a file to the read-out that writes it
        popup.close()
        AppStyle.language = 0
        shell.controller.deviceFileSkipped("Teich", "recording", "readout")
        tryCompare(popup, "opened", true)
        compare(popup.message, "\u201eTeich\u201c wird nicht aufgezeichnet: in diese Datei schreibt das laufende Auslesen. "
                + "Bitte die Aufzeichnung nach dem Auslesen neu starten oder einen anderen Ordner wählen.")
        // the nightly backup of a device that has not answered since the start
        popup.close()
        tryCompare(popup, "visible", false)
        shell.controller.deviceFileSkipped("Teich", "backup", "notRead")
        tryCompare(popup, "opened", true)
        compare(popup.message, "Die Einstellungen von \u201eTeich\u201c wurden nicht gesichert: das Gerät hat noch nicht "
                + "geantwortet, es wurde nichts gespeichert.")
        // the settings file screen's export says it in its own popup: no notice
        popup.close()
        tryCompare(popup, "visible", false)
        shell.controller.deviceFileSkipped("Teich", "settingsFile", "notRead")
        verify(!popup.visible && popup.message === "", popup.message)
    }

    // A recording whose folder was removed: the shell says so once, in the current
    // language, and once more when the folder is back, with the lines that were lost.
    function test_recordingThatCannotWriteIsShownOncePerOutage() {
        var shell = testShell.create(false)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        var popup = shell.shellItems.storeNoticePopup
        var folder = simHarness.documentsPath() + "/Aufzeichnung"
        verify(simHarness.makeFolder(folder))
        AppStyle.language = 3
        shell.controller.startRecording("file://" + folder, 3600)
        verify(simHarness.fileExists(folder + "/Sim 1.csv"))
        verify(!popup.visible)

        verify(simHarness.renameFile(folder, folder + " weg"))
        shell.controller.recordingTimerTimeout()
        tryCompare(popup, "opened", true)
        compare(popup.message, "Le dossier de l'enregistrement n'existe plus. Des valeurs sont perdues jusqu'à son retour.")
        shell.closeQMLPopUp()
        tryCompare(popup, "visible", false)
        // the same outage is not told again
        shell.controller.recordingTimerTimeout()
        verify(!popup.visible)

        AppStyle.language = 0
        verify(simHarness.renameFile(folder + " weg", folder))
        shell.controller.recordingTimerTimeout()
        tryCompare(popup, "opened", true)
        compare(popup.message, "Die Aufzeichnung schreibt wieder. 2 Zeile(n) konnten nicht geschrieben werden.")
        compare(simHarness.readFile(folder + "/Sim 1.csv").split("\n").length, 4)   // header, 2 lines, end
        shell.controller.stopRecording()
        shell.closeQMLPopUp()
        tryCompare(popup, "opened", false)

        // files that cannot be written (a full disk) have their own words
        AppStyle.language = 2
        shell.controller.recordingWriteFailed("unwritable")
        tryCompare(popup, "opened", true)
        compare(popup.message, "Bản ghi không thể ghi tệp (bộ nhớ đầy?). Các giá trị bị mất cho đến khi ghi được trở lại.")
    }

    // The shell's popups are made when one is first needed; a notice the controller gives
    // before that (at its start, say) is shown all the same.
    function popupLoader(shell) {
        var children = shell.contentItem.children
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            if (child.sourceComponent !== undefined && child.status !== undefined)
                return child
        }
        return null
    }

    function test_noticeBeforeThePopupsWereMade() {
        var shell = testShell.create(false)
        var loader = popupLoader(shell)
        verify(loader !== null)
        compare(loader.item, null)
        shell.controller.storedSecretsUnreadable("pin", 1)
        verify(loader.item !== null)
        tryCompare(shell.shellItems.storeNoticePopup, "opened", true)
        compare(shell.shellItems.storeNoticePopup.message,
                "1 gespeicherte PIN(s) konnten nicht geöffnet werden. Sie bleiben unverändert gespeichert; bitte die PIN neu eingeben.")
    }

    // The shown button that reads `label` in `popup` (its frame, which takes the tap).
    function button(popup, label) {
        var text = Taps.itemWithText(popup.contentItem, label)
        verify(text !== null, "shown: " + label)
        var frame = text.parent
        verify(frame.width >= Taps.fingerSize && frame.height >= Taps.fingerSize, label + " has a finger's size")
        return frame
    }

    function tapButton(shell, popup, label) {
        var b = button(popup, label)
        var state = {}
        tryVerify(function() { return Taps.tappable(shell, b, state) }, 20000, label + " takes a tap")
        mouseClick(b)
    }

    // `popup` shows its whole message below the top bar and above its buttons `labels`;
    // dragging the text up brings its last line into view. Saves a screenshot `shot`.
    function checkNoticeReadable(shell, popup, labels, shot) {
        tryCompare(popup, "opened", true, 30000)
        var text = Taps.itemWithText(popup.contentItem, popup.message)
        verify(text !== null, "the notice shows its words")
        var buttons = labels.map(function(label) { return button(popup, label) })
        waitForRendering(popup.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/" + shot + ".png")
        NoticeFit.checkReadable(testCase, shell, text, NoticeFit.rectOf(shell.shellItems.toolBarBorder, shell), buttons,
                                function() { return Taps.takesTaps(shell) }, shot)
        // every button is still where it was, in the window
        for (var i = 0; i < buttons.length; ++i)
            verify(NoticeFit.inside(NoticeFit.rectOf(buttons[i], shell), NoticeFit.windowRect(shell)), labels[i])
    }

    // Six lines at once, as a start with damaged stores gives them: the top bar and the
    // OK stay in sight, no line is drawn over them, every line can be brought into view,
    // and OK closes the notice.
    function test_sixLinesCanBeRead() {
        var shell = testShell.create(false)
        var popup = shell.shellItems.storeNoticePopup
        var c = shell.controller
        c.storedSecretsUnreadable("pin", 2)
        c.storedSecretsUnreadable("wlanPassword", 1)
        c.deviceFileSkipped("Teich am Gartenhaus", "backup", "invalidCharacters")
        c.deviceFileSkipped("Koi Becken", "recording", "unwritable")
        c.recordingWriteFailed("unwritable")
        c.settingsSaveFailed("deviceList", simHarness.documentsPath() + "/Orvane/Listen/Gartenteich mit Filteranlage.ini")
        tryCompare(popup, "opened", true, 30000)
        compare(popup.message.split("\n\n").length, 6, popup.message)
        checkNoticeReadable(shell, popup, ["OK"], "notice_six_lines_scrolled")
        tapButton(shell, popup, "OK")
        tryCompare(popup, "visible", false)
        compare(popup.message, "")
    }

    // The start's notice of a kept list file with more to say below it (a damaged store
    // before it): its first line stays below the top bar, the last above "Liste laden"
    // and OK.
    function test_keptListNoticeWithTwoParagraphsCanBeRead() {
        var shell = testShell.create(false)
        var c = shell.controller
        var folder = simHarness.documentsPath() + "/Orvane/Listen"
        c.storedSecretsUnreadable("pin", 3)
        c.settingsStoreDamaged("deviceList", folder + "/Gartenteich mit Filteranlage.ini",
                               folder + "/Gartenteich mit Filteranlage (damaged 2026-12-17).ini")
        c.listFileKept("Gartenteich mit Filteranlage", folder + "/Gartenteich mit Filteranlage.ini",
                       folder + "/Gartenteich mit Filteranlage (kept 2026-12-17).ini", 12, 9, ["Koi", "Teich 2", "Brunnen"])
        var kept = shell.shellItems.keptListPopup
        tryCompare(kept, "opened", true, 30000)
        verify(!shell.shellItems.storeNoticePopup.opened, "one notice")
        verify(kept.message.split("\n\n").length >= 2, kept.message)
        checkNoticeReadable(shell, kept, ["Liste laden", "OK"], "notice_kept_list_two_paragraphs")
    }

    // The kept list's button finds nothing to load: that is said in the store's notice,
    // and a start notice that comes while the kept list's notice closes goes there too.
    // The kept list's notice does not come back, with or without its button, and a
    // closing notice takes no line (styles whose popups fade out keep them visible then).
    function test_keptListButtonThatCannotLoad() {
        var shell = testShell.create(false)
        var c = shell.controller
        c.listFileKept("Default", "/d/Default.ini", "/d/Default (kept 2026-12-17).ini", 2, 1, [])
        var kept = shell.shellItems.keptListPopup
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(kept, "opened", true, 30000)
        tapButton(shell, kept, "Liste laden")
        c.storedSecretsUnreadable("pin", 1)
        tryCompare(notice, "opened", true, 30000)
        tryCompare(kept, "visible", false)
        compare(notice.message, tr("str_ListeNichtGeladen") + "\n\n"
                + "1 gespeicherte PIN(s) konnten nicht geöffnet werden. Sie bleiben unverändert gespeichert; bitte die PIN neu eingeben.")
        compare(kept.opened, false)
        compare(Taps.itemWithText(notice.contentItem, "Liste laden"), null)
        tapButton(shell, notice, "OK")
        tryCompare(notice, "visible", false)
        compare(kept.visible, false)
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    // The Wi-Fi form's notice with every word of the controller at once, in the shown
    // language: the top bar and the OK stay in sight, every line can be read.
    function test_wlanFormNoticeCanBeRead() {
        var shell = testShell.create(false)
        AppStyle.language = 3
        // the overview's gear menu, third entry
        shell.showScreen("overview")
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        shell.appSettingsItemClicked(2)
        compare(shell.currentScreen, "WlanConfig.qml")
        var form = shell.shellStack.currentItem
        var c = shell.controller
        c.emit_FalschesWlanNetzBeiKonfiguration()
        c.emit_MobileDatenAusschalten()
        c.emit_WlanNichtBereitIos()
        c.emit_WlanKonfigurationGesendet()
        var popup = form.noticePopup
        tryCompare(popup, "opened", true, 30000)
        compare(form.hinweisTextText, [tr("str_FalschesWlanNetz"), tr("str_BitteMobileDatenAusschalten"),
                                       tr("str_WlanNichtBereit"), tr("str_WLANEinstellungenGesendet")].join("\n\n"))
        var text = Taps.itemWithText(popup.contentItem, form.hinweisTextText)
        verify(text !== null, "the notice shows its words")
        var ok = Taps.itemWithText(popup.contentItem, form.okButtonText)
        verify(ok !== null, "shown: " + form.okButtonText)
        waitForRendering(popup.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/notice_wlan_form_all_words.png")
        NoticeFit.checkReadable(testCase, shell, text, NoticeFit.rectOf(shell.shellItems.toolBarBorder, shell), [ok],
                                function() { return Taps.takesTaps(shell) }, "Wi-Fi form")
        tapButton(shell, popup, form.okButtonText)
        tryCompare(popup, "visible", false)
    }

    // The add form's notice of a missing name says its words each time the save is
    // tapped without a name, not only the first time.
    function test_addFormNoticeSaysItsWordsEachTime() {
        var shell = testShell.create(false)
        shell.deleteDeviceButtonOpacity = 0
        shell.addDeviceButtonClicked(" ")
        compare(shell.currentScreen, "AddDevice.qml")
        var form = shell.shellStack.currentItem
        form.name = ""
        form.ipaddress = "10.0.0.1"
        var popup = Taps.findNamed(form, "deviceNameFehlerPopUp")
        verify(popup !== null)
        var save = Taps.findNamed(form, "addDeviceToAppButton")
        for (var round = 1; round <= 2; ++round) {
            var state = {}
            tryVerify(function() { return Taps.tappable(shell, save, state) }, 20000, "the save takes a tap")
            mouseClick(save)
            tryCompare(popup, "opened", true, 30000)
            verify(Taps.itemWithText(popup.contentItem, tr("str_BitteNamenVergebenSteuerung")) !== null,
                   "round " + round + ": the notice says " + JSON.stringify(popup.message))
            tapButton(shell, popup, tr("str_Ok"))
            tryCompare(popup, "visible", false)
        }
    }
}
