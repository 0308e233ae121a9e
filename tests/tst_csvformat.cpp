// CSV text of the live recording and of the measurement-log export.
#include <QDateTime>
#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>

#include "csvformat.h"
#include "records.h"

// Pins down, character by character, the text csvformat writes for two semicolon-separated
// layouts: the live recording line and the entries of the exported measurement log. Qt Test runs a
// slot that has a _data partner once per row, fetching the columns by name. The column tests fill
// one record or entry, let csvformat turn it into columns and compare the joined text with the
// row. The number tests use QLocale's German format as reference instead of written-out results,
// and the sink test builds its expected string beside the sink, piece by piece. The slots share no
// state, so their order does not matter.
class TstCsvFormat : public QObject
{
    Q_OBJECT

private slots:
    void recordingHeaders();
    void recordingColumns_data();
    void recordingColumns();
    void recordingLineHas38Columns();
    void logHeaders_data();
    void logHeaders();
    void logEntryColumns_data();
    void logEntryColumns();
    void oxygenConcentration_data();
    void oxygenConcentration();
    void deviceValuesWrittenAsTheLocaleWrites();
    void otherNumbersWrittenAsTheLocaleWrites_data();
    void otherNumbersWrittenAsTheLocaleWrites();
    void sinkKeepsEveryPieceInOrder();
    void textCells_data();
    void textCells();
};

