#ifndef ORVANE_EXPORTFILE_H
#define ORVANE_EXPORTFILE_H

// The CSV file of a running export: open for the whole read-out and written through
// a buffer, beside its final place. The chosen file is replaced only when the export
// ends: a complete export always, a cancelled one only when no file of that name was
// there before (the rows read so far are kept then). A file that cannot be written
// to the end never replaces an earlier one.

#include <QString>
#include <QStringList>

#include <memory>

class QSaveFile;

class ExportFile
{
public:
    ExportFile();
    ~ExportFile();   // an export still open is dropped; the chosen file stays as it was
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    // Starts the file at `path` with `header` as its first line (none when empty).
    // False when it cannot be written; the chosen file is not touched either way.
    bool open(const QString &path, const QString &header);
    bool isOpen() const;
    // One line end after each line.
    bool append(const QStringList &lines);

    enum class End { Complete, Cancelled };
    // Ends the export. True when the chosen file now holds what was written.
    bool finish(End how);

private:
    std::unique_ptr<QSaveFile> file;
    bool targetExisted = false;
};

#endif // ORVANE_EXPORTFILE_H
