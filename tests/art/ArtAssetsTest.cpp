// Checks the generated asset folder: clip headers, frame counts, atlases that decode, and the sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string assetDir() {
    const char* dir = std::getenv("VORLIK_ASSET_DIR");
    return dir != nullptr ? dir : "assets";
}

// A missing file reads as an empty string, not an error, so callers rely on their size checks to
// notice it.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads four bytes least significant first, whatever the machine's byte order: 2C 01 00 00 gives
// 300. at() throws past the end, which fails the test instead of reading stray memory.
std::uint32_t u32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s.at(at + static_cast<std::size_t>(i)));
    return v;
}

struct Page {
    int w = 0, h = 0;
};

struct Clip {
    nlohmann::json header;
    std::vector<Page> pages;
};

// Parses a .vclip file and decodes its atlas pages; fails the test on any structural fault.
Clip loadClip(const std::string& name) {
    // Layout read here: a four-byte tag, a number that must be 2, the JSON length at 8, the JSON
    // itself from 12, a page count, then each page as a length and its image bytes. With 100 bytes
    // of JSON the count sits at 112, the first length at 116 and its image at 120.
    Clip clip;
    const std::string bytes = readAll(assetDir() + "/clips/" + name + ".vclip");
    EXPECT_GT(bytes.size(), 16u) << name;
    // EXPECT does not stop the function, so a short file must leave here; a caller's
    // header.at("frames") then throws on the null header.
    if (bytes.size() < 16)
        return clip;
    EXPECT_EQ(bytes.substr(0, 4), "VCLP");
    EXPECT_EQ(u32(bytes, 4), 2u);
    const std::uint32_t j = u32(bytes, 8);
    clip.header = nlohmann::json::parse(bytes.substr(12, j));
    std::size_t at = 12 + j;
    const std::uint32_t count = u32(bytes, at);
    at += 4;
    EXPECT_GE(count, 1u) << name;
    for (std::uint32_t i = 0; i < count && at + 4 <= bytes.size(); ++i) {
        const std::uint32_t p = u32(bytes, at);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data() + at + 4, static_cast<int>(p));
        SDL_Surface* atlas = IMG_Load_RW(rw, 1);
        EXPECT_NE(atlas, nullptr) << name << ": " << IMG_GetError();
        // A page that fails to decode is still added, as 0 by 0, so later page numbers keep their
        // place and cells with any size on it fail the bounds checks.
        Page page;
        if (atlas != nullptr) {
            page = {atlas->w, atlas->h};
            SDL_FreeSurface(atlas);
        }
        EXPECT_LE(page.w, 4096);
        EXPECT_LE(page.h, 4096);
        clip.pages.push_back(page);
        at += 4 + p;
    }
    // Stepping by the stored lengths must land exactly on the end, so trailing bytes or a length
    // that overshoots fail.
    EXPECT_EQ(at, bytes.size()) << name;
    for (const auto& f : clip.header.at("frames"))
        for (const auto& c : f.at("cells")) {
            // A cell without a page number is on page 0. A negative number becomes a huge unsigned
            // one and fails the range check too.
            const auto page = static_cast<std::size_t>(c.value("page", 0));
            if (page >= clip.pages.size()) {
                ADD_FAILURE() << name << ": a cell on a page that does not exist";
                continue;
            }
            EXPECT_GE(c.at("x").get<int>(), 0);
            EXPECT_GE(c.at("y").get<int>(), 0);
            EXPECT_LE(c.at("x").get<int>() + c.at("w").get<int>(), clip.pages[page].w) << name;
            EXPECT_LE(c.at("y").get<int>() + c.at("h").get<int>(), clip.pages[page].h) << name;
        }
    return clip;
}

// Frames are counted from 1, the JSON array from 0. Frame 0 wraps to a huge index, so at() throws
// for it as it does past the last frame.
int cellsOf(const Clip& clip, int frame) {
    return static_cast<int>(
        clip.header.at("frames").at(static_cast<std::size_t>(frame - 1)).at("cells").size());
}

class ArtAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
};

