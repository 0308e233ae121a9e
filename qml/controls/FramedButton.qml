import QtQuick
import "../AppStyle.js" as AppStyle

// A button drawn as a framed rectangle with a text fitted inside it: filled with the
// accent colour while pressed, else `idleColor`. The tap area reaches 10 beyond its
// edges; `active` false makes it inert, and `spent` keeps its taps from what lies
// beneath without doing anything.
Rectangle {
    id: frame

    property alias text: label.text
    readonly property alias pressed: area.pressed
    property bool active: true
    property bool spent: false
    property color idleColor: "transparent"
    // the text's size before fitting, its smallest size and its distance from the frame
    property real textSize: height / 2
    property alias minimumPixelSize: label.minimumPixelSize
    property real textMargin: 4
    property real textVerticalMargin: textMargin
    property alias wrapMode: label.wrapMode

    signal clicked()

    radius: AppStyle.buttonBorderRadius
    border.color: AppStyle.buttonColor
    border.width: AppStyle.buttonBorderWidth
    color: area.pressed && !spent ? AppStyle.buttonPressedColor : idleColor

    FitText {
        id: label

        anchors.fill: parent
        anchors.leftMargin: frame.textMargin
        anchors.rightMargin: frame.textMargin
        anchors.topMargin: frame.textVerticalMargin
        anchors.bottomMargin: frame.textVerticalMargin
        font.pixelSize: Math.max(1, frame.textSize)
    }

    MouseArea {
        id: area

        anchors.fill: parent
        anchors.margins: -10
        enabled: frame.active
        onClicked: {
            if (!frame.spent)
                frame.clicked()
        }
    }
}
