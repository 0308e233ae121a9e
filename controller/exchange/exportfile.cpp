/*
 * Holds one QSaveFile for the length of an export: open() creates it and writes the header,
 * append() adds lines, and finish() commits or discards it. The member is null while no export
 * runs, so append() and finish() then return false.
 */
#include "exportfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {
// The header line ends as a text-mode line does; data lines end with a line feed.
#ifdef Q_OS_WIN
const QByteArray kHeaderEnd("\r\n");
#else
const QByteArray kHeaderEnd("\n");
#endif
} // namespace

ExportFile::ExportFile() = default;

ExportFile::~ExportFile()
{
    if (file)
        file->cancelWriting();
}

bool ExportFile::open(const QString &path, const QString &header)
{
    if (file)
        file->cancelWriting();
    file.reset();
    // Sampled before anything is written, because finish() decides by it what a cancelled export
    // leaves behind.
    targetExisted = QFileInfo::exists(path);
    auto next = std::make_unique<QSaveFile>(path);
    if (!next->open(QIODevice::WriteOnly))
        return false;
    if (!header.isEmpty() && next->write(header.toUtf8() + kHeaderEnd) < 0) {
        next->cancelWriting();
        return false;
    }
    // Stored only after the header went in, so a failed open() leaves no export open.
    file = std::move(next);
    return true;
}

bool ExportFile::isOpen() const { return file != nullptr; }

bool ExportFile::append(const QStringList &lines)
{
    if (!file)
        return false;
    QByteArray block;
    for (const QString &line : lines) {
        block += line.toUtf8();
        block += '\n';
    }
    return file->write(block) == block.size();
}

bool ExportFile::finish(End how)
{
    if (!file)
        return false;
    // Emptying the member ends the export even when commit() fails.
    std::unique_ptr<QSaveFile> done = std::move(file);
    if (how == End::Cancelled && targetExisted) {
        done->cancelWriting();   // the partial file goes; the earlier one stays
        return false;
    }
    return done->commit();
}
