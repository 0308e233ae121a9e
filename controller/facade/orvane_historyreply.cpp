// Timer-table, sensor-monitor, event-history and sensor-history replies.
#include "orvane_p.h"
#include "orvanelog.h"

#include "faultlog.h"

#include <QDebug>
#include <QTimer>

#include <utility>

#include "eventtexts.h"
#include "historyparse.h"
#include "sensortext.h"

using namespace historyparse;

namespace {

// Records of this sensor type are decoded with a flag of their own, see the decodeSensorRecord
// call.
constexpr int Leitwert50mSSensor = OrvaneEnums::SensorIDEnum_Leitwert50mSSensor;

} // namespace

// ---------------------------------------------------------------------------
// Timer table: line position decides where an entry is stored, its key
// whether (and as which entry) it goes to the screen.

void Orvane::ProcessTimerTableMessage(QByteArray ReceivedMessage)
{
    // Comes before the record is copied, so the write-back at the end of the method cannot undo
    // what this call may change in the record.
    markDeviceAnswered("ProcessTimerTableMessage", false);
    const bool deviceValid = cursor() >= 0 && cursor() < d->deviceSlots.size();
    if (!deviceValid)
        qCDebug(lcReplies) << "timer table for a device index outside the list:" << cursor();
    // The lines are stored into this copy, which goes back into the list once after the loop. For
    // a cursor outside the list a default record takes the values, so the loop needs no second
    // path and can still send entries to the screen.
    DeviceStruct device = deviceValid ? d->deviceSlots.at(cursor()).record.get() : DeviceStruct();

    const QList<TimerTableLine> lines = parseTimerTable(ReceivedMessage);
    RepeatedFaultLog faults("timer table:");
    for (int i = 0; i < lines.size(); ++i) {
        const TimerTableLine &line = lines.at(i);
        if (line.status == TimerTableLine::Missing) {
            if (faults.first("ungültige Zeile"))
                qCDebug(lcReplies) << "ungültige Zeile ";
            // A skipped line still counts: i keeps running, so the lines after it stay at their
            // own output and entry, and the skipped place keeps its earlier times.
            continue;
        }
        if (line.status == TimerTableLine::BadValue) {
            if (faults.first("boolretval false"))
                qCDebug(lcReplies) << "boolretval false ";
            continue;
        }
        const TimerEntry e = decodeTimerWord(line.word);
        // The line number alone gives the place in the record: line TimerEntries + 2 is entry 2 of
        // output 1. The key has no say in this.
        const int output = i / DeviceStruct::TimerEntries;
        const int entry = i % DeviceStruct::TimerEntries;
        device.timerTableStartzeit[output][entry] = timeOrNull(e.hour, e.minute, 0);
        // The duration is a count of seconds split into a time: 5430 gives 1 hour, 1830 / 60 = 30
        // minutes and 5430 % 60 = 30 seconds.
        device.timerTableDauer[output][entry] =
            timeOrNull(e.duration / 3600, e.duration % 3600 / 60, e.duration % 60);

        // Tested only after the times are stored: a line with a bad key is kept in the record, but
        // cannot be assigned to an entry on the screen.
        if (!line.keyValid) {
            if (faults.first("key outside 0..143"))
                qCDebug(lcReplies) << "timer table line" << i << "has a key outside 0..143:" << line.key;
            continue;
        }
        // For a timer table sensorSteckplatzToRead is compared with an output number, the key
        // divided by TimerEntries. Only that output's entries go to the screen, each under the
        // key's remainder and not under its line position.
        if (line.key / DeviceStruct::TimerEntries == d->sensorSteckplatzToRead)
            emit emitTimerTableEintrag(line.key % DeviceStruct::TimerEntries, disptext::twoDigit(e.hour),
                disptext::twoDigit(e.minute), disptext::twoDigit(e.duration / 3600), disptext::twoDigit(e.duration % 3600 / 60),
                disptext::twoDigit(e.duration % 60));
    }
    // One write for the whole table, after the last line.
    if (deviceValid)
        d->deviceSlots[cursor()].record = device;
    // Sent for every reply, also when no line was usable or the device is not in the list.
    emit timerTableReceived();
}

