import QtQuick
import QtQuick.Window

// An icon decoded at the size it is drawn, in the screen's device pixels, rather than
// at a fixed size: nothing larger than the drawing is kept. It loads on the image
// thread once the item has its size and, in the shell, once the window has shown its
// first frame (so the layout of the start does not load it again at each step).
Image {
    property url file
    readonly property bool windowShown: typeof mainWindow === "undefined" || mainWindow.firstFrameShown !== false

    source: windowShown && width > 0 && height > 0 ? file : ""
    sourceSize.width: windowShown ? Math.ceil(width * Screen.devicePixelRatio) : 0
    sourceSize.height: windowShown ? Math.ceil(height * Screen.devicePixelRatio) : 0
    asynchronous: true
    fillMode: Image.PreserveAspectFit
    smooth: true
}
