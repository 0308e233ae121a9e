import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "FontFit.js" as FontFit

// Single-line text field that fits its font to its size when it is created and on every
// change of its text (not on a resize).
TextField {
    id: field

    property real fontsize: 1
    // An empty field fits its font to the hint (placeholder), so the hint shows whole;
    // the typed text is fitted again as soon as there is one.
    property bool fitsHint: false

    // The fitting measures the text with metrics that follow the font at once (the
    // field's own layout, its displayText included, follows only later).
    function measured() {
        textMetrics.text = fitsHint && text === "" ? placeholderText
                         : echoMode === TextInput.Normal ? text
                         : echoMode === TextInput.NoEcho ? ""
                         : Array(text.length + 1).join(passwordCharacter)
        return {
            get fontsize() { return field.fontsize },
            set fontsize(v) { field.fontsize = v },
            get contentHeight() { return lineMetrics.height },
            get contentWidth() { return textMetrics.advanceWidth },
            get width() { return field.width },
            get height() { return field.height }
        }
    }

    function fitHint() {
        if (text === "")
            FontFit.fit(measured(), field.height)
    }

    color: "black"
    font.family: AppStyle.Schriftart
    font.pixelSize: FontFit.pixelSize(fontsize)
    placeholderText: "---"
    selectByMouse: true
    maximumLength: 23
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        anchors.fill: parent
        color: "white"
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
    }

    Component.onCompleted: FontFit.fit(measured(), field.parent ? field.parent.height : field.height)
    onTextChanged: FontFit.fit(measured(), field.height)
    // the hint changes with the language, and the field's width is known only once the
    // layout has placed it
    // (fitted after the change: the field's implicit width follows the hint's font)
    onPlaceholderTextChanged: if (fitsHint) hintFit.restart()
    onWidthChanged: if (fitsHint) hintFit.restart()

    Timer {
        id: hintFit
        interval: 0
        onTriggered: field.fitHint()
    }
    FontMetrics {
        id: lineMetrics
        font: field.font
    }
    TextMetrics {
        id: textMetrics
        font: field.font
    }
}
