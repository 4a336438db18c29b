/*
 * Turns a colour function over the plane into pixels by averaging a regular grid of points in each
 * one, and supplies distance and inside tests for shapes. Reduce uses the same averaging, with a
 * colour function that reads an existing picture.
 */
#include "tools/mkmaterial/Sampling.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>

RgbImage RenderSampled(int widthPx, int heightPx, int samplesPerSide, const ColourAt& colourAt)
{
    RgbImage image(widthPx, heightPx);
    const int samples = samplesPerSide * samplesPerSide;
    for (int y = 0; y < heightPx; ++y) {
        for (int x = 0; x < widthPx; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int j = 0; j < samplesPerSide; ++j) {
                for (int i = 0; i < samplesPerSide; ++i) {
                    const Rgb c
                        = colourAt(x + (i + 0.5) / samplesPerSide, y + (j + 0.5) / samplesPerSide);
                    r += c.R;
                    g += c.G;
                    b += c.B;
                }
            }
            // Adding half the divisor rounds to the nearest value: with 16 samples a sum of 40
            // gives (40 + 8) / 16 = 3, not 2.
            image.Set(x, y,
                { static_cast<std::uint8_t>((r + samples / 2) / samples),
                    static_cast<std::uint8_t>((g + samples / 2) / samples),
                    static_cast<std::uint8_t>((b + samples / 2) / samples) });
        }
    }
    return image;
}

double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    // A segment of length zero keeps t at 0, so the result is the distance to its single point.
    double t = lengthSquared > 0 ? ((x - x1) * dx + (y - y1) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

RgbImage Reduce(const RgbImage& image, int factor)
{
    Verify(factor > 0 && image.Width() % factor == 0 && image.Height() % factor == 0,
        "Reduce: the sides are no multiples of the factor");
    // The sample points of a small pixel fall one in each of its big pixels.
    return RenderSampled(
        image.Width() / factor, image.Height() / factor, factor, [&](double x, double y) {
            // With factor 4, small pixel 1 and i = 2 give x = 1.625, and 6.5 truncates to big
            // pixel 6.
            return image.At(static_cast<int>(x * factor), static_cast<int>(y * factor));
        });
}

bool InPolygon(double x, double y, const std::vector<PointF>& polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF& a = polygon[i];
        const PointF& b = polygon[j];
        // The strict comparison puts a corner level with y on one fixed side for both its edges,
        // so one crossing is not counted twice. Horizontal edges fail it, which keeps the divisor
        // from being zero.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}
