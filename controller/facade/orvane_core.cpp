// Construction, destruction, timers and the small utility slots of the controller.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include "alarmlog.h"
#include "devicecommands.h"
#include "deviceliststore.h"
#include "liverecording.h"
#include "readoutjob.h"
#include "registerwriter.h"
#include "settingsimport.h"
#include "storeguard.h"
#include "tcpworker.h"

Orvane *Orvane::s_instance = nullptr;

Orvane::Private::Private(Orvane *owner)
    : refreshTimer(owner)
    , oneSecondTimer(owner)
    , buttonDelayTimer(owner)
    , qmlRefreshTimer(owner)
    , qmlDelayTimer(owner)
    , retryTimer(owner)
    , readout(std::make_unique<ReadoutJob>())
    , recording(std::make_unique<LiveRecording>())
{
}

Orvane::Private::~Private() = default;

Orvane::Orvane(QObject *parent)
    : OrvaneSignals(parent)
    , d(std::make_unique<Private>(this))
{
    // 1. Members start zeroed by their initialisers.
    s_instance = this;
    makeRegisterWriter();
    // The reads owed to the shown device's screen: the device shown alone, whether a
    // change of it waits, and the read (shownreads.h).
    d->shownReads = std::make_unique<ShownReads>(ShownReads::Port{
        [this]() { return d->stopReadAll && indexesSavedDevice(d->selectedDeviceIndex) ? d->selectedDeviceIndex : -1; },
        [this](int device) {
            return d->scheduler.hasQueuedChange(device)
                || (d->scheduler.busy() && d->scheduler.jobDevice() == device && d->scheduler.changeOnWire());
        },
        [this]() { refreshDeviceState(); } });
    d->settingsImport = std::make_unique<SettingsImport>();

    // 2. (The Wi-Fi provisioning builds its own HTTP client when it runs.)

    // 3. Socket worker on a thread of its own.
    d->workerThread = new QThread;
    d->tcpWorker = new TcpWorker;
    d->tcpWorker->moveToThread(d->workerThread);

    // 4. Every link between the two threads is queued.
    connect(&d->scheduler, &PollScheduler::jobReady, d->tcpWorker, &TcpWorker::startJob);
    connect(this, &Orvane::emit_PayloadToWorker, d->tcpWorker, &TcpWorker::onSocketWriteData);
    connect(this, &Orvane::emit_disconnectWorkerSocket, d->tcpWorker, &TcpWorker::workerCloseSocket);
    connect(this, &Orvane::killWorkerSocket, d->tcpWorker, &TcpWorker::workerKillSocket);
    // A connection asked to close takes no further request (the worker would drop it).
    connect(this, &Orvane::emit_disconnectWorkerSocket, this, [this]() { d->scheduler.noteClosing(); });
    connect(this, &Orvane::killWorkerSocket, this, [this]() { d->scheduler.noteClosing(); });
    connect(d->tcpWorker, &TcpWorker::worker_emitAnswer, this, &Orvane::ProcessReceivedMessage);
    connect(d->tcpWorker, &TcpWorker::worker_emitTimeout, this, &Orvane::onSocketTimeOut);
    connect(d->tcpWorker, &TcpWorker::worker_emitWritten, this, &Orvane::onRequestWritten);
    connect(d->tcpWorker, &TcpWorker::finished, this, &Orvane::onWorkerSocketDisconnected);
    connect(d->workerThread, &QObject::destroyed, this, &Orvane::onWorkerThreadDestroyed);
    // Every write and action that leaves the queue is announced with its fate.
    connect(&d->scheduler, &PollScheduler::commandLeft, &d->ledger, &CommandLedger::commandLeft);
    connect(&d->scheduler, &PollScheduler::commandLeft, this,
            [this](const PollScheduler::Command &command, PollScheduler::Fate fate) {
                d->shownReads->commandLeft(command.device, command.bytes, fate == PollScheduler::Fate::Accepted);
                // A change the device did not confirm leaves the record as the device said
                // it: the opened device's screens show it again once this step is done.
                const bool putBack =
                    d->settlePendingChange(command.device, command.id, fate == PollScheduler::Fate::Accepted);
                if (putBack && command.device == d->selectedDeviceIndex)
                    QTimer::singleShot(0, this, [this]() { refrehsDeviceOverview(); });
            });
    connect(&d->ledger, &CommandLedger::fate, this, &Orvane::commandFate);
    connect(&d->ledger, &CommandLedger::runStarted, this, &Orvane::feederPauseRunStarted);
    connect(&d->ledger, &CommandLedger::runEnded, this, &Orvane::feederPauseRunEnded);
    // Copies: a slot of the first signal may begin the next run.
    connect(&d->ledger, &CommandLedger::deviceSettled, this,
            [this](QString name, QVariantList feeders, QString outcome) {
                emit feederPauseFeeders(name, feeders);
                emit feederPauseResult(name, outcome);
            });
    // The worker ends with its thread: deleted inside that thread once its event loop
    // has stopped (its socket goes with it).
    connect(d->workerThread, &QThread::finished, d->tcpWorker, &QObject::deleteLater);

    // 5.
    d->workerThread->start(QThread::InheritPriority);

    // 6.
    d->serialNo = 0;

    // 7. Current list name: the store's, else what survived of it (the shell's own record
    // of the list name, the list file written last).
    checkSettingsExist();
    {
        bool fromStore = false;
        QFile storeFile(d->orvaneAppStore->fileName());
        const QByteArray storeBytes = storeFile.open(QIODevice::ReadOnly) ? storeFile.readAll() : QByteArray();
        d->settingsListName = DeviceListStore::startListName(*d->orvaneAppStore, storeBytes,
            d->storeGuard->damaged(StoreGuard::DeviceList), QSettings().value(QStringLiteral("listName")).toString(),
            &fromStore);
        // (a damaged store is written whole by its first write; a whole one stays as it is)
        if (!fromStore && d->storeGuard->damaged(StoreGuard::DeviceList))
            d->storeGuard->holdValue(StoreGuard::DeviceList, QStringLiteral("AppSetting/Listname"), d->settingsListName);
    }

    // 8.
    d->orvaneWindow = 0;

    // 9. Stored lists.
    d->alarmLog = std::make_unique<AlarmLog>();
    d->listStore = std::make_unique<DeviceListStore>(DeviceSlotCount);
    checkSettingsExist();
    readDeviceSettingLists();
    readAlarmHistory();
    readMigrateSettings();
    // A store found damaged whose copy was kept and told is written whole now, so that
    // the next start finds it whole: one damage, one copy, one notice.
    checkSettingsExist();
    d->storeGuard->healAtStart(StoreGuard::DeviceList, *d->orvaneAppStore);
    d->storeGuard->healAtStart(StoreGuard::Settings, *d->appSettingsStore);
    // Nothing listens yet: values that do not open are reported from the first
    // reading the screens ask for.
    d->reportedUnopenedSecrets.clear();

    // 10. The device slots.
    recreateDeviceSlots();

    // 11.
    d->scheduler.setCursor(0);
    d->selectedDeviceIndex = 0;
    d->sensorSteckplatzToRead = 0;
    d->sensorReadDauer = 0;
    d->sensorReadEinheit = 0;
    d->historyAddress = 0;
    d->readAgainAfterReply = false;

    // 12.
    checkFirebaseId();
    refreshLanguage();
    d->appInactive = false;
    d->stopReadAll = false;

    // 13.
    d->elapsedTimer.start();

    // 14. Timers.
    connect(&d->refreshTimer, &QTimer::timeout, this, &Orvane::refreshTimerTimeout);
    d->refreshTimer.start(d->firstCycleDelayMs);
    d->retryTimer.setSingleShot(true);
    connect(&d->retryTimer, &QTimer::timeout, this, [this]() {
        if (d->stopReadAll && !d->scheduler.busy())
            readDevices();
    });

    d->oneSecondTimer.start(1000);
    connect(&d->oneSecondTimer, &QTimer::timeout, this, &Orvane::oneSecondTimerTimeout);

    d->qmlRefreshTimer.setInterval(5000);
    connect(&d->qmlRefreshTimer, &QTimer::timeout, this, &Orvane::qmlRefreshTimerTimeout);

    d->qmlDelayTimer.setInterval(500);
    connect(&d->qmlDelayTimer, &QTimer::timeout, this, &Orvane::qmlDelayTimerTimeout);

    connect(&d->buttonDelayTimer, &QTimer::timeout, this, &Orvane::buttonDelayTimerTimeout);

    connect(&d->recording->timer(), &QTimer::timeout, this, &Orvane::recordingTimerTimeout);

    // 15.
    getSteuerungenFileList();
}

