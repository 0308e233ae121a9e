import QtQuick
import QtQuick.Window
import "../AppStyle.js" as AppStyle
import "TimeRules.js" as Rules

// One ring of the time picker with its knob. A press inside the ring's touch band is
// taken and the knob follows the pointer around the ring; a press elsewhere passes to
// the ring below. unit 1 (minutes kind): 60 steps a turn; unit 0: a turn covers the range.
Rectangle {
    id: ring

    property real minimumValue: 0
    property real maximumValue: 12
    property bool topValueMax: false
    property int value: topValueMax ? maximumValue : minimumValue
    property bool pickerActive: true
    property int unit: 1
    property int numberOfSteps: 0
    property int windowSize: Math.max(8, Math.floor(Math.min(Window.width, Window.height * 0.06)))

    signal pickerValueChanged()

    color: "transparent"
    height: width

    onValueChanged: if (!priv.dragging) priv.fraction = Rules.knobFraction(value, unit, minimumValue, maximumValue)
    onMaximumValueChanged: if (!priv.dragging) priv.fraction = Rules.knobFraction(value, unit, minimumValue, maximumValue)
    Component.onCompleted: priv.fraction = Rules.knobFraction(value, unit, minimumValue, maximumValue)

    QtObject {
        id: priv
        property real fraction: 0.5
        property bool dragging: false
        property real offsetX: 0
        property real offsetY: 0
        readonly property var knob: Rules.knobCentre(fraction, ring.width, ring.windowSize)
    }

    Rectangle {
        anchors.centerIn: parent
        width: ring.width - ring.windowSize
        height: width
        radius: width / 2
        color: "transparent"
        border.width: AppStyle.buttonBorderWidth
        border.color: ring.pickerActive ? AppStyle.buttonColor : "transparent"
    }

    Rectangle {
        objectName: "knob"
        x: priv.knob.x - width / 2
        y: priv.knob.y - height / 2
        width: ring.windowSize
        height: ring.windowSize
        radius: width / 2
        color: ring.pickerActive ? AppStyle.buttonPressedColor : "transparent"
    }

    MouseArea {
        anchors.fill: parent
        enabled: ring.pickerActive
        preventStealing: true
        onPressed: (mouse) => {
            var c = ring.width / 2
            var dist = Math.sqrt((mouse.x - c) * (mouse.x - c) + (mouse.y - c) * (mouse.y - c))
            if (!Rules.inBand(dist, ring.width, ring.windowSize)) {
                mouse.accepted = false
                return
            }
            var k = priv.knob
            var half = ring.windowSize / 2
            var onKnob = Math.abs(mouse.x - k.x) <= half && Math.abs(mouse.y - k.y) <= half
            priv.offsetX = onKnob ? mouse.x - k.x : 0
            priv.offsetY = onKnob ? mouse.y - k.y : 0
            priv.dragging = true
        }
        onPositionChanged: (mouse) => {
            var f = Rules.pointerFraction(mouse.x, mouse.y, priv.offsetX, priv.offsetY, ring.width)
            if (f < 0)
                return
            priv.fraction = f
            ring.value = Rules.valueAt(f, ring.unit, ring.minimumValue, ring.maximumValue)
            ring.pickerValueChanged()
        }
        onReleased: priv.dragging = false
        onCanceled: priv.dragging = false
    }
}
