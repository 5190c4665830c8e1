/*
 * Checks how a figure loads its parts and what it does when parts fail. A world with a virtual
 * clock builds the figure and runs until it is ready, while the loader can delay or stall clips
 * and a copied folder can hold a damaged one. The common rule is that a failed part still counts
 * as dealt with: the figure becomes ready, that part stays empty, and later calls pass over it.
 * Part lists are checked on their own as well, both for bad input and against the generated files.
 */
#include "MascotFixture.h"

#include "mascot/PartList.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What one part list must lead to: the names inside the three clips checked by name, and how long
// each part's clip must at least be.
struct ListCase {
    const char* list;
    const char* mouth;
    const char* cap;
    const char* hand;
    // The highest frame any caller names, part by part (Head .. Hand).
    std::vector<int> minFrames;
};

// The two lists differ here in mouth, cap and hand alone. The computer figure's mouth needs at
// least 448 frames and the player's 106, so frame numbers of one are not all usable on the other.
const ListCase kLists[] = {
    {mascot::QW_Zumbel::kComputerList,
     "MouthSrbija",
     "CapZumbel",
     "HandsZumbel",
     {3, 67, 33, 26, 448, 5, 3, 6, 38, 83, 76, 165}},
    {mascot::QW_Zumbel::kPlayerList,
     "MouthPlayer",
     "CapPlayer",
     "HandsPlayer",
     {3, 67, 33, 26, 106, 5, 3, 6, 38, 83, 52, 72}},
};

// The names in part order. The index is also the child index, so this is the draw order from back
// to front: the head lies behind and the hand in front.
const char* kNames[] = {"Head",      "Eyes",       "Eyelids", "Eyebrows", "Mouth", "Nose",
                        "Sideburns", "Decoration", "Glasses", "Whiskers", "Cap",   "Hand"};

TEST(MascotLoading, BothFiguresBecomeReadyWithEveryPartOnItsDefaultLook) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.list);
        MascotWorld w;
        auto& z = w.ready(c.list);
        ASSERT_EQ(z.Mode, mascot::FigureMode::Ready);
        EXPECT_EQ(z.NumberOfAnimation, 12);
        EXPECT_EQ(z.LoadingAnimation, 12);
        ASSERT_EQ(z.PartName.size(), 12u);
        EXPECT_EQ(z.numChildren(), 12);
        for (int p = 0; p < 12; ++p) {
            EXPECT_EQ(z.PartName[static_cast<std::size_t>(p)], kNames[p]);
            ASSERT_TRUE(z.PartArray.count(kNames[p]));
            const platform::Clip* swf = z.PartArray[kNames[p]]->Swf;
            ASSERT_NE(swf, nullptr) << kNames[p];
            EXPECT_EQ(swf->currentFrame(), 2) << kNames[p];
            // A clip may have more frames than listed but not fewer, or a frame some caller names
            // would not exist.
            EXPECT_GE(swf->totalFrames(), c.minFrames[static_cast<std::size_t>(p)]) << kNames[p];
            EXPECT_EQ(z.getChildAt(p), z.PartArray[kNames[p]]) << "draw order";
        }
        EXPECT_EQ(z.PartArray["Mouth"]->Swf->data()->name(), c.mouth);
        EXPECT_EQ(z.PartArray["Cap"]->Swf->data()->name(), c.cap);
        EXPECT_EQ(z.PartArray["Hand"]->Swf->data()->name(), c.hand);
        // Only the computer figure carries the click handler; the player's figure must have none.
        EXPECT_EQ(z.hasClick("ClickOnZumbel"), z.isComputer());
    }
}

TEST(MascotLoading, PartsLoadOneAfterAnotherAndReadyComesOnTheNextTick) {
    MascotWorld w;
    auto z = w.make(mascot::QW_Zumbel::kPlayerList);
    // 30 ms is shorter than the 50 ms tick, so each clip has arrived by the tick after its start
    // and the delay does not stretch the total.
    w.loader.setLatency(30); // each clip reports 30 ms after its load started
    int lastCount = 0;
    double readyAt = -1;
    // 400 steps of 5 ms allow 2000 virtual ms, about three times the expected 650. If the figure
    // is never ready, readyAt stays at -1 and the last check fails.
    for (int i = 0; i < 400 && readyAt < 0; ++i) {
        w.loop.advance(5);
        // Within 5 ms the count may grow by one at most. The part on its way may already be a
        // child without being counted, hence the 1 allowed in the next check.
        EXPECT_LE(z->LoadingAnimation, lastCount + 1);
        EXPECT_LE(z->numChildren(), z->LoadingAnimation + 1) << "only one part is on its way at a time";
        lastCount = z->LoadingAnimation;
        if (z->Mode == mascot::FigureMode::Ready)
            readyAt = w.loop.now();
    }
    // A part starts on the tick after the previous one finished: 12 parts take 12 ticks of 50 ms.
    EXPECT_NEAR(readyAt, 13 * 50.0, 1.0);
}

