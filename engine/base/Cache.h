#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Finds things by name for as long as someone else keeps them.
template <class T>
class Cache {
public:
    std::shared_ptr<T> find(std::string_view name) const {
        const auto entry = _entries.find(name);
        return entry == _entries.end() ? nullptr : entry->second.lock();
    }

    std::shared_ptr<T> add(std::string_view name, std::shared_ptr<T> thing) {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.expired(); });
        _entries.insert_or_assign(std::string(name), thing);
        return thing;
    }

    /// Calls `load(name)` unless the thing is still in use.
    template <class Load>
    std::shared_ptr<T> get(std::string_view name, Load load) {
        const auto thing = find(name);
        return thing ? thing : add(name, load(name));
    }

private:
    std::map<std::string, std::weak_ptr<T>, std::less<>> _entries;
};

} // namespace engine
