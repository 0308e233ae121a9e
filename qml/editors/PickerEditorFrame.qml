import QtQuick
import QtQuick.Layouts
import "../controls"

// The face of the picker editors on black: the title, the picker (this frame's content),
// one status line and the save and cancel buttons, one under the other. With `stretch`
// the title and the buttons share the height the picker leaves; without it they keep
// their height and the rest stays empty at the bottom.
Rectangle {
    id: frame

    property string title: ""
    // the title's type size as a part of its row's height
    property real titleScale: 0.9
    property bool stretch: false
    // The height of the title's and the buttons' rows, from the editor's own width: this
    // frame's width comes from its anchors, later than the first layout of an editor
    // pushed into a settings screen's stack view, and that layout is not made again
    // there (its buttons would stay 0 px high).
    property real rowHeight: 0
    property real pickerHeight: 0
    property alias statusText: status.text
    property alias failure: status.failure
    property string saveText: ""
    property string cancelText: ""
    property bool waiting: false
    property bool saveEnabled: true
    property bool cancelEnabled: true
    default property alias picker: pickerSlot.data

    signal saveClicked()
    signal cancelClicked()

    anchors.fill: parent
    color: "black"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        FitText {
            Layout.fillWidth: true
            Layout.fillHeight: frame.stretch
            Layout.preferredHeight: frame.rowHeight
            Layout.margins: 5
            text: frame.title
            font.pixelSize: Math.max(1, height * frame.titleScale)
            minimumPixelSize: 6
        }
        Item {
            id: pickerSlot

            Layout.fillWidth: true
            Layout.preferredHeight: frame.pickerHeight
        }
        EditorStatusLine {
            id: status

            Layout.fillWidth: true
        }
        EditorButton {
            objectName: "saveButton"
            Layout.fillWidth: true
            Layout.fillHeight: frame.stretch
            Layout.preferredHeight: frame.rowHeight
            text: frame.saveText
            waiting: frame.waiting
            enabled: frame.saveEnabled
            onClicked: frame.saveClicked()
        }
        EditorButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            Layout.fillHeight: frame.stretch
            Layout.preferredHeight: frame.rowHeight
            text: frame.cancelText
            waiting: frame.waiting
            enabled: frame.cancelEnabled
            onClicked: frame.cancelClicked()
        }
        // (not laid out while the rows stretch)
        Item {
            Layout.fillHeight: true
            visible: !frame.stretch
        }
    }
}