// ---------------------------------------------------------------------------
// Sensor monitor: logged only.

void Orvane::ProcessFinsentinelMessage(QByteArray ReceivedMessage)
{
    for (const QString &line : sensorMonitorLog(ReceivedMessage))
        qCDebug(lcReplies).noquote() << line;
    // Exactly one of the two ways follows a reply: the status goes to the screen only while
    // stopReadAll is set and the answering device is the shown one.
    if (d->stopReadAll && cursor() == shownDevice())
        SendDeviceStatusToUI(cursor());
    else
        emit okReceived();
}

// ---------------------------------------------------------------------------
// Event history

void Orvane::ProcessHistoryDataMessage(QByteArray ReceivedMessage)
{
    qCDebug(lcReplies) << "ProcessHistoryDataMessage";
    markDeviceAnswered("ProcessHistoryDataMessage", true);
    // A copy, because the emits below run screen handlers that may change the list. Its firmware
    // number chooses the parser; for a cursor outside the list that is the default record's
    // number.
    const DeviceStruct device = cursor() >= 0 && cursor() < d->deviceSlots.size()
        ? d->deviceSlots.at(cursor()).record.get()
        : DeviceStruct();

    // Both formats go out through this one row shape. updateHistoryOverview builds the same two
    // keys, so a renamed key has to change in both places.
    auto emitRow = [this](const QString &time, const QString &text, int n) {
        QVariantMap row;
        row.insert(QStringLiteral("Uhrzeit"), time);
        row.insert(QStringLiteral("Eintrag"), text);
        emit addEventToHistoryList(row, n);
    };

    // Firmware 45 and later sends packed entries, older firmware marker text.
    QStringList log;
    if (historyRepliesPacked(device.fw)) {
        const QList<PackedEvent> entries = parsePackedHistory(ReceivedMessage, &log);
        for (const QString &line : std::as_const(log))
            qCDebug(lcReplies).noquote() << line;
        // The text of a packed entry is made with the device record as well as the code and
        // payload; the marker text below does without the record.
        for (int n = 0; n < entries.size(); ++n)
            emitRow(packedTimeText(entries.at(n).time),
                eventtexts::eventText(entries.at(n).code, d->appLanguage, entries.at(n).payload, device), n);
    } else {
        const QList<MarkerEvent> entries = parseMarkerHistory(ReceivedMessage, &log);
        for (const QString &line : std::as_const(log))
            qCDebug(lcReplies).noquote() << line;
        for (int n = 0; n < entries.size(); ++n)
            emitRow(entries.at(n).timeText,
                eventtexts::markerEventText(entries.at(n).code, d->appLanguage, entries.at(n).payload), n);
    }
    // Sent after a reply without entries too, so the end of the read does not depend on a row.
    emit historyReadEnded();
}

// Sends the history kept in the device's slot to the list without asking the device. All Entries
// rows go out, also those whose texts are empty.
void Orvane::updateHistoryOverview(QString ipaddress)
{
    const int index = getIndexOfDeviceName(ipaddress);
    // An address that is not in the list sends nothing at all, not even historyReadEnded.
    if (index < 0 || index >= d->deviceSlots.size())
        return;
    // A copy again: a handler of addEventToHistoryList may change the list while the rows are
    // still going out.
    const DeviceHistoryStruct history = d->deviceSlots.at(index).history;
    for (int e = 0; e < DeviceHistoryStruct::Entries; ++e) {
        QVariantMap row;
        row.insert(QStringLiteral("Uhrzeit"), history.Zeit[e]);
        row.insert(QStringLiteral("Eintrag"), history.EintragString[e]);
        emit addEventToHistoryList(row, e);
    }
    emit historyReadEnded();
}

// ---------------------------------------------------------------------------
// Sensor history

