#pragma once

#include <QObject>
#include <QPointer>

class HelpViewer;
class QWidget;

// While a dialog runs, the help window of its owner (or of the owner's owner) and the dialog
// stand above the other windows: a window manager raises the owner with its dialog, and would
// bury the help under it. Between themselves the two stack as ordinary windows: a click in
// either brings it forward. Once the dialog has run, both are ordinary windows again. Made before
// the dialog is shown, kept until it has closed.
class HelpAboveDialog : public QObject {
public:
    explicit HelpAboveDialog(QWidget& dialog);
    ~HelpAboveDialog() override;
    HelpAboveDialog(const HelpAboveDialog&) = delete;
    HelpAboveDialog& operator=(const HelpAboveDialog&) = delete;

    // Has the window manager keep `window` above the other windows, or no longer.
    static void keepAbove(QWidget& window, bool above);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<HelpViewer> m_help;
    QPointer<QWidget> m_dialog;
};
