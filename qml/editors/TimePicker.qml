import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "TimeRules.js" as Rules
import "../controls"

// The time dial: three concentric rings (hours outside, minutes, seconds inside) and
// the value as "hh:mm:ss" above them.
Rectangle {
    id: picker

    property alias hour: hoursRing.value
    property alias minute: minutesRing.value
    property alias second: secondsRing.value
    property alias hoursEnabled: hoursRing.pickerActive
    property alias secondsEnabled: secondsRing.pickerActive
    property alias maxValueHour: hoursRing.maximumValue
    property alias maxValueMin: minutesRing.maximumValue
    property alias maxValueSec: secondsRing.maximumValue
    property alias minValueHour: hoursRing.minimumValue
    property alias minValueMin: minutesRing.minimumValue
    property alias minValueSec: secondsRing.minimumValue
    readonly property string valueString: Rules.valueText(hour, minute, second)

    color: "transparent"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 5

        FitText {
            objectName: "valueText"
            Layout.fillWidth: true
            Layout.preferredHeight: picker.height * 0.09
            text: picker.valueString
            font.pixelSize: Math.max(1, picker.height * 0.075)
            minimumPixelSize: 6
        }
        Rectangle {
            id: dial
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "black"
            readonly property real side: Math.min(width, height)

            CircularSlider {
                id: secondsRing
                objectName: "secondsRing"
                anchors.centerIn: parent
                width: dial.side * 0.45
                minimumValue: 0
                maximumValue: 60
                topValueMax: true
                // a whole time until a value is set: the ring's own start is its top value
                value: 0
                unit: 1
            }
            CircularSlider {
                id: minutesRing
                objectName: "minutesRing"
                anchors.centerIn: parent
                width: dial.side * 0.7
                minimumValue: 0
                maximumValue: 60
                topValueMax: true
                // a whole time until a value is set: the ring's own start is its top value
                value: 0
                unit: 0
            }
            CircularSlider {
                id: hoursRing
                objectName: "hoursRing"
                anchors.centerIn: parent
                width: dial.side * 0.95
                minimumValue: 0
                maximumValue: 24
                topValueMax: true
                // a whole time until a value is set: the ring's own start is its top value
                value: 0
                unit: 0
            }
        }
    }
}
