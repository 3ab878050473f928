#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list. Asking for what is not there answers an empty value, so look-ups chain. A number
/// whose text is not wholly a number reads as not-a-number.
class PropertyList {
public:
    enum class Type { Empty, String, Number, Bool, Array, Dictionary };

    /// Reads a file of the pack; a missing or damaged one is reported and empty.
    static PropertyList load(std::string_view name);
    static std::optional<PropertyList> parse(std::string_view xml);

    Type getType() const { return _type; }
    explicit operator bool() const { return _type != Type::Empty; }

    /// Empty unless the value is a string.
    const std::string& asString() const { return _text; }
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const PropertyList& operator[](std::string_view key) const;
    /// The members of an array or a dictionary, in the file's order.
    const std::vector<PropertyList>& getItems() const { return _items; }
    /// The key under which a dictionary holds this value.
    const std::string& getKey() const { return _key; }

private:
    struct Reader;

    Type _type = Type::Empty;
    std::string _key;
    std::string _text;
    double _number = 0;
    std::vector<PropertyList> _items;
};

} // namespace engine
