#pragma once

#include <QString>

#include <optional>

// The filters of the file dialogs, such as "CSV (*.csv)".
namespace FileFilter {

// The extension of the filter's first pattern ("CSV (*.csv)" gives "csv"); nothing when the
// filter names no extension.
std::optional<QString> extension(const QString& filter);

} // namespace FileFilter