Orvane::~Orvane()
{
    qCDebug(lcCore) << " Destructor called";
    // A start whose list export still waits writes it now.
    runPendingListExport();
    // Stop the worker before anything it could still reach goes away.
    if (d->workerThread) {
        QThread *thread = d->workerThread;
        // Nothing the worker still reports reaches the controller being destroyed.
        disconnect(d->tcpWorker, nullptr, this, nullptr);
        d->tcpWorker = nullptr;
        // The usual order: quit the thread; its finished signal deletes the worker
        // there. The wait returns once both have happened.
        thread->quit();
        thread->wait();
        delete thread;
        d->workerThread = nullptr;
    }
    // The application closes: what is still queued leaves now and a pause of all
    // feeders ends, without a word to the screens, whose items are being deleted.
    blockSignals(true);
    d->ledger.blockSignals(true);
    d->scheduler.clearCommands();
    d->scheduler.finishJob();   // a change on the wire leaves too: its answer never comes
    endFeederRun();
    delete d->orvaneAppStore;
    delete d->appSettingsStore;
    if (s_instance == this)
        s_instance = nullptr;
}

void Orvane::initOrvaneControl()
{
    if (!d->refreshTimer.isActive())
        d->refreshTimer.start(d->firstCycleDelayMs);
    if (!d->oneSecondTimer.isActive())
        d->oneSecondTimer.start(1000);
}