void Orvane::ProcessSensorDataMessage(QByteArray ReceivedMessage)
{
    // Only the opened device's sensor window shows a sensor history: another device's
    // reply leaves the stored one as it is.
    if (cursor() != openedDevice()) {
        // The device has answered all the same, so this is noted before the reply is dropped. The
        // return comes before the first clear, which keeps the stored series and its owner
        // together.
        markDeviceAnswered("ProcessSensorDataMessage", true);
        qCDebug(lcReplies) << "sensor history of device" << cursor() << "- not the opened device, not shown";
        return;
    }
    // These lists keep the values as they were received or decoded, with date and time apart, for
    // sendSensorDataToHistoryList. The sensorPlot lists cleared further down hold the chart points
    // that emitDataToList derives from them.
    d->sensorHistoryTimes.clear();
    d->sensorHistoryDates.clear();
    d->sensorHistoryValue1.clear();
    d->sensorHistoryValue2.clear();
    d->sensorHistoryValueT.clear();
    d->refreshTimer.stop();

    markDeviceAnswered("ProcessSensorDataMessage", true);
    const bool deviceValid = cursor() >= 0 && cursor() < d->deviceSlots.size();
    const int slot = d->sensorSteckplatzToRead;
    const bool slotValid = slot >= 0 && slot < DeviceStruct::SensorSlots;
    if (!slotValid)
        qCDebug(lcReplies) << "sensor history for a sensor slot outside 0..6:" << slot;
    const DeviceStruct device = deviceValid ? d->deviceSlots.at(cursor()).record.get() : DeviceStruct();
    // Without a valid slot function and sensor type are 0. The switch below then takes its default
    // branch, and neither the second value nor the temperature gets a curve.
    const int function = slotValid ? device.sensorFunktion[slot] : 0;
    const int sensorID = slotValid ? device.sensorID[slot] : 0;

    const QList<QByteArray> records = splitSensorHistory(ReceivedMessage);
    // Names the owner of the stored series. showStoredSensorChart and sendSensorDataToHistoryList
    // compare both values before they show it again, so they must change together with the lists.
    d->sensorHistoryDevice = cursor();
    d->sensorHistorySlot = slot;

    d->sensorPlotTimes.clear();
    d->sensorPlotValue1.clear();
    d->sensorPlotValue2.clear();
    d->sensorPlotValueT.clear();

    // Entry 0: the device's current reading, dated today.
    if (deviceValid) {
        const QString clock = device.deviceTimestamp;
        const QDate today = QDate::currentDate();
        // Reads fixed positions: "14:05:09" gives 14, 5 and 9, and the separators are not looked
        // at. Text that is no number counts as 0, so an empty clock becomes a valid 00:00:00; only
        // a value out of range, such as hour 25, gets to the log line below.
        QTime now(clock.mid(0, 2).toInt(), clock.mid(3, 2).toInt(), clock.right(2).toInt());
        if (!now.isValid()) {
            qCDebug(lcReplies) << "device clock text is no time of day:" << clock;
            now = QTime(0, 0);
        }
        const float v1 = slotValid ? float(device.sensorValue1[slot]) : 0.0f;
        const float v2 = slotValid ? float(device.sensorValue2[slot]) : 0.0f;
        const float vT = slotValid ? float(device.sensorValueT[slot]) : 0.0f;
        // The year goes out counted from 2000, so 2031 is passed as 31.
        emitDataToList(uint(now.hour()), uint(now.minute()), uint(now.second()), uint(today.day()),
            uint(today.month()), uint(today.year() - 2000), v1, v2, vT, 0);
        // Being first in the lists, this entry is also the limit for the first record: with a
        // device clock of 14:05:09, a record of today at 14:05:09 is dropped and one at 14:05:08
        // is kept.
        d->sensorHistoryTimes.append(now);
        d->sensorHistoryDates.append(today);
        d->sensorHistoryValue1.append(v1);
        d->sensorHistoryValue2.append(v2);
        d->sensorHistoryValueT.append(vT);
    }

    // Recorded entries, newest first; each must be strictly older than the last kept.
    bool showValue2 = false;
    // Both flags are set only while accepted records are read, so a reply without one leaves the
    // two extra curves off.
    bool showTemperature = false;
    RepeatedFaultLog dateFaults("sensor history:");
    for (int k = 0; k < records.size(); ++k) {
        // Number 0 belongs to the current reading. Rejected records keep their number, so the
        // indexes sent to the list can have gaps while the stored lists have none.
        const int i = k + 1;
        const QByteArray &bytes = records.at(k);
        const SensorRecord r = decodeSensorRecord(bytes, sensorID == Leitwert50mSSensor);
        if (!r.accepted) {
            if (dateFaults.first("wrong date"))
                qCDebug(lcReplies) << i << "wrong date: " << r.time.day << "." << r.time.month << "." << r.time.year
                         << " Timestamp: " << bytes.toHex();
            continue;
        }
        switch (function) {
        case 9: case 10: case 5: case 12: case 20: case 22:
            // Functions 9 and 12 show a temperature but no second value; 5, 10, 20 and 22 show
            // both. Sensor types 41 and 43 have no temperature curve in any of these functions.
            showTemperature = sensorID != 41 && sensorID != 43;
            if (function != 9 && function != 12)
                showValue2 = true;
            break;
        case 7:
            showTemperature = true;
            break;
        case 8:
            // Here the temperature depends on the device's peripherals and not on the sensor type.
            if (device.kvtPeripherieStatus & OrvaneEnums::KVTPeripherieStatusEnum_Sensor_pH)
                showTemperature = true;
            break;
        default:
            break;
        }
        const QDateTime when = sensorRecordDateTime(r.time);
        // The comparison is with the last kept entry, not with the record before it, so one
        // dropped record does not let the next one out of order through. An empty list has no
        // limit and takes its first accepted record.
        if (!d->sensorHistoryTimes.isEmpty()
            && !(when < QDateTime(d->sensorHistoryDates.last(), d->sensorHistoryTimes.last())))
            continue;
        emitDataToList(uint(r.time.hour), uint(r.time.minute), uint(r.time.second), uint(r.time.day),
            uint(r.time.month), uint(r.time.year), r.value1, r.value2, r.valueT, i);
        d->sensorHistoryTimes.append(when.time());
        d->sensorHistoryDates.append(when.date());
        d->sensorHistoryValue1.append(r.value1);
        d->sensorHistoryValue2.append(r.value2);
        d->sensorHistoryValueT.append(r.valueT);
    }

    // Kept with the series so that showStoredSensorChart can tell when another span has been
    // chosen since.
    d->sensorPlotSpan = d->sensorReadDauer;
    d->sensorPlotShowValue2 = showValue2;
    d->sensorPlotShowTemperature = showTemperature;
    emitSensorChart();
}

