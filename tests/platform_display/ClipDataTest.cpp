/*
 * Checks clips from raw bytes to playable objects: parsing, refusal of faulty input, loading
 * through the event loop, sharing in the asset library and reading pages on demand. A builder
 * makes a small two-frame clip, which the tests parse as it is, damage byte by byte, combine with
 * another header or write to disk. Parsing gives either a complete clip or null. The loader
 * reports through callbacks that run only once the loop is driven.
 */
#include "platform/ClipData.h"
#include "harness/TestClipBuilder.h"
#include "platform/AssetLibrary.h"
#include "platform/Clip.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using harness::TestClipBuilder;

namespace {

TestClipBuilder twoFrames() {
    TestClipBuilder b("Two", 20, 10);
    b.still(0xFF0000FF, "", "Hi!");
    // The first cell gives a size, a colour and an offset; the second leaves its offset out. The
    // flag makes the frame loop, and the two texts are its sound and its bubble.
    b.frame({{{5, 5, 0x00FF00FF, -2.5, 1}, {6, 6, 0x0000FFFF}}, true, "card", ""});
    return b;
}

void putU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    // Writes the lowest byte first, so 2 becomes 02 00 00 00. It overwrites in place, and the
    // buffer must already hold all four bytes.
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The folder is named after the process id, so every instance in one process has the same path.
// Only one may live at a time, and each leaves nothing behind for the next test.
class TempDir {
  public:
    TempDir()
        : path_(std::filesystem::temp_directory_path() / ("vorlik-clips-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_ / "clips");
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

} // namespace

TEST(ClipData, ParsesHeaderFramesAndAtlas) {
    auto d = ClipData::parse(twoFrames().bytes());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name(), "Two");
    EXPECT_EQ(d->width(), 20);
    EXPECT_EQ(d->totalFrames(), 2);
    EXPECT_EQ(d->frame(1)->bubble, "Hi!");
    EXPECT_EQ(d->frame(2)->sound, "card");
    EXPECT_TRUE(d->frame(2)->loop);
    ASSERT_EQ(d->frame(2)->cells.size(), 2u);
    EXPECT_EQ(d->frame(2)->cells[0].dx, -2.5);
    // Cells sit side by side in the atlas: the 20 wide still comes first, then the 5 wide cell at
    // 20, then this one at 25. Its width of 6 brings the atlas to 31.
    EXPECT_EQ(d->frame(2)->cells[1].x, 25);
    EXPECT_EQ(d->atlasWidth(), 31);
    // Frames are numbered from 1, so 0 and 3 are both outside a clip of two.
    EXPECT_EQ(d->frame(0), nullptr);
    EXPECT_EQ(d->frame(3), nullptr);
}

TEST(ClipData, AnyFaultIsAFailure) {
    const std::vector<std::uint8_t> good = twoFrames().bytes();
    const std::uint32_t headLen = static_cast<std::uint32_t>(twoFrames().header().size());
    using Mutation = std::function<void(std::vector<std::uint8_t>&)>;
    struct Case {
        const char* what;
        Mutation mutate;
    };
    // The offsets follow the file layout: magic at 0, version at 4, header length at 8, JSON
    // header at 12, then the atlas length and, at 16 plus the header length, the atlas image. The
    // largest header length would wrap around if 12 were added to it in 32 bits, so the check must
    // not rely on such a sum.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"short", [](auto& b) { b.resize(10); }},
        {"magic", [](auto& b) { b[0] = 'X'; }},
        {"version", [](auto& b) { putU32(b, 4, 2); }},
        {"header longer than file", [](auto& b) { putU32(b, 8, 0xFFFFFF); }},
        {"header over limit", [](auto& b) { putU32(b, 8, 0xFFFFFFFF); }},
        {"atlas longer than file", [&](auto& b) { putU32(b, 12 + headLen, 0x7FFFFFFF); }},
        {"truncated atlas", [](auto& b) { b.pop_back(); }},
        {"trailing bytes", [](auto& b) { b.push_back(0); }},
        {"atlas not png", [&](auto& b) { b[16 + headLen + 1] = 'Q'; }},
        {"json garbage", [](auto& b) { b[12] = '#'; }},
    };
    // The undamaged bytes must parse, otherwise every case below would pass for the wrong reason.
    ASSERT_NE(ClipData::parse(good), nullptr);
    for (const Case& c : cases) {
        auto bytes = good;
        c.mutate(bytes);
        EXPECT_EQ(ClipData::parse(bytes), nullptr) << c.what;
    }
}

TEST(ClipData, HeaderFieldsAreValidated) {
    TestClipBuilder b = twoFrames();
    const std::string cell = R"({"x":0,"y":0,"w":5,"h":5,"dx":0,"dy":0})";
    // Builds a header around the given frames. The second argument replaces the size fields, so
    // that they can be faulty or incomplete too.
    auto header = [&](const std::string& frames, const std::string& extra = R"("width":20,"height":10)") {
        return R"({"name":"T",)" + extra + R"(,"fps":24,"frames":)" + frames + "}";
    };
    const std::string valid = header("[{\"cells\":[" + cell + "]}]");
    // Swaps in the header but keeps the builder's atlas, proving that the faulty variants fail
    // through their own fault.
    ASSERT_NE(ClipData::parse(b.bytes(&valid)), nullptr);
    // The atlas is 31 wide, so the cell at 30 with a width of 5 would reach 35.
    const std::string faulty[] = {
        header("[]"),                                                                    // no frames
        header("{}"),                                                                    // frames not a list
        header("[{\"cells\":[{\"x\":30,\"y\":0,\"w\":5,\"h\":5,\"dx\":0,\"dy\":0}]}]"),  // outside the atlas
        header("[{\"cells\":[{\"x\":0,\"y\":0,\"w\":0,\"h\":5,\"dx\":0,\"dy\":0}]}]"),   // empty cell
        header("[{\"cells\":[{\"x\":0,\"y\":0,\"w\":5,\"h\":5}]}]"),                     // no placement
        header("[{\"cells\":[{\"x\":1.5,\"y\":0,\"w\":5,\"h\":5,\"dx\":0,\"dy\":0}]}]"), // fraction
        header("[{\"cells\":[" + cell + "],\"loop\":\"yes\"}]"),                         // loop not a flag
        header("[{\"cells\":[" + cell + "],\"sound\":7}]"),                              // sound not text
        header("[{\"cells\":[" + cell + "]}]", R"("width":-1,"height":10)"),
        header("[{\"cells\":[" + cell + "]}]", R"("height":10)"),
        "[1,2,3]",
    };
    for (const std::string& h : faulty)
        EXPECT_EQ(ClipData::parse(b.bytes(&h)), nullptr) << h;
}

TEST(ClipLoader, ReportsLaterNeverInsideTheCall) {
    TempDir dir;
    ASSERT_TRUE(twoFrames().write(dir.str() + "/clips/Two.vclip"));
    // This file can be opened but not parsed, unlike the missing one, and both must end in the
    // failure callback.
    std::ofstream(dir.str() + "/clips/Bad.vclip") << "VCLP garbage";
    EventLoop loop(EventLoop::TimeMode::Virtual);
    AssetLibrary assets(dir.str());
    ClipLoader loader(loop, assets);

    std::vector<std::string> events;
    // The path is captured by value because the callbacks run after this function has returned.
    auto track = [&](const std::string& path) {
        loader.load(
            path,
            [&, path](std::shared_ptr<const ClipData> d) {
                events.push_back("ok " + path + " " + d->name());
            },
            [&, path] { events.push_back("fail " + path); });
    };
    track("clips/Two.vclip");
    track("clips/Bad.vclip");
    track("clips/Missing.vclip");
    // An absolute path is used as given, while the relative ones are looked up under the library's
    // folder.
    track(dir.str() + "/clips/Two.vclip");
    EXPECT_TRUE(events.empty());
    // With no latency set, everything is delivered without moving the clock, in the order
    // requested.
    loop.advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"ok clips/Two.vclip Two", "fail clips/Bad.vclip",
                                                "fail clips/Missing.vclip",
                                                "ok " + dir.str() + "/clips/Two.vclip Two"}));

    // Stalled and slow loads, for the callers' time-outs.
    events.clear();
    loader.setStalled("clips/Two.vclip", true);
    track("clips/Two.vclip");
    // Lifting the stall does not revive the request already made; it only lets the next one
    // through.
    loader.setStalled("clips/Two.vclip", false);
    loader.setLatency(500);
    track("clips/Two.vclip");
    // The second load is due at 500, so nothing may arrive at 499. The long wait at the end shows
    // that the stalled request stays silent.
    loop.advance(499);
    EXPECT_TRUE(events.empty());
    loop.advance(1);
    EXPECT_EQ(events.size(), 1u);
    loop.advance(100000);
    EXPECT_EQ(events.size(), 1u);
}

