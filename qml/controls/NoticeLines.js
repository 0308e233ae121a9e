.pragma library
// How a new line joins what a notice already shows. A notice says everything it was
// given: a line that comes while it is shown (or opening) is added below what it shows,
// after an empty line. A line that is said there already is not said again, in either
// order: one the notice shows as a whole (its own paragraphs), or one that a paragraph
// there says after a command's name ("E-Mail 2: " + the line); and a command's line
// ("E-Mail 2: " + a line) takes the place of a paragraph that says that line alone, so
// what the notice said stays said, now naming the command.

var separator = "\n\n"

// The notice's text after `line` came: `shown` is what the notice shows ("" when it is
// closed); an empty line changes nothing.
function joined(shown, line) {
    var s = shown === undefined || shown === null ? "" : String(shown)
    var l = line === undefined || line === null ? "" : String(line)
    if (l === "")
        return s
    if (s === "")
        return l
    if (said(s, l))
        return s
    var paragraphs = s.split(separator)
    var alone = commandLine(l)
    var general = alone === "" ? -1 : paragraphs.indexOf(alone)
    if (general >= 0) {
        paragraphs[general] = l
        return paragraphs.join(separator)
    }
    return s + separator + l
}

// What `line` says after a command's name ("E-Mail 2: " + what), or "" when it names no
// command: the name is one line and not empty.
function commandLine(line) {
    var at = line.indexOf(": ")
    if (at <= 0 || line.lastIndexOf("\n", at) >= 0)
        return ""
    return line.substring(at + 2)
}

// Whether `shown` says `line` already (see above).
function said(shown, line) {
    var s = separator + String(shown) + separator
    var l = String(line)
    if (s.indexOf(separator + l + separator) >= 0)
        return true
    // a paragraph that names a command and says the line after it
    var named = ": " + l + separator
    for (var at = s.indexOf(named); at >= 0; at = s.indexOf(named, at + 1)) {
        var start = s.lastIndexOf(separator, at)
        var name = s.substring(start + separator.length, at)
        if (name !== "" && name.indexOf("\n") < 0)
            return true
    }
    return false
}

// What a notice shows after `line` came: `open` whether it is shown or opening now,
// `message` its text.
function next(open, message, line) {
    return joined(open === true ? message : "", line)
}
