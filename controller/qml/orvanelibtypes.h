// Module "orvane.lib" 1.0: the controller and the overview's row model as QML types.
// The classes themselves live in the controller library and stay free of QML
// registration macros; these stand-ins name them for the type registrar, which
// writes the module's type description (for qmllint and the QML tooling) and its
// registration function.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include "orvane.h"
#include "overviewrowmodel.h"

struct OrvaneQmlType
{
    Q_GADGET
    QML_FOREIGN(Orvane)
    QML_NAMED_ELEMENT(Orvane)
};

struct OverviewRowModelQmlType
{
    Q_GADGET
    QML_FOREIGN(OverviewRowModel)
    QML_NAMED_ELEMENT(OverviewRowModel)
};
