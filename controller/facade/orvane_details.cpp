// Device refresh to the screens and the detail signals of the device, filter and
// output screens, alarm recipients, connection settings and the small getters.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "detailtexts.h"
#include "historyparse.h"
#include "sensortext.h"

using namespace detailtexts;

namespace {

// The regulating-sensor field of an output is four bits wide and can hold 0 to 15, so
// getSensorIdSensorOutFunktion needs this bound before it uses the field as a slot number.
constexpr int SensorSlotsWithSensors = 6;   // slots 0..5; 6 is the barometer
constexpr int LidSwitchSlot = 2;
// Both bits are masked out together so that one comparison can tell the plain setting alone from
// the EBF setting, both or neither.
constexpr int LidSwitchMask =
    OrvaneEnums::FilterCtrlSettingsEnum_Deckelschalter | OrvaneEnums::FilterCtrlSettingsEnum_DeckelschalterEBF;

} // namespace

// The device the screens show: the opened one. With none opened (the overviews), the
// device the polling shows, as it follows the polling.
int Orvane::shownDevice() const
{
    // A negative openedDevice() means none is opened. An opened index without a record gives -1
    // and does not fall back to the polled device, so callers must test for a negative result
    // before indexing.
    const int opened = openedDevice();
    const int shown = opened >= 0 ? opened : d->selectedDeviceIndex;
    return indexesDeviceRecord(shown) ? shown : -1;
}

// ---------------------------------------------------------------------------
// Device refresh. The order is fixed: the screens rebuild their sensor rows on
// slot 6, their output rows on output 8 and the output screens on part 11.

void Orvane::SendDeviceStatusToUI(int listIndex)
{
    // Two bounds, because the refresh reads the record and the saved entry at the same index, and
    // there can be more slots than saved devices: with three devices saved, index 3 may have a
    // slot but is still turned away here.
    if (listIndex < 0 || listIndex >= d->deviceSlots.size() || listIndex >= d->deviceSlots.savedCount()) {
        qCDebug(lcCore) << "device refresh for an index outside the lists:" << listIndex;
        return;
    }
    // The getters below tell the opened device: another device's refresh (its reply)
    // would mix its values into the opened device's screens, so it leaves them alone.
    const int opened = openedDevice();
    if (opened >= 0 && listIndex != opened) {
        qCDebug(lcCore) << "device refresh for" << listIndex << "while device" << opened << "is opened";
        return;
    }
    // A copy, so that the parts sent from it here agree with each other even if a directly
    // connected handler changes the slot meanwhile. The getters called in between read the record
    // again themselves.
    const DeviceStruct device = d->deviceSlots.at(listIndex).record;

    if (device.readOnly)
        emit roRequest();
    else
        emit nroRequest();

    // The texts of all slots are made before the first signal goes out. They are used twice, for
    // the rows of the single slots and for the summary in refreshSensorInfo at the end.
    SensorTexts texts[DeviceStruct::SensorSlots];
    for (int s = 0; s < DeviceStruct::SensorSlots; ++s)
        texts[s] = sensortext::sensorTexts(device, s);

    // The getters take no index and find their device through shownDevice(). With a device opened,
    // the check above has made sure that this is listIndex.
    getDeviceInfos();

    for (int s = 0; s < DeviceStruct::SensorSlots; ++s) {
        const SensorTexts &t = texts[s];
        emit refreshSensorInfoListEinzelnWerte(t.strV1, t.strV2, t.strVT, s);
        emit refreshSensorInfoListEinzelnSchwellen(t.schwelleU, t.schwelleO, t.hysterese, s);
        // A filter without a sensor in slot 2 shows its lid switch there, unless
        // only the plain lid-switch setting is chosen.
        const bool lidSwitch = s == LidSwitchSlot && device.sensorID[s] == 0
            && (device.filterSettings1 & LidSwitchMask) != OrvaneEnums::FilterCtrlSettingsEnum_Deckelschalter;
        // With sensorID 0 in slot 2, the lid switch is shown for the EBF bit alone, for both bits
        // and for neither; the plain bit alone takes the other branch and sends the empty slot as
        // it is.
        if (lidSwitch) {
            // The status bit means open while the screens get 1 for closed, so the bit is
            // inverted: set gives 0, clear gives 1.
            const int lidClosed = (device.filterStatus & OrvaneEnums::FilterStatusEnum_DeckelOffen) ? 0 : 1;
            emit refreshSensorInfoListEinzelnStatus(OrvaneEnums::SensorIDEnum_Deckelschalter, lidClosed,
                device.sensorName[s], s);
        } else {
            // Slots without a sensor are sent too, with ID 0. Leaving them out could drop slot 6,
            // on which the screens rebuild their rows.
            emit refreshSensorInfoListEinzelnStatus(device.sensorID[s], int(device.sensorStatus[s]),
                device.sensorName[s], s);
        }
    }

    getDeviceAktorInfos();
    getFilterInfos();

    // sensorSteckplatzToRead serves as an output number here and as a sensor slot further down, so
    // each use checks it against its own limit. The value 8 is a valid output but no sensor slot.
    if (d->sensorSteckplatzToRead >= 0 && d->sensorSteckplatzToRead < DeviceStruct::OutputSlots) {
        // The sensor ID goes out before the parts because the output screens rebuild on part 11
        // and would otherwise do so with the previous ID. This call needs an opened device;
        // without one it logs and sends nothing, while the parts still follow.
        getSensorIdSensorOutFunktion();
        emitAktorInfoWindowParts(device, d->sensorSteckplatzToRead);
    }

    getFilterInfo();

    // The sensor window's rows of its sensor, as the record now holds them (a change the
    // device did not take shows the device's value again).
    const int sensorSlot = d->sensorSteckplatzToRead;
    if (d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow && listIndex == d->selectedDeviceIndex
        && sensorSlot >= 0 && sensorSlot < DeviceStruct::SensorSlots) {
        const historyparse::SensorChartNames names = historyparse::sensorChartNames(device.sensorFunktion[sensorSlot],
            device.sensorID[sensorSlot], device.kvtPeripherieStatus, d->appLanguage == 1);
        emitSensorDetailParts(listIndex, sensorSlot, names.typeName);
    }

    // Carries the first value of slots 0 to 5; the barometer in slot 6 reaches the screens through
    // the slot signals above alone.
    emit refreshSensorInfo(d->deviceSlots.at(listIndex).entry.ipaddress, texts[0].strV1, texts[1].strV1,
        texts[2].strV1, texts[3].strV1, texts[4].strV1, texts[5].strV1);
    emit refreshHistoryList();
}

