#pragma once

#include <rapidjson/fwd.h>

/// A record that is kept as a JSON object, in the profile document or in a network message.
class JSONSerializable {
public:
    /// Takes each member that is present, of the right type and in range; every other field stays as it is.
    virtual void deserializeJSON(const rapidjson::Value& object) = 0;
    /// Makes `object` the record's JSON object, allocating from `document`.
    virtual void serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const = 0;

protected:
    ~JSONSerializable() = default;
};
