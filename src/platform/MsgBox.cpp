/*
 * Shows a message box driven by the vb constants. The style number is split into a button set and
 * an icon, which are turned into a QMessageBox. The button the user clicks is turned back into a
 * vb answer. A test seam may answer in place of the box.
 */
#include "MsgBox.h"

#include "HelpAboveDialog.h"
#include "Seams.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Any other value, zero included, shows no icon.
QMessageBox::Icon iconOf(int icon) {
    switch (icon) {
    case vb::vbCritical:
        return QMessageBox::Critical;
    case vb::vbQuestion:
        return QMessageBox::Question;
    case vb::vbExclamation:
        return QMessageBox::Warning;
    case vb::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Any value not listed here gives a single OK button.
QMessageBox::StandardButtons buttonsOf(int buttons) {
    switch (buttons) {
    case vb::vbOKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case vb::vbYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case vb::vbYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Any other button, OK included, answers vbOK.
int answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return vb::vbYes;
    case QMessageBox::No:
        return vb::vbNo;
    case QMessageBox::Cancel:
        return vb::vbCancel;
    default:
        return vb::vbOK;
    }
}

} // namespace

int MsgBox(const QString& text, int style, QWidget* parent) {
    // Style 0x24 splits into 0x04 and 0x20, the low four bits and bits 4 to 6; higher bits are
    // dropped.
    const MsgBoxCall call{ApplicationTitle, text, style & 0x0F, style & 0x70};
    if (seams().msgBox)
        return seams().msgBox(call);

    // Without a parent the box sits over the active window, which may be null.
    QMessageBox box(iconOf(call.icon), call.caption, call.text, buttonsOf(call.buttons),
                    parent ? parent : QApplication::activeWindow());
    // Texts carry names and file lines: never guess markup in them.
    box.setTextFormat(Qt::PlainText);
    // A box with Cancel closes on Escape with Cancel; one without, with its only or last button.
    if (call.buttons == vb::vbOKOnly)
        box.setEscapeButton(QMessageBox::Ok);
    const HelpAboveDialog helpAbove(box);
    return answerOf(box.exec());
}
