/*
 * Delivers named events synchronously through one shared record per observer and name, whose count
 * of live handles decides whether post calls it and whether the next observe sweeps it away.
 */
#include "engine/scene/Notifications.h"

#include <algorithm>

namespace engine {

Handle Notifications::observe(const void* observer, std::string_view name, Callback callback) {
    std::erase_if(_registrations, [](const auto& registration) { return registration->handles == 0; });
    auto found = std::ranges::find_if(_registrations, [&](const auto& registration) {
        return registration->observer == observer && registration->name == name;
    });
    // A repeated registration only raises the count: the first callback stays and the new one is
    // dropped.
    if (found == _registrations.end()) {
        Registration registration{observer, std::string(name), std::move(callback)};
        found = _registrations.insert(found, std::make_shared<Registration>(std::move(registration)));
    }
    ++(*found)->handles;
    return Handle([registration = *found] { --registration->handles; });
}

Handle Notifications::observe(const void* observer, std::string_view name, std::function<void()> callback) {
    return observe(observer, name, Callback([callback = std::move(callback)](const std::any&) { callback(); }));
}

void Notifications::post(std::string_view name, const std::any& payload) {
    // Observers come and go while they are being told, so the round is fixed first.
    for (const auto& registration : std::vector(_registrations)) {
        // The copied pointers keep records alive if a callback registers and so sweeps the list;
        // one whose last handle went earlier in the round is skipped.
        if (registration->handles > 0 && registration->name == name) registration->callback(payload);
    }
}

} // namespace engine
