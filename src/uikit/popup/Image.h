#pragma once

#include "classlib/Geometry.h"
#include "classlib/String.h"

#include <memory>

// A picture. The host starts GDI+ and may stop it before it unloads the module, so no static object may own one.
class CImgBase : CNonCopyable
{
public:
    // For DrawAt: the picture's own width or height.
    static constexpr int kNaturalSize = -1;

    virtual ~CImgBase() = default;

    // Both are TRUE for what is no picture too; IsValid tells. A file that fails is logged.
    virtual BOOL LoadFile(const wchar_t* path) = 0;
    virtual BOOL LoadMemory(const void* data, UINT size) = 0;

    // All 0 without a picture.
    virtual UINT GetWidth() = 0;
    virtual UINT GetHeight() = 0;
    virtual int GetType() = 0;

    // Both stretch the whole picture.
    virtual void Draw(HDC dc, const CRect& dest) = 0;
    virtual BOOL DrawAt(HDC dc, int x, int y, int cx = kNaturalSize, int cy = kNaturalSize) = 0;

    virtual BOOL IsValid() = 0;
    virtual BOOL SaveAsJpeg(const wchar_t* path) = 0;
    // The encoder's index, or -1.
    virtual int GetEncoderClsid(const wchar_t* mimeType, CLSID& clsid) = 0;
};

constexpr int IMG_TYPE_GDIPLUS = 1;

// An empty image; null for an unknown type.
std::unique_ptr<CImgBase> CreateImage(int nType);

// The picture in a file, decoded once for all who hold it at the same time. Never null, but perhaps not valid.
std::shared_ptr<CImgBase> LoadSharedImage(const CString& path);
