// Reply dispatch: route each complete reply by its tokens.
#include "orvane.h"

void Orvane::ProcessReceivedMessage(QByteArray ReceivedMessage) { Q_UNUSED(ReceivedMessage) }
