#pragma once

#include "platform/AnsiString.h"
#include "platform/TGraphic.h"

#include <functional>
#include <memory>

// Holds one graphic of any kind, as a picture control shows it.
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Chooses the kind by the extension (".bmp", ".jpg", ".jpeg", any case) and loads the file.
    // Raises EInvalidGraphic for another extension or a picture that does not decode (or is over
    // limit), and EFOpenError when the file cannot be read; the picture then stays as it was.
    void LoadFromFile(const AnsiString& path, const PictureLimit& limit = {});

    // The graphic held, or null. SetGraphic takes ownership of graphic (null empties the picture)
    // and frees the one held before.
    TGraphic* Graphic() const { return m_graphic.get(); }
    void SetGraphic(TGraphic* graphic);

    int Width() const; // 0 when empty.
    int Height() const;

    // Fires when another graphic is set or the graphic held changes (loads).
    std::function<void()> OnChange;

private:
    void Changed();

    std::unique_ptr<TGraphic> m_graphic;
};
