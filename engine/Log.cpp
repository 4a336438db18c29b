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

// The name of a file this module wrote: a date as WriteLog spells it, then ".log". A linked
// folder may well hold other files; none of them is the purge's to delete.
bool IsOwnLogName(const AnsiString& name)
{
    constexpr int kDateLength = 10; // "yyyy-mm-dd"
    constexpr int kDashes[] = { 5, 8 };
    if (name.Length() != kDateLength + 4 || name.SubString(kDateLength + 1, 4) != ".log")
        return false;
    for (int i = 1; i <= kDateLength; ++i) {
        const bool dash = i == kDashes[0] || i == kDashes[1];
        if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9'))
            return false;
    }
    const AnsiString date = name.SubString(1, kDateLength);
    // Spelled back the same only when it is a real day: no month 13, no 30 February.
    return DateToStr(EncodeDate(StrToInt(date.SubString(1, 4)), StrToInt(date.SubString(6, 2)),
               StrToInt(date.SubString(9, 2))))
        == date;
}

} // namespace

void MakeLogDir(AnsiString tag)
{
    if (!DirectoryExists(LogFolder()))
        CreateDir(LogFolder());
    if (DirectoryExists(LogFolder()) && !DirectoryExists(ModuleFolder(tag)))
        CreateDir(ModuleFolder(tag));
}

void PurgeOldLogs(AnsiString tag)
{
    const AnsiString dir = ModuleFolder(tag) + "\\";
    const TDateTime today = Date();
    // Only regular files directly in the folder: no links, folders or hidden files.
    for (const FoundFile& file : FindFiles(ModuleFolder(tag), "*.log")) {
        if (file.ReadOnly || !IsOwnLogName(file.Name))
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
    if (!DirectoryExists(folder))
        return;
    const auto native = NativePath(file);
    if (!native)
        return;
    // A FIFO, a device or a link in place of the file loses the line.
    TryAppendWhole(
        *native, WithCrLf(TimeToStr(Time()).ToStdString() + " > " + text.ToStdString() + "\n"));
}
