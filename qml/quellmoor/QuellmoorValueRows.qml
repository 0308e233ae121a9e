import QtQuick
import "../AppStyle.js" as AppStyle
import "QuellmoorFilterRules.js" as FilterRules
import "QuellmoorShellRules.js" as ShellRules

// Label and value rows of the filter line's detail screens; setRow(i, label, value)
// fills a row in place (a new index appends it). Once the opened device has said that it
// is no drum filter, the rows show no value ("--"): what it sent is no filter's.
ListView {
    id: rowsView

    // ---- what the rows use of the shell ----
    readonly property bool noFilter: FilterRules.saidNoFilter(mainWindow.filterIsSet === 1 ? mainWindow.deviceTypeEnum
                                                                                          : undefined)

    property real rowHeight: 40
    property real fontPixelSize: 16

    function setRow(i, label, value) {
        var row = { "label": String(label), "value": rowsView.noFilter ? ShellRules.noValue : String(value) }
        if (i < valueModel.count)
            valueModel.set(i, row)
        else
            valueModel.append(row)
    }
    function valueAt(i) {
        return i < valueModel.count ? valueModel.get(i).value : ""
    }

    onNoFilterChanged: {
        if (!noFilter)
            return
        for (var i = 0; i < valueModel.count; ++i)
            valueModel.setProperty(i, "value", ShellRules.noValue)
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
