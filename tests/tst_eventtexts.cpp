// Event texts of the device's event history: the two tables and the text of one
// entry in both reply formats, for every language the output words exist in.
#include <QTest>

#include "eventtexts.h"
#include "records.h"

using namespace eventtexts;

// Pins the exact wording, blanks included, that the event history shows for a code, down to single
// separators. The raw tables and their lookup are checked first, then the two functions that build
// a whole entry from code, language and payload. Those two read the payload differently: the
// packed format takes a signed 16-bit word and can add names held by the device, while the marker
// format takes a plain int and knows no names. Each test builds its own input and shares no state
// with the others, so their order does not matter.
class TestEventTexts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with its rows by name, so tables_data() feeds tables(). Rename both
    // together, or QFETCH finds no data.
    void tables_data();
    void tables();
    void reservedCodesAreTheSameInBothTables();
    void codesOutsideTheTablesShowTheirNumber_data();
    void codesOutsideTheTablesShowTheirNumber();
    void packedEntryText_data();
    void packedEntryText();
    void markerEntryText_data();
    void markerEntryText();
};

void TestEventTexts::tables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // Code 0 has a text of one blank, which is not the same as an empty string.
    QTest::newRow("0 single blank") << 0 << " " << " ";
    QTest::newRow("1") << 1 << "Handreinigung" << "Man. Backwash";
    // The blank at the end is part of the table text; trimming it in the table or in the lookup
    // fails this row.
    QTest::newRow("7 trailing blank in English") << 7 << "Reset Trockenl." << "Reset dry run ";
    QTest::newRow("8 reserved") << 8 << "res" << "res";
    QTest::newRow("11") << 11 << "Stromausfall / Ausschalten" << "Power fail / Shut down";
    QTest::newRow("16") << 16 << "Modus geänd." << "Modus changed";
    QTest::newRow("27 umlaut") << 27 << "Deckel geöffnet" << "Cover opened";
    QTest::newRow("41") << 41 << "Abbr. Sensorr." << "Abort Sensor Control";
    QTest::newRow("52") << 52 << "Fütterung" << "Feeding";
    QTest::newRow("57") << 57 << "Fütterung ausgesetzt" << "Feeding skipped";
    QTest::newRow("59") << 59 << "Rinnenspülung" << "Channel cleaning";
    QTest::newRow("62") << 62 << "Ende Regelungszeit" << "End of regulation time";
    QTest::newRow("65") << 65 << "FinSent Off" << "FinSent Off";
    QTest::newRow("95 reserved") << 95 << "res" << "res";
    QTest::newRow("96") << 96 << "Sensor Error" << "Sensor Error";
    QTest::newRow("103") << 103 << "WLAN WIND" << "WLAN WIND";
    QTest::newRow("104 last") << 104 << "WLAN Error" << "WLAN Error";
}

void TestEventTexts::tables()
{
    QFETCH(int, code);
    QFETCH(QString, german);
    QFETCH(QString, english);
    // The code indexes the arrays directly here, so rows must stay inside the tables; numbers
    // outside them belong in the test that goes through tableText() alone.
    QCOMPARE(QString::fromUtf8(historyEventTextDe[code]), german);
    QCOMPARE(QString::fromUtf8(historyEventTextEn[code]), english);
    QCOMPARE(tableText(code, 0), german);
    // Every language but German reads the English table.
    for (int language = 1; language <= 5; ++language)
        QCOMPARE(tableText(code, language), english);
}

void TestEventTexts::reservedCodesAreTheSameInBothTables()
{
    // Kept by hand: giving a reserved code a real text means changing both tables and removing the
    // code from this list.
    QList<int> reserved = { 8, 12, 19, 22, 25, 26, 29, 30, 31, 34, 35, 36, 42, 43, 44, 45, 46, 47, 58, 63 };
    for (int code = 66; code <= 95; ++code)
        reserved << code;
    for (int code = 0; code < CodeCount; ++code) {
        const bool isReserved = reserved.contains(code);
        // Checked in both directions: a listed code must read "res", and an unlisted one must not.
        // The QByteArray makes this a comparison of characters.
        QCOMPARE(QByteArray(historyEventTextDe[code]) == "res", isReserved);
        QCOMPARE(QByteArray(historyEventTextEn[code]) == "res", isReserved);
    }
}

