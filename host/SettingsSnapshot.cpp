#include "host/SettingsSnapshot.h"

namespace {

constexpr std::string_view kSeparator = "; ";
constexpr std::string_view kModulePrefix = "Mirvel";

} // namespace

std::vector<SnapshotSetting> SplitSnapshot(std::string_view props)
{
    std::vector<SnapshotSetting> settings;
    while (!props.empty()) {
        const std::size_t end = props.find(kSeparator);
        const std::string_view piece = props.substr(0, end);
        props = end == std::string_view::npos ? std::string_view()
                                              : props.substr(end + kSeparator.size());
        if (piece.empty())
            continue;
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos)
            settings.push_back({ std::string(piece), {} });
        else
            settings.push_back(
                { std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)) });
    }
    return settings;
}

const std::string* FindSetting(const std::vector<SnapshotSetting>& settings, std::string_view name)
{
    for (const SnapshotSetting& setting : settings)
        if (setting.Name == name)
            return &setting.Value;
    return nullptr;
}

std::string SettingLabel(std::string_view controlName)
{
    if (controlName.size() > kModulePrefix.size() && controlName.starts_with(kModulePrefix))
        controlName.remove_prefix(kModulePrefix.size());
    return std::string(controlName);
}
