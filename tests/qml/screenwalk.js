.pragma library
// The screen walk's table: every screen and popup the walk opens in the real shell, in
// order, with the name of its screenshot. Each engineer adds the entries of their own
// screens. An entry:
//   shot     file name of the screenshot (without ".png"), unique
//   open     function(shell, sim) that brings the screen up from the device overview,
//            the way a user gets there (shell is the window `mainWindow`, sim the
//            simulator harness; the list holds three simulated devices "Sim 1" to "Sim 3")
//   ready    optional function(shell) that is true once the screen shows what it should
//            (the walk waits for it, up to 20 s)
// Before each entry the walk goes home (the device overview) with nothing open.

var entries = [
    // ---- shell ----
    {
        shot: "shell_start",
        open: function(shell, sim) {},
        ready: function(shell) { return shell.shellStack.depth === 2 }
    },
    {
        shot: "shell_not_available",
        // a screen that this build may not have yet opens the not-available page
        open: function(shell, sim) { shell.showScreen("NoSuchScreen.qml") },
        ready: function(shell) { return shell.currentScreen === "NoSuchScreen.qml" }
    },
    {
        shot: "shell_hold_popup",
        open: function(shell, sim) {
            shell.activeButton = shell.alleFeederPauseButtonEnum
            shell.delayButtonBorder = 20
            shell.shellItems.buttonDelayPopup.open()
        },
        ready: function(shell) { return shell.shellItems.buttonDelayPopup.opened }
    },
    {
        shot: "shell_busy",
        open: function(shell, sim) {
            shell.aktuellesFenster = 8
            shell.setBusyIndicationMainRunning(true)
        },
        ready: function(shell) { return shell.busyIndicationMainRunning }
    },
    {
        shot: "shell_readout_progress",
        open: function(shell, sim) {
            shell.shellItems.readoutStatusPopup.open()
        },
        ready: function(shell) { return shell.shellItems.readoutStatusPopup.opened }
    }
]