void Orvane::refrehsDeviceOverview()
{
    // shownDevice() vouches for a record but not for a saved entry, which SendDeviceStatusToUI
    // needs as well, hence the second check.
    const int device = shownDevice();
    if (indexesSavedDevice(device))
        SendDeviceStatusToUI(device);
}

void Orvane::emit_refreshFilterScreenData(QString ipAddress)
{
    // The argument is looked up as a device name, whatever the parameter is called. An unknown
    // name sends nothing, and neither does a device other than the opened one.
    const int index = getIndexOfDeviceName(ipAddress);
    if (index >= 0 && index < d->deviceSlots.size())
        SendDeviceStatusToUI(index);
}

// ---------------------------------------------------------------------------
// Device and filter information

void Orvane::getDeviceInfos()
{
    const int device = shownDevice();
    if (device < 0)
        return;
    // From here on the local d hides the member pointer d, so the private data has to be reached
    // as this->d, even within this declaration. The other getters with a local d follow the same
    // pattern.
    const DeviceStruct d = this->d->deviceSlots.at(device).record;
    const quint32 peripherals = d.kvtPeripherieStatus;

    emit refreshDeviceInfoEinzelnStatus_1(d.sno, d.fw, d.deviceType, int(d.kvtStatus), int(d.kvtHwStatus));
    emit refreshDeviceInfoEinzelnStatus_2(int(d.kvtPeripherieStatus), int(d.kvtSettings1), int(d.filterStatus),
        int(d.pegelStatus));
    emit refreshDeviceInfoEinzelnFilterStatus_1(d.letzteReinigung,
        levelText(d.vorkammerLevel, peripherals & PrechamberLevelBit),
        levelText(d.filterLevel, peripherals & FilterLevelBit), levelText(d.teichLevel, peripherals & PondLevelBit));
    emit refreshDeviceInfoEinzelnFilterStatus_2(d.deviceTimestamp, d.betriebsstunden, d.reinigungenGesamt,
        d.reinigungenSeitWartung, d.wartungsDatum);
    emit refreshDeviceInfoEinzelnAlarmInfos(d.alarmEmail[0], d.alarmEmail[1], d.alarmEmail[2], d.alarmPushName[0],
        d.alarmPushName[1], d.alarmPushName[2]);
    // The device state is kept in the slot beside the record, so it is not part of the copy taken
    // above.
    const int deviceState = this->d->deviceSlots.at(device).deviceStatus;
    // 1440 and 10080 are the minutes in the two spans: 24 * 60 and 168 * 60.
    emit refreshDeviceInfoEinzelnFilterStats(cleaningStatsText(d.reinigungenIn24h, 1440),
        cleaningStatsText(d.reinigungenIn168h, 10080), dryRun24hText(d.trockenlaufIn24h),
        dryRun168hText(d.trockenlaufIn168h), deviceState, d.filterSettings1, d.filterSettings2);
    // The output values for this window come from output index 1, the second output, and from no
    // other.
    emit refreshQuellmoorControlWindow(d.filterSettings1, int(d.kvtSettings1), int(d.kvtStatus),
        int(d.aktorStatus[1]), d.aktorEinschaltzeit[1], d.aktorZeitinfo[1]);
}

