// A saved, enabled device entry on this machine, for the tests and benchmarks that poll
// the simulator.
#pragma once

#include <QString>

#include "records.h"

inline DeviceConnEntry loopbackDevice(const QString &name, quint16 port,
                                      const QString &pin = QStringLiteral("1234"))
{
    DeviceConnEntry e;
    e.name = name;
    e.ipaddress = QStringLiteral("127.0.0.1");
    e.port = QString::number(port);
    e.pin = pin;
    e.deviceIsActive = 1;
    return e;
}
