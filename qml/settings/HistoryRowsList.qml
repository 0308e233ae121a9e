import QtQuick
import "../AppStyle.js" as AppStyle
import "HistoryRules.js" as Rules

// The rows of an event history page as a list whose rows in view stay where they are
// while it is shown. The screen hands it the events of a read one by one (`take`) and
// says when the read has ended (`readEnded`); the read then goes into the rows as
// HistoryRules.mergeRead says: events logged since the last read come above the rows
// shown, the view keeps its top row at its place, and a line above the list says that
// there are new rows above until they were in view; a tap on it shows them. On a later
// page the rows that come above slid over from the page before: the view keeps its place
// and no line says them.
Item {
    id: rowsList

    // the window's height, as the rows take it for their size
    property real windowHeight: 0
    // what the line above the list says while new rows lie above the view
    property string newRowsText: ""
    // the page shown is a later one than the first: rows that come above it slid over
    // from the page before (HistoryRules.mergeRead)
    property bool laterPage: false

    readonly property ListModel model: rows
    readonly property int unseenAbove: priv.unseen

    // One event of a read, in the device's order (`entryNumber` 0 starts a read).
    function take(record, entryNumber) {
        if (entryNumber === 0)
            priv.pending = []
        priv.pending.push({ "Uhrzeit": String(record["Uhrzeit"]), "Eintrag": String(record["Eintrag"]) })
    }

    // The read has ended: its events go into the rows.
    function readEnded() {
        var read = priv.pending
        priv.pending = []
        var shown = new Array(rows.count)
        for (var i = 0; i < rows.count; ++i)
            shown[i] = Rules.rowKey(rows.get(i))
        var plan = Rules.mergeRead(shown, read.map(Rules.rowKey), rowsList.laterPage)
        var kept = Rules.keptTop(priv.topInView(), plan.above)
        priv.merging = true
        for (i = 0; i < plan.above; ++i)
            rows.insert(i, read[i])
        for (i = plan.above; i < read.length; ++i) {
            var p = Rules.placeRow(rows.count, i)
            if (p.op === "append")
                rows.append(read[i])
            else if (Rules.rowKey(rows.get(i)) !== Rules.rowKey(read[i]))
                rows.set(i, read[i])
        }
        if (rows.count > plan.count)
            rows.remove(plan.count, rows.count - plan.count)
        if (kept !== null)
            priv.keep(kept)
        priv.merging = false
        priv.unseen = Rules.unseenAbove(priv.unseen, plan.newRows, plan.replace, priv.firstIndex())
    }

    // Another page: the rows go.
    function clearRows() {
        priv.pending = []
        rows.clear()
        priv.unseen = 0
    }

    QtObject {
        id: priv

        property var pending: []
        property int unseen: 0
        property bool merging: false

        // index of the row at the top of the view, -1 where none is
        function firstIndex() {
            return list.indexAt(1, list.contentY + 1)
        }
        function topInView() {
            var i = firstIndex()
            var row = i >= 0 ? list.itemAtIndex(i) : null
            return row === null ? null : { index: i, offset: row.y - list.contentY }
        }
        // puts the row `kept.index` at `kept.offset` below the view's top
        function keep(kept) {
            list.forceLayout()
            var row = list.itemAtIndex(kept.index)
            if (row === null) {
                list.positionViewAtIndex(kept.index, ListView.Beginning)
                row = list.itemAtIndex(kept.index)
            }
            if (row !== null)
                list.contentY = row.y - kept.offset
        }
    }

    ListModel {
        id: rows
    }

    Text {
        id: newRowsLine
        objectName: "newRowsLine"
        width: parent.width
        height: Rules.newRowsLineHeight(Rules.rowHeight(list.width, rowsList.windowHeight))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: priv.unseen > 0 ? rowsList.newRowsText : ""
        visible: text !== ""
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Rules.timePixelSize(Rules.rowHeight(list.width, rowsList.windowHeight))

        MouseArea {
            anchors.fill: parent
            enabled: newRowsLine.visible
            onClicked: list.positionViewAtBeginning()
        }
    }

    ListView {
        id: list
        objectName: "historyList"
        y: newRowsLine.height
        width: parent.width
        height: Math.max(0, parent.height - y)
        clip: true
        // rows are made as they come into view, at once: a row made ahead of view in the
        // background would outlive its row when a read empties the page (and be
        // cancelled by a stale index when the list goes)
        cacheBuffer: 0
        model: rows
        delegate: HistoryDelegate {
            required property var model
            windowWidth: list.width
            windowHeight: rowsList.windowHeight
            uhrzeitEintrag: model.Uhrzeit
            eintragEintrag: model.Eintrag
        }
        onContentYChanged: {
            if (!priv.merging)
                priv.unseen = Rules.unseenAbove(priv.unseen, 0, false, priv.firstIndex())
        }
    }
}
