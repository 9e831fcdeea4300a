/*
 * Computes four short sounds from decaying sine partials and from noise sent through resonators.
 * The two clicks share one routine, the slide is noise alone under a shaped loudness curve, and
 * the gong adds a noisy strike to its partials. Noise and Resonator carry state from one sample to
 * the next, so samples must be computed in order; each sound makes its own, which keeps the result
 * independent of the order of calls. The final level is settled later, when MakeWave scales by the
 * loudest sample.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quarnell::tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A fixed-seed generator, so every run writes the same bytes.
class Noise {
 public:
  // The seed must not be 0: shifts and exclusive-ors would keep the state at 0 and Next would
  // return -1 for ever.
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The divisor is half the largest 32-bit value, so that value gives 1 and the smallest state,
    // 1, gives just over -1.
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Two-pole resonator: band-passed noise around a centre frequency.
class Resonator {
 public:
  Resonator(double freq, double rate, double bandwidth) {
    // The pole radius stays below 1 for a positive bandwidth, so the ringing dies out. A bandwidth
    // of 1800 at 11025 Hz gives about 0.6; a narrower one comes nearer to 1 and rings longer, with
    // gain_ lowered to match.
    const double r = std::exp(-std::numbers::pi * bandwidth / rate);
    a1_ = 2 * r * std::cos(kTwoPi * freq / rate);
    a2_ = -r * r;
    gain_ = 1 - r;
  }
  double Step(double in) {
    const double out = gain_ * in + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = out;
    return out;
  }

 private:
  double a1_, a2_, gain_, y1_ = 0, y2_ = 0;
};

// Raised-cosine fall from 1 to 0 over [from, to]; 0 after it.
double FadeOut(double t, double from, double to) {
  if (t <= from) return 1;
  if (t >= to) return 0;
  return 0.5 * (1 + std::cos(std::numbers::pi * (t - from) / (to - from)));
}

// A bell curve: 1 at the centre and about 0.37 one width away on either side.
double Bump(double t, double centre, double width) {
  const double d = (t - centre) / width;
  return std::exp(-d * d);
}

// A damped-partial knock with a noise transient: the two clicks differ in
// partials, decay and length.
struct Partial {
  double freq, amp, decay;
};

std::vector<double> Click(int count, double rate, double soundEnd, const Partial* partials,
                          int partialCount, double noiseAmp, double noiseDecay,
                          std::uint32_t seed) {
  Noise noise(seed);
  Resonator body(2600, rate, 1800);
  std::vector<double> out(count);
  for (int i = 0; i < count; ++i) {
    const double t = i / rate;
    double s = noiseAmp * body.Step(noise.Next()) * 8 * std::exp(-t / noiseDecay);
    for (int p = 0; p < partialCount; ++p) {
      s += partials[p].amp * std::sin(kTwoPi * partials[p].freq * t) *
           std::exp(-t / partials[p].decay);
    }
    // Counted in samples, not seconds: the factors 0, 1/3, 2/3 and 1 let the click start from zero
    // without a jump.
    const double attack = std::min(1.0, i / 3.0);
    // The fade takes the last fifth of soundEnd, and the rest of the buffer is silent. SynthDown
    // ends at 0.034 s, so its samples from 375 to 542 are zero.
    out[i] = s * attack * FadeOut(t, soundEnd * 0.8, soundEnd);
  }
  return out;
}

}  // namespace

std::vector<double> SynthDown() {
  static constexpr Partial partials[] = {
      {1870, 0.8, 0.0110}, {3150, 0.45, 0.0060}, {4410, 0.2, 0.0030}};
  return Click(543, 11025, 0.034, partials, 3, 0.9, 0.0015, 0x1234567u);
}

std::vector<double> SynthDown2() {
  static constexpr Partial partials[] = {
      {1240, 0.9, 0.0080}, {2730, 0.35, 0.0040}, {3990, 0.25, 0.0020}};
  return Click(339, 11025, 0.021, partials, 3, 0.5, 0.0010, 0x7654321u);
}

std::vector<double> SynthSlide() {
  constexpr int kCount = 17369;
  constexpr double kRate = 44100;
  Noise noise(0xC0FFEEu);
  // A separate generator, so that changing how often the roughness is drawn leaves the noise
  // itself unaltered.
  Noise grit(0xBADA55u);
  Resonator low(850, kRate, 900);
  Resonator high(2400, kRate, 1600);
  std::vector<double> out(kCount);
  double roughness = 0;
  for (int i = 0; i < kCount; ++i) {
    const double t = i / kRate;
    // The tile is pushed: a faint hiss, a rising scrape, two harder bursts,
    // then the slide runs out.
    double env = t < 0.037 ? 0.02 : 0.02 + 0.3 * std::min(1.0, (t - 0.037) / 0.05);
    env += 0.85 * Bump(t, 0.150, 0.028) + 0.75 * Bump(t, 0.245, 0.030);
    // Full level up to 0.26 s, then a straight fall to a tenth at 0.394 s, about where the samples
    // end.
    env *= 1 - 0.9 * std::min(1.0, std::max(0.0, (t - 0.26) / 0.134));
    // A new level between 0.6 and 1 every 220 samples, about 5 ms, makes the scrape uneven. Sample
    // 0 draws one too, so the starting 0 is not used.
    if (i % 220 == 0) roughness = 0.6 + 0.4 * std::abs(grit.Next());
    const double n = noise.Next();
    const double s = 3.0 * low.Step(n) + 2.2 * high.Step(n) + 0.15 * n;
    out[i] = s * env * roughness;
  }
  return out;
}

std::vector<double> SynthGong() {
  constexpr int kCount = 24026;
  constexpr double kRate = 8000;
  // The first two partials lie 2.3 Hz apart and so beat slowly against each other.
  static constexpr Partial partials[] = {
      {196.0, 1.00, 1.60}, {198.3, 0.55, 1.40},  {297.5, 0.55, 0.80},
      {412.0, 0.45, 0.65}, {523.7, 0.35, 0.55},  {688.2, 0.28, 0.40},
      {911.0, 0.22, 0.30}, {1187.0, 0.15, 0.20}, {1530.0, 0.10, 0.12}};
  Noise noise(0x60A6u);
  Resonator strike(700, kRate, 500);
  std::vector<double> out(kCount);
  for (int i = 0; i < kCount; ++i) {
    const double t = i / kRate;
    double s = 2.0 * strike.Step(noise.Next()) * std::exp(-t / 0.015);
    for (const Partial& p : partials) {
      s += p.amp * std::sin(kTwoPi * p.freq * t) * std::exp(-t / p.decay);
    }
    const double attack = std::min(1.0, t / 0.004);
    // Silent from 2.95 s, which is sample 23600, to the end.
    out[i] = s * attack * FadeOut(t, 2.5, 2.95);
  }
  return out;
}

}  // namespace quarnell::tools
