#ifndef READSOWED_H
#define READSOWED_H

#include <QHash>

// The reads of a device the controller owes its shown screen, apart from the polling:
//
// - After the actions the device accepted, the device is read once, so that the screen
//   shows what they changed: once none of its changes waits any more, whatever their
//   number (one step may queue several, as the feeder pause of every feeder output).
// - A refresh asked while the device's commands hold the job (they go out first) is
//   kept: the device is read once they are done, not lost to their job's end.
//
// Any read of the device that goes out after the debt arose pays it; the device is read
// once whatever was owed. Devices are the controller's list indexes; the controller
// forgets them all when another device is opened or every device is polled again
// (forgetAll).
class ReadsOwed
{
public:
    enum class Why {
        None,
        // the device accepted an action: read it a moment later (the device may still
        // be carrying it out), once no change of it waits
        ActionsAccepted,
        // the user asked for a read while the device's commands held the job: read it
        // as soon as they are done
        RefreshAsked,
    };

    void owe(int device, Why why)
    {
        if (why == Why::None || device < 0)
            return;
        // a refresh asked for reads at once, which also pays for the actions
        Why &owed = debts[device];
        if (owed != Why::RefreshAsked)
            owed = why;
    }
    // A read of the device went out: what was owed is paid.
    void paid(int device) { debts.remove(device); }
    void forgetAll() { debts.clear(); }

    Why owed(int device) const { return debts.value(device, Why::None); }
    // Whether the device is to be read now: a read is owed, none of its commands waits
    // (they go out first and would hold the read back) and, for a read after actions,
    // its moment has come.
    bool due(int device, bool commandsWait, bool momentCome) const
    {
        const Why why = owed(device);
        if (why == Why::None || commandsWait)
            return false;
        return why == Why::RefreshAsked || momentCome;
    }

private:
    QHash<int, Why> debts;
};

#endif // READSOWED_H
