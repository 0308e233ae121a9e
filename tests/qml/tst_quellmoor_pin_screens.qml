import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// A filter saved with a wrong PIN, as the user meets it in the filter line's shell with
// the real controller and simulated devices: the overview's row and the filter's status
// screen say that the PIN is wrong, and the add form corrects it. The form has no edit
// and keeps names unique: the name of a saved filter asks whether to replace that
// filter's address, port and PIN; "Nein" changes nothing, "Ja" replaces them in the
// filter's place in the list, and the filter is asked with the new PIN. Every step is a
// tap on what the user sees.
TestCase {
    id: testCase

    name: "QuellmoorPinScreens"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null
    // the simulated filters' ports: "Teich A" (PIN 1234), "Teich B" (PIN 1234, saved
    // with 9999), a filter with PIN 5678 that no entry names yet
    property int portA: 0
    property int portB: 0
    property int portNew: 0
    property int portSilent: 0

    // "Teich B" never took its PIN in this run, so it has not said what it is: the question
    // says so plainly
    readonly property string question: "\u201ETeich B\u201C ist schon gespeichert, hat aber noch nicht gemeldet, "
                                       + "was für ein Gerät es ist \u2013 vielleicht ist es kein Filter.\n"
                                       + "Adresse, Port und PIN dieses Geräts ersetzen?"
    readonly property string statusNotice: "PIN falsch: der Filter lehnt die gespeicherte PIN ab.\n"
        + "Korrigieren: unter \u201EFilter hinzufügen\u201C den Namen dieses Filters mit der richtigen PIN eingeben."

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

    function screen() {
        return shell.shellStack.currentItem
    }

    // The shown item of the screen with exactly this text (not an input field).
    function shownText(text) {
        return findItem(screen(), function (it) {
            return it.text === text && it.cursorPosition === undefined && shown(it)
        })
    }

    // Taps what shows `text`, as a finger does: it must be big enough to hit.
    function tap(text) {
        tryVerify(testShell.settled, 30000)
        var item = shownText(text)
        verify(item !== null, "shown: " + JSON.stringify(text))
        verify(item.width >= 20 && item.height >= 10, text + " is " + item.width + " x " + item.height)
        mouseClick(item)
    }

    function part(name) {
        var found = findItem(screen(), function (it) { return it.objectName === name })
        verify(found !== null, name)
        return found
    }

    function typeInto(field, text) {
        tryVerify(testShell.settled, 30000)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function clearField(field) {
        tryVerify(testShell.settled, 30000)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Delete)
        compare(field.text, "")
    }

    // The saved entry of `name` as the controller hands it out.
    function savedEntry(name) {
        var entry = null
        var take = function (address, deviceName, dyndns, port, pin) {
            entry = { address: address, name: deviceName, dyndns: dyndns, port: port, pin: pin }
        }
        shell.controller.sendDeviceConnectionSettings.connect(take)
        shell.controller.showDeviceConnectionSettings(name)
        shell.controller.sendDeviceConnectionSettings.disconnect(take)
        return entry
    }

    function savedNames() {
        return testShell.savedDevices().map(function (d) { return d["devicename"] })
    }

    function rowLine(port, word) {
        return "127.0.0.1  Port " + port + "  \u2013  " + word
    }

    function shoot(fileName) {
        wait(300)   // the fades of the headline buttons end
        grabImage(shell.contentItem).save(screenshotDir + "/" + fileName + ".png")
    }

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 5000)
        var ports = simHarness.start(2, "1234", 1)
        compare(ports.length, 2)
        var other = simHarness.start(1, "5678", 1)
        compare(other.length, 1)
        portA = ports[0]
        portB = ports[1]
        portNew = other[0]
        portSilent = simHarness.closedPort()
        testShell.removeAllDevices()
        shell.controller.addDeviceToSettings("127.0.0.1", "Teich A", "", String(portA), "1234", false, false, "")
        shell.controller.addDeviceToSettings("127.0.0.1", "Teich B", "", String(portB), "9999", false, false, "")
        shell.controller.addDeviceToSettings("127.0.0.1", "Teich C", "", String(portSilent), "1234", false, false, "")
        compare(savedNames(), ["Teich A", "Teich B", "Teich C"])
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // The overview, asked afresh with the headline's left button, once "Teich B" has
    // refused its PIN.
    function openOverviewWithWrongPin() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function () { return simHarness.requests(1).length > 0 }, 30000, "Teich B asked")
        var wrong = rowLine(portB, "PIN falsch")
        tryVerify(function () { return shownText(wrong) !== null }, 60000, "shown: " + wrong)
        tryVerify(function () { return shownText(rowLine(portA, "antwortet")) !== null }, 60000, "Teich A answers")
    }

    // The overview's row and the status screen say it; the wait for the opened filter
    // ends with the refusal, not at the time-out of a silent one.
    function test_wrongPinIsSaid() {
        openOverviewWithWrongPin()
        verify(shownText(rowLine(portB, "wird abgefragt …")) === null)

        tap("Teich B")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tryVerify(function () { return shownText(testCase.statusNotice) !== null }, 30000,
                  "the status screen says it")
        // busy ends well before the 45 s a silent filter is given, and silence is not said
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 30000, "the wait ends")
        verify(shell.hauptmenuZeileText.indexOf("Keine Antwort vom Filter") < 0, shell.hauptmenuZeileText)

        // its manual control says why its buttons are shut: the PIN, not an unknown device
        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml")
        tryVerify(function () { return shownText("PIN falsch: der Filter lehnt die gespeicherte PIN ab.") !== null },
                  30000, "the manual control says the PIN")
        verify(shownText("Gerät noch nicht als Filter erkannt") === null)
        verify(!screen().actionsAllowed)
        shoot("quellmoor_filter_control_wrong_pin")
    }

    // The status screen of a filter that takes its PIN says nothing of it.
    function test_rightPinSaysNothing() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Teich A")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 30000, "Teich A answers")
        verify(shownText(testCase.statusNotice) === null)
        verify(!shown(part("pinNotice")))
    }

    // The filter named at the start ("--filter Teich B") says it too.
    function test_startFilterWithWrongPin() {
        testShell.destroyShell()
        shell = testShell.create(true, { startFilterName: "Teich B" })
        verify(shell !== null)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tryVerify(function () { return shownText(testCase.statusNotice) !== null }, 30000,
                  "the status screen says it")
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 30000, "the wait ends")
    }

    function enterReplacement() {
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        typeInto(part("nameField"), "Teich B")
        typeInto(part("addressField"), "127.0.0.1")
        clearField(part("portField"))
        typeInto(part("portField"), String(portNew))
        typeInto(part("pinField"), "5678")
    }

    // "Nein" changes nothing; "Ja" replaces address, port and PIN in the filter's place,
    // and the filter, asked with the new PIN, answers.
    function test_wrongPinCorrectedInTheAddForm() {
        openOverviewWithWrongPin()
        enterReplacement()
        tap("Speichern")
        tryVerify(function () { return shownText(testCase.question) !== null }, 5000, "the question")
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")

        tap("Nein")
        tryVerify(function () { return shownText(testCase.question) === null }, 5000, "the question closes")
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(savedNames(), ["Teich A", "Teich B", "Teich C"])
        compare(savedEntry("Teich B"), { address: "127.0.0.1", name: "Teich B", dyndns: "", port: String(portB),
                                         pin: "9999" })
        // the form keeps what was typed, and says nothing was refused
        compare(part("portField").text, String(portNew))
        compare(part("refusalText").text, "")
        // back on the overview the filter still refuses its PIN
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        mouseClick(shell.shellItems.homeButton)
        var wrong = rowLine(portB, "PIN falsch")
        tryVerify(function () { return shownText(wrong) !== null }, 60000, "still: " + wrong)
        compare(simHarness.requests(2).length, 0)

        // again, "Ja"
        enterReplacement()
        tap("Speichern")
        tryVerify(function () { return shownText(testCase.question) !== null }, 5000, "the question")
        tap("Ja")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        compare(savedNames(), ["Teich A", "Teich B", "Teich C"])
        compare(savedEntry("Teich B"), { address: "127.0.0.1", name: "Teich B", dyndns: "", port: String(portNew),
                                         pin: "5678" })
        compare(testShell.savedDevices()[1]["deviceisactive"], 1)
        // the filter is asked with the new PIN, without a further tap, and the word goes
        var answers = rowLine(portNew, "antwortet")
        tryVerify(function () { return shownText(answers) !== null }, 90000, "shown: " + answers)
        verify(simHarness.requests(2).length > 0, "the filter at the new port was asked")
        verify(simHarness.requests(2).some(function (r) { return r.indexOf("$PW$5678") >= 0 }), "with the new PIN")
        verify(shownText(rowLine(portB, "PIN falsch")) === null)
        verify(shownText(rowLine(portNew, "PIN falsch")) === null)
        shoot("quellmoor_filter_overview_pin_corrected")

        // its status screen says nothing of a PIN now
        tap("Teich B")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 30000, "Teich B answers")
        verify(shownText(testCase.statusNotice) === null)
    }

    // The filter opened again from the main menu after its address was replaced is read
    // at its new address: its status screen takes the data sent for it.
    function test_reopenedFilterUsesTheNewAddress() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Teich B")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        tryVerify(function () { return shownText(testCase.statusNotice) !== null }, 30000, "wrong PIN said")
        // back to the main menu, through the overview to the add form
        tryCompare(shell, "backButtonOpacity", 1)
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        typeInto(part("nameField"), "Teich B")
        typeInto(part("addressField"), "localhost")
        clearField(part("portField"))
        typeInto(part("portField"), String(portNew))
        typeInto(part("pinField"), "5678")
        tap("Speichern")
        tryVerify(function () { return shownText(testCase.question) !== null }, 5000, "the question")
        tap("Ja")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        compare(savedEntry("Teich B").address, "localhost")
        tryCompare(shell, "backButtonOpacity", 1)
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml")
        tap("Filter Control\nTeich B")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml")
        compare(shell.deviceIpAddress, "localhost")
        // the filter answers at its new address, and its values are shown
        tryVerify(function () { return screen().waterLevelFilter !== "--" + " cm" }, 60000,
                  "values shown: " + screen().waterLevelFilter)
        verify(shownText(testCase.statusNotice) === null)
    }

    // A replacement the controller refuses (the port out of range) is said as any
    // refused save, and changes nothing.
    function test_refusedReplacementChangesNothing() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        typeInto(part("nameField"), "Teich B")
        typeInto(part("addressField"), "127.0.0.1")
        clearField(part("portField"))
        typeInto(part("portField"), "70000")
        typeInto(part("pinField"), "5678")
        tap("Speichern")
        tryVerify(function () { return shownText(testCase.question) !== null }, 5000, "the question")
        tap("Ja")
        var refusal = "Steuerung nicht gespeichert:\nPort liegt außerhalb des erlaubten Bereichs (1 - 65535)."
        tryVerify(function () { return shownText(refusal) !== null }, 5000,
                  "shown: " + refusal + "; the form shows " + JSON.stringify(part("refusalText").text))
        verify(shownText(testCase.question) === null)
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(part("portField").text, "70000")
        compare(savedEntry("Teich B").port, String(portB))
        compare(savedEntry("Teich B").pin, "9999")
    }

    // The second tap of a fast double tap on "Speichern" answers nothing: the question
    // stays until the user answers it (here after a refusal had moved "Speichern" down).
    function test_doubleTapOnSaveAnswersNothing() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        typeInto(part("nameField"), "Teich B")
        typeInto(part("addressField"), "127.0.0.1")
        clearField(part("portField"))
        typeInto(part("portField"), "70000")
        typeInto(part("pinField"), "5678")
        tap("Speichern")
        tryVerify(function () { return shownText(testCase.question) !== null }, 5000, "the question")
        tap("Ja")
        tryVerify(function () { return part("refusalText").text !== "" }, 5000, "the port is refused")
        clearField(part("portField"))
        typeInto(part("portField"), String(portNew))
        var save = shownText("Speichern")
        verify(save !== null)
        mouseDoubleClickSequence(save, save.width / 2, save.height / 2, Qt.LeftButton, Qt.NoModifier, 80)
        tryVerify(function () { return shownText(testCase.question) !== null }, 5000, "the question stays")
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(savedEntry("Teich B").port, String(portB))
        compare(savedEntry("Teich B").pin, "9999")
        tap("Nein")
        compare(savedEntry("Teich B").port, String(portB))
    }

    // The name of a saved device known to be no filter stays refused as taken: this
    // shell does not replace a pond controller's connection.
    function test_pondControllerNameStaysTaken() {
        var multi = simHarness.start(1, "1234", 5)
        compare(multi.length, 1)
        shell.controller.addDeviceToSettings("127.0.0.1", "Teichsteuerung", "", String(multi[0]), "1234",
                                             false, false, "")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function () {
            var d = testShell.savedDevices()[3]
            return d !== undefined && d["devicetypeenum"] === 5
        }, 60000, "the pond controller has said what it is")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        typeInto(part("nameField"), "Teichsteuerung")
        typeInto(part("addressField"), "127.0.0.1")
        typeInto(part("pinField"), "1234")
        tap("Speichern")
        var taken = "Steuerung nicht gespeichert:\nDiesen Namen hat schon eine andere Steuerung."
        tryVerify(function () { return shownText(taken) !== null }, 5000, "shown: " + taken)
        verify(shownText("Ja") === null, "no question")
        compare(savedEntry("Teichsteuerung").port, String(multi[0]))
    }
}
