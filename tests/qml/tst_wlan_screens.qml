import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The Wi-Fi configuration form, the saved profiles and the networks list in the real
// shell with the real controller: the questions before sending, what is stored, the
// notice, choosing and deleting profiles, and the networks list without a scanner.
TestCase {
    id: testCase
    name: "WlanScreens"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function stored(key) { return shell.controller.getSettingValueString("WLAN", key) }
    function storedInt(key) { return shell.controller.getSettingValueInt("WLAN", key) }

    // Every text shown in an item tree.
    function shownTexts(root) {
        var out = []
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (it.visible === false)
                continue
            if (it.text !== undefined && typeof it.text === "string")
                out.push(it.text)
            for (var i = 0; i < it.children.length; ++i)
                todo.push(it.children[i])
        }
        return out
    }

    // Removes every saved profile.
    function clearProfiles() {
        var names = []
        var collect = function (ssid) { names.push(ssid) }
        shell.controller.addWlanToList.connect(collect)
        shell.controller.readWlanSettings()
        shell.controller.addWlanToList.disconnect(collect)
        for (var i = 0; i < names.length; ++i)
            shell.controller.removeWlanSettingFromList(names[i])
    }

    function openForm() {
        shell.showScreen("overview")
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        // the overview's gear menu, third entry
        shell.appSettingsItemClicked(2)
        compare(shell.currentScreen, "WlanConfig.qml")
        var form = shell.shellStack.currentItem
        tryVerify(function () { return form.ssidField !== undefined })
        return form
    }

    function openList(form, name) {
        form.openList(name, name === "WlanHistoryWindow.qml" ? "str_WLANAuswahl" : "str_WLANNetzauswahl")
        var list = form.listView.currentItem
        tryVerify(function () { return list.wlanModel !== undefined })
        return list
    }

    function initTestCase() {
        shell = testShell.create(false)
        verify(shell !== null)
        shell.controller.startRefreshTimer(0)
    }

    function cleanupTestCase() {
        testShell.destroyShell()
    }

    function init() {
        clearProfiles()
        shell.controller.saveWlanSettings("", "", 0, 0)
        clearProfiles()
    }

    function test_1_firstUse() {
        var form = openForm()
        compare(form.ssidField.text, "")
        compare(form.passwordField.text, "")
        compare(form.authCombo.currentIndex, 0)
        compare(form.dnsCombo.currentIndex, 0)
        compare(form.passwordField.echoMode, TextInput.Password)
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_WlanKonfig)
        compare(shell.devicesText, "WLAN Settings")
        compare(shell.settingsButtonOpacity, 0)
        compare(shell.infoButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
        compare(form.ssidField.maximumLength, 64)
        compare(form.passwordField.maximumLength, 64)
    }

    function test_2_openNetworkWithPassword() {
        var form = openForm()
        form.ssidField.text = "Pond"
        form.passwordField.text = "secret"
        form.authCombo.currentIndex = 0
        form.sendClicked()
        tryCompare(form.authPopup, "opened", true)
        // "No": nothing is stored, the inputs stay
        form.authPopup.close()
        tryCompare(form.authPopup, "visible", false)
        compare(stored("SSID"), "")
        compare(form.ssidField.text, "Pond")
        compare(form.passwordField.text, "secret")
        // "Yes": sent and stored, the notice follows
        form.sendClicked()
        tryCompare(form.authPopup, "opened", true)
        form.authYes()
        tryCompare(form.noticePopup, "opened", true)
        compare(form.hinweisTextText, tr("str_FalschesWlanNetz"))
        compare(stored("SSID"), "Pond")
        compare(stored("Password"), "secret")
        compare(storedInt("AuthMode"), 0)
        form.noticePopup.close()
    }

    // A send without a network name is refused with words; nothing is sent or stored
    // (an open network with a password would ask its question first: it does not).
    function test_2b_noNetworkName_data() {
        return [
            { tag: "WPA", auth: 2 },
            { tag: "open, with a password", auth: 0 }
        ]
    }
    function test_2b_noNetworkName(data) {
        var form = openForm()
        form.ssidField.text = ""
        form.passwordField.text = "secret"
        form.authCombo.currentIndex = data.auth
        var send = Taps.itemWithText(form, tr("str_EinstellungenAnSteuerungUebertragen"))
        verify(send !== null)
        verify(send.width >= Taps.fingerSize && send.height >= Taps.fingerSize)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(send)
        tryCompare(form.noticePopup, "opened", true)
        compare(form.hinweisTextText, tr("str_WlanNameFehlt"))
        verify(!form.authPopup.opened)
        compare(stored("SSID"), "")
        compare(stored("Password"), "")
        var names = []
        var collect = function (ssid) { names.push(ssid) }
        shell.controller.addWlanToList.connect(collect)
        shell.controller.readWlanSettings()
        shell.controller.addWlanToList.disconnect(collect)
        compare(names, [])
        form.noticePopup.close()
        tryCompare(form.noticePopup, "visible", false)
    }

    function test_3_spaces_data() {
        return [
            { tag: "leading blank", ssid: " Pond", pw: "secret12", auth: 2, asks: true },
            { tag: "trailing blank", ssid: "Pond ", pw: "secret12", auth: 2, asks: true },
            { tag: "blank in the password", ssid: "Pond", pw: "sec ret", auth: 1, asks: true },
            { tag: "tab", ssid: "Po\tnd", pw: "secret12", auth: 2, asks: false }
        ]
    }

    function test_3_spaces(data) {
        var form = openForm()
        form.ssidField.text = data.ssid
        form.passwordField.text = data.pw
        form.authCombo.currentIndex = data.auth
        form.dnsCombo.currentIndex = 1
        form.sendClicked()
        if (data.asks) {
            tryCompare(form.spacePopup, "opened", true)
            compare(form.noticePopup.visible, false)
            form.spacePopup.close()
            tryCompare(form.spacePopup, "visible", false)
            compare(stored("SSID"), "")
            form.sendClicked()
            tryCompare(form.spacePopup, "opened", true)
            form.spacesYes()
        }
        tryCompare(form.noticePopup, "opened", true)
        compare(stored("SSID"), data.ssid)
        compare(stored("Password"), data.pw)
        compare(storedInt("AuthMode"), data.auth)
        compare(storedInt("DNSMode"), 1)
        form.noticePopup.close()
    }

    function test_4_openThenSpace() {
        var form = openForm()
        form.ssidField.text = "Pond"
        form.passwordField.text = "a b"
        form.authCombo.currentIndex = 0
        form.sendClicked()
        tryCompare(form.authPopup, "opened", true)
        form.authYes()
        tryCompare(form.spacePopup, "opened", true)
        compare(stored("SSID"), "")
        form.spacesYes()
        tryCompare(form.noticePopup, "opened", true)
        compare(stored("Password"), "a b")
        form.noticePopup.close()
    }

    function test_5_showPassword() {
        var form = openForm()
        form.passwordField.text = "secret"
        compare(form.passwordField.echoMode, TextInput.Password)
        verify(form.passwordField.displayText !== "secret")
        form.togglePassword()
        compare(form.passwordField.echoMode, TextInput.Normal)
        compare(form.passwordField.displayText, "secret")
        form.togglePassword()
        compare(form.passwordField.echoMode, TextInput.Password)
    }

    function test_6_savedProfiles() {
        shell.controller.saveWlanSettings("Alpha", "pw-alpha", 2, 0)
        shell.controller.saveWlanSettings("Beta", "pw-beta", 1, 1)
        shell.controller.saveWlanSettings("Gamma", "", 0, 0)
        var form = openForm()
        var list = openList(form, "WlanHistoryWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_WlanHistory)
        compare(shell.devicesText, tr("str_WLANAuswahl"))
        compare(list.wlanModel.count, 3)
        compare(list.wlanModel.get(0).wlanssid, "Alpha")
        compare(list.wlanModel.get(1).wlanauth, "WEP")
        compare(list.wlanModel.get(1).wlandns, "DHCP Off")
        // no row holds or shows a password
        tryVerify(function () { return list.list.itemAtIndex(1) !== null })
        for (var i = 0; i < 3; ++i)
            compare(list.wlanModel.get(i).wlanpassword, "")
        var texts = shownTexts(list)
        verify(texts.indexOf("Beta") >= 0)
        verify(texts.indexOf("pw-alpha") < 0 && texts.indexOf("pw-beta") < 0, texts.join("|"))
        verify(list.list.itemAtIndex(0).deleteButton.visible)

        // delete: the list is rebuilt from the store, the order kept
        list.list.itemAtIndex(0).deleteProfile()
        compare(list.wlanModel.count, 2)
        compare(list.wlanModel.get(0).wlanssid, "Beta")
        compare(list.wlanModel.get(1).wlanssid, "Gamma")

        // a tap: the profile becomes the last-used values and a new form shows it
        list.choose(0)
        compare(shell.currentScreen, "WlanConfig.qml")
        compare(shell.devicesText, "WLAN Settings")
        var newForm = shell.shellStack.currentItem
        verify(newForm !== form)
        tryVerify(function () { return newForm.ssidField !== undefined })
        compare(newForm.ssidField.text, "Beta")
        compare(newForm.passwordField.text, "pw-beta")
        compare(newForm.passwordField.echoMode, TextInput.Password)
        compare(newForm.authCombo.currentIndex, 1)
        compare(newForm.dnsCombo.currentIndex, 1)
        // the saved list is as it was
        var l2 = openList(newForm, "WlanHistoryWindow.qml")
        compare(l2.wlanModel.count, 2)
        compare(l2.wlanModel.get(0).wlanssid, "Beta")
        // back without a choice: a new form
        shell.backButtonClicked()
        compare(shell.currentScreen, "WlanConfig.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_WlanKonfig)
    }

    function test_7_networks() {
        shell.controller.saveWlanSettings("Pond", "kept-secret", 2, 1)
        shell.controller.saveWlanSettings("Other", "x", 0, 0)
        var form = openForm()
        var list = openList(form, "WlanNetworksWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_WlanNetworks)
        compare(shell.devicesText, tr("str_WLANNetzauswahl"))
        // no scanner here: an empty list that says so, and no busy state after a refresh
        compare(list.wlanModel.count, 0)
        verify(list.emptyNotice.visible)
        compare(list.emptyNotice.text, tr("str_KeineWlanNetzeGefunden"))
        compare(list.gpsHint.visible, false)
        list.scan(true)
        compare(list.wlanModel.count, 0)
        compare(shell.busyIndicationMainRunning, false)

        // a network reported by a scanner; a row has no delete button
        shell.controller.addWlanToList("Pond", "", "WPA", "-60", 2, 0)
        compare(list.wlanModel.count, 1)
        compare(list.emptyNotice.visible, false)
        // choosing it keeps the password saved for that network
        list.choose(0)
        compare(shell.currentScreen, "WlanConfig.qml")
        var newForm = shell.shellStack.currentItem
        tryVerify(function () { return newForm.ssidField !== undefined })
        compare(newForm.ssidField.text, "Pond")
        compare(stored("Password"), "kept-secret")
        compare(storedInt("AuthMode"), 2)
        compare(storedInt("DNSMode"), 0)
        var saved = openList(newForm, "WlanHistoryWindow.qml")
        compare(saved.wlanModel.count, 2)
        shell.backButtonClicked()

        // a network without a saved profile comes with an empty password
        var l3 = openList(shell.shellStack.currentItem, "WlanNetworksWindow.qml")
        shell.controller.addWlanToList("Fresh", "", "WEP", "-70", 1, 0)
        l3.choose(0)
        compare(stored("SSID"), "Fresh")
        compare(stored("Password"), "")
        compare(storedInt("AuthMode"), 1)
    }

    function test_8_noticeOfEveryAnswer_data() {
        return [
            { tag: "mobile data", sig: "emit_MobileDatenAusschalten", key: "str_BitteMobileDatenAusschalten" },
            { tag: "not ready", sig: "emit_WlanNichtBereitIos", key: "str_WlanNichtBereit" },
            { tag: "sent", sig: "emit_WlanKonfigurationGesendet", key: "str_WLANEinstellungenGesendet" }
        ]
    }

    function test_8_noticeOfEveryAnswer(data) {
        var form = openForm()
        shell.controller[data.sig]()
        tryCompare(form.noticePopup, "opened", true)
        compare(form.hinweisTextText, tr(data.key))
        form.noticePopup.close()
    }

    // The encryption list opened by a tap: its entries whole, in one size with the box.
    function test_9_encryptionListFits() {
        var form = openForm()
        var combo = form.authCombo
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        var list = combo.popup.contentItem
        tryVerify(function () { return list.itemAtIndex(combo.count - 1) !== null })
        for (var i = 0; i < combo.count; ++i) {
            var t = list.itemAtIndex(i).contentItem
            verify(!t.truncated, t.text)
            compare(t.fontInfo.pixelSize, combo.contentItem.fontInfo.pixelSize, t.text)
        }
        grabImage(shell.contentItem).save(screenshotDir + "/wlan_form_encryption_list.png")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(list.itemAtIndex(2))
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
    }
    // The empty password field's hint, in every language: the shown hint is the
    // language's text, whole (not elided), inside the field.
    function test_10_passwordHintWhole() {
        var expected = ["Passwort hier eingeben", "Enter password name here", "Nhập mật khẩu tại đây",
                        "Saisir le mot de passe ici", "Şifreyi buraya girin", "Wachtwoord hier invoeren"]
        for (var l = 0; l < 6; ++l) {
            AppStyle.language = l
            var form = openForm()
            var field = form.passwordField
            compare(field.text, "")
            var hint = null
            for (var i = 0; i < field.children.length; ++i)
                if (field.children[i].text === field.placeholderText && field.children[i].truncated !== undefined)
                    hint = field.children[i]
            verify(hint !== null, "hint of language " + l)
            compare(hint.text, expected[l])
            tryVerify(function () { return hint.visible && hint.width > 0 })
            verify(!hint.truncated, "hint cut in language " + l + ": " + hint.contentWidth + " > " + hint.width)
            verify(hint.contentWidth <= hint.width, "language " + l)
            verify(hint.font.pixelSize >= 8, "language " + l + ": " + hint.font.pixelSize + " px")
            grabImage(shell.contentItem).save(screenshotDir + "/wlan_form_empty_" + l + ".png")
        }
        AppStyle.language = 0
    }

    // ---- rows that a platform scan's reports do not move ----

    // What a platform scanner reports of one network.
    function report(name, level) {
        return "SSID: " + name + ", BSSID: b" + name.length + ", capabilities: [ESS], level: " + level + ", frequency: 2412"
    }

    // The row (a WlanListDelegate) that a press at the window's point `p` meets, or null.
    function rowAt(p) {
        var it = Taps.itemAt(shell, p)
        while (it !== null && it.wlanSSID === undefined)
            it = it.parent
        return it
    }

    // The user has scrolled the networks list down to a row; the scanner reports again (a
    // known network with another level, a new one): every report names again all networks
    // found so far, in the same order. The rows keep their place, and a tap where the row
    // was takes that network.
    function test_11_networksKeepTheirPlaceOnReports() {
        var form = openForm()
        var list = openList(form, "WlanNetworksWindow.qml")
        for (var i = 1; i <= 25; ++i)
            shell.controller.handleSendWlanInfos(report("Netz " + i, -60))
        var view = Taps.findItem(list, function (it) { return it.contentY !== undefined && it.model === list.wlanModel })
        verify(view !== null)
        tryVerify(function () { return view.contentHeight > 1.5 * view.height }, 20000, "more rows than the list shows")
        // the user scrolls down
        var look = {}
        var first = null
        tryVerify(function () {
            first = Taps.itemInWindow(shell, "Netz 1")
            while (first !== null && first.wlanSSID === undefined)
                first = first.parent
            return first !== null && Taps.takesTaps(shell)
                    && rowAt(first.mapToItem(shell.contentItem, first.width / 4, first.height / 2)) === first
                    && Taps.staysPut(first, look)
        }, 20000, "Netz 1 shown")
        var start = first.mapToItem(shell.contentItem, first.width / 4, first.height / 2)
        mousePress(shell.contentItem, start.x, start.y)
        for (var step = 1; step <= 20; ++step)
            mouseMove(shell.contentItem, start.x, start.y - step * view.height / 40, -1, Qt.LeftButton)
        mouseRelease(shell.contentItem, start.x, start.y - view.height / 2)
        tryVerify(function () { return !view.moving && view.contentY > 0 }, 20000, "scrolled and still")
        var p = view.mapToItem(shell.contentItem, view.width / 4, view.height / 2)
        var row = rowAt(p)
        verify(row !== null, "a row in the middle of the list")
        var aimed = row.wlanSSID
        verify(aimed !== "Netz 1", "the list was scrolled")

        // the scanner reports again
        shell.controller.handleSendWlanInfos(report("Netz 3", -40))
        shell.controller.handleSendWlanInfos(report("Netz 26", -70))
        tryVerify(function () {
            for (var k = 0; k < list.wlanModel.count; ++k)
                if (list.wlanModel.get(k).wlanssid === "Netz 26")
                    return true
            return false
        }, 20000, "the new network listed")
        verify(!view.moving)
        compare(rowAt(p) !== null ? rowAt(p).wlanSSID : "", aimed, "the row where it was")

        // a tap where it stood takes that network
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000)
        // (later than a double tap after the drag's release)
        mouseClick(shell.contentItem, p.x, p.y, Qt.LeftButton, Qt.NoModifier, 600)
        tryVerify(function () {
            var shown = shell.shellStack.currentItem
            return shown.ssidField !== undefined && shown.ssidField.text === aimed
        }, 20000, "the form shows " + aimed)
        compare(shell.currentScreen, "WlanConfig.qml")
        compare(stored("SSID"), aimed)
    }

    // A scanner's report while the saved profiles are shown adds no row to them: the
    // profiles list holds the profiles alone.
    function test_12_profilesTakeNoScannedNetwork() {
        shell.controller.saveWlanSettings("Alpha", "pw-alpha", 2, 0)
        shell.controller.saveWlanSettings("Beta", "pw-beta", 1, 1)
        var form = openForm()
        var list = openList(form, "WlanHistoryWindow.qml")
        compare(list.wlanModel.count, 2)
        shell.controller.handleSendWlanInfos(report("Nachbar", -50))
        compare(list.wlanModel.count, 2)
        compare(list.wlanModel.get(0).wlanssid, "Alpha")
        compare(list.wlanModel.get(1).wlanssid, "Beta")
        verify(Taps.itemInWindow(shell, "Nachbar") === null, "no row of the scanned network")
    }
}