TEST(MascotLoading, GeneratedPartListsMatchTheBuiltInOnes) {
    for (const char* list : {mascot::QW_Zumbel::kComputerList, mascot::QW_Zumbel::kPlayerList}) {
        std::ifstream f(fs::path(platform::AssetLibrary::defaultAssetDir()) / list);
        ASSERT_TRUE(f) << list;
        std::stringstream ss;
        ss << f.rdbuf();
        const auto fromFile = mascot::PartList::parse(ss.str());
        const auto builtIn = mascot::PartList::parse(*mascot::PartList::builtIn(list));
        ASSERT_TRUE(fromFile && builtIn);
        // The sizes are asserted before the loop, since it indexes both lists by the built-in
        // one's length. Order counts too, as entries are compared by position.
        ASSERT_EQ(fromFile->size(), builtIn->size());
        for (std::size_t i = 0; i < builtIn->size(); ++i) {
            EXPECT_EQ((*fromFile)[i].name, (*builtIn)[i].name);
            EXPECT_EQ((*fromFile)[i].link, (*builtIn)[i].link);
        }
    }
}

TEST(MascotLoading, PartListParserIsSafeWithBadInput) {
    EXPECT_FALSE(mascot::PartList::parse("").has_value());
    EXPECT_FALSE(mascot::PartList::parse("<Store><Item>").has_value());
    // Four kinds of entry in one list: a link that climbs out of the folder, no link at all, an
    // absolute path and a plain file name. The first three keep their item but get an empty link.
    // The fifth item is never closed and is dropped, which leaves 4.
    const auto odd = mascot::PartList::parse(
        "<Store><Item><Name>Head</Name><Link>../../etc/passwd</Link></Item><Item><Name>Eyes</Name></Item>"
        "<Item><Name>Nose</Name><Link>/abs/path.vclip</Link></Item><Item><Name>Cap</Name><Link>ok.vclip</"
        "Link>"
        "</Item><Item><Name>Broken</Store>");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->size(), 4u);
    EXPECT_EQ((*odd)[0].link, "");
    EXPECT_EQ((*odd)[1].link, "");
    EXPECT_EQ((*odd)[2].link, "");
    EXPECT_EQ((*odd)[3].link, "ok.vclip");
    std::string many = "<Store>";
    for (int i = 0; i < 1000; ++i)
        many += "<Item><Name>x</Name><Link>x.vclip</Link></Item>";
    many += "</Store>";
    // A list that is too long is cut at the limit and not refused.
    EXPECT_EQ(mascot::PartList::parse(many)->size(), mascot::PartList::kMaxItems);
    EXPECT_FALSE(mascot::PartList::builtIn("Xml/Other.xml"));
}

// A list name that is not known gives no parts, yet the figure must still reach Ready. The calls
// below name part indexes and poses that match nothing, and have to pass without effect.
TEST(MascotLoading, UnknownPartListGivesAnEmptyReadyFigure) {
    MascotWorld w;
    auto& z = w.ready("Xml/Nothing.xml");
    EXPECT_EQ(z.Mode, mascot::FigureMode::Ready);
    EXPECT_EQ(z.NumberOfAnimation, 0);
    z.ShowAll({2, 2, 2});
    z.ChangeAnimation(0, {2});
    z.ChangePart(0, 1);
    z.SpecialAnimation("Hello");
    z.ClickOnZumbel();
    w.loop.advance(5000);
    EXPECT_EQ(z.numChildren(), 0);
}

