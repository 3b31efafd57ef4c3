/*
 * Three File > Save As commands share one path: each gives saveAs a file type and a function that
 * turns the active timetable window's grid into bytes. saveAs asks chooseFile for a path, then
 * builds the bytes and writes them. chooseFile adds the extension to the name the dialog returned
 * and asks before replacing a file the dialog never asked about.
 */
#include "ExportCommands.h"

#include "ExportFile.h"
#include "ExportText.h"
#include "FileNames.h"
#include "app/frmMain.h"
#include "app/frmTableWindow.h"
#include "platform/CommonDialog.h"
#include "platform/FileFilter.h"
#include "platform/FlexGrid.h"
#include "platform/LiteralText.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// True when nothing is in the way or the user lets the file at `path` be replaced.
bool mayReplace(const QString& path, QWidget* parent) {
    if (!QFileInfo::exists(path))
        return true;
    // Only a Yes allows replacing the file; No or closing the box keeps the file and cancels the
    // save.
    return MsgBox(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                      .arg(QFileInfo(path).fileName()),
                  vb::vbYesNo | vb::vbExclamation, parent) == vb::vbYes;
}

} // namespace

ExportCommands::ExportCommands(frmMain& main, QObject* parent) : QObject(parent), m_main(main) {
    setObjectName(QStringLiteral("ExportCommands"));
}

void ExportCommands::mnuFileSaveAsCSV_Click() {
    saveAs({QStringLiteral("Save As CSV"), QStringLiteral("CSV (*.csv);;Text documents (*.txt)"),
            QStringLiteral("csv")},
           [](const frmTableWindow& window) -> Result<QByteArray> {
               return csvText(window.g().data()).toUtf8();
           });
}

void ExportCommands::mnuFileSaveAsWebPage_Click() {
    saveAs({QStringLiteral("Save As Web Page"), QStringLiteral("HTML (*.html);;HTM (*.htm)"),
            QStringLiteral("htm")},
           [](const frmTableWindow& window) -> Result<QByteArray> {
               // Only ASCII is left after the character references.
               return htmlText(window.g().data(), LiteralText::windowTitle(window)).toLatin1();
           });
}

void ExportCommands::mnuFileSaveAsImage_Click() {
    saveAs(
        {QStringLiteral("Save As Image"), QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("bmp")},
        [](const frmTableWindow& window) { return ExportFile::bitmap(window.g().picture()); });
}

void ExportCommands::saveAs(const FileType& type, const Content& content) {
    const frmTableWindow* window = m_main.activeTableWindow();
    // Without a timetable window there is nothing to export, so no dialog opens.
    if (!window)
        return;
    const std::optional<QString> path = chooseFile(type);
    if (!path)
        return;
    // The content is built only after a file was named, so a cancel builds and writes nothing.
    Result<QByteArray> bytes = content(*window);
    // A failure to build the bytes takes the same path as a failure to write them, so one message
    // reports either, with the path in native separators.
    Result<void> written =
        bytes ? ExportFile::write(*path, bytes.value()) : Result<void>(bytes.error());
    if (!written)
        MsgBox(QStringLiteral("The timetable could not be saved as %1.\n\n%2")
                   .arg(QDir::toNativeSeparators(*path), written.error().message),
               vb::vbCritical, &m_main);
}

std::optional<QString> ExportCommands::chooseFile(const FileType& type) {
    QString chosenFilter;
    const QString checked = commonDialog().getSaveFileName(&m_main, type.caption, QString(),
                                                           type.filter, &chosenFilter);
    if (checked.isEmpty())
        return std::nullopt;
    // Typing "7b" with the CSV filter gives withExtension("7b", "csv"), which is "7b.csv"; the
    // type's own extension is used when the chosen filter yields none.
    const QString path = FileNames::withExtension(
        checked, FileFilter::extension(chosenFilter).value_or(type.extension));
    // The dialog asked about the name it returned, not about one the extension makes.
    if (path != checked && !mayReplace(path, &m_main))
        return std::nullopt;
    return path;
}
