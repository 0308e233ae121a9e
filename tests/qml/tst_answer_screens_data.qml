import QtQuick

// The screens of the device's recorded data (the sensor window, the sensor history, the
// event history) with the device refusing the PIN, refusing the read or not answering
// (AnswerScreensCase.qml).
AnswerScreensCase {
    name: "AnswerScreensData"

    function test_answer_data() {
        return rowsFor([
            { screen: "sensor window" },
            // (its refresh shows the records the controller holds: the device is asked at
            // the next poll; the way there reads it in the sensor window)
            { screen: "sensor history", noRefresh: true, faultAt: 0 },
            { screen: "event history" }
        ])
    }
}
