#pragma once

#include "Classes/core/JSONSerializable.h"

#include <rapidjson/document.h>

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reading JSON that cannot be trusted, and writing it in a fixed order. Include from source files only.
namespace json {

using Value = rapidjson::Value;
using Document = rapidjson::Document;

/// A null document when the text is not JSON.
Document parse(std::string_view text);
std::string toCompactText(const Value& value);

// Finding values. Whatever is missing, or is looked for in the wrong kind of value, is null or empty.

const Value& member(const Value& object, const char* key);
const Value& element(const Value& array, std::size_t index);
std::span<const Value> elements(const Value& array);

// Reading. A value of another type or out of range leaves the field as it is, and the answer is false.

bool read(const Value& value, bool& field);
bool read(const Value& value, std::string& field);
bool read(const Value& value, int& field, int lowest = std::numeric_limits<int>::min(),
          int highest = std::numeric_limits<int>::max());
/// Takes the texts of an array and skips its other elements.
bool read(const Value& value, std::vector<std::string>& field);

template <class Enum>
requires std::is_enum_v<Enum>
bool read(const Value& value, Enum& field, Enum lowest, Enum highest) {
    int number = 0;
    if (!read(value, number, static_cast<int>(lowest), static_cast<int>(highest))) return false;
    field = static_cast<Enum>(number);
    return true;
}

/// Fills a JSON object, member after member.
class ObjectWriter {
public:
    /// Makes `object` an empty object.
    ObjectWriter(Value& object, Document& document) : _object(object.SetObject()), _document(document) {}

    /// The field may be a number, an enumeration, a text, a record, a pointer to a record or a list of any of them.
    template <class Field>
    void add(std::string_view key, const Field& field) {
        _object.AddMember(toValue(key), toValue(field), _document.GetAllocator());
    }

private:
    template <class Field>
    Value toValue(const Field& field) {
        if constexpr (std::is_arithmetic_v<Field>) {
            return Value(field);
        } else if constexpr (std::is_enum_v<Field>) {
            return Value(static_cast<int>(field));
        } else if constexpr (std::is_convertible_v<Field, std::string_view>) {
            return textValue(field);
        } else if constexpr (std::is_base_of_v<JSONSerializable, Field>) {
            return recordValue(field);
        } else if constexpr (requires { std::begin(field); }) {
            Value array(rapidjson::kArrayType);
            for (const auto& each : field) array.PushBack(toValue(each), _document.GetAllocator());
            return array;
        } else {
            return toValue(*field);
        }
    }

    Value textValue(std::string_view text);
    Value recordValue(const JSONSerializable& record);

    Value& _object;
    Document& _document;
};

} // namespace json
