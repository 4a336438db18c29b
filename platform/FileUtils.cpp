#include "platform/FileUtils.h"

#include "platform/Cp1250.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <utime.h>

namespace {

struct FileSettings {
    AnsiString exeName;
    std::array<std::string, 26> drives;
    bool drivesRead { false };
};

FileSettings& Settings()
{
    static FileSettings settings;
    if (!settings.drivesRead) {
        settings.drivesRead = true;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string variable = std::string("MIRVEL_DRIVE_") + letter;
            if (const char* folder = std::getenv(variable.c_str()))
                settings.drives[letter - 'A'] = folder;
        }
    }
    return settings;
}

int DriveIndex(const AnsiString& path)
{
    if (path.Length() >= 2 && path[2] == ':') {
        const unsigned char letter = Cp1250::Upper(static_cast<unsigned char>(path[1]));
        if (letter >= 'A' && letter <= 'Z')
            return letter - 'A';
    }
    return -1;
}

std::optional<struct stat> StatOf(const AnsiString& path)
{
    const auto native = NativePath(path);
    struct stat st { };
    if (!native || ::stat(native->c_str(), &st) != 0)
        return std::nullopt;
    return st;
}

TDateTime FromUnixTime(std::time_t seconds)
{
    std::tm local {};
    localtime_r(&seconds, &local);
    return static_cast<double>(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday))
        + static_cast<double>(EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0));
}

} // namespace

AnsiString ParamStr0()
{
    FileSettings& settings = Settings();
    if (!settings.exeName.IsEmpty())
        return settings.exeName;
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return AnsiString::FromUtf8(std::string_view(buffer, static_cast<size_t>(n)));
}

void SetExeName(const AnsiString& path)
{
    Settings().exeName = path;
}

void MapDrive(char letter, const std::string& folder)
{
    const unsigned char upper = Cp1250::Upper(static_cast<unsigned char>(letter));
    if (upper >= 'A' && upper <= 'Z')
        Settings().drives[upper - 'A'] = folder;
}

std::optional<std::string> NativePath(const AnsiString& path)
{
    AnsiString rest = path;
    std::string prefix;
    const int drive = DriveIndex(path);
    if (drive >= 0) {
        const std::string& folder = Settings().drives[drive];
        if (folder.empty())
            return std::nullopt;
        prefix = folder;
        rest = path.SubString(3, path.Length());
        if (!rest.IsEmpty() && rest[1] != '\\' && rest[1] != '/')
            prefix += '/';
    }
    std::string native = prefix + Cp1250::ToUtf8(rest.View());
    for (char& c : native) {
        if (c == '\\')
            c = '/';
    }
    return native;
}

bool IsSafeRelativeName(const AnsiString& name)
{
    if (name.IsEmpty() || DriveIndex(name) >= 0 || name[1] == '\\' || name[1] == '/')
        return false;
    std::string_view rest = name.View();
    while (!rest.empty()) {
        const size_t cut = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, cut);
        if (part == "..")
            return false;
        if (cut == std::string_view::npos)
            break;
        rest = rest.substr(cut + 1);
    }
    return true;
}

bool FileExists(const AnsiString& path)
{
    const auto st = StatOf(path);
    return st && S_ISREG(st->st_mode);
}

bool DirectoryExists(const AnsiString& path)
{
    const auto st = StatOf(path);
    return st && S_ISDIR(st->st_mode);
}

bool CreateDir(const AnsiString& path)
{
    const auto native = NativePath(path);
    return native && ::mkdir(native->c_str(), 0777) == 0;
}

