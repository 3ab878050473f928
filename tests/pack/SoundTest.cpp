// Measures the baked effects and music as the game's own decoder delivers them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <set>

#include "engine/audio/Decoder.h"

using namespace engine;

namespace {

using Signal = std::vector<float>;

// The folder of the baked pack comes from the build as a macro, so the tests read the files that
// were baked and not their sources.
const std::filesystem::path kPack = QUILLMOOR_PACK;

// An effect named here must last exactly this long and join its own start; any other effect is
// held to a prompt start and a quiet end instead.
const std::map<std::string, double> kEffectLoopSeconds = {
    {"gafas_rayos_x", 1.5}, {"Lanzar_magia_Luz", 1.2},       {"Burbujas_veneno", 1.8},
    {"Lava n1n2", 2.0},     {"limpiar_cristal_trampa", 0.8},
};
// Jingles are held to the loudness, clipping and likeness checks, but to no seamless join and no
// minimum length.
const std::set<std::string> kJingles = {"Discovery Hit", "perder"};
// This loop must join seamlessly too, but it may be shorter than 30 seconds and may fall quiet.
constexpr std::string_view kCountingLoop = "score_count_loop";

size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

/// Of the mean power over `length` samples, which may be more than there are.
double decibels(std::span<const float> signal, size_t length) {
    // The 1e-12 keeps the logarithm finite for silence. Samples missing from a short span count as
    // silence: a constant 0.1 gives -20 dB over a full window and about -23 dB when it fills half
    // of one.
    return 10 * std::log10(std::inner_product(signal.begin(), signal.end(), signal.begin(), 1e-12) / length);
}

std::vector<double> levelsEvery(double seconds, std::span<const float> signal) {
    const size_t length = samplesIn(seconds);
    std::vector<double> levels;
    // The last window may be partly filled but is still divided by the full length, so it reads
    // low: 5 seconds in windows of 2 give three levels, the third about 3 dB under a steady
    // sound's.
    for (size_t at = 0; at < signal.size(); at += length) {
        levels.push_back(decibels(signal.subspan(at, std::min(length, signal.size() - at)), length));
    }
    return levels;
}

/// The strength of a dozen bands in each twentieth of the first two seconds, scaled to a vector of length 1.
std::vector<double> fingerprintOf(const Signal& signal) {
    constexpr size_t kBands = 12, kSlices = 40, kSliceLength = kSampleRate / 20;
    std::vector<double> print(kBands * kSlices);
    for (size_t band = 0; band < kBands; ++band) {
        // The bands are centred on 90 Hz times powers of 1.48: 90, 133, 197 and so on up to about
        // 6700 Hz.
        const double tuning = 2 * std::sin(std::numbers::pi * 90 * std::pow(1.48, band) / kSampleRate);
        double low = 0, passed = 0;
        for (size_t i = 0; i < std::min(signal.size(), kSlices * kSliceLength); ++i) {
            // These two lines are one step of a state-variable filter, whose band-pass output is
            // added up as power per slice. A sound shorter than two seconds leaves its later
            // slices at zero.
            low += tuning * passed;
            passed += tuning * (signal[i] - low - 0.2 * passed);
            print[band * kSlices + i / kSliceLength] += passed * passed;
        }
    }
    const double total = std::reduce(print.begin(), print.end());
    // The squares now add up to 1, so the inner product of two prints is 1 for the same spread of
    // power, however loud, and 0 for no overlap.
    for (double& power : print) power = std::sqrt(power / total);
    return print;
}

/// A click is a kink sharper than any nearby; a gap is a hush well below what comes before and after.
void expectSeamlessJoin(const Signal& loop) {
    // The loop must hold at least this much, since a tenth of a second is taken from its end and
    // from its start.
    const size_t reach = samplesIn(0.1);
    Signal join(loop.end() - reach, loop.end());
    join.insert(join.end(), loop.begin(), loop.begin() + reach);

    float kinkAtJoin = 0, kinkNearby = 0;
    for (size_t i = 1; i + 1 < join.size(); ++i) {
        // Just these two bends, centred on the last sample of the end and the first of the start,
        // reach across the join.
        float& kink = i == reach - 1 || i == reach ? kinkAtJoin : kinkNearby;
        kink = std::max(kink, std::abs(join[i - 1] - 2 * join[i] + join[i + 1]));
    }
    EXPECT_LE(kinkAtJoin, kinkNearby) << "a click at the join";

    const auto levels = levelsEvery(0.01, join);
    // The join lies between windows 9 and 10, and windows 5 and 14 lie 40 ms away from it on
    // either side. Taking the quieter of each pair lets a loop end or begin softly without
    // counting as a gap.
    EXPECT_GT(std::min(levels[9], levels[10]), std::min(levels[5], levels[14]) - 12) << "a gap at the join";
}

/// Checks what holds for every sound of a folder, and hands each on for more.
void measureFolder(const char* folder, size_t expectedCount, void (*measure)(const std::string&, const Signal&)) {
    std::map<std::string, std::vector<double>> prints;
    for (const auto& file : std::filesystem::directory_iterator(kPack / folder)) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const auto clip = Decoder::decodeWhole(file.path());
        // A failure here leaves the whole function, so the remaining files and the count go
        // unchecked.
        ASSERT_TRUE(clip);
        Signal signal(clip->size());
        float peak = 0;
        std::ranges::transform(*clip, signal.begin(), [&](Sample sample) {
            // The peak is taken per channel before mixing, because the average of 1 and 0 would
            // hide the clipping.
            peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
            return (sample.left + sample.right) / 2;
        });
        EXPECT_LT(peak, 1) << "clips";
        measure(name, signal);

        const auto print = fingerprintOf(signal);
        // Comparing with the earlier prints alone covers each pair of sounds once.
        for (const auto& [other, otherPrint] : prints) {
            EXPECT_LT(std::inner_product(print.begin(), print.end(), otherPrint.begin(), 0.0), 0.95)
                << "like " << other;
        }
        prints[name] = print;
    }
    // Prints are keyed by file name without extension, so two files that differ in the extension
    // alone count once.
    EXPECT_EQ(prints.size(), expectedCount);
}

