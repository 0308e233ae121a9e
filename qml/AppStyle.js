.pragma library
// The screens' one style library: edition and platform flags, colours, sizes, version
// strings, the current language and overview layout, the circle functions of the ring
// slider and, at the end of this file, the six-language text tables.

// ---- values, flags and functions ----

// ---- text tables: German, English, Vietnamese, French, Turkish, Dutch ----
