// TCP side of the device simulator: one QTcpServer on 127.0.0.1 per device.
#include "devicesim.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {
// A client that sends this much without completing a request is dropped.
constexpr qsizetype kMaxRequestBuffer = 1024 * 1024;
// Size of the filler block in pumpHuge() and the upper limit of one write there.
constexpr qint64 kHugeChunk = 64 * 1024;
// pumpHuge() tests this before a write, so the backlog can end up to one chunk above it.
constexpr qint64 kHugeBacklog = 256 * 1024;
constexpr int kGarbageBytes = 512;
} // namespace

DeviceSimulator::DeviceSimulator(QObject *parent)
    : DeviceSimulator(SimDeviceModel(), parent)
{
}

DeviceSimulator::DeviceSimulator(const SimDeviceModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &DeviceSimulator::onNewConnection);
}

DeviceSimulator::~DeviceSimulator()
{
    // Runs while the members still exist: aborting the sockets fires the disconnected handler,
    // which edits m_conns.
    stop();
}

bool DeviceSimulator::listen()
{
    if (m_server->isListening())
        return true;
    if (!m_server->listen(QHostAddress::LocalHost, m_port)) {
        qWarning() << "device simulator: cannot listen on 127.0.0.1 port" << m_port << m_server->errorString();
        return false;
    }
    // With port 0 the system picks the port. Keeping the real number lets a later holdPort() or
    // listen() use the same one, so clients keep their address across fault modes.
    m_port = m_server->serverPort();
    return true;
}

bool DeviceSimulator::holdPort()
{
    if (m_holdFd >= 0)
        return true;
    // Bound and never listening: connects are refused. Without SO_REUSEADDR no other
    // socket can bind the port until it is released. While connections of this port
    // are still open or closing, that bind fails; the port is then held with
    // SO_REUSEADDR, which still keeps the system from handing it out to a server that
    // asks for any free port (as every simulator does).
    for (const int reuse : { 0, 1 }) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(m_port);
        socklen_t len = sizeof addr;
        // getsockname() reads back the bound port, which is unknown until now when m_port is 0.
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), len) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0) {
            m_holdFd = fd;
            m_port = ntohs(addr.sin_port);
            return true;
        }
        ::close(fd);
    }
    qWarning() << "device simulator: cannot hold 127.0.0.1 port" << m_port;
    return false;
}

void DeviceSimulator::releasePort()
{
    if (m_holdFd >= 0) {
        ::close(m_holdFd);
        m_holdFd = -1;
    }
}

bool DeviceSimulator::start(quint16 port)
{
    // A repeated call ignores the port argument and reports whether the current mode's socket is
    // in place.
    if (m_started)
        return m_fault == Refused ? m_holdFd >= 0 : m_server->isListening();
    m_port = port;
    m_started = true;
    if (m_fault == Refused) {
        if (!holdPort()) {
            m_started = false;
            return false;
        }
        return true;
    }
    if (!listen()) {
        m_started = false;
        return false;
    }
    return true;
}

// Closes the listener before aborting the connections, so no new client gets in between. The
// model, the recorded requests and the fault mode are kept for the next start().
void DeviceSimulator::stop()
{
    releasePort();
    m_server->close();
    closeConnections();
    m_started = false;
}

bool DeviceSimulator::isListening() const
{
    return m_server->isListening();
}

// Before start() the mode is just stored. On a running device, entering or leaving Refused swaps
// the listener for the held port or back; false means that swap failed, though the new mode stays
// set.
bool DeviceSimulator::setFaultMode(FaultMode mode)
{
    const FaultMode old = m_fault;
    m_fault = mode;
    if (old != mode)
        m_silentUntil = QDateTime();   // a silence ends with its mode
    if (!m_started || old == mode)
        return true;
    if (mode == Refused) {
        // The listener must free the port before holdPort() binds it. Connections already accepted
        // stay open.
        m_server->close();
        return holdPort();
    }
    if (old == Refused) {
        // The held socket must go first, or listen() could not bind the same port.
        releasePort();
        return listen();
    }
    return true;
}

void DeviceSimulator::setReplyChunks(int parts, int gapMs)
{
    m_chunks = qMax(1, parts);
    m_chunkGapMs = qMax(0, gapMs);
}

