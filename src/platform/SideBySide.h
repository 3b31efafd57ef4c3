#pragma once

#include <QRect>

#include <optional>

// Where the help window and a dialog go so that neither covers the other: the help at the right
// edge of the screen's free area, the dialog just left of it, both level with the middle of the
// window they belong to. Rectangles are whole windows, frames included.
struct SideBySide {
    QRect help;
    QRect dialog;

    // Nothing when the free area is too narrow for the two.
    static std::optional<SideBySide> place(const QRect& available, const QRect& owner,
                                           const QSize& help, const QSize& dialog);
};
