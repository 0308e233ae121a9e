.pragma library
.import "taps.js" as Taps
// The filter line's screen walk table: every screen of the filter line's shell, opened
// the way a user gets there, with the name of its screenshot. An entry:
//   shot     file name of the screenshot (without ".png"), unique
//   open     function(shell, sim, walk) that brings the screen up from the main menu (shell
//            is the filter line's window `mainWindow`; the device list holds "Sim 1", a
//            simulated drum filter, and "Sim 2", one with a temperature sensor; some
//            entries add "Stummer Filter", which never answers, and "Teichsteuerung", a
//            pond controller; walk is the walk's TestCase, for taps and keys)
//   ready    optional function(shell) that is true once the screen shows what it should
//   language optional language (AppStyle's index) of the screens the entry opens
// Before each entry the walk returns to the main menu with nothing open.

function top(shell) {
    return shell.shellStack.currentItem
}

// The first item under `root` (itself included) with this object name, or null.
function findNamed(root, name) {
    return Taps.findNamed(root, name)
}

// Types `text` into the field `name` of the shown screen, as the user does.
function typeInto(shell, walk, name, text) {
    var field = findNamed(top(shell), name)
    // the shell takes every tap for the double-tap interval after a screen change
    walk.tryVerify(function() { return shell.screenSettling !== true }, 30000)
    walk.mouseClick(field)
    walk.tryVerify(function() { return field.activeFocus }, 5000)
    for (var i = 0; i < text.length; ++i)
        walk.keyClick(text.charAt(i))
    return field
}

// From the main menu through the filter overview to the filter status of "Sim 1".
function openFilter(shell, name) {
    top(shell).openOverview()
    var list = top(shell)
    for (var i = 0; i < list.rows.count; ++i) {
        if (list.rows.get(i).devicename === (name || "Sim 1")) {
            list.open(i)
            return top(shell)
        }
    }
    return null
}

// Saves "Stummer Filter", a device whose port nobody listens on: it never says what it is.
function addSilentFilter(shell, sim) {
    if (shell.controller.getIndexOfDeviceName("Stummer Filter") < 0)
        shell.controller.addDeviceToSettings("127.0.0.1", "Stummer Filter", "", String(sim.closedPort()),
                                             "1234", false, false, "")
}

// Starts a multi-purpose pond controller and saves it as "Teichsteuerung".
function addPondController(shell, sim) {
    if (shell.controller.getIndexOfDeviceName("Teichsteuerung") >= 0)
        return
    var ports = sim.start(1, "1234", 5)
    shell.controller.addDeviceToSettings("127.0.0.1", "Teichsteuerung", "", String(ports[0]), "1234", false, false, "")
}

