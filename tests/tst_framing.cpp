// Reply framing without sockets: when a receive buffer holds a whole device reply,
// where that reply ends, and when a buffer has grown too far.
#include <QTest>

#include "replyframing.h"

using replyframing::Cut;
using replyframing::Status;

// The macro specialises a Qt template, so it stands outside every namespace; the test columns
// carry both enums through Qt's meta-type system.
Q_DECLARE_METATYPE(replyframing::Cut)
Q_DECLARE_METATYPE(replyframing::Status)

namespace {
// A log page as the data export receives it: "SP", 2048 bytes of records, "$OK$".
QByteArray logPageReply()
{
    // 32 records of 64 bytes make the 2048-byte page, so the whole reply is 2 + 2048 + 4 = 2054
    // bytes.
    QByteArray page;
    for (int r = 0; r < 32; ++r) {
        // The pattern overwrites bytes 0 to 40; the last 23 bytes of each record stay 0xFF.
        QByteArray record(64, char(0xFF));
        for (int i = 0; i < 41; ++i)
            record[i] = char((r * 7 + i * 13) & 0xFF);
        // The byte after this '$' is r * 7 + 78 (mod 256), 'N' in record 0, and for none of the 32
        // records is it 'O', 'E', 'R' or 'P'. So no terminator forms inside the page, and the
        // closing "$OK$" is the only place to cut.
        record[5] = '$';  // sensor type bytes may look like token starts
        page += record;
    }
    return QByteArrayLiteral("SP") + page + QByteArrayLiteral("$OK$");
}
} // namespace

class TestFraming : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs takeReply() once per row, pairing the two by the _data suffix. In the NeedMore
    // rows both answer and rest are empty even when bytes have arrived: the partial bytes are not
    // handed back, so a caller has to keep its own buffer.
    void takeReply_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<Cut>("cut");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("rest");

        const QByteArray state = "$DeviceState$0|40123\r1|180\r$End$";
        QTest::newRow("empty") << QByteArray() << Cut::AtLastTerminator << Status::NeedMore
                               << QByteArray() << QByteArray();
        QTest::newRow("state reply without its end yet")
            << QByteArray("$DeviceState$0|40123\r1|18") << Cut::AtLastTerminator
            << Status::NeedMore << QByteArray() << QByteArray();
        QTest::newRow("token cut in half") << QByteArray("$DeviceState$0|1\r$En")
                                           << Cut::AtLastTerminator << Status::NeedMore
                                           << QByteArray() << QByteArray();
        QTest::newRow("whole state reply") << state << Cut::AtLastTerminator << Status::Complete
                                           << state << QByteArray();
        QTest::newRow("OK alone") << QByteArray("$OK$") << Cut::AtLastTerminator
                                  << Status::Complete << QByteArray("$OK$") << QByteArray();
        QTest::newRow("ROOK alone") << QByteArray("$ROOK$") << Cut::AtFirstTerminator
                                    << Status::Complete << QByteArray("$ROOK$") << QByteArray();
        QTest::newRow("read-only end") << QByteArray("$DeviceState$0|1\r$Ero$")
                                       << Cut::AtLastTerminator << Status::Complete
                                       << QByteArray("$DeviceState$0|1\r$Ero$") << QByteArray();
        QTest::newRow("PIN error") << QByteArray("$PinError$") << Cut::AtLastTerminator
                                   << Status::Complete << QByteArray("$PinError$") << QByteArray();
        QTest::newRow("ER alone") << QByteArray("$ER$") << Cut::AtLastTerminator
                                  << Status::Complete << QByteArray("$ER$") << QByteArray();
        // "$rs$" and "$MM$" are also enclosed in '$' but end nothing; the cut falls behind
        // "$End$", and the two bytes after it become the rest.
        QTest::newRow("token in the middle, one request waiting")
            << QByteArray("$rs$$MM$0007|00000012\r$End$\r\n") << Cut::AtLastTerminator
            << Status::Complete << QByteArray("$rs$$MM$0007|00000012\r$End$")
            << QByteArray("\r\n");
        // This row and the next use the same buffer, so the cut alone decides: the last terminator
        // gives everything as one answer, the first gives the 4 bytes "$OK$" and leaves the state
        // reply.
        QTest::newRow("two tokens, one request waiting: all up to the last")
            << QByteArray("$OK$") + state << Cut::AtLastTerminator << Status::Complete
            << QByteArray("$OK$") + state << QByteArray();
        QTest::newRow("two replies, two requests waiting: the first")
            << QByteArray("$OK$") + state << Cut::AtFirstTerminator << Status::Complete
            << QByteArray("$OK$") << state;
        // An unfinished tail does not hold back the finished reply; it comes back as the rest, the
        // start of the next answer.
        QTest::newRow("second reply still incomplete")
            << QByteArray("$OK$$DeviceState$0|1") << Cut::AtFirstTerminator << Status::Complete
            << QByteArray("$OK$") << QByteArray("$DeviceState$0|1");
        QTest::newRow("log page with binary records") << logPageReply() << Cut::AtLastTerminator
                                                      << Status::Complete << logPageReply()
                                                      << QByteArray();
        // 1500 bytes end 26 bytes into the 24th record, before any terminator.
        QTest::newRow("log page still arriving")
            << logPageReply().left(1500) << Cut::AtLastTerminator << Status::NeedMore
            << QByteArray() << QByteArray();
    }

    void takeReply()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(Cut, cut);
        QFETCH(Status, status);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, rest);

        // The cap is left at its default here; capOnTheBuffer() passes its own.
        const replyframing::Frame frame = replyframing::takeReply(buffer, cut);
        QCOMPARE(frame.status, status);
        QCOMPARE(frame.answer, answer);
        QCOMPARE(frame.rest, rest);
    }

    // The cap lies far above the largest legitimate reply and stops a buffer that never
    // ends; a terminator inside the cap still completes the reply.
    void capOnTheBuffer()
    {
        // That is at least 100 * 2054 = 205400 bytes.
        QVERIFY(replyframing::MaxReplyBytes >= 100 * logPageReply().size());

        // The limit is inclusive: 64 bytes without a terminator still wait for more, the 65th
        // overflows.
        const QByteArray endless(64, 'x');
        QCOMPARE(replyframing::takeReply(endless, Cut::AtLastTerminator, 64).status,
                 Status::NeedMore);
        QCOMPARE(replyframing::takeReply(endless + 'x', Cut::AtLastTerminator, 64).status,
                 Status::Overflow);

        // The buffer is 75 bytes and its terminator starts at offset 70, beyond the cap of 64, so
        // even a finished reply is refused.
        const QByteArray late = QByteArray(70, 'x') + "$End$";
        QCOMPARE(replyframing::takeReply(late, Cut::AtLastTerminator, 64).status, Status::Overflow);

        // The buffer is 204 bytes, but its terminator ends at byte 4. The cap therefore limits how
        // far in the terminator may lie, not the buffer's size, and the 200 bytes of rest are
        // returned whole although they exceed it.
        const QByteArray early = QByteArray("$OK$") + QByteArray(200, 'x');
        const replyframing::Frame frame = replyframing::takeReply(early, Cut::AtLastTerminator, 64);
        QCOMPARE(frame.status, Status::Complete);
        QCOMPARE(frame.answer, QByteArray("$OK$"));
        QCOMPARE(frame.rest.size(), 200);
    }
};

QTEST_GUILESS_MAIN(TestFraming)
#include "tst_framing.moc"
