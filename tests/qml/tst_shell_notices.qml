import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// Stored data the controller could not use is told to the user in the current language.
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
        tryCompare(popup, "opened", false)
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
}
