/*
 * Draws shapes, text and pictures into a Surface by two routes: FillDevice writes solid pixel runs
 * straight into the rows, while curves, slanted lines, glyphs and surface copies go through a
 * cairo context. Callers give logical coordinates; the origin is added here, and both routes apply
 * a clip held in surface coordinates. Setting a target or clip only marks the context as stale,
 * and PrepareCairo brings it up to date before use. The context outlives each call, so drawing
 * methods must leave its path empty and its operator at OVER.
 */
#include "platform/TCanvas.h"

#include "platform/Surface.h"
#include "platform/TGraphic.h"
#include "platform/detail/FontEngine.h"
#include "platform/detail/PixelRows.h"
#include "platform/detail/SurfaceImpl.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Stands for "no limit" in ClipRect, yet is far enough below the int maximum that subtracting an
// ordinary origin does not overflow.
constexpr int kUnbounded = 1 << 28;

// ColorToPixel resolves system colours and puts red in the high byte; cairo wants each channel as
// 0 to 1, hence the division by 255.
void SetSourceColor(cairo_t* cr, TColor color)
{
    const std::uint32_t rgb = ColorToPixel(color);
    cairo_set_source_rgb(
        cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

TRect Normalized(int left, int top, int right, int bottom)
{
    return { std::min(left, right), std::min(top, bottom), std::max(left, right),
        std::max(top, bottom) };
}

} // namespace

struct TCanvas::Impl {
    ~Impl()
    {
        if (cr)
            cairo_destroy(cr);
    }

    cairo_t* cr { nullptr }; // On the target's cairo surface; kept across paints.
    // Set when the target or clip changes, cleared by PrepareCairo once the context has the new
    // clip.
    bool clipDirty { true };
    std::vector<cairo_glyph_t> glyphs; // Reused: no allocation per text once warm.
};

TCanvas::TCanvas()
    : m_impl(std::make_unique<Impl>())
{
}

TCanvas::TCanvas(Surface* target)
    : TCanvas()
{
    SetTarget(target);
}

TCanvas::~TCanvas() = default;

// The cairo context is left alone here; PrepareCairo notices the different surface and replaces
// it.
void TCanvas::SetTarget(Surface* target)
{
    m_target = target;
    m_impl->clipDirty = true;
}

// Nothing needs marking as stale: the origin is added to coordinates in each drawing call and is
// not stored in the cairo context.
void TCanvas::SetOrigin(TPoint originPx)
{
    m_state.origin = originPx;
}

TPoint TCanvas::Origin() const
{
    return m_state.origin;
}

void TCanvas::SetClip(const TRect& surfaceRect)
{
    m_state.clip = surfaceRect;
    m_state.clipAll = false;
    m_impl->clipDirty = true;
}

void TCanvas::ResetClip()
{
    m_state.clipAll = true;
    m_impl->clipDirty = true;
}

void TCanvas::IntersectClip(const TRect& logicalRect)
{
    const TRect device = ToDevice(logicalRect);
    // While clipAll is set, m_state.clip may hold an old rectangle, so the new one replaces it
    // instead of being intersected. The result stays in surface coordinates and does not move with
    // a later MoveOrigin.
    SetClip(m_state.clipAll ? device : IntersectRect(m_state.clip, device));
}

void TCanvas::MoveOrigin(int dx, int dy)
{
    m_state.origin.X += dx;
    m_state.origin.Y += dy;
}

TRect TCanvas::ClipRect() const
{
    TRect device = m_state.clipAll ? TRect { -kUnbounded, -kUnbounded, kUnbounded, kUnbounded }
                                   : m_state.clip;
    if (m_target)
        device = IntersectRect(device, { 0, 0, m_target->Width(), m_target->Height() });
    // Back to logical coordinates: a 200 x 100 surface with no clip and the origin at (30, 20)
    // gives (-30, -20, 170, 80).
    return device.IsEmpty() ? TRect {} : device.Offset(-m_state.origin.X, -m_state.origin.Y);
}

void TCanvas::SaveState()
{
    m_saved.push_back(m_state);
}

void TCanvas::RestoreState()
{
    // A restore without a matching save changes nothing.
    if (m_saved.empty())
        return;
    // Compared before m_state is overwritten, so that a save and restore around an unchanged clip
    // does not make cairo rebuild it.
    const bool clipChanged
        = m_saved.back().clip != m_state.clip || m_saved.back().clipAll != m_state.clipAll;
    m_state = m_saved.back();
    m_saved.pop_back();
    if (clipChanged)
        m_impl->clipDirty = true;
}

TRect TCanvas::ToDevice(const TRect& logical) const
{
    return logical.Offset(m_state.origin.X, m_state.origin.Y);
}

bool TCanvas::PrepareCairo()
{
    if (!m_target)
        return false;
    cairo_surface_t* surface = m_target->Internal().surface;
    // The context holds a reference to its surface, so the old surface's address cannot be reused
    // while this comparison still depends on it.
    if (m_impl->cr && cairo_get_target(m_impl->cr) != surface) {
        cairo_destroy(m_impl->cr);
        m_impl->cr = nullptr;
    }
    if (!m_impl->cr) {
        m_impl->cr = cairo_create(surface);
        cairo_set_antialias(m_impl->cr, CAIRO_ANTIALIAS_NONE);
        // A new context starts without a clip, so the current one must be applied again.
        m_impl->clipDirty = true;
    }
    if (m_impl->clipDirty) {
        // cairo_clip can only narrow the clip already in force; without the reset a larger new
        // clip would have no effect.
        cairo_reset_clip(m_impl->cr);
        if (!m_state.clipAll) {
            const TRect& c = m_state.clip;
            // cairo reads a negative width or height as a rectangle running the other way, so an
            // inverted clip is cut to zero size and hides everything.
            cairo_rectangle(
                m_impl->cr, c.Left, c.Top, std::max(0, c.Width()), std::max(0, c.Height()));
            cairo_clip(m_impl->cr);
        }
        m_impl->clipDirty = false;
    }
    return true;
}

void TCanvas::FillDevice(const TRect& deviceRect, TColor color)
{
    // Solid fills of whole pixels are most of a repaint: written straight into the rows, they
    // cost a fraction of a cairo fill.
    if (!m_target)
        return;
    // The row writes below have no bounds check of their own; this intersection is what keeps them
    // inside the pixel buffer.
    TRect d = IntersectRect(deviceRect, { 0, 0, m_target->Width(), m_target->Height() });
    if (!m_state.clipAll)
        d = IntersectRect(d, m_state.clip);
    if (d.IsEmpty())
        return;
    cairo_surface_t* surface = m_target->Internal().surface;
    // Pending cairo drawing must reach the memory before it is written directly, and cairo must be
    // told afterwards which part changed. This pair is what lets fills and cairo calls be mixed in
    // any order.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint32_t argb = 0xFF000000u | ColorToPixel(color);
    for (int y = d.Top; y < d.Bottom; ++y) {
        auto* row
            = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        detail::FillPixels(row + d.Left, d.Width(), argb);
    }
    cairo_surface_mark_dirty_rectangle(surface, d.Left, d.Top, d.Width(), d.Height());
}

void TCanvas::FillRect(const TRect& rect)
{
    if (m_brush.Style() == bsClear)
        return;
    FillDevice(ToDevice(Normalized(rect.Left, rect.Top, rect.Right, rect.Bottom)), m_brush.Color());
}

void TCanvas::FrameRect(const TRect& rect)
{
    // Swapped corners are accepted. Only the brush's colour is read, so a clear brush still draws
    // the frame.
    const TRect r = ToDevice(Normalized(rect.Left, rect.Top, rect.Right, rect.Bottom));
    if (r.IsEmpty())
        return;
    const TColor c = m_brush.Color();
    FillDevice({ r.Left, r.Top, r.Right, r.Top + 1 }, c);
    FillDevice({ r.Left, r.Bottom - 1, r.Right, r.Bottom }, c);
    // The two sides leave out the corner pixels, which the top and bottom rows have already
    // filled.
    FillDevice({ r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1 }, c);
    FillDevice({ r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1 }, c);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    const TRect r = ToDevice(Normalized(left, top, right, bottom));
    if (r.IsEmpty())
        return;
    if (m_pen.Style() == psClear) {
        if (m_brush.Style() == bsSolid)
            FillDevice(r, m_brush.Color());
        return;
    }
    // As on the original platform the outline runs along the left and top edges and the last
    // column and row inside (right - 1, bottom - 1); a wide pen is centred on that line, so it
    // reaches w / 2 pixels outside. Controls that must stay inside their bounds (TShape) inset.
    const int w = std::max(1, m_pen.Width());
    const int out = w / 2;
    // With bounds 10 to 20 and a pen of 3, out is 1: outer runs from 9 to 21 and inner from 12 to
    // 18. The left band covers pixels 9 to 11, centred on 10, and the right band 18 to 20, centred
    // on 19.
    const TRect outer { r.Left - out, r.Top - out, r.Right - 1 - out + w, r.Bottom - 1 - out + w };
    const TRect inner { outer.Left + w, outer.Top + w, outer.Right - w, outer.Bottom - w };
    // The pen's bands meet or overlap, so the whole shape takes the pen colour and no brush shows.
    if (inner.IsEmpty()) {
        FillDevice(outer, m_pen.Color());
        return;
    }
    if (m_brush.Style() == bsSolid)
        FillDevice(inner, m_brush.Color());
    const TColor pen = m_pen.Color();
    FillDevice({ outer.Left, outer.Top, outer.Right, inner.Top }, pen);
    FillDevice({ outer.Left, inner.Bottom, outer.Right, outer.Bottom }, pen);
    FillDevice({ outer.Left, inner.Top, inner.Left, inner.Bottom }, pen);
    FillDevice({ inner.Right, inner.Top, outer.Right, inner.Bottom }, pen);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    const TRect r = ToDevice(Normalized(left, top, right, bottom));
    if (r.IsEmpty() || !PrepareCairo())
        return;
    cairo_t* cr = m_impl->cr;
    const bool outline = m_pen.Style() != psClear;
    const double w = outline ? std::max(1, m_pen.Width()) : 0.0;
    // The radius ends at the middle of the stroke so that its outer edge meets the bounds: a width
    // of 10 and a pen of 2 give a radius of 4, and the stroke reaches 5 from the centre.
    const double rx = (r.Width() - w) / 2.0;
    const double ry = (r.Height() - w) / 2.0;
    // Scaling by zero would put the context into an error state that lasts for later drawing too,
    // so a pen as wide as the box becomes a plain fill.
    if (rx <= 0 || ry <= 0) {
        FillDevice(r, outline ? m_pen.Color() : m_brush.Color());
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, r.Left + r.Width() / 2.0, r.Top + r.Height() / 2.0);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scaling does not, so the outline keeps an even width
    // all round.
    cairo_restore(cr);
    if (m_brush.Style() == bsSolid) {
        SetSourceColor(cr, m_brush.Color());
        cairo_fill_preserve(cr);
    }
    if (outline) {
        SetSourceColor(cr, m_pen.Color());
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    // With a clear pen the preserved path is still there and would join the next shape drawn.
    cairo_new_path(cr);
}

void TCanvas::MoveTo(int x, int y)
{
    m_penPos = { x, y };
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = m_penPos;
    // The pen moves even when nothing is drawn, so a chain of LineTo calls keeps its place under a
    // clear pen.
    m_penPos = { x, y };
    if (m_pen.Style() == psClear || from == m_penPos)
        return;
    const int w = std::max(1, m_pen.Width());
    // A width of 3 gives -1, one pixel on either side of the line; a width of 2 gives 0, so the
    // extra pixel goes below or to the right.
    const int lo = -(w - 1) / 2;
    const TPoint a { from.X + m_state.origin.X, from.Y + m_state.origin.Y };
    const TPoint b { x + m_state.origin.X, y + m_state.origin.Y };
    // Horizontal and vertical lines (bevels, frames) are exact pixel runs without the end point.
    if (a.Y == b.Y) {
        // The start is drawn and the end is not, in either direction: 2 to 6 fills pixels 2 to 5,
        // and 6 to 2 fills 3 to 6.
        const int x0 = a.X < b.X ? a.X : b.X + 1;
        const int x1 = a.X < b.X ? b.X : a.X + 1;
        FillDevice({ x0, a.Y + lo, x1, a.Y + lo + w }, m_pen.Color());
        return;
    }
    if (a.X == b.X) {
        const int y0 = a.Y < b.Y ? a.Y : b.Y + 1;
        const int y1 = a.Y < b.Y ? b.Y : a.Y + 1;
        FillDevice({ a.X + lo, y0, a.X + lo + w, y1 }, m_pen.Color());
        return;
    }
    if (!PrepareCairo())
        return;
    cairo_t* cr = m_impl->cr;
    SetSourceColor(cr, m_pen.Color());
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, a.X + 0.5, a.Y + 0.5);
    cairo_line_to(cr, b.X + 0.5, b.Y + 0.5);
    cairo_stroke(cr);
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.size() < 2 || !PrepareCairo())
        return;
    cairo_t* cr = m_impl->cr;
    // With an empty path the first cairo_line_to acts as a move, so no separate starting point is
    // needed. The 0.5 puts the corners on pixel centres.
    for (const TPoint& p : points)
        cairo_line_to(cr, p.X + m_state.origin.X + 0.5, p.Y + m_state.origin.Y + 0.5);
    cairo_close_path(cr);
    if (m_brush.Style() == bsSolid) {
        SetSourceColor(cr, m_brush.Color());
        cairo_fill_preserve(cr);
    }
    if (m_pen.Style() != psClear) {
        SetSourceColor(cr, m_pen.Color());
        cairo_set_line_width(cr, std::max(1, m_pen.Width()));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void TCanvas::TextAt(int x, int y, const AnsiString& text, int underlinedIndex)
{
    const detail::FontSize& size = detail::FontEngine::Instance().Get(m_font);
    const int width = size.Width(text.View());
    // Set before the early return, so that a canvas without a target moves its pen position as
    // well.
    m_penPos = { x + width, y };
    if (!m_target || size.ppem <= 0)
        return;
    const int dx = x + m_state.origin.X;
    const int dy = y + m_state.origin.Y;
    if (m_brush.Style() == bsSolid)
        FillDevice({ dx, dy, dx + width, dy + size.Height() }, m_brush.Color());
    if (!PrepareCairo())
        return;

    cairo_t* cr = m_impl->cr;
    std::vector<cairo_glyph_t>& glyphs = m_impl->glyphs;
    glyphs.clear();
    int pen = dx;
    const int baseline = dy + size.ascent;
    int underlineX = 0;
    int underlineW = 0;
    int index = 0;
    for (unsigned char c : text.View()) {
        if (index == underlinedIndex) {
            underlineX = pen;
            underlineW = size.advance[c];
        }
        // Control characters without a glyph are not drawn, but their advance still counts in the
        // positions that follow.
        if (size.glyph[c] != 0 || c >= 32)
            glyphs.push_back(
                { size.glyph[c], static_cast<double>(pen), static_cast<double>(baseline) });
        pen += size.advance[c];
        ++index;
    }
    SetSourceColor(cr, m_font.Color());
    cairo_set_scaled_font(cr, size.Scaled());
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));

    const TFontStyles style = m_font.Style();
    const int lineTop = baseline + size.underlineOffset;
    // An underlined font already marks the whole text, so the accelerator's own line is drawn only
    // without it.
    if (style.Contains(fsUnderline))
        FillDevice({ dx, lineTop, dx + width, lineTop + size.underlineThickness }, m_font.Color());
    else if (underlineW > 0)
        FillDevice(
            { underlineX, lineTop, underlineX + underlineW, lineTop + size.underlineThickness },
            m_font.Color());
    if (style.Contains(fsStrikeOut)) {
        const int top = baseline - size.strikeOffset;
        FillDevice({ dx, top, dx + width, top + size.underlineThickness }, m_font.Color());
    }
}

