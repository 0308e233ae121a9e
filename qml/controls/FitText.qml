import QtQuick
import "../AppStyle.js" as AppStyle

// A text in the app's font and text colour, centred both ways, that is made smaller
// until it fits its box (down to `minimumPixelSize`). Give it a box and a starting size.
Text {
    color: AppStyle.textColor
    font.family: AppStyle.Schriftart
    fontSizeMode: Text.Fit
    minimumPixelSize: 1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
