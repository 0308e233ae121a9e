import QtQuick
import "../AppStyle.js" as AppStyle
import "QuellmoorShellRules.js" as Rules

// The red row of a value screen of the opened filter that has no PIN line of its own:
// the filter's refusal of its saved PIN, or how its last read ended
// (QuellmoorShellRules.detailsNotice). Laid below the values, where no control lies.
Text {
    // ---- what the row uses of the shell ----
    readonly property bool pinRefused: mainWindow.openedPinRefused
    readonly property string readFault: mainWindow.openedReadFault

    objectName: "readNotice"
    visible: text !== ""
    text: Rules.detailsNotice(pinRefused, readFault)
    color: "#FF6060"
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    font.family: AppStyle.Schriftart
}
