.pragma library
.import "qrc:/AppStyle.js" as AppStyle
.import "taps.js" as Taps
// The screen walk's table: every screen and popup the walk opens in the real shell, in
// order, with the name of its screenshot. Each engineer adds the entries of their own
// screens. An entry:
//   shot     file name of the screenshot (without ".png"), unique
//   open     function(shell, sim, tap) that brings the screen up from the device overview,
//            the way a user gets there (shell is the window `mainWindow`, sim the
//            simulator harness; the list holds three simulated devices "Sim 1" to "Sim 3":
//            two multi-purpose controllers and, as "Sim 3", a filter controller; tap(item)
//            clicks an item as a finger does, e.g. the bars' back and home buttons)
//   ready    optional function(shell) that is true once the screen shows what it should
//            (the walk waits for it, up to 20 s)
//   language optional language (AppStyle's index) of the screens the entry opens; the
//            shell's bars keep the walk's language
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
        shot: "shell_bar_states",
        // the red special-info icon, the recording icon while recording, the pause-all button
        open: function(shell, sim) {
            shell.infoPopText = 3
            shell.sonderInfoButtonOpacity = 1
            shell.recordingActive = 1
            shell.alleFeederAusButtonOpacity = 1
        },
        ready: function(shell) { return shell.shellItems.sonderInfoButton.opacity === 1 }
    },
    {
        shot: "shell_readout_progress",
        open: function(shell, sim) {
            shell.shellItems.readoutStatusPopup.open()
        },
        ready: function(shell) { return shell.shellItems.readoutStatusPopup.opened }
    },
    // ---- shell: recording and read-out dialogs ----
    {
        shot: "shell_recording_folder",
        // the recording button of the bottom bar
        open: function(shell, sim) { shell.recordingClicked() },
        ready: function(shell) { return shell.shellItems.fileRecordingDialog.visible }
    },
    {
        shot: "shell_readout_save",
        // the save dialog after the read-out hold
        open: function(shell, sim) { shell.shellPopups().openReadoutSaveDialog() },
        ready: function(shell) { return shell.shellItems.fileDialog.visible }
    },
    {
        shot: "shell_readout_replace",
        // an existing file chosen in the save dialog
        open: function(shell, sim) {
            var name = "Teich Mai.csv"
            sim.writeFile(sim.documentsPath() + "/" + name, "alt\n")
            shell.shellPopups().readoutFileChosen("file://" + sim.documentsPath() + "/" + name)
        },
        ready: function(shell) { return shell.shellItems.replaceFileQuestion.opened }
    },
    {
        shot: "shell_readout_choice",
        open: function(shell, sim) { shell.shellItems.auswahlDataHistoryPopup.open() },
        ready: function(shell) { return shell.shellItems.auswahlDataHistoryPopup.opened }
    },
    {
        shot: "shell_readout_choice_de",
        language: 0,
        open: function(shell, sim) { shell.shellItems.auswahlDataHistoryPopup.open() },
        ready: function(shell) { return shell.shellItems.auswahlDataHistoryPopup.opened }
    },
    {
        shot: "shell_readout_choice_fr",
        language: 3,
        open: function(shell, sim) { shell.shellItems.auswahlDataHistoryPopup.open() },
        ready: function(shell) { return shell.shellItems.auswahlDataHistoryPopup.opened }
    },
    {
        shot: "shell_readout_choice_vi",
        language: 2,
        open: function(shell, sim) { shell.shellItems.auswahlDataHistoryPopup.open() },
        ready: function(shell) { return shell.shellItems.auswahlDataHistoryPopup.opened }
    },
    {
        shot: "shell_readout_count",
        // "Sensor Data" chosen
        open: function(shell, sim) { shell.shellItems.shellPopups.chooseReadout(false) },
        ready: function(shell) { return shell.shellItems.tageValuePickerPopup.opened }
    },
    {
        shot: "shell_readout_running",
        open: function(shell, sim) {
            shell.shellItems.saveDataProgressbarId.visible = true
            shell.shellItems.saveDataProgressbarId.value = 42
            shell.shellItems.readoutFortschrittText.text = "42 %"
            shell.shellItems.readoutStatusfortschrittText.text = AppStyle.text(AppStyle.str_VerbleibendeZeit) + "00:03:12"
            shell.shellItems.readoutStatusPopup.open()
        },
        ready: function(shell) { return shell.shellItems.readoutStatusPopup.opened }
    },
    {
        shot: "shell_readout_no_answer_de",
        // a read-out whose device does not answer
        language: 0,
        open: function(shell, sim) {
            shell.shellItems.saveDataProgressbarId.visible = true
            shell.shellItems.saveDataProgressbarId.value = 0
            shell.shellItems.readoutFortschrittText.text = "0 %"
            shell.shellItems.readoutStatusfortschrittText.text = " "
            shell.shellItems.readoutStatusPopup.open()
            shell.shellItems.shellPopups.readoutStall = "silent"
        },
        ready: function(shell) { return shell.shellItems.readoutStatusPopup.opened }
    },
    {
        shot: "shell_readout_no_answer_fr",
        // a read-out whose device does not answer
        language: 3,
        open: function(shell, sim) {
            shell.shellItems.saveDataProgressbarId.visible = true
            shell.shellItems.saveDataProgressbarId.value = 0
            shell.shellItems.readoutFortschrittText.text = "0 %"
            shell.shellItems.readoutStatusfortschrittText.text = " "
            shell.shellItems.readoutStatusPopup.open()
            shell.shellItems.shellPopups.readoutStall = "silent"
        },
        ready: function(shell) { return shell.shellItems.readoutStatusPopup.opened }
    },
    {
        shot: "shell_readout_no_answer_vi",
        // a read-out whose device does not answer
        language: 2,
        open: function(shell, sim) {
            shell.shellItems.saveDataProgressbarId.visible = true
            shell.shellItems.saveDataProgressbarId.value = 0
            shell.shellItems.readoutFortschrittText.text = "0 %"
            shell.shellItems.readoutStatusfortschrittText.text = " "
            shell.shellItems.readoutStatusPopup.open()
            shell.shellItems.shellPopups.readoutStall = "silent"
        },
        ready: function(shell) { return shell.shellItems.readoutStatusPopup.opened }
    },
    // ---- device overviews and the device window ----
    {
        shot: "overview_standard",
        open: function(shell, sim) { shell.showScreen("DeviceOverview.qml") },
        ready: function(shell) { return overviewAnswered(shell, "DeviceOverview.qml") }
    },
    {
        shot: "overview_extended",
        open: function(shell, sim) { shell.showScreen("ExtendedDeviceOverview.qml") },
        ready: function(shell) { return overviewAnswered(shell, "ExtendedDeviceOverview.qml") }
    },
    {
        shot: "overview_device_window",
        // a tap on the first device of the standard overview
        open: function(shell, sim) { shell.showScreen("DeviceOverview.qml") },
        ready: function(shell) { return overviewOpenDevice(shell, 0) }
    },
    {
        shot: "overview_device_window_filter",
        // the filter controller's window, with filter control on as the device reports it
        open: function(shell, sim) { shell.showScreen("ExtendedDeviceOverview.qml") },
        ready: function(shell) { return overviewOpenDevice(shell, 2, 13) }
    },
    {
        shot: "overview_device_window_sent_unanswered",
        // a command went out and its answer never came: the window says that the device
        // may have carried it out (French, one of the longer texts)
        language: 3,
        open: function(shell, sim) { shell.showScreen("DeviceOverview.qml") },
        ready: function(shell) {
            if (!overviewOpenDevice(shell, 0))
                return false
            var win = shell.shellStack.currentItem
            if (win.contactProblemKind !== "sentUnanswered")
                win.showNotice("sentUnanswered")
            return true
        }
    },
    // ---- gear menu, pause popups and the device connection form ----
    {
        shot: "gear_menu_overview",
        open: function(shell, sim) { shell.appSettingsPopup.open() },
        ready: function(shell) { return shell.appSettingsPopup.opened }
    },
    {
        shot: "gear_menu_device_window",
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsPopup.open()
        },
        ready: function(shell) { return shell.appSettingsPopup.opened && shell.aktuellesFenster === 8 }
    },
    {
        shot: "gear_pause_device_window",
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.pausenzeitPausierenPopup.open()
        },
        ready: function(shell) { return shell.pausenzeitPausierenPopup.opened }
    },
    {
        shot: "gear_pause_overview",
        open: function(shell, sim) { shell.pausenzeitPausierenPopup.open() },
        ready: function(shell) { return shell.pausenzeitPausierenPopup.opened }
    },
    {
        shot: "gear_all_feeders_notice",
        open: function(shell, sim) {
            shell.controller.feederXwirdpausiertSignal("Sim 2")
            shell.alleFeederPausierenPopup.open()
        },
        ready: function(shell) { return shell.alleFeederPausierenPopup.opened }
    },
    {
        shot: "adddevice_add",
        // the gear menu's "Add device" on the overview
        open: function(shell, sim) {
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(1)
        },
        ready: function(shell) { return shell.currentScreen === "AddDevice.qml" }
    },
    {
        shot: "adddevice_edit_overview",
        // the settings icon of an overview row
        open: function(shell, sim) {
            shell.deleteDeviceButtonOpacity = 1
            shell.addDeviceButtonClicked("Sim 2")
        },
        ready: function(shell) {
            return shell.currentScreen === "AddDevice.qml" && shell.shellStack.currentItem.name === "Sim 2"
        }
    },
    {
        shot: "adddevice_edit_device_window",
        // the device window's gear menu, "Connection Settings"
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(1)
        },
        ready: function(shell) {
            return shell.currentScreen === "AddDevice.qml" && shell.shellStack.currentItem.name === "Sim 1"
        }
    },
    {
        shot: "adddevice_address_error",
        open: function(shell, sim) {
            gearOpenForm(shell, " ", 0)
            shell.shellStack.currentItem.ipaddress = "1.2.3"
            shell.shellStack.currentItem.checkEingabeMaske()
        },
        ready: function(shell) { return gearFormPart(shell, "ipFehlerPopUp").opened }
    },
    {
        shot: "adddevice_name_error",
        open: function(shell, sim) {
            gearOpenForm(shell, " ", 0)
            shell.shellStack.currentItem.ipaddress = "192.168.1.20"
            shell.shellStack.currentItem.checkEingabeMaske()
        },
        ready: function(shell) { return gearFormPart(shell, "deviceNameFehlerPopUp").opened }
    },
    {
        shot: "adddevice_refused_port",
        open: function(shell, sim) {
            gearOpenForm(shell, " ", 0)
            shell.shellStack.currentItem.name = "Pond"
            shell.shellStack.currentItem.ipaddress = "192.168.1.20"
            shell.shellStack.currentItem.port = ""
            shell.shellStack.currentItem.checkEingabeMaske()
        },
        ready: function(shell) { return gearFormPart(shell, "refusalPopUp").opened }
    },
    {
        shot: "adddevice_remove_confirmation",
        open: function(shell, sim) {
            gearOpenForm(shell, "Sim 3", 1)
            gearFormPart(shell, "removeDeviceToAppButton").clicked()
        },
        ready: function(shell) { return gearFormPart(shell, "popup").opened }
    },
    // ---- setting editors (opened as their screens open them, on "Sim 1") ----
    // ---- alarm recipients and event history ----
    {
        shot: "history_page",
        // the info button of the device window
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.infoClicked()
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return shell.currentScreen === "History.qml" && screen.historyPageModel !== undefined
                && screen.historyPageModel.count === 100 && !shell.busyIndicationMainRunning
        }
    },
    {
        shot: "history_gear_back",
        // the gear menu opened over the event history and closed with Back: the history
        // as it was, under the device's title and bars
        open: function(shell, sim, tap) {
            gearOpenDevice(shell, "Sim 1")
            shell.infoClicked()
            tap(shell.shellItems.settingsButton)
            tap(shell.shellItems.backButton)
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            var items = shell.shellItems
            return shell.currentScreen === "History.qml" && screen.historyPageModel !== undefined
                && screen.historyPageModel.count === 100 && !shell.busyIndicationMainRunning
                && !shell.appSettingsPopup.visible && shell.devicesText === "Sim 1"
                && items.appInfoButton.opacity === 0 && items.alleFeederAusButton.opacity === 0
                && items.recordingButton.opacity === 0 && items.settingsButton.opacity === 1
        }
    },
    {
        shot: "history_second_page",
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 2")
            shell.infoClicked()
            shell.shellStack.currentItem.nextPage()
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return shell.currentScreen === "History.qml" && screen.historyPageModel !== undefined
                && screen.historyPageModel.count === 100 && !shell.busyIndicationMainRunning
                && screen.upButtonOpacity
        }
    },
    {
        shot: "alarm_recipients",
        // the device window's gear menu, "Alarm Settings"
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(0)
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return shell.currentScreen === "DeviceAlarmSettings.qml" && screen.email1Text !== undefined
                && screen.email1Text !== ""
        }
    },
    {
        shot: "alarm_recipients_notice",
        // a refused keystroke
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(0)
            shell.shellStack.currentItem.showNotice("key")
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return shell.currentScreen === "DeviceAlarmSettings.qml" && screen.notice !== undefined
                && screen.notice.opened
        }
    },
    editorEntry("editors_option_weekdays", "EinstellungenRadioButtons.qml", 1, 16, 1, { 1032: 0x1F }),
    editorEntry("editors_option_function", "EinstellungenRadioButtons.qml", 1, 1, 2),
    editorEntry("editors_option_alarm_coupling", "EinstellungenRadioButtons.qml", 1, 5, 1),
    editorEntry("editors_option_language", "EinstellungenRadioButtons.qml", 5, 114, 1),
    editorEntry("editors_numeric_switch_point", "EditorTumbler.qml", 1, 29, 3),
    editorEntry("editors_numeric_sensor_threshold", "EditorTumbler.qml", 2, 95, 2),
    editorEntry("editors_numeric_alarm_reminder", "EditorTumbler.qml", 5, 116, 1),
    editorEntry("editors_numeric_feeder_pause", "EditorTumbler.qml", 6, 87, 2),
    editorEntry("editors_time_start", "TimeEditorTumbler.qml", 1, 14, 5),
    editorEntry("editors_time_interval", "TimeEditorTumbler.qml", 1, 33, 1),
    editorEntry("editors_time_manual_on", "TimeEditorTumbler.qml", 1, 85, 1),
    editorEntry("editors_text_output_name", "TextEditor.qml", 1, 55, 1),
    {
        shot: "editors_text_controller_name",
        // the title tap on the device window opens the controller-name editor
        open: function(shell, sim) {
            shell.deviceName = "Sim 1"
            shell.changeDeviceLabelText("Sim 1", "", "")
            shell.aktuellesFenster = 8
            shell.titleClicked()
        },
        ready: function(shell) {
            var editor = shell.shellStack.currentItem
            return shell.currentScreen === "TextEditor.qml" && editor.loaded === true
        }
    },
    // ---- settings file screen and Wi-Fi screens ----
    {
        shot: "settingsfile_screen",
        // the device window's gear menu, "Save/load settings"
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsItemClicked(2)
        },
        ready: function(shell) { return shell.currentScreen === "DeviceSettingsLoadSave.qml" }
    },
    {
        shot: "settingsfile_export",
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsItemClicked(2)
            var screen = shell.shellStack.currentItem
            screen.exportClicked()
            screen.nameField.text = "autumn"
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return screen.exportPopup !== undefined && screen.exportPopup.opened
        }
    },
    {
        shot: "settingsfile_export_refused",
        open: function(shell, sim) {
            gearOpenDevice(shell, "Sim 1")
            shell.appSettingsItemClicked(2)
            var screen = shell.shellStack.currentItem
            screen.exportClicked()
            screen.nameField.text = "a/b"
            screen.exportOk()
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return screen.exportPopup !== undefined && screen.exportPopup.opened && screen.exportMessage !== ""
        }
    },
    {
        shot: "settingsfile_import_list",
        // after an export of "autumn" the list offers its file
        open: function(shell, sim) {
            var screen = exportAutumn(shell, sim)
            shell.shellItems.storeNoticePopup.close()
            screen.importClicked()
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return screen.importPopup !== undefined && screen.importPopup.opened && screen.fileModel.count > 0
        }
    },
    {
        shot: "settingsfile_import_progress",
        open: function(shell, sim) {
            // a device that does not answer: the writes stay queued, the popup open
            var screen = exportAutumn(shell, sim)
            shell.shellItems.storeNoticePopup.close()
            sim.setFaultMode(0, "NoAnswer")
            screen.importClicked()
            screen.startImport("autumn.orvaneZenta")
        },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return screen.progressPopup !== undefined && screen.progressPopup.opened
        }
    },
    {
        shot: "settingsfile_import_stopped",
        // Home (the walk's way to every entry) while the import above still runs: the
        // overview, and over it how far the import got
        open: function(shell, sim) {},
        ready: function(shell) {
            var notice = shell.shellItems.storeNoticePopup
            return shell.currentScreen === "DeviceOverview.qml" && notice.opened
                    && notice.message.indexOf("Laden abgebrochen:") === 0
        }
    },
    {
        shot: "settingsfile_import_incomplete",
        // a device that refuses the connection: none of the writes reaches it
        open: function(shell, sim) {
            sim.setFaultMode(0, "None")
            var screen = exportAutumn(shell, sim)
            shell.shellItems.storeNoticePopup.close()
            sim.setFaultMode(0, "Refused")
            screen.importClicked()
            screen.startImport("autumn.orvaneZenta")
        },
        ready: function(shell) {
            var notice = shell.shellItems.storeNoticePopup
            return notice.opened && notice.message !== ""
        }
    },
    {
        shot: "wlan_form",
        // the overview's gear menu, "Send WLAN Settings"
        open: function(shell, sim) {
            sim.setFaultMode(0, "None")
            shell.controller.saveWlanSettings("Teich-AP", "geheim123", 2, 0)
            shell.appSettingsItemClicked(2)
        },
        ready: function(shell) { return shell.currentScreen === "WlanConfig.qml" }
    },
    {
        shot: "wlan_form_open_question",
        open: function(shell, sim) {
            shell.appSettingsItemClicked(2)
            var form = shell.shellStack.currentItem
            form.authCombo.currentIndex = 0
            form.sendClicked()
        },
        ready: function(shell) {
            var form = shell.shellStack.currentItem
            return form.authPopup !== undefined && form.authPopup.opened
        }
    },
    {
        shot: "wlan_form_notice",
        open: function(shell, sim) {
            shell.appSettingsItemClicked(2)
            var form = shell.shellStack.currentItem
            form.authCombo.currentIndex = 2
            form.sendClicked()
        },
        ready: function(shell) {
            var form = shell.shellStack.currentItem
            return form.noticePopup !== undefined && form.noticePopup.opened
        }
    },
    {
        shot: "wlan_saved_profiles",
        open: function(shell, sim) {
            shell.controller.saveWlanSettings("Garten", "", 0, 1)
            shell.appSettingsItemClicked(2)
            shell.shellStack.currentItem.openList("WlanHistoryWindow.qml", "str_WLANAuswahl")
        },
        ready: function(shell) { return shell.aktuellesFenster === 3 }
    },
    {
        shot: "wlan_networks",
        open: function(shell, sim) {
            shell.appSettingsItemClicked(2)
            shell.shellStack.currentItem.openList("WlanNetworksWindow.qml", "str_WLANNetzauswahl")
        },
        ready: function(shell) { return shell.aktuellesFenster === 4 }
    },
    // ---- general and filter settings ----
    {
        shot: "settings_general",
        // the device window's device-information entry, firmware 1.92 with every switch row
        open: function(shell, sim) {
            sim.setFirmware(0, 192)
            sim.setRegister(0, 16, 0x1 | 0x1000 | 0x20000 | 0x40000 | 0x100000)
            sim.setRegister(0, 8, (14 << 16) | 60)
            sim.setRegister(0, 9, 0x0705)
            gearOpenDevice(shell, "Sim 1")
        },
        ready: function(shell) { return settingsOpened(shell, 4, 12) }
    },
    {
        shot: "settings_filter",
        // the filter entry of a controller with filter control: a pumped system in eco mode
        open: function(shell, sim) {
            sim.setFirmware(0, 180)
            sim.setRegister(2, 16, 0x1011)
            sim.setRegister(2, 64, 0x400 | 0x10 | 0x1000000)
            sim.setRegister(2, 66, 20 | (5 << 16) | (3 << 24))
            sim.setRegister(2, 67, 90 | (600 << 16))
            sim.setRegister(2, 68, 10 | (15 << 8) | (80 << 16))
            sim.setRegister(2, 69, 90 | (4 << 8) | (7 << 16))
            sim.setRegister(2, 73, 5 | (125 << 8) | (30 << 16) | (10 << 24))
            sim.setRegister(2, 74, 240)
            sim.setRegister(2, 78, 5 | (60 << 16))
            gearOpenDevice(shell, "Sim 3")
        },
        ready: function(shell) { return settingsOpened(shell, 3, 36) }
    },
    // ---- app screens ----
    {
        shot: "app_settings",
        // the gear menu's first row on the device overview
        open: function(shell, sim) {
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(0)
        },
        ready: function(shell) { return shell.currentScreen === "AppSettings.qml" }
    },
    {
        shot: "app_info",
        // the info button of the device overview, with two entries in the alarm log
        open: function(shell, sim) {
            shell.controller.addAlarmMessage("Sim 1", "Alarm Sauerstoff unten")
            shell.controller.addAlarmMessage("Sim 3", "Trockenlaufschutz")
            shell.infoClicked()
        },
        ready: function(shell) {
            return shell.currentScreen === "InfoWindow.qml" && shell.shellStack.currentItem.alarmModel.count >= 2
        }
    },
    {
        shot: "app_info_link_not_opened",
        // a link that no web browser could open (the walk's offscreen platform opens none)
        open: function(shell, sim, tap) {
            shell.infoClicked()
            tap(findNamed(shell.shellStack.currentItem, "releaseNotesButton"))
        },
        ready: function(shell) {
            var notice = findNamed(shell.shellStack.currentItem, "linkNotice")
            return shell.currentScreen === "InfoWindow.qml" && notice !== null && notice.visible
        }
    },
    {
        shot: "app_list_import",
        // the title tap of the device overview: the list files of the list folder
        open: function(shell, sim) {
            shell.controller.exportSetting("Koi pond")
            shell.titleClicked()
        },
        ready: function(shell) {
            var p = shell.shellItems.importPopup
            return p.opened && p.files.count >= 2
        }
    },
    {
        shot: "app_list_name_refused",
        // the app settings' Export button, OK with a name that cannot be a file name
        open: function(shell, sim) {
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(0)
            shell.shellStack.currentItem.openListPopup("export")
            var p = shell.shellItems.exportPopup
            p.nameText = "../pond"
            p.accept()
        },
        ready: function(shell) {
            var p = shell.shellItems.exportPopup
            return p.opened && p.message !== ""
        }
    },
    {
        shot: "app_update_notice",
        // the version check finds a newer Windows version on the (local) download server;
        // the special-info button it raises opens the notice
        open: function(shell, sim) {
            var port = sim.startHttpServer("Orvane Control App\r\nWinVersion 9.99\r\nMacVersion 9.99\r\n")
            shell.controller.setSettingValue("AppSetting", "VersionHost", "http://127.0.0.1:" + port)
            shell.checkAppVersion("windows")
        },
        ready: function(shell) {
            var p = shell.shellItems.moduleUpdateInfoPopup
            if (!p.opened && shell.sonderInfoButtonOpacity === 1 && shell.infoPopText === 5)
                shell.shellItems.sonderInfoButton.clicked()
            return p.opened
        }
    },
    {
        shot: "app_special_info_notice",
        // a device warning raised on the device window (Wi-Fi module update, the longest text)
        open: function(shell, sim) {
            shell.infoPopText = 2
            shell.sonderInfoButtonOpacity = 1
            shell.shellItems.sonderInfoButton.clicked()
        },
        ready: function(shell) { return shell.shellItems.moduleUpdateInfoPopup.opened }
    },
    {
        shot: "app_storage_permission",
        // a platform's report of a missing storage permission (never on the desktop)
        open: function(shell, sim) {
            shell.controller.setSettingValue("AppSetting", "StoragePermissionIgnore", 0)
            shell.controller.handleAppStorageState(0)
        },
        ready: function(shell) { return shell.shellItems.storagePermissionPopup.opened }
    }
]