var entries = [
    {
        shot: "quellmoor_main_menu",
        open: function(shell, sim) {},
        ready: function(shell) { return shell.currentScreen === "QuellmoorMainWindow.qml" }
    },
    {
        shot: "quellmoor_filter_overview",
        open: function(shell, sim) { top(shell).openOverview() },
        ready: function(shell) { return shell.currentScreen === "QuellmoorFilterOverview.qml" && top(shell).rows.count === 2 }
    },
    {
        shot: "quellmoor_add_filter",
        open: function(shell, sim) {
            top(shell).openOverview()
            top(shell).addButton.clicked()
        },
        ready: function(shell) { return shell.currentScreen === "QuellmoorAddFilter.qml" }
    },
    {
        shot: "quellmoor_filter_status",
        open: function(shell, sim) {
            openFilter(shell)
            shell.refreshButtonClicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControl.qml" && top(shell).waterLevelFilter === "31.0 cm"
        }
    },
    {
        shot: "quellmoor_filter_status_temperature",
        open: function(shell, sim) {
            openFilter(shell, "Sim 2")
            shell.refreshButtonClicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControl.qml" && top(shell).temperaturFilter === "21.5 °C"
        }
    },
    {
        shot: "quellmoor_filter_buttons",
        open: function(shell, sim) {
            openFilter(shell).buttons.control.clicked()
        },
        // the filter has said what it is: its actions are open
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControlButtons.qml" && top(shell).actionsAllowed
        }
    },
    {
        shot: "quellmoor_filter_buttons_refused",
        // the filter refuses the stop: the screen says so in place of its logo
        open: function(shell, sim) {
            sim.setCannedReply(0, "$do$", "$ER$")
            openFilter(shell).buttons.control.clicked()
            // fresh values first (the user's refresh), then the stop
            shell.refreshButtonClicked()
            top(shell).buttons.cleanReset.clicked()
        },
        ready: function(shell) { return top(shell).notice !== "" }
    },
    {
        shot: "quellmoor_filter_buttons_sent_unanswered",
        // the link goes just after "Pump on/off" went out: the filter switches its pump,
        // its answer never comes; the pump keeps showing ON
        open: function(shell, sim) {
            openFilter(shell).buttons.control.clicked()
            sim.setSilence(0, 60000)
            sim.setFaultMode(0, "SilentAfterChange")
            top(shell).buttons.pump.clicked()
        },
        ready: function(shell) { return top(shell).notice.indexOf("nicht bestätigt") >= 0 }
    },
    {
        shot: "quellmoor_refill_dialog",
        open: function(shell, sim) {
            openFilter(shell).buttons.control.clicked()
            top(shell).buttons.refill.clicked()
        },
        ready: function(shell) { return top(shell).refillDialog.opened }
    },
    {
        shot: "quellmoor_filter_details",
        open: function(shell, sim) {
            openFilter(shell)
            shell.showScreen("QuellmoorFilterDetailsWindow.qml")
            shell.refreshButtonClicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterDetailsWindow.qml" && !shell.busyIndicationMainRunning
                    && top(shell).values.valueAt(0) !== "--"
        }
    },
    {
        shot: "quellmoor_busy",
        open: function(shell, sim) {
            openFilter(shell)
            shell.showScreen("QuellmoorFilterDetailsWindow.qml")
            // an answer would end the busy state at once
            sim.setFaultMode(0, "NoAnswer")
            shell.setBusyIndicationMainRunning(true)
        },
        ready: function(shell) { return shell.busyIndicationMainRunning }
    },
    {
        shot: "quellmoor_alarm_parameters",
        open: function(shell, sim) {
            openFilter(shell)
            shell.showScreen("QuellmoorFilterDetailsWindow.qml")
            top(shell).buttons.alarm.clicked()
        },
        ready: function(shell) { return shell.currentScreen === "QuellmoorFilterAlarmParameter.qml" }
    },
    {
        shot: "quellmoor_sensors",
        open: function(shell, sim) {
            openFilter(shell)
            shell.showScreen("QuellmoorFilterDetailsWindow.qml")
            top(shell).buttons.sensors.clicked()
        },
        ready: function(shell) { return shell.currentScreen === "QuellmoorSensorWindow.qml" }
    },
    {
        shot: "quellmoor_wlan",
        open: function(shell, sim) { top(shell).openWlan() },
        ready: function(shell) { return shell.currentScreen === "QuellmoorWlanConfig.qml" }
    },
    {
        shot: "quellmoor_wlan_profiles",
        open: function(shell, sim) {
            top(shell).openWlan()
            top(shell).buttons.profiles.clicked()
        },
        ready: function(shell) { return shell.currentScreen === "WlanHistoryWindow.qml" }
    },
    {
        shot: "quellmoor_wlan_networks",
        open: function(shell, sim) {
            top(shell).openWlan()
            top(shell).buttons.networks.clicked()
        },
        ready: function(shell) { return shell.currentScreen === "WlanNetworksWindow.qml" }
    },
    {
        shot: "quellmoor_app_info",
        open: function(shell, sim) { top(shell).openInfo() },
        ready: function(shell) { return shell.currentScreen === "InfoWindow.qml" }
    },
    {
        shot: "quellmoor_app_info_link_not_opened",
        // a link that no web browser could open (the walk's offscreen platform opens none)
        open: function(shell, sim, walk) {
            top(shell).openInfo()
            walk.tryVerify(function() { return shell.screenSettling !== true }, 30000)
            walk.mouseClick(findNamed(top(shell), "privacyButton"))
        },
        ready: function(shell) {
            var notice = findNamed(top(shell), "linkNotice")
            return shell.currentScreen === "InfoWindow.qml" && notice !== null && notice.visible
        }
    },
    {
        // an opened filter that does not answer yet: the busy state over its status
        shot: "quellmoor_filter_loading",
        open: function(shell, sim) {
            sim.setFaultMode(0, "NoAnswer")
            openFilter(shell)
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControl.qml" && shell.busyIndicationMainRunning
        }
    },
    {
        // the page comes with the controller's next poll, started here at once
        shot: "quellmoor_history",
        open: function(shell, sim) {
            openFilter(shell).buttons.info.clicked()
            shell.controller.refreshTimerTimeout()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorHistory.qml" && top(shell).historyPageModel.count === 100
                && !top(shell).indicatorRunning
        }
    },
    {
        // a filter opened before it has said what it is: its actions are shut and say why
        shot: "quellmoor_filter_buttons_unidentified",
        open: function(shell, sim) {
            addSilentFilter(shell, sim)
            openFilter(shell, "Stummer Filter").buttons.control.clicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControlButtons.qml"
                && top(shell).actionsNotice === "Gerät noch nicht als Filter erkannt"
        }
    },
    {
        // a pond controller, opened from the overview before it said what it is; now it
        // has: its actions stay shut
        shot: "quellmoor_filter_buttons_not_a_filter",
        open: function(shell, sim) {
            addPondController(shell, sim)
            openFilter(shell, "Teichsteuerung").buttons.control.clicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControlButtons.qml"
                && top(shell).actionsNotice === "Gerät \"Teichsteuerung\" ist kein Filter"
        }
    },
    {
        // the main menu's last filter is that pond controller: it is not opened
        shot: "quellmoor_not_a_filter_refused",
        open: function(shell, sim) { top(shell).openChosenFilter() },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorMainWindow.qml"
                && shell.hauptmenuZeileText === "Gerät \"Teichsteuerung\" ist kein Filter"
        }
    },
    {
        // the recipients of the freshly read device (the shell's refresh on this screen)
        shot: "quellmoor_alarm_recipients",
        open: function(shell, sim) {
            openFilter(shell).buttons.alarm.clicked()
            shell.refreshButtonClicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorAlarmSettings.qml" && top(shell).email1Text === "teich@example.org"
                && top(shell).mobile1Text === "Handy" && !shell.busyIndicationMainRunning
        }
    },
    {
        // a filter whose connection is refused: said at once, no spinner left running
        shot: "quellmoor_filter_refused",
        open: function(shell, sim) {
            addSilentFilter(shell, sim)
            openFilter(shell, "Stummer Filter")
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorFilterControl.qml" && !shell.busyIndicationMainRunning
                && shell.hauptmenuZeileText === "Stummer Filter\nKeine Antwort vom Filter"
        }
    },
    {
        // the filter overview opened again: the filter that did not answer still says so
        shot: "quellmoor_filter_overview_known",
        open: function(shell, sim) {
            addSilentFilter(shell, sim)
            top(shell).openOverview()
        },
        ready: function(shell) {
            var rows = top(shell).rows
            return shell.currentScreen === "QuellmoorFilterOverview.qml" && rows.count === 3
                && rows.get(2).reach === "noAnswer"
        }
    },
    {
        // a pasted or typed name longer than a name may be: cut, and the form says so
        shot: "quellmoor_add_filter_cut",
        open: function(shell, sim, walk) {
            top(shell).openOverview()
            top(shell).addButton.clicked()
            typeInto(shell, walk, "nameField", "Teich am Haus mit Koi und Goldfischen")
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorAddFilter.qml" && top(shell).refusal.text !== ""
        }
    },
    {
        // the longest name a filter can have, not in the list: the note wraps
        shot: "quellmoor_unknown_start_filter_long",
        open: function(shell, sim) {
            shell.startFilterName = "Teich am Haus mit Koi u"
            shell.openStartFilter()
            shell.startFilterName = ""
        },
        ready: function(shell) { return shell.hauptmenuZeileText.indexOf("Teich am Haus mit Koi u") >= 0 }
    }
]

