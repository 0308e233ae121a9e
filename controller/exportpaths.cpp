#include "exportpaths.h"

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

bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        // ":" would name a drive or a data stream on Windows.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace exportpaths