namespace {
QLocale germanNumbers()
{
    QLocale l(QLocale::German, QLocale::Germany);
    // German numbers group thousands with a point, so 12345.6 would become 12.345,6. The files
    // hold 12345,6, and without this option the comparisons would fail for large values.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

void TstCsvFormat::recordingHeaders()
{
    // The blanks before the second and third "Sensor 1" titles are part of the expected text;
    // slots 2 to 6 have none. Tidying them here would make the test fail.
    QCOMPARE(csvformat::recordingHeader(0),
             QStringLiteral("Datum;Uhrzeit;"
                            "Sensor 1;Einheit; Sensor 1;Einheit; Sensor 1 Temperatur;Einheit;"
                            "Sensor 2;Einheit;Sensor 2;Einheit;Sensor 2 Temperatur;Einheit;"
                            "Sensor 3;Einheit;Sensor 3;Einheit;Sensor 3 Temperatur;Einheit;"
                            "Sensor 4;Einheit;Sensor 4;Einheit;Sensor 4 Temperatur;Einheit;"
                            "Sensor 5;Einheit;Sensor 5;Einheit;Sensor 5 Temperatur;Einheit;"
                            "Sensor 6;Einheit;Sensor 6;Einheit;Sensor 6 Temperatur;Einheit;"));
    QCOMPARE(csvformat::recordingHeader(1),
             QStringLiteral("Date;Time;"
                            "Sensor 1;Unit; Sensor 1;Unit; Sensor 1 Temperature;Unit;"
                            "Sensor 2;Unit;Sensor 2;Unit;Sensor 2 Temperature;Unit;"
                            "Sensor 3;Unit;Sensor 3;Unit;Sensor 3 Temperature;Unit;"
                            "Sensor 4;Unit;Sensor 4;Unit;Sensor 4 Temperature;Unit;"
                            "Sensor 5;Unit;Sensor 5;Unit;Sensor 5 Temperature;Unit;"
                            "Sensor 6;Unit;Sensor 6;Unit;Sensor 6 Temperature;Unit;"));
    // Every language other than English gets the German header.
    QCOMPARE(csvformat::recordingHeader(3), csvformat::recordingHeader(0));
}

// A slot gives three value and unit pairs, so every expected text holds six semicolons even where
// values are missing; that keeps later slots in their columns. The function selects the kind of
// reading, and the type can change its scale and unit.
void TstCsvFormat::recordingColumns_data()
{
    // The column types must match the QFETCH types below and the values streamed into each row,
    // which is why the peripherals are written 0u and 64u.
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("t");
    QTest::addColumn<uint>("peripherals");
    QTest::addColumn<QString>("expected");

    // The second value, 99, is dropped and its pair stays empty. The temperature counts in tenths
    // here (123 gives 12,3), while the salinity rows read it in hundredths (256 gives 2,5).
    QTest::newRow("pond level, negative") << 3 << 1 << -55 << 99 << 123 << 0u << "-5,5;cm;;;12,3;cm;";
    QTest::newRow("level sensor 18") << 18 << 1 << 1234 << 0 << 0 << 0u << "123,4;cm;;;0,0;cm;";
    // Types 56 and 54 both divide the first value by 10, but 56 cuts the decimals (12344 gives
    // 1234) and 54 keeps one. Type 55 divides by 1000 and truncates, so 50009 gives 50,00 and not
    // 50,01.
    QTest::newRow("salinity 2 mS") << 5 << 56 << 12344 << 3512 << 256 << 0u << "1234;uS/cm;35,12;PSU;2,5;°C;";
    // The second value loses its trailing zeros: 3500 is written 35, while 3512 in the row above
    // gives 35,12. Type 55 below writes 0,00 for zero.
    QTest::newRow("salinity 100 mS") << 5 << 54 << 123456 << 3500 << 199 << 0u << "12345,6;mS/cm;35;PSU;1,9;°C;";
    QTest::newRow("salinity other") << 5 << 55 << 50009 << 0 << 0 << 0u << "50,00;mS/cm;0,00;PSU;0,0;°C;";
    QTest::newRow("pressure 5 digits") << 6 << 5 << 10135 << 0 << 0 << 0u << "10135;mbar;;;;;";
    // Truncated, not rounded: 7239 stands for 7.239 and becomes 7,23. A second value of 0 leaves
    // its pair empty, unit included.
    QTest::newRow("pH without second") << 7 << 21 << 7239 << 0 << 0 << 0u << "7,23;;;;;;";
    QTest::newRow("pH with second") << 7 << 21 << 7239 << 1239 << 0 << 0u << "7,23;;12,3;mg/l;;;";
    // The first value rounds (234.6 gives 235) while the second truncates (2.87 gives 2,8). The rH
    // pair needs both the value 64 in the peripherals and a second value other than 0; the next
    // two rows take away one of these each.
    QTest::newRow("redox, pH present") << 8 << 31 << 2346 << 287 << 0 << 64u << "235;mV;2,8;rH;;;";
    QTest::newRow("redox, no pH sensor") << 8 << 31 << 2346 << 287 << 0 << 0u << "235;mV;;;;;";
    QTest::newRow("redox, second 0") << 8 << 31 << 2346 << 0 << 0 << 64u << "235;mV;;;;;";
    // Type 41 ignores the second value, and type 44 writes the same 155 as 1,5.
    QTest::newRow("temperature 41") << 9 << 41 << 2389 << 155 << 0 << 0u << "23,8;°C;;;;;";
    QTest::newRow("temperature duo 44") << 9 << 44 << 2389 << 155 << 0 << 0u << "23,8;°C;1,5;°C;;;";
    QTest::newRow("O2 truncates") << 10 << 10 << 1059 << 10599 << 199 << 0u << "105;%a.s.;10,5;mg/l;1,9;°C;";
    QTest::newRow("CO2") << 15 << 7 << 1234 << 0 << 0 << 0u << "12,34;mg/l;;;;;";
    // Two ways of shortening in one row: 123.99 is cut to 123, but 4.56 is rounded to 4,6.
    QTest::newRow("flow") << 20 << 6 << 12399 << 456 << 0 << 0u << "123;m³/h;4,6;l/min;;;";
    QTest::newRow("turbidity") << 21 << 8 << 17 << 0 << 0 << 0u << "17;NTU;;;;;";
    QTest::newRow("humidity") << 22 << 65 << 655 << 0 << 215 << 0u << "65;%;;;2,1;°C;";
    QTest::newRow("no sensor") << 0 << 0 << 5 << 5 << 5 << 0u << ";;;;;;";
    QTest::newRow("barometer function") << 12 << 88 << 1013 << 0 << 0 << 0u << ";;;;;;";
}

void TstCsvFormat::recordingColumns()
{
    QFETCH(int, function);
    QFETCH(int, type);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, t);
    QFETCH(uint, peripherals);
    QFETCH(QString, expected);
    DeviceStruct d;
    // Index 2 stands for any slot; the same index must go to recordingSlotColumns below, or the
    // filled values are not the ones read.
    d.sensorFunktion[2] = function;
    d.sensorID[2] = type;
    d.sensorValue1[2] = a;
    d.sensorValue2[2] = b;
    d.sensorValueT[2] = t;
    d.kvtPeripherieStatus = peripherals;
    QCOMPARE(csvformat::joinColumns(csvformat::recordingSlotColumns(d, 2)), expected);
}

void TstCsvFormat::recordingLineHas38Columns()
{
    DeviceStruct d;
    d.sensorFunktion[0] = 9;
    d.sensorID[0] = 41;
    d.sensorValue1[0] = 1500;
    const QDateTime now(QDate(2026, 12, 13), QTime(8, 5, 9));
    const QString line = csvformat::recordingLine(d, now);
    // 38 separators are 2 for date and time plus 6 for each of the six slots. Slot 0 accounts for
    // 6 here, and the five unused slots for the remaining 30.
    QCOMPARE(line, QStringLiteral("13.12.26;08:05:09;15,0;°C;;;;;") + QString(30, QLatin1Char(';')));
    QCOMPARE(line.count(QLatin1Char(';')), 38);
    // A record never filled: date, time and empty columns only.
    QCOMPARE(csvformat::recordingLine(DeviceStruct(), now), QStringLiteral("13.12.26;08:05:09;") + QString(36, QLatin1Char(';')));
}

void TstCsvFormat::logHeaders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    // Titles of sensors 2 to 6, shared by the types that log six sensors. Type 5 differs from
    // types 1 and 6 only by the blank before "Sensor1 Temperatur".
    const QString groups26 = "Sensor2;Einheit;Sensor2 Temperatur;Einheit;Sensor3;Einheit;Sensor3 Temperatur;Einheit;"
                             "Sensor4;Einheit;Sensor4 Temperatur;Einheit;Sensor5;Einheit;Sensor5 Temperatur;Einheit;"
                             "Sensor6;Einheit;Sensor6 Temperatur;Einheit;";
    QTest::newRow("multi-purpose") << 5 << "Datum;Uhrzeit;Sensor1;Einheit; Sensor1 Temperatur;Einheit;" + groups26;
    QTest::newRow("filter") << 1 << "Datum;Uhrzeit;Sensor1;Einheit;Sensor1 Temperatur;Einheit;" + groups26;
    QTest::newRow("type 6") << 6 << "Datum;Uhrzeit;Sensor1;Einheit;Sensor1 Temperatur;Einheit;" + groups26;
    QTest::newRow("type 3") << 3 << "Datum;Uhrzeit;Sensor1;Einheit;Sensor1 Temperatur;Einheit;";
    QTest::newRow("type 4") << 4
                            << "Datum;Uhrzeit;Sensor1;Einheit;Sensor1 Temperatur;Einheit;"
                               "Sensor2;Einheit;Sensor2 Temperatur;Einheit;Sensor3;Einheit;Sensor3 Temperatur;Einheit;"
                               "Sensor4;Einheit;Sensor4 Temperatur;Einheit;";
    QTest::newRow("type 7") << 7
                            << "Datum;Uhrzeit;Sensor1;Einheit;Sensor1 Temperatur;Einheit;"
                               "Sensor2;Einheit;Sensor2 Temperatur;Einheit;";
    // A null QString compares equal to an empty one, so these rows ask for no header text at all.
    QTest::newRow("type 2: none") << 2 << QString();
    QTest::newRow("type 0: none") << 0 << QString();
}

