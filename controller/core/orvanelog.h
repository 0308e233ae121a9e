#ifndef ORVANE_LOG_H
#define ORVANE_LOG_H

// Logging categories of the controller's debug lines. All are on by default; a user
// switches a concern off (or only that one on) with QT_LOGGING_RULES, for example
// QT_LOGGING_RULES="orvane.*.debug=false;orvane.polling.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCore)      // "orvane.core": construction, timers, screens' reads
Q_DECLARE_LOGGING_CATEGORY(lcPolling)   // "orvane.polling": cycle, cursor, dispatch, socket worker
Q_DECLARE_LOGGING_CATEGORY(lcCommands)  // "orvane.commands": command queue, writers, actions
Q_DECLARE_LOGGING_CATEGORY(lcReplies)   // "orvane.replies": state and history replies, their parsers
Q_DECLARE_LOGGING_CATEGORY(lcStore)     // "orvane.store": settings, device list, Wi-Fi profiles, alarm log
Q_DECLARE_LOGGING_CATEGORY(lcExchange)  // "orvane.exchange": exports, imports, provisioning

#endif // ORVANE_LOG_H
