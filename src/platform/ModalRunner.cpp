/*
 * Runs a dialog modally, so that an owned dialog blocks only its owner's window.
 */
#include "ModalRunner.h"

#include "HelpAboveDialog.h"
#include "HelpViewer.h"
#include "Seams.h"

#include <QDialog>

int runModal(QDialog& dialog) {
    if (dialog.parentWidget()) {
        dialog.setWindowModality(Qt::WindowModal);
        HelpViewer::placeBeside(dialog);
    }
    // Kept until exec returns, so the help is put back once the dialog closes.
    const HelpAboveDialog helpAbove(dialog);
    if (seams().modal)
        return seams().modal(dialog);
    return dialog.exec();
}
