#pragma once

#include "platform/AnsiString.h"
#include "platform/TBrush.h"
#include "platform/TFont.h"
#include "platform/TPen.h"
#include "platform/Types.h"

#include <memory>
#include <span>
#include <vector>

class Surface;
class TGraphic;

// Draws with its Pen, Brush and Font into a Surface. The three belong to the canvas and keep
// their settings from one paint to the next. Shapes are drawn crisp (no antialiasing), text is
// antialiased; widths and heights of text come from one metric engine at 96 dpi, so a canvas
// without a target measures exactly what a drawing canvas would draw.
//
// Coordinates are logical: the painter places them with an origin (the surface point where
// logical (0, 0) lies) and limits drawing to a clip rectangle. A control's paint sees its own
// top-left corner as (0, 0) and cannot draw outside its rectangle.
class TCanvas {
public:
    TCanvas(); // No target yet: measures, draws nothing.
    explicit TCanvas(Surface* target);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Fills the rectangle with the brush (nothing with a clear brush).
    void FillRect(const TRect& rect);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& rect);
    // Outlines with the pen and fills the inside with the brush. The outline lies inside the
    // bounds: a pen of width w covers the outer w pixels of left..right-1, top..bottom-1.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // An ellipse inside the bounds, filled with the brush and outlined with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    // Lines with the pen from the pen position; LineTo leaves out the end point, as on Windows.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // A closed polygon filled with the brush and outlined with the pen.
    void Polygon(std::span<const TPoint> points);
    // Draws text with its top-left corner at (x, y) in the font colour. With a solid brush the
    // text cell is filled with the brush colour first. "&" is drawn as it is. The pen position
    // moves to the end of the text.
    void TextOut(int x, int y, const AnsiString& text);
    // As TextOut, clipped to rect; a solid brush fills the whole of rect first.
    void TextRect(const TRect& rect, int x, int y, const AnsiString& text);
    // A caption with accelerator marks: "&x" draws x underlined, "&&" draws one "&".
    void TextOutAccel(int x, int y, const AnsiString& caption);
    // Draws the graphic at its natural size, respectively scaled to rect; null draws nothing.
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& rect, const TGraphic* graphic);
    // Copies source unscaled with its top-left at (x, y): a picture's pixels, or a form's backing
    // store onto the screen.
    void DrawSurface(int x, int y, const Surface& source);

    // Width in pixels: the sum of the glyph advances of the font, no kerning.
    int TextWidth(const AnsiString& text) const;
    // The line height of the font (ascent + descent), whatever the text.
    int TextHeight(const AnsiString& text) const;
    TSize TextExtent(const AnsiString& text) const;
    // The extent of a caption with accelerator marks, as TextOutAccel draws it.
    TSize TextExtentAccel(const AnsiString& caption) const;
    // The caption without its accelerator marks ("&&" stays one "&").
    static AnsiString StripAccel(const AnsiString& caption);

    // For the painter. The target may change between paints; null stops drawing.
    void SetTarget(Surface* target);
    Surface* Target() const { return m_target; }
    // The surface point where logical (0, 0) lies.
    void SetOrigin(TPoint originPx);
    TPoint Origin() const;
    // Limits drawing to a rectangle in surface coordinates (intersected with the surface).
    void SetClip(const TRect& surfaceRect);
    void ResetClip(); // The whole surface.
    // Narrows the clip to a rectangle in logical coordinates.
    void IntersectClip(const TRect& logicalRect);
    // Moves the origin by (dx, dy).
    void MoveOrigin(int dx, int dy);
    // The part of the logical plane that can be drawn on.
    TRect ClipRect() const;
    // Saves origin and clip; RestoreState puts the last saved ones back.
    void SaveState();
    void RestoreState();

    TFont* Font() { return &m_font; }
    TPen* Pen() { return &m_pen; }
    TBrush* Brush() { return &m_brush; }
    const TFont* Font() const { return &m_font; }
    TPoint PenPos() const { return m_penPos; }
    void SetPenPos(TPoint p) { m_penPos = p; }

private:
    struct State {
        TPoint origin;
        TRect clip; // Surface coordinates.
        bool clipAll { true }; // No clip set: the whole surface.
    };
    struct Impl;
    void FillDevice(const TRect& deviceRect, TColor color);
    TRect ToDevice(const TRect& logical) const;
    bool PrepareCairo();
    void TextAt(int x, int y, const AnsiString& text, int underlinedIndex);

    TFont m_font;
    TPen m_pen;
    TBrush m_brush;
    TPoint m_penPos;
    Surface* m_target { nullptr };
    State m_state;
    std::vector<State> m_saved;
    std::unique_ptr<Impl> m_impl;
};
