#include "NameBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

NameBox::NameBox(QWidget* parent) : TextBox(parent) {}

bool NameBox::event(QEvent* event) {
    // A line edit claims Ctrl+Z even with nothing to undo. Without typing of its own, as where
    // the Enter walk leaves the focus, the key is the window's Undo of the last cell write.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) && !isUndoAvailable()) {
        event->ignore();
        return false;
    }
    return TextBox::event(event);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    int key = event->key();
    if (event->matches(QKeySequence::Undo))
        key = Qt::Key_Undo;
    else if (event->matches(QKeySequence::Redo))
        key = Qt::Key_Redo;
    emit keyPressed(key, !text().isEmpty());
    TextBox::keyPressEvent(event);
}

void NameBox::focusInEvent(QFocusEvent* event) {
    TextBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit gotFocus();
}

void NameBox::focusOutEvent(QFocusEvent* event) {
    TextBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit lostFocus();
}
