// State and extra-state replies.
#include "orvane.h"

void Orvane::ProcessDeviceStateMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
void Orvane::ProcessDeviceExtraStateMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
