/*
 * Maps the share of time gone to the share of the way gone. ease and easeByName rely on one table
 * in enum order: ease indexes it, and easeByName turns a row's position back into the enum. The
 * out and inOut forms are made from the in functions by templates, so a new family needs just its
 * in form, its rows and its enum values.
 */
#include "engine/Easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its "in" form.
float linear(float t) {
    return t;
}
float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float hold(float) {
    return 0;
}

// Runs below 0 before it rises: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A cosine whose swing doubles with each tenth of the time. At 0 it gives about -0.0005, not 0, so
// ease has to pin the ends.
float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float bounce(float t) {
    // Four parabolas, each twice as wide and four times as high as the one before.
    const float x = t * 2.75f;
    // An arc is 0 at middle - half and middle + half, and half squared at its top; the last one
    // stops at its top, 1. At t = 0.5, x is 1.375 and the third arc gives 0.25 - 0.015625 =
    // 0.234375.
    const auto arc = [x](float middle, float half) { return half * half - (x - middle) * (x - middle); };
    if (x < 0.25f) return arc(0.125f, 0.125f);
    if (x < 0.75f) return arc(0.5f, 0.25f);
    if (x < 1.75f) return arc(1.25f, 0.5f);
    return arc(2.75f, 1);
}

template <float (*In)(float)>
float out(float t) {
    return 1 - In(1 - t);
}

template <float (*In)(float)>
float inOut(float t) {
    // The halves meet at 0.5: for quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Curve {
    std::string_view name;
    float (*at)(float);
};

// In the order of `Ease`.
constexpr Curve kCurves[] = {
    {"linear", linear},         {"sineIn", sine},
    {"sineOut", out<sine>},     {"sineInOut", inOut<sine>},
    {"quadIn", quad},           {"quadOut", out<quad>},
    {"quadInOut", inOut<quad>}, {"cubicIn", cubic},
    {"cubicOut", out<cubic>},   {"cubicInOut", inOut<cubic>},
    {"backIn", back},           {"backOut", out<back>},
    {"backInOut", inOut<back>}, {"elasticOut", out<elastic>},
    {"bounceOut", out<bounce>}, {"hold", hold},
};
// Catches a missing or extra row, but not two rows that are swapped.
static_assert(std::size(kCurves) == static_cast<int>(Ease::kHold) + 1);

}  // namespace

float ease(Ease curve, float time) {
    if (time <= 0) return 0;
    // hold returns 0 throughout, so its jump to the end comes from here.
    if (time >= 1) return 1;
    return kCurves[static_cast<int>(curve)].at(time);
}

std::optional<Ease> easeByName(std::string_view name) {
    for (const Curve& curve : kCurves) {
        if (curve.name == name) return static_cast<Ease>(&curve - kCurves);
    }
    return std::nullopt;
}

}  // namespace engine
