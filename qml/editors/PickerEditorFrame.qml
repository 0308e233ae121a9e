import QtQuick
import QtQuick.Layouts
import "../controls"

// The face of the picker editors on black: the title, the picker (this frame's content),
// the status line's room and the save and cancel buttons, one under the other. With
// `stretch` the title and the buttons share the height the picker and the status line
// leave; without it they keep their height and the rest stays empty at the bottom. The
// status line comes and goes by itself (the value read, a save not confirmed): it has a
// room of its own, of one height whatever it says, so that no part of the editor (the
// picker's dial or wheels under a finger, the title, the buttons) moves when it does.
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
    // the height of the picker and the status line's room together
    property real pickerHeight: 0
    property alias statusText: status.text
    property alias failure: status.failure
    property string saveText: ""
    property string cancelText: ""
    property bool waiting: false
    property bool saveEnabled: true
    property bool cancelEnabled: true
    default property alias picker: pickerSlot.data
    // The picker's own height: what the status line's room and the gap above it leave.
    readonly property real pickerOwnHeight: Math.max(0, pickerHeight - status.roomHeight - column.spacing)
    // The heights of the buttons and of the title (inside its margins): with `stretch`
    // each row takes a third of what the picker and the status line leave (the picker
    // with the status line, three rows and the three gaps between the four).
    readonly property real buttonHeight: stretch
        ? Math.max(rowHeight, (height - 2 * column.anchors.margins - pickerHeight - 3 * column.spacing) / 3)
        : rowHeight
    readonly property real titleHeight: stretch ? buttonHeight - 2 * titleMargin : rowHeight
    readonly property real titleMargin: 5
    // Without `stretch`, the empty rest at the bottom (the title, the picker with the
    // status line, the two buttons, the rest and the four gaps between the five).
    readonly property real restHeight: Math.max(0, height - 2 * column.anchors.margins - titleHeight - 2 * titleMargin
                                                - pickerHeight - 2 * buttonHeight - 4 * column.spacing)

    signal saveClicked()
    signal cancelClicked()

    anchors.fill: parent
    color: "black"

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        FitText {
            Layout.fillWidth: true
            Layout.minimumHeight: frame.titleHeight
            Layout.preferredHeight: frame.titleHeight
            Layout.maximumHeight: frame.titleHeight
            Layout.margins: frame.titleMargin
            text: frame.title
            font.pixelSize: Math.max(1, height * frame.titleScale)
            minimumPixelSize: 6
        }
        Item {
            id: pickerSlot

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: frame.pickerOwnHeight
            Layout.preferredHeight: frame.pickerOwnHeight
            Layout.maximumHeight: frame.pickerOwnHeight
        }
        EditorStatusRoom {
            id: status

            Layout.fillWidth: true
            Layout.minimumHeight: roomHeight
            Layout.preferredHeight: roomHeight
            Layout.maximumHeight: roomHeight
        }
        EditorButton {
            objectName: "saveButton"
            Layout.fillWidth: true
            Layout.minimumHeight: frame.buttonHeight
            Layout.preferredHeight: frame.buttonHeight
            Layout.maximumHeight: frame.buttonHeight
            text: frame.saveText
            waiting: frame.waiting
            enabled: frame.saveEnabled
            // both send or leave (the time editors' second button switches off)
            once: true
            failureShown: frame.failure
            onClicked: frame.saveClicked()
        }
        EditorButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            Layout.minimumHeight: frame.buttonHeight
            Layout.preferredHeight: frame.buttonHeight
            Layout.maximumHeight: frame.buttonHeight
            text: frame.cancelText
            waiting: frame.waiting
            enabled: frame.cancelEnabled
            // both send or leave (the time editors' second button switches off)
            once: true
            failureShown: frame.failure
            onClicked: frame.cancelClicked()
        }
        // the empty rest at the bottom (none while the rows stretch), of one height
        Item {
            Layout.minimumHeight: frame.restHeight
            Layout.preferredHeight: frame.restHeight
            Layout.maximumHeight: frame.restHeight
            visible: !frame.stretch
        }
    }
}
