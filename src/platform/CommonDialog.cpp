#include "CommonDialog.h"

#include "FileFilter.h"
#include "ModalRunner.h"
#include "Seams.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace {

// A name typed without an extension gets the chosen filter's before the dialog looks for the
// file, so that its question before replacing covers the very file that is written.
void addFilterExtension(QFileDialog& dialog) {
    const auto follow = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(FileFilter::extension(filter).value_or(QString()));
    };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

} // namespace

QString CommonDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                      const QString& filter, QString* selectedFilter) {
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A native dialog asks about the name before Qt adds the extension: Qt's own asks after.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    addFilterExtension(dialog);
    if (runModal(dialog) != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

QString CommonDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& path,
                                      const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, path, filter);
}

std::optional<QColor> CommonDialog::chooseColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> CommonDialog::chooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return chosen;
}

bool CommonDialog::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return runModal(dialog) == QDialog::Accepted;
}

bool CommonDialog::pageSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return runModal(dialog) == QDialog::Accepted;
}

CommonDialog& commonDialog() {
    static CommonDialog desktop;
    return seams().commonDialog ? *seams().commonDialog : desktop;
}
