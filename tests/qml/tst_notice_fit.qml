import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "noticefit.js" as NoticeFit
import OrvaneQmlEnums 1.0

// Every notice and popup of both shells that shows a text, with the text it really
// shows, judged by the drawn size of its text against the room the window has for it
// (NoticeFit.checkFits): a text that fits shows whole at once, below its headline and
// above its buttons; a longer one shows its first line and scrolls to its last. The
// popups are opened the way the user opens them where that is a tap, otherwise by the
// report of the controller that opens them. Each case keeps a screenshot.
TestCase {
    id: testCase
    name: "NoticeFit"
    when: windowShown

    TestShell { id: defaultShell }
    QuellmoorTestShell { id: quellmoorShell }

    property var shell: null
    // the language of the case: set once its shell is made (a shell takes the saved one)
    property int language: 0

    function cleanup() {
        AppStyle.language = 0
        defaultShell.destroyShell()
        quellmoorShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    // Taps the shown control that reads `label` (popups first) once it stays put and the
    // window takes taps.
    function tap(label) {
        var it = null
        var look = {}
        tryVerify(function () { it = Taps.settledInWindow(shell, label, look); return it !== null }, 30000,
                  "shown: " + label)
        mouseClick(it)
    }

    // Types `keys` into the form's field `name` as a user does: a tap into it, its text
    // selected and typed over.
    function typeInto(form, name, keys) {
        var field = typeof name === "string" ? Taps.findNamed(form, name) : name
        verify(field !== null, String(name))
        var look = {}
        // (the filter line's idle busy indicator lies over its forms' middle: Taps.tappable
        // would wait for it forever)
        tryVerify(function () { return Taps.takesTaps(shell) && shell.screenSettling !== true && Taps.staysPut(field, look) },
                  30000, String(name) + " takes a tap")
        mouseClick(field)
        tryVerify(function () { return field.activeFocus }, 10000, String(name) + " has the keyboard")
        field.selectAll()
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
        compare(field.text, keys)
    }

    // The button of a notice that reads `label`: the item around its text that a press meets.
    function buttonOf(popup, label) {
        var it = Taps.itemWithText(popup.contentItem, label)
        verify(it !== null, "shown: " + label)
        // a button's label, not the button that has a text
        return it.lineCount !== undefined ? it.parent : it
    }

    // ---- the default shell ----

    function openDefault(startUp) {
        shell = defaultShell.create(startUp === true)
        verify(shell !== null)
        AppStyle.language = language
        if (startUp === true)
            tryVerify(function () { return shell.shellStack.depth === 2 && !shell.shellStack.busy }, 30000)
        return shell
    }

    function topBar() {
        return NoticeFit.rectOf(shell.shellItems.toolBarBorder, shell)
    }

    function logoBar() {
        return { x: 0, y: shell.height - shell.logoheight, w: shell.width, h: shell.logoheight }
    }

    function tapGear() {
        var gear = shell.shellItems.settingsButton
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, gear, look) }, 30000, "the gear takes a tap")
        mouseClick(gear)
    }

    // The add form, through the overview's gear and "Gerät hinzufügen".
    function openAddForm() {
        openDefault(true)
        tapGear()
        tap(tr("str_GeraetHinzufuegen"))
        tryVerify(function () { return shell.currentScreen === "AddDevice.qml" && !shell.shellStack.busy }, 30000)
        return shell.shellStack.currentItem
    }

    // The Wi-Fi form, through the overview's gear and its Wi-Fi row.
    function openWlanForm() {
        openDefault(true)
        tapGear()
        tap(tr("str_WLANEinstellungen"))
        tryVerify(function () { return shell.currentScreen === "WlanConfig.qml" && !shell.shellStack.busy }, 30000)
        return shell.shellStack.currentItem
    }

    function formNotice(form, name) {
        var popup = Taps.findNamed(form, name)
        verify(popup !== null, name)
        tryCompare(popup, "opened", true, 30000)
        return { popup: popup, text: popup.message, buttons: [Taps.findNamed(popup.contentItem, "okButton")],
                 headline: topBar(), footer: null }
    }

    function shellNotice(popup, labels) {
        tryCompare(popup, "opened", true, 30000)
        return { popup: popup, text: popup.message, buttons: labels.map(function (l) { return buttonOf(popup, l) }),
                 headline: topBar(), footer: logoBar() }
    }

    function sixStoreLines(c) {
        c.storedSecretsUnreadable("pin", 2)
        c.storedSecretsUnreadable("wlanPassword", 1)
        c.deviceFileSkipped("Teich am Gartenhaus", "backup", "invalidCharacters")
        c.deviceFileSkipped("Koi Becken", "recording", "unwritable")
        c.recordingWriteFailed("unwritable")
        c.settingsSaveFailed("deviceList", simHarness.documentsPath() + "/Orvane/Listen/Gartenteich mit Filteranlage.ini")
    }

    // A popup of the default shell with a text found by its object name and buttons found
    // by their object names or labels.
    function namedText(popup, name, buttons, headline, footer) {
        tryCompare(popup, "opened", true, 30000)
        var text = Taps.findNamed(popup, name)
        verify(text !== null, name)
        tryVerify(function () { return text.text !== "" }, 30000, name + " has words")
        return { popup: popup, text: text.text, buttons: buttons.map(function (b) {
                     var it = Taps.findNamed(popup, b)
                     return it !== null ? it : buttonOf(popup, b) }),
                 headline: headline, footer: footer }
    }

    // A saved device "Sim 1" on the simulator, and its device window.
    function deviceWindow() {
        openDefault(false)
        defaultShell.removeAllDevices()
        defaultShell.addSimDevices(simHarness.start(1))
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        // the overview row's tap opens the device
        shell.controller.stopReadAllDevices("Sim 1")
        shell.showScreen("ZentaWindow.qml")
        tryVerify(function () { return shell.currentScreen === "ZentaWindow.qml" && !shell.shellStack.busy }, 30000)
    }

    // The device window's alarm recipients, through its gear menu.
    function alarmScreen() {
        deviceWindow()
        tapGear()
        tap(tr("str_AlarmEinstellungen"))
        tryVerify(function () { return shell.currentScreen === "DeviceAlarmSettings.qml" && !shell.shellStack.busy }, 30000)
        return shell.shellStack.currentItem
    }

    function bottomBar() {
        return NoticeFit.rectOf(shell.shellItems.logoWindowRectId, shell)
    }

    // The special-information notice of the code `code` (2 a Wi-Fi module update, its
    // longest text; 5 a new version, with its download), through the top bar's button.
    function specialInfo(code) {
        openDefault(true)
        shell.infoPopText = code
        shell.sonderInfoButtonOpacity = 1
        var button = shell.shellItems.sonderInfoButton
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, button, look) }, 30000, "the special-info button takes a tap")
        mouseClick(button)
        var p = shell.shellItems.moduleUpdateInfoPopup
        return namedText(p, "noticeText", code === 5 ? ["downloadButton", "okButton"] : ["okButton"],
                         { x: 0, y: 0, w: 0, h: 0 }, null)
    }

    // The platform's report of a missing storage permission.
    function storagePermission() {
        openDefault(true)
        shell.controller.setSettingValue("AppSetting", "StoragePermissionIgnore", 0)
        shell.controller.handleAppStorageState(0)
        var p = shell.shellItems.storagePermissionPopup
        return namedText(p, "storageText", [p.ignoreText, p.grantText], topBar(), logoBar())
    }

    // The filter status of the simulated drum filter "Sim 1", its values read.
    function filterStatus() {
        openQuellmoor()
        quellmoorShell.removeAllDevices()
        quellmoorShell.addSimDevices(simHarness.start(1, "1234", 1))
        var status = quellmoorShell.openFilter("Sim 1")
        verify(status !== null)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return status
    }

    // The filter's alarm recipients, through the status screen's button.
    function quellmoorAlarm() {
        var status = filterStatus()
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, status.buttons.alarm, look) }, 30000, "the alarm button takes a tap")
        mouseClick(status.buttons.alarm)
        tryVerify(function () { return shell.currentScreen === "QuellmoorAlarmSettings.qml" && !shell.shellStack.busy }, 30000)
        var screen = shell.shellStack.currentItem
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return screen
    }

    // The add-filter form's question before the saved "Sim 1" is replaced, the form
    // filled in and saved by taps.
    function replaceQuestion() {
        openQuellmoor()
        quellmoorShell.removeAllDevices()
        quellmoorShell.addSimDevices([1])
        shell.addDeviceButtonClicked("")
        tryVerify(function () { return shell.currentScreen === "QuellmoorAddFilter.qml" && !shell.shellStack.busy }, 30000)
        var form = shell.shellStack.currentItem
        typeInto(form, "nameField", "Sim 1")
        typeInto(form, "addressField", "127.0.0.1")
        typeInto(form, "pinField", "1234")
        var save = Taps.findNamed(form, "saveButton")
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, save, look) }, 30000, "the save takes a tap")
        mouseClick(save)
        var q = Taps.findNamed(form, "replaceQuestion")
        tryCompare(q, "visible", true, 30000)
        var text = Taps.findItem(q, function (it) { return it.lineCount !== undefined && it.text !== "" })
        return { popup: { contentItem: q }, text: text.text,
                 buttons: [buttonOf({ contentItem: q }, tr("str_Ja")), buttonOf({ contentItem: q }, tr("str_Nein"))],
                 headline: { x: 0, y: 0, w: shell.width, h: NoticeFit.rectOf(shell.shellItems.contentArea, shell).y },
                 footer: null }
    }

    // The output window's question before its hour counter is reset, through its row.
    function hourCounterQuestion() {
        deviceWindow()
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(2)
        shell.fw = 180
        shell.controller.refreshDeviceState()
        var screen = defaultShell.host("AktorInfoWindow.qml", {})
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var label = tr("str_Stundenzaehler")
        var row = function () {
            for (var i = 0; i < screen.model.count; ++i)
                if (screen.model.get(i).name === label || (screen.model.get(i).name === " " && screen.model.get(i).mitte === label))
                    return i
            return -1
        }
        tryVerify(function () { var i = row(); return i >= 0 && screen.model.get(i).itemclickable }, 30000, label)
        var view = Taps.findNamed(screen, "aktorInfoListView")
        view.positionViewAtIndex(row(), ListView.Contain)
        var item = view.itemAtIndex(row())
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, item, look) }, 30000, "the row takes a tap")
        mouseClick(item)
        var p = screen.resetPopup
        tryCompare(p, "opened", true, 30000)
        return { popup: p, text: tr("str_StundenzaehlerReset"), buttons: [Taps.findNamed(p, "noButton"), Taps.findNamed(p, "yesButton")],
                 headline: topBar(), footer: logoBar() }
    }

    // The Wi-Fi form's question before an open network is sent with a password (`spaces`: answered "Ja"
    // for a name with a blank, its question next), the form filled in and sent by taps.
    function wlanQuestion(spaces) {
        var form = openWlanForm()
        typeInto(form, form.ssidField, spaces ? "Teich Garten" : "Teich")
        typeInto(form, form.passwordField, "koi12345")
        // an open network, with a password typed
        form.authCombo.currentIndex = 0
        tap(tr("str_EinstellungenAnSteuerungUebertragen"))
        var p = form.authPopup
        if (spaces) {
            tryCompare(p, "opened", true, 30000)
            tap(tr("str_Ja"))
            p = form.spacePopup
        }
        tryCompare(p, "opened", true, 30000)
        var words = tr(spaces ? "str_SSIDoderPasswort" : "str_AuthFrage")
        return { popup: p, text: words, buttons: [buttonOf(p, tr("str_Nein")), buttonOf(p, tr("str_Ja"))],
                 headline: topBar(), footer: logoBar() }
    }

    // The app settings' new list name (its Export button) refused or asked about: the name
    // typed and OK tapped. `name` a name that makes no file ("../pond") or that of another
    // list's file.
    function listName(name) {
        openDefault(true)
        if (name === "Koi pond")
            shell.controller.exportSetting("Koi pond")
        tapGear()
        tap(tr("str_AppEinstellungen"))
        tryVerify(function () { return shell.currentScreen === "AppSettings.qml" && !shell.shellStack.busy }, 30000)
        tap(tr("str_Exportieren"))
        var p = shell.shellItems.exportPopup
        tryCompare(p, "opened", true, 30000)
        var field = null
        tryVerify(function () { field = Taps.findNamed(p, "settingsNameTextFieldObject"); return field !== null }, 30000)
        typeInto(p, field, name)
        var ok = Taps.findNamed(p, "nameOkButton")
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, ok, look) }, 30000, "OK takes a tap")
        mouseClick(ok)
        tryVerify(function () { return p.message !== "" }, 30000, "the popup says why")
        return namedText(p, "nameRefusal", ["nameCancelButton", "nameOkButton"], topBar(), logoBar())
    }

    // ---- the filter line's shell ----

    function openQuellmoor() {
        shell = quellmoorShell.create(false)
        verify(shell !== null)
        AppStyle.language = language
        return shell
    }

    function quellmoorNotice(popup, labels) {
        tryCompare(popup, "opened", true, 30000)
        return { popup: popup, text: popup.message, buttons: labels.map(function (l) { return buttonOf(popup, l) }),
                 headline: { x: 0, y: 0, w: shell.width, h: NoticeFit.rectOf(shell.shellItems.contentArea, shell).y },
                 footer: null }
    }


    // ---- the device window's data read-out ----

    // The device window's read-out of "Sim 1" as the user starts it: the save button held
    // until the save dialog opens, the name "teich" saved in Documents. The device
    // answers nothing from here on. Returns the choice between history and sensor data.
    function readoutChoice() {
        openDefault(false)
        defaultShell.removeAllDevices()
        var ports = simHarness.start(1)
        simHarness.setLogRecordCount(0, 3 * 1152)
        defaultShell.addSimDevices(ports)
        AppStyle.ansicht = 0
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        var overview = defaultShell.host("DeviceOverview.qml")
        tryVerify(function () {
            return overview.overviewModel.count === 1 && overview.overviewModel.get(0).devicewlanstatus === 1
        }, 30000, "the device answered")
        var row = null
        tryVerify(function () { row = overview.overviewList.itemAtIndex(0); return row !== null }, 30000)
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, row, look) }, 30000, "the row takes a tap")
        mouseClick(row, row.width / 2, row.height * 0.4)
        tryVerify(function () { return shell.currentScreen === "ZentaWindow.qml" && !shell.shellStack.busy }, 30000)
        var button = Taps.findNamed(shell.shellStack.currentItem, "downloadButton")
        verify(button !== null, "the read-out button")
        tryVerify(function () { return button.usable }, 30000, "the read-out button is usable")
        // (the device has reported its data store once the window shows all its entries)
        tryCompare(shell.shellStack.currentItem.entryModel, "count", 18, 30000)
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        tryVerify(function () { return Taps.tappable(shell, button, look) }, 30000, "the read-out button takes a press")
        mousePress(button)
        var dialog = shell.shellItems.fileDialog
        tryCompare(dialog, "visible", true, 30000)
        mouseRelease(button)
        dialog.currentFolder = "file://" + simHarness.documentsPath()
        var field = Taps.findNamed(shell.contentItem.parent, "fileNameTextField")
        verify(field !== null && field.visible, "the dialog's name field")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        var name = "teich"
        for (var c = 0; c < name.length; ++c)
            keyClick(name.charAt(c))
        compare(field.text, name)
        dialog.accept()
        tryCompare(dialog, "visible", false, 30000)
        var choice = shell.shellItems.auswahlDataHistoryPopup
        tryCompare(choice, "opened", true, 30000)
        return choice
    }

    // The read-out started from the choice: "Sensor Data" chosen and started. The device
    // answers no page, so the progress stays open (and says so once it has waited long
    // enough). Returns the progress popup.
    function readoutStarted() {
        readoutChoice()
        tap(tr("str_ReadoutSensorData"))
        var picker = shell.shellItems.tageValuePickerPopup
        tryCompare(picker, "opened", true, 30000)
        var look = {}
        var start = Taps.findNamed(picker.contentItem, "readoutStartButton")
        verify(start !== null, "the start button")
        tryVerify(function () { return Taps.tappable(shell, start, look) }, 30000, "the start takes a tap")
        mouseClick(start)
        var status = shell.shellItems.readoutStatusPopup
        tryCompare(status, "opened", true, 30000)
        return status
    }

    // A text of the read-out's progress found by its name, with its cancel.
    function readoutText(status, name) {
        var text = Taps.findNamed(status.contentItem, name)
        verify(text !== null, name)
        tryVerify(function () { return text.visible && text.text.trim() !== "" }, 60000, name + " says its words")
        return { popup: status, text: text.text, buttons: [Taps.findNamed(status.contentItem, "readoutCancelButton")],
                 headline: { x: 0, y: 0, w: 0, h: 0 }, footer: null }
    }

    // The choice's line over its button `button`, as it reads in the case's language.
    function readoutChoiceLine(key, button) {
        var choice = readoutChoice()
        var text = Taps.itemWithText(choice.contentItem, tr(key))
        verify(text !== null, "the choice says " + key)
        return { popup: choice, text: text.text, buttons: [Taps.findNamed(choice.contentItem, button)],
                 headline: { x: 0, y: 0, w: 0, h: 0 }, footer: null }
    }

    // ---- a command whose screen was left, in the default shell ----

    // The alarm reminder's editor over the device window of "Sim 1", its value 75 saved;
    // the device refuses the write 2.5 s later, after the user has gone back: the shell's
    // notice says it.
    function shellLeftFate() {
        deviceWindow()
        var editor = defaultShell.host("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        tryCompare(editor, "loaded", true, 30000)
        waitForRendering(editor, 5000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        simHarness.holdAnswers(0, true, "$wrmm$")     // the refusal comes once the editor was left
        Taps.findNamed(editor, "valuePicker").setValue(75)
        tap(tr("str_Speichern"))
        tryVerify(function () {
            return simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm$") === 0 }).length === 1
        }, 30000, "the save went out")
        var back = shell.shellItems.backButton
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, back, look) }, 30000, "back takes a tap")
        mouseClick(back)
        tryVerify(function () { return shell.currentScreen !== "EditorTumbler.qml" }, 30000, "the editor was left")
        simHarness.releaseAnswers(0)
        return shellNotice(shell.shellItems.storeNoticePopup, ["OK"])
    }

    // ---- the app settings' list import ----

    // A list file "Koi" whose device name is no name, tapped in the app settings' import
    // list: the list says why it stays.
    function listImportRefused() {
        openDefault(true)
        defaultShell.addSimDevices([1])
        var folder = String(shell.writeable_path).replace(/^file:\/\//, "")
        shell.controller.exportSetting("Koi")
        var ini = simHarness.readText(folder + "Koi.ini")
        verify(ini.indexOf("Sim 1") > 0, "the list file names its device")
        verify(simHarness.writeText(folder + "Koi.ini", ini.replace("Sim 1", "Sim/1")))
        tapGear()
        tap(tr("str_AppEinstellungen"))
        tryVerify(function () { return shell.currentScreen === "AppSettings.qml" && !shell.shellStack.busy }, 30000)
        tap(tr("str_Importieren"))
        var p = shell.shellItems.importPopup
        tryCompare(p, "opened", true, 30000)
        tap("Koi.ini")
        var text = Taps.findNamed(p.contentItem, "listRefusal")
        verify(text !== null, "the list's refusal")
        tryVerify(function () { return text.visible && text.text !== "" }, 30000, "the list says why")
        return { popup: p, text: text.text, buttons: [Taps.findNamed(p.contentItem, "newListButton")],
                 headline: topBar(), footer: logoBar() }
    }

    // ---- the device settings file screen ----

    // The device window's gear, "Save/load settings".
    function settingsFileScreen() {
        deviceWindow()
        // the screen's files are of the type the device said
        tryVerify(function () { return shell.controller.openedDeviceInfo().type === 5 }, 30000, "Sim 1 said its type")
        tapGear()
        tap(tr("str_EinstellungenLadenSpeichern"))
        tryVerify(function () { return shell.currentScreen === "DeviceSettingsLoadSave.qml" && !shell.shellStack.busy }, 30000)
        var screen = shell.shellStack.currentItem
        tryVerify(function () { return screen.exportPopup !== undefined })
        return screen
    }

    // The export's name `name` typed and OK tapped: the popup says why it is refused. (A
    // name with a character no key types goes into the field as a paste would.)
    function exportRefused(name) {
        var screen = settingsFileScreen()
        tap(tr("str_GeraeteExportieren"))
        var p = screen.exportPopup
        tryCompare(p, "opened", true, 30000)
        if (/^[ -~]*$/.test(name))
            typeInto(p.contentItem, screen.nameField, name)
        else
            screen.nameField.text = name
        tap(tr("str_Ok"))
        var text = Taps.findNamed(p.contentItem, "exportMessage")
        verify(text !== null, "the export's message")
        tryVerify(function () { return text.visible && text.text !== "" }, 30000, "the popup says why")
        return { popup: p, text: text.text, buttons: [buttonOf(p, tr("str_Abbrechen")), buttonOf(p, tr("str_Ok"))],
                 headline: topBar(), footer: logoBar() }
    }

    // A damaged settings file in the screen's folder, tapped in the import's file list:
    // the list says it is refused.
    function importRefused() {
        var screen = settingsFileScreen()
        var folder = String(screen.fileModel.folder).replace(/^file:\/\//, "")
        verify(folder !== "", "the settings folder")
        verify(simHarness.makePath(folder))
        var file = "kaputt" + screen.dateiendung
        verify(simHarness.writeText(folder + "/" + file, "[General]\nkaputt=1\n"))
        tap(tr("str_GeraeteImportieren"))
        var p = screen.importPopup
        tryCompare(p, "opened", true, 30000)
        tap(file)
        var text = Taps.findNamed(p.contentItem, "importMessage")
        verify(text !== null, "the import's message")
        tryVerify(function () { return text.visible && text.text !== "" }, 30000, "the list says why")
        return { popup: p, text: text.text, buttons: [Taps.findNamed(p.contentItem, "importCancelButton")],
                 headline: topBar(), footer: logoBar() }
    }

    // ---- the filter line's manual control ----

    // The filter's manual control, through the status screen's button.
    function filterControl() {
        filterStatus()
        tap("Filter\nControl")
        tryVerify(function () { return shell.currentScreen === "QuellmoorFilterControlButtons.qml" && !shell.shellStack.busy }, 30000)
        var buttons = shell.shellStack.currentItem
        tryVerify(function () { return buttons.actionsAllowed }, 30000, "the filter said it is one")
        return buttons
    }

    // The refill dialog, through "Water Refill": its line `which` ("refillFor", "refillStopHint").
    function refillDialog(which) {
        var buttons = filterControl()
        tap("Water Refill")
        var d = buttons.refillDialog
        tryCompare(d, "opened", true, 30000)
        var words = d.contentItem !== null ? Taps.findItem(d.contentItem, function (it) {
            return it.lineCount !== undefined && it.visible && it.text.indexOf(which === "refillFor" ? "Wasser" : "Stop") >= 0 }) : null
        verify(words !== null, which)
        return { popup: d, text: words.text, buttons: [buttons.refillButton(Dialog.Cancel), buttons.refillButton(Dialog.Ok)],
                 headline: { x: 0, y: 0, w: shell.width, h: NoticeFit.rectOf(shell.shellItems.contentArea, shell).y },
                 footer: null }
    }

    // The filter refuses "Pump on/off" after the user has gone back: the shell says it.
    function leftFate() {
        filterControl()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        simHarness.holdAnswers(0, true, "$do$")     // the refusal comes once the user went back
        tap("Pump on/off")
        tryVerify(function () {
            return simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }).length === 1
        }, 30000, "the command went out")
        var back = shell.shellItems.backButton
        var look = {}
        tryVerify(function () { return quellmoorShell.settled() && Taps.tappable(shell, back, look) }, 30000, "back takes a tap")
        mouseClick(back)
        tryVerify(function () { return shell.currentScreen === "QuellmoorFilterControl.qml" }, 30000)
        simHarness.releaseAnswers(0)
        return quellmoorNotice(shell.commandNoticePopup, [tr("str_Ok")])
    }

    // Each case opens its popup and says what it shows: { popup, text (the words it
    // shows), buttons, headline (what it stays below), footer (what it stays above; null
    // for the window's edge) }.
    property var cases: [
        { tag: "add form, address left as 192.168.", open: function () {
            var form = openAddForm()
            tap(tr("str_SteuerungHinzufuegen"))
            return formNotice(form, "ipFehlerPopUp")
        } },
        { tag: "add form, address left as 192.168., Français", language: 3, open: function () {
            var form = openAddForm()
            tap(tr("str_SteuerungHinzufuegen"))
            return formNotice(form, "ipFehlerPopUp")
        } },
        { tag: "add form, no name", open: function () {
            var form = openAddForm()
            typeInto(form, "ipAddressTextField", "10.0.0.1")
            tap(tr("str_SteuerungHinzufuegen"))
            return formNotice(form, "deviceNameFehlerPopUp")
        } },
        { tag: "add form, refused name", open: function () {
            var form = openAddForm()
            typeInto(form, "ipAddressTextField", "10.0.0.1")
            typeInto(form, "deviceNameField", "Teich/Koi")
            tap(tr("str_SteuerungHinzufuegen"))
            return formNotice(form, "refusalPopUp")
        } },
        { tag: "store notice, one line", open: function () {
            openDefault(true)
            shell.controller.storedSecretsUnreadable("pin", 1)
            return shellNotice(shell.shellItems.storeNoticePopup, ["OK"])
        } },
        { tag: "store notice, six lines", open: function () {
            openDefault(true)
            sixStoreLines(shell.controller)
            return shellNotice(shell.shellItems.storeNoticePopup, ["OK"])
        } },
        { tag: "kept list notice", open: function () {
            openDefault(true)
            shell.controller.listFileKept("Default", "/d/Default.ini", "/d/Default (kept 2026-12-17).ini", 2, 1, [])
            return shellNotice(shell.shellItems.keptListPopup, [tr("str_ListeLaden"), "OK"])
        } },
        { tag: "file replace question", open: function () {
            openDefault(true)
            var popups = shell.shellPopups()
            popups.askReplace(tr("str_ReadoutDateiErsetzen").arg("Teich am Gartenhaus 2026-12-17.csv"), function () {}, function () {})
            var q = popups.replaceFileQuestion
            tryCompare(q, "opened", true, 30000)
            return { popup: q, text: q.message, buttons: [Taps.findNamed(q, "replaceNoButton"), Taps.findNamed(q, "replaceYesButton")],
                     headline: topBar(), footer: logoBar() }
        } },
        { tag: "Wi-Fi form notice, one line", open: function () {
            var form = openWlanForm()
            shell.controller.emit_WlanKonfigurationGesendet()
            tryCompare(form.noticePopup, "opened", true, 30000)
            return { popup: form.noticePopup, text: form.hinweisTextText, buttons: [buttonOf(form.noticePopup, form.okButtonText)],
                     headline: topBar(), footer: null }
        } },
        { tag: "Wi-Fi form notice, every word", open: function () {
            var form = openWlanForm()
            var c = shell.controller
            c.emit_FalschesWlanNetzBeiKonfiguration()
            c.emit_MobileDatenAusschalten()
            c.emit_WlanNichtBereitIos()
            c.emit_WlanKonfigurationGesendet()
            tryCompare(form.noticePopup, "opened", true, 30000)
            return { popup: form.noticePopup, text: form.hinweisTextText, buttons: [buttonOf(form.noticePopup, form.okButtonText)],
                     headline: topBar(), footer: null }
        } },
        { tag: "add form, remove question", open: function () {
            openDefault(false)
            defaultShell.removeAllDevices()
            defaultShell.addSimDevices(simHarness.start(1))
            // the overview row's settings icon
            shell.deleteDeviceButtonOpacity = 1
            shell.addDeviceButtonClicked("Sim 1")
            tryVerify(function () { return shell.currentScreen === "AddDevice.qml" && !shell.shellStack.busy }, 30000)
            var form = shell.shellStack.currentItem
            tryCompare(form, "name", "Sim 1")
            tap(tr("str_SteuerungEntfernen"))
            return namedText(Taps.findNamed(form, "popup"), "removeQuestion", ["removeNoButton", "removeYesButton"],
                             topBar(), null)
        } },
        { tag: "hold to confirm", open: function () {
            openDefault(true)
            shell.activeButton = shell.alleFeederPauseButtonEnum
            var p = shell.shellPopups()
            p.openHoldProgress()
            tryCompare(p.buttonDelayPopup, "opened", true, 30000)
            var text = Taps.itemWithText(p.buttonDelayPopup.contentItem, tr("str_TasteHalten"))
            verify(text !== null, "the hold popup says its words")
            return { popup: p.buttonDelayPopup, text: text.text, buttons: [], headline: { x: 0, y: 0, w: 0, h: 0 },
                     footer: bottomBar() }
        } },
        { tag: "pause of all feeders", open: function () {
            openDefault(true)
            shell.controller.feederXwirdpausiertSignal("Teich am Gartenhaus")
            shell.alleFeederPausierenPopup.open()
            tryCompare(shell.alleFeederPausierenPopup, "opened", true, 30000)
            var p = shell.alleFeederPausierenPopup
            return { popup: p, text: p.noticeText, buttons: [], headline: topBar(), footer: logoBar() }
        } },
        { tag: "special information, Wi-Fi module", open: function () { return specialInfo(2) } },
        { tag: "special information, Wi-Fi module, Tiếng Việt", language: 2, open: function () { return specialInfo(2) } },
        { tag: "special information, Wi-Fi module, Français", language: 3, open: function () { return specialInfo(2) } },
        { tag: "special information, new version", open: function () { return specialInfo(5) } },
        { tag: "storage permission", open: function () { return storagePermission() } },
        { tag: "storage permission, Français", language: 3, open: function () { return storagePermission() } },
        { tag: "alarm recipients, refused key", open: function () {
            var screen = alarmScreen()
            screen.showNotice("key")
            return { popup: screen.notice, text: screen.notice.message, buttons: [Taps.findNamed(screen.notice, "noticeOk")],
                     headline: topBar(), footer: null }
        } },
        { tag: "alarm recipients, sent without an answer", open: function () {
            var screen = alarmScreen()
            screen.showNotice("sentUnanswered")
            return { popup: screen.notice, text: screen.notice.message, buttons: [Taps.findNamed(screen.notice, "noticeOk")],
                     headline: topBar(), footer: null }
        } },
        { tag: "add form, remove question, long name, Français", language: 3, open: function () {
            openDefault(false)
            defaultShell.removeAllDevices()
            shell.controller.addDeviceToSettings("127.0.0.1", "Teich am Gartenhaus Ost", "", "5000", "1234", false, false, "")
            shell.deleteDeviceButtonOpacity = 1
            shell.addDeviceButtonClicked("Teich am Gartenhaus Ost")
            tryVerify(function () { return shell.currentScreen === "AddDevice.qml" && !shell.shellStack.busy }, 30000)
            var form = shell.shellStack.currentItem
            tryCompare(form, "name", "Teich am Gartenhaus Ost")
            tap(tr("str_SteuerungEntfernen"))
            return namedText(Taps.findNamed(form, "popup"), "removeQuestion", ["removeNoButton", "removeYesButton"],
                             topBar(), null)
        } },
        { tag: "output, hour counter question", open: function () { return hourCounterQuestion() } },
        { tag: "output, hour counter question, Tiếng Việt", language: 2, open: function () { return hourCounterQuestion() } },
        { tag: "output, hour counter question, Français", language: 3, open: function () { return hourCounterQuestion() } },
        { tag: "Wi-Fi form, open network question", open: function () { return wlanQuestion(false) } },
        { tag: "Wi-Fi form, open network question, Tiếng Việt", language: 2, open: function () { return wlanQuestion(false) } },
        { tag: "Wi-Fi form, open network question, Français", language: 3, open: function () { return wlanQuestion(false) } },
        { tag: "Wi-Fi form, blanks question", open: function () { return wlanQuestion(true) } },
        { tag: "Wi-Fi form, blanks question, Français", language: 3, open: function () { return wlanQuestion(true) } },
        { tag: "list name, no file name", open: function () { return listName("../pond") } },
        { tag: "list name, no file name, Français", language: 3, open: function () { return listName("../pond") } },
        { tag: "list name, another list's file, Français", language: 3, open: function () { return listName("Koi pond") } },
        // ---- the filter line ----
        { tag: "filter line, alarm recipients, refused key", open: function () {
            var screen = quellmoorAlarm()
            screen.showNotice("key")
            return quellmoorNotice(screen.notice, [tr("str_Ok")])
        } },
        { tag: "filter line, alarm recipients, sent without an answer", open: function () {
            var screen = quellmoorAlarm()
            screen.showNotice("sentUnanswered")
            return quellmoorNotice(screen.notice, [tr("str_Ok")])
        } },
        { tag: "filter line, replace question", open: function () { return replaceQuestion() } },
        { tag: "filter line, replace question, Français", language: 3, open: function () { return replaceQuestion() } },
        { tag: "filter line, store notice, one line", open: function () {
            openQuellmoor()
            shell.controller.settingsSaveFailed("deviceList", simHarness.documentsPath() + "/Orvane/Listen/Default.ini")
            return quellmoorNotice(Taps.findItem(shell.contentItem.parent, function (it) {
                return it.message !== undefined && it.shown === true }), [tr("str_Ok")])
        } },
        { tag: "filter line, kept list notice", open: function () {
            openQuellmoor()
            var c = shell.controller
            c.settingsStoreDamaged("deviceList", "/d/Default.ini", "/d/Default (damaged 2026-12-17).ini")
            c.listFileKept("Default", "/d/Default.ini", "/d/Default (kept 2026-12-17).ini", 12, 9, ["Koi", "Teich 2", "Brunnen"])
            return quellmoorNotice(Taps.findItem(shell.contentItem.parent, function (it) {
                return it.message !== undefined && it.shown === true }), [tr("str_ListeLaden"), tr("str_Ok")])
        } },
        // ---- the read-out and the settings file screen ----
        { tag: "read-out progress, the device silent", open: function () {
            return readoutText(readoutStarted(), "readoutNoAnswerText") } },
        { tag: "read-out progress, the device silent, Français", language: 3, open: function () {
            return readoutText(readoutStarted(), "readoutNoAnswerText") } },
        { tag: "read-out progress, time left, Tiếng Việt", language: 2, open: function () {
            var status = readoutStarted()
            shell.controller.refreshSaveDataProgressbar(42, "01:02:05")
            var n = readoutText(status, "readoutStatusfortschrittText")
            compare(n.text, tr("str_VerbleibendeZeit") + "01:02:05")
            return n
        } },
        { tag: "read-out choice, its history line, Tiếng Việt", language: 2, open: function () {
            return readoutChoiceLine("str_ReadoutHistoryZeile", "readoutHistoryButton") } },
        { tag: "read-out choice, its sensor data line, Français", language: 3, open: function () {
            return readoutChoiceLine("str_ReadoutSensorDataZeile", "readoutSensorDataButton") } },
        { tag: "list import, refused device name", open: function () { return listImportRefused() } },
        { tag: "list import, refused device name, Tiếng Việt", language: 2, open: function () { return listImportRefused() } },
        { tag: "save refused after its editor was left", open: function () { return shellLeftFate() } },
        { tag: "save refused after its editor was left, Français", language: 3, open: function () { return shellLeftFate() } },
        { tag: "settings file, export name refused", open: function () { return exportRefused("..") } },
        { tag: "settings file, export name refused, Français", language: 3, open: function () { return exportRefused("a/b") } },
        { tag: "settings file, export name with an invisible character, Français", language: 3, open: function () {
            return exportRefused("b\u200Bk") } },
        { tag: "settings file, import list, damaged file", open: function () { return importRefused() } },
        { tag: "settings file, import list, damaged file, Français", language: 3, open: function () { return importRefused() } },
        // ---- the filter line's manual control ----
        { tag: "filter line, refill dialog", open: function () { return refillDialog("refillFor") } },
        { tag: "filter line, refill dialog, its hint", open: function () { return refillDialog("refillStopHint") } },
        { tag: "filter line, command refused after its screen was left", open: function () { return leftFate() } }
    ]

    function test_noticeShowsItsText_data() {
        var rows = []
        for (var i = 0; i < cases.length; ++i)
            rows.push({ tag: cases[i].tag, index: i }) // qmllint disable type
        return rows
    }

    function test_noticeShowsItsText(data) {
        var c = cases[data.index]
        language = c.language === undefined ? 0 : c.language
        var n = c.open()
        compare(AppStyle.language, language, "the case's language")
        verify(n.text !== "", "the notice has words")
        var text = Taps.itemWithText(n.popup.contentItem, n.text)
        verify(text !== null, "the notice shows its words: " + JSON.stringify(n.text))
        for (var i = 0; i < n.buttons.length; ++i) {
            verify(n.buttons[i] !== null, "button " + i + " is there")
            tryVerify(function () { return n.buttons[i].width >= Taps.fingerSize && n.buttons[i].height >= Taps.fingerSize },
                      30000, "button " + i + " has a finger's size, " + n.buttons[i].width + " x " + n.buttons[i].height)
        }
        // the popup at rest
        tryVerify(function () { return !shell.shellStack.busy && Taps.takesTaps(shell) }, 30000)
        waitForRendering(n.popup.contentItem)
        var shot = "noticefit_" + c.tag.replace(/[^A-Za-z0-9]+/g, "_").replace(/_+$/, "")
        grabImage(shell.contentItem).save(screenshotDir + "/" + shot + ".png")
        NoticeFit.checkFits(testCase, shell, text, n.headline, n.footer, n.buttons,
                            function () { return Taps.takesTaps(shell) }, c.tag)
    }
}
