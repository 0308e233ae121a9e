import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "places.js" as Places

// The list import keeps its list and its button in place when it says why it refused a
// file: reached by taps from the app settings, a tap on a damaged list file brings the
// refusal, and every item of the popup outside it lies where it lay before, at its size
// (the list keeps every row it showed).
TestCase {
    id: testCase

    name: "ListsStatusRoom"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property string folder: ""
    property var created: []

    function init() {
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        folder = String(shell.writeable_path)
        created = []
    }

    function cleanup() {
        for (var i = 0; i < created.length; ++i)
            simHarness.removeFile(folder + created[i])
        testShell.destroyShell()
        simHarness.stopAll()
        shell = null
    }

    // A damaged list file (a NUL byte) among enough list files to fill the list.
    function test_refusalMovesNoRow() {
        for (var n = 0; n < 10; ++n) {
            shell.controller.exportSetting("Liste" + n)
            created.push("Liste" + n + ".ini")
        }
        verify(simHarness.writeFile(folder + "Kaputt.ini", "[a]\nb=\u0000\n"))
        created.push("Kaputt.ini")
        shell.appSettingsPopup.open()
        shell.appSettingsItemClicked(0)
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps")
        mouseClick(Taps.findNamed(shell.shellStack.currentItem, "importButton"))
        var popup = shell.shellItems.importPopup
        tryCompare(popup, "opened", true)
        tryCompare(popup.files, "status", FolderListModel.Ready)
        var list = Taps.findNamed(popup.contentItem, "listFileList")
        tryVerify(function () { return list.count >= 11 }, 5000, "the files listed")
        var row = Taps.itemWithText(list, "Kaputt.ini")
        verify(row !== null, "the damaged file's row")
        row = row.parent
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, row, look) }, 20000, "the row takes taps")
        var refusal = Taps.findNamed(popup.contentItem, "listRefusal")
        // (the rows themselves are made anew: the popup reads the folder again after a
        // refused file; the list's own place tells whether a row is cut away)
        var skip = function (it) { return it === refusal || it === list.contentItem }
        tryVerify(function () { return !Places.any(popup.contentItem, isPolishScheduled) }, 5000, "laid out")
        var before = Places.look(popup.contentItem, skip)
        compare(Places.names(before, ["listFileList", "newListButton"]), [], "compared")
        verify(list.contentHeight > list.height, "the rows fill the list")
        mouseClick(row)
        tryCompare(refusal, "visible", true, 5000)
        compare(refusal.text, AppStyle.str_ListeNichtLesbar[0])
        compare(popup.opened, true)
        tryVerify(function () { return popup.files.status === FolderListModel.Ready && list.count >= 11 }, 5000,
                  "the files listed again")
        tryVerify(function () { return !Places.any(popup.contentItem, isPolishScheduled) }, 5000, "laid out")
        compare(Places.moved(before, Places.look(popup.contentItem, skip)), [], "nothing moved with the refusal")
        compare(Places.under(popup.contentItem, refusal, Taps.meetsPresses), [], "nothing that takes taps under it")
    }
}
