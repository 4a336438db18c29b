#pragma once

#include "tools/mkmaterial/RgbImage.h"

#include <functional>
#include <vector>

// A colour for each point of the plane, in pixel units: pixel (x, y) covers x..x+1 and y..y+1.
using ColourAt = std::function<Rgb(double x, double y)>;

// Renders a picture by averaging samplesPerSide x samplesPerSide points inside each pixel, so
// that curved edges come out smooth. Each pixel depends only on the colours at its own points.
RgbImage RenderSampled(int widthPx, int heightPx, int samplesPerSide, const ColourAt& colourAt);

// The smallest distance from (x, y) to the segment from (x1, y1) to (x2, y2).
double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2);

// Each block of factor x factor pixels averaged into one; the sides must be multiples of factor.
RgbImage Reduce(const RgbImage& image, int factor);

struct PointF {
    double X { 0 };
    double Y { 0 };
};
// Whether (x, y) lies inside the polygon (even-odd rule; the last point joins the first).
bool InPolygon(double x, double y, const std::vector<PointF>& polygon);
