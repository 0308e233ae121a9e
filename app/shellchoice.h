// Which shell document the process entry loads: the default shell, or the filter line's
// shell with "--shell quellmoor" (optionally "--filter NAME": the saved filter it opens
// at once). Plain function over the arguments, so it is tested without a window.
#pragma once

#include <QString>
#include <QStringList>

struct ShellChoice
{
    QString document = QStringLiteral("qrc:/main.qml");
    // name of a saved filter to open at start (filter line's shell only)
    QString startFilter;
    // set when the arguments name no shell this program has; nothing is loaded then
    QString error;
    bool quellmoor() const { return document == QLatin1String("qrc:/quellmoor/mainQuellmoor.qml"); }
};

// `args` as QCoreApplication::arguments() gives them (the program first). Arguments this
// function does not know are left to Qt and ignored here.
inline ShellChoice chooseShell(const QStringList &args)
{
    ShellChoice c;
    QString shell;
    bool filterGiven = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        QString value;
        bool isShell = false;
        bool isFilter = false;
        if (a == QLatin1String("--shell") || a == QLatin1String("--filter")) {
            if (i + 1 >= args.size()) {
                c.error = QStringLiteral("%1 needs a value").arg(a);
                return c;
            }
            value = args.at(++i);
            isShell = a == QLatin1String("--shell");
            isFilter = !isShell;
        } else if (a.startsWith(QLatin1String("--shell="))) {
            value = a.mid(8);
            isShell = true;
        } else if (a.startsWith(QLatin1String("--filter="))) {
            value = a.mid(9);
            isFilter = true;
        }
        if (isShell)
            shell = value;
        if (isFilter) {
            c.startFilter = value;
            filterGiven = true;
        }
    }
    if (shell.isEmpty() || shell == QLatin1String("default")) {
        if (filterGiven) {
            c.error = QStringLiteral("--filter is an option of --shell quellmoor");
            return c;
        }
    } else if (shell == QLatin1String("quellmoor")) {
        c.document = QStringLiteral("qrc:/quellmoor/mainQuellmoor.qml");
    } else {
        c.error = QStringLiteral("unknown shell \"%1\" (known: default, quellmoor)").arg(shell);
        return c;
    }
    return c;
}
