// A cached device record for the register-writer tests: a distinct value in
// every field the register packing reads, so a field taken from the wrong
// place shows in the expected bytes.
#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>

#include "records.h"

// Calls a slot by name with the given arguments, as the screens do.
inline bool callSlot(QObject *object, const QByteArray &name, QVariantList args)
{
    // Looks the slot up through the meta-object, so a wrong name or argument count shows as false
    // at run time, not as a build error. Check the result in each test.
    const QMetaObject *mo = object->metaObject();
    // Counting from 0 includes the methods inherited from the base classes.
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        // The first match by name and count decides; parameter types are not compared, so a second
        // overload with the same count is not tried. A slot with default arguments also appears
        // with fewer parameters, so those may be left out.
        if (m.name() != name || m.parameterCount() != args.size())
            continue;
        // Room for six arguments, so callers must not pass more. Entries left unset count as no
        // argument in invoke.
        QGenericArgument a[6];
        for (int k = 0; k < args.size(); ++k) {
            // Converts the local copy in place, because invoke needs the exact parameter type: an
            // int 5 for a QString parameter becomes "5". A value that cannot be converted ends the
            // call before the slot runs.
            if (!args[k].convert(QMetaType(m.parameterType(k))))
                return false;
            // Holds only pointers into args, which must therefore stay unchanged until invoke
            // returns.
            a[k] = QGenericArgument(args[k].typeName(), args[k].constData());
        }
        // The direct connection runs the slot within this call, while args still exists. The bool
        // tells whether the call was made, not what the slot returned.
        return m.invoke(object, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    return false;
}

// Saved devices "dev0", "dev1", ... on 127.0.0.1 with the given enabled flags.
inline QList<DeviceConnEntry> savedDevices(const QList<int> &enabled)
{
    // The position gives the name: flags {1, 0, 1} make dev0 and dev2 enabled and dev1 disabled.
    // An empty list gives no devices.
    QList<DeviceConnEntry> list;
    for (int i = 0; i < enabled.size(); ++i) {
        DeviceConnEntry e;
        e.name = QStringLiteral("dev%1").arg(i);
        e.ipaddress = QStringLiteral("127.0.0.1");
        e.port = QStringLiteral("1");
        e.pin = QStringLiteral("1234");
        e.deviceIsActive = enabled.at(i);
        list.append(e);
    }
    return list;
}

// A cached record with a distinct value in every field the packers read.
inline DeviceStruct packingRecord()
{
    DeviceStruct d;
    d.fw = 160;
    d.alarmIntervall = 60;
    d.alarmIntervallSensorReinigen = 14;
    // 1813, with 7 in the high byte and 21 in the low byte, so swapped bytes show.
    d.alarmTestUhrzeit = 7 * 256 + 21;
    d.kvtSettings1 = 0x80000011u;
    d.filterSettings1 = 0x22;
    d.reinigungsdauer = 20;
    // 300 is 0x12C, so the low byte is 0x2C, or 44.
    d.vorreinigungsdauer = 300;   // only its low byte fits the register
    d.nachreinigungsdauer = 10;
    d.reinigungsintervall = 600;
    d.zwangsreinigung = 45;
    d.intensivreinigung = 3;
    d.intensivreinigungDauer = 30;
    d.intensivreinigungSpeed = 90;
    d.motorgeschwindigkeit = 80;
    d.ecodauer = 30;
    d.rinnenSpIntervall = 5;
    d.nullpunktVorkammer = -2;
    d.nullpunktFilter = 5;
    // Too large for a signed byte; its low 16 bits are 0xFED4.
    d.nullpunktTeich = -300;
    d.spuelpegel = 12;
    d.zwangspuelpegel = 34;
    d.notauspegel = 56;
    d.trockenlaufpegelGepumpt = 78;
    d.alarmNiedrigeReinigungen = 120;
    d.alarmWartungsIntervall = 300;
    d.alarmErhoehteReinigungen = 20;

    // Deliberately not in rising order, so a delay taken from the wrong slot is not hidden by a
    // regular step.
    const int delays[6] = {10, 20, 30, 60, 50, 40};
    for (int s = 0; s < 6; ++s) {
        d.sensorHysterese[s] = 5 + 2 * s;          // 5, 7, 9, 11, 13, 15
        // Slot 1 gets a negative threshold, the others 100 and 102 to 105, so sign handling is
        // covered as well.
        d.sensorSchwelleU[s] = s == 1 ? -50 : 100 + s;
        d.sensorSchwelleO[s] = 200 + s;
        d.sensorOffset1[s] = s + 1;
        d.sensorOffset2[s] = -(s + 1);
        d.sensorSettings[s] = 0x10 + s;
        d.sensorTemperaturSchwelleU[s] = 50 + s;
        d.sensorTemperaturSchwelleO[s] = 300;
        d.sensorTemperaturHysterese[s] = 20 + s;
        d.sensorAlarmDelay[s] = delays[s];
    }
    // Has to follow the loop, which gave this slot 51.
    d.sensorTemperaturSchwelleU[1] = -50;

    for (int s = 0; s < 9; ++s) {
        d.aktorSettings1[s] = 6;
        // The one field in this loop that differs by output: 0x100 for output 0 up to 0x108 for
        // output 8.
        d.aktorSettings2[s] = 0x100u + s;
        d.aktorSettings3[s] = 0x7Fu;
        d.aktorStartzeit[s] = 390;
        d.aktorStopzeit[s] = 1080;
        d.aktorRegelungPause[s] = 90;
        d.aktorRegelungDauer[s] = 3600;
        d.aktorRegelungEin[s] = -5;
        d.aktorRegelungAus[s] = 20;
        d.aktorIntervallPause[s] = 8237;
        d.aktorIntervallDauer[s] = 600;
        d.aktorStatistikDauer[s] = 7;
        d.aktorAusgangMaxpegel[s] = 80;
        d.aktorStatistikFaktor[s] = 125;
        d.aktorStatistikEinheit[s] = 2;
        d.aktorVorlaufzeit[s] = 30;
        d.aktorNachlaufzeit[s] = 65;
        d.aktorAusgangssignal[s] = 75;
        d.aktorRampendauer[s] = 300;
        d.aktorAusgangAuspegel[s] = 10;
        d.aktorKalipunkt1[s] = 12;
        d.aktorKalipunkt2[s] = 25;
        d.aktorAlarmDelay[s] = 30;
        d.aktorAlarmKoppelSteckplaetze[s] = 5;
        d.aktorGPReg1[s] = 0x0a0a0a0au;
        d.aktorGPReg2[s] = 0x0b0b0b0bu;
        d.aktorGPReg3[s] = 0x0c0c0c0cu;
        d.aktorGPReg4[s] = 0x000a0a0au;
        for (int p = 0; p < 4; ++p) {
            // The four periods start at 30, 90, 150 and 210 and stop 15 later, so they never
            // overlap.
            d.aktorMultiStart[s][p] = 60 * p + 30;
            d.aktorMultiStop[s][p] = 60 * p + 45;
            d.aktorMultiPause[s][p] = 8232;
            d.aktorMultiDauer[s][p] = 120;
        }
    }
    // Output 3 regulates pH (sensor regulation, parameter 3 in bits 16-19).
    d.aktorSettings1[3] = 0x00030004u;
    // Replaces the -5 and 20 that the loop wrote for this output, so these lines must stay below
    // it.
    d.aktorRegelungEin[3] = 72;
    d.aktorRegelungAus[3] = 75;
    return d;
}

