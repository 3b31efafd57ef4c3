#include "FileNames.h"

#include <QFileInfo>

namespace FileNames {

QString withExtension(const QString& path, const QString& extension) {
    const QString name = QFileInfo(path).fileName();
    // A leading dot marks a hidden file, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < name.size() - 1)
        return path;
    return path + (name.endsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension);
}

} // namespace FileNames