// ---- sensor and output screens (reached from the device window of "Sim 1") ----
// Entry types of the device window's rows: 0 a sensor slot, 1 an output (numbered 7 and up).
var sensorEntries = [
    {
        shot: "sensor_window",
        // a tap on the device window's sensor 1 (an O2 sensor)
        open: function(shell, sim) { gearOpenDevice(shell, "Sim 1") },
        ready: function(shell) {
            var w = detailViaDeviceWindow(shell, 0, 1, "SensorWindow.qml")
            return w !== null && w.plotShown && w.pointsDrawn > 10 && w.model.count > 10
                && !shell.busyIndicationMainRunning
        }
    },
    {
        shot: "sensor_history",
        // the sensor window's info button
        open: function(shell, sim) { gearOpenDevice(shell, "Sim 1") },
        ready: function(shell) {
            if (shell.currentScreen !== "SensorHistoryWindow.qml") {
                var w = detailViaDeviceWindow(shell, 0, 1, "SensorWindow.qml")
                if (w !== null && w.plotShown && !shell.busyIndicationMainRunning)
                    shell.infoClicked()
                return false
            }
            var h = shell.shellStack.currentItem
            return h && h.screenName === "SensorHistoryWindow.qml" && h.model.count > 20
        }
    },
    {
        shot: "output_window",
        // a tap on the device window's output 1
        open: function(shell, sim) { gearOpenDevice(shell, "Sim 1") },
        ready: function(shell) {
            var w = detailViaDeviceWindow(shell, 1, 7, "AktorInfoWindow.qml")
            return w !== null && w.model.count > 10 && shell.aktorname.trim() !== ""
                && !shell.busyIndicationMainRunning
        }
    },
    outputSubEntry("output_timer_table", "str_ZeigeTimerTable", {},
                   function(t, shell) { return t.model.count === 16 && !shell.busyIndicationMainRunning }),
    outputSubEntry("output_feeder_table", "str_TemperaturKorrekturWerte", { 161: 64 | 131072 },
                   function(t, shell) { return t.tableInit === 1 }),
    {
        shot: "output_hour_counter_question",
        // the output window's hour-counter row asks before the reset
        open: function(shell, sim) { gearOpenDevice(shell, "Sim 1") },
        ready: function(shell) {
            var w = detailViaDeviceWindow(shell, 1, 8, "AktorInfoWindow.qml")
            if (w === null)
                return false
            if (!w.resetPopup.opened) {
                var i = detailRow(w.model, AppStyle.text(AppStyle.str_Stundenzaehler))
                if (i >= 0 && !shell.busyIndicationMainRunning && w.model.get(i).itemclickable)
                    w.rowTapped(i)
                return false
            }
            return true
        }
    }
]

