/*
 * Draws the icon by giving RenderSampled a colour for each sample point: the speaker outline is
 * tested first, then the wave arcs, and what is left takes the strip colour. Averaging the samples
 * softens the edges between these colours.
 */
#include "tools/mkmaterial/SpeakerIcon.h"

#include "tools/mkmaterial/Sampling.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Rgb kSpeaker { 40, 44, 52 };
constexpr Rgb kWave { 255, 255, 255 };
constexpr int kSamplesPerSide = 4;
constexpr double kWaveX = 34; // The waves are arcs around the cone's mouth.
constexpr double kWaveY = 32;
constexpr double kWaveRadii[] = { 9, 16, 23 };
constexpr double kWaveHalfWidth = 2;
constexpr double kWaveHalfAngle = 50 * std::numbers::pi / 180;

// Box and cone in one outline.
const std::vector<PointF>& SpeakerOutline()
{
    static const std::vector<PointF> outline {
        { 8, 24 },
        { 20, 24 },
        { 33, 12 },
        { 33, 52 },
        { 20, 40 },
        { 8, 40 },
    };
    return outline;
}

bool OnWave(double x, double y)
{
    const double dx = x - kWaveX;
    const double dy = y - kWaveY;
    // The angle is 0 straight to the right, so abs allows 50 degrees both above and below.
    if (dx <= 0 || std::abs(std::atan2(dy, dx)) > kWaveHalfAngle)
        return false;
    const double r = std::hypot(dx, dy);
    for (double radius : kWaveRadii) {
        // Radius 9 covers distances 7 to 11 and the next arc starts at 14, which leaves a gap
        // between them.
        if (std::abs(r - radius) <= kWaveHalfWidth)
            return true;
    }
    return false;
}

} // namespace

RgbImage RenderSpeakerIcon()
{
    return RenderSampled(kSpeakerSide, kSpeakerSide, kSamplesPerSide, [](double x, double y) {
        if (InPolygon(x, y, SpeakerOutline()))
            return kSpeaker;
        return OnWave(x, y) ? kWave : kStripColour;
    });
}
