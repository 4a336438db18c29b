#include "tools/mkmaterial/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Emoji that show a place rather than a thing, by their first code point (UTF-8 whatever the
// execution character set).
const char8_t* const kScenery[] = {
    u8"🌊",
    u8"🏠",
    u8"🏡",
    u8"🏢",
    u8"🏣",
    u8"🏤",
    u8"🏥",
    u8"🏦",
    u8"🏨",
    u8"🏩",
    u8"🏪",
    u8"🏫",
    u8"🏬",
    u8"🏭",
    u8"🏯",
    u8"🏰",
    u8"⛪",
    u8"🕌",
    u8"🛕",
    u8"🕍",
    u8"⛩",
    u8"🏛",
    u8"🏗",
    u8"🛖",
    u8"🏘",
    u8"🏚",
    u8"🏟",
    u8"🌳",
    u8"🌲",
    u8"🌴",
    u8"🏔",
    u8"⛰",
    u8"🌋",
    u8"🗻",
    u8"🏕",
    u8"⛺",
    u8"🏖",
    u8"🏜",
    u8"🏝",
    u8"🏞",
    u8"🌅",
    u8"🌄",
    u8"🌆",
    u8"🌇",
    u8"🌃",
    u8"🏙",
    u8"🌉",
    u8"🌁",
    u8"🎡",
    u8"🎢",
    u8"🎪",
    u8"⛲",
    u8"🚉",
    u8"🌈",
};

bool IsScenery(const std::string& emoji)
{
    return std::any_of(std::begin(kScenery), std::end(kScenery), [&](const char8_t* scenery) {
        return emoji.starts_with(reinterpret_cast<const char*>(scenery));
    });
}

// The places of the actor and its objects on an empty card.
std::vector<Placement> FigurePlaces(std::size_t count)
{
    if (count == 1)
        return { { 50, 50, 53 } };
    std::vector<Placement> places;
    const std::size_t objects = count - 1;
    places.push_back(objects == 1 ? Placement { 31, 50, 50 } : Placement { 29, 50, 46 });
    // One column of up to three objects, two columns beyond.
    const std::size_t columns = objects <= 3 ? 1 : 2;
    const std::size_t rows = (objects + columns - 1) / columns;
    const double size = objects == 1 ? 36 : std::min(30.0, 84.0 / static_cast<double>(rows));
    for (std::size_t i = 0; i < objects; ++i) {
        const std::size_t column = i / rows;
        const std::size_t row = i % rows;
        const double x = columns == 1 ? 75 : 64 + 23 * static_cast<double>(column);
        const double y = objects == 1 ? 56
                                      : 50
                + (static_cast<double>(row) - (static_cast<double>(rows) - 1) / 2)
                    * (84.0 / static_cast<double>(rows));
        places.push_back({ x, y, size });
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
    // Scenery fills the upper part side by side; the figures stand lower, in front of it.
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        const double share = 100.0 / static_cast<double>(scenery.size());
        add(scenery[i],
            { share * (static_cast<double>(i) + 0.5), 42,
                std::min(kLargestElementPercent, share - 4) });
    }
    const std::vector<Placement> places
        = figures.empty() ? std::vector<Placement> {} : FigurePlaces(figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        Placement place = places[i];
        if (!scenery.empty()) {
            place.Y = 62 + (place.Y - 50) * 0.6;
            place.Size *= 0.8;
        }
        add(figures[i], place);
    }
    return placed;
}
