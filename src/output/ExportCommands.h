#pragma once

#include "data/Result.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class frmMain;
class frmTableWindow;

// File > Save As CSV, Web Page and Image: the active timetable window's grid as drawn, in a
// file the user names. Nothing happens without a timetable window; a cancel writes nothing, and
// no file is replaced unless the user agreed to replace that very file.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    ExportCommands(frmMain& main, QObject* parent);

    void mnuFileSaveAsCSV_Click();
    void mnuFileSaveAsWebPage_Click();
    void mnuFileSaveAsImage_Click();

private:
    struct FileType {
        QString caption;
        QString filter;
        QString extension; // given to a name typed without one, unless the filter chosen has one
    };
    using Content = std::function<Result<QByteArray>(const frmTableWindow&)>;
    void saveAs(const FileType& type, const Content& content);
    // The file to write, with the type's extension; nothing when the user cancels or keeps an
    // existing file.
    std::optional<QString> chooseFile(const FileType& type);

    frmMain& m_main;
};