entries.push.apply(entries, sensorEntries)

// The same screens once more in the two languages with the longest texts, Vietnamese (2)
// and French (3): `language` is the language the walk sets for the entry's screens.
var longestLanguages = [2, 3]
longestLanguages.forEach(function(language) {
    sensorEntries.forEach(function(e) {
        entries.push({ shot: e.shot + "_lang" + language, language: language, open: e.open, ready: e.ready })
    })
})

// ---- results and questions of the file popups, in German, Vietnamese and French ----
var fileResultEntries = [
    {
        shot: "settingsfile_export_done",
        open: function(shell, sim) {
            sim.setFaultMode(0, "None")
            exportAutumn(shell, sim)
        },
        ready: function(shell) { return shell.shellItems.storeNoticePopup.opened }
    },
    {
        shot: "app_list_replace_question",
        // the app settings' Export button, OK with the name of another list's file
        open: function(shell, sim) {
            shell.controller.exportSetting("Koi pond")
            shell.appSettingsPopup.open()
            shell.appSettingsItemClicked(0)
            shell.shellStack.currentItem.openListPopup("export")
            var p = shell.shellItems.exportPopup
            p.nameText = "Koi pond"
            p.accept()
        },
        ready: function(shell) {
            var p = shell.shellItems.exportPopup
            return p.opened && p.replaceAsked !== ""
        }
    },
    {
        shot: "settingsfile_export_replace",
        // the export under the name of a file that is there: the shell's question
        open: function(shell, sim) {
            sim.setFaultMode(0, "None")
            var screen = exportAutumn(shell, sim)
            shell.shellItems.storeNoticePopup.close()
            screen.exportClicked()
            screen.nameField.text = "autumn"
            screen.exportOk()
        },
        ready: function(shell) { return shell.shellItems.replaceFileQuestion.opened }
    },
    {
        shot: "app_list_import_refused",
        // a list file with a device name that cannot be kept
        open: function(shell, sim) {
            sim.writeFile(String(shell.writeable_path) + "Bad.ini",
                          "[DeviceSettingsArray]\n1\\ipaddress=10.0.0.1\n1\\name=A/B\n1\\portnummer=30000\n"
                          + "1\\pin=1\n1\\deviceIsActive=1\nsize=1\n")
            shell.titleClicked()
            shell.shellItems.importPopup.importList("Bad.ini")
        },
        ready: function(shell) {
            var p = shell.shellItems.importPopup
            return p.opened && p.message !== ""
        }
    }
]
var fileResultLanguages = [0, 2, 3]
fileResultLanguages.forEach(function(language) {
    fileResultEntries.forEach(function(e) {
        entries.push({ shot: e.shot + "_lang" + language, language: language, open: e.open, ready: e.ready })
    })
})

