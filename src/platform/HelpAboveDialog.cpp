#include "HelpAboveDialog.h"

#include "HelpViewer.h"

#include <QEvent>
#include <QWindow>

HelpAboveDialog::HelpAboveDialog(QWidget& dialog) {
    m_help = HelpViewer::shownAbove(dialog);
    if (!m_help)
        return;
    // Above too, or the help would cover the dialog where the two overlap.
    m_dialog = &dialog;
    keepAbove(dialog, true);
    dialog.installEventFilter(this);
    m_help->liftWhileDialogRuns();
}

HelpAboveDialog::~HelpAboveDialog() {
    if (m_dialog) {
        m_dialog->removeEventFilter(this);
        keepAbove(*m_dialog, false);
    }
    if (m_help)
        m_help->putBackAfterDialog();
}

bool HelpAboveDialog::eventFilter(QObject* watched, QEvent* event) {
    // A window manager raises a dialog that blocks its owner only within the owner's layer, so a
    // click in the dialog would leave it under the help: the help steps back below it instead.
    if (watched == m_dialog && event->type() == QEvent::WindowActivate && m_help)
        m_help->lower();
    return false;
}

void HelpAboveDialog::keepAbove(QWidget& window, bool above) {
    // On the native window: changing a widget's flags would hide the window and show it anew.
    window.winId();
    window.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, above);
}
