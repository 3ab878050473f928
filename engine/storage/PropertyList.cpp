/*
 * Parses an XML property list into a tree of values that own their children, then answers typed
 * look-ups on it. Loading fetches the bytes through Files, and parsing hands the first child of
 * the plist element to Reader, whose two functions call each other for nested containers. Whatever
 * is not recognised becomes an empty value, and an empty root counts as a failed parse.
 */
#include "engine/storage/PropertyList.h"

#include "engine/base/Numbers.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

struct PropertyList::Reader {
    // Bounds the recursion: the root is at depth 0, so containers at depths 0 to 31 are read and
    // one at depth 32 stays empty.
    static constexpr int kDeepestNesting = 32;

    static PropertyList read(pugi::xml_node element, int depth) {
        PropertyList value;
        const std::string_view kind = element.name();
        if (kind == "string") {
            value._type = Type::String;
            value._text = element.text().get();
        } else if (kind == "real" || kind == "integer") {
            value._type = Type::Number;
            // Bad text keeps the Number type, so PackNumbers can refuse it instead of taking the
            // entry for an absent one.
            value._number = parseNumber(element.text().get()).value_or(std::numeric_limits<double>::quiet_NaN());
        } else if (kind == "true" || kind == "false") {
            value._type = Type::Bool;
            value._number = kind == "true";
        } else if ((kind == "dict" || kind == "array") && depth < kDeepestNesting) {
            value._type = kind == "dict" ? Type::Dictionary : Type::Array;
            value._items = readItems(element, depth + 1);
        }
        return value;
    }

    static std::vector<PropertyList> readItems(pugi::xml_node container, int depth) {
        std::vector<PropertyList> items;
        std::string key;
        for (const pugi::xml_node child : container.children()) {
            if (std::string_view(child.name()) == "key") {
                key = child.text().get();
            } else if (child.type() == pugi::node_element) {
                // A key waits for the next element and is cleared once used, so an element without
                // its own key, as in an array, gets an empty one.
                items.emplace_back(read(child, depth))._key = std::exchange(key, {});
            }
        }
        return items;
    }
};

PropertyList PropertyList::load(std::string_view name) {
    const auto xml = files().read(name);
    auto list = xml ? parse(*xml) : std::nullopt;
    if (list) return std::move(*list);
    // When the read itself failed, the name is already reported and this call does nothing; it
    // matters for bytes that do not parse.
    files().reportBroken(name);
    return {};
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    // The extra flag keeps whitespace that is an element's only content, so a string of one space
    // does not turn empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    PropertyList root = Reader::read(document.child("plist").first_child(), 0);
    return root ? std::optional(std::move(root)) : std::nullopt;
}

float PropertyList::asFloat(float fallback) const {
    return _type == Type::Number ? static_cast<float>(_number) : fallback;
}

double PropertyList::asDouble(double fallback) const {
    return _type == Type::Number ? _number : fallback;
}

int PropertyList::asInt(int fallback) const {
    constexpr double kLargest = 2147483647;
    // The range test comes first because casting an out-of-range double to int is undefined.
    // Not-a-number fails it too and gives the fallback; 2.9 gives 2.
    return _type == Type::Number && std::abs(_number) <= kLargest ? static_cast<int>(_number) : fallback;
}

bool PropertyList::asBool(bool fallback) const {
    return _type == Type::Bool ? _number != 0 : fallback;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Static, so the reference returned for a missing key stays valid and can be indexed again.
    static const PropertyList kEmpty;
    // A linear search in file order: of duplicate keys, the first wins.
    const auto found = std::ranges::find(_items, key, &PropertyList::_key);
    return found == _items.end() ? kEmpty : *found;
}

} // namespace engine
