import QtQuick
import "../AppStyle.js" as AppStyle

// Label and value rows of the filter line's detail screens; setRow(i, label, value)
// fills a row in place (a new index appends it).
ListView {
    id: rowsView

    property real rowHeight: 40
    property real fontPixelSize: 16

    function setRow(i, label, value) {
        var row = { "label": String(label), "value": String(value) }
        if (i < valueModel.count)
            valueModel.set(i, row)
        else
            valueModel.append(row)
    }
    function valueAt(i) {
        return i < valueModel.count ? valueModel.get(i).value : ""
    }

    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    model: ListModel { id: valueModel }

    delegate: Item {
        id: valueRow

        required property string label
        required property string value

        width: rowsView.width
        height: rowsView.rowHeight

        Text {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * 0.62
            text: valueRow.label
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: rowsView.fontPixelSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * 0.36
            text: valueRow.value
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: rowsView.fontPixelSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
        }
    }
}