bool DeleteFile(const AnsiString& path)
{
    const auto native = NativePath(path);
    struct stat st { };
    if (!native || ::lstat(native->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false; // Read-only.
    return ::unlink(native->c_str()) == 0;
}

std::vector<FoundFile> FindFiles(const AnsiString& folder, const AnsiString& mask)
{
    std::vector<FoundFile> found;
    const auto native = NativePath(folder);
    if (!native)
        return found;
    DIR* dir = ::opendir(native->c_str());
    if (!dir)
        return found;
    const std::string pattern(mask.View());
    while (const dirent* entry = ::readdir(dir)) {
        const std::string utf8 = entry->d_name;
        if (utf8.empty() || utf8[0] == '.')
            continue;
        const std::string name = Cp1250::FromUtf8(utf8);
        // The caller rebuilds the path from the name: a name that does not spell back to the
        // same file (no Windows-1250 spelling, or a backslash that becomes a separator) would
        // stand for another file, or lead out of the folder.
        if (name.find('\\') != std::string::npos || Cp1250::ToUtf8(name) != utf8)
            continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) != 0)
            continue;
        struct stat st { };
        const std::string full = *native + "/" + utf8;
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        found.push_back({ AnsiString(std::string_view(name)), FromUnixTime(st.st_mtime),
            (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 });
    }
    ::closedir(dir);
    return found;
}

std::optional<TDateTime> FileAge(const AnsiString& path)
{
    const auto st = StatOf(path);
    if (!st)
        return std::nullopt;
    return FromUnixTime(st->st_mtime);
}

bool SetFileAge(const AnsiString& path, TDateTime lastWrite)
{
    const auto native = NativePath(path);
    if (!native)
        return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDate(lastWrite, y, mo, d);
    DecodeTime(lastWrite, h, mi, s, ms);
    std::tm local {};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    struct utimbuf times {
        when, when
    };
    return ::utime(native->c_str(), &times) == 0;
}

std::optional<std::string> ReadFileBytes(const AnsiString& path)
{
    const auto native = NativePath(path);
    if (!native)
        return std::nullopt;
    std::ifstream in(*native, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool WriteFileBytes(const AnsiString& path, std::string_view bytes)
{
    const auto native = NativePath(path);
    if (!native)
        return false;
    std::ofstream out(*native, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

namespace {

bool TryWriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The line end the file lacks, spelled as the new bytes end their lines; empty when the file is
// empty or ends a line already.
std::string_view MissingLineEnd(int fd, off_t length, std::string_view bytes)
{
    char last = '\n';
    if (length == 0 || ::pread(fd, &last, 1, length - 1) != 1 || last == '\n')
        return {};
    return bytes.ends_with("\r\n") ? "\r\n" : "\n";
}

// At most size bytes from the file's start; nothing when it cannot be read.
std::optional<std::string> TryReadHead(int fd, off_t length, std::size_t size)
{
    std::string head(std::min(size, static_cast<std::size_t>(length)), '\0');
    std::size_t done = 0;
    while (done < head.size()) {
        const ssize_t n
            = ::pread(fd, head.data() + done, head.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    head.resize(done);
    return head;
}

// Another program's append holds the lock only for its write: short naps, growing up to this.
constexpr std::chrono::milliseconds kLongestLockNap { 20 };

// A file system without locks: the append goes on unlocked, as it did before locks were taken.
bool LocksUnsupported(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// The file's exclusive lock, released when the descriptor closes. The wait is in real time: the
// other holders are other programs, whatever clock this one runs on.
bool TryLockExclusive(int fd, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    std::chrono::milliseconds nap { 1 };
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (LocksUnsupported(errno))
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(nap, deadline - now));
        nap = std::min(nap * 2, kLongestLockNap);
    }
    return true;
}

// A descriptor closed on every way out; Close() says whether the last of the writes failed.
class OpenFile {
public:
    explicit OpenFile(int fd)
        : m_fd(fd)
    {
    }
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return m_fd; }
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd { -1 };
};

} // namespace

bool TryAppendWhole(const std::string& nativePath, std::string_view bytes, int lockWaitMs)
{
    return TryAppendWhole(
        nativePath, 0, [bytes](std::string_view) { return std::string(bytes); }, lockWaitMs);
}

bool TryAppendWhole(const std::string& nativePath, std::size_t headBytes,
    const AppendBytesOf& bytesOf, int lockWaitMs)
{
    OpenFile file(
        ::open(nativePath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    const int fd = file.Fd();
    if (fd < 0)
        return false;
    struct stat st { };
    // The length is read under the lock: another program's append may have ended meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !TryLockExclusive(fd, lockWaitMs)
        || ::fstat(fd, &st) != 0)
        return false;
    const off_t length = st.st_size;
    const std::optional<std::string> head = TryReadHead(fd, length, headBytes);
    if (!head)
        return false;
    const std::string bytes = bytesOf(*head);
    const bool ok = ::lseek(fd, length, SEEK_SET) == length
        && TryWriteAll(fd, MissingLineEnd(fd, length, bytes)) && TryWriteAll(fd, bytes);
    if (!ok) {
        // A file that cannot be cut back stays as the write left it: nothing more to try.
        [[maybe_unused]] const int cut = ::ftruncate(fd, length);
    }
    // Closing lets the next append in.
    return file.Close() && ok;
}
