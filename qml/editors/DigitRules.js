.pragma library

// Rules of the digit picker: a whole number in the smallest unit, set digit by digit
// on up to five digit sliders (ten-thousands to units) and a sign slider. Digit
// arrays are ordered [ten-thousands, thousands, hundreds, tens, units]; the moved
// digit is numbered 1 (ten-thousands) to 5 (units).

function trunc(x) { return x < 0 ? Math.ceil(x) : Math.floor(x) }

// The magnitude limit of the current sign.
function maxInt(minValue, maxValue, sign) {
    return sign < 1 ? -minValue : maxValue
}

function digitsOf(m) {
    m = Math.abs(trunc(m))
    return [trunc(m / 10000), trunc((m % 10000) / 1000), trunc((m % 1000) / 100), trunc((m % 100) / 10), m % 10]
}

function magnitude(d) {
    return 10000 * d[0] + 1000 * d[1] + 100 * d[2] + 10 * d[3] + d[4]
}

// Sign and digits of a value.
function split(value) {
    value = trunc(value)
    return { sign: value >= 0 ? 1 : -1, digits: digitsOf(value) }
}

// Sign and digits of a value for the limits: without a sign column (lower limit not
// negative) there is no minus, and a negative value shows as 0.
function splitWithin(value, minValue) {
    var s = split(value)
    if (s.sign < 0 && minValue >= 0)
        return { sign: 1, digits: [0, 0, 0, 0, 0] }
    return s
}

// Upper bound of each digit slider for the limit of the current sign.
function digitMaxima(limit) {
    return [
        trunc((limit % 100000) / 10000),
        limit >= 10000 ? 9 : trunc((limit % 10000) / 1000),
        limit >= 1000 ? 9 : trunc((limit % 1000) / 100),
        limit >= 100 ? 9 : trunc((limit % 100) / 10),
        limit >= 10 ? 9 : limit
    ]
}

// Number (1..5) of the most significant digit shown for a limit.
function leadingDigit(limit) {
    if (limit >= 10000) return 1
    if (limit >= 1000) return 2
    if (limit >= 100) return 3
    if (limit >= 10) return 4
    return 5
}

// Columns shown: sign, ten-thousands, thousands, hundreds, tens, point, units.
function columns(minValue, limit, divisor) {
    return {
        sign: minValue < 0,
        d10k: limit >= 10000,
        d1k: limit >= 1000,
        d100: limit >= 100,
        d10: limit >= 10,
        point: divisor > 1,
        d1: true
    }
}

// Recalculation after digit `moved` changed: a magnitude above the limit lowers the
// leading shown digit by one, or takes the limit when that digit was the one moved.
// Whatever the digits held before (hidden digits after a sign change, a value set far
// beyond the limit), the result never lies above the limit. Nor below `lower` (the
// smallest magnitude of the sign, a positive minimum; 0 when not given): a magnitude
// below it takes it, so that the picker shows the value a save sends.
function recalculate(digits, sign, limit, moved, lower) {
    var d = digits.slice()
    var m = magnitude(d)
    if (limit < 0)
        limit = 0
    if (m > limit) {
        var lead = leadingDigit(limit)
        if (moved === lead) {
            d = digitsOf(limit)
        } else if (d[lead - 1] > 0) {
            d[lead - 1] -= 1
        }
        m = magnitude(d)
        if (m > limit) {
            d = digitsOf(limit)
            m = limit
        }
    }
    if (lower !== undefined && lower > 0 && m < lower && lower <= limit) {
        d = digitsOf(lower)
        m = lower
    }
    return { digits: d, value: (sign < 0 ? -1 : 1) * m }
}

// Digit chosen by a press at height y of a slider of height h (top = 9, bottom = 0),
// kept within the slider's bounds.
function digitAt(y, h, minimumValue, maximumValue) {
    if (h <= 0)
        return minimumValue
    var d = trunc(9 * (h - y) / h)
    if (d <= minimumValue)
        return minimumValue
    if (d >= maximumValue)
        return trunc(maximumValue)
    return d
}

// Sign chosen by a press at height y of the sign slider.
function signAt(y, h) {
    return (h - y) < h / 2 ? -1 : 1
}

// Shortest decimal text of value / divisor with "." (215 / 10 -> "21.5", 200 / 10 -> "20").
function format(value, divisor) {
    value = trunc(value)
    if (divisor <= 1)
        return String(value)
    var neg = value < 0
    var m = Math.abs(value)
    var ip = trunc(m / divisor)
    var fp = m % divisor
    var text = String(ip)
    if (fp !== 0) {
        var digits = String(divisor).length - 1
        var f = String(fp)
        while (f.length < digits)
            f = "0" + f
        while (f.length > 0 && f.charAt(f.length - 1) === "0")
            f = f.substring(0, f.length - 1)
        text += "." + f
    }
    return (neg && (ip !== 0 || fp !== 0) ? "-" : "") + text
}

// The smallest magnitude the digits may show for the sign: a positive minimum (a
// negative one is reached through the sign's own limit).
function lowerOf(minValue, sign) {
    return sign > 0 && minValue > 0 ? minValue : 0
}

// The value a save may send: within the limits (a positive minimum is raised to, as the
// picker shows it).
function clampForSave(value, minValue, maxValue) {
    value = trunc(value)
    if (value < minValue)
        return minValue
    if (value > maxValue)
        return maxValue
    return value
}
