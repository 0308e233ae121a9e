import QtQuick

// The controller calls an overview makes when it is shown (OverviewRules.startCalls). At
// the application's start they wait for the window's first frame: the rows they bring
// would otherwise hold it up, and the rows are only drawn after it anyway.
QtObject {
    id: calls

    // false once the screen is taken off the stack: calls still waiting are dropped
    property bool live: true
    property var pending: []

    property Connections firstFrame: Connections {
        target: mainWindow
        enabled: calls.live && calls.pending.length > 0

        function onFirstFrameShownChanged() {
            if (mainWindow.firstFrameShown)
                calls.run()
        }
    }

    function start(names) {
        pending = names
        if (mainWindow.firstFrameShown)
            run()
    }

    function run() {
        var names = pending
        pending = []
        for (var i = 0; i < names.length; ++i)
            orvaneLib[names[i]]()
    }
}
