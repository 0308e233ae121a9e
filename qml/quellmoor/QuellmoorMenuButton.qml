import QtQuick
import "../AppStyle.js" as AppStyle

// A wide menu button of the filter line's own screens.
QuellmoorButton {
    fontPixelSize: mainWindow.height / 34
    fillColor: AppStyle.buttonPressedColor
}
