// Module "orvane.lib" 1.0: PopupStates, what the screens need to know of a popup they
// find in the window's popups' layer, whose items are the popups' own items.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

class PopupStates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Whether `item`, an item of the popups' layer (a popup's own item, or the shade of
    // a modal one), is shown: visible, and its popup opened or opening, not closing. A
    // style whose popups animate their exit keeps a closing popup visible through it.
    Q_INVOKABLE static bool shown(QObject *item)
    {
        if (item == nullptr || !item->property("visible").toBool())
            return false;
        QObject *popup = item->parent();
        if (popup == nullptr || !popup->inherits("QQuickPopup"))
            return true;
        if (popup->property("opened").toBool())
            return true;
        // visible and not opened: opening or closing
        auto *exit = popup->property("exit").value<QObject *>();
        return exit == nullptr || !exit->property("running").toBool();
    }
};
