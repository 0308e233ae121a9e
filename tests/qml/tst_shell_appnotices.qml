import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// The version check against a download server on 127.0.0.1 with the notice it raises,
// the special-information notice of the device warnings, and the storage-permission
// popup, all in the real shell with the real controller.
TestCase {
    id: testCase
    name: "ShellAppNotices"
    when: windowShown

    TestShell { id: testShell }

    SignalSpy { id: checkedSpy; signalName: "appVersionChecked" }
    SignalSpy { id: downloadSpy; signalName: "downloadOpened" }

    property var shell: null

    function init() {
        shell = testShell.create(false)
        verify(shell !== null)
        checkedSpy.target = shell.controller
        checkedSpy.clear()
    }

    function cleanup() {
        AppStyle.language = 0
        downloadSpy.target = null
        testShell.destroyShell()
        shell = null
    }

    function serveVersionFile(body, status) {
        var port = simHarness.startHttpServer(body, status === undefined ? 200 : status)
        verify(port > 0)
        shell.controller.setSettingValue("AppSetting", "VersionHost", "http://127.0.0.1:" + port)
    }

    // Runs one check as the shell does at start on `os`, and waits for its end.
    function runCheck(os) {
        var before = checkedSpy.count
        shell.checkAppVersion(os)
        tryCompare(checkedSpy, "count", before + 1, 20000)
        return checkedSpy.signalArguments[before]
    }

    function noticeItem(name) {
        return findChild(shell.shellItems.moduleUpdateInfoPopup.contentItem, name)
    }

    function test_newerVersionRaisesTheNotice() {
        AppStyle.language = 1
        serveVersionFile("Orvane Control App\r\nWinVersion 2.93\r\nMacVersion 2.90\r\n")
        var requestsBefore = simHarness.httpRequests().length
        var args = runCheck("windows")
        compare(args[0], 293)
        compare(args[1], 290)
        compare(args[2], true)
        var requests = simHarness.httpRequests()
        compare(requests.length, requestsBefore + 1)
        compare(requests[requests.length - 1], "GET /downloads/Qwerm/AppVer.txt HTTP/1.1")
        compare(shell.winversionint, 293)
        compare(shell.macversionint, 290)
        compare(shell.infoPopText, 5)
        compare(shell.sonderInfoButtonOpacity, 1)

        // the special-info button opens the notice, built only now
        var popup = shell.shellItems.moduleUpdateInfoPopup
        compare(noticeItem("noticeText"), null)
        var button = shell.shellItems.sonderInfoButton
        tryCompare(button, "opacity", 1)
        mouseClick(button)
        tryCompare(popup, "opened", true)
        compare(shell.popUpAktiv, 0)
        compare(noticeItem("noticeText").text, "New\nApp Version\navailable")
        var download = noticeItem("downloadButton")
        tryCompare(download, "opacity", 1)
        verify(download.enabled)

        // Download closes the notice first, then opens the Windows installer's address
        popup.opensBrowser = false
        popup.platform = "windows"
        downloadSpy.target = popup
        downloadSpy.clear()
        mouseClick(download)
        tryCompare(popup, "opened", false)
        compare(downloadSpy.count, 1)
        compare(downloadSpy.signalArguments[0][0], "https://download.orvane.example/downloads/App/OrvaneControlApp.zip")
        // the hint stays until Back or Home
        compare(shell.sonderInfoButtonOpacity, 1)
        shell.controller.setSettingValue("AppSetting", "DownloadHost", "files.example.org")
        popup.platform = "osx"
        popup.open()
        tryCompare(popup, "opened", true)
        popup.download()
        compare(downloadSpy.signalArguments[1][0], "https://files.example.org/downloads/App/OrvaneControlApp.dmg")
        // no installer for other platforms: the notice only closes
        popup.platform = "linux"
        popup.open()
        tryCompare(popup, "opened", true)
        popup.download()
        tryCompare(popup, "opened", false)
        compare(downloadSpy.count, 2)
        shell.homeButtonClicked()
        compare(shell.sonderInfoButtonOpacity, 0)
    }

    function test_macLooksAtItsOwnVersion() {
        serveVersionFile("WinVersion 2.90\nMacVersion 3.00\n")
        var args = runCheck("osx")
        compare(args[2], true)
        compare(shell.macversionint, 300)
        compare(shell.infoPopText, 5)
        compare(shell.sonderInfoButtonOpacity, 1)
    }

    function test_noNotice_data() {
        return [
            { tag: "older", body: "WinVersion 2.91", status: 200, win: 291 },
            { tag: "equal", body: "WinVersion 2.92", status: 200, win: 292 },
            { tag: "equal, four digits", body: "WinVersion 0292", status: 200, win: 292 },
            { tag: "02.93 reads as 29", body: "WinVersion 02.93", status: 200, win: 29 },
            { tag: "only the mac version newer", body: "WinVersion 2.92\nMacVersion 2.99", status: 200, win: 292 },
            // without its marker the file names no version (no false notice)
            { tag: "missing marker", body: "abcdefghij9.99", status: 200, win: 0 },
            { tag: "garbage", body: "WinVersion x.yz", status: 200, win: 0 },
            { tag: "error page", body: "<html><body>Not Found</body></html>", status: 404, win: 0 },
            { tag: "empty", body: "", status: 200, win: 0 }
        ]
    }

    function test_noNotice(data) {
        // a warning the device window raised stays as it was
        shell.infoPopText = 3
        shell.sonderInfoButtonOpacity = 1
        serveVersionFile(data.body, data.status)
        var args = runCheck("windows")
        compare(args[2], false)
        compare(shell.winversionint, data.win)
        compare(shell.infoPopText, 3)
        compare(shell.sonderInfoButtonOpacity, 1)

        shell.infoPopText = 0
        shell.sonderInfoButtonOpacity = 0
        runCheck("windows")
        compare(shell.infoPopText, 0)
        compare(shell.sonderInfoButtonOpacity, 0)
    }

    function test_unreachableServerGivesNoNotice() {
        shell.controller.setSettingValue("AppSetting", "VersionHost", "http://127.0.0.1:" + simHarness.closedPort())
        var args = runCheck("windows")
        compare(args[0], 0)
        compare(args[1], 0)
        compare(args[2], false)
        compare(shell.sonderInfoButtonOpacity, 0)
        compare(shell.infoPopText, 0)
    }

    function test_otherPlatformsDoNotCheck() {
        serveVersionFile("WinVersion 2.93\nMacVersion 2.93")
        var before = simHarness.httpRequests().length
        shell.checkAppVersion("linux")
        shell.checkAppVersion("android")
        shell.checkAppVersion("ios")
        // only the Windows check that follows reaches the server
        runCheck("windows")
        compare(checkedSpy.count, 1)
        compare(simHarness.httpRequests().length, before + 1)
    }

    function test_noticeTexts_data() {
        return [
            { tag: "firmware update", code: 1, download: false },
            { tag: "Wi-Fi module update", code: 2, download: false },
            { tag: "dry run or pause", code: 3, download: false, text: "Dry run protection / pause active" },
            { tag: "sensor error", code: 4, download: false },
            { tag: "new app version", code: 5, download: true, text: "New\nApp Version\navailable" }
        ]
    }

    function test_noticeTexts(data) {
        AppStyle.language = 1
        var keys = { 1: AppStyle.str_FwUpdateInfo, 2: AppStyle.str_ModuleUpdateInfo, 3: AppStyle.str_PauseAktiv,
                     4: AppStyle.str_SensorFehler, 5: AppStyle.str_AppUpdateVerfuegbar }
        shell.infoPopText = data.code
        shell.sonderInfoButtonOpacity = 1
        var popup = shell.shellItems.moduleUpdateInfoPopup
        mouseClick(shell.shellItems.sonderInfoButton)
        tryCompare(popup, "opened", true)
        var text = noticeItem("noticeText").text
        compare(text, keys[data.code][1])
        if (data.text !== undefined)
            compare(text, data.text)
        var download = noticeItem("downloadButton")
        tryCompare(download, "opacity", data.download ? 1 : 0)
        compare(download.enabled, data.download)
        compare(noticeItem("okButton").children[0].text, "Ok")
        // Back and Home do not close it: only its own buttons do
        shell.closeQMLPopUp()
        verify(popup.opened)
        mouseClick(noticeItem("okButton"))
        tryCompare(popup, "opened", false)
        compare(shell.popUpAktiv, 0)
    }

    function test_noticeFollowsTheLanguage() {
        var popup = shell.shellItems.moduleUpdateInfoPopup
        shell.infoPopText = 5
        for (var lang = 0; lang < AppStyle.languageCount; ++lang) {
            AppStyle.language = lang
            popup.open()
            tryCompare(popup, "opened", true)
            compare(noticeItem("noticeText").text, AppStyle.str_AppUpdateVerfuegbar[lang])
            compare(noticeItem("downloadButton").children[0].text, AppStyle.str_Download[lang])
            popup.close()
            tryCompare(popup, "opened", false)
        }
    }

    function test_storagePermissionIgnore() {
        var popup = shell.shellItems.storagePermissionPopup
        verify(!popup.opened)
        compare(findChild(popup.contentItem, "ignoreButton"), null)
        AppStyle.language = 1
        // a platform's report of a missing permission while the user has not ignored it
        shell.controller.handleAppStorageState(0)
        tryCompare(popup, "opened", true)
        compare(shell.popUpAktiv, 4)
        compare(findChild(popup.contentItem, "storageText").text, AppStyle.str_AppUpdateStorageInfo[1])
        var ignore = findChild(popup.contentItem, "ignoreButton")
        compare(ignore.children[0].text, "Ignore")
        compare(findChild(popup.contentItem, "grantButton").children[0].text, "Authorize permission")
        mouseClick(ignore)
        tryCompare(popup, "opened", false)
        compare(shell.controller.getSettingValueInt("AppSetting", "StoragePermission", -1), 2)
        compare(shell.controller.getSettingValueInt("AppSetting", "StoragePermissionIgnore", -1), 2)
        compare(shell.popUpAktiv, 4)
        // ignored: a further report does not raise it
        shell.controller.handleAppStorageState(0)
        verify(!popup.visible)
    }

    function test_storagePermissionGrantAndBack() {
        var popup = shell.shellItems.storagePermissionPopup
        shell.controller.setSettingValue("AppSetting", "StoragePermissionIgnore", 0)
        shell.controller.handleAppStorageState(0)
        tryCompare(popup, "opened", true)
        // the platform hook does nothing on the desktop; the popup closes
        mouseClick(findChild(popup.contentItem, "grantButton"))
        tryCompare(popup, "opened", false)
        compare(shell.controller.getSettingValueInt("AppSetting", "StoragePermission", -1), 0)
        compare(shell.controller.getSettingValueInt("AppSetting", "StoragePermissionIgnore", -1), 0)
        compare(shell.popUpAktiv, 4)
        // Back closes it like the shell's other popups
        shell.controller.handleAppStorageState(0)
        tryCompare(popup, "opened", true)
        shell.backButtonClicked()
        tryCompare(popup, "opened", false)
    }

    function test_desktopStartRaisesNothing() {
        shell = testShell.create(true)
        tryVerify(function() { return shell.shellStack.depth === 2 }, 10000)
        verify(!shell.shellItems.storagePermissionPopup.opened)
        verify(!shell.shellItems.moduleUpdateInfoPopup.opened)
        compare(shell.sonderInfoButtonOpacity, 0)
        compare(findChild(shell.shellItems.moduleUpdateInfoPopup.contentItem, "noticeText"), null)
    }
}
