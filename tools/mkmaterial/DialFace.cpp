/*
 * Draws the dial's face for a step and cuts the faces of all steps into named tiles. FaceColour
 * decides the colour of a single point by testing the regions in a fixed order, and RenderSampled
 * calls it across the square. CutDialTiles takes rectangles and names from CClock, keeps one
 * picture for each name and raises Exception if two steps disagree about it.
 */
#include "tools/mkmaterial/DialFace.h"

#include "controls/Cclock.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "tools/mkmaterial/Sampling.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double kCentre = 96; // The face stays inside the quarters: 36..156 both ways.
constexpr double kFaceRadius = 60;
constexpr double kRingWidth = 3;
// Ends 2 short of the ring's inner edge at 57, so a white line stays between the red and the ring.
constexpr double kSectorRadius = 55;
constexpr double kTickOuter = 54;
constexpr double kTickInner = 47;
constexpr double kTickHalfWidth = 1.25;
constexpr double kHubRadius = 5;
constexpr int kTicks = 12;
constexpr int kSamplesPerSide = 4;
// The marker of the full face: a triangle in the top band pointing down at twelve.
constexpr double kMarkerTop = 10;
constexpr double kMarkerTip = 28;
constexpr double kMarkerHalfWidth = 9;

constexpr Rgb kFace { 255, 255, 255 };
constexpr Rgb kRing { 60, 64, 72 };
constexpr Rgb kTimeLeft { 214, 48, 49 };
constexpr Rgb kTick { 60, 64, 72 };
constexpr Rgb kMarker { 30, 150, 70 };

// Clockwise from twelve, 0 up to 360 degrees.
double AngleFromTwelve(double dx, double dy)
{
    // The arguments are swapped and dy negated because y grows downwards: straight up gives 0,
    // right gives 90, and left gives -90, which becomes 270.
    const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

bool OnTick(double dx, double dy, double r)
{
    // No point of a tick lies outside radius 45.75 to 55.25, so most points skip the loop.
    if (r < kTickInner - kTickHalfWidth || r > kTickOuter + kTickHalfWidth)
        return false;
    for (int i = 0; i < kTicks; ++i) {
        // For i = 3 the angle is 90 degrees and the tick runs from (47, 0) to (54, 0), relative to
        // the centre.
        const double a = 2 * std::numbers::pi * i / kTicks;
        const double ux = std::sin(a);
        const double uy = -std::cos(a);
        if (DistanceToSegment(
                dx, dy, ux * kTickInner, uy * kTickInner, ux * kTickOuter, uy * kTickOuter)
            <= kTickHalfWidth)
            return true;
    }
    return false;
}

bool InMarker(double x, double y)
{
    if (y < kMarkerTop || y > kMarkerTip)
        return false;
    // Narrows evenly towards the tip: 9 at y 10, 4.5 at y 19, 0 at y 28.
    const double halfWidth = kMarkerHalfWidth * (kMarkerTip - y) / (kMarkerTip - kMarkerTop);
    return std::abs(x - kCentre) <= halfWidth;
}

Rgb FaceColour(int step, double x, double y)
{
    const double dx = x - kCentre;
    const double dy = y - kCentre;
    const double r = std::hypot(dx, dy);
    // The order of the tests is the order of the layers, topmost first. The marker belongs in this
    // branch since it ends at y 28, above the face's top at 36.
    if (r > kFaceRadius)
        return step == CClock::kLastStep && InMarker(x, y) ? kMarker : kStripColour;
    if (r > kFaceRadius - kRingWidth)
        return kRing;
    if (r <= kHubRadius)
        return kRing;
    if (OnTick(dx, dy, r))
        return kTick;
    // With 60 steps, step 45 has 90 degrees gone and is red from there on. Step 60 gives 0, all
    // red; step 0 gives 360, which leaves no red.
    const double goneDegrees = 360.0 * (CClock::kLastStep - step) / CClock::kLastStep;
    if (r <= kSectorRadius && AngleFromTwelve(dx, dy) >= goneDegrees)
        return kTimeLeft;
    return kFace;
}

} // namespace

RgbImage RenderDialFace(int step)
{
    Verify(step >= 0 && step <= CClock::kLastStep, "RenderDialFace: step out of range");
    return RenderSampled(kDialFaceSide, kDialFaceSide, kSamplesPerSide,
        [step](double x, double y) { return FaceColour(step, x, y); });
}

std::vector<DialTile> CutDialTiles()
{
    std::vector<DialTile> tiles;
    // Holds indexes, not pointers, because tiles may move its elements as it grows.
    std::map<AnsiString, std::size_t> seen; // Name -> its place in tiles.
    for (int step = CClock::kLastStep; step >= 0; --step) {
        const RgbImage face = RenderDialFace(step);
        for (int t = 0; t < CClock::kTileCount; ++t) {
            const CClock::TileBox box = CClock::tileBox(kDialFaceSide, t);
            RgbImage tile = face.Crop(box.Left, box.Top, box.Width, box.Height);
            const AnsiString name = CClock::tileName(step, t);
            const auto known = seen.find(name);
            if (known == seen.end()) {
                // The size before the new tile is added is the index it is about to get, so this
                // line has to come first.
                seen.emplace(name, tiles.size());
                tiles.emplace_back(name, std::move(tile));
            } else if (!(tiles[known->second].second == tile)) {
                throw Exception("The dial tile " + name + " differs between steps; step "
                    + IntToStr(step) + " would not join");
            }
        }
    }
    return tiles;
}
