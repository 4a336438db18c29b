#pragma once

// Points, sizes and rectangles in pixels. A rectangle covers Left..Right-1 and Top..Bottom-1: the
// right and bottom edges lie just outside it, so Width is Right - Left.
struct TPoint {
    int X { 0 };
    int Y { 0 };

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx { 0 };
    int cy { 0 };

    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left { 0 };
    int Top { 0 };
    int Right { 0 };
    int Bottom { 0 };

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const
    {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    TRect Offset(int dx, int dy) const { return { Left + dx, Top + dy, Right + dx, Bottom + dy }; }

    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y)
{
    return { x, y };
}
inline TRect Rect(int left, int top, int right, int bottom)
{
    return { left, top, right, bottom };
}
inline TRect Bounds(int left, int top, int width, int height)
{
    return { left, top, left + width, top + height };
}
// The common part; an empty rectangle (all zero) when they do not overlap.
TRect IntersectRect(const TRect& a, const TRect& b);
