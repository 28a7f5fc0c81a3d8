#pragma once

#include "classlib/Geometry.h"
#include "classlib/String.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// An empty host folder that a test fills as it likes.
class Installation : public testing::Test
{
protected:
    Installation();
    ~Installation() override;

    CString PathOf(const std::wstring& relative) const { return (root / relative).c_str(); }
    CString Folder() const { return PathOf(L""); }

    void Write(const std::wstring& relative, const std::string& bytes) const;
    // One colour all over, and lossless whatever the name says: GDI+ goes by the content.
    CString WritePicture(const std::wstring& relative, CSize size, COLORREF color) const;
    // The module wears this folder's theme for the rest of the test.
    void WearTheme() const;

    const std::filesystem::path root;
};

std::string ReadBytes(const std::filesystem::path& file);

// What is on the screen now, without painting.
COLORREF PixelOf(HWND window, CPoint at);
// In the parent's client coordinates; on the screen for a pop-up.
CRect PlaceOf(HWND window);

inline bool operator==(const CRect& a, const CRect& b)
{
    return EqualRect(&a, &b);
}
std::ostream& operator<<(std::ostream& out, const CRect& rect);
