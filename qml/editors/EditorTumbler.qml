import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "EditorText.js" as EditorText
import "NumericRules.js" as Rules
import "../shell"

// The numeric editor: one digit picker for a numeric device setting (thresholds, switch
// points, levels, filter parameters, reminder intervals) or the length of a timed action.
// The mode chooses where the value comes from, the picker's divisor, limits and unit, and
// the controller call of a save with the unchanged partner value of a register pair.
ShellScreen {
    id: editor

    readonly property int mode: mainWindow.radioButtonSetting
    readonly property var def: Rules.mode(mode)
    property int pickedValue: picker.value
    property int tumblerMinwert: -100
    property int tumblerMaxwert: 1000
    property int tumblerNachkommaStellen: 1
    property string tumblerEinheit: " []"
    property int zeit2: 0
    property int sensorID: OrvaneEnums.SensorIDEnum_Unknown
    property int sensorRegelungsfunktion: OrvaneEnums.AC_SensorRegelungParameter_KeinParameter
    property int saveButtonClicked: 0
    property string ueberschrift: AppStyle.text(AppStyle.str_Einschaltdauer)
    property string einschaltenButton: AppStyle.text(AppStyle.str_Speichern)
    property string ausschaltenButton: AppStyle.text(AppStyle.str_Abbrechen)
    // a value has been loaded: only then may a save write it (and its partner) back
    property bool loaded: false
    property bool notWritable: false
    // the data arrived without a value for this mode (the output does not use it)
    property bool noValue: false

    readonly property var recordFields: [
        "aktorsettings1", "aktorsettings2", "aktorregelungEin", "aktorregelungAus", "aktorregelungEin2",
        "aktorregelungAus2", "aktorausgangssignal", "aktorausgangauspegel", "aktorausgangmaxpegel",
        "aktorregelungPause", "aktorregelungDauer", "aktorkalipunkt1_sig", "aktorkalipunkt2_sig",
        "aktorstatistikFaktor", "aktorstatistikEinheit", "aktorgP_Reg1", "aktorstatistikDauer",
        "sensor_ID", "sensor_Settings", "sensor_Offset_1", "sensor_Offset_2", "sensorSchwelleU",
        "sensorSchwelleO", "sensorHysterese", "sensorTemperaturSchwelleU", "sensorTemperaturSchwelleO",
        "sensorTemperaturHysterese", "sensorSchwelleUTemp", "sensorSchwelleOTemp",
        "sensorTemperaturSchwelleUTemp", "sensorTemperaturSchwelleOTemp"
    ]

    function record() {
        var r = {}
        for (var i = 0; i < recordFields.length; ++i)
            r[recordFields[i]] = mainWindow[recordFields[i]]
        return r
    }

    // The filter settings word 1 of the screen that opened the editor (its settings1_int),
    // else the one of the last filter signal.
    function gravityFed() {
        for (var p = editor.parent; p; p = p.parent) {
            if (p.settings1_int !== undefined) // qmllint disable type
                return (p.settings1_int & OrvaneEnums.FilterCtrlSettingsEnum_ModusSchwerkraft) !== 0
        }
        return priv.f1 !== null && (priv.f1.Settings1 & OrvaneEnums.FilterCtrlSettingsEnum_ModusSchwerkraft) !== 0
    }

    function load() {
        var st = Rules.load(mode, { rec: record(), sensorID: editor.sensorID, f1: priv.f1, f2: priv.f2,
                                    kvt: priv.kvt, gravity: gravityFed() })
        if (st === null) {
            noValue = !loaded
            return
        }
        noValue = false
        priv.state = st
        sensorID = st.sensorID
        if (st.co2)
            sensorRegelungsfunktion = OrvaneEnums.AC_SensorRegelungParameter_CO2
        zeit2 = st.partner
        tumblerMinwert = st.min
        tumblerMaxwert = st.max
        tumblerNachkommaStellen = st.divisor
        tumblerEinheit = st.unit + (st.unitKey !== "" ? EditorText.tr(st.unitKey) : "")
        picker.setValue(st.value)
        loaded = true
        notWritable = false
    }

    function einschaltenClicked() {
        if (!loaded || saveButtonClicked === 1 || priv.state === null)
            return
        var st = {}
        for (var key in priv.state)
            st[key] = priv.state[key]
        st.value = picker.value
        st.sensorID = sensorID
        st.gravity = gravityFed()
        var calls = Rules.save(mode, st)
        if (calls === null) {
            notWritable = true
            return
        }
        protocol.beginSave(true)
        saveButtonClicked = 1
        protocol.call(calls, Rules.opensAllFeedersNotice(mode))
        if (Rules.opensAllFeedersNotice(mode))
            mainWindow.alleFeederPausierenPopup.open()
    }

    function ausschaltenClicked() {
        mainWindow.refreshDaten = 0
        protocol.leave()
    }

    function start() {
        orvaneLib.startRefreshTimer(0)
        if (def === null)
            return
        ueberschrift = EditorText.label(def.title)
        var getter = Rules.getter(mode)
        if (getter !== "")
            orvaneLib[getter]()
        if (Rules.group(mode) === "none" || mode === OrvaneEnums.RadioButtonSettingsEnum_SpuelpauseAusFuer)
            load()
    }

    screenName: "EditorTumbler.qml"
    width: mainWindow.width
    height: mainWindow.stackViewHeight

    Component.onCompleted: start()

    QtObject {
        id: priv
        property var state: null
        property var f1: null
        property var f2: null
        property var kvt: null
    }

    EditorProtocol {
        id: protocol
        live: editor.live
        objectName: "protocol"
        windowValue: OrvaneEnums.OrvaneQmlWindowEnum_EditorTumbler
        countFates: editor.def !== null && editor.def.countsFates === true
        onSavingChanged: if (!saving) editor.saveButtonClicked = 0
    }

    Connections {
        target: orvaneLib
        enabled: editor.live
        function onSensorOutSensorIDSignal(sensorID_sig) { editor.sensorID = sensorID_sig }
        function onRefreshFilterInfoWindow1(Settings1, Settings2, Reinigungsdauer, Vorreinigungsdauer,
                                            Nachreinigungsdauer, Reinigungsintervall, Zwangsreinigung,
                                            Intensivreinigung, Intensivreinigung_Dauer, Intensivreinigung_Speed,
                                            RinnenSpIntervall) {
            priv.f1 = { Settings1: Settings1, Settings2: Settings2, Reinigungsdauer: Reinigungsdauer,
                        Vorreinigungsdauer: Vorreinigungsdauer, Nachreinigungsdauer: Nachreinigungsdauer,
                        Reinigungsintervall: Reinigungsintervall, Zwangsreinigung: Zwangsreinigung,
                        Intensivreinigung: Intensivreinigung, Intensivreinigung_Dauer: Intensivreinigung_Dauer,
                        Intensivreinigung_Speed: Intensivreinigung_Speed, RinnenSpIntervall: RinnenSpIntervall }
            if (Rules.group(editor.mode) === "filter")
                editor.load()
        }
        function onRefreshFilterInfoWindow2(Motorgeschwindigkeit, Spuelpegel, Zwangspuelpegel, Notauspegel,
                                            TrockenlaufpegelGepumpt, Filter_Alarm_WartungsIntervall,
                                            Filter_Alarm_ErhoehteReinigungen, Filter_Alarm_NiedrigeReinigungen,
                                            Filter_Ecodauer) {
            priv.f2 = { Motorgeschwindigkeit: Motorgeschwindigkeit, Spuelpegel: Spuelpegel,
                        Zwangspuelpegel: Zwangspuelpegel, Notauspegel: Notauspegel,
                        TrockenlaufpegelGepumpt: TrockenlaufpegelGepumpt,
                        Filter_Alarm_WartungsIntervall: Filter_Alarm_WartungsIntervall,
                        Filter_Alarm_ErhoehteReinigungen: Filter_Alarm_ErhoehteReinigungen,
                        Filter_Alarm_NiedrigeReinigungen: Filter_Alarm_NiedrigeReinigungen,
                        Filter_Ecodauer: Filter_Ecodauer }
            if (Rules.group(editor.mode) === "filter")
                editor.load()
        }
        function onRefreshDeviceInfoWindow(KVTSettings, AlarmIntervall, AlarmIntervallSensorReinigen, AlarmTestUhrzeit) {
            priv.kvt = { KVTSettings: KVTSettings, AlarmIntervall: AlarmIntervall,
                         AlarmIntervallSensorReinigen: AlarmIntervallSensorReinigen, AlarmTestUhrzeit: AlarmTestUhrzeit }
            if (Rules.group(editor.mode) === "kvt")
                editor.load()
        }
    }

    Connections {
        target: mainWindow
        enabled: editor.live
        function onRefreshAktorInfosSignal() {
            if (Rules.group(editor.mode) === "aktor" && editor.mode !== OrvaneEnums.RadioButtonSettingsEnum_SpuelpauseAusFuer)
                editor.load()
        }
        function onRefreshSensorInfosSignal() {
            if (Rules.group(editor.mode) === "sensor")
                editor.load()
        }
        function onRefreshButtonClickedSignal() { editor.saveButtonClicked = 0 }
    }

    PickerEditorFrame {
        title: editor.ueberschrift
        rowHeight: editor.width * 0.075
        pickerHeight: mainWindow.stackViewHeight * 0.7
        failure: protocol.failed || editor.notWritable
        statusText: protocol.failed ? protocol.failureText()
            : editor.notWritable ? EditorText.statusText("notWritable")
            : editor.noValue ? EditorText.statusText("noValue")
            : (!editor.loaded && editor.def !== null ? EditorText.statusText("loading") : "")
        saveText: editor.einschaltenButton
        cancelText: editor.ausschaltenButton
        waiting: editor.saveButtonClicked === 1
        saveEnabled: editor.loaded && editor.saveButtonClicked === 0
        cancelEnabled: editor.saveButtonClicked === 0
        onSaveClicked: editor.einschaltenClicked()
        onCancelClicked: editor.ausschaltenClicked()

        ValuePicker {
            id: picker

            objectName: "valuePicker"
            anchors.fill: parent
            minValue: editor.tumblerMinwert
            maxValue: editor.tumblerMaxwert
            nachkommastellen: editor.tumblerNachkommaStellen
            einheit: editor.tumblerEinheit
        }
    }
}