TEST(AssetLibrary, SharesDataAndGivesEmptyClipsForMissingAssets) {
    TempDir dir;
    ASSERT_TRUE(twoFrames().write(dir.str() + "/clips/Two.vclip"));
    AssetLibrary assets(dir.str());
    auto a = assets.makeClip("Two");
    auto b = assets.makeClip("Two");
    // Two separate clips point to the same parsed data.
    EXPECT_EQ(a->data(), b->data());
    EXPECT_EQ(a->totalFrames(), 2);
    auto missing = assets.makeClip("Nope");
    EXPECT_FALSE(missing->hasData());
    // A clip without data still accepts commands but stays on frame 1, so callers get a usable
    // object for a missing asset.
    missing->gotoAndStop(55);
    EXPECT_EQ(missing->currentFrame(), 1);
}

// A clip loaded from a file holds no page bytes: they are read from the file when a page is decoded,
// and a file that changed since shows nothing rather than other art.
TEST(ClipData, AFileClipReadsItsPagesWhenAsked) {
    TempDir dir;
    const std::string path = dir.str() + "/clips/Two.vclip";
    TestClipBuilder b = twoFrames();
    ASSERT_TRUE(b.write(path));
    auto fromFile = ClipData::loadFile(path);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_TRUE(fromFile->pages()[0].png.empty());
    auto inMemory = ClipData::parse(b.bytes());
    ASSERT_NE(inMemory, nullptr);
    ASSERT_FALSE(inMemory->pages()[0].png.empty());
    EXPECT_EQ(inMemory->pagePng(0), inMemory->pages()[0].png);
    EXPECT_EQ(fromFile->pagePng(0), inMemory->pages()[0].png);
    // Page numbers run from 0 to one below the page count, and anything outside gives empty bytes.
    EXPECT_TRUE(fromFile->pagePng(-1).empty());
    EXPECT_TRUE(fromFile->pagePng(fromFile->pageCount()).empty());

    // Another valid clip of a different size takes over the path, while the first object still
    // describes the page it parsed earlier.
    TestClipBuilder other("Two", 40, 30);
    other.still(0x00FF00FF);
    ASSERT_TRUE(other.write(path));
    EXPECT_TRUE(fromFile->pagePng(0).empty()) << "the page is no longer the one parsed";
    std::filesystem::remove(path);
    EXPECT_TRUE(fromFile->pagePng(0).empty());
}