void TstCsvFormat::logHeaders()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    QCOMPARE(csvformat::logExportHeader(type), expected);
}

// A log entry gives two value and unit pairs, hence four semicolons even for types that write
// nothing. The raw words are 16 bits wide, and the type decides whether they are read as signed.
void TstCsvFormat::logEntryColumns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("rawA");
    QTest::addColumn<uint>("rawB");
    QTest::addColumn<int>("o2Unit");
    QTest::addColumn<QString>("expected");

    // 0xFFC9 read as signed is -55, written as -5,5.
    QTest::newRow("level negative") << 1 << 0xFFC9u << 0u << 1 << "-5,5;cm;;;";
    QTest::newRow("level custom") << 4 << 1234u << 0u << 1 << "123,4;cm;;;";
    QTest::newRow("pressure") << 5 << 1013u << 0u << 1 << "1013;mbar;;;";
    // 0xC350 is 50000 unsigned but would be -15536 if read as signed. The second word is divided
    // by 100, giving 500,0.
    QTest::newRow("analog flow unsigned") << 6 << 0xC350u << 0xC350u << 1 << "50000;l/min;500,0;m³;";
    QTest::newRow("CO2") << 7 << 1234u << 0u << 1 << "12,34;mg/l;;;";
    QTest::newRow("turbidity") << 8 << 17u << 0u << 1 << "17;NTU;;;";
    QTest::newRow("O2 saturation") << 11 << 1055u << 2387u << 1 << "105,5;% a.s.;23,9;°C;";
    QTest::newRow("pH") << 21 << 7234u << 125u << 1 << "7,23;pH;1,25;CO2;";
    // The log rounds where the recording truncates: 287 gives 2,9 here but 2,8 in the recording
    // row. The temperature row below does the same, 2387 giving 23,9.
    QTest::newRow("redox") << 31 << 2346u << 287u << 1 << "235;mV;2,9;rH;";
    QTest::newRow("temperature rounds") << 41 << 2387u << 2387u << 1 << "23,9;°C;23,9;°C;";
    QTest::newRow("temperature negative") << 46 << 0xFF38u << 0u << 1 << "-2,0;°C;0,0;°C;";
    QTest::newRow("conductivity 54 unsigned") << 54 << 0xC350u << 1500u << 1 << "5000;mS/cm;15,0;°C;";
    QTest::newRow("conductivity 55 unsigned") << 55 << 0xC350u << 1500u << 1 << "50,00;mS/cm;15,0;°C;";
    QTest::newRow("conductivity 56") << 56 << 12345u << 1500u << 1 << "1234,5;uS/cm;15,0;°C;";
    QTest::newRow("flow 61") << 61 << 120u << 1500u << 1 << "120;l/min;15,0;°C;";
    QTest::newRow("humidity") << 65 << 655u << 2150u << 1 << "65,5;%;21,5;°C;";
    QTest::newRow("redox 1MP: nothing") << 32 << 2346u << 287u << 1 << ";;;;";
    QTest::newRow("barometer: nothing") << 88 << 1013u << 0u << 1 << ";;;;";
    QTest::newRow("type 0: nothing") << 0 << 5u << 5u << 1 << ";;;;";
}