// A filter at a port where nothing listens, "Stummer Filter", in the device list.
function addSilentFilter(shell, sim) {
    if (shell.controller.getIndexOfDeviceName("Stummer Filter") < 0)
        shell.controller.addDeviceToSettings("127.0.0.1", "Stummer Filter", "", String(sim.closedPort()),
                                             "1234", false, false, "")
}

// The main menu naming a start filter that is not in the device list, in German and in
// the two languages with the longest texts, Vietnamese (2) and French (3).
var noticeLanguages = [0, 2, 3]
noticeLanguages.forEach(function(language) {
    entries.push({
        shot: "quellmoor_unknown_start_filter_lang" + language,
        language: language,
        open: function(shell, sim) {
            shell.startFilterName = "Teich am Gartenhaus"
            shell.openStartFilter()
            shell.startFilterName = ""
        },
        ready: function(shell) { return shell.hauptmenuZeileText.indexOf("Teich am Gartenhaus") >= 0 }
    })
})

// The set-up screens once more in the two languages with the longest texts, Vietnamese
// (2) and French (3), beside German: a refused add form, the Wi-Fi page, the alarm
// recipients with a long push name and a refused character, and, last of all (it adds
// a filter that does not answer to the list), the filter overview.
var setupEntries = [
    {
        shot: "quellmoor_add_filter_refused",
        open: function(shell, sim, walk) {
            top(shell).openOverview()
            top(shell).addButton.clicked()
            typeInto(shell, walk, "nameField", "Teich am Haus")
            typeInto(shell, walk, "addressField", "999.1.1.1")
            walk.mouseClick(findNamed(top(shell), "saveButton"))
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorAddFilter.qml" && top(shell).refusal.text !== ""
        }
    },
    {
        shot: "quellmoor_wlan_explained",
        open: function(shell, sim) { top(shell).openWlan() },
        ready: function(shell) { return shell.currentScreen === "QuellmoorWlanConfig.qml" }
    },
    {
        shot: "quellmoor_alarm_long_name_refused_key",
        open: function(shell, sim, walk) {
            openFilter(shell).buttons.alarm.clicked()
            top(shell).mobile1Text = ""
            typeInto(shell, walk, "field4", "Handy von Marie-Luise im Gartenhaus$")
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorAlarmSettings.qml" && findNamed(top(shell), "why4").visible
        }
    },
    {
        shot: "quellmoor_filter_overview_silent",
        open: function(shell, sim) {
            addSilentFilter(shell, sim)
            top(shell).openOverview()
            shell.refreshButtonClicked()
        },
        ready: function(shell) {
            var rows = top(shell).rows
            return shell.currentScreen === "QuellmoorFilterOverview.qml" && rows.count === 3
                && rows.get(2).reach === "noAnswer" && rows.get(0).reach === "answers"
        }
    }
]