void Orvane::getDeviceSettings()
{
    // SendDeviceStatusToUI does not send these settings, so a screen that shows them has to ask
    // for them here.
    const int device = shownDevice();
    if (device < 0)
        return;
    const DeviceStruct d = this->d->deviceSlots.at(device).record;
    emit refreshDeviceInfoWindow(int(d.kvtSettings1), d.alarmIntervall, d.alarmIntervallSensorReinigen,
        d.alarmTestUhrzeit);
}

void Orvane::getFilterInfos()
{
    const int device = shownDevice();
    if (device < 0)
        return;
    const DeviceStruct d = this->d->deviceSlots.at(device).record;
    emit refreshFilterInfoWindow1(d.filterSettings1, d.filterSettings2, d.reinigungsdauer, d.vorreinigungsdauer,
        d.nachreinigungsdauer, d.reinigungsintervall, d.zwangsreinigung, d.intensivreinigung,
        d.intensivreinigungDauer, d.intensivreinigungSpeed, d.rinnenSpIntervall);
    emit refreshFilterInfoWindow2(d.motorgeschwindigkeit, d.spuelpegel, d.zwangspuelpegel, d.notauspegel,
        d.trockenlaufpegelGepumpt, d.alarmWartungsIntervall, d.alarmErhoehteReinigungen,
        d.alarmNiedrigeReinigungen, d.ecodauer);
}

void Orvane::getFilterInfo()
{
    const int device = shownDevice();
    // Stricter than the check in getFilterInfos, because the signal also carries the address from
    // the saved entry.
    if (!indexesSavedDevice(device))
        return;
    const DeviceStruct d = this->d->deviceSlots.at(device).record;
    const quint32 peripherals = d.kvtPeripherieStatus;
    emit refreshFilterInfo(this->d->deviceSlots.at(device).entry.ipaddress,
        levelText(d.vorkammerLevel, peripherals & PrechamberLevelBit),
        levelText(d.filterLevel, peripherals & FilterLevelBit), levelText(d.teichLevel, peripherals & PondLevelBit),
        d.letzteReinigung, filterTemperatureText(d));
}

// ---------------------------------------------------------------------------
// Outputs

void Orvane::getDeviceAktorInfos()
{
    const int device = shownDevice();
    if (device < 0)
        return;
    const DeviceStruct d = this->d->deviceSlots.at(device).record;
    // The status of all nine outputs goes first in one signal; the loop then sends the details
    // output by output, with the index as the last argument.
    emit refreshDeviceAktorenStatus(int(d.aktorStatus[0]), int(d.aktorStatus[1]), int(d.aktorStatus[2]),
        int(d.aktorStatus[3]), int(d.aktorStatus[4]), int(d.aktorStatus[5]), int(d.aktorStatus[6]),
        int(d.aktorStatus[7]), int(d.aktorStatus[8]));
    // Output 8 closes the group: the device window rebuilds its rows on it.
    for (int i = 0; i < DeviceStruct::OutputSlots; ++i) {
        emit refreshDeviceAktorInfoEinzelnStatus(int(d.aktorSettings1[i]), int(d.aktorSettings2[i]),
            int(d.aktorStatus[i]), i);
        emit refreshDeviceAktorInfoEinzelnInfos1(d.aktorZeitinfo[i], d.aktorEinschaltzeit[i],
            d.aktorRegelungEinText[i], d.aktorRegelungAusText[i], d.aktorName[i], d.aktorStundenzaehlerText[i], i);
        emit refreshDeviceAktorInfoEinzelnInfos2(d.aktorRegelungDauerText[i], d.aktorRegelungPauseText[i],
            d.aktorIntervallPauseText[i], d.aktorIntervallDauerText[i], d.aktorStartzeitText[i],
            d.aktorStopzeitText[i], d.aktorAusgangssignalText[i], i);
    }
}