// The detail screen `file` that a tap on the device window's entry (`type`, `number`)
// opens. Taps the entry, as the user does, once the window shows its entries and waits
// no more; null until the screen is there.
function detailViaDeviceWindow(shell, type, number, file) {
    var top = shell.shellStack.currentItem
    if (!top || shell.currentScreen !== "ZentaWindow.qml")
        return null
    var found = Taps.findItem(top, function(it) { return it !== top && it.screenName === file })
    if (found !== null)
        return found
    var m = top.entryModel
    if (m.count < 18 || shell.busyIndicationMainRunning)
        return null
    for (var i = 0; i < m.count; ++i) {
        var r = m.get(i)
        if (r.listentrytype === type && r.listindexnumber === number && r.itemclickable) {
            top.onListItemClicked(r.listindexnumber, r.listentrytype)
            break
        }
    }
    return null
}

// The row of a settings list whose label (or header title) is `label`, or -1.
function detailRow(model, label) {
    for (var i = 0; i < model.count; ++i) {
        var r = model.get(i)
        if (r.name === label || (r.name === " " && r.mitte === label))
            return i
    }
    return -1
}

// The output window of output 2 (a feeder) with the screen that its row with the text
// of `key` opens; `registers` set on the device first.
function outputSubEntry(shot, key, registers, done) {
    return {
        shot: shot,
        open: function(shell, sim) {
            for (var reg in registers)
                sim.setRegister(0, Number(reg), registers[reg])
            gearOpenDevice(shell, "Sim 1")
        },
        ready: function(shell) {
            var w = detailViaDeviceWindow(shell, 1, 8, "AktorInfoWindow.qml")
            if (w === null)
                return false
            if (w.stackView.depth === 1) {
                var i = detailRow(w.model, AppStyle.text(AppStyle[key]))
                if (i >= 0 && !shell.busyIndicationMainRunning)
                    w.rowTapped(i)
                return false
            }
            return done(w.stackView.currentItem, shell)
        }
    }
}

