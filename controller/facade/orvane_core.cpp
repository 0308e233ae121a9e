// Construction, destruction, timers and the small utility slots of the controller.
#include "orvane.h"
#include "orvanelog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include "alarmlog.h"
#include "deviceliststore.h"
#include "liverecording.h"
#include "readoutjob.h"
#include "registerwriter.h"
#include "settingsimport.h"
#include "tcpworker.h"

Orvane *Orvane::s_instance = nullptr;

Orvane::Orvane(QObject *parent)
    : OrvaneSignals(parent)
    , readout(std::make_unique<ReadoutJob>())
    , recording(std::make_unique<LiveRecording>())
{
    // 1. Members start zeroed by their initialisers.
    s_instance = this;
    makeRegisterWriter();
    settingsImport = std::make_unique<SettingsImport>();

    // 2. (The Wi-Fi provisioning builds its own HTTP client when it runs.)

    // 3. Socket worker on a thread of its own.
    workerThread = new QThread;
    tcpWorker = new TcpWorker;
    tcpWorker->moveToThread(workerThread);

    // 4. Every link between the two threads is queued.
    connect(&scheduler, &PollScheduler::jobReady, tcpWorker, &TcpWorker::startJob);
    connect(this, &Orvane::emit_PayloadToWorker, tcpWorker, &TcpWorker::onSocketWriteData);
    connect(this, &Orvane::emit_disconnectWorkerSocket, tcpWorker, &TcpWorker::workerCloseSocket);
    connect(this, &Orvane::killWorkerSocket, tcpWorker, &TcpWorker::workerKillSocket);
    connect(tcpWorker, &TcpWorker::worker_emitAnswer, this, &Orvane::ProcessReceivedMessage);
    connect(tcpWorker, &TcpWorker::worker_emitTimeout, this, &Orvane::onSocketTimeOut);
    connect(tcpWorker, &TcpWorker::finished, this, &Orvane::onWorkerSocketDisconnected);
    connect(workerThread, &QObject::destroyed, this, &Orvane::onWorkerThreadDestroyed);
    // The worker ends with its thread: deleted inside that thread once its event loop
    // has stopped (its socket goes with it).
    connect(workerThread, &QThread::finished, tcpWorker, &QObject::deleteLater);

    // 5.
    workerThread->start(QThread::InheritPriority);

    // 6.
    feederPausePending = false;
    serialNo = 0;

    // 7. Current list name.
    checkSettingsExist();
    settingsListName = orvaneAppStore
        ? orvaneAppStore->value(QStringLiteral("AppSetting/Listname"), QStringLiteral("Null")).toString()
        : QStringLiteral("Null");
    if (settingsListName == QLatin1String("Null"))
        settingsListName = QStringLiteral("default");

    // 8.
    orvaneWindow = 0;

    // 9. Stored lists.
    alarmLog = std::make_unique<AlarmLog>();
    listStore = std::make_unique<DeviceListStore>(DeviceSlotCount);
    checkSettingsExist();
    readDeviceSettingLists();
    readAlarmHistory();
    readMigrateSettings();
    // Nothing listens yet: values that do not open are reported from the first
    // reading the screens ask for.
    reportedUnopenedSecrets.clear();

    // 10. The device slots.
    recreateDeviceSlots();

    // 11.
    scheduler.setCursor(0);
    selectedDeviceIndex = 0;
    sensorSteckplatzToRead = 0;
    sensorReadDauer = 0;
    sensorReadEinheit = 0;
    historyAddress = 0;
    readAgainAfterReply = false;

    // 12.
    checkFirebaseId();
    refreshLanguage();
    appInactive = false;
    stopReadAll = false;

    // 13.
    elapsedTimer.start();

    // 14. Timers.
    connect(&refreshTimer, &QTimer::timeout, this, &Orvane::refreshTimerTimeout);
    refreshTimer.start(15000);
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, [this]() {
        if (stopReadAll && !scheduler.busy())
            readDevices();
    });

    oneSecondTimer.start(1000);
    connect(&oneSecondTimer, &QTimer::timeout, this, &Orvane::oneSecondTimerTimeout);

    qmlRefreshTimer.setInterval(5000);
    connect(&qmlRefreshTimer, &QTimer::timeout, this, &Orvane::qmlRefreshTimerTimeout);

    qmlDelayTimer.setInterval(500);
    connect(&qmlDelayTimer, &QTimer::timeout, this, &Orvane::qmlDelayTimerTimeout);

    connect(&buttonDelayTimer, &QTimer::timeout, this, &Orvane::buttonDelayTimerTimeout);

    connect(&recording->timer(), &QTimer::timeout, this, &Orvane::recordingTimerTimeout);

    // 15.
    getSteuerungenFileList();
}

