import QtQuick

// The largest point size at which one line of type fits a box `boxHeight` high, found
// as a shrink-to-fit text finds it (from 0.8 points per pixel of the box's height down to
// 1 point). A box of that height never shows its text larger, whatever the text, so a
// text that starts from `ceiling` instead ends at the same size, and usually at its
// first try: many boxes of one height (a list's rows) then search once, here, instead
// of each of them trying every size on its own. Never shown.
Text {
    property real boxHeight
    readonly property real ceiling: fontInfo.pointSize

    visible: false
    width: 100000
    height: boxHeight
    font.pointSize: Math.max(1, boxHeight * 0.8)
    fontSizeMode: Text.Fit
    minimumPointSize: 1
}
