#include "exportpaths.h"

#include <QSaveFile>
#include <QUrl>

namespace exportpaths {

QString localPathFromUrl(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    if (parsed.scheme().isEmpty() || (parsed.scheme().size() == 1 && url.size() > 2 && url.at(1) == QLatin1Char(':')))
        return url;   // a plain local path (on Windows "C:/..." reads as scheme "c")
    return QString();
}


bool createWithHeader(const QString &path, const QString &header)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (!header.isEmpty())
        file.write(header.toUtf8() + '\n');
    return file.commit();
}

} // namespace exportpaths
