// The mascot's part clips for both figures and their two part lists. Each group registers on its own so
// the generator draws them side by side.
#include "ClipBuilder.h"
#include "MascotCapPainter.h"
#include "MascotExtrasPainter.h"
#include "MascotFacePainter.h"
#include "MascotHandPainter.h"
#include "MascotMouthPainter.h"
#include "mascot/PartList.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using artgen::ClipBuilder;

// Mascot parts go to their own folder, apart from the clips folder used by the hands and the
// lobby.
std::string partPath(const std::string& dir, const std::string& base) {
    return dir + "/Documents/Parts/" + base + ".vclip";
}

// Makes the builder, lets draw fill it, then writes the file; if draw throws, nothing is written.
// The clip gets no size of its own here (0 by 0). Any callable that takes a ClipBuilder reference
// will do, so painters without further arguments are passed directly.
template <class Fn> void writeClip(const std::string& dir, const std::string& base, int fps, Fn draw) {
    ClipBuilder b(base, 0, 0, fps);
    draw(b);
    b.write(partPath(dir, base));
}

// The eyes and eyelids run at 12 frames a second and the other face parts at 24.
void drawFace(const std::string& dir) {
    writeClip(dir, "HeadAll", 24, artgen::MascotFacePainter::heads);
    writeClip(dir, "EyeAll", 12, artgen::MascotFacePainter::eyes);
    writeClip(dir, "EyelidsAll", 12, artgen::MascotFacePainter::eyelids);
    writeClip(dir, "EyebrowsAll", 24, artgen::MascotFacePainter::eyebrows);
    writeClip(dir, "NoseAll", 24, artgen::MascotFacePainter::noses);
}

void drawExtras(const std::string& dir) {
    writeClip(dir, "SideburnsAll", 24, artgen::MascotExtrasPainter::sideburns);
    writeClip(dir, "DecorationAll", 24, artgen::MascotExtrasPainter::decorations);
    writeClip(dir, "GlassesAll", 24, artgen::MascotExtrasPainter::glasses);
    writeClip(dir, "WhiskersAll", 24, artgen::MascotExtrasPainter::whiskers);
}

void drawComputerMouth(const std::string& dir) {
    // The rate comes from the mouth painter, which both mouths share, so a change there reaches
    // the two clips together.
    writeClip(dir, "MouthSrbija", artgen::MascotMouthPainter::kFps,
              artgen::MascotMouthPainter::computerMouths);
}

void drawPlayerMouth(const std::string& dir) {
    writeClip(dir, "MouthPlayer", artgen::MascotMouthPainter::kFps, artgen::MascotMouthPainter::playerMouths);
}

void drawCaps(const std::string& dir) {
    // The lambda supplies the cap count that writeClip cannot pass on. Both figures use the same
    // painter, so a frame number that both clips have shows the same cap.
    writeClip(dir, "CapZumbel", 24, [](ClipBuilder& b) {
        artgen::MascotCapPainter::caps(b, artgen::MascotCapPainter::kComputerCaps);
    });
    writeClip(dir, "CapPlayer", 24, [](ClipBuilder& b) {
        artgen::MascotCapPainter::caps(b, artgen::MascotCapPainter::kPlayerCaps);
    });
}

void drawHands(const std::string& dir) {
    using H = artgen::MascotHandPainter;
    // As with the caps, one painter serves both figures and the lambda picks the number of hands.
    writeClip(dir, "HandsZumbel", H::kFps, [](ClipBuilder& b) { H::hands(b, H::kComputerHands); });
    writeClip(dir, "HandsPlayer", H::kFps, [](ClipBuilder& b) { H::hands(b, H::kPlayerHands); });
}

// The part lists are the figure's own built-in documents, written out so the asset folder holds them too.
void writeList(const std::string& dir, const std::string& name) {
    // The list is looked up under the same relative path, Xml/ and its name, that it is written to
    // below the output folder.
    const auto text = mascot::PartList::builtIn("Xml/" + name);
    // Stops the run with the list's name instead of leaving an empty document behind.
    if (!text)
        throw std::runtime_error("no built-in part list " + name);
    // Binary mode keeps the line ends as they are in the built-in text, and an older file is
    // replaced.
    std::ofstream out(dir + "/Xml/" + name, std::ios::trunc | std::ios::binary);
    out << *text;
    // A failed open is noticed here too: the stream is then already in a failed state and the
    // output above does nothing.
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

void drawLists(const std::string& dir) {
    writeList(dir, "ZumbelPC.xml");
    writeList(dir, "ZumbelPlayer.xml");
}

// A group's name identifies it, so it has to differ from the others. The two mouths are separate
// groups, while both figures' caps and hands share one each.
const artgen::Registrar kFace("mascot-face", &drawFace);
const artgen::Registrar kExtras("mascot-extras", &drawExtras);
const artgen::Registrar kComputerMouth("mascot-mouth", &drawComputerMouth);
const artgen::Registrar kPlayerMouth("mascot-player-mouth", &drawPlayerMouth);
const artgen::Registrar kCaps("mascot-caps", &drawCaps);
const artgen::Registrar kHands("mascot-hands", &drawHands);
const artgen::Registrar kLists("mascot-lists", &drawLists);

} // namespace
