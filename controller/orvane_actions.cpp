// Device actions.
#include "orvane.h"

// Accepts action commands without acting on them; the feeder check answers false.
void Orvane::SendSocketActionCmd(int cmd, int payload) { Q_UNUSED(cmd) Q_UNUSED(payload) }
bool Orvane::checkWeitererFeederPausieren() { return false; }
