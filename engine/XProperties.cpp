/*
 * Reads a list property of an X window into a vector: it takes Xlib's buffer, copies the items out
 * and gives the buffer back.
 */
#include "engine/XProperties.h"

namespace engine {
namespace {

/// Items that X keeps in 32 bits; Xlib hands each as a long.
constexpr int kListFormatBits = 32;

} // namespace

std::vector<unsigned long> readListProperty(Display* display, ::Window window, const char* property, Atom type,
                                            long mostItems) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, mostItems, False, type, &actual,
                           &format, &count, &left, &data) != Success) {
        return items;
    }
    // Where the property is missing, or of a type other than the one asked for, the call still
    // succeeds but hands back no items, so the vector stays empty.
    if (data && format == kListFormatBits) {
        const auto* first = reinterpret_cast<const unsigned long*>(data);
        items.assign(first, first + count);
    }
    if (data) XFree(data);
    return items;
}

} // namespace engine