// Sends the opened device's chart in a fixed order: sensor details, axes, curve selection with
// titles, then the points. It reads the stored plot lists and changes none of them, so it can run
// again without a new reply.
void Orvane::emitSensorChart(bool withSeries)
{
    // Uses the opened device and not the cursor, because showStoredSensorChart also calls this
    // outside the handling of a reply.
    const int opened = openedDevice();
    const bool deviceValid = indexesDeviceRecord(opened);
    const int slot = d->sensorSteckplatzToRead;
    const bool slotValid = slot >= 0 && slot < DeviceStruct::SensorSlots;
    const DeviceStruct device = deviceValid ? d->deviceSlots.at(opened).record.get() : DeviceStruct();
    const int function = slotValid ? device.sensorFunktion[slot] : 0;
    const int sensorID = slotValid ? device.sensorID[slot] : 0;
    const SensorChartNames names =
        sensorChartNames(function, sensorID, device.kvtPeripherieStatus, d->appLanguage == 1);
    if (deviceValid && slotValid)
        emitSensorDetailParts(opened, slot, names.typeName);

    // An empty series has no extent: no axes and no points.
    SensorChartAxes axes;
    if (!withSeries) {
        // The sensor's own selectors and names, without a curve.
        emit setPlotScreen(false, false, names.axis1Title, names.axis2Title, names.typeName);
        return;
    }
    if (!d->sensorPlotTimes.isEmpty()) {
        axes = sensorChartAxes(d->sensorPlotValue1, d->sensorPlotValue2, d->sensorPlotValueT, function, sensorID,
            names.grid, names.minimumSpan);
        // The lists run from newest to oldest, so last() is the start of the time axis and first()
        // its end.
        emit refreshSensorPlotAxis(d->sensorPlotTimes.last(), d->sensorPlotTimes.first(), int(d->sensorPlotTimes.size()),
            float(axes.bottom1), float(axes.top1), float(axes.v2lo), float(axes.v2hi), float(axes.bottomT),
            float(axes.topT));
    }
    emit setPlotScreen(d->sensorPlotShowValue2, d->sensorPlotShowTemperature, names.axis1Title, names.axis2Title,
        names.typeName);
    // Backwards through the lists, so the curve is drawn from oldest to newest. Point 0 is not
    // sent: with five points the indexes 4, 3, 2, 1 go out, and with a single point only the axes
    // and titles do.
    for (int i = int(d->sensorPlotTimes.size()) - 1; i >= 1; --i) {
        const ChartPoint point{ d->sensorPlotTimes.at(i), d->sensorPlotValue1.at(i), d->sensorPlotValue2.at(i),
                                d->sensorPlotValueT.at(i) };
        // The chosen unit is applied here, at drawing; the stored points are kept without it.
        const PlotValues v = plotValues(point, axes, function, sensorID, d->sensorReadEinheit);
        emit refreshSensorPlot(i, point.time, v.sensor1, v.sensor2, v.sensorT);
    }
}

