// Files of the pack with one damaged number each, loaded as the game loads them. Each must be reported in one line
// that names the file and the key, and the damaged part must never reach the physics, the particles or the drawing.

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Pictures.h"
#include "engine/physics/ShapeCache.h"
#include "engine/text/BitmapFont.h"
#include "tests/engine/PixelFixture.h"

#include <box2d/box2d.h>

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

enum class Loader { Shapes, Particles, Sheet, Font };

// One row of the table below. The name becomes part of a test's name, so it must be unique and
// made of letters, digits or underscores.
struct Damage {
    std::string name;
    Loader loader;
    std::string key = {};   ///< Empty for the intact file.
    std::string value = {}; ///< What the file holds under the key instead.
    // Text that the report must contain, or empty when no report is expected and something must
    // load.
    std::string reported = {};
};

// GoogleTest finds this function by its argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

using Entries = std::map<std::string, std::string>;

// Values keep their tags, so a row can change an entry's type as well as its number.
const Entries kFixture = {{"polygon", "<string>-25 -29 25 -29 25 29 -25 29</string>"},
                          {"density", "<real>1</real>"},
                          {"friction", "<real>0.5</real>"},
                          {"restitution", "<real>0.1</real>"}};
/// It keeps its count alive, so that the count alone decides how many particles it makes.
const Entries kEmitter = {{"picture", "<string>spark.png</string>"},
                          {"count", "<integer>24</integer>"},
                          {"life", "<real>0.5</real>"},
                          {"gravity", "<string>0 -40</string>"},
                          {"startColor", "<string>1 1 1 1</string>"}};
// In a frame's row the first four numbers place it on its page, and the last two give the size of
// the whole picture. The page is 2 by 2, so a frame at 1 1 of size 2 2 would reach 3.
const Entries kSheet = {{"texture", "<string>sheet.png</string>"},
                        {"pixelsPerPoint", "<real>1</real>"},
                        {"frames", "<dict><key>dot</key><string>0 0 1 1 0 0 1 1</string></dict>"}};
// Reports are checked by line number, so moving a line here means changing the expected texts.
// Only the page and the letter have an id, and the letter comes last.
constexpr std::string_view kFont = R"(common lineHeight=2 base=2
page id=0 file="page.png"
char id=97 x=0 y=0 width=1 height=2 xoffset=0 yoffset=0 xadvance=2
kerning first=97 second=97 amount=-1
)";

// The damage replaces the whole frames entry, so the dictionary round the row has to be built
// again.
std::string frameRow(std::string_view row) {
    return fmt::format("<dict><key>dot</key><string>{}</string></dict>", row);
}

std::string join(const Entries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += fmt::format("<key>{}</key>{}", key, value);
    return text;
}

// Each loader's rows begin with an intact one, which shows that the file loads as it stands, so a
// refusal in the other rows comes from their single damage. A value such as 1e25 still fits a
// float, but its square does not, so it would turn infinite only later, in a sum such as an area.
// The density in words reads as 1 and is refused for its type alone.
const Damage kDamages[] = {
    {"IntactShapes", Loader::Shapes},
    {"HugeRadius", Loader::Shapes, "radius", "<real>1e25</real>", "crate radius"},
    {"EndlessRadius", Loader::Shapes, "radius", "<real>inf</real>", "crate radius"},
    {"EndlessDensity", Loader::Shapes, "density", "<real>inf</real>", "crate density"},
    {"NegativeDensity", Loader::Shapes, "density", "<real>-1</real>", "crate density"},
    {"DensityInWords", Loader::Shapes, "density", "<string>1</string>", "crate density"},
    {"FrictionNotANumber", Loader::Shapes, "friction", "<real>nan</real>", "crate friction"},
    {"BouncierThanElastic", Loader::Shapes, "restitution", "<real>1.5</real>", "crate restitution"},
    {"FarCorner", Loader::Shapes, "polygon", "<string>0 0 1e25 0 0 30</string>", "crate polygon"},
    {"CornerWithoutItsY", Loader::Shapes, "polygon", "<string>0 0 30 0 0 30 9</string>", "crate polygon"},

    {"IntactParticles", Loader::Particles},
    {"CountlessParticles", Loader::Particles, "count", "<integer>2147483647</integer>", "count"},
    {"FloodOfParticles", Loader::Particles, "emissionRate", "<real>1e30</real>", "emissionRate"},
    {"EndlessLife", Loader::Particles, "life", "<real>inf</real>", "life"},
    {"ColourNotANumber", Loader::Particles, "startColor", "<string>1 nan 1 1</string>", "startColor"},
    {"GravityOfOneNumber", Loader::Particles, "gravity", "<string>40</string>", "gravity"},

    {"IntactSheet", Loader::Sheet},
    {"NoDensity", Loader::Sheet, "pixelsPerPoint", "<real>1e-30</real>", "pixelsPerPoint"},
    {"FrameOfNoSize", Loader::Sheet, "frames", frameRow("0 0 0 0 0 0 0 0"), "dot"},
    {"WholePictureOfNoSize", Loader::Sheet, "frames", frameRow("0 0 1 1 0 0 0 0"), "dot"},
    {"FramePastItsPage", Loader::Sheet, "frames", frameRow("1 1 2 2 0 0 2 2"), "dot"},
    {"FrameOfEndlessHeight", Loader::Sheet, "frames", frameRow("0 0 1 1 0 0 1 inf"), "dot"},

    {"IntactFont", Loader::Font},
    {"PageNameWithoutItsQuote", Loader::Font, "file", "\"page.png", "line 2, file"},
    {"HugeAdvance", Loader::Font, "xadvance", "1e30", "line 3, xadvance"},
    {"LetterWiderThanItsPage", Loader::Font, "width", "5", "line 3, width"},
    {"NoSuchLetter", Loader::Font, "id", "-1", "line 3, id"},
    {"PlaceInWords", Loader::Font, "x", "left", "line 3, x"},
};

