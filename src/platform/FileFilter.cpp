/*
 * Finds the extension a file-dialog filter names, using a regular expression.
 */
#include "FileFilter.h"

#include <QRegularExpression>

namespace FileFilter {

std::optional<QString> extension(const QString& filter) {
    // The first match wins: "*.txt *.log" gives "txt", and "*.*" alone gives nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace FileFilter
