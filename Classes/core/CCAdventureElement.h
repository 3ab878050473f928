#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <string>

/// A spare record of something met in the adventure: a kind and a number. A plain value.
class CCAdventureElement {
public:
    /// No kinds are defined yet.
    enum class ElementType : int {};

    /// Room for 3 x 10 pairs of texts.
    using Texts = std::array<std::array<std::array<std::string, 2>, 10>, 3>;

    static CCAdventureElement create(ElementType type, int id);

    ElementType getType() const { return _type; }
    void setElementType(ElementType type) { _type = type; }
    int getElementId() const { return _id; }
    void setElementId(int id) { _id = id; }
    std::string getName() const { return {}; }
    std::string getDescription() const { return {}; }
    /// All empty so far, and no part of the JSON form.
    const Texts& getTexts() const { return _texts; }

    /// Adds its two members to the document's root object.
    void addDataToJSON(rapidjson::Document& document) const;
    void readDataFromJSON(const rapidjson::Document& document);

private:
    ElementType _type{};
    int _id = 0;
    Texts _texts;
};
