#include "platform/detail/FontEngine.h"

#include "platform/Cp1250.h"
#include "platform/Exceptions.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace detail {

struct FontFace {
    std::string file;
    FT_Face ft { nullptr };
    cairo_font_face_t* cairo { nullptr };
    int unitsPerEm { 2048 };
    int ascent { 0 }; // Font units, Windows ascent and descent.
    int descent { 0 };
    int underlinePosition { 0 }; // Centre of the underline, negative below the baseline.
    int underlineThickness { 0 };
    int strikePosition { 0 };
    std::array<unsigned, 256> glyph {};
    std::array<int, 256> advance {}; // Font units.
};

namespace {

    // The families the module's font names stand for: only these, from the project's packages.
    enum class Family { LiberationSans, DejaVuSans };

    constexpr const char* kFamilyNames[] = { "Liberation Sans", "DejaVu Sans" };

    // Where Debian's fonts-liberation2 (or the older fonts-liberation) and fonts-dejavu-core put
    // their files. Only these folders are searched, so no other font on the machine can change a
    // layout.
    constexpr const char* kFontFolders[] = {
        "/usr/share/fonts/truetype/liberation2",
        "/usr/share/fonts/truetype/liberation",
        "/usr/share/fonts/truetype/dejavu",
    };

    // Called for every measurement: compares in place, without making a lower-case copy.
    Family FamilyFor(const AnsiString& name)
    {
        constexpr std::string_view kVerdana = "verdana";
        const std::string_view text = name.View();
        if (text.size() != kVerdana.size())
            return Family::LiberationSans;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (Cp1250::Lower(static_cast<unsigned char>(text[i])) != kVerdana[i])
                return Family::LiberationSans;
        return Family::DejaVuSans;
    }

    // The index of a face among the eight: family, bold, italic.
    unsigned FaceKey(Family family, bool bold, bool italic)
    {
        return static_cast<unsigned>(family) * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    }

    // a * b / c rounded half away from zero, for positive c.
    int ScaleRound(long long a, long long b, long long c)
    {
        const long long p = a * b;
        return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
    }

} // namespace

cairo_scaled_font_t* FontSize::Scaled() const
{
    if (scaled)
        return scaled;
    cairo_matrix_t fontMatrix;
    cairo_matrix_t ctm;
    cairo_matrix_init_scale(&fontMatrix, ppem, ppem);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    scaled = cairo_scaled_font_create(face->cairo, &fontMatrix, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS)
        throw Exception("A font cannot be scaled");
    return scaled;
}

struct FontEngine::Impl {
    FT_Library library { nullptr };
    struct FaceFile {
        std::string path; // Empty when the family has no face installed.
        int index { 0 };
    };
    // Per face key (family, bold, italic), found once at the start.
    std::array<FaceFile, 8> files;
    // Key: family, bold, italic.
    std::unordered_map<unsigned, std::unique_ptr<FontFace>> faces;
    // Key: face key and pixels per em (or the positive cell height).
    std::unordered_map<std::uint64_t, std::unique_ptr<FontSize>> sizes;
    AnsiString notice; // Which family stands in for which, until taken.

    static FaceFile FindFile(FcConfig* config, Family family, bool bold, bool italic);
    FontFace& Face(Family family, bool bold, bool italic);
};

FontEngine::Impl::FaceFile FontEngine::Impl::FindFile(
    FcConfig* config, Family family, bool bold, bool italic)
{
    // Listing by family matches the family exactly: no substitute from whatever else the machine
    // has. Of its faces, the normal width nearest in weight and slant wins.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
        reinterpret_cast<const FcChar8*>(kFamilyNames[static_cast<int>(family)]));
    FcObjectSet* objects
        = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);

    const int wantWeight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const int wantSlant = italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
    FaceFile best;
    int bestScore = 0;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        FcChar8* file = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        int width = FC_WIDTH_NORMAL;
        int fileIndex = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        FcPatternGetInteger(font, FC_WIDTH, 0, &width);
        FcPatternGetInteger(font, FC_INDEX, 0, &fileIndex);
        const int score = std::abs(width - FC_WIDTH_NORMAL) * 1000
            + std::abs(weight - wantWeight) * 10 + std::abs(slant - wantSlant);
        if (best.path.empty() || score < bestScore) {
            best = { reinterpret_cast<const char*>(file), fileIndex };
            bestScore = score;
        }
    }
    if (set)
        FcFontSetDestroy(set);
    return best;
}

FontFace& FontEngine::Impl::Face(Family family, bool bold, bool italic)
{
    const unsigned key = FaceKey(family, bold, italic);
    auto found = faces.find(key);
    if (found != faces.end())
        return *found->second;

    const FaceFile& file = files[key];
    if (file.path.empty())
        throw Exception("Nie znaleziono czcionek Liberation Sans ani DejaVu Sans: moduł nie może "
                        "pisać (pakiety fonts-liberation2 i fonts-dejavu-core).");
    auto face = std::make_unique<FontFace>();
    face->file = file.path;
    if (FT_New_Face(library, face->file.c_str(), file.index, &face->ft) != 0)
        throw Exception(AnsiString("The font cannot be read: ") + face->file.c_str());
    FT_Face ft = face->ft;
    face->unitsPerEm = ft->units_per_EM > 0 ? ft->units_per_EM : 2048;
    // The Windows ascent and descent give the line height, as on the system the layouts were
    // made for; the horizontal header is the fallback.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        face->ascent = os2->usWinAscent;
        face->descent = os2->usWinDescent;
        face->strikePosition = os2->yStrikeoutPosition;
    } else {
        face->ascent = ft->ascender;
        face->descent = -ft->descender;
        face->strikePosition = face->unitsPerEm / 4;
    }
    face->underlinePosition = ft->underline_position;
    face->underlineThickness = ft->underline_thickness;
    for (int c = 0; c < 256; ++c) {
        const char32_t u = Cp1250::ToUnicode(static_cast<unsigned char>(c));
        const FT_UInt glyph = c < 32 ? 0 : FT_Get_Char_Index(ft, u);
        face->glyph[c] = glyph;
        FT_Fixed units = 0;
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_SCALE) == 0)
            units = ft->glyph->metrics.horiAdvance;
        face->advance[c] = c < 32 ? 0 : static_cast<int>(units);
    }
    face->cairo = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(face->cairo) != CAIRO_STATUS_SUCCESS)
        throw Exception("A font face cannot be made");
    FontFace& result = *face;
    faces.emplace(key, std::move(face));
    return result;
}