void TstCsvFormat::logEntryColumns()
{
    QFETCH(int, type);
    QFETCH(uint, rawA);
    QFETCH(uint, rawB);
    QFETCH(int, o2Unit);
    QFETCH(QString, expected);
    csvformat::LogSensorEntry entry;
    entry.type = type;
    entry.rawA = quint16(rawA);
    entry.rawB = quint16(rawB);
    QCOMPARE(csvformat::joinColumns(csvformat::logEntryColumns(entry, o2Unit, 1013)), expected);
    // The appending variant must produce the same columns and leave the text already in the line
    // untouched.
    QString line = QStringLiteral("x;");
    csvformat::appendLogEntryColumns(line, entry, o2Unit, 1013);
    QCOMPARE(line, QStringLiteral("x;") + expected);
}

void TstCsvFormat::oxygenConcentration_data()
{
    // The saturation comes in tenths of a percent and the temperature in hundredths of a degree,
    // so 850 and 1550 mean 85 % and 15.5 degrees.
    QTest::addColumn<uint>("rawA");
    QTest::addColumn<uint>("rawB");
    QTest::addColumn<int>("pressure");
    QTest::addColumn<QString>("expected");
    // 100 % saturation at 20 degrees and 1013 mbar: 9.0568 mg/l.
    QTest::newRow("20 degrees") << 1000u << 2000u << 1013 << "9,06;mg/l;20,0;°C;";
    // 85 % at 15.5 degrees and 990 mbar: 8.2525 mg/l.
    QTest::newRow("15.5 degrees") << 850u << 1550u << 990 << "8,25;mg/l;15,5;°C;";
}

