#include "Installation.h"

#include "support/UiThread.h"
#include "uikit/popup/Theme.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// A new name every time, since Windows remembers INI files by their paths.
fs::path NewFolderName()
{
    static int made = 0;
    return fs::temp_directory_path() / CString::Format(L"popup-%u-%d", GetCurrentProcessId(), ++made).GetString();
}

template <class Structure>
std::string BytesOf(const Structure& structure)
{
    return {reinterpret_cast<const char*>(&structure), sizeof structure};
}
} // namespace

Installation::Installation() : root(NewFolderName())
{
    fs::create_directories(root);
}

Installation::~Installation()
{
    ui::Run([] { CPathManager::Instance() = CPathManager(); });
    std::error_code failure;
    fs::remove_all(root, failure);
    EXPECT_FALSE(failure) << "A file is still open";
}

void Installation::Write(const std::wstring& relative, const std::string& bytes) const
{
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << bytes;
}

CString Installation::WritePicture(const std::wstring& relative, CSize size, COLORREF color) const
{
    std::string pixels;
    for (int pixel = 0; pixel < size.cx * size.cy; ++pixel)
        pixels += BytesOf(RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 255});

    const BITMAPINFOHEADER format{sizeof format, size.cx, size.cy, 1, 32, BI_RGB};
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof format;
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), static_cast<DWORD>(kHeaders + pixels.size()), 0, 0, kHeaders};
    Write(relative, BytesOf(file) + BytesOf(format) + pixels);
    return PathOf(relative);
}

void Installation::WearTheme() const
{
    ui::Run([this] { CPathManager::Instance() = CPathManager(Folder()); });
}

std::string ReadBytes(const fs::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

COLORREF PixelOf(HWND window, CPoint at)
{
    return ui::Call([&] { return GetPixel(CClientDC(window), at.x, at.y); });
}

CRect PlaceOf(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::ostream& operator<<(std::ostream& out, const CRect& rect)
{
    return out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
