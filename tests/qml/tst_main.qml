import QtQuick
import QtQuick.Controls
import QtTest
import orvane.lib 1.0

// Loads the shell screen the way the application does and checks its window and controller.
TestCase {
    id: testCase
    name: "MainShell"

    function test_shellDeclaresOneController() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false }) as ApplicationWindow
        verify(window !== null)
        compare(window.width, 480)
        compare(window.height, 800)
        compare(window.title, "Orvane Control App")
        var controllers = []
        for (var i = 0; i < window.contentData.length; ++i) {
            if (window.contentData[i].getSecondsFromString !== undefined)
                controllers.push(window.contentData[i])
        }
        compare(controllers.length, 1)
        compare(controllers[0].getSecondsFromString("5:07"), 307)
        window.destroy()
    }

    // The window keeps every name it had before its parts moved into files of their
    // own: the functions, properties and signals screens and tests use, and the items
    // the tests reach through shellItems.
    readonly property var shellFunctions: [
        "showScreen", "pushOnTop", "popTop", "announceScreen",
        "setBusyIndicationMainRunning", "refreshButtonClicked", "backButtonClicked",
        "homeButtonClicked", "deviceRenamed", "changeDeviceLabelText",
        "addDeviceButtonClicked", "titleClicked", "infoClicked", "recordingClicked",
        "holdPressed", "holdReleased", "aquacultureButton", "appSettingsItemClicked",
        "pausenzeitPausierenItemClicked", "checkAppVersion", "prepareShell", "startUp"
    ]
    readonly property var shellSignals: ["closeQMLPopUp", "refreshButtonClickedSignal", "refreshSensorInfosSignal", "refreshAktorInfosSignal"]
    readonly property var shellProperties: [
        "mainWindowHeight", "logoheight", "sharedToolBarHeight", "stackViewHeight",
        "listviewheight", "aktuellesFenster", "letztesFenster", "popUpAktiv",
        "radioButtonSetting", "refreshDaten", "readOnlyRequest",
        "busyIndicationMainRunning", "backToZentaWindow", "deleteDeviceButtonOpacity",
        "deviceName", "deviceIpAddress", "deviceTypeEnum", "fw", "pegelstatus",
        "deviceIsQuellmoorType", "devicesText", "sonderInfoButtonOpacity", "infoPopText",
        "infoButtonOpacity", "settingsButtonOpacity", "refreshButtonOpacity",
        "recordingOpacity", "recordingActive", "alleFeederAusButtonOpacity",
        "alleFeederAusButtonOpacityList", "activeButton", "delayButtonBorder",
        "stopButtonEnum", "cleanButtonEnum", "intensiveCleanButtonEnum", "pumpButtonEnum",
        "rotateButtonEnum", "downloadButtonEnum", "feederPauseButtonEnum",
        "alleFeederPauseButtonEnum", "sensorReadDauer", "sensorEinheit",
        "listViewYPosition", "writeable_path", "recordingFolderUrl", "neueListeErstellen",
        "tumblerValue", "startReadAdress", "dateiUrl", "readHistoryData", "httpstatus",
        "winversionint", "macversionint", "currentScreen", "shownScreens", "controller",
        "shellStack", "shellItems", "screenSubstitute", "runStartUp", "firstFrameShown",
        "sensor_ID", "sensor_Settings", "sensorFunktion", "sensorValue1", "sensorValue2",
        "sensorValueT", "sensorSchwelleU", "sensorSchwelleO", "sensorHysterese",
        "sensorName", "sensorTemperaturSchwelleU", "sensorTemperaturSchwelleO",
        "sensorTemperaturHysterese", "sensorStatus", "sensorKaliCH1P1", "sensorKaliCH1K1",
        "sensorKaliCH1P2", "sensorKaliCH1K2", "sensorKaliCH2P1", "sensorKaliCH2K1",
        "sensorKaliCH2P2", "sensorKaliCH2K2", "sensorKaliDatum", "sensor_Offset_1",
        "sensor_Offset_2", "sensorAlarmDelay", "sensorSchwelleUTemp", "sensorSchwelleOTemp",
        "sensorSchwelleBisTemp", "sensorTemperaturSchwelleUTemp",
        "sensorTemperaturSchwelleOTemp", "sensorTemperaturBisTemp", "aktorsettings1",
        "aktorsettings2", "aktorstatus", "aktorzeitinfo", "aktoreinschaltzeit",
        "aktorregelungEin", "aktorregelungAus", "aktorregelungEin2", "aktorregelungAus2",
        "aktorstartzeit", "aktorstopzeit", "aktorintervallDauer", "aktorintervallPause",
        "aktorregelungDauer", "aktorregelungPause", "aktorausgangssignal",
        "aktorausgangauspegel", "aktorname", "aktorvorlaufzeit", "aktornachlaufzeit",
        "aktorrampendauer", "aktorkalipunkt1_sig", "aktorkalipunkt2_sig", "aktorgP_Reg1",
        "aktorgP_Reg2", "aktorgP_Reg3", "aktorgP_Reg4", "aktorstundenzaehler",
        "aktorgP_Variable1", "aktormultiStart1", "aktormultiStart2", "aktormultiStart3",
        "aktormultiStart4", "aktormultiStop1", "aktormultiStop2", "aktormultiStop3",
        "aktormultiStop4", "aktormultiDauer1", "aktormultiDauer2", "aktormultiDauer3",
        "aktormultiDauer4", "aktormultiPause1", "aktormultiPause2", "aktormultiPause3",
        "aktormultiPause4", "aktorstatistikDauer", "aktorstatistikEinschaltdauer",
        "aktorausgangmaxpegel", "aktortSteckplatz", "aktorAlarmDelay",
        "aktorstatistikEinheit", "aktorstatistikFaktor", "verbrauchGesamt",
        "verbrauchXTage", "aktorsettings3", "aktorWeekdays", "aktorAlarmKoppelsteckplaetze",
        "appSettingsPopup", "pausenzeitPausierenPopup", "alleFeederPausierenPopup"
    ]
    readonly property var shellItemNames: [
        "buttonDelayPopup", "readoutStatusPopup", "busyIndicationMain", "toolBarBorder",
        "querstrichRect", "logoWindowRectId", "backButton", "titleArea", "sonderInfoButton",
        "appInfoButton", "settingsButton", "homeButton", "recordingButton",
        "alleFeederAusButton", "refreshButton", "moduleUpdateInfoPopup", "storagePermissionPopup", "importPopup",
        "fileRecordingDialog", "fileDialog", "appSettings", "saveDataProgressbarId",
        "readoutFortschrittText", "readoutStatusfortschrittText"
    ]

    function test_shellNamesStayReachable() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false, runStartUp: false })
        verify(window !== null)
        var missing = []
        shellFunctions.concat(shellSignals).forEach(function (name) {
            if (typeof window[name] !== "function")
                missing.push(name + "()")
        })
        shellProperties.forEach(function (name) {
            if (!(name in window))
                missing.push(name)
        })
        shellItemNames.forEach(function (name) {
            var item = window.shellItems[name]
            if (item === undefined || item === null)
                missing.push("shellItems." + name)
        })
        compare(missing, [])
        window.destroy()
    }
}
