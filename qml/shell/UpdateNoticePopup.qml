import QtQuick
import QtQuick.Controls
import "../controls"
import "../AppStyle.js" as AppStyle
import "VersionRules.js" as Rules

// The special-information notice over the whole window: the text of the shell's
// notice code (`mainWindow.infoPopText`), for a new application version with a
// download button that opens the installer's address in the browser. Closed only by
// its own buttons; it leaves `popUpAktiv` alone. Its content is built when it first
// opens.
Popup {
    id: popup

    readonly property int code: mainWindow.infoPopText
    // False keeps the download from opening the browser (tests); the address is still
    // announced through `downloadOpened`.
    property bool opensBrowser: true
    // The platform whose installer the download opens.
    property string platform: Qt.platform.os

    // The texts in the language at the time of opening (the popup lives as long as the
    // shell).
    property string noticeText: ""
    property string downloadText: ""
    property string okText: ""

    signal downloadOpened(string address)

    function takeTexts() {
        noticeText = AppStyle.text(Rules.noticeText(code))
        downloadText = AppStyle.text(AppStyle.str_Download)
        okText = AppStyle.text(AppStyle.str_Ok)
    }

    // Closes the notice, then opens the installer's address for this platform (none on
    // platforms without an installer).
    function download() {
        close()
        var address = orvaneLib.appDownloadAddress(platform)
        if (address === "")
            return
        downloadOpened(address)
        if (opensBrowser)
            Qt.openUrlExternally(address)
    }

    x: 0
    y: 2
    width: mainWindow.width
    // the whole window below its top 2 pixels, so the OK button's lower edge shows
    height: mainWindow.height - 2
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black" }
    onAboutToShow: takeTexts()
    onCodeChanged: if (visible) takeTexts()

    LazyContent {
        popup: popup
        content: Qt.resolvedUrl("UpdateNoticeContent.qml")
        properties: ({ "popup": popup })
    }
}
