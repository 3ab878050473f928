#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture of which only a part is shown, from none of it at 0 % to all at 100 %. Anchored at its centre.
class ProgressBar : public Node {
public:
    enum class Fill { FromLeft, FromRight, FromMiddle, FromBottom, FromTop };

    static ProgressBar* create(std::string_view name, Fill fill = Fill::FromLeft) {
        return make<ProgressBar>(name, fill);
    }
    ProgressBar(std::string_view name, Fill fill);

    float getPercentage() const { return _percentage; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);
    void setFill(Fill fill) { _fill = fill; }

    const Frame& getFrame() const { return _frame; }
    void setFrame(Frame frame);

protected:
    void draw(DrawList& list, const Transform& transform) override;

private:
    Frame _frame;
    Fill _fill;
    float _percentage = 0;
};

} // namespace engine
