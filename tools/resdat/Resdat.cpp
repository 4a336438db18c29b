// resdat: writes and lists the module's resource data files.
//
//   resdat pack [--text-cp1250-crlf] <folder> <out.dat>
//   resdat list <file.dat>
//
// pack stores every file below folder under its relative path (backslashes, Windows-1250), sorted
// by the UTF-8 path so the same inputs give the same bytes. --text-cp1250-crlf converts each
// ".txt" file from UTF-8 to Windows-1250 with CR LF line ends on the way, as the exercise texts
// are kept as UTF-8 sources. list prints the entries as the module sees them: lower-cased names
// (shown as UTF-8), sorted, with type, offset and size.
#include "engine/ResdatWriter.h"
#include "engine/Resdatfile.h"
#include "platform/Cp1250.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned char kTextType = 1;

int Usage()
{
    std::cerr << "usage: resdat pack [--text-cp1250-crlf] <folder> <out.dat>\n"
                 "       resdat list <file.dat>\n";
    return 2;
}

int Fail(const std::string& message)
{
    std::cerr << "resdat: " << message << "\n";
    return 1;
}

std::optional<std::string> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// UTF-8 to Windows-1250; nothing when a character has no place in the code page (or the text is
// no valid UTF-8), since a silent '?' would change a name or a text.
std::optional<std::string> ToCp1250(std::string_view utf8)
{
    std::string cp1250 = Cp1250::FromUtf8(utf8);
    if (Cp1250::ToUtf8(cp1250) != utf8)
        return std::nullopt;
    return cp1250;
}

std::string WithCrLf(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // The line feed brings its own carriage return.
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    return out;
}

int Pack(const fs::path& folder, const fs::path& target, bool convertTexts)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return Fail("not a folder: " + folder.string());
    std::vector<std::string> paths; // Relative, UTF-8, "/" separators.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            paths.push_back(fs::relative(entry.path(), folder).generic_string());
    }
    if (error)
        return Fail("cannot read the folder " + folder.string() + ": " + error.message());
    std::sort(paths.begin(), paths.end());

    std::vector<ResdatEntry> entries;
    long long total = 0;
    for (const std::string& path : paths) {
        std::string windowsPath = path;
        std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
        const auto name = ToCp1250(windowsPath);
        if (!name)
            return Fail("name not writable in Windows-1250: " + path);
        auto data = ReadAll(folder / path);
        if (!data)
            return Fail("cannot read " + path);
        const AnsiString entryName(*name);
        const unsigned char type = FILEENTRY(entryName, 255, 0, 0).Type;
        if (convertTexts && type == kTextType) {
            std::string_view text = *data;
            if (text.starts_with("\xEF\xBB\xBF"))
                text.remove_prefix(3); // A UTF-8 byte order mark has no place in Windows-1250.
            const auto converted = ToCp1250(text);
            if (!converted)
                return Fail("text not writable in Windows-1250: " + path);
            *data = WithCrLf(*converted);
        }
        total += static_cast<long long>(data->size());
        entries.push_back({ entryName, std::move(*data), type });
    }
    const int indexLength = ResdatIndexLength(entries);
    if (indexLength > kResdatIndexLimit)
        return Fail("the index takes " + std::to_string(indexLength) + " bytes, more than "
            + std::to_string(kResdatIndexLimit));
    if (indexLength + total > std::numeric_limits<int>::max())
        return Fail("the data file would pass 2 GiB");

    const std::string bytes = BuildResdat(entries);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        return Fail("cannot write " + target.string());
    return 0;
}

int List(const fs::path& file)
{
    const RESDATFILE reader(AnsiString::FromUtf8(file.string()));
    if (reader.Status != 0)
        return Fail("cannot open " + file.string());
    std::printf("name\ttype\toffset\tsize\n");
    for (const FILEENTRY& entry : reader.Index) {
        std::printf(
            "%s\t%d\t%d\t%d\n", entry.Name.ToUtf8().c_str(), entry.Type, entry.Offset, entry.Size);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "list")
        return List(args[1]);
    if (!args.empty() && args[0] == "pack") {
        const bool convert = args.size() == 4 && args[1] == "--text-cp1250-crlf";
        if (args.size() == 3 || convert)
            return Pack(args[args.size() - 2], args[args.size() - 1], convert);
    }
    return Usage();
}
