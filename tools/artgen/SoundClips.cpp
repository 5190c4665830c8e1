// The game's seven sounds, synthesized: four card sounds, the clock's tick and two chat chimes.
#include "ClipBuilder.h"
#include "Synth.h"

namespace artgen {
namespace {

void drawSounds(const std::string& dir) {
    const std::string out = dir + "/sounds/";
    {
        // A card laid or dealt: a short papery flick with a soft landing thump.
        Synth s(0.16, 7);
        s.noise(0, 0.06, 0.9, 0.002, 0.014, 6000, 900);
        s.noise(0.035, 0.08, 0.5, 0.001, 0.02, 2500, 200);
        s.tone(0.035, 0.08, 180, 120, 0.25, 0.001, 0.02);
        s.writeWav(out + "SoundCard7.wav");
    }
    {
        // The computer's card: a longer swish as its hand carries the card across.
        Synth s(0.3, 5);
        s.noise(0, 0.22, 0.7, 0.08, 0.06, 4500, 700);
        s.noise(0.2, 0.09, 0.6, 0.001, 0.02, 3000, 250);
        s.tone(0.2, 0.09, 160, 110, 0.2, 0.001, 0.025);
        s.writeWav(out + "SoundCard5.wav");
    }
    {
        // A played card: a crisp snap.
        Synth s(0.14, 6);
        s.noise(0, 0.05, 1.0, 0.0005, 0.008, 9000, 1800);
        s.noise(0.01, 0.1, 0.45, 0.001, 0.025, 2200, 150);
        s.tone(0.01, 0.08, 220, 140, 0.22, 0.001, 0.018);
        s.writeWav(out + "SoundCard6.wav");
    }
    {
        // Taken cards gathered in: a quick run of slides ending in a rising two-note cue.
        Synth s(0.42, 3);
        for (int i = 0; i < 4; ++i)
            s.noise(i * 0.045, 0.09, 0.55 + 0.1 * i, 0.01, 0.025, 5000, 600);
        s.tone(0.2, 0.2, 660, 660, 0.22, 0.004, 0.07, 0.3);
        s.tone(0.27, 0.15, 990, 990, 0.2, 0.004, 0.06, 0.3);
        s.writeWav(out + "SoundCard3.wav");
    }
    {
        // The move clock: a dry wooden tick.
        Synth s(0.09, 9);
        s.tone(0, 0.06, 1900, 1700, 0.5, 0.0005, 0.008);
        s.tone(0, 0.08, 820, 780, 0.35, 0.0005, 0.018);
        s.noise(0, 0.02, 0.35, 0.0002, 0.003, 8000, 2000);
        s.writeWav(out + "Tick1Sound.wav");
    }
    {
        // A server line: a calm two-note bell.
        Synth s(0.6, 2);
        s.tone(0, 0.45, 1318.5, 1318.5, 0.35, 0.003, 0.16, 0.4);
        s.tone(0.12, 0.48, 1760, 1760, 0.3, 0.003, 0.2, 0.4);
        s.writeWav(out + "Message1.wav");
    }
    {
        // Another player's line: a bright upward pop.
        Synth s(0.3, 4);
        s.tone(0, 0.12, 700, 1400, 0.45, 0.002, 0.05, 0.2);
        s.tone(0.09, 0.2, 1568, 1568, 0.25, 0.003, 0.07, 0.3);
        s.writeWav(out + "Message2.wav");
    }
}

const Registrar sounds("sounds", drawSounds);

} // namespace
} // namespace artgen
