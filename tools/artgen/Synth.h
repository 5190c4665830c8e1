#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// A tiny additive synthesizer for the game's short effects: enveloped tones and filtered noise mixed into
// one mono buffer, written as a 44.1 kHz 16-bit WAV file.
class Synth {
  public:
    static constexpr int kRate = 44100;

    explicit Synth(double seconds, std::uint32_t seed = 1);

    // A tone gliding from f0 to f1 Hz, with a linear attack and an exponential decay (time constant).
    void tone(double start, double length, double f0, double f1, double amp, double attack, double decay,
              double harmonics = 0);
    // Noise band-limited by one-pole low- and high-pass filters, enveloped like tone().
    void noise(double start, double length, double amp, double attack, double decay, double lowpassHz,
               double highpassHz);

    const std::vector<float>& samples() const { return samples_; }
    // Scales to a safe peak, fades the last milliseconds and writes the file; throws on failure.
    void writeWav(const std::string& path);

  private:
    double envelope(double t, double attack, double decay) const;
    double nextRandom();

    std::vector<float> samples_;
    std::uint32_t state_;
};

} // namespace artgen
