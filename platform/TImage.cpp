/*
 * Shows a picture within a control's bounds. DestRect works out from the options, the bounds and
 * the picture's size where the picture lands, and Paint draws it there. A change of the picture
 * arrives through its OnChange and ends in PictureChanged, which may resize the control before
 * asking for a repaint.
 */
#include "platform/TImage.h"

#include "platform/TCanvas.h"
#include "platform/TGraphic.h"
#include "platform/TPicture.h"

namespace {

constexpr int kDefaultImageSizePx = 105;

} // namespace

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner)
    , m_picture(std::make_unique<TPicture>())
{
    ChangeBounds(0, 0, kDefaultImageSizePx, kDefaultImageSizePx);
    m_picture->OnChange = [this] { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::SetStretch(bool value)
{
    m_stretch = value;
    Invalidate();
}

void TImage::SetCenter(bool value)
{
    m_center = value;
    Invalidate();
}

void TImage::SetProportional(bool value)
{
    m_proportional = value;
    Invalidate();
}

void TImage::SetAutoSize(bool value)
{
    m_autoSize = value;
    PictureChanged();
}

TRect TImage::DestRect() const
{
    const int pw = m_picture->Width();
    const int ph = m_picture->Height();
    if (pw <= 0 || ph <= 0)
        return {};
    int w = pw;
    int h = ph;
    // Proportional alone gets here only when the picture is too large; together with Stretch it
    // also enlarges a small one.
    if (m_stretch || (m_proportional && (pw > Width() || ph > Height()))) {
        if (m_proportional) {
            // The larger scale that still fits both ways, in whole pixels.
            if (static_cast<long long>(pw) * Height() > static_cast<long long>(ph) * Width()) {
                // The width is the tighter side: a 400 x 100 picture in 200 x 200 bounds gets w =
                // 200 and h = 100 * 200 / 400 = 50.
                w = Width();
                h = static_cast<int>(static_cast<long long>(ph) * Width() / pw);
            } else {
                h = Height();
                w = static_cast<int>(static_cast<long long>(pw) * Height() / ph);
            }
        } else {
            w = Width();
            h = Height();
        }
    }
    int x = 0;
    int y = 0;
    if (m_center) {
        // A picture larger than the control gets a negative offset, so the middles still meet: 300
        // wide in 100 gives x = -100.
        x = (Width() - w) / 2;
        y = (Height() - h) / 2;
    }
    return Bounds(x, y, w, h);
}

void TImage::Paint()
{
    const TGraphic* graphic = m_picture->Graphic();
    if (!graphic || graphic->Empty())
        return;
    const TRect dest = DestRect();
    TCanvas& canvas = *Canvas();
    if (dest.Width() == graphic->Width() && dest.Height() == graphic->Height())
        canvas.Draw(dest.Left, dest.Top, graphic);
    else
        canvas.StretchDraw(dest, graphic);
}

void TImage::PictureChanged()
{
    // An empty picture leaves the bounds alone instead of shrinking the control to nothing.
    if (m_autoSize && m_picture->Width() > 0 && m_picture->Height() > 0)
        SetBounds(Left(), Top(), m_picture->Width(), m_picture->Height());
    Invalidate();
}