// ---- helpers of the settings entries ----

// The first item below `root` with the object name, or null.
function findNamed(root, name) {
    return Taps.findNamed(root, name)
}

// Taps the device window's entry of `entryType` (3 filter, 4 device information) once
// the window shows the device; true once the settings list holds `rows` rows.
function settingsOpened(shell, entryType, rows) {
    var zenta = shell.shellStack.currentItem
    if (shell.currentScreen !== "ZentaWindow.qml" || !zenta || !zenta.entryModel)
        return false
    var list = findNamed(zenta, "settingsList")
    if (list === null) {
        if (zenta.entryModel.count < 6 || shell.busyIndicationMainRunning)
            return false
        zenta.onListItemClicked(0, entryType)
        return false
    }
    return list.count === rows && !shell.busyIndicationMainRunning
}

// An editor over the screen that opens it: the device "Sim 1" shown, the output or sensor
// `slot` (1-based) current, the return code and the mode set, the editor pushed. Ready
// once the device's value has been loaded (the getter is asked again until the polling
// has read the device).
function editorEntry(shot, file, popUpAktiv, mode, slot, registers) {
    var openers = { 1: 17, 2: 13, 5: 16, 6: 8 }
    return {
        shot: shot,
        open: function(shell, sim) {
            for (var reg in registers)
                sim.setRegister(0, Number(reg), registers[reg])
            shell.deviceName = "Sim 1"
            shell.deviceIpAddress = "127.0.0.1"
            shell.deviceTypeEnum = 5
            shell.controller.stopReadAllDevices("Sim 1")
            shell.controller.setSensorSteckplatzToRead(slot)
            shell.aktuellesFenster = openers[popUpAktiv]
            shell.popUpAktiv = popUpAktiv
            shell.radioButtonSetting = mode
            shell.controller.refreshDeviceState()
            shell.showScreen(file)
        },
        ready: function(shell) {
            var editor = shell.shellStack.currentItem
            if (shell.currentScreen !== file || !editor)
                return false
            if (popUpAktiv === 1)
                shell.controller.getAktorInfos()
            else if (popUpAktiv === 2)
                shell.controller.getSensorInfos()
            else if (popUpAktiv === 5)
                shell.controller.getDeviceSettings()
            if (registers !== undefined && registers[1032] !== undefined && shell.aktorsettings3 !== registers[1032])
                return false
            return editor.loaded === true && (popUpAktiv !== 1 || shell.aktorname.trim() !== "")
                && (popUpAktiv !== 2 || shell.sensorName.trim() !== "")
        }
    }
}