TEST(SoundPack, EffectsAreEvenPromptAndDistinct) {
    measureFolder("efectos", 60, [](const std::string& name, const Signal& signal) {
        // The loudest fifth of a second must lie between -30 and -14 dB, so a long quiet tail does
        // not count against an effect.
        EXPECT_NEAR(std::ranges::max(levelsEvery(0.2, signal)), -22, 8);
        if (const auto loop = kEffectLoopSeconds.find(name); loop != kEffectLoopSeconds.end()) {
            EXPECT_EQ(signal.size(), samplesIn(loop->second));
            expectSeamlessJoin(signal);
        } else {
            EXPECT_GT(levelsEvery(0.02, signal).front(), -65) << "starts late";
            EXPECT_LT(std::abs(signal.back()), 0.01f) << "is cut off";
        }
    });
}

TEST(SoundPack, MusicIsEvenDistinctAndLoopsSeamlessly) {
    measureFolder("canciones", 25, [](const std::string& name, const Signal& signal) {
        EXPECT_NEAR(decibels(signal, signal.size()), -17.5, 2.5);
        if (kJingles.contains(name)) return;
        expectSeamlessJoin(signal);
        if (name == kCountingLoop) return;
        EXPECT_GE(signal.size(), samplesIn(30));
        const auto levels = levelsEvery(2, signal);
        // The last window is left out because it may be partly filled and would read as a silence
        // that is not there.
        EXPECT_GT(*std::min_element(levels.begin(), levels.end() - 1), -28) << "falls silent";
    });
}

} // namespace