FontEngine& FontEngine::Instance()
{
    // Never destroyed: cairo may still hold our faces in its caches when the process ends.
    static FontEngine* engine = new FontEngine(
        std::vector<std::string>(std::begin(kFontFolders), std::end(kFontFolders)));
    return *engine;
}

FontEngine::FontEngine(const std::vector<std::string>& folders)
    : m_impl(std::make_unique<Impl>())
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        throw Exception("fontconfig cannot start");
    // Files, not folders: a folder would make fontconfig look for a cache it may not write.
    std::error_code error;
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("LiberationSans-") || name.starts_with("DejaVuSans"))
                FcConfigAppFontAddFile(
                    config, reinterpret_cast<const FcChar8*>(entry.path().c_str()));
        }
    }
    // All eight faces are looked up now and the configuration freed: fontconfig is needed for
    // nothing else, and nothing of it stays in memory.
    for (unsigned key = 0; key < m_impl->files.size(); ++key)
        m_impl->files[key] = Impl::FindFile(config, static_cast<Family>(key / 4), key & 2, key & 1);
    FcConfigDestroy(config);
    // A family that is not installed is drawn in the other one: the layouts shift a little, but
    // the module still writes.
    constexpr unsigned kFamilyFaces = 4;
    for (unsigned key = 0; key < m_impl->files.size(); ++key) {
        const unsigned other = (key + kFamilyFaces) % m_impl->files.size();
        if (!m_impl->files[key].path.empty() || m_impl->files[other].path.empty())
            continue;
        m_impl->files[key] = m_impl->files[other];
        if (key % kFamilyFaces == 0)
            m_impl->notice = m_impl->notice + "Nie ma czcionki " + kFamilyNames[key / kFamilyFaces]
                + ": zamiast niej " + kFamilyNames[other / kFamilyFaces] + ".";
    }
    if (FT_Init_FreeType(&m_impl->library) != 0)
        throw Exception("FreeType cannot start");
}

FontEngine::~FontEngine()
{
    for (auto& [key, size] : m_impl->sizes) {
        if (size->scaled)
            cairo_scaled_font_destroy(size->scaled);
    }
    for (auto& [key, face] : m_impl->faces) {
        if (face->cairo)
            cairo_font_face_destroy(face->cairo);
        if (face->ft)
            FT_Done_Face(face->ft);
    }
    if (m_impl->library)
        FT_Done_FreeType(m_impl->library);
}

AnsiString FontEngine::TakeNotice()
{
    AnsiString notice;
    std::swap(notice, m_impl->notice);
    return notice;
}

const FontSize& FontEngine::Get(const TFont& font)
{
    const Family family = FamilyFor(font.Name());
    const TFontStyles style = font.Style();
    const bool bold = style.Contains(fsBold);
    const bool italic = style.Contains(fsItalic);
    const unsigned faceKey = FaceKey(family, bold, italic);
    const std::uint64_t key
        = (static_cast<std::uint64_t>(faceKey) << 32) | static_cast<std::uint32_t>(font.Height());
    auto found = m_impl->sizes.find(key);
    if (found != m_impl->sizes.end())
        return *found->second;

    const FontFace& face = m_impl->Face(family, bold, italic);
    auto size = std::make_unique<FontSize>();
    size->face = &face;
    const int height = font.Height();
    const int upem = face.unitsPerEm;
    // A negative height is the em; a positive one the whole cell (ascent + descent).
    int ppem = height < 0 ? -height : ScaleRound(height, upem, face.ascent + face.descent);
    size->ppem = ppem;
    size->ascent = ScaleRound(face.ascent, ppem, upem);
    size->descent = ScaleRound(face.descent, ppem, upem);
    const int thickness = std::max(1, ScaleRound(face.underlineThickness, ppem, upem));
    size->underlineThickness = ppem > 0 ? thickness : 0;
    size->underlineOffset
        = std::max(1, ScaleRound(-face.underlinePosition, ppem, upem) - thickness / 2);
    size->strikeOffset = ScaleRound(face.strikePosition, ppem, upem);
    for (int c = 0; c < 256; ++c) {
        size->glyph[c] = face.glyph[c];
        size->advance[c] = ScaleRound(face.advance[c], ppem, upem);
    }
    const FontSize& result = *size;
    m_impl->sizes.emplace(key, std::move(size));
    return result;
}

std::string FontEngine::FilePath(const AnsiString& name, bool bold, bool italic)
{
    return m_impl->Face(FamilyFor(name), bold, italic).file;
}

} // namespace detail
