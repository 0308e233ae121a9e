import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"

// One cell of the feeder's correction table: the factor's label and its field. Label and
// field share the cell at fixed parts, so that the label stays readable beside its field.
Item {
    id: cell
    required property int index
    property string label: ""
    // the table's row height, the largest the label's text may be
    property real rowHeight: height
    readonly property alias field: valueField
    readonly property real labelWidth: 0.55 * width

    Rectangle {
        x: 0
        width: cell.labelWidth
        height: cell.height
        color: "black"
        Text {
            anchors.fill: parent
            text: cell.label
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: Math.max(1, Math.min(parent.height, cell.rowHeight) * 0.9)
            fontSizeMode: Text.Fit
            minimumPixelSize: 4
            verticalAlignment: Text.AlignVCenter
        }
    }
    Rectangle {
        x: cell.labelWidth + 6
        width: cell.width - cell.labelWidth - 6
        height: cell.height
        color: "black"
        CustomTextField {
            id: valueField
            objectName: "korrektur" + (2 * (cell.index + 1)) + "GradField"
            anchors.fill: parent
            placeholderText: "0"
            validator: DoubleValidator { bottom: 0; top: 8.0 }
            horizontalAlignment: TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
        }
    }
}
