import QtQuick
import QtTest
import "qrc:/controls"

// The custom controls: the text field's font fitting (also in a field of zero size),
// the drop-down list's popup and choice, the spinner's dots and fade.
TestCase {
    id: testCase

    name: "ShellControls"
    when: windowShown
    width: 480
    height: 800

    Component {
        id: fieldInParent

        Item {
            property alias field: f
            width: 400
            height: 60

            CustomTextField {
                id: f
                width: 150
                height: 60
            }
        }
    }

    Component {
        id: zeroField

        Item {
            property alias field: f
            width: 0
            height: 0

            CustomTextField {
                id: f
                width: 0
                height: 0
                text: "a text that can never fit"
            }
        }
    }

    Component {
        id: combo

        CustomComboBoxStyle {
            width: 200
            height: 40
            model: ["Deutsch", "English", "Tiếng Việt", "Français", "Türkçe", "Nederlands"]
        }
    }

    Component {
        id: spinner

        CustomBusyIndicatorStyle {
            width: 120
            height: 120
        }
    }

    function test_fieldFitsHeightPlusOne() {
        var holder = createTemporaryObject(fieldInParent, testCase)
        var f = holder.field
        // created: half the parent's height, shrunk until the text is at most half the
        // field's height, then one pixel more (an empty text fits the width)
        verify(f.fontsize >= 1)
        var afterCreation = f.fontsize
        f.text = "ab"
        var shortText = f.fontsize
        tryVerify(function() { return f.contentHeight <= f.height / 2 }, 2000, "fits the height")
        f.text = "abc"
        compare(f.fontsize, shortText)       // no creeping from keystroke to keystroke
        f.text = "WWWWWWWWWWWWWWWWWWWWWWW"
        verify(f.fontsize < shortText)
        // the field lays its text out before the next frame
        tryVerify(function() { return f.contentWidth <= 0.7 * f.width }, 2000, "fits the width")
        f.text = "ab"
        compare(f.fontsize, shortText)       // grows again after deleting
        compare(f.font.pixelSize, Math.floor(shortText))
        compare(f.placeholderText, "---")
        compare(f.maximumLength, 23)
        compare(f.color, "#000000")
    }

    // A field of zero size: fitting ends, and the font keeps a usable pixel size.
    function test_zeroSizeFieldEnds() {
        var holder = createTemporaryObject(zeroField, testCase)
        verify(holder !== null)
        var f = holder.field
        verify(f.fontsize > 0)
        verify(f.font.pixelSize >= 1)
        f.text = "still no room"
        verify(f.font.pixelSize >= 1)
    }

    function test_comboPopupAndChoice() {
        var c = createTemporaryObject(combo, testCase)
        compare(c.count, 6)
        c.popup.open()
        tryCompare(c.popup, "opened", true)
        compare(c.popup.height, 6 * c.height)
        compare(c.popup.width, c.width)
        var list = c.popup.contentItem
        tryVerify(function() { return list.itemAtIndex(3) !== null })
        var entry = list.itemAtIndex(3)
        mouseClick(entry)
        compare(c.currentIndex, 3)
        compare(c.displayText, "Français")
        tryCompare(c.popup, "visible", false)
    }

    function findDots(item, out) {
        for (var i = 0; i < item.children.length; ++i) {
            var ch = item.children[i]
            if (ch.radius !== undefined && ch.radius > 0 && ch.width === ch.height)
                out.push(ch)
            findDots(ch, out)
        }
        return out
    }

    function test_spinner() {
        var s = createTemporaryObject(spinner, testCase, { running: true })
        var dots = findDots(s.contentItem, [])
        compare(dots.length, 8)
        compare(dots[0].width, 12)
        // dot 0 straight above the centre, on a circle of radius 60 - 5
        fuzzyCompare(dots[0].x + dots[0].width / 2, 60, 0.01)
        fuzzyCompare(dots[0].y + dots[0].height / 2, 5, 0.01)
        var ring = dots[0].parent
        tryCompare(ring, "opacity", 1, 2000)
        s.running = false
        tryCompare(ring, "opacity", 0, 2000)
    }
}
