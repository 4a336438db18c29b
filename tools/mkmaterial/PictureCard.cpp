/*
 * Draws a card for a picture name: a tinted square, a simple shape and a white panel with the
 * infinitives. The name's hash picks hue and shape, so a name always gets the same ones; the
 * number of infinitives sets the panel's height and with it the room for the shape. All drawing
 * goes through one canvas whose brush, pen and font settings carry over from step to step, so the
 * order of the calls matters. The result is reduced by kScale at the end.
 */
#include "tools/mkmaterial/PictureCard.h"

#include "platform/Surface.h"
#include "platform/SysUtils.h"
#include "platform/TCanvas.h"
#include "tools/mkmaterial/Sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

// Drawn at twice the size and reduced: the canvas draws shapes without smoothing.
constexpr int kScale = 2;
// This and the lengths below are in pixels of the enlarged drawing: the margin of 64 becomes 32 on
// the card.
constexpr int kSide = kPictureSide * kScale;
constexpr int kMargin = 64;
constexpr int kShapeCentreX = kSide / 2;
constexpr int kShapeGap = 50; // Between the shape and the panel.
constexpr int kOutlineWidth = 12;
// The text panel's top, for one line of text and for more: several infinitives leave the shape
// less room.
constexpr int kPanelTopOneLine = 640;
constexpr int kPanelTopMoreLines = 440;
constexpr int kPanelBorder = 8;
constexpr int kTextMargin = 40;
constexpr int kLargestText = 220; // Pixels of the reduced card: 110.
constexpr int kSmallestText = 40;
constexpr int kTextStep = 4;
constexpr int kShapeKinds = 6;
constexpr int kHues = 360;

// Hue in degrees, saturation and lightness 0..1.
TColor FromHsl(double hue, double saturation, double lightness)
{
    // Hue 90 with saturation and lightness 0.5 gives c = 0.5, x = 0.25 and, further down, m =
    // 0.25: red 0.5, green 0.75, blue 0.25.
    const double c = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double h = hue / 60;
    const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    std::array<double, 3> rgb {};
    switch (static_cast<int>(h) % 6) {
    case 0:
        rgb = { c, x, 0 };
        break;
    case 1:
        rgb = { x, c, 0 };
        break;
    case 2:
        rgb = { 0, c, x };
        break;
    case 3:
        rgb = { 0, x, c };
        break;
    case 4:
        rgb = { x, 0, c };
        break;
    default:
        rgb = { c, 0, x };
        break;
    }
    const double m = lightness - c / 2;
    const auto channel = [m](double v) { return static_cast<int>(std::lround((v + m) * 255)); };
    // Red goes into the lowest byte, as TColor has it: the channels 128, 191 and 64 make 0x40BF80.
    return channel(rgb[0]) | channel(rgb[1]) << 8 | channel(rgb[2]) << 16;
}

