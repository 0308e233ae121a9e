import QtQuick
import QtTest
import "qrc:/settings"

// The settings row and the alarm log row in lists, as the screens host them: the texts
// show unchanged, a settings row reports taps only while its record says so, long texts
// shrink or stay in their box, and the alarm log row takes no taps.
Item {
    id: root

    // stand-ins for the shell members the rows read
    property var mainWindow: ({ width: 480, height: 800, mainWindowHeight: 800 })

    width: 480
    height: 800

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ListModel { id: settingsRows }

    ListView {
        id: settingsList

        width: 480
        height: 400
        spacing: 4
        model: settingsRows
        delegate: FilterInfoDelegate {
            required property int index
            required property string name
            required property string mitte
            required property string value
            required property bool itemclickable

            settingName: name
            settingMitte: mitte
            settingValue: value
            itemClickable: itemclickable
            onClicked: testCase.taps.push(index)
        }
    }

    ListModel { id: alarmRows }

    ListView {
        id: alarmList

        y: 400
        width: 480
        height: 400
        clip: true
        spacing: 4
        model: alarmRows
        delegate: AlarmLogDelegate {
            required property string alarmzeit
            required property string alarmdevice
            required property string alarmmessage

            alarmUhrzeit: alarmzeit
            alarmDevice: alarmdevice
            alarmMessage: alarmmessage
        }
    }

    TestCase {
        id: testCase
        name: "SettingsRows"
        when: windowShown

        property var taps: []

        function init() {
            taps = []
            settingsRows.clear()
            settingsRows.append({ name: " ", mitte: "Extras", value: " ", itemclickable: false })
            settingsRows.append({ name: "Eco|Mode", mitte: " ", value: "Enabled", itemclickable: false })
            // the longest label of the filter list (Vietnamese) with the longest value it shows
            settingsRows.append({ name: "Báo động khi ít hơn 10 lần rửa ngược trong",
                                  mitte: " ", value: "1.6666666666666667 min", itemclickable: false })
            alarmRows.clear()
            mainWindow = { width: 480, height: 800, mainWindowHeight: 800 }
        }

        function row(i) {
            settingsList.forceLayout()
            return settingsList.itemAtIndex(i)
        }

        function textOf(item, objectName) {
            return findChild(item, objectName)
        }

        function test_textsShownUnchanged() {
            var header = row(0)
            compare(textOf(header, "nameText").text, " ")
            compare(textOf(header, "mitteText").text, "Extras")
            compare(textOf(header, "valueText").text, " ")
            var eco = row(1)
            compare(textOf(eco, "nameText").text, "Eco|Mode")
            compare(textOf(eco, "valueText").text, "Enabled")
            compare(eco.width, 480)
            compare(eco.height, 800 / 23)
            var sep = findChild(eco, "separator")
            compare([sep.x, sep.width, sep.height, sep.y], [15, 450, 2, eco.height - 2])
            compare(String(sep.color), "#424246")
        }

        function test_tapsOnlyWhileClickable() {
            mouseClick(row(1))
            compare(taps, [])
            // the record's flag turns on: the same row reacts, without being rebuilt
            var before = row(1)
            settingsRows.setProperty(1, "itemclickable", true)
            compare(row(1), before)
            mouseClick(row(1))
            compare(taps, [1])
            settingsRows.setProperty(1, "itemclickable", false)
            mouseClick(row(1))
            compare(taps, [1])
            // a header whose flag is set still reports its tap
            settingsRows.setProperty(0, "itemclickable", true)
            mouseClick(row(0))
            compare(taps, [1, 0])
        }

        function test_longTextShrinksAndStaysInItsCell() {
            var longRow = row(2)
            var name = textOf(longRow, "nameText")
            var value = textOf(longRow, "valueText")
            // the cells fill the row between the margins and do not overlap
            verify(name.x >= 0)
            verify(name.x + name.width <= value.x + 0.5)
            verify(value.x + value.width <= 450 + 0.5)
            // drawn smaller than the row's text size, on one line
            verify(name.contentWidth <= name.width + 1, "label fits its cell: " + name.contentWidth + " " + name.width)
            verify(value.contentWidth <= value.width + 1, "value fits its cell: " + value.contentWidth + " " + value.width)
            verify(name.font.pixelSize > 0)
            verify(name.contentHeight < name.font.pixelSize * 1.6, "no wrapping")
            compare(name.wrapMode, Text.NoWrap)
            // a short row is drawn at full size
            var eco = row(1)
            verify(textOf(eco, "nameText").contentWidth <= textOf(eco, "nameText").width + 1)
        }

        function test_alarmRow() {
            alarmRows.append({ alarmzeit: "03.02.26\n14:03:59", alarmdevice: "Teich Nord",
                               alarmmessage: "Sauerstoff zu niedrig" })
            alarmRows.append({ alarmzeit: "03.02.26\n09:00:00", alarmdevice: "",
                               alarmmessage: "A very long alarm text that goes on and on, far wider than the "
                                             + "row could ever be, with many words to wrap over several lines "
                                             + "and more of them still, so that it must be clipped by its box." })
            alarmList.forceLayout()
            var first = alarmList.itemAtIndex(0)
            compare(first.height, 100)
            compare(findChild(first, "deviceText").text, "Teich Nord")
            compare(findChild(first, "timeText").text, "03.02.26\n14:03:59")
            compare(findChild(first, "messageText").text, "Sauerstoff zu niedrig")
            // the two lines of the time show one under the other
            verify(findChild(first, "timeText").lineCount === 2)
            var sep = findChild(first, "separator")
            compare([sep.x, sep.width, sep.height, sep.y], [10, 460, 2, 88])

            var second = alarmList.itemAtIndex(1)
            compare(findChild(second, "deviceText").text, "")
            var box = findChild(second, "messageBox")
            var time = findChild(second, "timeText")
            var firstBox = findChild(first, "messageBox")
            // a long text neither widens the row nor pushes the time aside
            compare(second.width, 480)
            compare(box.x, firstBox.x)
            compare(box.width, firstBox.width)
            compare(time.width, findChild(first, "timeText").width)
            verify(box.clip)
            verify(box.x + box.width <= 480)
            // time box : message box is about 1 : 4
            verify(Math.abs(box.width / time.width - 4) < 0.6, box.width + " / " + time.width)

            // kept for a look at the rows as the app information screen will show them
            waitForRendering(alarmList, 5000)
            grabImage(root).save(screenshotDir + "/settings_rows.png")
        }

        function test_alarmRowInWideWindow() {
            alarmRows.append({ alarmzeit: "01.01.26\n00:00:01", alarmdevice: "Sim", alarmmessage: "x" })
            alarmList.forceLayout()
            var small = findChild(alarmList.itemAtIndex(0), "messageText").font.pixelSize
            mainWindow = { width: 1000, height: 800, mainWindowHeight: 800 }
            compare(alarmList.itemAtIndex(0).height, 800 / 5)
            tryVerify(function () {
                return findChild(alarmList.itemAtIndex(0), "messageText").font.pixelSize > small
            }, 5000)
        }
    }
}
