/*
 * Parses and prints JSON, finds values in it and copies them into fields only when they fit.
 * Lookups never fail hard: they answer a shared null value or an empty span, which every read
 * overload then refuses.
 */
#include "Classes/core/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace json {
namespace {

// Returned by reference for whatever is not found, so lookups can be nested without checks in
// between.
const Value kMissing;

} // namespace

Document parse(std::string_view text) {
    // The iterative parser cannot be made to exhaust the stack by deep nesting.
    Document document;
    // A view need not end in a zero, which this parser requires, hence the copy. Parse copies the
    // strings into the document, so the temporary may go.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    return document;
}

std::string toCompactText(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const Value& member(const Value& object, const char* key) {
    if (!object.IsObject()) return kMissing;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? kMissing : found->value;
}

const Value& element(const Value& array, std::size_t index) {
    const auto all = elements(array);
    return index < all.size() ? all[index] : kMissing;
}

std::span<const Value> elements(const Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

bool read(const Value& value, bool& field) {
    if (!value.IsBool()) return false;
    field = value.GetBool();
    return true;
}

bool read(const Value& value, std::string& field) {
    if (!value.IsString()) return false;
    field.assign(value.GetString(), value.GetStringLength());
    return true;
}

bool read(const Value& value, int& field, int lowest, int highest) {
    // The type test must come first, as GetInt requires an int. A number written as 3.0 is
    // refused.
    if (!value.IsInt() || value.GetInt() < lowest || value.GetInt() > highest) return false;
    field = value.GetInt();
    return true;
}

bool read(const Value& value, std::vector<std::string>& field) {
    if (!value.IsArray()) return false;
    field.clear();
    for (const Value& each : elements(value)) {
        if (std::string text; read(each, text)) field.push_back(std::move(text));
    }
    return true;
}

Value ObjectWriter::textValue(std::string_view text) {
    // An empty view may hold a null pointer, which must not reach the copying constructor.
    if (text.empty()) return Value(rapidjson::kStringType);
    return Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), _document.GetAllocator());
}

Value ObjectWriter::recordValue(const JSONSerializable& record) {
    Value object;
    record.serializeJSON(object, _document);
    return object;
}

} // namespace json
