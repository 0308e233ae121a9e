import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle

// Spinner of eight dots that turns while it is visible and running and fades out when
// it stops. The dots are built the first time it runs (an indicator that never runs
// costs no more than an empty item) and kept from then on.
BusyIndicator {
    id: indicator

    padding: 0

    // set once the indicator has run, so the dots stay for the fade-out
    property bool built: false

    onRunningChanged: {
        if (running)
            built = true
    }
    Component.onCompleted: {
        if (running)
            built = true
    }

    // the dots, built by the content item's loader (outside it, so that keeps no id)
    Component {
        id: dotsRing

        Item {
            id: ring

            // false at first, so the first start fades in like every later one
            property bool shown: false

            opacity: shown ? 1 : 0

            Component.onCompleted: shown = Qt.binding(function() { return indicator.running })

            Behavior on opacity {
                OpacityAnimator { duration: 400 }
            }

            RotationAnimator {
                target: ring
                running: indicator.visible && indicator.running
                from: 0
                to: 360
                loops: Animation.Infinite
                duration: 2000
            }

            Repeater {
                model: 8

                Rectangle {
                    required property int index

                    readonly property real orbit: Math.min(ring.width, ring.height) / 2 - 5
                    readonly property real angle: index / 8 * 2 * Math.PI

                    width: ring.width / 10
                    height: width
                    radius: width / 2
                    color: AppStyle.buttonPressedColor
                    x: ring.width / 2 + Math.sin(angle) * orbit - width / 2
                    y: ring.height / 2 - Math.cos(angle) * orbit - height / 2
                }
            }
        }
    }

    contentItem: Item {
        implicitWidth: 64
        implicitHeight: 64

        // no id in here: the content item stays deferred
        Loader {
            anchors.fill: parent
            active: indicator.running || indicator.built

            sourceComponent: dotsRing
        }
    }
}