// A known prefix gets its new reply in its old place. Order matters because handleRequest() takes
// the first match: "$do$" set before "$do$12" answers both.
void DeviceSimulator::setCannedReply(const QByteArray &commandPrefix, const QByteArray &reply)
{
    for (auto &c : m_canned) {
        if (c.first == commandPrefix) {
            c.second = reply;
            return;
        }
    }
    m_canned.append({commandPrefix, reply});
}

QList<QByteArray> DeviceSimulator::commands() const
{
    QList<QByteArray> out;
    for (const QByteArray &r : m_requests)
        out.append(devsim::commandOf(r));
    return out;
}

// Writes straight to the connected clients, past fault modes, held answers and chunking, and
// without emitting replySent.
void DeviceSimulator::sendRaw(const QByteArray &bytes)
{
    for (auto it = m_conns.cbegin(); it != m_conns.cend(); ++it)
        if (it.key()->state() == QAbstractSocket::ConnectedState)
            it.key()->write(bytes);
}

void DeviceSimulator::closeConnections()
{
    // Works on a copy of the keys, since abort() runs the disconnected handler, which removes the
    // entry from m_conns.
    const QList<QTcpSocket *> sockets = m_conns.keys();
    for (QTcpSocket *s : sockets)
        s->abort();
}

void DeviceSimulator::onNewConnection()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        m_conns.insert(s, Conn());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QTcpSocket::bytesWritten, this, [this, s] { pumpHuge(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (m_conns.remove(s))
                emit clientDisconnected();
            // The socket is still emitting its own signal here, so it must not be deleted
            // directly.
            s->deleteLater();
        });
        emit clientConnected();
        // Bytes that came in before readyRead was connected would otherwise wait until the client
        // sends more.
        if (s->bytesAvailable() > 0)
            onReadyRead(s);
    }
}

// TCP may split or join requests, so bytes collect per connection and complete requests are cut
// off the front in order. A partial one stays in the buffer for the next readyRead.
void DeviceSimulator::onReadyRead(QTcpSocket *s)
{
    auto it = m_conns.find(s);
    if (it == m_conns.end())
        return;
    it->buffer += s->readAll();
    for (;;) {
        // Looked up again on each round, because handling a request can close the connection,
        // which removes the entry and invalidates the iterator.
        it = m_conns.find(s);
        if (it == m_conns.end())
            return;
        const int len = devsim::requestLength(it->buffer);
        if (len == 0)
            break;
        const QByteArray request = it->buffer.left(len);
        it->buffer.remove(0, len);
        handleRequest(s, request);
    }
    it = m_conns.find(s);
    if (it != m_conns.end() && it->buffer.size() > kMaxRequestBuffer) {
        qWarning() << "device simulator: request without PIN block too long, closing";
        s->abort();
    }
}

namespace {
// A request that changes the device: a register or area write, an alarm recipient or
// the device name, or an action (the log page, action 12, only reads).
bool changesDevice(const QByteArray &command)
{
    // The trailing "\r" keeps the match exact: "$do$120\r" still counts as a change.
    if (command.startsWith("$do$"))
        return !command.startsWith("$do$12\r");
    return command.startsWith("$wrmm") || command.startsWith("$emas$");
}
} // namespace

bool DeviceSimulator::isSilent() const
{
    return m_fault == SilentAfterChange && m_silentUntil.isValid()
        && QDateTime::currentDateTimeUtc() < m_silentUntil;
}