void TestEventTexts::codesOutsideTheTablesShowTheirNumber_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("105") << 105 << "105";
    QTest::newRow("-1") << -1 << "-1";
    QTest::newRow("most negative 16-bit") << -32768 << "-32768";
}

void TestEventTexts::codesOutsideTheTablesShowTheirNumber()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    const DeviceStruct device;
    QCOMPARE(tableText(code, 0), text);
    QCOMPARE(tableText(code, 1), text);
    QCOMPARE(eventText(code, 1, 0, device), text);
    // The marker format puts the payload in front of codes above 102 even when the table has no
    // text: 105 with payload 0 gives "0 105", while -1 stays "-1". The packed format shows the
    // bare number for both.
    QCOMPARE(markerEventText(code, 0, 0), code > 102 ? QStringLiteral("0 ") + text : text);
}

void TestEventTexts::packedEntryText_data()
{
    QTest::addColumn<int>("code");
    // 0 is German, 1 English, 2 Vietnamese, 3 French, 4 Turkish and 5 Dutch. Only the words around
    // the event text vary beyond German and English.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("payload");
    QTest::addColumn<int>("nameSlot");     // output slot that gets `name`, -1 none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Eight blanks count as unnamed. An empty string does not, which is why the "never read" row
    // expects a bare colon before the event text.
    const QString noName = QStringLiteral("        ");
    const QString teich = QStringLiteral("Teich   ");

    // Output 3 (slot 2) feeding, payload 0x2000.
    QTest::newRow("de output unnamed") << 52 << 0 << 0x2000 << 2 << noName << "Ausgang 3 Fütterung";
    // In German a name replaces "Ausgang 3"; the other languages keep the number and add the name
    // after it.
    QTest::newRow("de output named") << 52 << 0 << 0x2000 << 2 << teich << "Teich   : Fütterung";
    QTest::newRow("de output name never read") << 52 << 0 << 0x2000 << 2 << "" << ": Fütterung";
    QTest::newRow("en output unnamed") << 52 << 1 << 0x2000 << 2 << noName << "Plug 3: Feeding";
    QTest::newRow("en output named") << 52 << 1 << 0x2000 << 2 << teich << "Plug 3 Teich   : Feeding";
    QTest::newRow("fr as en") << 52 << 3 << 0x2000 << 2 << noName << "Plug 3: Feeding";
    QTest::newRow("vi output unnamed") << 52 << 2 << 0x2000 << 2 << noName << "Ngõ ra 3: Feeding";
    QTest::newRow("vi output named") << 52 << 2 << 0x2000 << 2 << teich << "Ngõ ra 3Teich   : Feeding";
    QTest::newRow("tr output unnamed") << 52 << 4 << 0x2000 << 2 << noName << "Çıkış 3: Feeding";
    QTest::newRow("nl output named") << 52 << 5 << 0x2000 << 2 << teich << "Uitgang 3Teich   : Feeding";
    // The top four bits hold the output number counted from 0, so 0x2FFF gives 2 and prints as 3;
    // the lower twelve bits must not change the text.
    QTest::newRow("detail bits ignored") << 52 << 0 << 0x2FFF << 2 << noName << "Ausgang 3 Fütterung";

    // Mains plug 2 (slot 7) pump off, payload 0x7000.
    QTest::newRow("en plug unnamed") << 60 << 1 << 0x7000 << 7 << noName << "Mains plug 2 Pump off";
    // Mains plugs print as the number less 5, so 7 becomes plug 2, but the name comes from slot 7
    // itself.
    QTest::newRow("en plug named") << 60 << 1 << 0x7000 << 7 << teich << "Mains plug 2 Teich   : Pump off";
    QTest::newRow("de plug unnamed") << 60 << 0 << 0x7000 << 7 << noName << "230V 2 Pumpe aus";
    QTest::newRow("de plug named") << 60 << 0 << 0x7000 << 7 << teich << "Teich   : Pumpe aus";
    QTest::newRow("vi plug unnamed") << 60 << 2 << 0x7000 << 7 << noName << "Phích cắm 230V 2: Pump off";
    QTest::newRow("tr plug named") << 60 << 4 << 0x7000 << 7 << teich << "230 V fiş 2Teich   : Pump off";
    QTest::newRow("nl plug unnamed") << 60 << 5 << 0x7000 << 7 << noName << "Stoppcontact 2 Pump off";
    QTest::newRow("nl plug named") << 60 << 5 << 0x7000 << 7 << teich << "Stoppcontact 2Teich   : Pump off";

    // Numbers 9 to 15 have no name slot.
    QTest::newRow("de number 9") << 60 << 0 << 0x9000 << -1 << QString() << "Pumpe aus";
    QTest::newRow("en number 9") << 60 << 1 << 0x9000 << -1 << QString() << "Mains plug 4 Pump off";
    // As a signed word 0xF000 is -4096, yet its number must come out as 15, not -1: 15 - 5 = 10.
    QTest::newRow("en number 15 (negative word)") << 60 << 1 << 0xF000 << -1 << QString() << "Mains plug 10 Pump off";

    // A log entry prints the lower twelve bits in hex, then the top four in decimal: 0x21A5 gives
    // "1a5" and 2. Here the top four bits keep their sign, so 0x8000 ends in -8.
    QTest::newRow("log") << 16 << 0 << 0x21A5 << -1 << QString() << "Log 1a5 2";
    QTest::newRow("log negative word") << 16 << 1 << 0x8000 << -1 << QString() << "Log 0 -8";
    QTest::newRow("wifi") << 104 << 0 << 5 << -1 << QString() << "5 WLAN Error";
    QTest::newRow("wifi negative payload") << 103 << 1 << 0xFFFF << -1 << QString() << "-1 WLAN WIND";

    // Sensor numbers also count from 0: 0x1000 reads name 1 and prints as sensor 2.
    QTest::newRow("de sensor 2") << 97 << 0 << 0x1000 << -1 << QString() << "Sensor 2 Sauerstoff: Sensor Alarm";
    QTest::newRow("en sensor 6") << 98 << 1 << 0x5000 << -1 << QString() << "Sensor 6 Redox: Sensor Ok";
    QTest::newRow("sensor number 6 has no slot") << 97 << 0 << 0x6000 << -1 << QString() << "Sensor Alarm";

    // The payload leaves no trace in the text of a device event.
    QTest::newRow("device event") << 2 << 1 << 0x3000 << -1 << QString() << "System Start";
    QTest::newRow("unknown output event code") << 72 << 1 << 0x2000 << 2 << noName << "Plug 3: res";
}

