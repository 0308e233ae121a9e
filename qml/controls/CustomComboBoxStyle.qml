import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle

// Black drop-down list; its list opens as tall as all its entries. The shown text and
// every entry of the list take one pixel size: the largest at which the widest entry
// fits, so no entry is cut and the list does not mix sizes. The list marks the entry
// the box shows.
ComboBox {
    id: combo

    // room left and right of a text
    readonly property real textMargin: AppStyle.buttonBorderRadius
    // pixel size of the shown text and of the list's entries
    readonly property int entryPixelSize: Math.max(1, Math.floor(Math.min(
        0.75 * combo.height,
        0.8 * combo.availableHeight,
        priv.widest > 0 ? 100 * (combo.availableWidth - 2 * combo.textMargin) / priv.widest
                        : 0.75 * combo.height)))

    // Measures the entries at 100 px (again when the entries change, a language switch).
    function measureEntries() {
        var widest = 0
        for (var i = 0; i < combo.count; ++i) {
            probe.text = combo.textAt(i)
            widest = Math.max(widest, probe.advanceWidth)
        }
        priv.widest = widest
    }

    onCountChanged: measureEntries()
    onModelChanged: measureEntries()
    Component.onCompleted: measureEntries()

    QtObject {
        id: priv
        // advance width of the widest entry at 100 px
        property real widest: 0
    }

    TextMetrics {
        id: probe
        font.family: AppStyle.Schriftart
        font.pixelSize: 100
    }

    contentItem: Text {
        objectName: "shownText"
        text: combo.displayText
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: combo.entryPixelSize
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        leftPadding: combo.textMargin
        rightPadding: combo.textMargin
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
        padding: 0
        // the box's entry, or the one under the pointer while the list is open
        highlighted: combo.highlightedIndex === entry.index
        background: Rectangle {
            color: entry.highlighted ? AppStyle.buttonPressedColor : "transparent"
            radius: AppStyle.buttonBorderRadius
            border.color: entry.highlighted ? AppStyle.buttonColor : "transparent"
            border.width: AppStyle.buttonBorderWidth
        }
        contentItem: Text {
            text: combo.textRole ? entry.model[combo.textRole] : entry.model.modelData
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: combo.entryPixelSize
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            leftPadding: combo.textMargin + (combo.width - combo.availableWidth) / 2
            rightPadding: combo.textMargin
        }
        onClicked: {
            combo.currentIndex = entry.index
            combo.popup.close()
        }
    }

    popup: Popup {
        width: combo.width
        height: combo.height * combo.count
        margins: 0
        padding: 0
        background: Rectangle {
            color: "black"
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
        }
        // no id in here: the popup stays deferred
        contentItem: ListView {
            clip: true
            model: combo.popup.visible ? combo.delegateModel : null
            boundsBehavior: Flickable.StopAtBounds
        }
    }
}
