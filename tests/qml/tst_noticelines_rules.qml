import QtQuick
import QtTest
import "qrc:/controls/NoticeLines.js" as NoticeLines

// Table test of how a new line joins what a notice shows (the notices of both shells).
TestCase {
    name: "NoticeLinesRules"

    readonly property string pin: "PIN falsch: der Filter lehnt die gespeicherte PIN ab."

    function test_joined_data() {
        return [
            { tag: "nothing shown: the line alone", shown: "", line: "E-Mail 2: " + pin, out: "E-Mail 2: " + pin },
            { tag: "an empty line changes nothing", shown: "Test Mail: " + pin, line: "", out: "Test Mail: " + pin },
            { tag: "closed notice, empty line", shown: "", line: "", out: "" },
            { tag: "the general line after a command's own PIN line: said already",
              shown: "E-Mail 2: " + pin, line: pin, out: "E-Mail 2: " + pin },
            { tag: "a command's PIN line after the general line: takes its place",
              shown: pin, line: "Test Mail: " + pin, out: "Test Mail: " + pin },
            { tag: "a command's PIN line after the general line among others: in its place",
              shown: "E-Mail 1: x\n\n" + pin + "\n\nE-Mail 3: y", line: "E-Mail 2: " + pin,
              out: "E-Mail 1: x\n\nE-Mail 2: " + pin + "\n\nE-Mail 3: y" },
            { tag: "a second command's PIN line after the first took the general line's place: added",
              shown: "E-Mail 1: " + pin, line: "E-Mail 2: " + pin, out: "E-Mail 1: " + pin + "\n\nE-Mail 2: " + pin },
            { tag: "a line that ends like a shown paragraph after a name over two lines: added",
              shown: pin, line: "Datei\nE-Mail: " + pin, out: pin + "\n\nDatei\nE-Mail: " + pin },
            { tag: "a line with a colon and nothing before it: added",
              shown: pin, line: ": " + pin, out: pin + "\n\n: " + pin },
            { tag: "the general line after another command's refusal: added",
              shown: "E-Mail 2: Die Steuerung hat den Befehl abgelehnt.", line: pin,
              out: "E-Mail 2: Die Steuerung hat den Befehl abgelehnt.\n\n" + pin },
            { tag: "two commands' lines: both",
              shown: "E-Mail 1: " + pin, line: "Test Mail: " + pin,
              out: "E-Mail 1: " + pin + "\n\nTest Mail: " + pin },
            { tag: "a line shown is not repeated", shown: "The device refused the command.",
              line: "The device refused the command.", out: "The device refused the command." },
            { tag: "a line shown further up is not repeated",
              shown: "E-Mail 1: x\n\nE-Mail 3: y", line: "E-Mail 1: x", out: "E-Mail 1: x\n\nE-Mail 3: y" },
            { tag: "general line shown second: not again", shown: "E-Mail 1: x\n\n" + pin, line: pin,
              out: "E-Mail 1: x\n\n" + pin },
            { tag: "a line inside another's paragraph is no paragraph of its own",
              shown: "Saved.\nThe device refused the command.", line: "The device refused the command.",
              out: "Saved.\nThe device refused the command.\n\nThe device refused the command." },
            { tag: "a longer line that starts like one shown is added",
              shown: "No answer.", line: "No answer.\nPlease check the connection.",
              out: "No answer.\n\nNo answer.\nPlease check the connection." },
            { tag: "a line of several paragraphs shown as a whole is not repeated",
              shown: "Store damaged.\n\nList kept.", line: "Store damaged.\n\nList kept.",
              out: "Store damaged.\n\nList kept." },
            { tag: "a line of several paragraphs joins after an empty line",
              shown: "Saved.", line: "Store damaged.\n\nList kept.", out: "Saved.\n\nStore damaged.\n\nList kept." },
            { tag: "a name over two lines is no command's name",
              shown: "Datei\nE-Mail: " + pin, line: pin, out: "Datei\nE-Mail: " + pin + "\n\n" + pin },
            { tag: "a colon without a name before the line says nothing",
              shown: ": " + pin, line: pin, out: ": " + pin + "\n\n" + pin }
        ]
    }
    function test_joined(d) {
        compare(NoticeLines.joined(d.shown, d.line), d.out)
    }

    // a notice that is closed starts anew whatever text it kept; one shown or opening
    // (its `visible`) joins
    function test_next_data() {
        return [
            { tag: "closed, old text kept", open: false, message: "E-Mail 1: " + pin, line: pin, out: pin },
            { tag: "opening or shown", open: true, message: "E-Mail 1: " + pin, line: pin, out: "E-Mail 1: " + pin },
            { tag: "shown, another line", open: true, message: "E-Mail 1: x", line: "E-Mail 3: y",
              out: "E-Mail 1: x\n\nE-Mail 3: y" },
            { tag: "shown with nothing in it", open: true, message: "", line: "E-Mail 3: y", out: "E-Mail 3: y" }
        ]
    }
    function test_next(d) {
        compare(NoticeLines.next(d.open, d.message, d.line), d.out)
    }
}
