#ifndef ORVANE_EVENTTEXTS_H
#define ORVANE_EVENTTEXTS_H

// Texts of the device's event history: the two constant tables of event texts
// (German and English, indexed by the event code the device logs) and the text
// of one history entry, which names the output, mains plug or sensor slot the
// event concerns in the user's language.
//
// Language values are those of the language setting: 0 German, 1 English,
// 2 Vietnamese, 3 French, 4 Turkish, 5 Dutch. The event texts themselves exist
// in German (language 0) and English (every other language); the output and
// plug words exist in German, Vietnamese, Turkish, Dutch and English (every
// other language).
//
// Event groups by code: 41..95 output events (the payload word names an output
// 0..5 or a mains plug 6..8 in its bits 12-15), 96..102 sensor events (it names
// a sensor slot), 16 a log entry, 103 and 104 Wi-Fi events, the rest device
// events. A code outside the tables (below 0 or above 104) shows its number.

#include <QString>
#include <QtGlobal>

struct DeviceStruct;

namespace eventtexts {

constexpr int CodeCount = 105;   // codes 0..104

// The tables, UTF-8. Codes without an event hold "res".
extern const char *const historyEventTextDe[CodeCount];
extern const char *const historyEventTextEn[CodeCount];

// The table text of `code`: German for language 0, English otherwise; the code
// number in decimal for a code outside 0..104.
QString tableText(int code, int language);

// Text of one entry of the packed history format (newer firmware).
// `payloadWord` is the entry's signed 16-bit payload word; `device` supplies the
// output names (`aktorName`, eight blanks = no name) and the sensor names.
//   code 16:        "Log <low 12 bits, hex> <payload >> 12 with sign, hex>"
//   codes 103, 104: "<payload word> <text>"
//   codes 41..95:   the output or plug word, its number and name, then the text
//   codes 96..102:  "Sensor <N+1> <sensor name>: <text>" for slots 0..5
//   other codes:    the text alone
QString eventText(int code, int language, qint16 payloadWord, const DeviceStruct &device);

// Text of one entry of the marker-text format (older firmware), whose payload
// is a decimal number: codes 41..102 "Steckplatz "/"Plug " + (payload >> 12) + 1
// + " " + text; codes above 102 the payload, " " and the text; others the text.
QString markerEventText(int code, int language, int payload);

// The word that introduces an output (slots 0..5) and a mains plug (slots 6..8)
// in the given language, with its trailing blank ("Ausgang ", "Plug ", ...).
QString outputWord(int language);
QString plugWord(int language);

} // namespace eventtexts

#endif // ORVANE_EVENTTEXTS_H
