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
