import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/editors"
import "taps.js" as Taps

// The digit picker and the ring time picker as the user works them: digit columns and
// limits, the sign, presses and drags on the digit sliders and on the rings.
TestCase {
    id: testCase
    name: "EditorsPickers"
    when: windowShown
    Window {
        id: host
        width: 480
        height: 800
        visible: true
    }

    Component {
        id: valuePickerComponent
        ValuePicker { width: 460; height: 500 }
    }
    Component {
        id: timePickerComponent
        TimePicker { width: 460; height: 560 }
    }

    function makeValuePicker(props) {
        var p = createTemporaryObject(valuePickerComponent, host.contentItem, props)
        verify(p !== null)
        waitForRendering(p)
        return p
    }
    function slider(p, name) { return findChild(p, name) }
    function digitsOf(p) { return [p.value10k, p.value1k, p.value100, p.value10, p.value1] }

    function test_negativeValueWithDecimals() {
        var p = makeValuePicker({ minValue: -200, maxValue: 1000, nachkommastellen: 10, einheit: " °C", value: -55 })
        compare(p.vorzeichenFaktor, -1)
        compare(digitsOf(p), [0, 0, 0, 5, 5])
        compare(p.value, -55)
        verify(slider(p, "signSlider").visible)
        compare(slider(p, "signSlider").position, slider(p, "signSlider").height / 2)
        compare(findChild(p, "valueLine").text, "-5.5 °C")
        verify(slider(p, "digit100").visible)
        verify(!slider(p, "digit1k").visible)
    }

    function test_fiveColumnsLeadingDigitLast() {
        var p = makeValuePicker({ minValue: 1, maxValue: 50000, nachkommastellen: 1, value: 49999 })
        var top = slider(p, "digit10k")
        verify(top.visible)
        compare(top.maximumValue, 5)
        mousePress(top, top.width / 2, top.height / 2)
        mouseMove(top, top.width / 2, -30)
        mouseRelease(top, top.width / 2, -30)
        compare(p.value, 50000)
        compare(digitsOf(p), [5, 0, 0, 0, 0])
    }

    function test_limitLowersLeadingDigit() {
        var p = makeValuePicker({ minValue: 0, maxValue: 100, value: 100 })
        var tens = slider(p, "digit10")
        // the band of digit 5 on a slider of 9 bands
        mousePress(tens, tens.width / 2, tens.height * (1 - 5.5 / 9))
        mouseRelease(tens, tens.width / 2, tens.height * (1 - 5.5 / 9))
        compare(p.value, 50)
        compare(digitsOf(p), [0, 0, 0, 5, 0])
    }

    function test_unitsStopAtLimit_data() {
        return [{ tag: "9", limit: 9, expected: 9 }, { tag: "5", limit: 5, expected: 5 }]
    }
    function test_unitsStopAtLimit(data) {
        var p = makeValuePicker({ minValue: 0, maxValue: data.limit, value: 0 })
        verify(!slider(p, "digit10").visible)
        var units = slider(p, "digit1")
        mousePress(units, units.width / 2, 2)
        mouseMove(units, units.width / 2, -40)
        mouseRelease(units, units.width / 2, -40)
        compare(p.value, data.expected)
    }

    // A value from the device above the limit is brought within it when shown.
    function test_valueAboveLimit() {
        var p = makeValuePicker({ minValue: 0, maxValue: 100 })
        p.setValue(120)
        compare(p.value, 20)
        p.setValue(350)
        verify(p.value <= 100)
    }

    // A negative value without a sign column shows 0 and the digits can rise again.
    function test_negativeValueWithoutSign() {
        var p = makeValuePicker({ minValue: 0, maxValue: 70 })
        p.setValue(-5)
        compare(p.value, 0)
        compare(p.vorzeichenFaktor, 1)
        var units = slider(p, "digit1")
        mousePress(units, units.width / 2, 2)
        mouseRelease(units, units.width / 2, 2)
        compare(p.value, 8)
    }

    function test_valueSetAfterCreation() {
        var p = makeValuePicker({ minValue: 10, maxValue: 1000, value: 5 })
        p.value = 100
        compare(digitsOf(p), [0, 0, 1, 0, 0])
        compare(findChild(p, "valueLine").text, "100 []")
    }

    function test_limitsChangedAfterCreation() {
        var p = makeValuePicker({ minValue: 2, maxValue: 90, value: 5 })
        verify(!slider(p, "digit100").visible)
        compare(slider(p, "digit1").maximumValue, 9)
        p.minValue = 10
        p.maxValue = 1000
        verify(slider(p, "digit1k").visible)
        verify(slider(p, "digit100").visible)
    }

    // A sign change keeps the digits; to a smaller limit the value stays within it.
    function test_signChange() {
        var p = makeValuePicker({ minValue: -100, maxValue: 100, value: 42 })
        var sign = slider(p, "signSlider")
        mouseClick(sign, sign.width / 2, sign.height * 0.9)
        compare(p.value, -42)
        var q = makeValuePicker({ minValue: -200, maxValue: 1000, value: 1000 })
        var s2 = slider(q, "signSlider")
        mouseClick(s2, s2.width / 2, s2.height * 0.9)
        verify(q.value >= -200 && q.value < 0)
    }

    // ---- ring time picker ----

    // Before a value is set the picker shows a whole time, never its rings' top values
    // ("24:60:60" is no time of day).
    function test_unsetPicker() {
        var t = createTemporaryObject(timePickerComponent, host.contentItem)
        waitForRendering(t)
        compare(t.valueString, "00:00:00")
        compare(findChild(t, "valueText").text, "00:00:00")
        compare([t.hour, t.minute, t.second], [0, 0, 0])
    }

    function ringPoint(ring, fraction) {
        return Taps.ringPoint(ring, fraction)
    }

    function test_ringDrag() {
        var t = createTemporaryObject(timePickerComponent, host.contentItem)
        waitForRendering(t)
        t.hour = 1
        t.minute = 15
        t.second = 0
        compare(t.valueString, "01:15:00")
        var minutes = findChild(t, "minutesRing")
        var hours = findChild(t, "hoursRing")
        // press on the minutes band at the right, drag to the bottom: 30; the hours stay
        var start = ringPoint(minutes, 0.25)
        var end = ringPoint(minutes, 0.5)
        mousePress(minutes, start.x, start.y)
        mouseMove(minutes, end.x, end.y)
        mouseRelease(minutes, end.x, end.y)
        compare(t.minute, 30)
        compare(t.hour, 1)
        // the hours band at the left: 18
        var h = ringPoint(hours, 0.75)
        mousePress(hours, h.x, h.y)
        mouseMove(hours, h.x, h.y - 1)
        mouseRelease(hours, h.x, h.y - 1)
        compare(t.hour, 18)
        compare(t.minute, 30)
    }

    // Dragged to 9 o'clock the minutes ring gives 45, the hours ring 18.
    function test_ringDragToNineOClock() {
        var t = createTemporaryObject(timePickerComponent, host.contentItem)
        waitForRendering(t)
        t.hoursEnabled = false
        t.minute = 15
        var minutes = findChild(t, "minutesRing")
        var start = ringPoint(minutes, 0.25)
        var end = ringPoint(minutes, 0.75)
        mousePress(minutes, start.x, start.y)
        mouseMove(minutes, (start.x + end.x) / 2, end.y + 20)
        mouseMove(minutes, end.x, end.y)
        mouseRelease(minutes, end.x, end.y)
        compare(t.minute, 45)
        compare(t.valueString.substring(3, 5), "45")
    }

    function test_disabledHoursPassToMinutes() {
        var t = createTemporaryObject(timePickerComponent, host.contentItem)
        waitForRendering(t)
        t.hour = 5
        t.hoursEnabled = false
        t.minute = 0
        var hours = findChild(t, "hoursRing")
        var p = ringPoint(hours, 0.5)
        mousePress(hours, p.x, p.y)
        mouseMove(hours, p.x + 1, p.y)
        mouseRelease(hours, p.x + 1, p.y)
        // the hours stay as they were
        compare(t.hour, 5)
        compare(t.minute, 0)
    }
}
