/*
 * Turns encoded picture bytes into a pixel surface and draws it at its natural or a scaled size.
 * The stream and file loaders only gather bytes; both end in LoadFromMemory, which has the
 * subclass's Decode turn them into pixels and installs the result. Draw works from those pixels
 * and keeps one scaled copy between calls, which a new load drops.
 */
#include "platform/TGraphic.h"

#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "platform/Surface.h"
#include "platform/TCanvas.h"
#include "platform/TStream.h"
#include "platform/detail/SurfaceImpl.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

namespace {

// No picture file of the module comes near this.
constexpr unsigned long long kMaxEncodedBytes = 512ull * 1024 * 1024;

} // namespace

TGraphic::TGraphic() = default;

TGraphic::~TGraphic() = default;

void TGraphic::LoadFromStream(TStream& stream)
{
    // A position past the end makes this negative. That is tested before the cast, which would
    // turn it into a huge unsigned number.
    const long long remaining = stream.Size() - stream.Position();
    if (remaining < 0 || static_cast<unsigned long long>(remaining) > kMaxEncodedBytes)
        throw EInvalidGraphic("Picture data too large");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(remaining));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        const int read = stream.Read(bytes.data() + done, chunk);
        // A stream that ends or fails early only stops the loop; the bytes read so far still go to
        // Decode, which judges whether they make a picture.
        if (read <= 0)
            break;
        done += static_cast<std::size_t>(read);
    }
    LoadFromMemory(bytes.data(), done);
}

void TGraphic::LoadFromFile(const AnsiString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        throw EFOpenError(AnsiString("Cannot open file \"") + path + "\"");
    LoadFromMemory(bytes->data(), bytes->size());
}

void TGraphic::LoadFromMemory(const void* data, std::size_t size)
{
    // Decode runs before any member changes, so when it throws, the old pixels and the scaled copy
    // stay and OnChange does not fire.
    std::unique_ptr<Surface> pixels = Decode(static_cast<const unsigned char*>(data), size);
    m_pixels = std::move(pixels);
    // Draw compares the scaled copy by size only, so a copy kept here would show the old picture.
    m_scaled.reset();
    if (OnChange)
        OnChange();
}

void TGraphic::Draw(TCanvas& canvas, const TRect& rect) const
{
    if (!m_pixels || rect.IsEmpty() || !canvas.Target())
        return;
    if (rect.Width() == m_pixels->Width() && rect.Height() == m_pixels->Height()) {
        canvas.DrawSurface(rect.Left, rect.Top, *m_pixels);
        return;
    }
    if (!m_scaled || m_scaled->Width() != rect.Width() || m_scaled->Height() != rect.Height()) {
        // Scaled once per size with cairo's good filter, which averages when it shrinks.
        auto scaled = std::make_unique<Surface>(rect.Width(), rect.Height());
        cairo_t* cr = cairo_create(scaled->Internal().surface);
        cairo_scale(cr, static_cast<double>(rect.Width()) / m_pixels->Width(),
            static_cast<double>(rect.Height()) / m_pixels->Height());
        // Cairo fixes the source's place by the transformation in force at this call, so the scale
        // has to be set first.
        cairo_set_source_surface(cr, m_pixels->Internal().surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Samples beyond the border repeat the edge pixels; otherwise the filter would blend
        // transparency into the rim.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        m_scaled = std::move(scaled);
    }
    canvas.DrawSurface(rect.Left, rect.Top, *m_scaled);
}

int TGraphic::Width() const
{
    return m_pixels ? m_pixels->Width() : 0;
}

int TGraphic::Height() const
{
    return m_pixels ? m_pixels->Height() : 0;
}

bool TGraphic::Empty() const
{
    return !m_pixels || m_pixels->Width() == 0 || m_pixels->Height() == 0;
}
