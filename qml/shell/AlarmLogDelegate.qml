import QtQuick
import "../AppStyle.js" as AppStyle

// One line of the application's alarm log: the time (date and time of day, one under
// the other) on the left, the alarm source and below it the alarm text on the right.
Rectangle {
    id: row

    property string alarmUhrzeit: ""
    property string alarmDevice: ""
    property string alarmMessage: ""
    property real rowHeight: 60

    readonly property real inner: row.height - 2 * row.border.width

    height: rowHeight
    color: "black"
    radius: AppStyle.buttonBorderRadius
    border.color: AppStyle.buttonColor
    border.width: AppStyle.buttonBorderWidth

    Text {
        id: time

        x: AppStyle.buttonBorderRadius
        y: row.border.width
        width: row.width * 0.28
        height: row.inner
        text: row.alarmUhrzeit
        color: AppStyle.buttonColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, row.inner * 0.4)
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        id: source

        x: time.x + time.width + AppStyle.buttonBorderRadius
        y: row.border.width
        width: row.width - x - AppStyle.buttonBorderRadius
        height: row.inner / 2
        text: row.alarmDevice
        color: AppStyle.buttonColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, height * 0.8)
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        x: source.x
        y: source.y + source.height
        width: source.width
        height: source.height
        text: row.alarmMessage
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, height * 0.8)
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
