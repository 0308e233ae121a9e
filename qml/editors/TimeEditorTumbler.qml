import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "EditorText.js" as EditorText
import "TimeRules.js" as Rules
import "../shell"
import "../shell/BackCodes.js" as BackCode

// The time editor: hours, minutes and seconds on the ring picker for a time of day or a
// duration of the device, a timed device action, or the interval of a recording. The mode
// chooses the rings, where the value comes from and the controller call of a save.
ShellScreen {
    id: editor

    readonly property int mode: mainWindow.radioButtonSetting
    readonly property var def: Rules.mode(mode)
    property alias hours: timePicker.hour
    property alias minutes: timePicker.minute
    property alias seconds: timePicker.second
    property alias hoursEnabled: timePicker.hoursEnabled
    property alias secondsEnabled: timePicker.secondsEnabled
    property string ueberschrift: AppStyle.text(AppStyle.str_Einschaltdauer)
    property string einschaltenButton: AppStyle.text(AppStyle.str_AusgangEinschalten)
    property string ausschaltenButton: ""
    property int zeit2: 0
    property int saveButtonClicked: 0
    // the value has arrived from the device (modes with start values have it at once)
    property bool loaded: false
    property bool nothingToSend: false
    // why the last save sent nothing: the rings show a time the device cannot keep as
    // shown (TimeRules.refusal's status name; "" once the rings are turned)
    property string refusedWhy: ""
    readonly property string shownTime: timePicker.valueString

    readonly property var recordFields: [
        "aktorstartzeit", "aktorstopzeit", "aktorregelungPause", "aktorregelungDauer", "aktorintervallPause",
        "aktorintervallDauer", "aktorvorlaufzeit", "aktornachlaufzeit", "aktorrampendauer", "aktorAlarmDelay",
        "aktormultiStart1", "aktormultiStart2", "aktormultiStart3", "aktormultiStart4",
        "aktormultiStop1", "aktormultiStop2", "aktormultiStop3", "aktormultiStop4",
        "aktormultiPause1", "aktormultiPause2", "aktormultiPause3", "aktormultiPause4",
        "aktormultiDauer1", "aktormultiDauer2", "aktormultiDauer3", "aktormultiDauer4", "aktorgP_Reg2",
        "sensorSchwelleBisTemp", "sensorTemperaturBisTemp", "sensorAlarmDelay"
    ]

    function record() {
        var r = {}
        for (var i = 0; i < recordFields.length; ++i)
            r[recordFields[i]] = mainWindow[recordFields[i]]
        return r
    }

    function show(t) {
        hours = t.h
        minutes = t.m
        seconds = t.s
    }

    function load(source) {
        var t = Rules.load(mode, source, mainWindow.fw)
        if (t === null)
            return
        priv.state = t
        zeit2 = t.zeit2 === undefined ? 0 : t.zeit2
        show(t)
        loaded = true
    }

    function saveClicked() {
        if (!loaded || saveButtonClicked === 1)
            return
        var st = priv.state === null ? {} : priv.state
        if (def.recording === true)
            st = { folder: mainWindow.recordingFolderUrl }
        refusedWhy = Rules.refusal(mode, { h: hours, m: minutes, s: seconds }, st, mainWindow.fw)
        if (refusedWhy !== "")
            return
        var calls = Rules.save(mode, { h: hours, m: minutes, s: seconds }, st, mainWindow.fw)
        if (calls === null) {
            nothingToSend = true
            return
        }
        nothingToSend = false
        if (def.recording === true) {
            protocol.call(calls)
            mainWindow.refreshDaten = 1
            protocol.leave()
            return
        }
        protocol.beginSave(true)
        saveButtonClicked = 1
        protocol.call(calls, def.opensAllFeedersNotice === true)
        if (def.opensAllFeedersNotice === true)
            mainWindow.alleFeederPausierenPopup.open()
    }

    function cancelClicked() {
        if (saveButtonClicked === 1)
            return
        mainWindow.refreshDaten = 0
        if (def.recording === true)
            mainWindow.recordingActive = 0
        protocol.leave()
    }

    screenName: "TimeEditorTumbler.qml"
    width: mainWindow.width
    height: mainWindow.stackViewHeight

    onShownTimeChanged: refusedWhy = ""

    Component.onCompleted: {
        hoursEnabled = true
        orvaneLib.startRefreshTimer(60000)
        if (def.getter !== "")
            orvaneLib[def.getter]()
        ueberschrift = EditorText.tr(def.title)
        einschaltenButton = EditorText.tr(def.caption)
        var rings = Rules.ringsFor(mode, mainWindow.fw)
        hoursEnabled = rings.hours
        secondsEnabled = rings.seconds
        if (!rings.hours)
            hours = 0
        var start = Rules.startValues(mode)
        if (start !== null) {
            show(start)
            priv.state = {}
            loaded = true
        } else if (def.source === "none") {
            loaded = true
        }
        if (!Rules.isListed(mode))
            ueberschrift = EditorText.tr("Einschaltdauer")
        ausschaltenButton = AppStyle.text(AppStyle.str_Abbrechen)
        priv.started = true
    }

    QtObject {
        id: priv
        property var state: null
        property bool started: false
    }

    EditorProtocol {
        id: protocol
        live: editor.live
        objectName: "protocol"
        windowValue: OrvaneEnums.OrvaneQmlWindowEnum_TimeEditorTumbler
        countFates: editor.def !== null && editor.def.countsFates === true
        ignoreOk: mainWindow.popUpAktiv === BackCode.recordingIntervalEditor
        onSavingChanged: if (!saving) editor.saveButtonClicked = 0
    }

    Connections {
        target: mainWindow
        enabled: editor.live
        function onRefreshAktorInfosSignal() {
            if (editor.def.source === "aktor")
                editor.load(editor.record())
        }
        function onRefreshSensorInfosSignal() {
            if (editor.def.source === "sensor" && (editor.def.loadsAfterStart !== true || priv.started))
                editor.load(editor.record())
        }
    }

    Connections {
        target: timePicker
        function onValueStringChanged() { editor.nothingToSend = false }
    }

    Connections {
        target: orvaneLib
        enabled: editor.live
        function onRefreshDeviceInfoWindow(KVTSettings, AlarmIntervall, AlarmIntervallSensorReinigen, AlarmTestUhrzeit) {
            if (editor.def.source === "kvt")
                editor.load({ AlarmTestUhrzeit: AlarmTestUhrzeit })
        }
    }

    PickerEditorFrame {
        title: editor.ueberschrift
        titleScale: 0.8
        stretch: true
        rowHeight: editor.width * 0.075
        pickerHeight: mainWindow.stackViewHeight * 0.7
        failure: protocol.failed || editor.nothingToSend || editor.refusedWhy !== ""
        statusText: protocol.failed ? protocol.failureText()
            : editor.refusedWhy !== "" ? EditorText.statusText(editor.refusedWhy)
            : editor.nothingToSend ? EditorText.statusText("zeroTime")
            : (!editor.loaded ? EditorText.statusText("loading") : "")
        saveText: editor.einschaltenButton
        cancelText: editor.ausschaltenButton
        waiting: editor.saveButtonClicked === 1
        saveEnabled: editor.loaded && editor.saveButtonClicked === 0
        cancelEnabled: editor.saveButtonClicked === 0
        onSaveClicked: editor.saveClicked()
        onCancelClicked: editor.cancelClicked()

        TimePicker {
            id: timePicker

            objectName: "timePicker"
            anchors.fill: parent
        }
    }
}