void TstCsvFormat::oxygenConcentration()
{
    QFETCH(uint, rawA);
    QFETCH(uint, rawB);
    QFETCH(int, pressure);
    QFETCH(QString, expected);
    csvformat::LogSensorEntry entry;
    entry.type = 10;
    entry.rawA = quint16(rawA);
    entry.rawB = quint16(rawB);
    QCOMPARE(csvformat::joinColumns(csvformat::logEntryColumns(entry, csvformat::O2UnitMgPerLitre, pressure)),
             expected);
}

// Every value a 16-bit device reading can give, signed and unsigned, in every scale
// and precision the files use (the exact halves such as 0.25 with one decimal among
// them): the same text as the German number format.
void TstCsvFormat::deviceValuesWrittenAsTheLocaleWrites()
{
    const QLocale locale = germanNumbers();
    const float divisors[] = {1.0f, 10.0f, 100.0f, 1000.0f};
    // Mismatches are counted and checked once at the end; a QCOMPARE inside the loops would stop
    // at the first one and run over a million times.
    int mismatches = 0;
    for (int raw = 0; raw <= 0xFFFF; ++raw) {
        // Each bit pattern is tried as unsigned and as signed: 0xFFC9 gives 65481 and -55. Below
        // 0x8000 both are the same number.
        for (const int v : {raw, int(qint16(raw))}) {
            for (const float d : divisors) {
                // The division is done in float and only then widened, so 1 / 10 arrives as about
                // 0.1000000015. Dividing in double would test other values near the rounding
                // limits.
                const double value = double(float(v) / d);
                for (int decimals = 0; decimals <= 2; ++decimals) {
                    const QString expected = locale.toString(value, 'f', decimals);
                    const QString got = csvformat::fixed(value, decimals);
                    // The counter rises for every mismatch, but only the first five print details.
                    if (got != expected && ++mismatches <= 5)
                        qWarning() << v << d << decimals << got << expected;
                }
            }
            if (csvformat::integer(v) != locale.toString(qint64(v)))
                ++mismatches;
        }
    }
    QCOMPARE(mismatches, 0);
}

void TstCsvFormat::otherNumbersWrittenAsTheLocaleWrites_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("not from a float") << 0.1 + 0.2 << 2;
    // 2.675 has no exact binary form and is stored slightly below, so rounding from the decimal
    // digits as typed would give a different result from rounding the stored value.
    QTest::newRow("binary below the half") << 2.675 << 2;
    QTest::newRow("exact half") << 0.125 << 2;
    QTest::newRow("negative exact half") << -2.5 << 0;
    QTest::newRow("negative zero") << -0.0 << 1;
    QTest::newRow("tiny negative") << -1e-20 << 2;
    QTest::newRow("large") << 123456789012345.0 << 2;
    QTest::newRow("very large") << 1e300 << 1;
    QTest::newRow("many decimals") << 1.0 / 3.0 << 6;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
}

