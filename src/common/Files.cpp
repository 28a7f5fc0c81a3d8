#include "common/Files.h"

#include "common/Time.h"

#include <algorithm>
#include <tuple>

namespace
{
constexpr DWORD kMeasuringMs = 1000;
constexpr DWORD kDeletingMs = 3000;

std::wstring LongModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH + 1]{};
    GetModuleFileName(module, path, MAX_PATH);
    GetLongPathName(path, path, MAX_PATH);
    return path;
}

// A directory entry lags behind a file that is being written, and a log always is.
DWORD MeasureFile(const wchar_t* path)
{
    const UniqueHandle file = OpenFileHandle(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (file)
        GetFileSizeEx(file.get(), &size);
    return static_cast<DWORD>(std::min<LONGLONG>(size.QuadPart, MAXDWORD));
}
} // namespace

UniqueHandle OpenFileHandle(const wchar_t* path, DWORD access, DWORD disposition)
{
    const HANDLE file = CreateFile(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

CString GetModuleFolder(HMODULE module)
{
    const std::wstring path = LongModulePath(module);
    return CString(path.substr(0, path.rfind(L'\\') + 1));
}

const wchar_t* GetExeFolder()
{
    static const CString folder = GetModuleFolder(nullptr);
    return folder;
}

const wchar_t* GetExeBaseName()
{
    static const CString name = [] {
        const std::wstring path = LongModulePath(nullptr);
        const std::wstring file = path.substr(path.rfind(L'\\') + 1);
        return CString(file.substr(0, file.rfind(L'.')));
    }();
    return name;
}

bool CreateFolderPath(const wchar_t* path)
{
    if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES)
        return true;

    const std::wstring_view whole = path;
    if (const size_t last = whole.rfind(L'\\'); last != std::wstring_view::npos)
    {
        CreateFolderPath(CString(whole.substr(0, last)));
        CreateDirectory(path, nullptr);
    }
    return false;
}

bool FileRecordOlder(const FolderFileRecord& a, const FolderFileRecord& b)
{
    return std::tie(a.date, a.time) < std::tie(b.date, b.time);
}

FolderListing ScanFolderFiles(const wchar_t* folder)
{
    FolderListing listing;
    WIN32_FIND_DATA entry;
    const HANDLE first = FindFirstFile(CString(folder) + L"*.*", &entry);
    if (first == INVALID_HANDLE_VALUE)
        return listing;
    const std::unique_ptr<void, decltype(&FindClose)> search(first, FindClose);

    const DWORD start = GetTickCount();
    do
    {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        {
            FolderFileRecord file{.path = CString(folder) + entry.cFileName};
            FILETIME written;
            FileTimeToLocalFileTime(&entry.ftLastWriteTime, &written);
            FileTimeToDosDateTime(&written, &file.date, &file.time);
            file.size = listing.timedOut ? 0 : MeasureFile(file.path);
            listing.total += file.size;
            listing.files.push_back(std::move(file));
        }
        listing.timedOut = listing.timedOut || TickElapsed(&start, kMeasuringMs);
    } while (FindNextFile(search.get(), &entry));

    std::ranges::sort(listing.files, FileRecordOlder);
    return listing;
}

void TrimFolder(const wchar_t* folder, unsigned limitMB, BOOL bNoTimeLimit)
{
    const std::uint64_t limit = std::uint64_t{limitMB} << 20;
    FolderListing listing = ScanFolderFiles(folder);

    const DWORD start = GetTickCount();
    for (const FolderFileRecord& file : listing.files)
    {
        if (!listing.timedOut && listing.total < limit)
            break;
        if (DeleteFile(file.path))
            listing.total -= file.size;
        if (!bNoTimeLimit && TickElapsed(&start, kDeletingMs))
            break;
    }
}

void TrimFolderTimed(const wchar_t* folder, unsigned limitMB)
{
    TrimFolder(folder, limitMB, FALSE);
}