void DeviceSimulator::handleRequest(QTcpSocket *s, const QByteArray &request)
{
    // Recorded before any fault applies, so commands() also lists requests that are denied or
    // never answered.
    m_requests.append(request);
    emit requestReceived(request);
    if (m_fault == NoAnswer)
        return;

    const QByteArray command = devsim::commandOf(request);
    // The answer to this command is the first one held; later answers are held too until
    // setHoldAnswers(false).
    if (m_holdArmed && command.startsWith(m_holdFrom)) {
        m_holdArmed = false;
        m_holding = true;
    }
    const devsim::Access access = devsim::accessFor(m_model, devsim::pinOf(request));
    if (m_fault == SilentAfterChange) {
        // Requests during the silence are dropped without reaching the model. After it, reads are
        // answered again and the next permitted change starts a new silence.
        if (isSilent())
            return;
        if (access != devsim::Access::Denied && changesDevice(command)) {
            // Carried out, and the link goes before the answer.
            devsim::handleCommand(m_model, command, access, &m_actions);
            m_silentUntil = QDateTime::currentDateTimeUtc().addMSecs(m_silenceMs);
            return;
        }
    }
    QByteArray reply;
    bool canned = false;
    // A denied PIN never gets a canned reply. A canned reply bypasses handleCommand(), so the
    // model and m_actions stay as they were.
    if (access != devsim::Access::Denied) {
        for (const auto &c : std::as_const(m_canned)) {
            if (command.startsWith(c.first)) {
                reply = c.second;
                canned = true;
                break;
            }
        }
    }
    if (!canned)
        reply = devsim::handleCommand(m_model, command, access, &m_actions);
    sendReply(s, reply);
}

void DeviceSimulator::setHoldAnswers(bool hold, const QByteArray &fromCommand)
{
    m_holdArmed = hold;
    m_holdFrom = fromCommand;
    if (hold)
        return;
    // Must be cleared before the loop, or sendReply() would queue the answers again.
    m_holding = false;
    const auto held = std::exchange(m_held, {});
    for (const auto &h : held)
        if (h.first && h.first->state() == QAbstractSocket::ConnectedState)
            sendReply(h.first, h.second);
}

// The fault mode is applied at sending time, so a held answer follows the mode in force when it is
// released.
void DeviceSimulator::sendReply(QTcpSocket *s, const QByteArray &reply)
{
    if (m_holding) {
        m_held.append({ QPointer<QTcpSocket>(s), reply });
        return;
    }
    switch (m_fault) {
    case NoAnswer:
        return;
    case SlowAnswer: {
        QPointer<QTcpSocket> guard(s);
        // The socket is the timer's context, so deleting it cancels the answer; the state check
        // covers a socket that is closed but not yet deleted.
        QTimer::singleShot(m_slowDelayMs, s, [this, guard, reply] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                writeChunked(guard, reply);
        });
        return;
    }
    case CloseMidReply:
        // Sends half, rounded down but at least one byte: 4 bytes of a 9-byte reply.
        s->write(reply.left(qMax<qsizetype>(1, reply.size() / 2)));
        s->flush();
        s->disconnectFromHost();
        return;
    case CloseAfterReply:
        emit replySent(reply);
        s->write(reply);
        s->flush();
        s->disconnectFromHost();
        return;
    case Garbage: {
        QByteArray junk(kGarbageBytes, Qt::Uninitialized);
        for (char &c : junk) {
            c = char(QRandomGenerator::global()->bounded(256));
            // Without "$" the junk cannot happen to contain a marker such as "$OK$".
            if (c == '$')
                c = '#';
        }
        s->write(junk);
        s->flush();
        if (m_garbageCloses)
            s->disconnectFromHost();
        return;
    }
    case NoTerminator: {
        QByteArray cut = reply;
        for (const QByteArray &t : devsim::terminators)
            cut.replace(t, QByteArray());
        // A reply made up of terminators alone would leave nothing to send.
        if (cut.isEmpty())
            cut = "OK\r\n";
        writeChunked(s, cut);
        return;
    }
    case HugeReply: {
        auto it = m_conns.find(s);
        if (it == m_conns.end())
            return;
        // The real reply is not used. A further request during the transfer sets the remaining
        // count back to the full size.
        it->hugeLeft = qMax<qint64>(0, m_hugeBytes);
        pumpHuge(s);
        return;
    }
    case None:
    // Reached by connections opened before the switch to Refused; they are still answered
    // normally.
    case Refused:
    case SilentAfterChange:
        writeChunked(s, reply);
        return;
    case Trickle:
        emit replySent(reply);
        trickle(s, reply, 0);
        return;
    case StrayAcknowledgement: {
        writeChunked(s, reply);
        s->flush();
        // The unrequested "$OK$" follows state replies alone, after m_strayDelayMs.
        if (!reply.startsWith("$DeviceState$"))
            return;
        QPointer<QTcpSocket> guard(s);
        QTimer::singleShot(m_strayDelayMs, this, [this, guard] {
            if (!guard || guard->state() != QAbstractSocket::ConnectedState)
                return;
            const QByteArray stray = QByteArrayLiteral("$OK$");
            guard->write(stray);
            guard->flush();
            emit replySent(stray);
        });
        return;
    }
    }
}

