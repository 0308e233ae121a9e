/*
 * Defines the logging categories once for the whole program; a second definition would break
 * linking.
 */
#include "orvanelog.h"

Q_LOGGING_CATEGORY(lcCore, "orvane.core")
Q_LOGGING_CATEGORY(lcPolling, "orvane.polling")
Q_LOGGING_CATEGORY(lcCommands, "orvane.commands")
Q_LOGGING_CATEGORY(lcReplies, "orvane.replies")
Q_LOGGING_CATEGORY(lcStore, "orvane.store")
Q_LOGGING_CATEGORY(lcExchange, "orvane.exchange")