void Orvane::startRefreshTimer(int mSeconds)
{
    if (mSeconds == 0)
        d->refreshTimer.stop();
    else
        d->refreshTimer.start(mSeconds);
}

void Orvane::refreshTimerStop() { d->refreshTimer.stop(); }

void Orvane::startButtonDelayTimer()
{
    if (!d->buttonDelayTimer.isActive())
        d->buttonDelayTimer.start(30);
}

void Orvane::stopButtonDelayTimer() { d->buttonDelayTimer.stop(); }

void Orvane::buttonDelayTimerTimeout() { emit buttonDelayTimerTimeoutsignal(); }

void Orvane::qmlRefreshTimerStart() { d->qmlRefreshTimer.start(); }

void Orvane::qmlRefreshTimerStop() { d->qmlRefreshTimer.stop(); }

void Orvane::qmlRefreshTimerTimeout() { emit emit_refreshButtonClickSignal(); }

void Orvane::Private::restartScreensTick()
{
    const bool screenWaits = qmlRefreshTimer.isActive();
    qmlRefreshTimer.setInterval(30000);
    if (screenWaits)
        qmlRefreshTimer.start();
}

void Orvane::qmlDelayTimerStart() { d->qmlDelayTimer.start(300); }

void Orvane::qmlDelayTimerStartAction() { d->qmlDelayTimer.start(1200); }

void Orvane::qmlDelayTimerTimeout()
{
    d->qmlDelayTimer.stop();
    emit qmlDelayTimerTimeoutSignal();
}

void Orvane::stopRecording() { d->recording->stop(); }

void Orvane::clearListSlot() { emit clearListSignal(); }

void Orvane::make_text(QString text, int duration)
{
    Q_UNUSED(duration)
    qCDebug(lcCore) << text;
}

void Orvane::setNotification(QString notification)
{
    if (notification == d->notificationText)
        return;
    d->notificationText = notification;
    emit notificationChanged();
}

QString Orvane::notification() { return d->notificationText; }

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

void Orvane::SetSerialNo(int No) { d->serialNo = No; }

void Orvane::debugFunction()
{
    qCDebug(lcCore) << "Debug Function accessed";
    emit showDeviceID(QStringLiteral("firebaseId"));
}

void Orvane::onHostLookUp()
{
    qCDebug(lcCore) << " Host found " << cursor() << " Dauer " << d->elapsedTimer.elapsed();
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
    d->scheduler.appendCommand(command, deviceIndex,
                               indexesSavedDevice(deviceIndex) ? d->deviceSlots.at(deviceIndex).entry.name : QString());
}

double Orvane::lastCommandId() const { return double(d->scheduler.newestCommandId()); }
double Orvane::lastChangeId() const { return double(d->scheduler.newestChangeId()); }