// Each test takes one row, has load write and read the damaged file, and compares the number of
// things made with the reports gathered by the fixture.
class DamagedPack : public PixelFixture, public testing::WithParamInterface<Damage> {
protected:
    // These names must match the ones load writes, since a report is expected to begin with them.
    static std::string fileOf(Loader loader) {
        switch (loader) {
            case Loader::Shapes: return "shapes.plist";
            case Loader::Particles: return "burst.plist";
            case Loader::Sheet: return "sheet.plist";
            case Loader::Font: return "font.fnt";
        }
        return "";
    }

    /// Writes the file with its damage, loads it, and counts the fixtures, particles, frames or letters that came of
    /// it.
    int load(const Damage& damage) {
        switch (damage.loader) {
            case Loader::Shapes:
                writeList("shapes.plist", fmt::format("<key>crate</key><array><dict>{}</dict></array>",
                                                      join(damaged(kFixture, damage))));
                return countFixtures();
            case Loader::Particles:
                // The picture is written before the list that names it, so that the damaged entry
                // is the only thing wrong.
                writePicture("spark.png", {"W"});
                writeList("burst.plist", join(damaged(kEmitter, damage)));
                return countParticles();
            case Loader::Sheet:
                writePicture("sheet.png", {"RG", "BY"});
                writeList("sheet.plist", join(damaged(kSheet, damage)));
                return countFrames();
            case Loader::Font:
                writePicture("page.png", {"RG", "R."});
                writeFile("font.fnt", damagedFont(damage));
                return BitmapFont("font.fnt").findGlyph('a') ? 1 : 0;
        }
        return 0;
    }

private:
    static Entries damaged(Entries entries, const Damage& damage) {
        // Replaces the entry, or adds it when the intact file has none, as with radius and
        // emissionRate. The entries came in by value, so the shared constants stay as they are.
        if (!damage.key.empty()) entries[damage.key] = damage.value;
        return entries;
    }

    static std::string damagedFont(const Damage& damage) {
        std::string text(kFont);
        if (damage.key.empty()) return text;
        // The letter's line is the last with an id.
        const auto start = text.rfind(" " + damage.key + "=") + damage.key.size() + 2;
        // The start lies past the space, the key and the equals sign, hence the 2 added to the
        // key's length, and the value ends at the next space or line break. For xadvance this
        // swaps 2 for 1e30. The key must occur in the text, because a failed search is not checked
        // for.
        return text.replace(start, text.find_first_of(" \n", start) - start, damage.value);
    }

    static int countFixtures() {
        const ShapeCache shapes("shapes.plist");
        b2World world({0, -10});
        b2BodyDef definition;
        // A dynamic body takes its mass from its fixtures' density and shape, so a bad number that
        // got through would enter the simulation.
        definition.type = b2_dynamicBody;
        b2Body& body = *world.CreateBody(&definition);
        shapes.addFixtures(body, "crate");
        // One step with 8 velocity and 3 position iterations makes the physics use whatever was
        // added.
        world.Step(kStepSeconds, 8, 3);
        int fixtures = 0;
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) ++fixtures;
        return fixtures;
    }

    int countParticles() {
        const auto* burst = show(ParticleSystem::create("burst.plist"));
        // Gives the emitter time to make its particles before they are counted.
        step(30);
        return burst->getParticleCount();
    }

    static int countFrames() {
        // The handle stays in scope during the lookup below, which searches the shared pictures
        // and not the sheet itself.
        const Handle sheet = pictures().loadSheet("sheet.plist");
        return pictures().findFrame("dot") ? 1 : 0;
    }
};

TEST_P(DamagedPack, IsReportedInOneLineByFileAndKeyAndKeptFromTheGame) {
    const Damage& damage = GetParam();
    const int made = load(damage);
    // An intact file must load in silence and make at least one thing. A damaged one needs a
    // report that starts with its file, contains its key and has no line break.
    if (damage.reported.empty()) {
        EXPECT_THAT(broken(), IsEmpty());
        EXPECT_GE(made, 1);
    } else {
        EXPECT_THAT(broken(), Contains(AllOf(StartsWith(fileOf(damage.loader) + " ("), HasSubstr(damage.reported),
                                             Not(HasSubstr("\n")))));
        // A refused number of an emitter gives way to the engine's own choice.
        if (damage.loader != Loader::Particles) {
            EXPECT_EQ(made, 0);
        }
    }
    if (damage.loader == Loader::Particles) {
        // Holds for the intact emitter too. A refused count falls back to the default, which is
        // the limit here, and an enormous emission rate must not get past it either.
        EXPECT_LE(made, ParticleConfig{}.count);
    }
}

// The generator names each test after its row, so a failure or a filter shows the damage and not
// an index.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPack, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

} // namespace
