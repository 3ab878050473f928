// Loads every shape, emitter, sheet and bitmap font of the baked pack as the game does, so that no bound on their
// numbers is one that the real pack reaches.

#include "engine/Engine.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Pictures.h"
#include "engine/physics/ShapeCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Settings.h"
#include "engine/text/BitmapFont.h"
#include "tests/support/TemporaryFolder.h"

#include <box2d/box2d.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

namespace {

const std::filesystem::path kPack = QUILLMOOR_PACK;
/// Each world of the map has its own box.
constexpr int kWorlds = 13;

/// The names of the pack's files whose own names end so, from the pack's root.
std::vector<std::string> filesEndingIn(std::string_view ending) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPack)) {
        const std::string name = entry.path().lexically_relative(kPack).string();
        if (name.ends_with(ending)) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

class BakedNumbers : public testing::Test {
protected:
    BakedNumbers()
        : _engine({.resourceFolder = kPack,
                   .saveFolder = _saves.path(),
                   .simulation = true,
                   .recordsBrokenResources = true},
                  settings()) {}

    static const auto& broken() { return files().getBrokenResources(); }

private:
    std::unique_ptr<Settings> settings() {
        std::string error;
        return Settings::open(_saves.path(), error);
    }

    TemporaryFolder _saves;
    Engine _engine;
};

TEST_F(BakedNumbers, AreAllWithinTheirBounds) {
    const ShapeCache shapes("boxes_physics.plist");
    b2World physics({0, 0});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    for (int world = 0; world < kWorlds; ++world) {
        EXPECT_TRUE(shapes.addFixtures(*physics.CreateBody(&definition), fmt::format("caja_mundo_{}", world)));
    }
    for (const std::string& name : filesEndingIn("_particle.plist")) ParticleConfig::load(name);
    int sheets = 0;
    for (const std::string& name : filesEndingIn(".plist")) {
        if (!PropertyList::load(name)["frames"]) continue;
        const Handle sheet = pictures().loadSheet(name);
        ++sheets;
    }
    int fonts = 0;
    for (const std::string& name : filesEndingIn(".fnt")) fonts += BitmapFont(name).getLineHeight() > 0;

    EXPECT_THAT(broken(), IsEmpty());
    EXPECT_GT(sheets, 20);
    EXPECT_EQ(fonts, std::ssize(filesEndingIn(".fnt")));
}

} // namespace