void Orvane::getAktorInfos()
{
    const int device = shownDevice();
    // Here sensorSteckplatzToRead is an output number. With an invalid one, or no device to show,
    // nothing is sent and the window keeps what it has.
    if (d->sensorSteckplatzToRead < 0 || d->sensorSteckplatzToRead >= DeviceStruct::OutputSlots || device < 0)
        return;
    getSensorIdSensorOutFunktion();
    emitAktorInfoWindowParts(d->deviceSlots.at(device).record, d->sensorSteckplatzToRead);
}

// Parts 0 to 11 of one output; part 11 closes the record.
void Orvane::emitAktorInfoWindowParts(const DeviceStruct &d, int s)
{
    // s indexes the arrays unchecked, so callers must have tested it against OutputSlots. Apart
    // from part 9 the parts do not say which output they belong to, so the sequence has to run
    // through for one output before another is sent.
    emit refreshAktorInfoWindowTeil0(int(d.aktorSettings1[s]), int(d.aktorSettings2[s]), int(d.aktorStatus[s]),
        d.aktorZeitinfo[s], d.aktorEinschaltzeit[s]);
    emit refreshAktorInfoWindowTeil1(d.aktorRegelungEinText[s], d.aktorRegelungAusText[s],
        d.aktorRegelungEin2Text[s], d.aktorRegelungAus2Text[s], d.aktorStartzeitText[s], d.aktorStopzeitText[s]);
    emit refreshAktorInfoWindowTeil2(d.aktorIntervallDauerText[s], d.aktorIntervallPauseText[s],
        d.aktorRegelungDauerText[s], d.aktorRegelungPauseText[s], d.aktorAusgangssignalText[s],
        d.aktorAusgangAuspegelText[s], d.aktorName[s]);
    emit refreshAktorInfoWindowTeil3(d.aktorVorlaufzeitText[s], d.aktorNachlaufzeitText[s],
        d.aktorRampendauerText[s], d.aktorKalipunkt1Text[s], d.aktorKalipunkt2Text[s]);
    emit refreshAktorInfoWindowTeil4(int(d.aktorGPReg1[s]), int(d.aktorGPReg2[s]), int(d.aktorGPReg3[s]),
        int(d.aktorGPReg4[s]), d.aktorStundenzaehlerText[s], int(d.aktorGPVariable1[s]));
    emit refreshAktorInfoWindowTeil5(d.aktorMultiStartText[s][0], d.aktorMultiStartText[s][1],
        d.aktorMultiStartText[s][2], d.aktorMultiStartText[s][3]);
    emit refreshAktorInfoWindowTeil6(d.aktorMultiStopText[s][0], d.aktorMultiStopText[s][1],
        d.aktorMultiStopText[s][2], d.aktorMultiStopText[s][3]);
    emit refreshAktorInfoWindowTeil7(d.aktorMultiDauerText[s][0], d.aktorMultiDauerText[s][1],
        d.aktorMultiDauerText[s][2], d.aktorMultiDauerText[s][3]);
    emit refreshAktorInfoWindowTeil8(d.aktorMultiPauseText[s][0], d.aktorMultiPauseText[s][1],
        d.aktorMultiPauseText[s][2], d.aktorMultiPauseText[s][3]);
    emit refreshAktorInfoWindowTeil9(d.aktorStatistikDauer[s], d.aktorStatistikEinschaltdauerText[s],
        d.aktorAusgangMaxpegelText[s], s);
    emit refreshAktorInfoWindowTeil10(d.aktorAlarmDelayText[s], d.aktorStatistikEinheitText[s],
        d.aktorStatistikFaktorText[s], d.aktorStatistikUmrechnungGesamt[s], d.aktorStatistikUmrechnungXTage[s]);
    emit refreshAktorInfoWindowTeil11(int(d.aktorSettings3[s]), d.aktorWeekdays[s],
        int(d.aktorAlarmKoppelSteckplaetze[s]));
}

// ---------------------------------------------------------------------------
// Alarm recipients, connection settings, regulating sensor

