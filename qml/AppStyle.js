.pragma library
// The screens' one style library: edition and platform flags, colours, sizes, version
// strings, the current language and overview layout, the circle functions of the ring
// slider and, at the end of this file, the six-language text tables.
//
// The members are plain script variables shared by every screen (one instance for the
// whole engine). Assigning one later does not update items that already exist: a new
// language or border metric shows in the screens created afterwards.

// ---- values, flags and functions ----

// Edition and platform flags. This build is the maker's own edition (1); the shell
// sets the platform flags at start.
var isOrvaneApp = 1
var isPembaApp = 0
var isMobileApp = 1
var isNotApple = 1

// Colours and fonts.
var textColor = "white"
var buttonPressedColor = "#5F8BC8"
var buttonColor = "#BFC0C2"
var LogoBackground = "black"
var Schriftart = "Arial"
var OverviewItemSmallPointSize = 25
var OverviewItemBigPointSize = 30

// Border metrics; the shell and several screens assign them from their height.
var buttonBorderRadius = 10
var buttonBorderWidth = 4

// Application name, logo and versions.
var AppName = "Orvane Control App"
var LogoPfad = "qrc:/pngs/pngs/LogoOrvaneOhneSlogan.png"
var AppVersion = "02.92"
var MinFWVersion = "01.70"

// Screen language (0 German, 1 English, 2 Vietnamese, 3 French, 4 Turkish, 5 Dutch)
// and overview layout (0 standard list, 1 extended list).
var languageCount = 6
var language = 0
var ansicht = 0

// Snap points of the ring slider.
var slices = []

// Assigned by some screens, read by none.
var AppleToolBarFaktor = 1
var AppleSchwellenwerteFaktor = 1.3
var deviceScreenActive = 0
var iOSButtonToolbarFaktor

// A stored language index as the text tables can use it: anything that is not a whole
// number from 0 to 5 (a damaged or foreign settings value) gives German, 0.
function validLanguage(value) {
    var n = Number(value)
    if (!isFinite(n) || Math.floor(n) !== n || n < 0 || n >= languageCount)
        return 0
    return n
}

// A stored overview layout: 1 is the extended list, anything else the standard one.
function validAnsicht(value) {
    return Number(value) === 1 ? 1 : 0
}

// The text of a table in the current language; a table that does not exist gives "".
function text(table) {
    if (!table || table.length === undefined)
        return ""
    var t = table[validLanguage(language)]
    return t === undefined ? "" : t
}

// Where the ray from the centre along (vX, vY) meets the circle. A zero vector has no
// direction: it gives the top of the circle.
function nearestPointOnCircle(vX, vY, centerX, centerY, radius) {
    var m = Math.sqrt(vX * vX + vY * vY)
    if (m === 0)
        return { x: centerX, y: centerY - radius }
    return { x: centerX + vX / m * radius, y: centerY + vY / m * radius }
}

// n points evenly spaced on the circle of radius R around (R, R); point 0 is the top,
// the others follow counter-clockwise on the screen.
function getSlices(numberOfSlices, R) {
    var list = []
    for (var i = 0; i < numberOfSlices; ++i) {
        var a = 2 * Math.PI * i / numberOfSlices
        list.push({ x: R - Math.sin(a) * R, y: R - Math.cos(a) * R })
    }
    return list
}

// Index of the point of the list nearest to (x, y); the first of equally near points
// wins; -1 for an empty list.
function findNearestSlice(x, y, slices) {
    var best = 1000000
    var index = -1
    if (!slices)
        return index
    for (var i = 0; i < slices.length; ++i) {
        var d = distance(x, y, slices[i].x, slices[i].y)
        if (d < best) {
            best = d
            index = i
        }
    }
    return index
}

function distance(x, y, xx, yy) {
    return Math.sqrt((x - xx) * (x - xx) + (y - yy) * (y - yy))
}

// The shell's page for a screen this build does not have yet.
var str_NochNichtVerfuegbar = ["Noch nicht verf\u00fcgbar", "Not available yet", "Ch\u01b0a c\u00f3 s\u1eb5n",
                               "Pas encore disponible", "Hen\u00fcz mevcut de\u011fil", "Nog niet beschikbaar"]

// ---- text tables: German, English, Vietnamese, French, Turkish, Dutch ----
