.pragma library
.import "qrc:/shell/GlanceRules.js" as Glance
// The glance rules' clock, driven by a test. The rules library is one for the whole
// engine, so the screens read this clock too: held, it stands still until the test
// moves it, so that "Back at once" is no time at all on it however busy the machine is,
// and "read for 3 s" is 3 s on it without a sleep.

var at = 0

// The clock stands still from now on (at the time of day), until `advance` or `release`.
function hold() {
    at = Date.now()
    Glance.setClock(function () { return at })
}

// The held clock moves on by `ms`.
function advance(ms) {
    at += ms
}

// The glance rules read the time of day again.
function release() {
    Glance.setClock(null)
}
