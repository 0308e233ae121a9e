/*
 * Makes the controller, its enums and the overview model creatable from QML under two module
 * names.
 */
#include "qmltypes.h"

#include <QtQml/qqml.h>

#include "orvane.h"
#include "orvaneenums.h"
#include "overviewrowmodel.h"

void registerOrvaneQmlTypes()
{
    qmlRegisterType<OrvaneEnums>("OrvaneQmlEnums", 1, 0, "OrvaneEnums");
    qmlRegisterType<Orvane>("orvane.lib", 1, 0, "Orvane");
    qmlRegisterType<OverviewRowModel>("orvane.lib", 1, 0, "OverviewRowModel");
}