// ---- helpers of the gear menu and device form entries ----

// The device window of `name`, as a tap on its overview row opens it.
function gearOpenDevice(shell, name) {
    shell.deviceName = name
    shell.deviceIpAddress = "127.0.0.1"
    shell.deviceTypeEnum = 5
    shell.controller.stopReadAllDevices(name)
    shell.showScreen("ZentaWindow.qml")
}

// The device connection form for `name` (" " a new device) in add (0) or edit (1) mode.
function gearOpenForm(shell, name, edit) {
    shell.deleteDeviceButtonOpacity = edit
    shell.addDeviceButtonClicked(name)
}

// A part of the open device form by its object name.
function gearFormPart(shell, name) {
    return Taps.findNamed(shell.shellStack.currentItem, name) || { opened: false }
}

// The settings file screen of "Sim 1" after an export of "autumn" (a file of that name
// from an earlier entry is removed first, else the export asks before replacing it).
function exportAutumn(shell, sim) {
    gearOpenDevice(shell, "Sim 1")
    shell.appSettingsItemClicked(2)
    var screen = shell.shellStack.currentItem
    sim.removeFile(String(screen.fileModel.folder) + "autumn.orvaneZenta")
    screen.exportClicked()
    screen.nameField.text = "autumn"
    screen.exportOk()
    return screen
}

