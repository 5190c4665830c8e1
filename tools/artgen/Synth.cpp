/*
 * Mixes enveloped tones and filtered noise into one float buffer and writes it as a WAV file. Each
 * tone or noise call adds to what is already there, so sounds may overlap, and anything past the
 * buffer's end is dropped. Levels are settled only in writeWav, which leaves the buffer itself
 * unchanged.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace artgen {

// The generator would stay at 0 for ever, so the lowest seed bit is forced on; seeds 6 and 7
// therefore give the same noise.
Synth::Synth(double seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(0.0, seconds) * kRate), 0.0f), state_(seed | 1u) {}

double Synth::nextRandom() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits map to the range from -1 up to, but not including, 1.
    return (state_ & 0xffffff) / static_cast<double>(0x800000) - 1.0;
}

double Synth::envelope(double t, double attack, double decay) const {
    if (t < attack)
        return attack > 0 ? t / attack : 1.0;
    return std::exp(-(t - attack) / std::max(decay, 1e-4));
}

void Synth::tone(double start, double length, double f0, double f1, double amp, double attack, double decay,
                 double harmonics) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / length);
        // Summing the phase step by step keeps a glide true: using f * t directly, a glide from
        // 700 to 1400 Hz would end at 2100.
        phase += 2 * M_PI * f / kRate;
        const double v =
            std::sin(phase) + harmonics * 0.5 * std::sin(2 * phase) + harmonics * 0.25 * std::sin(3 * phase);
        samples_[first + i] += static_cast<float>(amp * envelope(t, attack, decay) * v);
    }
}

void Synth::noise(double start, double length, double amp, double attack, double decay, double lowpassHz,
                  double highpassHz) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    // One-pole coefficients: 6000 Hz gives about 0.57 and 900 Hz about 0.12. Subtracting the
    // slower follower from the faster one leaves the band between them.
    const double lp = 1 - std::exp(-2 * M_PI * lowpassHz / kRate);
    const double hp = 1 - std::exp(-2 * M_PI * highpassHz / kRate);
    double low = 0, slow = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += lp * (nextRandom() - low);
        slow += hp * (low - slow);
        samples_[first + i] += static_cast<float>(amp * envelope(t, attack, decay) * (low - slow));
    }
}

void Synth::writeWav(const std::string& path) {
    float peak = 0;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    // Only loud mixes are scaled: a peak of 1.78 gives gain 0.5, while a quiet one keeps its
    // level.
    const double gain = peak > 0.89f ? 0.89 / peak : 1.0;
    // At most 220 samples, about 5 ms, so the end does not click.
    const std::size_t fade = std::min<std::size_t>(samples_.size(), kRate / 200);
    std::vector<std::int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        double v = samples_[i] * gain;
        if (i + fade >= samples_.size())
            v *= static_cast<double>(samples_.size() - i) / static_cast<double>(fade);
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out += "RIFF";
    // The size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (std::int16_t s : pcm)
        u16(static_cast<std::uint16_t>(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace artgen