TEST_F(ArtAssets, CardClipHasEveryFaceAndBackWhereTheGameLooks) {
    const Clip card = loadClip("Card");
    // Three blocks of 55 frames hold 52 faces and three empty frames each, and ten backs follow: 3
    // * 55 + 10 = 175. Card 51 of deck 2 is frame 51 + 110 + 1 = 162, frames 163 to 165 are empty
    // and the backs fill 166 to 175.
    ASSERT_EQ(card.header.at("frames").size(), 175u);
    for (int deck = 0; deck < 3; ++deck) {
        for (int n = 0; n < 52; ++n)
            EXPECT_EQ(cellsOf(card, n + 55 * deck + 1), 1) << "deck " << deck << " card " << n;
        for (int unused = 53; unused <= 55; ++unused)
            EXPECT_EQ(cellsOf(card, unused + 55 * deck), 0);
    }
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(cellsOf(card, 166 + b), 1) << "back " << b;
    // Cards turn about their middle: the art is centred on the origin.
    const auto& cell = card.header["frames"][0]["cells"][0];
    // dx + w / 2 is the middle of the art relative to the origin. One pixel of slack allows for
    // odd sizes: 71 wide at dx -35 gives 0.5.
    EXPECT_NEAR(cell["dx"].get<int>() + cell["w"].get<int>() / 2.0, 0, 1);
    EXPECT_NEAR(cell["dy"].get<int>() + cell["h"].get<int>() / 2.0, 0, 1);
}

// Frame numbers count from 1. A frame in neither list is covered only by the total, as with frames
// 4 to 15 of Screen6Result.
struct FrameCase {
    const char* clip;
    std::size_t frames;
    std::vector<int> shown; // frames the screens show, which must draw something
    std::vector<int> empty; // frames that must show nothing
};

TEST_F(ArtAssets, ClipsHaveTheFramesTheScreensUse) {
    const FrameCase cases[] = {
        {"Background", 7, {1, 2, 3, 4, 5, 6, 7}, {}},
        {"CardMask", 3, {2, 3}, {1}},
        {"NumberWhite", 360, {1, 53, 359}, {360}},
        {"Numer", 331, {1, 102, 331}, {}},
        {"MatchPointsPicture", 331, {1, 331}, {}},
        {"TablePointsPicture", 61, {2, 61}, {1}},
        {"PointsToWin", 331, {102, 202, 302}, {}},
        {"CaptionOk", 2, {1, 2}, {}},
        {"CancelSelectButton", 2, {1, 2}, {}},
        {"WhoIsFirst", 67, {2, 28, 48}, {1}},
        {"WhoIsFirstx4", 113, {2, 34, 54, 74, 94}, {1}},
        {"WhoIsDealer", 3, {2, 3}, {1}},
        {"WhoIsDealerx4", 5, {2, 3, 4, 5}, {1}},
        {"WhoIsDealerMulti", 3, {2, 3}, {1}},
        {"Ok6Button", 31, {1, 2, 31}, {}},
        {"Exit6Button", 2, {1, 2}, {}},
        {"Music6Button", 2, {1, 2}, {}},
        {"ShowZumbel6Button", 2, {1, 2}, {}},
        {"ClickToTheCard", 2, {2}, {1}},
        {"StartAnimation", 4, {2, 3}, {1, 4}},
        {"PlayerPlus3", 75, {2, 38, 75}, {1}},
        {"ZumbelOpponents", 14, {2, 3, 4, 5, 14}, {1}},
        {"Screen6", 6, {1, 6}, {}},
        {"Screen6Result", 36, {1, 2, 3, 16, 17, 18, 19, 34}, {}},
        {"RobotTwoHands", 3, {1, 2, 3}, {}},
        {"HandPlayer", 1, {1}, {}},
        {"HandPlayerThumb", 1, {1}, {}},
    };
    for (const auto& c : cases) {
        const Clip clip = loadClip(c.clip);
        ASSERT_EQ(clip.header.at("frames").size(), c.frames) << c.clip;
        for (int f : c.shown) {
            EXPECT_GT(cellsOf(clip, f), 0) << c.clip << " frame " << f;
        }
        for (int f : c.empty) {
            EXPECT_EQ(cellsOf(clip, f), 0) << c.clip << " frame " << f;
        }
    }
    const Clip bg = loadClip("Background");
    for (int f = 1; f <= 7; ++f) {
        const auto& cell = bg.header["frames"][static_cast<std::size_t>(f - 1)]["cells"][0];
        EXPECT_EQ(cell["w"].get<int>(), 800);
        EXPECT_EQ(cell["h"].get<int>(), 480);
    }
}

