import QtQuick
import QtQuick.Controls

// The content of a popup, built from the file `content` (with `properties` set on it)
// or from `component` when the popup is about to show for the first time, and kept from
// then on. Until then nothing of it exists, so a popup that is never opened costs only
// the popup itself (and, with a file, its content's types are not even loaded). The
// built item fills the popup's content area. Give `content` resolved (Qt.resolvedUrl in
// the file that names it): a plain relative name would be taken relative to this file.
Loader {
    id: lazy

    property Popup popup
    property url content
    property var properties: ({})
    property Component component

    // Builds the content now, if it is not built yet.
    function build() {
        if (lazy.item)
            return
        if (lazy.component)
            lazy.sourceComponent = lazy.component
        else
            lazy.setSource(lazy.content, lazy.properties)
    }

    anchors.fill: parent
    active: true

    Connections {
        target: lazy.popup

        function onAboutToShow() {
            lazy.build()
        }
    }
}