// FNV-1a: stable from build to build, unlike std::hash.
std::uint32_t NameHash(const AnsiString& name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name.View()) {
        // Without the cast, a letter above 127 would be sign-extended where char is signed and
        // change the upper bits, so the card would depend on the platform. The product wraps at 32
        // bits, as the hash needs.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Where the shape stands: its centre and the radius of the circle around it.
struct ShapePlace {
    int X { 0 };
    int Y { 0 };
    int Radius { 0 };

    TPoint OnCircle(double degreesFromTwelve, double radius) const
    {
        const double a = degreesFromTwelve * std::numbers::pi / 180;
        // y is subtracted because it grows downwards: 0 degrees is the point straight above the
        // centre, 90 the one to its right.
        return { X + static_cast<int>(std::lround(std::sin(a) * radius)),
            Y - static_cast<int>(std::lround(std::cos(a) * radius)) };
    }
};

std::vector<TPoint> RegularPolygon(const ShapePlace& place, int corners, double firstDegrees)
{
    std::vector<TPoint> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(place.OnCircle(firstDegrees + 360.0 * i / corners, place.Radius));
    return points;
}

std::vector<TPoint> Star(const ShapePlace& place)
{
    constexpr int kRays = 5;
    constexpr double kInner = 0.45;
    std::vector<TPoint> points;
    for (int i = 0; i < 2 * kRays; ++i) {
        // Ten points 36 degrees apart, in turn on the full radius and at 0.45 of it: 100 and 45
        // for a radius of 100.
        points.push_back(
            place.OnCircle(180.0 * i / kRays, i % 2 ? place.Radius * kInner : place.Radius));
    }
    return points;
}

std::vector<TPoint> House(const ShapePlace& place)
{
    const int r = place.Radius;
    const int x = place.X;
    const int y = place.Y;
    // For r = 120 the eaves lie 20 above the centre and the walls 90 to either side. The lower
    // corners leave the circle but stay in the square around it, which is the room the layout
    // reserves.
    const int eaves = y - r / 6;
    const int wall = 3 * r / 4;
    return { { x, y - r }, { x + r, eaves }, { x + wall, eaves }, { x + wall, y + r },
        { x - wall, y + r }, { x - wall, eaves }, { x - r, eaves } };
}

void DrawShape(TCanvas& canvas, const ShapePlace& place, int kind)
{
    // An ellipse is given by its bounding box, not by points, so it is finished here.
    if (kind == 0) {
        canvas.Ellipse(place.X - place.Radius, place.Y - place.Radius, place.X + place.Radius,
            place.Y + place.Radius);
        return;
    }
    std::vector<TPoint> points;
    switch (kind) {
    case 1:
        points = RegularPolygon(place, 4, 0); // A diamond.
        break;
    case 2:
        points = RegularPolygon(place, 3, 0);
        break;
    case 3:
        points = Star(place);
        break;
    case 4:
        // Starting at 30 degrees puts corners at the far left and right, and the top and bottom
        // edges lie level.
        points = RegularPolygon(place, 6, 30);
        break;
    // Takes kind 5. A further kind needs its own case as well as a higher kShapeKinds, or it would
    // come out as a house.
    default:
        points = House(place);
        break;
    }
    canvas.Polygon(points);
}

std::vector<AnsiString> SplitInfinitives(const AnsiString& infinitives)
{
    std::vector<AnsiString> lines;
    AnsiString rest = infinitives;
    // Pos counts from 1 and gives 0 when no comma is left. For "a, b" the comma is at 2: "a" is
    // taken and " b" remains, trimmed after the loop.
    for (int comma = rest.Pos(","); comma > 0; comma = rest.Pos(",")) {
        lines.push_back(Trim(rest.SubString(1, comma - 1)));
        rest = rest.SubString(comma + 1, rest.Length());
    }
    lines.push_back(Trim(rest));
    // Drops what a doubled or trailing comma leaves; the result may have no lines at all.
    std::erase_if(lines, [](const AnsiString& line) { return line.IsEmpty(); });
    return lines;
}

// The largest font height at which every line fits the panel, one line under the other.
int FitTextHeight(TCanvas& canvas, const TRect& panel, const std::vector<AnsiString>& lines)
{
    const int width = panel.Width() - 2 * (kPanelBorder + kTextMargin);
    const int height = panel.Height() - 2 * (kPanelBorder + kTextMargin / 2);
    int px = kLargestText;
    // Tries 220, 216 and so on down to 44. When none of them fits, px ends at 40, which is
    // returned without being measured.
    for (; px > kSmallestText; px -= kTextStep) {
        canvas.Font()->SetHeight(-px);
        int widest = 0;
        for (const AnsiString& line : lines)
            widest = std::max(widest, canvas.TextWidth(line));
        if (widest <= width && canvas.TextHeight("Ag") * static_cast<int>(lines.size()) <= height)
            break;
    }
    return px;
}

void DrawLines(
    TCanvas& canvas, const TRect& panel, const std::vector<AnsiString>& lines, TColor colour)
{
    // Name and style have to be set before FitTextHeight, which measures with the canvas's current
    // font.
    canvas.Font()->SetName("Arial");
    canvas.Font()->SetStyle({ fsBold });
    canvas.Font()->SetColor(colour);
    // Sets the height again because the fitting leaves the font at the last size it tried, 44 when
    // it returns 40.
    canvas.Font()->SetHeight(-FitTextHeight(canvas, panel, lines));
    // Keeps TextOut from filling a box behind the letters.
    canvas.Brush()->SetStyle(bsClear);
    const int lineHeight = canvas.TextHeight("Ag");
    // Centres the block of lines: two lines of 100 in a panel 500 high start 150 below its top.
    int y = panel.Top + (panel.Height() - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const AnsiString& line : lines) {
        canvas.TextOut(panel.Left + (panel.Width() - canvas.TextWidth(line)) / 2, y, line);
        y += lineHeight;
    }
}

} // namespace

RgbImage RenderPictureCard(const AnsiString& name, const AnsiString& infinitives)
{
    const std::uint32_t hash = NameHash(name);
    const double hue = hash % kHues;
    // Uses the quotient that the hue's remainder leaves over, so names of equal hue can still
    // differ in shape. Hash 725 gives hue 5 and 725 / 360 = 2, the triangle.
    const int shape = static_cast<int>(hash / kHues % kShapeKinds);
    const std::vector<AnsiString> lines = SplitInfinitives(infinitives);
    const TRect panel { kMargin, lines.size() > 1 ? kPanelTopMoreLines : kPanelTopOneLine,
        kSide - kMargin, kSide - kMargin };
    // With the panel's top at 640 the radius is (640 - 50 - 32) / 2 = 279 and the centre's y 311,
    // so the shape ends at 590, the gap above the panel. With the top at 440 the radius is 179.
    const int shapeRadius = (panel.Top - kShapeGap - kMargin / 2) / 2;
    const ShapePlace place { kShapeCentreX, kMargin / 2 + shapeRadius, shapeRadius };

    Surface surface(kSide, kSide);
    // All tints share the hue and differ mainly in lightness: 0.88 behind, 0.66 for the shape,
    // 0.38 for outlines and 0.22 for the text.
    surface.Fill(FromHsl(hue, 0.55, 0.88));
    TCanvas& canvas = *surface.Canvas();

    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(FromHsl(hue, 0.50, 0.66));
    canvas.Pen()->SetColor(FromHsl(hue, 0.45, 0.38));
    canvas.Pen()->SetWidth(kOutlineWidth);
    DrawShape(canvas, place, shape);

    // The brush is still solid and the pen keeps the outline's colour, so the panel's border
    // matches the shape's. DrawLines comes after the rectangle, which would otherwise cover the
    // text.
    canvas.Brush()->SetColor(clWhite);
    canvas.Pen()->SetWidth(kPanelBorder);
    canvas.Rectangle(panel);
    DrawLines(canvas, panel, lines, FromHsl(hue, 0.50, 0.22));

    return Reduce(RgbImage::FromSurface(surface), kScale);
}
