.pragma library
.import "taps.js" as Taps
// A finger's double tap: its second tap lands beside the first, as far as a finger's
// width away. The rows of a double-tap table for one case: the second tap on the same
// spot, and 12, 24 and 48 px from the first in each direction.

var reaches = [12, 24, 48]
var directions = ["left", "right", "up", "down"]

// The rows for the case `tag` run by `run`; `second` is how far the second tap lands
// from the first ({x, y}, px). `only` (optional) names the directions the layout allows;
// `sameSpot` false leaves the row of the same spot out (a table split over two files
// has it once).
function rows(tag, run, only, sameSpot) {
    var offsets = sameSpot === false ? reaches : [0].concat(reaches)
    return Taps.offsetRows(tag, offsets, only === undefined ? directions : only).map(function (r) {
        return { "tag": r.tag, "run": run, "second": { "x": r.dx, "y": r.dy } }
    })
}

// Where the second tap lands: `first` (a point of the window) moved by `second`, or null
// when that lies outside the window (`width` x `height`).
function secondPoint(first, second, width, height) {
    var x = first.x + second.x
    var y = first.y + second.y
    if (x < 1 || y < 1 || x > width - 1 || y > height - 1)
        return null
    return { "x": x, "y": y }
}

// The rows of `rows` whose second tap comes late: handled once what the first tap closed
// has left the spot (as a busy machine hands the window a quick finger's second tap only
// after the first tap's answer came), still inside the platform's double-tap interval.
function lateRows(tag, run, only, offsets) {
    var list = offsets === undefined ? [0, 24] : offsets
    return Taps.offsetRows(tag + ", late", list, only === undefined ? directions : only).map(function (r) {
        return { "tag": r.tag, "run": run, "second": { "x": r.dx, "y": r.dy }, "late": true }
    })
}

// Whether the item under the window's point `p` lies in `item`.
function under(window, p, item) {
    for (var it = Taps.itemAt(window, p); it !== null && it !== undefined; it = it.parent)
        if (it === item)
            return true
    return false
}

// ---- what a double tap left ----

// The commands the simulated devices of `harness` have received so far.
function sentCount(harness) {
    var n = 0
    for (var i = 0; i < harness.count(); ++i)
        n += harness.commands(i).length
    return n
}

// Waits until the controller has nothing queued nor on the wire: every command it queued
// so far has reached its device or left unsent, and what a device receives from now on
// was queued from now on. `test`: the TestCase.
function commandsSent(test, shell, harness) {
    test.tryVerify(function () { return harness.commandsDone(shell.controller) }, 30000,
                   "the controller has sent what it queued")
}

// Forgets what every simulated device of `harness` received, once the controller has sent
// what it queued (commandsSent): a command still on its way would come in afterwards as
// if what the test does next had sent it.
function clearRequests(test, shell, harness) {
    commandsSent(test, shell, harness)
    for (var i = 0; i < harness.count(); ++i)
        harness.clearRequests(i)
}

// Taken at the first tap, once the controller has sent what it queued (commandsSent; no
// event runs between that look and the mark): the id of the controller's newest command
// and the commands the devices had received, which then count the same commands
// (`second`: what the second tap queued, see secondTap). A command queued before the mark
// and received after it would make queuedUnsent count one too few.
function mark(test, shell, harness) {
    commandsSent(test, shell, harness)
    return { "id": shell.controller.lastCommandId(), "sent": sentCount(harness), "second": null }
}

// The second tap of a double tap, at the window's point `p`: notes in `since` (mark)
// how many commands its handlers queued (the tap is handed to the window at once, so
// nothing else runs meanwhile).
function secondTap(test, shell, since, p) {
    var before = shell.controller.lastCommandId()
    test.mouseClick(shell, p.x, p.y)
    since.second = shell.controller.lastCommandId() - before
}

// Waits until what the taps set going has ended: the window takes taps again (the tap
// gate is down) and the controller has nothing more to send (no job runs, no command
// waits), seen in one look, as an answer that replaces the screen raises the gate again
// and a screen shown reads its device. The second tap (secondTap) queued nothing; and
// unless a screen opened (`opens`: a screen shown drops the reads queued before it),
// every command queued since the first tap (`since`, mark) reached a device, so that a
// second tap's command that a screen dropped unsent is seen too. `test`: the TestCase.
function afterwards(test, shell, harness, since, opens) {
    test.tryVerify(function () { return Taps.takesTaps(shell) && harness.commandsDone(shell.controller) }, 30000,
                   "the window takes taps again and the controller has sent what it queued")
    if (since.second !== null)
        test.compare(since.second, 0, "commands the second tap queued")
    if (opens !== true)
        test.compare(queuedUnsent(shell, harness, since), 0, "commands queued since the first tap and dropped unsent")
}

// The commands queued since `since` (mark) that no device received (queued, then left
// unsent): 0 once afterwards() returned, unless a tap queued what a screen then dropped.
function queuedUnsent(shell, harness, since) {
    return (shell.controller.lastCommandId() - since.id) - (sentCount(harness) - since.sent)
}

// The file names of the screen `shell` shows and of the screens shown inside it (a
// sensor or output screen of the device window, a table or editor on those), outermost
// first.
function shownScreens(shell) {
    var screen = shell.shellStack.currentItem
    var out = [screen ? String(screen.screenName) : ""]
    var todo = [screen]
    for (var seen = 0; todo.length > 0 && seen < 20000; ++seen) {
        var it = todo.shift()
        if (!it || it.visible === false)
            continue
        if (it !== screen && typeof it.screenName === "string" && it.screenName !== "")
            out.push(it.screenName)
        var kids = it.children
        if (kids !== undefined)
            for (var i = 0; i < kids.length; ++i)
                todo.push(kids[i])
    }
    return out
}

// The commands of `list` (as the simulator gives them) by their first token ("$do$17",
// "$wrmm$", "$DeviceState$", ...).
function kinds(list) {
    return list.map(function (c) {
        var m = /^\$do\$\d+/.exec(c) || /^\$[A-Za-z]+\$/.exec(c)
        return m ? m[0] : c
    })
}
