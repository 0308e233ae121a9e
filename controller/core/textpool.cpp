/*
 * Replaces each text of a device record with an equal one from the pool, so that equal texts share
 * one set of characters.
 */
#include "textpool.h"

#include "records.h"

void TextPool::share(QString &text)
{
    if (text.isEmpty())
        return;   // holds no characters of its own
    const auto found = m_texts.constFind(text);
    if (found != m_texts.cend()) {
        text = *found;
        return;
    }
    if (m_texts.size() >= m_limit)
        m_texts.clear();
    m_texts.insert(text);
}

void TextPool::shareRecordTexts(DeviceStruct &record)
{
    forEachRecordText(record, [this](QString &text) { share(text); });
}
