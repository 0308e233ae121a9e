import QtQuick
import QtQuick.Controls
import "GearRules.js" as Gear
import "../../AppStyle.js" as AppStyle
import "../../controls"

// Frame of the shell's menus: below the top bar, above the bottom bar, black, not
// modal (the bars stay usable beside it), closed only by its rows or by the shell's
// closeQMLPopUp (back and home).
Popup {
    id: menu

    signal rowClicked(int rbindex)

    // Replaces the rows by `rows` of the rules library, in the current language.
    function fill(rows) {
        rowModel.clear()
        var list = Gear.modelRows(rows, AppStyle, AppStyle.validLanguage(AppStyle.language))
        for (var i = 0; i < list.length; ++i)
            rowModel.append(list[i])
    }

    x: 1
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: "black" }

    ListModel {
        id: rowModel
    }

    // the rows, built when the menu first opens
    LazyContent {
        popup: menu
        content: Qt.resolvedUrl("MenuRows.qml")
        properties: ({ "rows": rowModel, "menu": menu })
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { menu.close() }
    }
}