// A folder with the generated part clips, of which one part can be removed or spoiled.
class PartFolder {
  public:
    PartFolder() {
        std::string pattern = (fs::temp_directory_path() / "vorlik-mascot-XXXXXX").string();
        // mkdtemp replaces the X letters in the string itself, which is why the pattern must be a
        // writable string and is used as the path afterwards.
        if (::mkdtemp(pattern.data()) != nullptr)
            dir = pattern;
        const fs::path src = fs::path(platform::AssetLibrary::defaultAssetDir()) / "Documents/Parts";
        fs::create_directories(dir / "Documents/Parts");
        // The clips are copied, so a test can delete or cut one without touching the generated art
        // that other tests load.
        for (const auto& e : fs::directory_iterator(src))
            fs::copy_file(e.path(), dir / "Documents/Parts" / e.path().filename());
    }
    ~PartFolder() {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path clip(const std::string& base) const { return dir / "Documents/Parts" / (base + ".vclip"); }
    fs::path dir;
};

// The first three are faults of the file on disk. Stalled leaves the file whole and is set on the
// loader, as a clip that does not report back.
enum class Fault { Missing, Corrupt, Truncated, Stalled };

class MascotFaultyPart : public ::testing::TestWithParam<Fault> {};

TEST_P(MascotFaultyPart, FigureBecomesReadyAndLeavesThatPartAlone) {
    PartFolder folder;
    const fs::path eyes = folder.clip("EyeAll");
    switch (GetParam()) {
    case Fault::Missing:
        fs::remove(eyes);
        break;
    case Fault::Corrupt: {
        // The text begins with the right four-letter mark, so a check of the mark alone would not
        // reject it. The stream is a temporary and closes at the end of the statement, so the file
        // is complete before the figure loads.
        std::ofstream(eyes, std::ios::trunc | std::ios::binary) << "VCLP garbage that is not a clip";
        break;
    }
    case Fault::Truncated:
        fs::resize_file(eyes, fs::file_size(eyes) / 2);
        break;
    case Fault::Stalled:
        break;
    }
    MascotWorld w(folder.dir.string());
    // The stall is set before ready() runs the loading, so it is in force when the eyes' turn
    // comes.
    if (GetParam() == Fault::Stalled)
        w.loader.setStalled("Documents/Parts/EyeAll.vclip", true);
    auto& z = w.ready();
    ASSERT_EQ(z.Mode, mascot::FigureMode::Ready);
    if (GetParam() == Fault::Stalled) {
        EXPECT_GE(w.loop.now(), mascot::QW_Zumbel::kGiveUpMs) << "the stalled part is given up, not skipped";
    }
    // The count includes the part that failed; without that the figure would wait for it and not
    // become ready.
    EXPECT_EQ(z.LoadingAnimation, 12);
    EXPECT_EQ(z.PartArray["Eyes"]->Swf, nullptr);
    // Frame 0 stands for a part without a clip; a loaded part starts on frame 2.
    EXPECT_EQ(z.partFrame(kEyes), 0);
    EXPECT_NE(z.PartArray["Eyelids"]->Swf, nullptr);

    // Every operation leaves the empty part alone and the rest working.
    z.ShowAll({2, -1, 3, 3});
    z.ChangeAnimation(kEyes, {2, 3});
    z.ChangePart(kEyes, 1);
    z.SpecialAnimation("Ou_man");
    z.ClickOnZumbel();
    w.loop.advance(5000);
    EXPECT_EQ(z.PartArray["Eyes"]->Swf, nullptr);
    EXPECT_EQ(z.PartArray["Eyes"]->numChildren(), 0);
    EXPECT_NE(z.partFrame(kEyelids), 0);
}

std::string faultName(const ::testing::TestParamInfo<Fault>& info) {
    switch (info.param) {
    case Fault::Missing:
        return "Missing";
    case Fault::Corrupt:
        return "Corrupt";
    case Fault::Truncated:
        return "Truncated";
    case Fault::Stalled:
        return "Stalled";
    }
    return "Unknown";
}

// faultName supplies the last piece of each test's name, so a failure reads as
// Faults/MascotFaultyPart and so on, ending in /Missing, instead of a bare index. GoogleTest needs
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(Faults, MascotFaultyPart,
                         ::testing::Values(Fault::Missing, Fault::Corrupt, Fault::Truncated, Fault::Stalled),
                         faultName);

TEST(MascotLoading, AClipThatArrivesAfterItWasGivenUpIsIgnored) {
    MascotWorld w;
    // Each clip reports 3000 ms after the figure has stopped waiting for it, by which time the
    // loading has moved on to a later part or ended.
    w.loader.setLatency(mascot::QW_Zumbel::kGiveUpMs + 3000); // every clip reports 3 s too late
    auto& z = w.ready(mascot::QW_Zumbel::kPlayerList);
    ASSERT_EQ(z.Mode, mascot::FigureMode::Ready);
    EXPECT_EQ(z.LoadingAnimation, 12) << "no part is counted twice";
    for (const auto& [name, holder] : z.PartArray)
        EXPECT_EQ(holder->Swf, nullptr) << name;
    // The last clip is still on its way when the figure turns ready. 20000 ms is well beyond its
    // 3000 ms of lateness, so if late clips were counted the total would now be above 12.
    w.loop.advance(20000);
    EXPECT_EQ(z.LoadingAnimation, 12);
    EXPECT_EQ(z.Mode, mascot::FigureMode::Ready);
}

TEST(MascotLoading, FigureMayBeDestroyedWhileTimedStepsArePending) {
    MascotWorld w;
    {
        // The reference dangles once removeChildren has destroyed the figure, so its scope ends
        // right there.
        auto& z = w.ready();
        z.SpecialAnimation("Hrrrrrr");
        z.SpecialAnimation("Bored");
        z.ClickOnZumbel();
        z.Move(100, 100, 30);
        w.root.removeChildren();
    }
    auto loading = w.make(mascot::QW_Zumbel::kPlayerList);
    // 60 ms is just past the first 50 ms tick, so the second figure is destroyed in the middle of
    // loading.
    w.loop.advance(60);
    loading.reset();
    // Runs the clock past the steps both figures left behind. The test has no value to compare: it
    // passes if none of those steps reaches a destroyed figure and crashes.
    w.loop.advance(30000);
    SUCCEED();
}

} // namespace