void Orvane::showStoredSensorChart()
{
    // The stored series belongs to one device (its index follows the list's moves and
    // removals), sensor slot and span; never shown for another.
    // Without it the screen still shows the sensor's own controls and the details the
    // controller holds of it (a read refused for the PIN brings none).
    const int opened = openedDevice();
    // After a change of span the old series stays stored but no longer matches, until the reply
    // for the new span replaces it.
    if (d->sensorHistoryDevice != opened || d->sensorHistorySlot != d->sensorSteckplatzToRead
        || d->sensorPlotSpan != d->sensorReadDauer || d->sensorPlotTimes.isEmpty()) {
        qCDebug(lcReplies) << "no stored sensor chart of device" << opened << "slot" << d->sensorSteckplatzToRead
                 << "span" << d->sensorReadDauer << "- stored: device" << d->sensorHistoryDevice
                 << "slot" << d->sensorHistorySlot << "span"
                 << d->sensorPlotSpan << "points" << d->sensorPlotTimes.size();
        emitSensorChart(false);
        return;
    }
    emitSensorChart();
}

// Turns one reading into a table row and a chart point. A chart point is derived from the one
// before it, so the entries of a series have to come in order, newest first, and the result
// depends on the earlier calls.
void Orvane::emitDataToList(uint hour, uint min, uint sec, uint day, uint month, uint year,
    float sensorvalue1, float sensorvalue2, float sensorvaluet, int index)
{
    const int slot = d->sensorSteckplatzToRead;
    int function = 0;
    int sensorID = 0;
    quint32 peripherie = 0;
    const int opened = openedDevice();
    // Without a device record or a valid slot the row is still made, with function, sensor type
    // and peripherals 0.
    if (indexesDeviceRecord(opened) && slot >= 0 && slot < DeviceStruct::SensorSlots) {
        const DeviceStruct &device = d->deviceSlots.at(opened).record;
        function = device.sensorFunktion[slot];
        sensorID = device.sensorID[slot];
        peripherie = device.kvtPeripherieStatus;
    }
    const SensorRow row = sensorHistoryRow(function, sensorID, peripherie, sensorvalue1, sensorvalue2,
        sensorvaluet);

    const QDateTime entryTime{ QDate(int(year), int(month), int(day)), QTime(int(hour), int(min), int(sec)) };
    ChartPoint last;
    const bool hasLast = !d->sensorPlotTimes.isEmpty();
    if (hasLast)
        last = { d->sensorPlotTimes.last(), d->sensorPlotValue1.last(), d->sensorPlotValue2.last(),
                 d->sensorPlotValueT.last() };
    // The first point of a series has no predecessor and passes a null pointer. The spacing
    // follows from the span being read.
    const ChartPoint point = nextChartPoint(hasLast ? &last : nullptr, entryTime, int(year), row.value1,
        row.value2, row.valueT, chartSpacingSeconds(d->sensorReadDauer));
    // The four lists grow together, one value each per call; emitSensorChart reads them with one
    // common index.
    d->sensorPlotTimes.append(point.time);
    d->sensorPlotValue1.append(point.value1);
    d->sensorPlotValue2.append(point.value2);
    d->sensorPlotValueT.append(point.valueT);

    // The table gets the entry's own time and values, even where nextChartPoint returned something
    // different for the chart.
    emit addSensorDataToList(rowTimeText(hour, min, sec), rowDateText(day, month, year), row.value1Text,
        row.value2Text, row.valueTText, row.value1, row.value2, row.valueT, index);
}