;[undefined, 2, 3].forEach(function(language) {
    setupEntries.forEach(function(e) {
        entries.push({ shot: e.shot + (language === undefined ? "" : "_lang" + language), language: language,
                       open: e.open, ready: e.ready })
    })
})

// A filter that refuses its saved PIN, last of all (it adds "Falsche PIN", the first
// simulated filter saved once more with a wrong PIN, to the list): its overview row, its
// status screen, and the add form's question whether to replace its connection, in
// German and in the two languages with the longest texts.
function addWrongPinFilter(shell, sim) {
    if (shell.controller.getIndexOfDeviceName("Falsche PIN") < 0)
        shell.controller.addDeviceToSettings("127.0.0.1", "Falsche PIN", "", String(sim.port(0)), "9999",
                                             false, false, "")
}

function rowOf(shell, name) {
    var rows = top(shell).rows
    for (var i = 0; rows !== undefined && i < rows.count; ++i) {
        if (rows.get(i).devicename === name)
            return rows.get(i)
    }
    return null
}

var wrongPinEntries = [
    {
        shot: "quellmoor_filter_overview_wrong_pin",
        open: function(shell, sim) {
            addWrongPinFilter(shell, sim)
            top(shell).openOverview()
            shell.refreshButtonClicked()
        },
        ready: function(shell) {
            var row = shell.currentScreen === "QuellmoorFilterOverview.qml" ? rowOf(shell, "Falsche PIN") : null
            return row !== null && row.reach === "pinWrong"
        }
    },
    {
        shot: "quellmoor_add_filter_replace_question",
        open: function(shell, sim, walk) {
            addWrongPinFilter(shell, sim)
            top(shell).openOverview()
            top(shell).addButton.clicked()
            typeInto(shell, walk, "nameField", "Falsche PIN")
            typeInto(shell, walk, "addressField", "127.0.0.1")
            typeInto(shell, walk, "pinField", "1234")
            walk.mouseClick(findNamed(top(shell), "saveButton"))
        },
        ready: function(shell) {
            return shell.currentScreen === "QuellmoorAddFilter.qml" && findNamed(top(shell), "replaceQuestion").visible
        }
    }
]

;[undefined, 2, 3].forEach(function(language) {
    wrongPinEntries.forEach(function(e) {
        entries.push({ shot: e.shot + (language === undefined ? "" : "_lang" + language), language: language,
                       open: e.open, ready: e.ready })
    })
})

// the status screen's texts are German only
entries.push({
    shot: "quellmoor_filter_status_wrong_pin",
    open: function(shell, sim) {
        addWrongPinFilter(shell, sim)
        openFilter(shell, "Falsche PIN")
    },
    ready: function(shell) {
        return shell.currentScreen === "QuellmoorFilterControl.qml" && top(shell).pinRefused
            && !shell.busyIndicationMainRunning
    }
})