Orvane::~Orvane()
{
    qCDebug(lcCore) << " Destructor called";
    // A start whose list export still waits writes it now.
    runPendingListExport();
    // Stop the worker before anything it could still reach goes away.
    if (workerThread) {
        QThread *thread = workerThread;
        // Nothing the worker still reports reaches the controller being destroyed.
        disconnect(tcpWorker, nullptr, this, nullptr);
        tcpWorker = nullptr;
        // The usual order: quit the thread; its finished signal deletes the worker
        // there. The wait returns once both have happened.
        thread->quit();
        thread->wait();
        delete thread;
        workerThread = nullptr;
    }
    delete orvaneAppStore;
    delete appSettingsStore;
    if (s_instance == this)
        s_instance = nullptr;
}

void Orvane::initOrvaneControl()
{
    if (!refreshTimer.isActive())
        refreshTimer.start(15000);
    if (!oneSecondTimer.isActive())
        oneSecondTimer.start(1000);
}

void Orvane::startRefreshTimer(int mSeconds)
{
    if (mSeconds == 0)
        refreshTimer.stop();
    else
        refreshTimer.start(mSeconds);
}

void Orvane::refreshTimerStop() { refreshTimer.stop(); }

void Orvane::startButtonDelayTimer()
{
    if (!buttonDelayTimer.isActive())
        buttonDelayTimer.start(30);
}

void Orvane::stopButtonDelayTimer() { buttonDelayTimer.stop(); }

void Orvane::buttonDelayTimerTimeout() { emit buttonDelayTimerTimeoutsignal(); }

void Orvane::qmlRefreshTimerStart() { qmlRefreshTimer.start(); }

void Orvane::qmlRefreshTimerStop() { qmlRefreshTimer.stop(); }

void Orvane::qmlRefreshTimerTimeout() { emit emit_refreshButtonClickSignal(); }

void Orvane::qmlDelayTimerStart() { qmlDelayTimer.start(300); }

void Orvane::qmlDelayTimerStartAction() { qmlDelayTimer.start(1200); }

void Orvane::qmlDelayTimerTimeout()
{
    qmlDelayTimer.stop();
    emit qmlDelayTimerTimeoutSignal();
}

void Orvane::stopRecording() { recording->stop(); }

void Orvane::clearListSlot() { emit clearListSignal(); }

void Orvane::make_text(QString text, int duration)
{
    Q_UNUSED(duration)
    qCDebug(lcCore) << text;
}

void Orvane::setNotification(QString notification)
{
    if (notification == notificationText)
        return;
    notificationText = notification;
    emit notificationChanged();
}

QString Orvane::notification() { return notificationText; }

Orvane *Orvane::instance() { return s_instance; }

int Orvane::getSecondsFromString(QString Dauer)
{
    const int colon = Dauer.indexOf(QLatin1Char(':'));
    bool ok = false;
    if (colon < 0) {
        const int whole = Dauer.toInt(&ok, 10);
        return ok ? whole : 0;
    }
    const int minutes = Dauer.left(colon).toInt(&ok, 10);
    int seconds = ok ? minutes * 60 : 0;
    const int rest = Dauer.mid(colon + 1).toInt(&ok, 10);
    if (ok)
        seconds += rest;
    return seconds;
}

void Orvane::SetSerialNo(int No) { serialNo = No; }

void Orvane::debugFunction()
{
    qCDebug(lcCore) << "Debug Function accessed";
    emit showDeviceID(QStringLiteral("firebaseId"));
}

void Orvane::onHostLookUp()
{
    qCDebug(lcCore) << " Host found " << cursor() << " Dauer " << elapsedTimer.elapsed();
}

void Orvane::onWorkerThreadDestroyed() { qCDebug(lcCore) << "Thread destroyed"; }

// Mobile-platform hooks: the desktop has nothing to do here.
void Orvane::updateAndroidNotification() {}
void Orvane::sendAndroidJobFinished() {}
void Orvane::registerAndroidMobile() {}
void Orvane::registerIosMobile() {}
void Orvane::startAndroidWifiScan() {}
void Orvane::checkAndoridPermissions() {}
void Orvane::setAndroidStoragePermissions() {}
void Orvane::mainWindowCompleted() {}
void Orvane::handleGetPowerState(int powerstate) { Q_UNUSED(powerstate) }
void Orvane::checkFirebaseIdAlarmWindow() {}
void Orvane::checkPowerStateAndroid() {}
void Orvane::lookedUp() {}
void Orvane::readAppSettings() {}
void Orvane::onSocketErrorHostNotFound() {}
void Orvane::onSocketMessageReceived() {}
void Orvane::CloseSocket() {}

void Orvane::appendCommand(const QByteArray &command, int deviceIndex)
{
    scheduler.appendCommand(command, deviceIndex);
}
