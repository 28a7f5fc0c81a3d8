#include "uikit/popup/Image.h"

#include "uikit/popup/LogFile.h"

#include <objbase.h>

#include <gdiplus.h>

#include <map>
#include <optional>
#include <vector>

namespace
{
constexpr int kLoadFailureLevel = 2;
constexpr ULONG kJpegQuality = 100;

struct Releaser
{
    void operator()(IUnknown* object) const { object->Release(); }
};
using StreamPtr = std::unique_ptr<IStream, Releaser>;

// The stream owns its copy of the bytes, which so last as long as an image that reads from it.
StreamPtr CopyToStream(const void* data, UINT size)
{
    IStream* created = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created)))
        return nullptr;

    StreamPtr stream(created);
    stream->Write(data, size, nullptr);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return stream;
}

class CImgGdiPlus final : public CImgBase
{
public:
    BOOL LoadFile(const wchar_t* path) override;
    BOOL LoadMemory(const void* data, UINT size) override;
    UINT GetWidth() override { return m_image ? m_image->GetWidth() : 0; }
    UINT GetHeight() override { return m_image ? m_image->GetHeight() : 0; }
    int GetType() override { return m_image ? m_image->GetType() : Gdiplus::ImageTypeUnknown; }
    void Draw(HDC dc, const CRect& dest) override;
    BOOL DrawAt(HDC dc, int x, int y, int cx, int cy) override;
    BOOL IsValid() override { return GetWidth() != 0 && GetHeight() != 0; }
    BOOL SaveAsJpeg(const wchar_t* path) override;
    int GetEncoderClsid(const wchar_t* mimeType, CLSID& clsid) override;

private:
    // Not on the heap: the class allocates through GDI+, which gives null when the host has not started it.
    std::optional<Gdiplus::Image> m_image;
};

BOOL CImgGdiPlus::LoadFile(const wchar_t* path)
{
    m_image.emplace(path);
    if (!IsValid())
        CLogFile::GetInstance()->Log(kLoadFailureLevel, L"LoadFile %s FAIL", path);
    return TRUE;
}

BOOL CImgGdiPlus::LoadMemory(const void* data, UINT size)
{
    m_image.reset();
    if (const StreamPtr stream = CopyToStream(data, size))
        m_image.emplace(stream.get());
    return m_image.has_value();
}

void CImgGdiPlus::Draw(HDC dc, const CRect& dest)
{
    if (!IsValid())
        return;

    // Tiling keeps a stretched picture from fading out at its edges.
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTile, Gdiplus::Color::Black);
    Gdiplus::Graphics(dc).DrawImage(&*m_image, Gdiplus::Rect(dest.left, dest.top, dest.Width(), dest.Height()), 0, 0,
                                    static_cast<int>(GetWidth()), static_cast<int>(GetHeight()), Gdiplus::UnitPixel,
                                    &attributes);
}

BOOL CImgGdiPlus::DrawAt(HDC dc, int x, int y, int cx, int cy)
{
    const CSize size(cx == kNaturalSize ? static_cast<int>(GetWidth()) : cx,
                     cy == kNaturalSize ? static_cast<int>(GetHeight()) : cy);
    Draw(dc, {CPoint(x, y), size});
    return m_image.has_value();
}

BOOL CImgGdiPlus::SaveAsJpeg(const wchar_t* path)
{
    CLSID encoder{};
    if (!m_image || GetEncoderClsid(L"image/jpeg", encoder) < 0)
        return FALSE;

    ULONG quality = kJpegQuality;
    const Gdiplus::EncoderParameters parameters{
        1, {{Gdiplus::EncoderQuality, 1, Gdiplus::EncoderParameterValueTypeLong, &quality}}};
    return m_image->Save(path, &encoder, &parameters) == Gdiplus::Ok;
}

int CImgGdiPlus::GetEncoderClsid(const wchar_t* mimeType, CLSID& clsid)
{
    UINT count = 0;
    UINT bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);

    // The encoders' texts may follow the array in the same block.
    std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
    if (bytes == 0 || Gdiplus::GetImageEncoders(count, bytes, encoders.data()) != Gdiplus::Ok)
        return -1;

    for (UINT index = 0; index < count; ++index)
    {
        if (std::wstring_view(encoders[index].MimeType) == mimeType)
        {
            clsid = encoders[index].Clsid;
            return static_cast<int>(index);
        }
    }
    return -1;
}
} // namespace

std::unique_ptr<CImgBase> CreateImage(int nType)
{
    return nType == IMG_TYPE_GDIPLUS ? std::make_unique<CImgGdiPlus>() : nullptr;
}

std::shared_ptr<CImgBase> LoadSharedImage(const CString& path)
{
    // Weak, so that the last picture goes with the last window.
    static std::map<CString, std::weak_ptr<CImgBase>> inUse;

    std::weak_ptr<CImgBase>& known = inUse[path];
    std::shared_ptr<CImgBase> image = known.lock();
    if (!image)
    {
        known = image = CreateImage(IMG_TYPE_GDIPLUS);
        image->LoadFile(path);
    }
    return image;
}
