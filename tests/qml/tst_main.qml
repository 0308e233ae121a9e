import QtQuick
import QtTest
import orvane.lib 1.0

// Loads the shell screen the way the application does and checks its window and controller.
TestCase {
    id: testCase
    name: "MainShell"

    function test_shellDeclaresOneController() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(window.width, 480)
        compare(window.height, 800)
        compare(window.title, "Orvane Control App")
        var controllers = []
        for (var i = 0; i < window.contentData.length; ++i) {
            if (window.contentData[i].getSecondsFromString !== undefined)
                controllers.push(window.contentData[i])
        }
        compare(controllers.length, 1)
        compare(controllers[0].getSecondsFromString("5:07"), 307)
        window.destroy()
    }
}
