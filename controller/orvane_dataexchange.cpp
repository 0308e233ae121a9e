// Settings files, recording, CSV exports and Wi-Fi provisioning.
#include "orvane.h"

#include <QNetworkReply>

void Orvane::recordingTimerTimeout() {}
void Orvane::oneSecondTimerTimeout() {}
void Orvane::replyFinished(QNetworkReply *reply) { Q_UNUSED(reply) }
void Orvane::ProcessSaveDataMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
void Orvane::ProcessSaveHistoryMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