void TCanvas::TextOut(int x, int y, const AnsiString& text)
{
    TextAt(x, y, text, -1);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const AnsiString& text)
{
    SaveState();
    IntersectClip(rect);
    // The fill needs the brush as the caller set it. The style is then cleared for the text, or
    // TextAt would fill the text cell a second time.
    FillRect(rect);
    const TBrushStyle style = m_brush.Style();
    m_brush.SetStyle(bsClear);
    TextAt(x, y, text, -1);
    m_brush.SetStyle(style);
    RestoreState();
}

AnsiString TCanvas::StripAccel(const AnsiString& caption)
{
    std::string out;
    const std::string_view in = caption.View();
    for (size_t i = 0; i < in.size(); ++i) {
        // A mark is dropped and the character after it kept unread, so "&Open" gives "Open" and
        // "A&&B" gives "A&B". A lone "&" at the end stays.
        if (in[i] == '&' && i + 1 < in.size())
            ++i;
        out += in[i];
    }
    return AnsiString(std::string_view(out));
}

void TCanvas::TextOutAccel(int x, int y, const AnsiString& caption)
{
    // The marked letter is the one after a single "&" in the stripped text.
    int underlined = -1;
    int pos = 0;
    const std::string_view in = caption.View();
    // This loop must skip marks just as StripAccel does, since pos counts characters of the
    // stripped text. "R&&D &x" becomes "R&D x" with index 4 underlined; only the first mark
    // counts.
    for (size_t i = 0; i < in.size(); ++i, ++pos) {
        if (in[i] == '&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != '&' && underlined < 0)
                underlined = pos;
        }
    }
    TextAt(x, y, StripAccel(caption), underlined);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (graphic && !graphic->Empty())
        graphic->Draw(*this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic)
{
    if (graphic && !graphic->Empty())
        graphic->Draw(*this, rect);
}

void TCanvas::DrawSurface(int x, int y, const Surface& source)
{
    if (!PrepareCairo())
        return;
    cairo_t* cr = m_impl->cr;
    const int dx = x + m_state.origin.X;
    const int dy = y + m_state.origin.Y;
    // SOURCE replaces the pixels below instead of blending with them. OVER must be put back
    // because later drawing shares this context.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.Internal().surface, dx, dy);
    cairo_rectangle(cr, dx, dy, source.Width(), source.Height());
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

int TCanvas::TextWidth(const AnsiString& text) const
{
    return detail::FontEngine::Instance().Get(m_font).Width(text.View());
}

int TCanvas::TextHeight(const AnsiString&) const
{
    // The height belongs to the font alone, so an empty text is as high as any other.
    return detail::FontEngine::Instance().Get(m_font).Height();
}

TSize TCanvas::TextExtent(const AnsiString& text) const
{
    const detail::FontSize& size = detail::FontEngine::Instance().Get(m_font);
    return { size.Width(text.View()), size.Height() };
}

TSize TCanvas::TextExtentAccel(const AnsiString& caption) const
{
    // Measured without the marks, so a centred caption is not pushed aside by an "&" that is not
    // drawn.
    return TextExtent(StripAccel(caption));
}
