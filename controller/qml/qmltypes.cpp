#include "qmltypes.h"

// Written by the type registrar from orvanelibtypes.h and orvaneenumstypes.h.
void qml_register_types_orvane_lib();
void qml_register_types_OrvaneQmlEnums();

void registerOrvaneQmlTypes()
{
    // Registered once, before any import asks for them; the call also keeps the
    // modules' registration code in the program (they come from static libraries).
    static const bool registered = [] {
        qml_register_types_OrvaneQmlEnums();
        qml_register_types_orvane_lib();
        return true;
    }();
    Q_UNUSED(registered);
}