// ---- helpers of the overview entries ----

// The overview `file` is shown and every device of the list has answered.
function overviewAnswered(shell, file) {
    var screen = shell.shellStack.currentItem
    if (shell.currentScreen !== file || !screen || !screen.overviewModel)
        return false
    var m = screen.overviewModel
    if (m.count !== 3)
        return false
    for (var i = 0; i < m.count; ++i)
        if (m.get(i).devicewlanstatus < 1)
            return false
    return true
}

// Opens device `index` of the shown overview as a tap on its row does (once every
// device has answered); true once its window shows every entry (`entries`, 18 for a
// multi-purpose controller, 13 for the filter controller) and waits no more.
function overviewOpenDevice(shell, index, entries) {
    if (entries === undefined)
        entries = 18
    var screen = shell.shellStack.currentItem
    if (!screen)
        return false
    if (shell.currentScreen !== "ZentaWindow.qml") {
        if (!screen.overviewModel)
            return false
        if (!overviewAnswered(shell, shell.currentScreen))
            return false
        var list = screen.overviewList
        var row = list.itemAtIndex(index)
        if (!row)
            return false
        row.clicked()
        return false
    }
    var win = screen
    var m = win.entryModel
    return m.count >= entries && !shell.busyIndicationMainRunning && m.get(0).sensorvalue2 !== "0"
}

