import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// The screens' font family resolves to the application's own Arial-metric font,
// whatever fonts the machine has (scripts/test.sh also runs the QML tests with
// nothing but the URW fonts on the machine, whose "Arial" is another font).
TestCase {
    name: "AppFont"
    when: windowShown

    Text { id: plain; text: "Übersicht 0123456789"; font.family: AppStyle.Schriftart; font.pixelSize: 20 }
    Text { id: bold; text: plain.text; font.family: AppStyle.Schriftart; font.pixelSize: 20; font.bold: true }
    Text { id: own; text: plain.text; font.family: "Liberation Sans"; font.pixelSize: 20 }

    // a machine with a real Arial may keep it: the same metrics
    function arialMetric(family) {
        return family === "Liberation Sans" || family === "Arial"
    }

    function test_family() {
        verify(arialMetric(plain.fontInfo.family), "resolved to " + plain.fontInfo.family)
        verify(arialMetric(bold.fontInfo.family), "bold resolved to " + bold.fontInfo.family)
        verify(bold.fontInfo.bold)
    }

    function test_sameMetricsAsOwnFont() {
        compare(own.fontInfo.family, "Liberation Sans")
        compare(plain.implicitWidth, own.implicitWidth)
        compare(plain.implicitHeight, own.implicitHeight)
        verify(bold.implicitWidth > plain.implicitWidth)
    }
}
