#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace engine {

/// The items of a window's property that lists atoms or windows, such as its state or the desktop's work areas: empty
/// where the window has none, or one of another kind. At most `mostItems` are read.
std::vector<unsigned long> readListProperty(Display* display, ::Window window, const char* property, Atom type,
                                            long mostItems);

} // namespace engine
