import QtQuick
import "taps.js" as Taps

// "Filter Übersicht" shown again after the filter's status screen said its last answer
// (QuellmoorAnswerCase.qml): the filter's row says that answer at once, not what an
// older poll left ("antwortet"), keeps saying it while the filter keeps refusing or
// keeps silent, and the overview reads the listed filters when it is shown: the filter
// answering again is said long before the next poll.
QuellmoorAnswerCase {
    id: overviewCase

    name: "AnswerQuellmoorOverview"

    // The next poll comes 30 s after a job's end; the overview's own read comes at once.
    readonly property int beforeThePoll: 20000

    function rowText(state) {
        return "127.0.0.1  Port " + simHarness.port(0) + "  \u2013  " + state
    }

    function shownRows() {
        var out = []
        for (var r = 0; r < screen().rows.count; ++r)
            out.push(screen().rows.get(r).connection)
        return out
    }

    function reads() {
        return simHarness.commands(0).filter(function (c) { return c.indexOf("$DeviceState$") === 0 }).length
    }

    function test_rowSaysTheLastAnswer_data() {
        return [
            { tag: "no answer", fault: "silent", row: "antwortet nicht" },
            { tag: "PIN refused", fault: "pin", row: "PIN falsch" }
        ]
    }

    function test_rowSaysTheLastAnswer(data) {
        openStatus()
        setFault(data.fault, true)
        tap(refresh_)
        tryVerify(function () { return said(lineWords[data.fault]) !== null }, sayWithin(data.fault),
                  "the status screen says it")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)

        // shown again: the row says the last answer from the start ...
        simHarness.clearRequests(0)
        walk([back_, "Filter Übersicht"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        compare(shownRows(), [rowText(data.row)])
        // ... and still once the overview's own read of the filter met the refusal again
        if (data.fault === "pin")
            tryVerify(function () { return reads() >= 1 }, beforeThePoll, "the overview reads the filter")
        tryVerify(function () { return Taps.itemWithText(screen(), rowText(data.row)) !== null }, 30000,
                  "shown: " + rowText(data.row))
        verify(Taps.itemWithText(screen(), rowText("antwortet")) === null, "said to answer")

        // the filter answers again: the overview shown again (once no read of the filter
        // is on the wire) reads it at once and says so, long before the next poll. (The
        // controller keeps asking a silent filter: its row says the answer once the read
        // on the wire gets it.)
        tap(back_)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
        if (data.fault !== "silent")
            tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 120000, "the reads ended")
        setFault(data.fault, false)
        simHarness.clearRequests(0)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return Taps.itemWithText(screen(), rowText("antwortet")) !== null },
                  data.fault === "silent" ? 120000 : beforeThePoll,
                  "the row says the filter answers; rows " + JSON.stringify(shownRows()))
        verify(reads() >= 1, "the overview read the filter")
    }
}
