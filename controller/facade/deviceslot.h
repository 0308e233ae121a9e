// Everything the controller keeps about one device, in one record, and the list of
// device slots. A slot moves or leaves as a whole when the device list is reordered
// or a device removed, so no part of a device can stay behind at the old index.
#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>
#include <new>
#include <utility>

#include "overviewrow.h"
#include "pendingchanges.h"
#include "records.h"

// The inputs of the overview row last shown for a device.
struct ShownOverviewRow
{
    bool shown = false;
    overviewrow::RowInputs inputs;
};

// A device slot's record, built when it is first written. Until then the slot reads as
// a fresh slot's record, one shared by every slot: a record is 14 KB, so the 200 slots of
// a start touch no record memory before their devices answer. Reads never build it.
class SlotRecord
{
public:
    SlotRecord() = default;
    SlotRecord(const SlotRecord &other)
        : m_record(other.m_record ? std::make_unique<DeviceStruct>(*other.m_record) : nullptr) {}
    SlotRecord(SlotRecord &&) noexcept = default;
    SlotRecord &operator=(const SlotRecord &other)
    {
        if (this != &other)
            m_record = other.m_record ? std::make_unique<DeviceStruct>(*other.m_record) : nullptr;
        return *this;
    }
    SlotRecord &operator=(SlotRecord &&) noexcept = default;
    SlotRecord &operator=(const DeviceStruct &record)
    {
        edit() = record;
        return *this;
    }

    const DeviceStruct &get() const { return m_record ? *m_record : fresh(); }
    operator const DeviceStruct &() const { return get(); }
    const DeviceStruct *operator->() const { return &get(); }
    // The record to write to, built from a fresh one the first time.
    DeviceStruct &edit()
    {
        if (!m_record)
            m_record = std::make_unique<DeviceStruct>(fresh());
        return *m_record;
    }
    // Sets one field; a record not built yet is built only when the value differs.
    template <typename T, typename V>
    void set(T DeviceStruct::*field, const V &value)
    {
        if (m_record || !(fresh().*field == value))
            edit().*field = value;
    }
    bool built() const { return m_record != nullptr; }

private:
    static const DeviceStruct &fresh()
    {
        static const DeviceStruct record = newDeviceSlotRecord();
        return record;
    }

    std::unique_ptr<DeviceStruct> m_record;
};

struct DeviceSlot
{
    // Given when the slot is created and never given again in this run: it names the
    // device across reorders, whatever its index.
    quint64 id = 0;
    // The saved entry; meaningful for the slots below DeviceSlotList::savedCount().
    DeviceConnEntry entry;
    SlotRecord record;
    DeviceHistoryStruct history;
    int serialNumber = 0;
    int pinStatus = 0;
    int useDynDns = 1;
    int deviceStatus = 0;
    int wlanStatus = 0;
    // The polling has contacted the device in this run (or given it up unasked, for a
    // stored PIN or port it cannot send): until then a row that the cycle has passed is
    // a device not asked yet, not one that failed.
    bool asked = false;
    // The write address of the device's measurement log from its last state reply;
    // -1 before one reported it. A read-out takes its range from here.
    int logWriteAddress = -1;
    // The device's state reply, and its extra-state reply, filled the record in this run
    // (statereply::settingsRead): until then the record holds no settings the device gave.
    bool stateRead = false;
    bool extraStateRead = false;
    ShownOverviewRow shownRow;
    // The changes sent to the device and not confirmed yet, with the device's values
    // (made when the first one is sent: a record is large).
    std::shared_ptr<pendingchanges::Pending> pending;
};

// The device slots, indexed like the saved device list: slot i holds saved device i
// for i < savedCount(); the slots after them wait for devices still to come. There are
// always at least as many slots as saved devices.
class DeviceSlotList
{
public:
    int size() const { return int(m_slots.size()); }
    bool contains(int index) const { return index >= 0 && index < size(); }
    DeviceSlot &operator[](int index) { return m_slots[index]; }
    const DeviceSlot &at(int index) const { return m_slots.at(index); }
    QList<DeviceSlot>::iterator begin() { return m_slots.begin(); }
    QList<DeviceSlot>::iterator end() { return m_slots.end(); }
    QList<DeviceSlot>::const_iterator begin() const { return m_slots.cbegin(); }
    QList<DeviceSlot>::const_iterator end() const { return m_slots.cend(); }

    // `count` fresh slots (at least one per saved device); the saved entries stay. The
    // slots start anew in place: the records are large, so no second list is built.
    void recreate(int count)
    {
        const int keep = qMax(count, m_savedCount);
        while (size() > keep)
            m_slots.removeLast();
        for (DeviceSlot &slot : m_slots) {
            DeviceConnEntry entry = std::move(slot.entry);
            slot.~DeviceSlot();
            new (&slot) DeviceSlot;
            startSlot(slot);
            slot.entry = std::move(entry);
        }
        growTo(keep);
    }
    // Appends fresh slots up to `count`; the records are large, so the list is sized once.
    void growTo(int count)
    {
        if (count <= size())
            return;
        m_slots.reserve(count);
        while (size() < count)
            startSlot(m_slots.emplaceBack());
    }

    // Moves the whole device at `a` to `b` and the one at `b` to `a`.
    void swapItemsAt(int a, int b)
    {
        if (contains(a) && contains(b))
            m_slots.swapItemsAt(a, b);
    }
    // The device at `index` leaves: the slots after it move up, the slot count stays and
    // the freed last slot starts as a new slot does.
    void removeDevice(int index)
    {
        if (!contains(index))
            return;
        m_slots.removeAt(index);
        startSlot(m_slots.emplaceBack());
        if (index < m_savedCount)
            --m_savedCount;
    }

    // ---- The saved device list ----
    int savedCount() const { return m_savedCount; }
    bool hasSaved(int index) const { return index >= 0 && index < m_savedCount; }
    const DeviceConnEntry &entry(int index) const { return m_slots.at(index).entry; }
    DeviceConnEntry &entry(int index) { return m_slots[index].entry; }
    QList<DeviceConnEntry> savedEntries() const
    {
        QList<DeviceConnEntry> list;
        list.reserve(m_savedCount);
        for (int i = 0; i < m_savedCount; ++i)
            list.append(m_slots.at(i).entry);
        return list;
    }
    // The saved list becomes `list`, entry by entry into the slots in order; the
    // records stay with their slots, as they stay with their index on a re-read.
    void setSavedEntries(const QList<DeviceConnEntry> &list)
    {
        growTo(int(list.size()));
        for (int i = 0; i < size(); ++i)
            m_slots[i].entry = i < list.size() ? list.at(i) : DeviceConnEntry();
        m_savedCount = int(list.size());
    }
    void appendSavedEntry(const DeviceConnEntry &e)
    {
        growTo(m_savedCount + 1);
        m_slots[m_savedCount].entry = e;
        ++m_savedCount;
    }
    void clearSavedEntries() { setSavedEntries({}); }

private:
    // A slot just constructed starts as a new slot.
    void startSlot(DeviceSlot &s) { s.id = m_nextId++; }

    QList<DeviceSlot> m_slots;
    int m_savedCount = 0;
    quint64 m_nextId = 1;
};
