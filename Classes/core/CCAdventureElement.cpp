/*
 * Writes the element's kind and number as two JSON members and reads them back.
 */
#include "Classes/core/CCAdventureElement.h"

#include "Classes/core/Json.h"

CCAdventureElement CCAdventureElement::create(ElementType type, int id) {
    CCAdventureElement element;
    element._type = type;
    element._id = id;
    return element;
}

void CCAdventureElement::addDataToJSON(rapidjson::Document& document) const {
    // Members can only be added to an object, so any other root is replaced by an empty one.
    if (!document.IsObject()) document.SetObject();
    document.AddMember("e_id", _id, document.GetAllocator());
    document.AddMember("e_type", static_cast<int>(_type), document.GetAllocator());
}

void CCAdventureElement::readDataFromJSON(const rapidjson::Document& document) {
    // Read through an int, and the kind stays as it was if that fails.
    if (int type = 0; json::read(json::member(document, "e_type"), type)) _type = static_cast<ElementType>(type);
    json::read(json::member(document, "e_id"), _id);
}