void DeviceSimulator::setTrickle(int bytes, int gapMs)
{
    // With 0 bytes trickle() would never advance and would rearm its timer forever.
    m_trickleBytes = qMax(1, bytes);
    m_trickleGapMs = qMax(1, gapMs);
}

// Sends one piece and schedules the rest: 10 bytes at 4 per step go out as 4, 4 and 2, ending when
// next is 12.
void DeviceSimulator::trickle(QTcpSocket *s, const QByteArray &reply, qsizetype from)
{
    s->write(reply.mid(from, m_trickleBytes));
    s->flush();
    const qsizetype next = from + m_trickleBytes;
    if (next >= reply.size())
        return;
    QPointer<QTcpSocket> guard(s);
    QTimer::singleShot(m_trickleGapMs, this, [this, guard, reply, next] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            trickle(guard, reply, next);
    });
}

void DeviceSimulator::writeChunked(QTcpSocket *s, const QByteArray &reply)
{
    emit replySent(reply);
    if (m_chunks <= 1 || reply.size() < 2) {
        s->write(reply);
        return;
    }
    // Never more parts than bytes, so step is at least 1. Ten bytes in 3 parts give step 3 and
    // pieces of 3, 3 and 4, the last taking the remainder.
    const int parts = int(qMin<qsizetype>(m_chunks, reply.size()));
    const qsizetype step = reply.size() / parts;
    QPointer<QTcpSocket> guard(s);
    for (int i = 0; i < parts; ++i) {
        const QByteArray piece = reply.mid(i * step, i == parts - 1 ? -1 : step);
        if (i == 0) {
            s->write(piece);
            s->flush();
            continue;
        }
        // All delays count from now, hence the factor i. Another reply written meanwhile lands
        // between the pieces.
        QTimer::singleShot(m_chunkGapMs * i, s, [guard, piece] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState) {
                guard->write(piece);
                guard->flush();
            }
        });
    }
}

// Also called for ordinary replies through bytesWritten; hugeLeft is then 0 and nothing happens.
void DeviceSimulator::pumpHuge(QTcpSocket *s)
{
    auto it = m_conns.find(s);
    if (it == m_conns.end() || it->hugeLeft <= 0)
        return;
    // Keep a bounded backlog; bytesWritten() calls back here until the total is sent.
    static const QByteArray filler = [] {
        QByteArray line = "7|1\r";
        QByteArray chunk = "$DeviceState$";
        while (chunk.size() < kHugeChunk)
            chunk += line;
        // The loop overshoots to 65537 bytes; the cut makes the block exactly kHugeChunk long.
        return chunk.left(kHugeChunk);
    }();
    while (it->hugeLeft > 0 && s->bytesToWrite() < kHugeBacklog
           && s->state() == QAbstractSocket::ConnectedState) {
        // The last write may be shorter: 100000 bytes go out as 65536 and 34464.
        const qint64 n = qMin(it->hugeLeft, kHugeChunk);
        s->write(filler.constData(), n);
        it->hugeLeft -= n;
    }
}

// ---------------------------------------------------------------------------

bool DeviceSimulatorGroup::start(int count, quint16 firstPort, const SimDeviceModel &model)
{
    stop();
    for (int i = 0; i < count; ++i) {
        SimDeviceModel m = model;
        m.serial = model.serial + i;
        auto *d = new DeviceSimulator(m, this);
        // Port 0 gives each device a system-chosen port; otherwise ports count up, so 5000 is
        // followed by 5001.
        const quint16 port = firstPort == 0 ? 0 : quint16(firstPort + i);
        if (!d->start(port)) {
            // Not yet in m_devices, so stop() would miss it. One failure takes down the whole
            // group.
            delete d;
            stop();
            return false;
        }
        m_devices.append(d);
    }
    return true;
}

void DeviceSimulatorGroup::stop()
{
    // The destructor of each device closes its port and connections, so pointers to the devices
    // are invalid afterwards.
    qDeleteAll(m_devices);
    m_devices.clear();
}
