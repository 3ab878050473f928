#pragma once

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>

/// An engine with an empty screen and a pack of the test's own making. Pictures are spelled as rows of letters, top
/// row first: R, G, B, Y and W are colours, K is black and a dot is clear. What the pack lacks or holds damaged is
/// noted in `broken()`, for the test to look at.
class PixelFixture : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    static inline const std::map<char, engine::Rgba> kPalette = {
        {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}}, {'Y', {255, 255, 0, 255}},
        {'W', {255, 255, 255, 255}}, {'K', {0, 0, 0, 255}},   {'.', {0, 0, 0, 0}},
    };

    PixelFixture() { relaunch(); }

    void relaunch() {
        _engine.reset();
        std::string error;
        _engine.emplace(engine::EngineOptions{.resourceFolder = pack.path(),
                                              .saveFolder = _saves.path(),
                                              .simulation = true,
                                              .recordsBrokenResources = true},
                        engine::Settings::open(_saves.path(), error));
        stage = engine::Scene::create();
        engine::director().pushScene(stage);
        step();
    }

    void step(int steps = 1) {
        while (steps-- > 0) _engine->step();
    }

    /// Puts a node on screen by its lower-left corner.
    template <class T>
    T* show(T* node, engine::Vec2 corner = {}) {
        node->place(engine::anchor::kBottomLeft, corner);
        return stage->addChild(node);
    }

    // Making the pack

    static engine::Image paint(const Rows& rows) {
        engine::Image image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
        for (const std::string& row : rows) {
            for (const char letter : row) image.pixels.push_back(kPalette.at(letter));
        }
        return image;
    }
    void writePicture(const std::string& name, const Rows& rows) {
        ASSERT_TRUE(paint(rows).savePng(pack.path() / name));
    }
    void writeFile(const std::string& name, std::string_view text) { std::ofstream(pack.path() / name) << text; }
    void writeList(const std::string& name, std::string_view entries) {
        writeFile(name, fmt::format("<plist><dict>{}</dict></plist>", entries));
    }
    void writeSheet(const std::string& name, const Rows& rows, const std::map<std::string, std::string>& frames,
                    int pixelsPerPoint = 1) {
        writePicture(name + ".png", rows);
        std::string entries;
        for (const auto& [frame, place] : frames)
            entries += fmt::format("<key>{}</key><string>{}</string>", frame, place);
        writeList(name + ".plist", fmt::format("<key>texture</key><string>{}.png</string>"
                                               "<key>pixelsPerPoint</key><integer>{}</integer>"
                                               "<key>frames</key><dict>{}</dict>",
                                               name, pixelsPerPoint, entries));
    }
    void copyFromGamePack(const std::string& name) {
        std::filesystem::create_directories((pack.path() / name).parent_path());
        std::filesystem::copy(std::filesystem::path(QUILLMOOR_PACK) / name, pack.path() / name);
    }

    // Looking

    /// The lower-left corner of an image. A pixel that is not exactly a colour of the palette is a question mark.
    static Rows spell(const engine::Image& image, int width, int height) {
        Rows rows(height, std::string(width, '?'));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (const auto& [letter, color] : kPalette) {
                    if (image.at(x, image.height - height + y) == color) rows[y][x] = letter;
                }
            }
        }
        return rows;
    }
    static Rows screenCorner(int width, int height, float pixelsPerPoint = 1) {
        return spell(engine::renderer().capture(pixelsPerPoint), width, height);
    }
    static engine::Rgba screenPixel(int x, int y) {
        const engine::Image screen = engine::renderer().capture(1);
        return screen.at(x, screen.height - 1 - y);
    }
    static int countDrawCalls() { return std::ssize(engine::renderer().buildFrame(1).getBatches()); }
    static const auto& broken() { return engine::files().getBrokenResources(); }

    TemporaryFolder pack;
    engine::Scene* stage = nullptr;

private:
    TemporaryFolder _saves;
    std::optional<engine::Engine> _engine;
};

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}
