import QtQuick
import QtTest
import OrvaneQmlEnums 1.0

// The screens read the shared numbers as OrvaneEnums.<key>; a few keys of
// different kinds: screen ids, device types, bit 31 flags, misspelt keys
// and the last editor mode.
TestCase {
    name: "Enums"

    function test_keys_data() {
        return [
            { tag: "screen id", value: OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow, expected: 21 },
            { tag: "device type", value: OrvaneEnums.DeviceTypeEnum_ZentaV1, expected: 5 },
            { tag: "bit 31 peripherals", value: OrvaneEnums.KVTPeripherieStatusEnum_EinAusLogik, expected: -2147483648 },
            { tag: "bit 31 sensor status", value: OrvaneEnums.SensorStatusEnum_O2_SensorAnswerReceived, expected: -2147483648 },
            { tag: "misspelt key", value: OrvaneEnums.FilterCtrlSettingsEnum_Resereved4, expected: 256 },
            { tag: "misspelt screen key", value: OrvaneEnums.AppWindow_ZAVURidad_FilterContorl, expected: 20 },
            { tag: "last editor mode", value: OrvaneEnums.RadioButtonSettingsEnum_SensorOut_Einheit, expected: 165 }
        ]
    }

    function test_keys(data) {
        compare(data.value, data.expected)
    }

    // A bit test of a device word (as the screens do it) finds bit 31.
    function test_bit31_test() {
        var word = 0x80000004
        verify((word & OrvaneEnums.KVTPeripherieStatusEnum_EinAusLogik) !== 0)
        verify((0x7fffffff & OrvaneEnums.KVTPeripherieStatusEnum_EinAusLogik) === 0)
    }

    // The type is creatable, as registered.
    function test_creatable() {
        var obj = Qt.createQmlObject("import OrvaneQmlEnums 1.0; OrvaneEnums {}", this)
        verify(obj !== null)
        obj.destroy()
    }
}
