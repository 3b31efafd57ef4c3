#include "SideBySide.h"

#include <algorithm>

namespace {

// Clear space between the two windows, enough for a border the window manager may add.
constexpr int Gap = 12;

// The top of a window `height` tall level with `middle`, inside `area` as far as it fits.
int levelWith(int middle, int height, const QRect& area) {
    const int top = std::min(middle - height / 2, area.bottom() + 1 - height);
    return std::max(top, area.top());
}

} // namespace

std::optional<SideBySide> SideBySide::place(const QRect& available, const QRect& owner,
                                            const QSize& help, const QSize& dialog) {
    if (help.width() + Gap + dialog.width() > available.width())
        return std::nullopt;
    const int middle = owner.center().y();
    const QRect helpPlace(
        QPoint(available.right() + 1 - help.width(), levelWith(middle, help.height(), available)),
        help);
    const QRect dialogPlace(QPoint(helpPlace.left() - Gap - dialog.width(),
                                   levelWith(middle, dialog.height(), available)),
                            dialog);
    return SideBySide{helpPlace, dialogPlace};
}
