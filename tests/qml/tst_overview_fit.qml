import QtQuick
import QtTest
import "qrc:/controls"
import "qrc:/overview"
import "qrc:/AppStyle.js" as AppStyle

// The standard overview's rows take their cells' type sizes from a search made once for
// all rows (FitCeiling): every text must end at the size it reaches searching alone,
// whatever its length, script or box.
Item {
    id: root

    // stand-ins for the shell members the rows read
    readonly property var mainWindow: ({ width: 480, height: 800, mainWindowHeight: 800 })

    width: 480
    height: 800

    // a cell's text as it finds its size alone, or from `ceiling` when that is above 0
    Component {
        id: cellText

        Text {
            property real ceiling: 0

            font.family: AppStyle.Schriftart
            font.pointSize: ceiling > 0 ? ceiling : Math.max(1, height * 0.8)
            fontSizeMode: Text.Fit
            minimumPointSize: 1
            verticalAlignment: Text.AlignVCenter
        }
    }

    Component {
        id: ceilingOf

        FitCeiling {
            font.family: AppStyle.Schriftart
        }
    }

    Component {
        id: row

        AndroidDelegate {
            ipAddress: "IP: 192.168.100.200"
            deviceType: "Zenta V1"
            deviceName: "Teich hinter dem Haus"
            serialNumber: "40123"
            firmwareVersion: "FW: 1.80"
        }
    }

    TestCase {
        id: testCase

        name: "OverviewFit"
        when: windowShown

        readonly property var texts: ["", "x", "IP: 127.0.0.1", "FW: 1.80", "Teich 7", "Ágypq",
            "192.168.100.200", "Ao Cá Hồ Tây số 3", "Ödemiş Havuz İ", "日本語の池", "WWWWWWWWWWWW",
            "Teich hinter dem Haus mit dem neuen Filter und der zweiten Pumpe"]

        // boxes of the standard rows (quarter and half of 80 and 87.3 px high rows, the
        // cells 40 % and 50 % of 480 px wide), a narrow one and some odd heights
        function test_sameSizeFromTheCeiling_data() {
            return [
                { tag: "quarter row of 80", h: 20, widths: [192, 240] },
                { tag: "half row of 80", h: 40, widths: [192, 240] },
                { tag: "quarter row of 87.3", h: 21.825, widths: [192, 240] },
                { tag: "half row of 87.3", h: 43.65, widths: [192, 240] },
                { tag: "narrow", h: 30, widths: [24, 60] },
                { tag: "tiny", h: 3, widths: [100] },
                { tag: "tall", h: 90.7, widths: [192, 480] }
            ]
        }
        function test_sameSizeFromTheCeiling(data) {
            var c = createTemporaryObject(ceilingOf, root, { boxHeight: data.h })
            verify(c.ceiling >= 1)
            verify(c.ceiling <= Math.max(1, data.h * 0.8))
            for (var k = 0; k < data.widths.length; ++k) {
                for (var i = 0; i < texts.length; ++i) {
                    var props = { text: texts[i], width: data.widths[k], height: data.h }
                    var alone = createTemporaryObject(cellText, root, props)
                    props.ceiling = c.ceiling
                    var shared = createTemporaryObject(cellText, root, props)
                    var what = "'" + texts[i] + "' in " + data.widths[k]
                    compare(shared.fontInfo.pixelSize, alone.fontInfo.pixelSize, what)
                    compare(shared.contentWidth, alone.contentWidth, what)
                    compare(shared.contentHeight, alone.contentHeight, what)
                }
            }
        }

        function fitTexts(item) {
            var found = []
            var todo = [item]
            while (todo.length > 0) {
                var it = todo.shift()
                if (it.fontSizeMode === Text.Fit)
                    found.push(it)
                for (var i = 0; i < it.children.length; ++i)
                    todo.push(it.children[i])
            }
            return found
        }

        // A row given the ceilings of its quarter- and half-height cells shows every cell
        // at the size it has without them.
        function test_rowCellsFromTheCeilings() {
            var alone = createTemporaryObject(row, root)
            var h = alone.height
            var quarter = createTemporaryObject(ceilingOf, root, { boxHeight: h * 0.25 })
            var half = createTemporaryObject(ceilingOf, root, { boxHeight: h * 0.5 })
            var shared = createTemporaryObject(row, root, { quarterCeiling: quarter.ceiling,
                                                           halfCeiling: half.ceiling })
            var a = fitTexts(alone)
            var b = fitTexts(shared)
            compare(a.length, 5)
            compare(b.length, 5)
            for (var i = 0; i < a.length; ++i) {
                compare(b[i].text, a[i].text)
                compare(b[i].fontInfo.pixelSize, a[i].fontInfo.pixelSize, a[i].text)
                compare(b[i].contentWidth, a[i].contentWidth, a[i].text)
                verify(b[i].font.pointSize === quarter.ceiling || b[i].font.pointSize === half.ceiling,
                       a[i].text)
            }
            // the name shrinks from the half-height cells' ceiling
            compare(b.filter(function (t) { return t.font.pointSize === half.ceiling }).length, 1)
        }

        // A refused PIN: "Pin Error" in the row's middle and the name beside it, neither
        // running into the other; without it the name has its half of the row.
        function test_pinErrorBesideTheName_data() {
            return [
                { tag: "short name", name: "WrongPin" },
                { tag: "long name", name: "Teich hinter dem Haus mit dem neuen Filter" },
                { tag: "one letter", name: "x" }
            ]
        }
        function test_pinErrorBesideTheName(data) {
            var r = createTemporaryObject(row, root, { deviceName: data.name, pinState: 1, wlanState: 0 })
            var pin = findChild(r, "pinErrorText")
            var cell = findChild(r, "nameCell")
            compare(pin.opacity, 1)
            compare(cell.label.text, data.name)
            verify(cell.x + cell.label.contentWidth <= pin.x,
                   data.name + " ends at " + (cell.x + cell.label.contentWidth) + ", Pin Error begins at " + pin.x)
            verify(cell.label.contentWidth > 0)
            r.pinState = 0
            compare(cell.width, r.width * 0.5)
        }
    }
}
