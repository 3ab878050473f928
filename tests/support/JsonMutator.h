#pragma once

#include "Classes/core/Json.h"

#include <climits>
#include <random>
#include <string>

/// Damages JSON texts as a failing disk, a careless editor or a cheat might. The same seed does the same damage.
///
/// It draws from a source of its own, so the game's chances are the same with it as without.
class JsonMutator {
public:
    explicit JsonMutator(unsigned seed) : _random(seed) {}

    /// Changes a few values of a well-formed text and, now and then, its bytes as well.
    std::string mutate(const std::string& text) {
        json::Document document = json::parse(text);
        for (int left = 1 << below(6); left > 0; --left) change(pickValue(document), document);
        return below(16) == 0 ? damageBytes(json::toCompactText(document)) : json::toCompactText(document);
    }

    int below(std::size_t bound) { return bound == 0 ? 0 : static_cast<int>(_random() % bound); }
    const auto& pick(const auto& list) { return list[below(std::size(list))]; }

private:
    static constexpr int kEdgeNumbers[] = {-1, 0, 1, 999, 1000, 99'999, 1'000'000, INT_MAX - 1, INT_MAX, INT_MIN};
    static constexpr const char* kMisfits[] = {
        "null", "true", "0.5", "1e300", "4294967296", "-9223372036854775808", R"("7")", "[]", "{}", "[[]]", "[{}]",
    };

    /// Walks down from the root, so that a lone member is hit as often as a whole table is.
    json::Value& pickValue(json::Value& root) {
        json::Value* value = pickChild(root);
        if (!value) return root;
        // Records hold more that can go wrong than numbers do.
        for (int tries = below(8); tries > 0 && !pickChild(*value); --tries) value = pickChild(root);
        while (pickChild(*value) && below(8) > 0) value = pickChild(*value);
        return *value;
    }

    json::Value* pickChild(json::Value& value) {
        if (value.IsArray() && !value.Empty()) return value.Begin() + below(value.Size());
        if (value.IsObject() && !value.ObjectEmpty()) return &(value.MemberBegin() + below(value.MemberCount()))->value;
        return nullptr;
    }

    /// Most changes keep the type, because those are the ones that get past a reader.
    void change(json::Value& value, json::Document& document) {
        if (below(8) == 0) {
            value.CopyFrom(json::parse(pick(kMisfits)), document.GetAllocator());
        } else if (value.IsBool()) {
            value.SetBool(!value.GetBool());
        } else if (value.IsNumber()) {
            value.SetInt(below(3) == 0 ? pick(kEdgeNumbers) : below(1 + below(24)));
        } else if (value.IsString()) {
            const std::string text = oddText();
            value.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), document.GetAllocator());
        } else if (value.IsArray() && !value.Empty()) {
            changeLength(value, document);
        } else if (value.IsObject() && !value.ObjectEmpty()) {
            value.EraseMember(value.MemberBegin() + below(value.MemberCount()));
        }
    }

    void changeLength(json::Value& array, json::Document& document) {
        if (below(2) == 0) {
            array.Erase(pickChild(array));
            return;
        }
        for (int copies = 1 << below(5); copies > 0; --copies) {
            array.PushBack(json::Value(*pickChild(array), document.GetAllocator()), document.GetAllocator());
        }
    }

    std::string oddText() {
        using namespace std::string_literals;
        const std::string texts[] = {
            "", " ", "%s%n%d", "a\0b"s, "one\ntwo\nthree", "\xC3", "\xFF\xFE", "Ñandú 🦊", std::string(20'000, 'W'),
        };
        return pick(texts);
    }

    std::string damageBytes(std::string text) {
        const int at = below(text.size());
        switch (below(3)) {
            case 0: return text.substr(0, at);
            case 1: return text.erase(at, 1 + below(16));
            default: return text.replace(at, 1, 1, static_cast<char>(below(256)));
        }
    }

    std::mt19937 _random;
};