// Every clip the generator writes (whatever art is added later) keeps its pages mostly filled, so no
// decode spends time and memory on empty space, and a big picture is a page of its own: showing one
// backdrop decodes that backdrop alone.
TEST_F(ArtAssets, AtlasPagesHoldTheirCellsWithLittleEmptySpace) {
    std::size_t clips = 0;
    for (const char* folder : {"/clips", "/Documents/Parts"})
        for (const auto& entry : std::filesystem::directory_iterator(assetDir() + folder)) {
            if (entry.path().extension() != ".vclip")
                continue;
            ++clips;
            // loadClip reads under clips/; the mascot's parts lie beside that folder.
            const std::string stem = entry.path().stem().string();
            const std::string rel = std::string(folder) == "/clips" ? stem : "../Documents/Parts/" + stem;
            const Clip clip = loadClip(rel);
            std::vector<long long> used(clip.pages.size(), 0);
            std::vector<int> cells(clip.pages.size(), 0);
            std::vector<long long> largest(clip.pages.size(), 0);
            for (const auto& f : clip.header.at("frames"))
                for (const auto& c : f.at("cells")) {
                    const auto page = static_cast<std::size_t>(c.value("page", 0));
                    // loadClip has already reported a cell on an absent page; here it is skipped
                    // so it cannot index past the totals.
                    if (page < used.size()) {
                        const long long area =
                            static_cast<long long>(c.at("w").get<int>()) * c.at("h").get<int>();
                        used[page] += area;
                        largest[page] = std::max(largest[page], area);
                        ++cells[page];
                    }
                }
            long long usedAll = 0, areaAll = 0;
            for (std::size_t p = 0; p < clip.pages.size(); ++p) {
                const long long area = static_cast<long long>(clip.pages[p].w) * clip.pages[p].h;
                usedAll += used[p];
                areaAll += area;
                EXPECT_LE(clip.pages[p].w, 1024) << rel << " page " << p;
                // Pages under 65536 pixels are exempt from this check: 128 by 256 is skipped,
                // while 512 by 512 needs cell areas adding up to at least 157287.
                if (area >= 256 * 256) {
                    EXPECT_GE(static_cast<double>(used[p]) / static_cast<double>(area), 0.6)
                        << rel << " page " << p << " (" << clip.pages[p].w << " x " << clip.pages[p].h
                        << ") is mostly empty";
                }
                // A cell of 384000 pixels or more must be alone on its page; the comparison is by
                // area, so its shape does not matter.
                if (largest[p] >= 800 * 480 && cells[p] > 1)
                    ADD_FAILURE() << rel << " page " << p << " shares a backdrop-sized page";
            }
            // Small pages exempt above still count here: four of 128 by 256 add up to 131072
            // pixels, enough for the clip as a whole to be measured.
            if (areaAll >= 256 * 256) {
                EXPECT_GE(static_cast<double>(usedAll) / static_cast<double>(areaAll), 0.6) << rel;
            }
        }
    // Keeps the loop above from passing on nearly empty folders.
    EXPECT_GT(clips, 50u);
    const Clip bg = loadClip("Background");
    EXPECT_EQ(bg.pages.size(), 7u);
}

TEST_F(ArtAssets, SoundsAreShortMonoPcmWaves) {
    for (const char* name :
         {"SoundCard7", "SoundCard5", "SoundCard6", "SoundCard3", "Tick1Sound", "Message1", "Message2"}) {
        const std::string wav = readAll(assetDir() + "/sounds/" + name + ".wav");
        // The offsets below are those of a plain 44-byte header with the data chunk right after
        // the format chunk, so an extra chunk in between fails. This check also keeps the fixed
        // indexes within the string.
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(static_cast<unsigned char>(wav[22]), 1) << name << " is mono";
        EXPECT_EQ(u32(wav, 24), 44100u);
        EXPECT_EQ(static_cast<unsigned char>(wav[34]), 16);
        EXPECT_EQ(u32(wav, 40) + 44, wav.size());
        // One second of 16-bit mono at 44100 Hz is 88200 bytes; the 44 header bytes count toward
        // the limit.
        EXPECT_LT(wav.size(), 44100u * 2) << name << " should last under a second";
    }
}

TEST_F(ArtAssets, BundledFontsAreInPlace) {
    EXPECT_GT(readAll(assetDir() + "/fonts/MainFont.ttf").size(), 100000u);
    EXPECT_GT(readAll(assetDir() + "/fonts/MainFont-Bold.ttf").size(), 100000u);
}

} // namespace
