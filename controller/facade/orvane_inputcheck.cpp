// Refusals of user and file input: one signal with a field and a reason code.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>

#include "inputcheck.h"

void Orvane::refuseInput(const char *what, const QString &field, const QString &reason)
{
    qCDebug(lcCore) << what << ": input refused, field" << field << "reason" << reason;
    emit inputRefused(field, reason);
}

QString Orvane::deviceNameRefusal(QString name)
{
    return inputcheck::deviceNameRefusal(name);
}

QString Orvane::fileNameRefusal(QString name)
{
    return inputcheck::fileNameRefusal(name);
}
