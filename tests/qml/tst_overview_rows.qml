import QtQuick
import QtTest
import "qrc:/overview"

// The device window's row and the output list row in a list, as a screen hosts them:
// what they show follows every change of their entry, taps reach the parent only
// where the entry allows them.
Item {
    id: root

    // stand-ins for the shell members the rows read
    readonly property var mainWindow: ({ width: 480, height: 800, mainWindowHeight: 800,
                                         busyIndicationMainRunning: false })

    width: 480
    height: 800

    ListModel {
        id: entries

        ListElement { kind: 0; number: 1; ident: 0; state: 0; clickable: 1 }
        ListElement { kind: 1; number: 7; ident: 5; state: 0x1000; clickable: 1 }
    }

    ListView {
        id: sensorZentaListView

        width: 480
        height: 600
        model: entries
        delegate: SensorDelegate {
            required property var model

            listEntryType: model.kind
            listIndexNumber: model.number
            sensorSteckplatz: "name"
            sensorID: model.ident
            sensorStatus: model.state
            itemClickable: model.clickable
            onClicked: testCase.taps.push(model.number)
        }
    }

    ListView {
        id: aktorZentaListView

        y: 600
        width: 480
        height: 200
        model: entries
        delegate: AktorDelegate {
            required property var model

            aktorSteckplatz: "out"
            aktorSetting: model.ident
            aktorStatus: model.state
        }
    }

    TestCase {
        id: testCase
        name: "OverviewRows"
        when: windowShown

        property var taps: []

        readonly property string d: "qrc:/png/icons_buttons/pngs/Icons_Buttons/"

        function test_sensorRowFollowsItsEntry() {
            var row = sensorZentaListView.itemAtIndex(0)
            verify(row !== null)
            compare(row.height, 600 / 8.5)
            // an empty slot: no icons, no tap
            compare(row.entryClickEnable, 0)
            compare(row.look.statusFrameOpacity, 0)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(taps.length, 0)
            // a pH sensor is fitted: the same row shows its icons and can be tapped
            entries.setProperty(0, "ident", 21)
            compare(row.entryClickEnable, 1)
            compare(row.look.statusFrameOpacity, 1)
            compare(row.look.typeImage, d + "Sensoren/Sensor_pH.png")
            compare(row.look.statusImage, d + "Zustand_Sensor_ok.png")
            mouseClick(row, row.width / 2, row.height / 2)
            compare(taps, [1])
            // an alarm of the lower threshold turns the icon and the two value lines yellow
            entries.setProperty(0, "state", 0x1001)
            compare(row.look.statusImage, d + "Zustand_Warnung_gelb.png")
            compare(row.sensorValue1color, Qt.color("yellow"))
            compare(row.sensorValueTcolor, Qt.color("white"))
            // taken out again: no icons, no tap
            entries.setProperty(0, "ident", 0)
            compare(row.entryClickEnable, 0)
            compare(row.look.statusFrameOpacity, 0)
            // a row the window does not let be tapped (shell busy)
            entries.setProperty(0, "ident", 21)
            entries.setProperty(0, "clickable", 0)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(taps, [1])
            entries.setProperty(0, "clickable", 1)
        }

        function test_outputRowFollowsItsOutput() {
            var row = sensorZentaListView.itemAtIndex(1)
            // a feeder has no threshold column
            compare(row.faktorSpalte2, 0)
            compare(row.look.statusImage, d + "Zustand_Ausgang_Pausiert.png")
            entries.setProperty(1, "ident", 3)
            entries.setProperty(1, "state", 0x4000)
            compare(row.faktorSpalte2, 1)
            compare(row.look.typeImage, d + "Aktoren/Pumpe.png")
            compare(row.look.statusImage, d + "Zustand_Ausgang_Ein.png")
            entries.setProperty(1, "ident", 5)
            entries.setProperty(1, "state", 0x1000)
        }

        function test_outputListRow() {
            var row = aktorZentaListView.itemAtIndex(1)
            verify(row !== null)
            compare(row.height, 200 / 10)
            compare(row.aktorImageFileName, d + "Aktoren/Fuetterung.png")
            compare(row.aktorStatusInd, Qt.color("green"))
            var spy = signalSpy.createObject(testCase, { target: row, signalName: "clicked" })
            mouseClick(row, 30, row.height / 2)
            compare(spy.count, 1)
            // its icon and indicator follow the output's words
            entries.setProperty(1, "ident", 4)
            entries.setProperty(1, "state", 0x4000)
            compare(row.aktorImageFileName, d + "Aktoren/FilterMotor.png")
            compare(row.aktorStatusInd, Qt.color("red"))
            entries.setProperty(1, "ident", 0)
            compare(row.image.opacity, 0)
            entries.setProperty(1, "ident", 5)
            entries.setProperty(1, "state", 0x1000)
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }

    }
}
