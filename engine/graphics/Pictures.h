#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/SpriteFrame.h"

#include <initializer_list>
#include <limits>
#include <string_view>

namespace engine {

class Node;
struct Image;

/// Every picture that can be asked for by name: the frames of the loaded sheets, then the pack's loose files.
class Pictures {
public:
    Pictures();
    ~Pictures();

    /// The sheet stays loaded until its last holder lets go. Where sheets share a name, the one asked for last wins.
    Handle loadSheet(std::string_view file);
    Handle loadSheets(std::initializer_list<std::string_view> files);

    /// Only looks, and only in the loaded sheets: null when no frame has the name.
    Frame findFrame(std::string_view name) const;
    /// Null, and reported, when the picture is nowhere.
    Frame getFrame(std::string_view name);
    /// The frames named by a pattern with one "%d", from `first` until `last` or the first gap, all from one sheet.
    /// An animation without its first frame is empty, and reported.
    Animation getAnimation(std::string_view pattern, float secondsPerFrame, int first = 0,
                           int last = std::numeric_limits<int>::max());
    /// The same frames from one loaded sheet, whichever was asked for since, for pictures that are to be drawn together
    /// with the rest of that sheet. Empty, and reported, when the sheet is not loaded or lacks the first frame.
    Animation getAnimationFrom(std::string_view sheet, std::string_view pattern, float secondsPerFrame, int first = 0,
                               int last = std::numeric_limits<int>::max());

    /// A picture file of the pack, shared with whoever else draws from it. Null, and reported, when it is missing.
    std::shared_ptr<Texture> getTexture(std::string_view file);
    /// Makes a picture of an image, one point to the pixel, that `getFrame` finds under the key while it is in use.
    Frame addImage(std::string_view key, Image image);

private:
    struct State;
    std::unique_ptr<State> _state;
};

Pictures& pictures();

/// Keeps every picture that the node and all under it show, the device's copy included, until the handle goes. A
/// screen that is built anew on each visit then finds them ready when it comes back, and decodes nothing.
Handle keepPicturesOf(const Node& root);

} // namespace engine
