// Module "OrvaneQmlEnums" 1.0: the shared numbers as type OrvaneEnums, written
// OrvaneEnums.<key> by the screens. See orvanelibtypes.h for why a stand-in.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include "orvaneenums.h"

struct OrvaneEnumsQmlType
{
    Q_GADGET
    QML_FOREIGN(OrvaneEnums)
    QML_NAMED_ELEMENT(OrvaneEnums)
};
