import QtQuick
import "../controls/RowPlace.js" as Place

// The row of a settings list an editor was opened from, shown where it stood once the
// screen is built anew after the editor (its save or Back): the output and the sensor
// window use it. The shell keeps the place (`editorRow`) while the editor is shown.
QtObject {
    id: piece

    // the screen's list, and the back code its editors set while they are shown
    property ListView list: null
    property int backCode: -1
    // the place the screen came back to ({ index, offset }), until the rows are in
    property var place: null

    // The row `index` opens an editor: its place goes to the shell.
    function leave(index) {
        var row = piece.list.itemAtIndex(index)
        mainWindow.editorRow = row === null ? null : Place.placeOf(index, row.y, piece.list.contentY)
    }

    // The screen was made (call first, before the screen changes the shell's back code):
    // the place is taken when it came back from its editor.
    function take() {
        piece.place = mainWindow.popUpAktiv === piece.backCode ? mainWindow.editorRow : null
        mainWindow.editorRow = null
    }

    // The rows are in: the row taken is shown at its place, once, at once (no frame
    // shows it anywhere else).
    function rowsIn() {
        piece.put(piece.place)
        piece.place = null
    }

    function put(place) {
        var list = piece.list
        if (list === null || !Place.names(place, list.count))
            return
        list.forceLayout()
        var row = list.itemAtIndex(place.index)
        if (row === null) {
            list.positionViewAtIndex(place.index, ListView.Beginning)
            row = list.itemAtIndex(place.index)
        }
        if (row !== null)
            list.contentY = Place.contentYFor(row.y, place.offset, list.originY, list.contentHeight, list.height)
    }
}
