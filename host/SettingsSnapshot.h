#pragma once

#include <string>
#include <string_view>
#include <vector>

// One setting of a results record's snapshot text: a control's name and its value, both
// Windows-1250 as the record holds them.
struct SnapshotSetting {
    std::string Name;
    std::string Value;
};

// The settings of a snapshot text ("name=value; " per control), in the text's order. A piece
// without "=" is a name with an empty value; empty pieces are skipped.
std::vector<SnapshotSetting> SplitSnapshot(std::string_view props);

// The value of the first setting of that name; null when there is none.
const std::string* FindSetting(const std::vector<SnapshotSetting>& settings, std::string_view name);

// A control's name without the module's prefix "Mirvel" ("MirvelCkMysz" -> "CkMysz"); other
// names stay as they are.
std::string SettingLabel(std::string_view controlName);
