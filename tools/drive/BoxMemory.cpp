/*
 * Keeps a list of boxes with the content value each showed, filled by watching and searched by the
 * finders. The finders go through the caller's boxes in order and return the first that fits, so
 * that order decides between equals.
 */
#include "tools/drive/BoxMemory.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/PhysicsBox.h"

#include <algorithm>

namespace {

// The second box of a wrong pair starts to close in the very step in which it is fully open.
bool showsContent(const PhysicsBox& box) {
    const auto status = box.getStatus();
    return status == PhysicsBox::Status::Open || status == PhysicsBox::Status::Closing || box.getTransparency();
}

template <class Test>
PhysicsBox* firstOf(std::span<PhysicsBox* const> boxes, Test test) {
    const auto found = std::ranges::find_if(boxes, test);
    return found == boxes.end() ? nullptr : *found;
}

} // namespace

void BoxMemory::watch(std::span<PhysicsBox* const> boxes) {
    // Boxes that no longer exist leave null weak references, which are dropped here.
    std::erase_if(_seen, [](const auto& seen) { return !seen.first; });
    for (PhysicsBox* box : boxes) {
        // A box is noted once, and its first value stays.
        if (showsContent(*box) && box->getContent() && !contentOf(box))
            _seen.emplace_back(box, box->getContent()->getValue());
    }
}

std::optional<int> BoxMemory::contentOf(const PhysicsBox* box) const {
    const auto found = std::ranges::find(_seen, box, [](const auto& seen) { return seen.first.get(); });
    return found == _seen.end() ? std::nullopt : std::optional(found->second);
}

PhysicsBox* BoxMemory::findPartner(const PhysicsBox* box, std::span<PhysicsBox* const> among) const {
    const std::optional<int> content = contentOf(box);
    // Without the first test two unseen boxes would match, since two empty optionals compare
    // equal.
    if (!content || content == CCBoxContent::kNoValue) return nullptr;
    return firstOf(among, [&](const PhysicsBox* other) { return other != box && contentOf(other) == content; });
}

PhysicsBox* BoxMemory::findPair(std::span<PhysicsBox* const> among) const {
    // With contents 4, 7, 4 this gives the first box; findPartner then leads to the third.
    return firstOf(among, [&](const PhysicsBox* box) { return findPartner(box, among) != nullptr; });
}

PhysicsBox* BoxMemory::findUnknown(std::span<PhysicsBox* const> among) const {
    return firstOf(among, [this](const PhysicsBox* box) { return !contentOf(box); });
}
