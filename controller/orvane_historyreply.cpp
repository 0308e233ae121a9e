// Timer-table, sensor-monitor, event-history and sensor-history replies.
#include "orvane.h"

// Accepts the replies without reading them or changing any state, so the empty array that
// onWorkerSocketTimeout passes is taken like any other reply.
void Orvane::ProcessTimerTableMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
void Orvane::ProcessFinsentinelMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
void Orvane::ProcessHistoryDataMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
void Orvane::ProcessSensorDataMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
void Orvane::sendSensorDataToHistoryList() {}
