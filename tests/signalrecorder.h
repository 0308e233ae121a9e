// Records every signal of one object, in emission order, with its arguments, so a
// test can compare a whole sequence as one list. Direct connections only: the
// record is complete as soon as the emitting call returns.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariant>

class SignalRecorder : public QObject
{
public:
    struct Emission
    {
        QByteArray name;
        QVariantList args;
    };

    explicit SignalRecorder(QObject *source)
        : m_source(source)
    {
        const QMetaObject *mo = source->metaObject();
        const int base = QObject::staticMetaObject.methodCount();
        for (int i = base; i < mo->methodCount(); ++i) {
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(source, i, this, base + i, Qt::DirectConnection);
        }
    }

    const QList<Emission> &emissions() const { return m_emissions; }
    void clear() { m_emissions.clear(); }

    QStringList names() const
    {
        QStringList list;
        for (const Emission &e : m_emissions)
            list << QString::fromLatin1(e.name);
        return list;
    }

    // The emissions of one signal, in order.
    QList<QVariantList> argsOf(const char *name) const
    {
        QList<QVariantList> list;
        for (const Emission &e : m_emissions)
            if (e.name == name)
                list << e.args;
        return list;
    }

    int qt_metacall(QMetaObject::Call call, int id, void **argv) override
    {
        id = QObject::qt_metacall(call, id, argv);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        const QMetaMethod signal = m_source->metaObject()->method(id);
        Emission e{ signal.name(), {} };
        for (int p = 0; p < signal.parameterCount(); ++p)
            e.args << QVariant(signal.parameterMetaType(p), argv[p + 1]);
        m_emissions << e;
        return -1;
    }

private:
    QObject *m_source;
    QList<Emission> m_emissions;
};
