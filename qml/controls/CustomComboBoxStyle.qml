import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle

// Black drop-down list; its list opens as tall as all its entries.
ComboBox {
    id: combo

    contentItem: Text {
        text: combo.displayText
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, combo.height * 0.75)
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        leftPadding: AppStyle.buttonBorderRadius
    }

    background: Rectangle {
        anchors.fill: parent
        color: "black"
    }

    delegate: ItemDelegate {
        id: entry

        required property int index
        required property var model

        width: combo.width
        height: combo.height
        background: Item {}
        contentItem: Text {
            text: combo.textRole ? entry.model[combo.textRole] : entry.model.modelData
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: Math.max(1, combo.height * 0.75)
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
        }
        onClicked: {
            combo.currentIndex = entry.index
            combo.popup.contentItem.currentIndex = entry.index
            combo.popup.close()
        }
    }

    popup: Popup {
        width: combo.width
        height: combo.height * combo.count
        margins: 0
        padding: 0
        background: Rectangle { color: "black" }
        // no id in here: the popup stays deferred
        contentItem: ListView {
            clip: true
            model: combo.popup.visible ? combo.delegateModel : null
            spacing: 5
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: combo.highlightedIndex
            highlight: Rectangle {
                color: AppStyle.buttonPressedColor
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth
            }
        }
    }
}
