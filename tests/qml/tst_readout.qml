import QtQuick
import QtQuick.Dialogs
import QtTest
import "taps.js" as Taps
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// The recording and read-out dialogs end to end in the real shell with the real
// controller and a simulated device: the save dialog, the choice, the count picker and
// the progress popup of a read-out, its cancel, and the recording's folder choice with
// its interval editor. The device's page and block requests are checked as the device
// receives them.
TestCase {
    id: testCase
    name: "Readout"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: progressSpy; signalName: "refreshSaveDataProgressbar" }

    property var shell: null
    property int savedLanguage: -1
    // the device window watched for its connection failure (null: none), and whether it
    // said it since the watch began
    property var watchedWindow: null
    property bool failureShown: false
    readonly property string connectionFailed: "Verbindung fehlgeschlagen..."

    SignalSpy { id: stateSpy; signalName: "refreshDeviceInfoEinzelnFilterStats" }

    Timer {
        interval: 20
        repeat: true
        running: testCase.watchedWindow !== null
        onTriggered: {
            var win = testCase.watchedWindow
            if (win.contactProblemKind === "connectingFailed" || Taps.itemWithText(win, testCase.connectionFailed) !== null)
                testCase.failureShown = true
        }
    }

    function watchFailure(win) {
        failureShown = false
        stateSpy.target = shell.controller
        watchedWindow = win
    }

    // The state reads the device received.
    function stateReads() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$DeviceState$") === 0 }).length
    }

    function init() {
        simHarness.stopAll()
    }

    function cleanup() {
        if (savedLanguage >= 0) {
            AppStyle.language = savedLanguage
            savedLanguage = -1
        }
        progressSpy.target = null
        watchedWindow = null
        stateSpy.target = null
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    function click(item) {
        verify(item !== null && item !== undefined)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function part(popup, name) {
        var found = findChild(popup.contentItem, name)
        verify(found !== null, name)
        return found
    }

    // Page requests of the measurement log the device received, as addresses.
    function pageAddresses() {
        var out = []
        var commands = simHarness.commands(0)
        var head = "$do$12\r$pl$"
        for (var i = 0; i < commands.length; ++i)
            if (commands[i].indexOf(head) === 0)
                out.push(parseInt(commands[i].substring(head.length), 10))
        return out
    }

    function historyRequests() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$History$") === 0 })
    }

    // The shell showing the device window of one simulated multi-purpose device
    // (firmware 180, pages of 512 bytes) after the device has been read.
    function showDevice(logRecords) {
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        if (logRecords !== undefined)
            simHarness.setLogRecordCount(0, logRecords)
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        AppStyle.ansicht = 0
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        var overview = testShell.host("DeviceOverview.qml")
        var list = overview.overviewList
        tryVerify(function() {
            return overview.overviewModel.count === 1 && overview.overviewModel.get(0).devicewlanstatus === 1
        }, 20000, "the device answered")
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        var row = list.itemAtIndex(0)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(row, row.width / 2, row.height * 0.4)
        tryVerify(function() { return shell.currentScreen === "ZentaWindow.qml" }, 5000)
        var win = shell.shellStack.currentItem
        tryCompare(win.entryModel, "count", 18, 20000)
        progressSpy.target = shell.controller
        progressSpy.clear()
        return win
    }

    // The device window's read-out button held until the save dialog opens.
    function holdReadout() {
        var button = findChild(shell.shellStack.currentItem, "downloadButton")
        verify(button !== null && button.visible && button.width >= 20 && button.height >= 20,
               "the read-out button can be held")
        // usable once the device window has read the device
        tryVerify(function() { return button.usable }, 30000, "the read-out button is usable")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mousePress(button, button.width / 2, button.height / 2)
        var dialog = shell.shellItems.fileDialog
        tryCompare(dialog, "visible", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
        tryCompare(shell.shellItems.buttonDelayPopup, "visible", false)
        compare(dialog.fileMode, FileDialog.SaveFile)
        compare(dialog.defaultSuffix, "csv")
        // the shell asks before replacing, the same way on every platform
        verify(FileDialog.DontConfirmOverwrite > 0 && (dialog.options & FileDialog.DontConfirmOverwrite) !== 0)
        return dialog
    }

    // The save dialog accepted with the file name `name` typed in its name field, in
    // Documents or its subfolder `folder`. (Names with control characters cannot be
    // typed by keys: they are put into the field as a paste would.)
    function saveAs(dialog, name, folder) {
        dialog.currentFolder = "file://" + simHarness.documentsPath() + (folder ? "/" + folder : "")
        var field = findChild(shell.contentItem.parent, "fileNameTextField")
        verify(field !== null && field.visible, "the dialog's name field")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        if (/^[A-Za-z0-9 ._-]*$/.test(name)) {
            for (var c = 0; c < name.length; ++c)
                keyClick(name.charAt(c))
        } else {
            field.text = name
        }
        compare(field.text, name)
        dialog.accept()
        tryCompare(dialog, "visible", false)
    }

    // The visible label (a Text) of `root` whose text is `text`.
    function byText(root, text) {
        const todo = [root]
        for (var k = 0; k < todo.length; ++k) {
            var item = todo[k]
            if (item.text === text && item.font !== undefined && item.visible && item.width > 0 && item.height > 0)
                return item
            for (var i = 0; i < item.children.length; ++i)
                todo.push(item.children[i])
        }
        return null
    }

    // A button of `root` found by its label, with a size a finger can hit, tapped.
    function tapText(root, text) {
        var found = byText(root, text)
        verify(found !== null, "a visible \"" + text + "\"")
        var button = found.parent
        verify(button.width >= 40 && button.height >= 20, text + " can be hit")
        click(button)
    }

    // Save name `name` chosen in the save dialog, "Sensor Data" (false) or "History"
    // (true) chosen, `count` set on the picker and the read-out started.
    function startReadout(name, history, count, folder) {
        var dialog = holdReadout()
        saveAs(dialog, name, folder)
        return chooseAndStart(history, count)
    }

    function chooseAndStart(history, count) {
        var choice = shell.shellItems.auswahlDataHistoryPopup
        tryCompare(choice, "opened", true)
        click(part(choice, history ? "readoutHistoryButton" : "readoutSensorDataButton"))
        var pickerPopup = shell.shellItems.tageValuePickerPopup
        tryCompare(pickerPopup, "opened", true)
        verify(!choice.visible)
        var picker = part(pickerPopup, "dayValuePicker")
        compare(picker.value, history ? 100 : 2)
        picker.setValue(count)
        compare(shell.tumblerValue, count)
        click(part(pickerPopup, "readoutStartButton"))
        var status = shell.shellItems.readoutStatusPopup
        tryCompare(status, "opened", true)
        verify(!pickerPopup.visible)
        return status
    }

    function documents(name) {
        return simHarness.documentsPath() + "/" + name
    }

    // The percent of every progress report so far.
    function percents() {
        var reports = progressSpy.signalArguments
        var out = []
        for (var i = 0; i < reports.length; ++i)
            out[i] = reports[i][0]
        return out
    }

    // Seven days of stored data: 1008 pages of 512 bytes up to the write address, every
    // record a line of the CSV, the progress up to 100 %, the popup closed at the end.
    function test_sevenDaysOfStoredData() {
        showDevice(8 * 1152)
        var status = startReadout("teich 7", false, 7)
        compare(shell.dateiUrl.toString(), "file://" + documents("teich 7.csv"))
        compare(shell.startReadAdress, 7)
        compare(shell.readHistoryData, false)
        // the figures start from nothing
        compare(part(status, "readoutFortschrittText").text, "0 %")
        compare(part(status, "readoutStatusfortschrittText").text, " ")
        verify(part(status, "saveDataProgressbar").visible)

        tryVerify(function() { return percents().indexOf(101) >= 0 }, 240000, "the read-out ends")
        tryCompare(status, "visible", false)
        var p = percents()
        compare(p[p.length - 2], 100)
        compare(p[p.length - 1], 101)
        for (var k = 1; k < p.length; ++k)
            verify(p[k] >= p[k - 1], "the progress only grows")
        // the device window drew the report of 100 % into the popup: a full bar, the
        // percent and the remaining time below it
        compare(part(status, "saveDataProgressbar").value, 100)
        compare(part(status, "readoutFortschrittText").text, "100 %")
        var rest = part(status, "readoutStatusfortschrittText").text
        compare(rest.substring(0, "Verbleibende Zeit ca. ".length), "Verbleibende Zeit ca. ")

        // The write address 0x1A2340 rounded down to 0x1A2000 ends the range; seven days
        // of 0x12000 bytes before it start it at 0x124000; 512 bytes a page.
        // (a page the device was slow to answer may have been asked for again, on a
        // loaded machine also once the reply had come late: each page counts once, in
        // the order first asked; the file below shows each page's records once)
        const seen = {}
        var asked = pageAddresses().filter(function(a) {
            if (seen[a])
                return false
            seen[a] = true
            return true
        })
        compare(asked.length, 1008)
        compare(asked[0], 0x124000)
        for (var i = 1; i < asked.length; ++i)
            if (asked[i] !== asked[i - 1] + 0x200)
                fail("page " + i + " asked for " + asked[i])
        compare(asked[asked.length - 1], 0x1A2000 - 0x200)

        var text = simHarness.readFile(documents("teich 7.csv"))
        var lines = text.split("\n")
        // header of a multi-purpose device, one line per record (1152 a day), the empty
        // rest after the last line end
        compare(lines[0], "Datum;Uhrzeit;Sensor1;Einheit; Sensor1 Temperatur;Einheit;"
                + "Sensor2;Einheit;Sensor2 Temperatur;Einheit;Sensor3;Einheit;Sensor3 Temperatur;Einheit;"
                + "Sensor4;Einheit;Sensor4 Temperatur;Einheit;Sensor5;Einheit;Sensor5 Temperatur;Einheit;"
                + "Sensor6;Einheit;Sensor6 Temperatur;Einheit;")
        compare(lines.length, 1 + 7 * 1152 + 1)
        compare(lines[lines.length - 1], "")
        var pattern = /^\d\d\.\d\d\.\d\d;\d\d:\d\d:\d\d;/
        for (var j = 1; j <= 7 * 1152; ++j)
            if (!pattern.test(lines[j]) || lines[j].split(";").length !== 27)
                fail("line " + j + ": " + lines[j])
        // The newest record read lies 14 records (0x380 bytes) before the write address;
        // the device's values then carry +4: O2 959 and 1850 -> 95,9 % a.s. and 18,5 °C;
        // pH 7454 -> 7,45 and 0 -> 0,00 CO2; temperature 1854 -> 18,5 °C and 0,0 °C; redox
        // 2454 -> 245 mV and 0,0 rH; level 1204 -> 120,4 cm; slot 6 empty.
        compare(lines[7 * 1152].substring(18),
                "95,9;% a.s.;18,5;°C;7,45;pH;0,00;CO2;18,5;°C;0,0;°C;245;mV;0,0;rH;120,4;cm;;;;;;;")
    }

    // The cancel button ends the device traffic of the read-out: after it the device
    // receives no further page request. A file of the chosen name that was there before
    // stays as it was.
    function test_cancelEndsThePageRequests() {
        showDevice(8 * 1152)
        verify(simHarness.writeFile(documents("alt.csv"), "kept\n"))
        var dialog = holdReadout()
        saveAs(dialog, "alt.csv")
        var question = shell.shellItems.replaceFileQuestion
        tryCompare(question, "opened", true)
        tapText(question.contentItem, AppStyle.text(AppStyle.str_Ja))
        var status = chooseAndStart(false, 7)
        tryVerify(function() { return pageAddresses().length >= 20 }, 60000)
        // The device stops answering: the page asked for last stays unanswered, so no
        // request is on its way when the button is pressed.
        simHarness.setFaultMode(0, "NoAnswer")
        var before = pageAddresses().length
        tryVerify(function() { return pageAddresses().length > before }, 30000)
        click(part(status, "readoutCancelButton"))
        var asked = pageAddresses().length
        tryCompare(status, "visible", false)
        verify(!shell.shellItems.shellPopups.readoutRunning)
        verify(!shell.shellItems.saveDataProgressbarId.visible)
        simHarness.setFaultMode(0, "None")
        // the one-second tick, the job's time-out and the polling had time to ask again
        wait(4000)
        compare(pageAddresses().length, asked)
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 10000, "the controller ended the read-out")
        compare(simHarness.readFile(documents("alt.csv")), "kept\n")
        // the device window reads the device again
        var states = simHarness.commands(0).length
        tryVerify(function() { return simHarness.commands(0).length > states }, 40000)
        compare(pageAddresses().length, asked)
    }

    // A device that takes 1.5 s for each answer: "Abbrechen" tapped while a page is on
    // the wire ends the read-out, and the device window, which then reads the device
    // again, never says "Verbindung fehlgeschlagen..." (the device answered every page
    // it was asked for; the user cut the last one). A device that stops answering during
    // the read-out is still said to have failed once the progress is gone. No page is
    // asked for after the tap.
    function test_cancelIsNoFailedConnection_data() {
        return [
            { tag: "History, answered after 1.5 s", history: true, silent: false, file: "abbruch 1" },
            { tag: "Sensor Data, answered after 1.5 s", history: false, silent: false, file: "abbruch 2" },
            { tag: "History, the device falls silent", history: true, silent: true, file: "abbruch 3" }
        ]
    }

    function test_cancelIsNoFailedConnection(data) {
        var win = showDevice(3 * 1152)
        savedLanguage = AppStyle.language
        AppStyle.language = 0
        var requests = function() { return data.history ? historyRequests() : pageAddresses() }
        var dialog = holdReadout()
        saveAs(dialog, data.file)
        simHarness.setSlowAnswerDelay(0, 1500)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        var status = chooseAndStart(data.history, data.history ? 10 : 2)
        watchFailure(win)
        // the first page is answered, the second is asked for
        tryVerify(function() { return requests().length >= 2 }, 30000, "a second page asked for")
        if (data.silent) {
            // the second is answered, the third never is
            verify(simHarness.setFaultMode(0, "NoAnswer"))
            tryVerify(function() { return requests().length >= 3 }, 30000, "a third page asked for")
        }
        var asked = requests().length
        var states = stateReads()
        Taps.tapText(testCase, shell, status.contentItem, "Abbrechen")
        tryCompare(status, "visible", false)
        compare(shell.currentScreen, "ZentaWindow.qml")
        // the read-out ends, and the device window reads the device again
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 30000, "the controller ended the read-out")
        if (data.silent) {
            tryVerify(function() { return failureShown }, 90000, "the silent device is said to have failed")
        } else {
            var replies = stateSpy.count
            tryVerify(function() { return stateReads() > states && stateSpy.count > replies }, 60000,
                      "the device window read the device again")
            verify(!failureShown, "the device window said its connection failed")
            verify(Taps.itemWithText(win, connectionFailed) === null)
            // the window beneath shows the device
            compare(win.entryModel.count, 18)
        }
        // the page on the wire was the last one asked for
        compare(requests().length, asked, JSON.stringify(requests()))
        simHarness.setFaultMode(0, "None")
    }

    // Ten pages of the event history: "History" shows its preset and range, the blocks
    // are asked for 100 entries apart, and a second read-out starts again from 0 %.
    function test_historyPages() {
        showDevice()
        var status = startReadout("ereignisse", true, 10)
        var pickerPopup = shell.shellItems.tageValuePickerPopup
        var picker = part(pickerPopup, "dayValuePicker")
        compare([picker.minValue, picker.maxValue], [10, 1000])
        verify(picker.einheit.indexOf("Seiten") >= 0)
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 60000)
        tryCompare(status, "visible", false)
        var expected = []
        for (var b = 0; b < 10; ++b)
            expected.push("$History$" + b * 100 + "$gs$$sc$")
        compare(historyRequests(), expected)
        compare(simHarness.readFile(documents("ereignisse.csv")).split("\n")[0], "Datum;Uhrzeit;Eintrag;")

        // a second run: its figures start from 0 % with a blank remaining time
        progressSpy.clear()
        status = startReadout("zwei", false, 2)
        compare(part(status, "readoutFortschrittText").text, "0 %")
        compare(part(status, "readoutStatusfortschrittText").text, " ")
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 60000)
        tryCompare(status, "visible", false)
    }

    // A name the platform's dialog lets through that is no file name is refused in the
    // current language and nothing is accepted; the dialog's cancel leaves the device
    // window as it was.
    function test_saveNameRefused() {
        showDevice()
        savedLanguage = AppStyle.language
        AppStyle.language = 3
        var before = shell.dateiUrl
        var names = ["a\nb", "   ", "x\u0085y"]
        var notice = shell.shellItems.storeNoticePopup
        for (var i = 0; i < names.length; ++i) {
            var dialog = holdReadout()
            compare(dialog.title, AppStyle.str_DateiAuswaehlen[3])
            // it opens in Documents, later in the folder of the last choice
            compare(String(dialog.currentFolder), "file://" + simHarness.documentsPath())
            saveAs(dialog, names[i])
            tryCompare(notice, "opened", true)
            compare(notice.message, names[i].trim() === "" ? AppStyle.str_DateiNameLeer[3] : AppStyle.str_DateiNameUngueltig[3])
            verify(!shell.shellItems.auswahlDataHistoryPopup.visible)
            notice.close()
        }
        compare(shell.dateiUrl, before)
        // rejected: nothing follows
        dialog = holdReadout()
        dialog.reject()
        tryCompare(dialog, "visible", false)
        wait(0)
        verify(!shell.shellItems.auswahlDataHistoryPopup.visible)
        verify(!shell.shellItems.replaceFileQuestion.visible)
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.dateiUrl, before)
        compare(simHarness.fileNames(simHarness.documentsPath()).filter(function(n) {
            return n.indexOf("\n") >= 0 || n.trim() === ".csv" || n.indexOf("\u0085") >= 0 }), [])
    }

    // An existing file is replaced only after the user said yes: "no" keeps it byte for
    // byte and shows the save dialog again; "yes" goes on to the choice, and the
    // finished read-out replaces the file. A name without a suffix gets ".csv"; a "$" in
    // it is shown as it is.
    function test_existingFileAskedBeforeReplacing() {
        showDevice()
        savedLanguage = AppStyle.language
        AppStyle.language = 0
        var old = "Datum;alt;\r\n\u00e4\u00f6\u00fc;1,5;\n"
        verify(simHarness.writeFile(documents("Teich $& Mai.csv"), old))
        var dialog = holdReadout()
        saveAs(dialog, "Teich $& Mai")
        var question = shell.shellItems.replaceFileQuestion
        tryCompare(question, "opened", true)
        compare(part(question, "replaceQuestionText").text, "Die Datei „Teich $& Mai.csv“ gibt es bereits. Ersetzen?")
        verify(!shell.shellItems.auswahlDataHistoryPopup.visible)
        tapText(question.contentItem, "Nein")
        tryCompare(question, "visible", false)
        // "no": the file as it was, the save dialog again for another name
        tryCompare(dialog, "visible", true)
        compare(simHarness.readFile(documents("Teich $& Mai.csv")), old)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        verify(!shell.shellItems.auswahlDataHistoryPopup.visible)
        compare(simHarness.readFile(documents("Teich $& Mai.csv")), old)

        // "yes": the choice follows and the read-out writes the file anew
        dialog = holdReadout()
        saveAs(dialog, "Teich $& Mai")
        tryCompare(question, "opened", true)
        tapText(question.contentItem, "Ja")
        var status = chooseAndStart(true, 10)
        compare(decodeURIComponent(shell.dateiUrl.toString()), "file://" + documents("Teich $& Mai.csv"))
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 60000)
        tryCompare(status, "visible", false)
        compare(simHarness.readFile(documents("Teich $& Mai.csv")).split("\n")[0], "Datum;Uhrzeit;Eintrag;")
        // a new name goes on without a question
        dialog = holdReadout()
        saveAs(dialog, "neu")
        tryCompare(shell.shellItems.auswahlDataHistoryPopup, "opened", true)
        verify(!question.visible)
        compare(shell.dateiUrl.toString(), "file://" + documents("neu.csv"))
    }

    // A folder that vanished after it was chosen: the controller refuses the start, the
    // user reads why in the current language, no progress shows and no page is asked for.
    function test_refusedStartIsShown() {
        showDevice()
        verify(simHarness.makeFolder(documents("WegStart")))
        var dialog = holdReadout()
        saveAs(dialog, "daten", "WegStart")
        tryCompare(shell.shellItems.auswahlDataHistoryPopup, "opened", true)
        verify(simHarness.renameFile(documents("WegStart"), documents("WegStart2")))
        click(part(shell.shellItems.auswahlDataHistoryPopup, "readoutSensorDataButton"))
        var pickerPopup = shell.shellItems.tageValuePickerPopup
        tryCompare(pickerPopup, "opened", true)
        click(part(pickerPopup, "readoutStartButton"))
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true)
        compare(notice.message, AppStyle.text(AppStyle.str_AuslesenAbgelehnt))
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 10000)
        tryCompare(shell.shellItems.readoutStatusPopup, "visible", false)
        verify(!shell.shellItems.shellPopups.readoutRunning)
        compare(pageAddresses(), [])
        compare(simHarness.fileNames(documents("WegStart2")), [])
    }

    // The folder goes away while the pages are read: at the end the file cannot be put
    // in place, and the user reads that the read-out was not saved (not that it did not
    // start).
    function test_fileLostAtTheEndIsSaid() {
        showDevice(3 * 1152)
        verify(simHarness.makeFolder(documents("WegEnde")))
        var status = startReadout("daten", false, 2, "WegEnde")
        tryVerify(function() { return pageAddresses().length >= 5 }, 60000)
        simHarness.setFaultMode(0, "NoAnswer")
        var before = pageAddresses().length
        tryVerify(function() { return pageAddresses().length > before }, 30000)
        verify(simHarness.renameFile(documents("WegEnde"), documents("WegEnde2")))
        simHarness.setFaultMode(0, "None")
        tryVerify(function() { return percents().indexOf(101) >= 0 }, 120000, "the read-out ends")
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true)
        compare(notice.message, AppStyle.text(AppStyle.str_AuslesenNichtGespeichert))
        tryCompare(status, "visible", false)
        verify(simHarness.fileNames(documents("WegEnde2")).indexOf("daten.csv") < 0)
    }

    // A device that stops answering before the first page: the progress popup says so
    // in the current language while the controller keeps asking, the figures stay at
    // 0 %, and the cancel button (as big as the shell's other buttons) ends it. A device
    // that answers again takes the words away.
    function test_silentDeviceIsSaid() {
        showDevice(3 * 1152)
        savedLanguage = AppStyle.language
        AppStyle.language = 3
        simHarness.setFaultMode(0, "NoAnswer")
        var status = startReadout("stumm", false, 2)
        var said = part(status, "readoutNoAnswerText")
        verify(!said.visible)
        tryVerify(function() { return said.visible }, 60000, "the silence is said")
        compare(said.text, AppStyle.str_ReadoutKeineAntwort[3])
        compare(part(status, "readoutFortschrittText").text, "0 %")
        verify(status.opened)
        simHarness.setFaultMode(0, "None")
        tryVerify(function() { return !said.visible }, 60000, "the answers take the words away")
        simHarness.setFaultMode(0, "NoAnswer")
        tryVerify(function() { return said.visible }, 60000)
        // the cancel's label is drawn at least as big as the shell notice's "OK"
        var label = byText(status.contentItem, "Annuler")
        verify(label !== null)
        verify(label.contentHeight >= shell.height / 30 * 0.9, "label height " + label.contentHeight)
        tapText(status.contentItem, "Annuler")
        tryCompare(status, "visible", false)
        verify(!shell.shellItems.shellPopups.deviceSilent)
        compare(shell.currentScreen, "ZentaWindow.qml")
    }

    // A device that refuses every page with "$ER$" answers: the progress popup says the
    // refusal (not that the device does not answer) for as long as it refuses, while the
    // controller keeps asking; a device that then leaves the pages unanswered is said
    // silent, and one that answers again takes the words away. The texts are the German
    // ones, written out here.
    function test_refusedPagesAreSaid_data() {
        return [
            { tag: "sensor data", history: false, count: 2, page: "$do$12\r" },
            { tag: "history", history: true, count: 100, page: "$History$" }
        ]
    }
    function test_refusedPagesAreSaid(data) {
        var refusedWords = "Die Steuerung lehnt das Auslesen ab. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen."
        var silentWords = "Die Steuerung antwortet nicht. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen."
        showDevice(3 * 1152)
        savedLanguage = AppStyle.language
        AppStyle.language = 0
        simHarness.setCannedReply(0, data.page, "$ER$")
        var asked = function () {
            return simHarness.commands(0).filter(function (c) { return c.indexOf(data.page) === 0 }).length
        }
        var status = startReadout("abgelehnt", data.history, data.count)
        var said = part(status, "readoutNoAnswerText")
        tryVerify(function () { return said.visible && said.text === refusedWords }, 60000, "the refusal is said")
        // still the refusal, and never the silence, while the device goes on refusing
        // longer than the popup waits for a report before it says the device is silent
        var seenSilent = false
        var watch = function () { if (said.visible && said.text === silentWords) seenSilent = true }
        said.textChanged.connect(watch)
        said.visibleChanged.connect(watch)
        var before = asked()
        tryVerify(function () { return asked() >= before + 7 }, 90000, "the controller asks again")
        said.textChanged.disconnect(watch)
        said.visibleChanged.disconnect(watch)
        verify(!seenSilent, "said: the device does not answer")
        verify(said.visible)
        compare(said.text, refusedWords)
        compare(part(status, "readoutFortschrittText").text, "0 %")
        verify(status.opened)
        waitForRendering(shell.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/readout_refused_" + (data.history ? "history" : "log") + ".png")
        // the device falls silent: that is said in its own words
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(0, "NoAnswer")
        tryVerify(function () { return said.visible && said.text === silentWords }, 60000, "the silence is said")
        // it answers again: the words go
        simHarness.setFaultMode(0, "None")
        tryVerify(function () { return !said.visible }, 60000, "the answers take the words away")
        tapText(status.contentItem, "Abbrechen")
        tryCompare(status, "visible", false)
        compare(shell.currentScreen, "ZentaWindow.qml")
    }

    // The device refuses the PIN in the middle of a read-out (its PIN was changed on the
    // device): the refusal is its answer, so the read-out ends at once instead of asking
    // on as if the device were silent. The rows read so far stay in the file, and one
    // notice says the PIN and how far the read-out got (the last percent it showed).
    // The device answers slowly, so the read-out is still running when the PIN changes.
    function test_pinRefusedPageEndsTheReadout_data() {
        return [
            { tag: "sensor data", history: false, count: 2, file: "pinlog" },
            { tag: "history", history: true, count: 100, file: "pinhistory" }
        ]
    }
    function test_pinRefusedPageEndsTheReadout(data) {
        showDevice(3 * 1152)
        simHarness.setSlowAnswerDelay(0, 300)
        simHarness.setFaultMode(0, "SlowAnswer")
        var status = startReadout(data.file, data.history, data.count)
        tryVerify(function () { return percents().length >= 2 }, 60000, "pages read")
        simHarness.setPin(0, "4711")
        tryCompare(status, "visible", false, 60000)
        var shown = percents().filter(function (p) { return p <= 100 })
        var last = shown[shown.length - 1]
        verify(last < 100, "ended before its end: " + last)
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "shown", true, 20000)
        compare(notice.message, "PIN-Fehler: Das Auslesen endete bei " + last
                + " %. Was bis dahin gelesen war, steht in der Datei.")
        verify(!shell.shellItems.shellPopups.deviceSilent, "said: the device does not answer")
        // the rows read so far, under the header (the file is put in place at the
        // read-out's end, which follows the cancel at its next step)
        var lines = []
        tryVerify(function () {
            lines = simHarness.readFile(documents(data.file + ".csv")).split("\n").filter(function (l) { return l !== "" })
            return lines.length > 1
        }, 20000, "rows kept")
        // nothing more is asked of the device
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        var asked = data.history ? historyRequests().length : pageAddresses().length
        simHarness.setFaultMode(0, "None")
        simHarness.setPin(0, "1234")
        compare(data.history ? historyRequests().length : pageAddresses().length, asked)
        compare(shell.currentScreen, "ZentaWindow.qml")
    }

    // The choice says in one line what each button reads, and has a way back without a
    // choice: its own button in the bottom bar's place, and the back key.
    function test_choiceWayBack() {
        showDevice()
        savedLanguage = AppStyle.language
        AppStyle.language = 2
        var choice = shell.shellItems.auswahlDataHistoryPopup
        var dialog = holdReadout()
        saveAs(dialog, "zurueck")
        tryCompare(choice, "opened", true)
        verify(byText(choice.contentItem, AppStyle.str_ReadoutHistoryZeile[2]) !== null)
        verify(byText(choice.contentItem, AppStyle.str_ReadoutSensorDataZeile[2]) !== null)
        tapText(choice.contentItem, AppStyle.str_Abbrechen[2])
        tryCompare(choice, "visible", false)
        verify(!shell.shellItems.tageValuePickerPopup.visible)
        compare(shell.currentScreen, "ZentaWindow.qml")

        dialog = holdReadout()
        saveAs(dialog, "zurueck")
        tryCompare(choice, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(choice, "visible", false)
        verify(!shell.shellItems.tageValuePickerPopup.visible)
        verify(!simHarness.fileExists(documents("zurueck.csv")))
        compare(pageAddresses(), [])
        compare(historyRequests(), [])
    }

    // The count picker has ways out without a read-out: its cancel, the back key
    // (Escape), and the shell's back and home buttons, which it leaves free. The device
    // gets no page and no history request.
    function test_countPickerWaysOut() {
        showDevice()
        var picker = shell.shellItems.tageValuePickerPopup
        var choice = shell.shellItems.auswahlDataHistoryPopup
        // (home last: it leaves the device window)
        var ways = ["cancel", "escape", "back", "home"]
        for (var i = 0; i < ways.length; ++i) {
            var dialog = holdReadout()
            saveAs(dialog, "ausweg")
            tryCompare(choice, "opened", true)
            tapText(choice.contentItem, i % 2 === 0 ? "History" : "Sensor Data")
            tryCompare(picker, "opened", true)
            // while it is open, the bars offer no way to another screen beneath it
            compare([shell.infoButtonOpacity, shell.settingsButtonOpacity], [0, 0])
            var way = ways[i]
            if (way === "cancel") {
                tapText(picker.contentItem, AppStyle.text(AppStyle.str_Abbrechen))
            } else if (way === "escape") {
                keyClick(Qt.Key_Escape)
            } else {
                var button = shell.shellItems[way === "back" ? "backButton" : "homeButton"]
                verify(button.visible && button.opacity > 0 && button.width >= 20 && button.height >= 20, way)
                click(button)
            }
            tryCompare(picker, "visible", false)
            verify(!shell.shellItems.readoutStatusPopup.visible, way)
            verify(!shell.shellItems.shellPopups.readoutRunning, way)
            compare(shell.popUpAktiv, 0, way)
            compare(shell.settingsButtonOpacity, 1, way)
            compare(shell.currentScreen, way === "home" ? "DeviceOverview.qml" : "ZentaWindow.qml", way)
        }
        // the polling had time to send what a started read-out would have sent
        wait(3000)
        compare(pageAddresses(), [])
        compare(historyRequests(), [])
        verify(!simHarness.fileExists(documents("ausweg.csv")))
    }

    // Back over a popup while no read-out runs neither empties the command queue nor
    // announces another window: a write queued just before reaches the device.
    function test_backWithoutReadoutKeepsQueuedWrites() {
        showDevice()
        shell.controller.writeAlarmIntervall(90)
        shell.closeQMLPopUp()
        // register 8, its low half the alarm reminder of 90 minutes (0x005a)
        tryVerify(function() {
            return simHarness.commands(0).some(function(c) {
                return c.indexOf("$wrmm$0008") === 0 && c.indexOf("005a$ws$$sc$") === c.length - 12 })
        }, 15000, "the write reached the device")
    }

    // The recording: the folder chosen inside Documents, the interval editor over the
    // overview, the start with the folder and 5 minutes, a file per active device with
    // its header; the button again stops it. Cancelling the editor records nothing.
    function test_recordingStartAndStop() {
        var ports = simHarness.start(1)
        shell = testShell.create(false)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        testShell.host("DeviceOverview.qml")
        verify(simHarness.makeFolder(documents("Aufnahmen")))
        var button = shell.shellItems.recordingButton

        // the folder dialog rejected: nothing changes
        click(button)
        var dialog = shell.shellItems.fileRecordingDialog
        tryCompare(dialog, "visible", true)
        compare(dialog.title, AppStyle.text(AppStyle.str_DateiAuswaehlen))
        compare(String(dialog.currentFolder), "file://" + simHarness.documentsPath())
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(shell.recordingActive, 0)
        compare(shell.currentScreen, "DeviceOverview.qml")

        // cancelled in the editor
        click(button)
        tryCompare(dialog, "visible", true)
        dialog.selectedFolder = "file://" + simHarness.documentsPath()
        dialog.accept()
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        compare(shell.popUpAktiv, 8)
        compare(shell.recordingActive, 1)
        click(findChild(shell.shellStack.currentItem, "cancelButton"))
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        compare(shell.recordingActive, 0)
        compare(shell.popUpAktiv, 0)

        // started in a subfolder
        click(button)
        tryCompare(dialog, "visible", true)
        dialog.selectedFolder = "file://" + documents("Aufnahmen")
        dialog.accept()
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        compare(shell.recordingFolderUrl.toString(), "file://" + documents("Aufnahmen"))
        click(findChild(shell.shellStack.currentItem, "saveButton"))
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        compare(shell.recordingActive, 1)
        compare(shell.popUpAktiv, 0)
        var file = documents("Aufnahmen/Sim 1.csv")
        tryVerify(function() { return simHarness.fileExists(file) }, 10000)
        var header = "Datum;Uhrzeit;Sensor 1;Einheit; Sensor 1;Einheit; Sensor 1 Temperatur;Einheit;"
        for (var n = 2; n <= 6; ++n)
            header += "Sensor " + n + ";Einheit;Sensor " + n + ";Einheit;Sensor " + n + " Temperatur;Einheit;"
        var lines = simHarness.readFile(file).split("\n")
        compare(lines[0], header)
        compare(lines[1].split(";").length, 39)

        // stopped: the button shows its off state, the file keeps what was written
        click(button)
        compare(shell.recordingActive, 0)
        compare(simHarness.readFile(file).split("\n").length, lines.length)
    }

    // A read-out never replaces a file the running recording writes: the save dialog's
    // choice of it is refused with a word, the file keeps its lines, nothing is read.
    function test_recordingFileNotReplaced() {
        showDevice()
        verify(simHarness.makeFolder(documents("Aufnahmen")))
        // the recording started on the overview, then the device window again
        click(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        click(shell.shellItems.recordingButton)
        var folderDialog = shell.shellItems.fileRecordingDialog
        tryCompare(folderDialog, "visible", true)
        folderDialog.selectedFolder = "file://" + documents("Aufnahmen")
        folderDialog.accept()
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        click(findChild(shell.shellStack.currentItem, "saveButton"))
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        var file = documents("Aufnahmen/Sim 1.csv")
        tryVerify(function() { return simHarness.fileExists(file) }, 10000)
        var overview = shell.shellStack.currentItem
        var list = overview.overviewList
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        var row = list.itemAtIndex(0)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(row, row.width / 2, row.height * 0.4)
        tryVerify(function() { return shell.currentScreen === "ZentaWindow.qml" }, 5000)
        tryCompare(shell.shellStack.currentItem.entryModel, "count", 18, 20000)
        var recorded = simHarness.readFile(file)

        var dialog = holdReadout()
        saveAs(dialog, "Sim 1.csv", "Aufnahmen")
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true)
        compare(notice.message, AppStyle.text(AppStyle.str_ReadoutAufzeichnungsdatei))
        verify(!shell.shellItems.replaceFileQuestion.visible)
        verify(!shell.shellItems.auswahlDataHistoryPopup.visible)
        verify(simHarness.readFile(file).indexOf(recorded) === 0)
        // the controller refuses it as well
        var refused = []
        var onRefused = function(field, reason) { refused.push(field + ":" + reason) }
        shell.controller.inputRefused.connect(onRefused)
        shell.controller.startReadDeviceHistory("file://" + file, 10)
        shell.controller.inputRefused.disconnect(onRefused)
        compare(refused, ["export:file"])
        verify(simHarness.readFile(file).indexOf(recorded) === 0)
        compare(historyRequests(), [])
    }
}
