#pragma once

#include "platform/TextBox.h"

// A name box of the left bar: reports Enter, the other keys and a real loss of focus (not one
// caused by a menu, a pop-up or another window) to its owner. Ctrl+Z undoes the box's own
// typing, and is the window's Undo while the box holds none.
class NameBox : public TextBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

signals:
    void enterPressed();
    // A key other than Enter, before the box acts on it; the box's undo and redo (Ctrl+Z,
    // Ctrl+Y) as Qt::Key_Undo and Qt::Key_Redo.
    void keyPressed(int key, bool hadText);
    void gotFocus();
    void lostFocus();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