void TstCsvFormat::otherNumbersWrittenAsTheLocaleWrites()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QCOMPARE(csvformat::fixed(value, decimals), germanNumbers().toString(value, 'f', decimals));
    // Converting an infinite, NaN or too large double to qint64 is undefined in C++, so such rows
    // use 0. The bound 1e18 lies below the qint64 maximum of about 9.2e18; -2.5 becomes -2.
    const qint64 whole = std::isfinite(value) && std::fabs(value) < 1e18 ? qint64(value) : 0;
    QCOMPARE(csvformat::integer(whole), germanNumbers().toString(whole));
    // The smallest qint64 has no positive counterpart, so code that negates first and then writes
    // digits would overflow on it.
    for (const qint64 extreme : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()})
        QCOMPARE(csvformat::integer(extreme), germanNumbers().toString(extreme));
}

// Pieces that fill the sink's buffer exactly, cross its end, or are longer than it,
// in Latin-1 and beyond, after text that was in the string before.
void TstCsvFormat::sinkKeepsEveryPieceInOrder()
{
    const QString wide = QString(150, QChar(0x20AC)) + QStringLiteral("m³");
    // 0xB0 is the degree sign in Latin-1. On its own it is not valid UTF-8, so the sink has to
    // widen the byte as Latin-1.
    const QByteArray narrow = QByteArray(200, 'x') + "\xB0";
    // Starting with text in the string shows that the sink appends and does not overwrite.
    QString expected = QStringLiteral("before;");
    QString out = expected;
    {
        csvformat::TextSink sink(out);
        for (int round = 0; round < 3; ++round) {
            // The repeating alphabet makes a lost or swapped character visible. After 127 single
            // characters, the piece of two that follows takes the first round past 128.
            for (int i = 0; i < 127; ++i) {
                sink.put(char16_t(u'a' + i % 26));
                expected += QChar(u'a' + i % 26);
            }
            sink.put(QLatin1StringView("12"));
            expected += QLatin1String("12");
            sink.put(QLatin1StringView(narrow));
            expected += QLatin1StringView(narrow);
            sink.put(QStringView(wide));
            expected += wide;
            sink.put(QStringView(wide).left(3));
            expected += wide.left(3);
        }
        // After a flush the string must be complete while the sink still exists, and the sink must
        // remain usable for the next character.
        sink.flush();
        QCOMPARE(out, expected);
        // No flush follows this character, so it has to reach the string when the sink goes out of
        // scope; the last comparison stands after the block for that reason.
        sink.put(u';');
        expected += QLatin1Char(';');
    }
    QCOMPARE(out, expected);
}

// A device's text in a cell: a formula start made inert by an apostrophe, a separator,
// quote or line end quoted with the quote doubled (RFC 4180); ordinary texts unchanged.
void TstCsvFormat::textCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("ordinary") << "Pumpe   : Sen.Reg. Ein" << "Pumpe   : Sen.Reg. Ein";
    QTest::newRow("empty") << "" << "";
    // Only the first character decides about the apostrophe, so signs further in, or behind a
    // blank, change nothing.
    QTest::newRow("equals inside") << "a=b+c" << "a=b+c";
    QTest::newRow("blank before equals") << " =1" << " =1";
    QTest::newRow("apostrophe first") << "'=1" << "'=1";
    // The apostrophe goes in front of the text first and the quoting goes around both, so it ends
    // up inside the outer quotes.
    QTest::newRow("equals") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+49 170" << "'+49 170";
    QTest::newRow("minus") << "-2 WLAN Error" << "'-2 WLAN Error";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("separator") << "a;b" << "\"a;b\"";
    QTest::newRow("quote") << "6\" Rohr" << "\"6\"\" Rohr\"";
    QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    // One apostrophe for the whole cell: the plus after the line feed gets none, because the
    // quoted text remains a single cell.
    QTest::newRow("formula, separator and line end") << "=1;\n+2@" << "\"'=1;\n+2@\"";
}

void TstCsvFormat::textCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(csvformat::textCell(text), cell);
}

// Provides a main with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCsvFormat)
#include "tst_csvformat.moc"
