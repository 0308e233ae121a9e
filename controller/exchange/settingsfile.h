#ifndef ORVANE_SETTINGSFILE_H
#define ORVANE_SETTINGSFILE_H

// The device settings file: every user-changeable setting of one device as flat
// top-level keys of an INI file (names, output parameters, multi-phase intervals,
// timer tables, sensor thresholds, filter parameters, alarm intervals, the
// controller settings word). This file holds the key list in its write order and
// the import order as data: the list of register-writer calls (slot name and
// arguments) that loading a file into a device makes.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

struct DeviceStruct;

namespace settingsfile {

// File extension of a device type (".orvaneZenta" ...); empty for an unknown type.
QString extensionForType(int deviceType);
// The seven extensions, for listing the settings folder.
QStringList allExtensions();

// Every key and value of a record, in write order: per output the 27 plain keys,
// the 16 multi-phase keys and the 32 timer-table keys, then the 24 device keys,
// then per sensor slot the 11 sensor keys (765 in all). Integers are the record's
// 32-bit fields as signed values, names are texts, timer-table entries are times.
QList<QPair<QString, QVariant>> exportEntries(const DeviceStruct &device);

// How many sensor and output slots an import writes into a device of this type.
struct SlotCounts
{
    int sensors = 6;
    int outputs = 9;
};
SlotCounts importSlotCounts(int deviceType);

// One writer call of an import: `slot` is the sensor or output slot that is selected
// before the call (-1: device-wide, the selection stays), `writer` the name of the
// controller's writer slot and `args` its arguments (int or QString).
struct WriterCall
{
    int slot = -1;
    QByteArray writer;
    QVariantList args;
    bool operator==(const WriterCall &o) const
    {
        return slot == o.slot && writer == o.writer && args == o.args;
    }
};

// The sensor and output names of a file that cannot be sent to a device (a "$", a
// control, format or separator character: inputcheck::nameTextRefusal), by slot, in
// the slots an import writes for the target's type. The device reported them so, and
// the export wrote them as it reported them; the import leaves them out (the device
// keeps the name it has) and sends every other setting of the file.
struct LeftOutNames
{
    QList<int> sensorSlots;
    QList<int> outputSlots;
    bool isEmpty() const { return sensorSlots.isEmpty() && outputSlots.isEmpty(); }
};
LeftOutNames unsendableNames(const QVariantMap &file, const DeviceStruct &target);

// The writer calls that load `file` (key -> value as read from the INI file) into the
// device whose current record is `target`, in the device's order of registers.
// Timer-table entries whose start or duration is no valid time are left out (the
// device keeps its entry), and so are the names of unsendableNames. Switch points of a pH-regulated output are stored in the
// file as the device holds them; they are handed to the writer in the writer's unit
// (a tenth), so that the register receives the stored value again.
QList<WriterCall> importCalls(const QVariantMap &file, const DeviceStruct &target);

// Whether `file` reads as a whole settings file for a device of the target's type,
// before anything is sent: an empty text when it does, otherwise the reason code of
// inputcheck. Every key that an export writes for the slots the import reads must
// be there ("incomplete"), except what an older file may lack: "KVT_Settings1"
// (the device's word is kept) and the timer-table times, but only all of them (the
// device keeps its table); a file with part of the timer table was cut
// ("incomplete"). Every integer the import sends must be a decimal number
// ("notANumber") that fits the register field it is written to ("outOfRange": an
// unsigned field of n bits takes 0 to 2^n - 1; a field the device reports signed,
// and a 32-bit word, takes -2^(n-1) to 2^n - 1, the signed form the export writes
// included). Names do not refuse a file: the import leaves out those it cannot send.
QString importRefusal(const QVariantMap &file, const DeviceStruct &target);

} // namespace settingsfile

#endif // ORVANE_SETTINGSFILE_H
