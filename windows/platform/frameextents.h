// The frame the window manager will draw around a window, known before the window is shown.
#pragma once

#include <QMargins>
#include <optional>

class QWindow;

// On X11, asks the window manager for the frame extents of `window`, created but not yet mapped
// (_NET_REQUEST_FRAME_EXTENTS), and waits briefly for its answer (_NET_FRAME_EXTENTS). Nothing
// when the platform is not X11, no window manager runs, or it does not answer.
std::optional<QMargins> requestFrameExtents(QWindow* window);
