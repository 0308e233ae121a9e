// orvane-devicesim: plays one or more pond controllers on 127.0.0.1 so the
// application can be tried without hardware.
#include "devicesim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

// Every option is checked before any device is started, so a bad value ends the program with code
// 2 and no port opened. One model is then built from the options and handed to the group, which
// starts all devices from it. A failed start gives exit code 1, otherwise the event loop's result
// is returned.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-devicesim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated pond controllers on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("First TCP port (default 30000, 0 = any)."),
                                     QStringLiteral("N"), QStringLiteral("30000"));
    const QCommandLineOption pinOpt(QStringLiteral("pin"), QStringLiteral("Device PIN (default 1234)."),
                                    QStringLiteral("PIN"), QStringLiteral("1234"));
    const QCommandLineOption roPinOpt(QStringLiteral("readonly-pin"), QStringLiteral("PIN for read-only access (default none)."),
                                      QStringLiteral("PIN"));
    const QCommandLineOption devicesOpt(QStringLiteral("devices"), QStringLiteral("Number of devices on consecutive ports (default 1)."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption typeOpt(QStringLiteral("type"), QStringLiteral("Device type: 5 multi-purpose (default), 1 filter controller, or another type number."),
                                     QStringLiteral("T"), QStringLiteral("5"));
    const QCommandLineOption fwOpt(QStringLiteral("firmware"), QStringLiteral("Firmware number (default: that of the type's model)."),
                                   QStringLiteral("N"));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Print every command received (without the PIN)."));
    const QCommandLineOption secondsOpt(QStringLiteral("seconds"), QStringLiteral("Stop after N seconds (default: run until interrupted)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({portOpt, pinOpt, roPinOpt, devicesOpt, typeOpt, fwOpt, verboseOpt, secondsOpt});
    // process() ends the program itself for --help or an unknown option, so the code below runs
    // with well-formed options and has to check just their values.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool ok = false;
    const int port = parser.value(portOpt).toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        err << "invalid --port\n";
        return 2;
    }
    const int count = parser.value(devicesOpt).toInt(&ok);
    // Devices take consecutive ports, so the last one, port + count - 1, must still be a valid
    // port: 65535 with two devices would need 65536 and is refused. Port 0 skips this test because
    // the system then picks each port.
    if (!ok || count < 1 || count > 200 || (port != 0 && port + count - 1 > 65535)) {
        err << "invalid --devices (1 to 200)\n";
        return 2;
    }
    const int type = parser.value(typeOpt).toInt(&ok);
    if (!ok || type < 0 || type > 255) {
        err << "invalid --type\n";
        return 2;
    }
    // Only type 1 has a model of its own. Any other number gets the multi-purpose defaults with
    // just deviceType replaced. The model must exist before --firmware is applied, since it brings
    // its own firmware number (160 or 180).
    SimDeviceModel model = type == 1 ? SimDeviceModel::filterController() : SimDeviceModel();
    model.deviceType = type;
    if (parser.isSet(fwOpt)) {
        model.firmware = parser.value(fwOpt).toInt(&ok);
        if (!ok || model.firmware < 0) {
            err << "invalid --firmware\n";
            return 2;
        }
    }
    model.pin = parser.value(pinOpt).toUtf8();
    model.readOnlyPin = parser.value(roPinOpt).toUtf8();

    DeviceSimulatorGroup group;
    if (!group.start(count, quint16(port), model)) {
        err << "could not listen on 127.0.0.1 (port taken?)\n";
        return 1;
    }
    for (DeviceSimulator *d : group.devices()) {
        // Qt::endl flushes, so a script reading the output learns a port the system chose as soon
        // as the device is up.
        out << "device serial " << d->model().serial << " type " << d->model().deviceType << " firmware "
            << d->model().firmware << " listening on 127.0.0.1:" << d->port() << Qt::endl;
        if (parser.isSet(verboseOpt)) {
            const quint16 p = d->port();
            QObject::connect(d, &DeviceSimulator::requestReceived, &app, [p](const QByteArray &request) {
                QTextStream o(stdout);
                QByteArray shown = devsim::commandOf(request);  // the PIN block is never printed
                // A raw carriage return would send the terminal cursor back to the line start and
                // overwrite the text, so it is shown as a visible \r.
                shown.replace('\r', "\\r");
                o << p << ": " << QString::fromLatin1(shown.left(200)) << Qt::endl;
            });
        }
    }
    const int seconds = parser.value(secondsOpt).toInt();
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
