#include "engine/Log.h"

#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/TDateTime.h"

#include <string>

namespace {

constexpr double kKeepDays = 92.0;

AnsiString LogFolder()
{
    return ExtractFileDir(ParamStr0()) + "\\Log";
}

AnsiString ModuleFolder(const AnsiString& tag)
{
    return LogFolder() + "\\" + tag;
}

// The file is written in binary mode, so the text mode's line end is spelled out.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The log lives only in real folders: through a link, the purge would delete old logs elsewhere
// and the lines would go there.
bool LogFolderIsReal(const AnsiString& tag)
{
    return IsRealDirectory(LogFolder()) && IsRealDirectory(ModuleFolder(tag));
}

} // namespace

void MakeLogDir(AnsiString tag)
{
    if (!DirectoryExists(LogFolder()))
        CreateDir(LogFolder());
    if (IsRealDirectory(LogFolder()) && !DirectoryExists(ModuleFolder(tag)))
        CreateDir(ModuleFolder(tag));
}

void PurgeOldLogs(AnsiString tag)
{
    if (!LogFolderIsReal(tag))
        return;
    const AnsiString dir = ModuleFolder(tag) + "\\";
    const TDateTime today = Date();
    // Only regular files directly in the folder: no links, folders or hidden files.
    for (const FoundFile& file : FindFiles(ModuleFolder(tag), "*.log")) {
        if (file.ReadOnly)
            continue;
        if (static_cast<double>(today) - static_cast<double>(file.LastWrite) > kKeepDays)
            DeleteFile(dir + file.Name);
    }
}

void WriteLog(AnsiString tag, AnsiString text)
{
    const AnsiString folder = ModuleFolder(tag);
    // The platform's short date is fixed to "yyyy-mm-dd": never a "/" that would make the name
    // a path, whatever the machine's regional settings.
    const AnsiString file = folder + "\\" + DateToStr(Date()) + ".log";
    text = StringReplace(text, "; ", ";", Replace::All);
    text = StringReplace(text, tag.SubString(5, tag.Length()), "", Replace::All, Case::Ignore);
    if (!LogFolderIsReal(tag))
        return;
    const auto native = NativePath(file);
    if (!native)
        return;
    // A FIFO, a device or a link in place of the file loses the line.
    TryAppendWhole(
        *native, WithCrLf(TimeToStr(Time()).ToStdString() + " > " + text.ToStdString() + "\n"));
}
