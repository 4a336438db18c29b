#include "tools/mkmaterial/SceneLayout.h"

#include <algorithm>

namespace {

// Emoji that show a place rather than a thing, by their first code point (UTF-8 whatever the
// execution character set).
const char8_t* const kScenery[] = { u8"🌊", u8"🏠", u8"🏡", u8"🏢", u8"🏤", u8"🏥", u8"🏫", u8"🏬", u8"🏭",
    u8"🏯", u8"🏰", u8"⛪", u8"🕌", u8"🛕", u8"🕍", u8"⛩", u8"🏛", u8"🏗", u8"🛖",
    u8"🏘", u8"🏚", u8"🏟", u8"🌳", u8"🌲", u8"🌴", u8"🏔", u8"⛰", u8"🌋", u8"🗻", u8"🏕",
    u8"⛺", u8"🏖", u8"🏜", u8"🏝", u8"🏞", u8"🌅", u8"🌄", u8"🌆", u8"🌇", u8"🌃", u8"🏙",
    u8"🌉", u8"🌁", u8"🎡", u8"🎢", u8"🎪", u8"⛲", u8"🚉", u8"🌈" };

bool IsScenery(const std::string& emoji)
{
    return std::any_of(std::begin(kScenery), std::end(kScenery), [&](const char8_t* scenery) {
        return emoji.starts_with(reinterpret_cast<const char*>(scenery));
    });
}

constexpr double kMiddle = 50;

// The places of the actor and its objects on an empty card, in percent.
constexpr Placement kActorAlone { 50, 50, 53 };
constexpr Placement kActorWithOne { 31, 50, 50 };
constexpr Placement kActorWithFew { 29, 50, 46 }; // Two or three objects, in one column.
constexpr Placement kActorWithMany { 26, 50, 40 }; // Four or more, in two columns.
constexpr Placement kOneObject { 75, 56, 36 };
constexpr std::size_t kObjectsInOneColumn = 3;
constexpr double kColumnX[2][2] = { { 75, 75 }, { 62, 85 } }; // For one column and for two.
constexpr double kColumnHeight = 84; // Shared by the objects of a column.
constexpr double kLargestObject = 30;
// Scenery stands in the upper part; the figures in front of it lower and a little smaller.
constexpr double kSceneryY = 42;
constexpr double kSceneryGap = 4;
constexpr double kFrontY = 62;
constexpr double kFrontSpread = 0.6;
constexpr double kFrontScale = 0.8;

std::vector<Placement> FigurePlaces(std::size_t count)
{
    if (count == 1)
        return { kActorAlone };
    const std::size_t objects = count - 1;
    if (objects == 1)
        return { kActorWithOne, kOneObject };
    const std::size_t columns = objects <= kObjectsInOneColumn ? 1 : 2;
    std::vector<Placement> places { columns == 1 ? kActorWithFew : kActorWithMany };
    const std::size_t rows = (objects + columns - 1) / columns;
    const double rowHeight = kColumnHeight / static_cast<double>(rows);
    for (std::size_t i = 0; i < objects; ++i) {
        const double row = static_cast<double>(i % rows) - (static_cast<double>(rows) - 1) / 2;
        places.push_back({ kColumnX[columns - 1][i / rows], kMiddle + row * rowHeight,
            std::min(kLargestObject, rowHeight) });
    }
    return places;
}

} // namespace

std::vector<PlacedElement> LayOutScene(const Scene& scene)
{
    std::vector<const SceneElement*> scenery;
    std::vector<const SceneElement*> figures;
    for (const SceneElement& element : scene.Elements)
        (IsScenery(element.Emoji) ? scenery : figures).push_back(&element);

    std::vector<PlacedElement> placed;
    const auto add = [&](const SceneElement* element, Placement place) {
        placed.push_back({ element->Emoji, element->Place.value_or(place) });
    };
    // Scenery side by side, each in its share of the width.
    const double share = 100.0 / static_cast<double>(std::max<std::size_t>(scenery.size(), 1));
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        add(scenery[i],
            { share * (static_cast<double>(i) + 0.5), kSceneryY,
                std::min(kLargestElementPercent, share - kSceneryGap) });
    }
    const std::vector<Placement> places
        = figures.empty() ? std::vector<Placement> {} : FigurePlaces(figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        Placement place = places[i];
        if (!scenery.empty()) {
            place.Y = kFrontY + (place.Y - kMiddle) * kFrontSpread;
            place.Size *= kFrontScale;
        }
        add(figures[i], place);
    }
    return placed;
}
