import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle

// A question of the shell before a file is replaced: "yes" goes on (accepted), "no"
// keeps the file (declined); back and home close it without an answer.
Popup {
    id: question

    property string message: ""
    // the language of the buttons, taken when the question is asked
    property int lang: AppStyle.language

    signal accepted()
    signal declined()

    function ask(text) {
        lang = AppStyle.language
        message = text
        open()
    }

    function tr(table, language) {
        return language >= 0 ? AppStyle.text(table) : ""
    }

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    // over the shown screen, between the bars: back and home reach their buttons
    modal: false
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black" }

    Text {
        objectName: "replaceQuestionText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: answers.top
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: question.message
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: mainWindow.height / 36
    }

    Row {
        id: answers

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: parent.width / 9

        ChoiceButton {
            objectName: "replaceNoButton"
            width: question.width / 3
            height: mainWindow.sharedToolBarHeight
            pressMargin: 0
            textScale: 0.4
            text: question.tr(AppStyle.str_Nein, question.lang)
            onClicked: {
                question.close()
                question.declined()
            }
        }
        ChoiceButton {
            objectName: "replaceYesButton"
            width: question.width / 3
            height: mainWindow.sharedToolBarHeight
            pressMargin: 0
            textScale: 0.4
            text: question.tr(AppStyle.str_Ja, question.lang)
            onClicked: {
                question.close()
                question.accepted()
            }
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { question.close() }
    }
}
