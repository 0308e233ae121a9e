import QtQuick
import QtQuick.Controls
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/setup/AddDeviceRules.js" as Rules
import "qrc:/shell/Screens.js" as Screens
import "taps.js" as Taps

// The device connection form in the real shell with the real controller: typing
// through its fields, both modes, its popups, and saves and removals against the
// device simulator.
TestCase {
    id: testCase
    name: "AddDeviceForm"
    when: windowShown

    property var shell: null
    property var controller: null
    property var stack: null

    SignalSpy {
        id: rowSpy
        signalName: "addDeviceToOverviewList"
    }

    // The rows the overview receives while the devices are polled.
    SignalSpy {
        id: liveSpy
        signalName: "addDeviceToOverviewList"
    }

    // The serial text the overview shows for `name` in its latest row.
    function shownSerial(name) {
        for (var i = liveSpy.count - 1; i >= 0; --i) {
            var row = liveSpy.signalArguments[i][0]
            var serial = row.serialnumber === undefined ? "" : String(row.serialnumber)
            // rows of the saved list carry no poll result
            if (row.devicename === name && (serial.indexOf("SN") === 0 || serial.indexOf("Connecting") === 0))
                return serial
        }
        return ""
    }

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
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

    // (a part is looked for to be tapped: a tap on the spot of one that closed
    // something waits until the window takes taps again)
    function part(name) {
        tryVerify(function () { return Taps.takesTaps(shell) }, 5000, "the window takes taps")
        var found = findItem(form(), function (it) { return it.objectName === name })
        verify(found !== null, name)
        return found
    }

    function form() {
        return stack.currentItem
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        for (var i = 0; i < shell.contentData.length; ++i) {
            if (shell.contentData[i].getSecondsFromString !== undefined)
                controller = shell.contentData[i]
        }
        verify(controller !== null)
        rowSpy.target = controller
        liveSpy.target = controller
        stack = findItem(shell.contentItem, function (it) { return it.depth !== undefined && it.currentItem !== undefined })
        verify(stack !== null)
        shell.requestActivate()
        tryCompare(shell, "active", true)
    }

    function cleanupTestCase() {
        if (shell)
            shell.destroy()
    }

    // The saved devices as {name: row} from the controller's overview rows.
    function savedRows() {
        rowSpy.clear()
        controller.setSavedDevicesToList()
        var rows = {}
        var order = []
        for (var i = 0; i < rowSpy.count; ++i) {
            var row = rowSpy.signalArguments[i][0]
            rows[row.devicename] = row
            order.push(row.devicename) // qmllint disable type
        }
        rows.order = order
        return rows
    }

    function clearList() {
        var names = savedRows().order
        for (var i = 0; i < names.length; ++i)
            controller.removeDeviceFromSettings(names[i])
        compare(savedRows().order, [])
    }

    function init() {
        shell.homeButtonClicked()
        clearList()
        controller.setSettingValue(Rules.defaultPinGroup, Rules.defaultPinKey, "")
        liveSpy.clear()
    }

    function openAdd() {
        shell.deleteDeviceButtonOpacity = 0
        shell.addDeviceButtonClicked(" ")
        compare(shell.currentScreen, "AddDevice.qml")
        verify(form().checkEingabeMaske !== undefined)
    }

    function openEdit(name, fromDeviceWindow) {
        shell.deleteDeviceButtonOpacity = 1
        if (fromDeviceWindow)
            shell.backToZentaWindow = 1
        shell.addDeviceButtonClicked(name)
        compare(shell.currentScreen, "AddDevice.qml")
    }

    function addSaved(name, port, pin) {
        controller.addDeviceToSettings("127.0.0.1", name, "", String(port), pin === undefined ? "1234" : pin,
                                       false, false, " ")
    }

    function typeInto(field, keys) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(field.text, "")
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    // ---- typing ----

    function test_typing_data() {
        return [
            { tag: "address", field: "ipAddressTextField", keys: "192.168.178.20", text: "192.168.178.20" },
            { tag: "address group above 255 stays as typed", field: "ipAddressTextField", keys: "10.0.0.256", text: "10.0.0.256" },
            { tag: "address letters and blanks", field: "ipAddressTextField", keys: "1a0 .1", text: "10.1" },
            { tag: "address fifth group stays as typed", field: "ipAddressTextField", keys: "1.2.3.4.5", text: "1.2.3.4.5" },
            { tag: "port 59999", field: "dyndnsPortTextField", keys: "59999", text: "59999" },
            { tag: "port 60000", field: "dyndnsPortTextField", keys: "60000", text: "60000" },
            { tag: "port 70000 stays as typed", field: "dyndnsPortTextField", keys: "70000", text: "70000" },
            { tag: "port six digits stay as typed", field: "dyndnsPortTextField", keys: "123456", text: "123456" },
            { tag: "port letters stay as typed", field: "dyndnsPortTextField", keys: "37a02", text: "37a02" },
            { tag: "port $ and a blank", field: "dyndnsPortTextField", keys: "3$0 0", text: "300" },
            { tag: "PIN four digits", field: "devicePinTextField", keys: "12345", text: "1234" },
            { tag: "PIN letters and $", field: "devicePinTextField", keys: "1a$2", text: "12" },
            { tag: "name with $", field: "deviceNameField", keys: "Po$nd 1", text: "Pond 1" },
            { tag: "name of 30 characters", field: "deviceNameField", keys: "abcdefghijabcdefghijabcdefghij", text: "abcdefghijabcdefghijabc" },
            { tag: "host with $", field: "dyndnsTextField", keys: "my$pond.example", text: "mypond.example" },
            { tag: "host with a blank", field: "dyndnsTextField", keys: "my pond", text: "mypond" }
        ]
    }

    function test_typing(data) {
        openAdd()
        var field = part(data.field)
        typeInto(field, data.keys)
        compare(field.text, data.text)
    }

    // Control characters do not get into the name or the host (an input method or a
    // paste inserts them as text).
    function test_controlCharacters_data() {
        return [
            { tag: "name line feed", field: "deviceNameField", insert: "a\nb" },
            { tag: "name carriage return", field: "deviceNameField", insert: "\r" },
            { tag: "name tab", field: "deviceNameField", insert: "\t" },
            { tag: "host line feed", field: "dyndnsTextField", insert: "x\n" },
            { tag: "host $", field: "dyndnsTextField", insert: "$" }
        ]
    }

    function test_controlCharacters(data) {
        openAdd()
        var field = part(data.field)
        field.text = ""
        field.insert(0, "Pond")
        field.insert(2, data.insert)
        compare(field.text, "Pond")
    }

    // ---- add mode ----

    function test_addModeDefaults() {
        openAdd()
        compare(part("deviceNameField").text, "")
        compare(part("ipAddressTextField").text, "192.168.")
        compare(part("dyndnsTextField").text, "")
        compare(part("dyndnsPortTextField").text, "30000")
        compare(part("devicePinTextField").text, "7493")
        compare(part("devicePinTextField").echoMode, TextInput.Password)
        compare(part("dyndnsTextField").placeholderText, "Dyn. DNS Adresse")
        compare(form().nameSchreiben, true)
        compare(part("removeDeviceToAppButton").opacity, 0)
        mouseClick(part("removeDeviceToAppButton"))
        compare(part("popup").visible, false)
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AddNewDeviceWindow)
        compare([shell.infoButtonOpacity, shell.refreshButtonOpacity, shell.recordingOpacity,
                 shell.alleFeederAusButtonOpacity], [0, 0, 0, 0])
        mouseClick(part("nameSchreibenBox"))
        compare(form().nameSchreiben, false)
        mouseClick(part("nameSchreibenBox"))
        compare(form().nameSchreiben, true)
    }

    // The PIN offered for a new device is a setting.
    function test_defaultPinSetting() {
        controller.setSettingValue(Rules.defaultPinGroup, Rules.defaultPinKey, "0815")
        openAdd()
        compare(part("devicePinTextField").text, "0815")
        shell.backButtonClicked()
        controller.setSettingValue(Rules.defaultPinGroup, Rules.defaultPinKey, "12x4")
        openAdd()
        compare(part("devicePinTextField").text, "7493")
    }

    // Refused saves say why and save nothing.
    function test_refusedSave_data() {
        return [
            { tag: "untouched form: the address", name: "", address: "192.168.", port: "", pin: "", popup: "ipFehlerPopUp", message: "" },
            { tag: "untouched address and a name", name: "Pond", address: "192.168.", port: "", pin: "", popup: "ipFehlerPopUp", message: "" },
            { tag: "incomplete address", name: "Pond", address: "192.168.1", port: "", pin: "", popup: "ipFehlerPopUp", message: "" },
            { tag: "no name", name: "", address: "", port: "", pin: "", popup: "deviceNameFehlerPopUp", message: "" },
            { tag: "short address", name: "Pond", address: "1.2.3", port: "", pin: "", popup: "ipFehlerPopUp", message: "" },
            { tag: "short address and no name", name: "", address: "1.2.3", port: "", pin: "", popup: "ipFehlerPopUp", message: "" },
            { tag: "empty port", name: "Pond", address: "", port: "-", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("port", "incomplete", AppStyle, AppStyle.language) },
            { tag: "stored port not a number", name: "Pond", address: "", port: "3o000", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("port", "notANumber", AppStyle, AppStyle.language) },
            { tag: "stored address with a blank", name: "Pond", address: "10.0.0.1 ", port: "", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("address", "invalidCharacters", AppStyle, AppStyle.language) },
            { tag: "host with a blank", name: "Pond", address: "", port: "", pin: "", dyndns: "my pond", popup: "refusalPopUp",
              message: Rules.refusalText("dyndns", "invalidCharacters", AppStyle, AppStyle.language) },
            { tag: "stored port out of range", name: "Pond", address: "", port: "70000", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("port", "outOfRange", AppStyle, AppStyle.language) },
            { tag: "stored PIN with a command", name: "Pond", address: "", port: "", pin: "12\r\n$do$1", popup: "refusalPopUp",
              message: Rules.refusalText("pin", "invalidCharacters", AppStyle, AppStyle.language) },
            { tag: "name with $", name: "Po$nd", address: "", port: "", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("name", "invalidCharacters", AppStyle, AppStyle.language) },
            // the controller's one rule: blanks only are no name; invisible characters are refused
            { tag: "blank name", name: "   ", address: "", port: "", pin: "", popup: "deviceNameFehlerPopUp", message: "" },
            { tag: "name with a zero-width space", name: "Po\u200bnd", address: "", port: "", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("name", "invalidCharacters", AppStyle, AppStyle.language) },
            { tag: "name with a right-to-left mark", name: "Pond\u200f", address: "", port: "", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("name", "invalidCharacters", AppStyle, AppStyle.language) },
            { tag: "name with a line separator", name: "Po\u2028nd", address: "", port: "", pin: "", popup: "refusalPopUp",
              message: Rules.refusalText("name", "invalidCharacters", AppStyle, AppStyle.language) }
        ]
    }

    function test_refusedSave(data) {
        openAdd()
        form().name = data.name
        form().ipaddress = data.address !== "" ? data.address : "10.0.0.1"
        if (data.port !== "")
            form().port = data.port === "-" ? "" : data.port
        if (data.pin !== "")
            form().pin = data.pin
        if (data.dyndns !== undefined)
            form().dyndns = data.dyndns
        mouseClick(part("addDeviceToAppButton"))
        var popup = part(data.popup)
        tryCompare(popup, "opened", true)
        if (data.message !== "")
            compare(popup.message, data.message)
        compare(shell.currentScreen, "AddDevice.qml")
        compare(savedRows().order, [])
        mouseClick(findItem(popup, function (it) { return it.objectName === "okButton" }))
        tryCompare(popup, "visible", false)
        compare(shell.currentScreen, "AddDevice.qml")
    }

    // A port typed above 65535 or with a letter stays in the field as typed and the save
    // says why it is refused.
    function test_typedPortRefusedOnSave_data() {
        return [
            { tag: "above 65535", keys: "70000", reason: "outOfRange" },
            { tag: "six digits", keys: "300001", reason: "outOfRange" },
            { tag: "a letter", keys: "37a02", reason: "notANumber" }
        ]
    }
    function test_typedPortRefusedOnSave(data) {
        openAdd()
        form().name = "Pond"
        typeInto(part("ipAddressTextField"), "10.0.0.1")
        typeInto(part("dyndnsPortTextField"), data.keys)
        compare(form().port, data.keys)
        mouseClick(part("addDeviceToAppButton"))
        var popup = part("refusalPopUp")
        tryCompare(popup, "opened", true)
        compare(popup.message, Rules.refusalText("port", data.reason, AppStyle, AppStyle.language))
        compare(savedRows().order, [])
        mouseClick(findItem(popup, function (it) { return it.objectName === "okButton" }))
        tryCompare(popup, "visible", false)
        shell.backButtonClicked()
    }

    // An address typed with a group above 255 or a fifth group stays in the field as typed
    // and the save refuses it with the address notice: no digit is dropped to make
    // another address of it (10.0.0.256 had become 10.0.0.25, 1.2.3.4.5 had become 1.2.3.45).
    function test_typedAddressRefusedOnSave_data() {
        return [
            { tag: "group above 255", keys: "10.0.0.256" },
            { tag: "fifth group", keys: "1.2.3.4.5" }
        ]
    }
    function test_typedAddressRefusedOnSave(data) {
        openAdd()
        form().name = "Pond"
        typeInto(part("ipAddressTextField"), data.keys)
        compare(form().ipaddress, data.keys)
        mouseClick(part("addDeviceToAppButton"))
        var popup = part("ipFehlerPopUp")
        tryCompare(popup, "opened", true)
        compare(savedRows().order, [])
        mouseClick(findItem(popup, function (it) { return it.objectName === "okButton" }))
        tryCompare(popup, "visible", false)
        shell.backButtonClicked()
    }

    // After a notice of the form is closed with its OK, the field it is about has the
    // keyboard (it shows its text selected, as if it had): what is typed goes into it.
    function test_fieldTakesTypingAfterTheNotice_data() {
        return [
            { tag: "untouched address", field: "ipAddressTextField", popup: "ipFehlerPopUp",
              name: "Pond", address: "192.168.", port: "30000" },
            { tag: "incomplete address", field: "ipAddressTextField", popup: "ipFehlerPopUp",
              name: "Pond", address: "10.0.0", port: "30000" },
            { tag: "no name", field: "deviceNameField", popup: "deviceNameFehlerPopUp",
              name: "", address: "10.0.0.1", port: "30000" },
            { tag: "port not a number", field: "dyndnsPortTextField", popup: "refusalPopUp",
              name: "Pond", address: "10.0.0.1", port: "3o000" }
        ]
    }
    function test_fieldTakesTypingAfterTheNotice(data) {
        openAdd()
        form().name = data.name
        form().ipaddress = data.address
        form().port = data.port
        mouseClick(part("addDeviceToAppButton"))
        var popup = part(data.popup)
        tryCompare(popup, "opened", true)
        // the notice covers the bottom bar's buttons whole or not at all: no strip of a
        // button's border beside it
        var shown = popup.background.mapToItem(shell.contentItem, 0, 0)
        var buttons = [shell.shellItems.homeButton, shell.shellItems.refreshButton]
        for (var b = 0; b < buttons.length; ++b) {
            var at = buttons[b].mapToItem(shell.contentItem, 0, 0)
            var w = Math.max(0, Math.min(at.x + buttons[b].width, shown.x + popup.width) - Math.max(at.x, shown.x))
            var h = Math.max(0, Math.min(at.y + buttons[b].height, shown.y + popup.height) - Math.max(at.y, shown.y))
            verify(w * h === 0 || (w === buttons[b].width && h === buttons[b].height),
                   "bar button " + b + " covered " + w + " x " + h)
        }
        mouseClick(findItem(popup, function (it) { return it.objectName === "okButton" }))
        tryCompare(popup, "visible", false)
        var field = part(data.field)
        tryVerify(function () { return field.activeFocus }, 5000, "the field has the keyboard")
        keyClick("3")
        compare(field.text, "3")
        compare(savedRows().order, [])
        shell.backButtonClicked()
    }

    // A typed name cut at the field's limit right after a blank is saved without it.
    function test_cutNameLosesItsTrailingBlank() {
        openAdd()
        typeInto(part("deviceNameField"), "Teich am Gartenhaus Nord-Ost")
        compare(form().name, "Teich am Gartenhaus Nor")
        typeInto(part("deviceNameField"), "abcdefghijabcdefghijab cd")
        compare(form().name, "abcdefghijabcdefghijab ")
        form().ipaddress = "10.0.0.1"
        mouseClick(part("addDeviceToAppButton"))
        compare(savedRows().order, ["abcdefghijabcdefghijab"])
    }

    // A refusal the controller reports while no save of the form runs (a list file
    // import, say) opens nothing in the form.
    function test_controllerRefusalOutsideASave() {
        openAdd()
        controller.inputRefused("pin", "invalidCharacters")
        controller.deviceListFull(200)
        compare(part("refusalPopUp").visible, false)
        compare(shell.currentScreen, "AddDevice.qml")
    }

    // ---- saves against the simulator ----

    function saveThroughForm(name, port) {
        form().name = name
        form().ipaddress = "127.0.0.1"
        form().port = String(port)
        form().pin = "1234"
        mouseClick(part("addDeviceToAppButton"))
        verify(shell.currentScreen !== "AddDevice.qml")
    }

    // Items of the shown screen whose text contains `text`.
    function shownText(text) {
        return findItem(stack.currentItem, function (it) {
            return it.visible && typeof it.text === "string" && it.text.indexOf(text) >= 0 && it.font !== undefined
        })
    }

    // As a new user with an empty list: the gear menu, "Add device", the form filled in,
    // save; the overview lists the device, polls it and shows its serial number.
    function test_addPondTwice() {
        simHarness.stopAll()
        var ports = simHarness.start(1, "1234", 5)
        shell.homeButtonClicked()
        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true)
        var row = null
        tryVerify(function () {
            row = findItem(shell.appSettingsPopup.contentItem, function (it) {
                return it.radioButtonText === tr("str_GeraetHinzufuegen") })
            return row !== null
        }, 5000, "the add row")
        // the overview was put in place of the screen tapped last: the window takes taps
        // again once it has settled
        tryVerify(function () { return Taps.takesTaps(shell) }, 5000, "the window takes taps")
        mouseClick(row)
        compare(shell.currentScreen, "AddDevice.qml")
        typeInto(part("deviceNameField"), "Pond")
        typeInto(part("ipAddressTextField"), "127.0.0.1")
        form().port = String(ports[0])
        typeInto(part("devicePinTextField"), "1234")
        mouseClick(part("addDeviceToAppButton"))
        compare(shell.deleteDeviceButtonOpacity, 0)
        compare(shell.currentScreen, Screens.overviewName(AppStyle.ansicht))
        tryVerify(function () { return shownText("Pond") !== null }, 10000, "the overview lists the device")
        tryVerify(function () { return simHarness.requests(0).length > 0 }, 30000, "the new device is polled")
        tryVerify(function () { return shownSerial("Pond") === "SN: 40123" }, 30000, "its serial number is sent")
        tryVerify(function () { return shownText("40123") !== null }, 10000, "its serial number is shown")
        // "Pond" once more: saved as "Pond_1"
        shell.appSettingsPopup.open()
        shell.appSettingsItemClicked(1)
        saveThroughForm("Pond", ports[0])
        compare(savedRows().order, ["Pond", "Pond_1"])
        tryVerify(function () { return shownText("Pond_1") !== null }, 10000, "the overview lists the second one")
    }

    // An edit that changes the port: the device is polled at its new port.
    function test_editChangesPort() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        addSaved("Pond", ports[0])
        tryVerify(function () { return simHarness.requests(0).length > 0 }, 60000, "polled at the first port")
        openEdit("Pond", false)
        compare(part("dyndnsPortTextField").text, String(ports[0]))
        compare(part("removeDeviceToAppButton").opacity, 1)
        form().port = String(ports[1])
        simHarness.clearRequests(1)
        mouseClick(part("addDeviceToAppButton"))
        compare(savedRows().order, ["Pond"])
        tryVerify(function () { return simHarness.requests(1).length > 0 }, 60000, "polled at the new port")
        tryVerify(function () { return shownSerial("Pond") === "SN: 40124" }, 60000, "the second device's serial")
    }

    // Removing the middle one of three devices leaves the other two with their own data.
    function test_removeMiddle() {
        simHarness.stopAll()
        var ports = simHarness.start(3, "1234", 5)
        addSaved("A", ports[0])
        addSaved("B", ports[1])
        addSaved("C", ports[2])
        tryVerify(function () { return shownSerial("A") === "SN: 40123" && shownSerial("B") === "SN: 40124"
                                && shownSerial("C") === "SN: 40125" }, 90000, "all three answered")
        openEdit("B", true)
        mouseClick(part("removeDeviceToAppButton"))
        var popup = part("popup")
        tryCompare(popup, "opened", true)
        // the question names the device it removes
        compare(part("removeQuestion").text, tr("str_SteuerungEntfernen") + " \u201cB\u201d?")
        mouseClick(part("removeNoButton"))
        tryCompare(popup, "visible", false)
        compare(savedRows().order, ["A", "B", "C"])
        mouseClick(part("removeDeviceToAppButton"))
        tryCompare(popup, "opened", true)
        mouseClick(part("removeYesButton"))
        // a removal always ends on the overview
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(savedRows().order, ["A", "C"])
        // each row shows its own device's data: from the removal on, no row of A or C
        // shows another device's serial number
        liveSpy.clear()
        simHarness.clearRequests(1)
        simHarness.clearRequests(2)
        tryVerify(function () { return shownSerial("A") === "SN: 40123" && shownSerial("C") === "SN: 40125" }, 90000,
                  "both polled again")
        for (var i = 0; i < liveSpy.count; ++i) {
            var row = liveSpy.signalArguments[i][0]
            var serial = String(row.serialnumber)
            verify(row.devicename !== "B", "the removed device has no row")
            if (serial.indexOf("SN") === 0)
                compare(serial, row.devicename === "A" ? "SN: 40123" : "SN: 40125", row.devicename)
        }
        // and the device removed is no longer polled, while C is
        simHarness.clearRequests(1)
        simHarness.clearRequests(2)
        tryVerify(function () { return simHarness.requests(2).length > 0 }, 90000, "C is polled once more")
        compare(simHarness.requests(1).length, 0)
    }

    // An edit to another saved device's name leaves that device alone.
    function test_editToTakenName() {
        addSaved("A", 30001, "1111")
        addSaved("B", 30002, "2222")
        openEdit("B", false)
        form().name = "A"
        mouseClick(part("addDeviceToAppButton"))
        compare(savedRows().order, ["A", "A_1"])
        controller.showDeviceConnectionSettings("A")
        openEdit("A", false)
        compare(form().port, "30001")
        compare(form().pin, "1111")
        shell.backButtonClicked()
        openEdit("A_1", false)
        compare(form().port, "30002")
        compare(form().pin, "2222")
    }

    // An edit of a device that is no longer saved adds it.
    function test_editOfVanishedDevice() {
        addSaved("A", 30001)
        openEdit("Ghost", false)
        compare(form().name, "")
        form().name = "Ghost"
        form().ipaddress = "10.0.0.9"
        mouseClick(part("addDeviceToAppButton"))
        compare(savedRows().order, ["A", "Ghost"])
    }

    // From the device window: a rename is followed by the shell's device name, and
    // back leads to the device window.
    function test_editFromDeviceWindow() {
        addSaved("Pond", 30001)
        openEdit("Pond", true)
        form().name = "Koi"
        mouseClick(part("addDeviceToAppButton"))
        compare(savedRows().order, ["Koi"])
        compare(shell.deviceName, "Koi")
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.backToZentaWindow, 0)
    }

    // A stored text longer than a field's limit is shown whole and saved whole.
    // (The controller refuses names over the field's limit; a name of the limit that
    // the list made unique with a suffix is longer.)
    function test_longStoredTexts() {
        var base = "Teich am Gartenhaus Nor"   // 23 characters
        var longName = base + "_1"             // 25 characters
        var longPin = "123456"
        addSaved(base, 30000)
        addSaved(base, 30001, longPin)
        openEdit(longName, false)
        compare(part("deviceNameField").text, longName)
        compare(part("devicePinTextField").text, longPin)
        // typing cannot make it longer; deleting shortens it
        var field = part("deviceNameField")
        field.forceActiveFocus()
        field.cursorPosition = field.length
        keyClick("x")
        compare(field.text, longName)
        mouseClick(part("addDeviceToAppButton"))
        compare(savedRows().order, [base, longName])
        openEdit(longName, false)
        compare(form().pin, longPin)
    }

    // The 201st device is refused visibly and nothing is saved.
    function test_listFull() {
        for (var i = 0; i < 200; ++i)
            addSaved("D" + i, 30000 + i)
        compare(savedRows().order.length, 200)
        openAdd()
        form().name = "One more"
        form().ipaddress = "10.0.0.1"
        mouseClick(part("addDeviceToAppButton"))
        var popup = part("refusalPopUp")
        tryCompare(popup, "opened", true)
        compare(popup.message, Rules.listFullText(200, AppStyle, AppStyle.language))
        compare(shell.currentScreen, "AddDevice.qml")
        var rows = savedRows()
        compare(rows.order.length, 200)
        verify(rows["One more"] === undefined)
        mouseClick(findItem(popup, function (it) { return it.objectName === "okButton" }))
        shell.backButtonClicked()
    }
}
