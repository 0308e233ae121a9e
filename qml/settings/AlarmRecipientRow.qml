import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../controls"
import "AlarmSettingsRules.js" as Rules

// One recipient of the alarm recipients screen: delete button, label, field and save
// button. `row` is its line of the rules' table. A keystroke the field does not take
// is refused by the field and reported with `keyRefused`.
RowLayout {
    id: recipient

    property var row: Rules.rows[0]
    property alias text: field.text
    property alias field: field
    property int saveShown: 1
    property bool readOnly: false
    property bool busy: false
    property real labelWidth: 50
    property real labelPixelSize: 12

    signal deleteClicked()
    signal saveClicked()
    signal keyRefused()

    spacing: 5

    AlarmButton {
        objectName: "delete" + recipient.row.index
        Layout.fillHeight: true
        Layout.preferredWidth: label.implicitHeight * 1.6
        icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Muelleimer.png"
        readOnly: recipient.readOnly
        busy: recipient.busy
        onClicked: recipient.deleteClicked()
    }
    FitText {
        id: label
        Layout.fillHeight: true
        Layout.preferredWidth: recipient.labelWidth
        text: recipient.row.label
        font.pixelSize: recipient.labelPixelSize
        minimumPixelSize: 6
    }
    CustomTextField {
        id: field
        objectName: "field" + recipient.row.index
        Layout.fillHeight: true
        Layout.fillWidth: true
        maximumLength: Rules.fieldLength(recipient.row)
        placeholderText: recipient.row.placeholder
        inputMethodHints: recipient.row.kind === "email" ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                                         : Qt.ImhNone
        validator: RegularExpressionValidator {
            regularExpression: recipient.row.kind === "email" ? new RegExp(Rules.emailValidatorPattern)
                                                              : new RegExp(Rules.pushValidatorPattern)
        }
        Keys.onPressed: function (event) {
            if (Rules.refusesKey(recipient.row.kind, field.text, field.selectionStart, field.selectionEnd,
                                 event.text, recipient.row.maxLength))
                recipient.keyRefused()
            event.accepted = false
        }
    }
    AlarmButton {
        objectName: "save" + recipient.row.index
        Layout.fillHeight: true
        Layout.preferredWidth: label.implicitHeight * 1.6
        icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Plus.png"
        shown: recipient.saveShown
        readOnly: recipient.readOnly
        busy: recipient.busy
        onClicked: recipient.saveClicked()
    }
}