// ---- the ways out of popups: back and home tapped close them, nothing is sent ----
function settingsFileScreen(shell) {
    gearOpenDevice(shell, "Sim 1")
    shell.appSettingsItemClicked(2)
    return shell.shellStack.currentItem
}

// The popups with their opening, from the device window of "Sim 1".
var wayOutPopups = [
    { name: "settingsfile_import", open: function(shell) { settingsFileScreen(shell).importClicked() } },
    { name: "settingsfile_export", open: function(shell) { settingsFileScreen(shell).exportClicked() } },
    {
        name: "shell_readout_count",
        open: function(shell) {
            gearOpenDevice(shell, "Sim 1")
            shell.shellItems.shellPopups.chooseReadout(false)
        }
    }
]
// The bars' buttons and the screen each leads to.
var wayOutButtons = [
    { name: "back", button: "backButton", screen: "ZentaWindow.qml" },
    { name: "home", button: "homeButton", screen: "DeviceOverview.qml" }
]

var wayOutEntries = [
    {
        shot: "settingsfile_import_cancel",
        // the import list with its cancel at the foot
        open: function(shell, sim) { settingsFileScreen(shell).importClicked() },
        ready: function(shell) {
            var screen = shell.shellStack.currentItem
            return screen.importPopup !== undefined && screen.importPopup.opened
        }
    },
    {
        shot: "app_new_list_name",
        // the overview's title tap, "Create new list": the new list's name
        open: function(shell, sim, tap) {
            tap(shell.shellItems.titleArea)
            shell.shellItems.importPopup.newList()
        },
        ready: function(shell) { return shell.shellItems.exportPopup.opened }
    },
    {
        shot: "app_new_list_abort",
        // ... and its cancel (tapped in tst_appscreens_lists): the overview as it was
        open: function(shell, sim, tap) {
            tap(shell.shellItems.titleArea)
            shell.shellItems.importPopup.newList()
            shell.shellItems.exportPopup.cancel()
        },
        ready: function(shell) {
            return !shell.shellItems.exportPopup.visible && shell.popUpAktiv === 0
                    && shell.devicesText !== "Import" && shell.shellItems.settingsButton.opacity === 1
        }
    }
]
// each popup opened, the bar's button tapped: where it leads, nothing open any more
wayOutPopups.forEach(function(p) {
    wayOutButtons.forEach(function(b) {
        wayOutEntries.push({
            shot: p.name + "_" + b.name,
            open: function(shell, sim, tap) {
                p.open(shell)
                tap(shell.shellItems[b.button])
            },
            ready: function(shell) {
                return shell.currentScreen === b.screen && shell.popUpAktiv === 0
                        && !shell.shellItems.tageValuePickerPopup.visible
            }
        })
    })
})
entries.push.apply(entries, wayOutEntries)
