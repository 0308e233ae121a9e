import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "DigitRules.js" as Digits
import "../controls"

// The digit picker: a whole number in the smallest unit between minValue and maxValue,
// set digit by digit on up to five digit sliders with a sign slider in front of them
// when the lower limit is negative. The number is shown divided by `nachkommastellen`
// and followed by `einheit`; the digits never make a number above the limit of the sign,
// nor one below a positive minimum (the value shown is the value a save sends).
Rectangle {
    id: picker

    property int value: 0
    property int minValue: 0
    property int maxValue: 100
    property int nachkommastellen: 1
    property string einheit: " []"
    property int value10k: 0
    property int value1k: 0
    property int value100: 0
    property int value10: 0
    property int value1: 0
    property int vorzeichenFaktor: 1
    readonly property int maxInt: Digits.maxInt(minValue, maxValue, vorzeichenFaktor)
    readonly property var shown: Digits.columns(minValue, maxInt, nachkommastellen)
    readonly property var maxima: Digits.digitMaxima(maxInt)

    function digits() { return [value10k, value1k, value100, value10, value1] }

    function setDigits(d) {
        value10k = d[0]
        value1k = d[1]
        value100 = d[2]
        value10 = d[3]
        value1 = d[4]
    }

    // Sign and digits of `value` (a value set from outside).
    function splitValue() {
        var s = Digits.splitWithin(value, minValue)
        vorzeichenFaktor = s.sign
        setDigits(s.digits)
    }

    // After digit `moved` (1 ten-thousands .. 5 units) changed.
    function calculateValue(moved) {
        var r = Digits.recalculate(digits(), vorzeichenFaktor, maxInt, moved, Digits.lowerOf(minValue, vorzeichenFaktor))
        setDigits(r.digits)
        priv.internal = true
        value = r.value
        priv.internal = false
    }

    // A value with its limits from the caller: split and brought within the limit.
    function setValue(v) {
        priv.internal = true
        value = v
        priv.internal = false
        splitValue()
        calculateValue(5)
    }

    function digitDragged(which, digit) {
        var d = digits()
        d[which - 1] = digit
        setDigits(d)
        calculateValue(which)
    }

    function signDragged(sign) {
        vorzeichenFaktor = sign > -1 ? 1 : -1
        calculateValue(5)
    }

    color: "black"

    onValueChanged: if (!priv.internal) splitValue()
    Component.onCompleted: setValue(value)

    QtObject {
        id: priv
        property bool internal: false
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 5

        FitText {
            objectName: "valueLine"
            Layout.fillWidth: true
            Layout.preferredHeight: picker.width * 0.12
            text: Digits.format(picker.value, picker.nachkommastellen) + picker.einheit
            color: AppStyle.buttonPressedColor
            font.pixelSize: Math.max(1, picker.width * 0.1)
            minimumPixelSize: 6
        }

        Row {
            id: sliderRow
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property int columnCount: (picker.shown.sign ? 1 : 0) + (picker.shown.d10k ? 1 : 0)
                + (picker.shown.d1k ? 1 : 0) + (picker.shown.d100 ? 1 : 0) + (picker.shown.d10 ? 1 : 0) + 1
            readonly property real pointWidth: picker.shown.point ? width * 0.06 : 0
            readonly property real columnWidth: (width - pointWidth) / columnCount

            Item {
                visible: picker.shown.sign
                width: visible ? sliderRow.columnWidth : 0
                height: sliderRow.height
                VorzeichenSlider {
                    objectName: "signSlider"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width / 2
                    height: parent.height
                    value: picker.vorzeichenFaktor
                    onDragged: (sign) => picker.signDragged(sign)
                }
            }
            Repeater {
                model: [
                    { n: 1, name: "digit10k" }, { n: 2, name: "digit1k" }, { n: 3, name: "digit100" },
                    { n: 4, name: "digit10" }, { n: 5, name: "digit1" }
                ]
                delegate: Row {
                    id: digitColumn
                    required property var modelData
                    readonly property bool columnShown: [picker.shown.d10k, picker.shown.d1k, picker.shown.d100,
                                                         picker.shown.d10, true][modelData.n - 1]
                    visible: columnShown
                    width: columnShown ? sliderRow.columnWidth + (modelData.n === 5 ? sliderRow.pointWidth : 0) : 0
                    height: sliderRow.height

                    Item {
                        visible: digitColumn.modelData.n === 5 && picker.shown.point
                        width: visible ? sliderRow.pointWidth : 0
                        height: sliderRow.height
                        Text {
                            anchors.centerIn: parent
                            text: "."
                            color: AppStyle.buttonPressedColor
                            font.family: AppStyle.Schriftart
                            font.pixelSize: Math.max(1, Math.min(sliderRow.height * 0.1, sliderRow.pointWidth * 1.5))
                            font.bold: true
                        }
                    }
                    Item {
                        width: digitColumn.columnShown ? sliderRow.columnWidth : 0
                        height: sliderRow.height
                        RectSlider {
                            objectName: digitColumn.modelData.name
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width / 2
                            height: parent.height
                            minimumValue: 0
                            maximumValue: picker.maxima[digitColumn.modelData.n - 1]
                            value: picker.digits()[digitColumn.modelData.n - 1]
                            onDragged: (digit) => picker.digitDragged(digitColumn.modelData.n, digit)
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: picker.width * 0.07
            FitText {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: "Min.: " + Digits.format(picker.minValue, picker.nachkommastellen) + picker.einheit
                font.pixelSize: Math.max(1, picker.width * 0.05)
                minimumPixelSize: 4
                horizontalAlignment: Text.AlignLeft
            }
            FitText {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: "Max.: " + Digits.format(picker.maxValue, picker.nachkommastellen) + picker.einheit
                font.pixelSize: Math.max(1, picker.width * 0.05)
                minimumPixelSize: 4
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