void TestEventTexts::packedEntryText()
{
    QFETCH(int, code);
    QFETCH(int, language);
    QFETCH(int, payload);
    QFETCH(int, nameSlot);
    QFETCH(QString, name);
    QFETCH(QString, text);

    DeviceStruct device;
    // Blanks every slot first, since an empty name would count as named. A lookup in the wrong
    // slot then shows the unnamed form and fails the row.
    for (QString &n : device.aktorName)
        n = QStringLiteral("        ");
    if (nameSlot >= 0)
        device.aktorName[nameSlot] = name;
    device.sensorName[1] = QStringLiteral("Sauerstoff");
    device.sensorName[5] = QStringLiteral("Redox");
    // The rows hold payloads as int, up to 0xFFFF. Going through quint16 keeps the bit pattern, so
    // 0xFFFF arrives as -1.
    QCOMPARE(eventText(code, language, qint16(quint16(payload)), device), text);
}

void TestEventTexts::markerEntryText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("payload");
    QTest::addColumn<QString>("text");
    // 8192 is 2 * 4096, and the number prints one higher, as 3.
    QTest::newRow("de output") << 52 << 0 << 8192 << "Steckplatz 3 Fütterung";
    QTest::newRow("en output") << 52 << 1 << 8192 << "Plug 3 Feeding";
    QTest::newRow("sensor event counts as plug") << 97 << 1 << 4096 << "Plug 2 Sensor Alarm";
    QTest::newRow("above 102") << 104 << 0 << 5 << "5 WLAN Error";
    // The payload is printed as an unsigned 32-bit value, so -1 becomes 4294967295, where the
    // packed format shows -1.
    QTest::newRow("above 102, negative payload as unsigned") << 103 << 1 << -1 << "4294967295 WLAN WIND";
    QTest::newRow("below 41") << 10 << 0 << 8192 << "Trockenl.Schutz";
}

void TestEventTexts::markerEntryText()
{
    QFETCH(int, code);
    QFETCH(int, language);
    QFETCH(int, payload);
    QFETCH(QString, text);
    QCOMPARE(markerEventText(code, language, payload), text);
}

// Runs without an application object, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestEventTexts)
#include "tst_eventtexts.moc"
