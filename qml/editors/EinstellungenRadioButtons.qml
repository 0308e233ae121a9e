import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "EditorText.js" as EditorText
import "OptionRules.js" as Rules
import "../shell"

// The option-list editor: the possible values of one field of a device settings word as
// rows with check marks; a save writes the whole word with only that field changed.
// The mode (the shell's radioButtonSetting) chooses rows, field and write slot.
ShellScreen {
    id: editor

    readonly property int mode: mainWindow.radioButtonSetting
    readonly property var def: Rules.mode(mode)
    property int sensorID: OrvaneEnums.SensorIDEnum_Unknown
    property int saveButtonClicked: 0
    // the device's word has arrived: only then may a save write it back
    property bool loaded: false

    function groupOf() { return def === null ? "" : def.group }

    function rebuildRows() {
        optionModel.clear()
        if (def === null)
            return
        var rows = Rules.rows(mode, {
            deviceType: mainWindow.deviceTypeEnum, fw: mainWindow.fw, sensorID: editor.sensorID,
            sensorType: mainWindow.sensor_ID, w1: mainWindow.aktorsettings1, w2: mainWindow.aktorsettings2
        })
        for (var i = 0; i < rows.length; ++i)
            optionModel.append({ rbindex: i, buttonisactive: 0, radiobuttontext: EditorText.label(rows[i]) })
    }

    function showMarks() {
        for (var i = 0; i < optionModel.count; ++i)
            optionModel.setProperty(i, "buttonisactive", priv.marks[i] ? 1 : 0)
    }

    // The word arrived (again) from the device: marks follow it.
    function derive(word) {
        priv.word = word
        priv.marks = Rules.derive(mode, priv.marks, word)
        loaded = true
        showMarks()
    }

    function aktorWord() {
        return Rules.wordOf(mode, {
            w1: mainWindow.aktorsettings1, w2: mainWindow.aktorsettings2, w3: mainWindow.aktorsettings3,
            mask: mainWindow.aktorAlarmKoppelsteckplaetze, unitText: mainWindow.aktorstatistikEinheit
        })
    }

    function listItemClicked(index) {
        priv.marks = Rules.tap(mode, priv.marks, index)
        showMarks()
    }

    function saveSettings() {
        if (!loaded || def === null)
            return
        var write = Rules.save(mode, priv.marks, priv.word)
        protocol.beginSave(true)
        saveButtonClicked = 1
        if (write.storesMask)
            mainWindow.aktorAlarmKoppelsteckplaetze = write.value
        protocol.call([{ slot: write.slot, args: [write.value] }])
    }

    function cancel() {
        mainWindow.refreshDaten = 0
        protocol.leave()
    }

    screenName: "EinstellungenRadioButtons.qml"
    width: mainWindow.width
    height: mainWindow.stackViewHeight

    Component.onCompleted: {
        orvaneLib.getSensorIdSensorOutFunktion()
        orvaneLib.startRefreshTimer(0)
        if (def !== null && def.loadsBeforeRows === true)
            orvaneLib.getSensorInfos()
        rebuildRows()
        var g = groupOf()
        if (g !== "")
            orvaneLib[Rules.groups[g].getter]()
    }

    QtObject {
        id: priv
        property var marks: Rules.emptyMarks()
        property var word: 0
    }

    EditorProtocol {
        id: protocol
        live: editor.live
        objectName: "protocol"
        windowValue: OrvaneEnums.OrvaneQmlWindowEnum_EinstellungenRadioButton
        onSavingChanged: if (!saving) editor.saveButtonClicked = 0
    }

    Connections {
        target: orvaneLib
        enabled: editor.live
        function onSensorOutSensorIDSignal(sensorID_sig) { editor.sensorID = sensorID_sig }
        function onRefreshFilterInfoWindow1(Settings1) {
            if (editor.groupOf() === "filter")
                editor.derive(Settings1)
        }
        function onRefreshDeviceInfoWindow(KVTSettings) {
            if (editor.groupOf() === "kvt")
                editor.derive(KVTSettings)
        }
    }

    Connections {
        target: mainWindow
        enabled: editor.live
        function onRefreshAktorInfosSignal() {
            if (editor.groupOf() === "aktor")
                editor.derive(editor.aktorWord())
        }
        function onRefreshSensorInfosSignal() {
            if (editor.groupOf() === "sensor")
                editor.derive(mainWindow.sensor_Settings)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ListModel { id: optionModel }

    ListView {
        id: optionList
        objectName: "optionList"
        x: 0
        y: 0
        width: parent.width
        // above the status line's room, whether it says something or not: no row moves
        // or is cut when a line comes
        height: Math.min(mainWindow.listviewheight, statusLine.y - statusLine.anchors.margins)
        clip: true
        spacing: 4
        model: optionModel
        delegate: RadioButtonDelegate {
            required property int rbindex
            required property int buttonisactive
            required property string radiobuttontext
            index: rbindex
            buttonActive: buttonisactive
            radioButtonText: radiobuttontext
            onClicked: editor.listItemClicked(rbindex)
        }
    }

    EditorStatusRoom {
        id: statusLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: toolbar.top
        anchors.margins: 5
        height: roomHeight
        failure: protocol.failed
        text: protocol.failed ? protocol.failureText()
                              : (!editor.loaded && editor.def !== null ? EditorText.statusText("loading") : "")
    }

    Rectangle {
        id: toolbar
        x: 0
        y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
        width: parent.width
        height: mainWindow.sharedToolBarHeight
        color: "black"

        Grid {
            anchors.fill: parent
            anchors.margins: 5
            columns: 2
            rowSpacing: 2
            columnSpacing: AppStyle.buttonBorderRadius

            EditorButton {
                id: saveButton
                objectName: "saveButton"
                width: (toolbar.width - 10 - AppStyle.buttonBorderRadius) / 2
                height: toolbar.height - 10
                text: AppStyle.text(AppStyle.str_Speichern)
                waiting: editor.saveButtonClicked === 1
                enabled: editor.loaded
                once: true; failureShown: protocol.failed
                onClicked: editor.saveSettings()
            }
            EditorButton {
                width: saveButton.width
                height: saveButton.height
                text: AppStyle.text(AppStyle.str_Abbrechen)
                waiting: editor.saveButtonClicked === 1
                onClicked: editor.cancel()
            }
        }
    }
}
