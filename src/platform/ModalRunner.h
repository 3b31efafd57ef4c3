#pragma once

class QDialog;

// Shows a modal dialog or wizard page and returns its result code. Tests answer it instead. A
// dialog with an owner blocks that owner's window only, not every window of the program: the help
// window stays usable beside it, and where the screen has room the dialog opens beside the help
// rather than under or over it. While it runs, the two stand above the other windows.
int runModal(QDialog& dialog);
