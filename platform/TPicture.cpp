#include "platform/TPicture.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/TBitmap.h"
#include "platform/TJPEGImage.h"

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const AnsiString& path, const PictureLimit& limit)
{
    const AnsiString ext = AnsiLowerCase(ExtractFileExt(path));
    std::unique_ptr<TGraphic> graphic;
    if (ext == ".bmp")
        graphic = std::make_unique<TBitmap>();
    else if (ext == ".jpg" || ext == ".jpeg")
        graphic = std::make_unique<TJPEGImage>();
    else
        throw EInvalidGraphic(AnsiString("Unknown picture file extension (") + ext + ")");
    graphic->SetLimit(limit);
    graphic->LoadFromFile(path);
    SetGraphic(graphic.release());
}

void TPicture::SetGraphic(TGraphic* graphic)
{
    if (graphic == m_graphic.get())
        return;
    m_graphic.reset(graphic);
    if (m_graphic)
        m_graphic->OnChange = [this] { Changed(); }; // Safe: the picture owns the graphic.
    Changed();
}

int TPicture::Width() const
{
    return m_graphic ? m_graphic->Width() : 0;
}

int TPicture::Height() const
{
    return m_graphic ? m_graphic->Height() : 0;
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}
