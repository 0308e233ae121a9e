.pragma library
.import "../shell/AnswerRules.js" as Answers
.import "../shell/PinAnswerRules.js" as Pin
// The rows of a settings list ({ "name", "mitte", "value", "itemclickable" }) and how a
// list model takes a new sequence of them.

// A section header: its title in the middle, no label and no value.
function header(title) {
    return { name: " ", mitte: title, value: " " }
}

// A setting: label on the left, value on the right.
function setting(label, value) {
    return { name: label, mitte: " ", value: value }
}

// Writes `rows` over the list in place: row i replaces the texts of the list's row i
// (its clickable flag stays as it is), rows beyond the list's end are appended without
// taking taps, and list rows beyond the new sequence's end are removed. The list keeps
// its scroll position, and a list that already shows these rows does not change.
function writeOver(model, rows) {
    for (var i = 0; i < rows.length; ++i) {
        var r = rows[i]
        if (i < model.count) {
            var old = model.get(i)
            if (old.name !== r.name || old.mitte !== r.mitte || old.value !== r.value)
                model.set(i, { name: r.name, mitte: r.mitte, value: r.value })
        } else {
            model.append({ name: r.name, mitte: r.mitte, value: r.value, itemclickable: false })
        }
    }
    if (model.count > rows.length)
        model.remove(rows.length, model.count - rows.length)
}

// Sets the clickable flag of every row.
function setClickable(model, on) {
    for (var i = 0; i < model.count; ++i)
        model.setProperty(i, "itemclickable", on)
}

// The text key of a settings list's wait line: the device's last answer said on it
// (`answer`, OrvaneEnums.DeviceAnswer_*: its PIN or the read refused, no answer), else
// the screen's own wait that ran out (`noAnswer`), else none ("").
function waitLineKey(answer, noAnswer) {
    var said = Answers.textKey(answer, false)
    return said !== "" ? said : Pin.waitLineKey(false, noAnswer)
}
