#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside the upright box around its own content.
class ClipNode : public Node {
public:
    static ClipNode* create(Size size) { return make<ClipNode>(size); }
    explicit ClipNode(Size size) { setContentSize(size); }

    void visit(DrawList& list, const Transform& parent) override;
};

} // namespace engine
