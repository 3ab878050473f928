#pragma once

#include "engine/base/Handle.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named events for those who have no direct caller. They are delivered at once, also to covered scenes.
class Notifications {
public:
    using Callback = std::function<void(const std::any& payload)>;

    /// An observer that registers twice for one name still hears it once, until its last handle goes.
    Handle observe(const void* observer, std::string_view name, Callback callback);
    Handle observe(const void* observer, std::string_view name, std::function<void()> callback);

    void post(std::string_view name, const std::any& payload = {});

private:
    struct Registration {
        const void* observer;
        std::string name;
        Callback callback;
        int handles = 0;
    };

    std::vector<std::shared_ptr<Registration>> _registrations;
};

Notifications& notifications();

} // namespace engine