void Orvane::updateDeviceAlarmSettings(QString ipaddress)
{
    const int index = getIndexOfDeviceName(ipaddress);
    if (index < 0 || index >= d->deviceSlots.size())
        return;
    // Starting a running timer again sets it back, so the next timeout comes a full 60 seconds
    // after this call. The line must stay above the local d, which hides the member pointer.
    d->refreshTimer.start(60000);
    const DeviceStruct d = this->d->deviceSlots.at(index).record;
    emit updateDeviceAlarmSettingsMailsSignal(d.alarmEmail[0], d.alarmEmail[1], d.alarmEmail[2]);
    emit updateDeviceAlarmSettingsMobileSignal(d.alarmPushName[0], d.alarmPushName[1], d.alarmPushName[2],
        d.alarmPushName[3], d.alarmPushName[4], d.alarmPushName[5]);
}

void Orvane::showDeviceConnectionSettings(QString ipaddress)
{
    const int index = getIndexOfDeviceName(ipaddress);
    // The limit is the number of saved devices, not of slots, since a slot beyond the list has no
    // connection settings to show.
    if (index < 0 || index >= d->deviceSlots.savedCount())
        return;
    const DeviceConnEntry e = d->deviceSlots.at(index).entry;
    // unopenedPin is not sent along. If the edit comes back with an empty PIN, addDeviceToSettings
    // keeps the unopened one.
    emit sendDeviceConnectionSettings(e.ipaddress, e.name, e.dyndnsAddress, e.port, e.pin);
}

void Orvane::getSensorIdSensorOutFunktion()
{
    // Asks for the opened device and not for shownDevice(), so on the overviews this ends in the
    // log line below instead of following the polling.
    const int device = openedDevice();
    if (!indexesDeviceRecord(device) || d->sensorSteckplatzToRead < 0
        || d->sensorSteckplatzToRead >= DeviceStruct::OutputSlots) {
        qCDebug(lcCore) << "regulating sensor asked for device" << device << "output" << d->sensorSteckplatzToRead;
        return;
    }
    const DeviceStruct &d = this->d->deviceSlots.at(device).record;
    // Bits 20 to 23 hold the slot of the regulating sensor: 0x00300000 shifted right by 20 and
    // masked with 0xF gives 3, so sensorID[3] is sent.
    const int k = int((d.aktorSettings1[this->d->sensorSteckplatzToRead] >> 20) & 0xF);
    // Values 6 to 15 name no sensor slot and give 0, the same ID an empty slot has, so receivers
    // cannot tell the two cases apart.
    emit sensorOutSensorIDSignal(k < SensorSlotsWithSensors ? d.sensorID[k] : 0);
}

// ---------------------------------------------------------------------------
// Single-value getters of the legacy single-device members

Sensoren_Struct Orvane::GetSensor(int SensorSteckplatz)
{
    // A slot outside 0 to 5 gives the values of slot 0, not an empty result, so the caller cannot
    // see that its index was wrong. The barometer's slot 6 is outside as well.
    return d->sensors[SensorSteckplatz >= 0 && SensorSteckplatz < 6 ? SensorSteckplatz : 0];
}

// This getter and those after it read members kept beside deviceSlots, so neither the opened nor
// the polled device index plays a part in them.
int Orvane::GetSerialNumber() { return d->serialNo; }

int Orvane::GetFilterLevel() { return d->filterLevelSingle; }

int Orvane::GetPondLevel() { return d->pondLevelSingle; }

QString Orvane::GetLastCleaning() { return d->lastCleaning; }

void Orvane::GetHistoryEntry(int Entry, QString *Zeit, QString *EintragString, int *Eintrag, int *Payload)
{
    // Outside 0 to 9 the function returns without writing, so the caller's variables keep their
    // values and should be initialised beforehand.
    if (Entry < 0 || Entry >= 10)
        return;
    // Each target may be null, which lets a caller ask for just the fields it wants.
    if (Zeit)
        *Zeit = d->historyTimes[Entry];
    if (Eintrag)
        *Eintrag = d->historyCodes[Entry];
    if (Payload)
        *Payload = d->historyPayloads[Entry];
    if (EintragString)
        *EintragString = d->historyTexts[Entry];
}

QString Orvane::GetEmailAddy(int Index)
{
    // The empty string returned here looks the same as an address that is not set; the log line is
    // what tells them apart.
    if (Index < 0 || Index >= 3) {
        qCDebug(lcCore) << "e-mail address index outside 0..2:" << Index;
        return QString();
    }
    return d->emailAddresses[Index];
}

QString Orvane::GetMobile(int Index)
{
    // Just three receivers can be read here, while updateDeviceAlarmSettings sends six push names
    // from the device record.
    if (Index < 0 || Index >= 3) {
        qCDebug(lcCore) << "push receiver index outside 0..2:" << Index;
        return QString();
    }
    return d->mobileNames[Index];
}
