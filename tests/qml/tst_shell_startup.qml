import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.settings
import "qrc:/controls"
import "qrc:/AppStyle.js" as AppStyle

// What the shell leaves for later to show its first frame sooner: popups build their
// content when they first open, and still show what was set before; the screen the
// application starts with builds its rows right after the window's first frame, every
// later screen at once; a spinner builds its dots when it first runs and keeps them.
TestCase {
    id: testCase

    name: "ShellStartup"
    when: windowShown
    width: 480
    height: 800

    TestShell { id: testShell }

    // the shell's own settings, as the next shell reads them
    Settings { id: storedSettings }

    property var shell: null

    Component {
        id: spinner

        CustomBusyIndicatorStyle {
            width: 120
            height: 120
            running: false
        }
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // Depth-first search through children, data and content items.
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

    function progressBarOf(popup) {
        return findItem(popup.contentItem, function (it) {
            return it.from !== undefined && it.to !== undefined && it.position !== undefined })
    }

    function textsOf(popup) {
        var texts = []
        findItem(popup.contentItem, function (it) {
            if (it.text !== undefined && it.font !== undefined && it.horizontalAlignment !== undefined
                    && it.contentWidth !== undefined)
                texts.push(it.text)
            return false
        })
        return texts
    }

    function titleOf(window) {
        return findItem(window.shellItems.titleArea, function (it) {
            return it.fontSizeMode !== undefined && it.text !== undefined })
    }

    // The title is made once the top bar has given it room: it then fills its area less
    // a margin of 5 % of the bar's height, shows the shell's title text and follows it,
    // and a title too long for the bar is shrunk and cut to fit its width.
    function test_titleMadeAtItsFinalSize() {
        shell = testShell.create(true)
        var area = shell.shellItems.titleArea
        tryVerify(function() { return titleOf(shell) !== null }, 5000)
        var title = titleOf(shell)
        compare(title.text, shell.devicesText)
        compare(title.text, AppStyle.str_Uebersicht[AppStyle.language])
        var m = area.height * 0.05
        var at = title.mapToItem(area, 0, 0)
        fuzzyCompare(at.x, m, 0.01)
        fuzzyCompare(at.y, m, 0.01)
        fuzzyCompare(title.width, area.width - 2 * m, 0.01)
        fuzzyCompare(title.height, area.height - 2 * m, 0.01)
        compare(title.font.pixelSize, Math.round(area.height / 2))
        verify(title.contentWidth <= title.width + 0.5)
        shell.devicesText = "Sim 2"
        compare(title.text, "Sim 2")
        shell.devicesText = "Teich hinter dem Haus mit dem neuen Filter und der zweiten Pumpe"
        compare(title.text, shell.devicesText)
        verify(title.contentWidth <= title.width + 0.5)
        verify(title.contentHeight <= title.height + 0.5)
    }

    // The bar buttons sit at the bars' ends, within their margins of 5 % of the bar's
    // height, and in the middle of their bar's height.
    function test_barButtonsAtTheBarsEnds() {
        shell = testShell.create(false)
        var items = shell.shellItems
        tryVerify(function() { return titleOf(shell) !== null }, 5000)
        var top = shell.sharedToolBarHeight
        var bottom = shell.logoheight
        var bottomY = shell.height - bottom
        function box(item) {
            var p = item.mapToItem(shell.contentItem, 0, 0)
            return { left: p.x, right: p.x + item.width, middle: p.y + item.height / 2 }
        }
        fuzzyCompare(box(items.backButton).left, top * 0.05, 0.5)
        fuzzyCompare(box(items.settingsButton).right, shell.width - top * 0.05, 0.5)
        fuzzyCompare(box(items.homeButton).left, bottom * 0.05, 0.5)
        fuzzyCompare(box(items.refreshButton).right, shell.width - bottom * 0.05, 0.5)
        verify(box(items.appInfoButton).right <= box(items.settingsButton).left)
        verify(box(items.sonderInfoButton).right <= box(items.appInfoButton).left)
        verify(box(items.alleFeederAusButton).right <= box(items.refreshButton).left)
        var topRow = ["backButton", "sonderInfoButton", "appInfoButton", "settingsButton"]
        for (var i = 0; i < topRow.length; ++i)
            fuzzyCompare(box(items[topRow[i]]).middle, top / 2, 0.6, topRow[i])
        var bottomRow = ["homeButton", "recordingButton", "alleFeederAusButton", "refreshButton"]
        for (var j = 0; j < bottomRow.length; ++j)
            fuzzyCompare(box(items[bottomRow[j]]).middle, bottomY + bottom / 2, 0.6, bottomRow[j])
    }

    // The read-out figures set by name before the popup was ever opened show when it
    // opens, and it follows them afterwards.
    function test_readoutFiguresSetBeforeTheFirstOpen() {
        shell = testShell.create(false)
        var items = shell.shellItems
        var popup = items.readoutStatusPopup
        verify(progressBarOf(popup) === null, "nothing built before the first open")
        items.saveDataProgressbarId.value = 40
        items.readoutFortschrittText.text = "40 %"
        items.readoutStatusfortschrittText.text = "3 min"
        popup.open()
        tryCompare(popup, "opened", true)
        var bar = progressBarOf(popup)
        verify(bar !== null)
        compare([bar.from, bar.to, bar.value], [0, 100, 40])
        verify(textsOf(popup).indexOf("40 %") >= 0)
        verify(textsOf(popup).indexOf("3 min") >= 0)
        items.saveDataProgressbarId.value = 75
        items.readoutFortschrittText.text = "75 %"
        compare(bar.value, 75)
        verify(textsOf(popup).indexOf("75 %") >= 0)
        // back closes it and leaves the read-out window
        shell.closeQMLPopUp()
        tryCompare(popup, "visible", false)
    }

    // The hold popup, built at its first open, shows the hold counter over 40.
    function test_holdPopupShowsTheCounter() {
        shell = testShell.create(false)
        var popup = shell.shellItems.buttonDelayPopup
        verify(progressBarOf(popup) === null, "nothing built before the first open")
        shell.delayButtonBorder = 10
        popup.open()
        tryCompare(popup, "opened", true)
        var bar = progressBarOf(popup)
        verify(bar !== null)
        compare(bar.value, 0.25)
        shell.delayButtonBorder = 30
        compare(bar.value, 0.75)
        popup.close()
        tryCompare(popup, "visible", false)
        // opened again: the same content, still following
        shell.delayButtonBorder = 20
        popup.open()
        tryCompare(popup, "opened", true)
        compare(progressBarOf(popup), bar)
        compare(bar.value, 0.5)
        popup.close()
    }

    // The start-up overview, in both layouts: its model is complete when the shell is
    // created, its rows come right after the window's first frame; an overview shown
    // later has its rows at once.
    function test_startScreenRowsAfterTheFirstFrame_data() {
        return [ { tag: "standard", ansicht: 0, file: "DeviceOverview.qml" },
                 { tag: "extended", ansicht: 1, file: "ExtendedDeviceOverview.qml" } ]
    }
    function test_startScreenRowsAfterTheFirstFrame(data) {
        var ports = simHarness.start(3)
        shell = testShell.create(false)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        // off Windows the layout at start comes from the shell's own settings
        shell.shellItems.appSettings.ansicht = data.ansicht
        // the settings object stores a change a moment later
        tryVerify(function() { return Number(storedSettings.value("ansicht", 0)) === data.ansicht }, 5000)
        testShell.destroyShell()
        shell = testShell.create(true)
        compare(shell.firstFrameShown, false)
        var screen = shell.shellStack.currentItem
        compare(shell.currentScreen, Qt.platform.os === "windows" ? shell.currentScreen : data.file)
        // the rows' records and their delegates come after the first frame
        compare(screen.overviewModel.count, 0)
        compare(screen.overviewList.count, 0)
        tryCompare(shell, "firstFrameShown", true, 10000)
        tryCompare(screen.overviewModel, "count", 3, 10000)
        tryCompare(screen.overviewList, "count", 3, 10000)
        tryVerify(function() { return screen.overviewList.itemAtIndex(2) !== null }, 10000)
        compare(screen.overviewList.itemAtIndex(2).deviceName, "Sim 3")
        // standard rows take their cells' type sizes from the search made once for all
        if (data.ansicht === 0) {
            verify(screen.overviewList.itemAtIndex(2).quarterCeiling >= 1)
            verify(screen.overviewList.itemAtIndex(2).halfCeiling > screen.overviewList.itemAtIndex(2).quarterCeiling)
        }
        compare(screen.overviewList.contentY, 0)
        // shown again later: rows at once
        shell.showScreen("overview")
        screen = shell.shellStack.currentItem
        compare(screen.overviewModel.count, 3)
        compare(screen.overviewList.count, 3)
        shell.shellItems.appSettings.ansicht = 0
        testShell.removeAllDevices()
    }

    function dotsOf(item) {
        var dots = []
        findItem(item, function (it) {
            if (it.radius !== undefined && it.radius > 0 && it.width === it.height)
                dots.push(it)
            return false
        })
        return dots
    }

    // A spinner that never ran has no dots; once it ran it keeps them, so it fades out.
    function test_spinnerDotsFromItsFirstRun() {
        var s = createTemporaryObject(spinner, testCase)
        compare(dotsOf(s.contentItem).length, 0)
        s.running = true
        var dots = dotsOf(s.contentItem)
        compare(dots.length, 8)
        var ring = dots[0].parent
        tryCompare(ring, "opacity", 1, 2000)
        s.running = false
        compare(dotsOf(s.contentItem).length, 8)
        tryCompare(ring, "opacity", 0, 2000)
        s.running = true
        compare(dotsOf(s.contentItem)[0].parent, ring)
        tryCompare(ring, "opacity", 1, 2000)
    }
}
