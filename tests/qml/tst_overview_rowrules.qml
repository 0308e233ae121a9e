import QtQuick
import QtTest
import "qrc:/overview/DeviceRowRules.js" as RowRules

// Icons, colours, columns and tap state of the device window's rows and the output
// list row, worked out by hand.
TestCase {
    name: "OverviewRowRules"

    readonly property string d: "qrc:/png/icons_buttons/pngs/Icons_Buttons/"

    function test_sensorImage_data() {
        return [
            { tag: "level 3", id: 3, file: "Sensoren/Sensor_Waterlevel.png", op: 1 },
            { tag: "O2 10", id: 10, file: "Sensoren/Sensor_O2.png", op: 1 },
            { tag: "pH", id: 21, file: "Sensoren/Sensor_pH.png", op: 1 },
            { tag: "pressure", id: 5, file: "Sensoren/Sensor_Druck.png", op: 1 },
            { tag: "barometer", id: 88, file: "Sensoren/Sensor_Druck.png", op: 1 },
            { tag: "ORP", id: 31, file: "Sensoren/Sensor_ORP.png", op: 1 },
            { tag: "temperature 46", id: 46, file: "Sensoren/Sensor_TMP.png", op: 1 },
            { tag: "conductivity 54", id: 54, file: "Sensoren/Sensor_CON.png", op: 1 },
            { tag: "flow", id: 6, file: "Sensoren/Sensor_Flow.png", op: 1 },
            { tag: "CO2", id: 7, file: "Sensoren/Sensor_CO2.png", op: 1 },
            { tag: "humidity", id: 65, file: "Sensoren/Sensor_TMP_HUM.png", op: 1 },
            { tag: "turbidity", id: 8, file: "Sensoren/Sensor_TUR.png", op: 1 },
            { tag: "redox 1 MP", id: 32, file: "Sensoren/Sensor_CON.png", op: 0 },
            { tag: "PT24", id: 45, file: "Sensoren/Sensor_CON.png", op: 0 },
            { tag: "flow 61", id: 61, file: "Sensoren/Sensor_CON.png", op: 0 },
            { tag: "lid switch", id: 99, file: "Sensoren/Sensor_CON.png", op: 0 }
        ]
    }
    function test_sensorImage(data) {
        compare(RowRules.sensorImage(data.id), { file: d + data.file, opacity: data.op })
    }

    function test_sensorStatus_data() {
        return [
            { tag: "init bits only", id: 21, st: 0x4000 | 0x8000 | 0x80000000 | 0xE0000, icon: "Zustand_Sensor_ok.png", c: ["", "", ""] },
            { tag: "error bit", id: 21, st: 1, icon: "Zustand_Warnung_rot.png", c: ["", "", ""] },
            { tag: "pH lower alarm", id: 21, st: 0x1001, icon: "Zustand_Warnung_gelb.png", c: ["yellow", "yellow", ""] },
            { tag: "temperature alarm", id: 21, st: 0x400, icon: "Zustand_Warnung_gelb.png", c: ["", "", "yellow"] },
            { tag: "level upper alarm", id: 2, st: 0x2000, icon: "Zustand_Warnung_gelb.png", c: ["yellow", "yellow", "yellow"] },
            { tag: "pH upper alarm", id: 21, st: 0x2000, icon: "Zustand_Warnung_gelb.png", c: ["yellow", "yellow", ""] },
            { tag: "lid closed", id: 99, st: 1, icon: "Zustand_Sensor_ok.png", c: ["", "", ""] },
            { tag: "lid open", id: 99, st: 0, icon: "Zustand_Warnung_gelb.png", c: ["", "", ""] },
            { tag: "lid with alarm bits", id: 99, st: 0x3000, icon: "Zustand_Sensor_ok.png", c: ["", "", ""] }
        ]
    }
    function test_sensorStatus(data) {
        var l = RowRules.sensorStatusLook(data.id, data.st)
        compare(l.status, d + data.icon)
        compare([l.v2, l.v1, l.vt], data.c)
    }

    function test_aktorImage_data() {
        return [
            { tag: "motor", s: 1, file: "Aktoren/FilterMotor.png", op: 1, reg: false },
            { tag: "filter pump", s: 2, file: "Aktoren/FilterPumpe.png", op: 1, reg: false },
            { tag: "pump", s: 3, file: "Aktoren/Pumpe.png", op: 1, reg: false },
            { tag: "feeder", s: 5, file: "Aktoren/Fuetterung.png", op: 1, reg: false },
            { tag: "time", s: 6, file: "Aktoren/ZeitSteuerung.png", op: 1, reg: false },
            { tag: "always on", s: 7, file: "Aktoren/DauerAn.png", op: 1, reg: false },
            { tag: "UVC", s: 8, file: "Aktoren/UVC.png", op: 1, reg: false },
            { tag: "alarm out", s: 9, file: "Aktoren/Warnlampe.png", op: 1, reg: false },
            { tag: "sensor out", s: 10, file: "Aktoren/Aktor_SensorWeitergabe.png", op: 1, reg: false },
            { tag: "inactive", s: 0, file: "Aktoren/Warnlampe.png", op: 0, reg: false },
            { tag: "function 11", s: 11, file: "Aktoren/Warnlampe.png", op: 0, reg: false },
            { tag: "regulation O2 mg/l", s: 4 | 0x20000, file: "Aktoren/O2-Control.png", op: 1, reg: true },
            { tag: "regulation pH", s: 4 | 0x30000, file: "Aktoren/pHControl.png", op: 1, reg: true },
            { tag: "regulation ORP", s: 4 | 0x40000, file: "Aktoren/ORPControl.png", op: 1, reg: true },
            { tag: "regulation Kelbin", s: 4 | 0x80000, file: "Aktoren/TMPControl.png", op: 1, reg: true },
            { tag: "regulation level", s: 4 | 0x60000, file: "Aktoren/WaterLevelControl.png", op: 1, reg: true },
            { tag: "regulation salinity", s: 4 | 0x70000, file: "Aktoren/CONControl.png", op: 1, reg: true },
            { tag: "regulation CO2", s: 4 | 0x90000, file: "Sensoren/Sensor_CO2.png", op: 1, reg: true },
            { tag: "regulation humidity", s: 4 | 0xB0000, file: "Aktoren/Pressure_Control.png", op: 1, reg: true },
            { tag: "regulation without parameter", s: 4, file: "Aktoren/CONControl.png", op: 0, reg: true },
            { tag: "regulation parameter 0xC", s: 4 | 0xC0000, file: "Aktoren/CONControl.png", op: 0, reg: true }
        ]
    }
    function test_aktorImage(data) {
        compare(RowRules.aktorImage(data.s), { file: d + data.file, opacity: data.op, regulation: data.reg })
    }

    function test_aktorStatus_data() {
        return [
            { tag: "0", st: 0, icon: "Zustand_Ausgang_Pausiert.png" },
            { tag: "regulation time only", st: 0x100, icon: "Zustand_Ausgang_Aus.png" },
            { tag: "active", st: 0x4000, icon: "Zustand_Ausgang_Ein.png" },
            { tag: "active and off-for", st: 0x4400, icon: "Zustand_Ausgang_Pausiert.png" },
            { tag: "sensor pause", st: 0x120, icon: "Zustand_Ausgang_Pausiert.png" },
            { tag: "alarm and active", st: 0x20004520, icon: "Zustand_Ausgang_Ein_Stoerung.png" },
            { tag: "alarm", st: 0x20000100, icon: "Zustand_Ausgang_Aus_Stoerung.png" }
        ]
    }
    function test_aktorStatus(data) {
        compare(RowRules.aktorStatusImage(data.st), d + data.icon)
    }

    function near(a, b) {
        return Math.abs(a - b) < 1e-9
    }

    function cols(c) {
        return [c.thrX, c.thrX + c.thrW, c.valX, c.valX + c.valW, c.typeX, c.typeX + c.typeW, c.statusX, c.statusX + c.statusW]
    }

    function compareNear(actual, expected, msg) {
        compare(actual.length, expected.length)
        for (var i = 0; i < actual.length; ++i)
            verify(near(actual[i], expected[i]), msg + " [" + i + "] " + actual[i] + " != " + expected[i])
    }

    function test_rowLook() {
        // sensor with icon: label 0.03..0.28, thresholds 0.28..0.53, values 0.53..0.78, icons
        var pH = RowRules.rowLook(0, 21, 0)
        verify(pH.clickable)
        compare([pH.typeFrameOpacity, pH.statusFrameOpacity, pH.thresholdFrameOpacity], [1, 1, 1])
        compareNear(cols(RowRules.rowColumns(pH)), [0.28, 0.53, 0.53, 0.78, 0.78, 0.88, 0.88, 0.98], "pH")
        // lid switch: not tappable, no threshold symbol, type frame shown, image hidden
        var lid = RowRules.rowLook(0, 99, 1)
        compare([lid.clickable, lid.thresholdFrameOpacity, lid.typeFrameOpacity, lid.typeImageOpacity], [false, 0, 1, 0])
        // barometer: tappable, no threshold symbol
        var baro = RowRules.rowLook(0, 88, 0)
        compare([baro.clickable, baro.thresholdFrameOpacity], [true, 0])
        // empty slot: nothing shown, not tappable
        var empty = RowRules.rowLook(0, 0, 0)
        compare([empty.clickable, empty.typeFrameOpacity, empty.statusFrameOpacity, empty.thresholdFrameOpacity], [false, 0, 0, 0])
        // feeder: no threshold column, values 0.28..0.78
        var feeder = RowRules.rowLook(1, 5, 0x4000)
        compare([feeder.clickable, feeder.f2, feeder.thresholdImageOpacity, feeder.alarmObenOpacity], [true, 0, 0, 0])
        compareNear(cols(RowRules.rowColumns(feeder)), [0.28, 0.28, 0.28, 0.78, 0.78, 0.88, 0.88, 0.98], "feeder")
        // regulation: threshold symbol of the regulation, switching values shown
        var reg = RowRules.rowLook(1, 4, 0)
        compare([reg.thresholdImage, reg.thresholdImageOpacity, reg.alarmObenOpacity, reg.typeImageOpacity],
                [d + "Schwellenwerte_Regelung.png", 1, 1, 0])
        // inactive output: neither icon
        var off = RowRules.rowLook(1, 0, 0)
        compare([off.typeFrameOpacity, off.statusFrameOpacity], [0, 0])
        // function 11: status icon, type image hidden
        var f11 = RowRules.rowLook(1, 11, 0)
        compare([f11.typeFrameOpacity, f11.typeImageOpacity, f11.statusFrameOpacity], [1, 0, 1])
        // statistics, filter, device information: wide label column, values 0.515..0.985
        var stats = RowRules.rowLook(2, 0, 0)
        verify(!stats.clickable)
        compareNear(cols(RowRules.rowColumns(stats)).slice(2, 4), [0.515, 0.985], "statistics")
        verify(RowRules.rowLook(3, 0, 0).clickable)
        verify(RowRules.rowLook(4, 0, 0).clickable)
        // unknown entry type: start values
        var odd = RowRules.rowLook(7, 3, 0)
        compare([odd.clickable, odd.f1, odd.f2, odd.typeImage, odd.statusImage],
                [false, 1, 1, d + "Sensoren/Sensor_O2.png", d + "Zustand_Haken_gruen.png"])
    }

    // A row follows its entry: an empty slot that gets a sensor becomes tappable and
    // shows its icons; a sensor that goes away hides them again.
    function test_rowLookFollowsEntry() {
        var before = RowRules.rowLook(0, 0, 0)
        var after = RowRules.rowLook(0, 21, 0)
        compare([before.clickable, before.statusFrameOpacity], [false, 0])
        compare([after.clickable, after.statusFrameOpacity, after.typeFrameOpacity], [true, 1, 1])
        var gone = RowRules.rowLook(0, 0, 0)
        compare([gone.clickable, gone.statusFrameOpacity], [false, 0])
        // an output whose function changes from feeder to pump gets its threshold column back
        compare(RowRules.rowLook(1, 5, 0).f2, 0)
        compare(RowRules.rowLook(1, 3, 0).f2, 1)
    }

    function test_outputListRow_data() {
        return [
            { tag: "regulation", s: 4, file: "Aktoren/FilterMotor.png", op: 1 },
            { tag: "sensor out", s: 10, file: "Aktoren/Warnlampe.png", op: 1 },
            { tag: "feeder", s: 5, file: "Aktoren/Fuetterung.png", op: 1 },
            { tag: "inactive", s: 0, file: "Aktoren/Warnlampe.png", op: 0 },
            { tag: "function 11", s: 11, file: "Aktoren/Warnlampe.png", op: 0 }
        ]
    }
    function test_outputListRow(data) {
        compare(RowRules.aktorListImage(data.s), { file: d + data.file, opacity: data.op })
    }

    function test_outputIndicator() {
        compare(RowRules.aktorIndicator(0x1000), "green")
        compare(RowRules.aktorIndicator(0x4000), "red")
        compare(RowRules.aktorIndicator(0), "red")
    }
}