void Orvane::sendSensorDataToHistoryList()
{
    // The stored entries belong to one device and sensor slot; never show them
    // in the table of another.
    if (d->sensorHistoryDevice != openedDevice() || d->sensorHistorySlot != d->sensorSteckplatzToRead) {
        qCDebug(lcReplies) << "stored sensor history belongs to device" << d->sensorHistoryDevice << "slot"
                 << d->sensorHistorySlot << "- not replayed";
        return;
    }
    // Starts at 1 because entry 0 is the reading current at the time of the reply, not a recorded
    // one. Three stored entries give the rows 1 and 2.
    for (int p = 1; p <= MaxSensorRecords && p < d->sensorHistoryTimes.size(); ++p) {
        const QTime t = d->sensorHistoryTimes.at(p);
        // This date hides the member d until the end of the loop body, hence the this->d in its
        // own initializer and below.
        const QDate d = this->d->sensorHistoryDates.at(p);
        emitDataToList(uint(t.hour()), uint(t.minute()), uint(t.second()), uint(d.day()), uint(d.month()),
            uint(d.year()), this->d->sensorHistoryValue1.at(p), this->d->sensorHistoryValue2.at(p), this->d->sensorHistoryValueT.at(p), p);
    }
}

void Orvane::sendChangeSensorReadDauer(int Dauer)
{
    // Runs before the checks, so a refused or unchanged span clears the command buffer as well.
    clearCmdBuffer();
    if (Dauer < 1 || Dauer > 4) {
        qCDebug(lcReplies) << "sensor history span outside 1..4:" << Dauer;
        return;
    }
    if (Dauer == d->sensorReadDauer)
        return;
    // Set before the read starts, since the reply is stored and its points are spaced by this
    // value.
    d->sensorReadDauer = Dauer;
    readDevices();
}

void Orvane::sendChangeSensorReadEinheit(int Einheit)
{
    clearCmdBuffer();
    if (Einheit == d->sensorReadEinheit)
        return;
    // Unlike the span, the unit has no range check here: any value that differs from the current
    // one is taken and starts a new read.
    d->sensorReadEinheit = Einheit;
    readDevices();
}

// The current-sensor record of the screens with the given sensor-type name; part 5
// closes the record and comes last. Works on a copy of the record: the screens'
// handlers run inside the emits and may change the list.
void Orvane::emitSensorDetailParts(int listIndex, int slot, const QString &typeName)
{
    // Neither index is checked here. The caller has to make sure that the list holds the device
    // and that the slot is within SensorSlots, as emitSensorChart does.
    const DeviceStruct device = d->deviceSlots.at(listIndex).record;
    const SensorTexts t = sensortext::sensorTexts(device, slot);
    emit refrehSensorInfoEinzelnTeil1(device.sensorID[slot], device.sensorSettings[slot], typeName, t.strV1,
        t.strV2, t.strVT);
    emit refrehSensorInfoEinzelnTeil2(t.schwelleU, t.schwelleO, t.hysterese, device.sensorName[slot],
        t.temperaturSchwelleU, t.temperaturSchwelleO, t.temperaturHysterese, t.status);
    emit refrehSensorInfoEinzelnTeil3(t.kaliCH1P1, t.kaliCH1K1, t.kaliCH1P2, t.kaliCH1K2);
    emit refrehSensorInfoEinzelnTeil4(t.kaliCH2P1, t.kaliCH2K1, t.kaliCH2P2, t.kaliCH2K2);
    emit refrehSensorInfoEinzelnTeil6(t.schwelleUTemp, t.schwelleOTemp, t.schwelleBisTemp,
        t.temperaturSchwelleUTemp, t.temperaturSchwelleOTemp, t.temperaturSchwelleBisTemp);
    emit refrehSensorInfoEinzelnTeil5(device.sensorKaliDatum[slot], device.sensorOffset1[slot],
        device.sensorOffset2[slot], t.alarmDelay);
}
