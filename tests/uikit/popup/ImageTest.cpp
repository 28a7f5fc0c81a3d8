#include "uikit/popup/Image.h"

#include "Canvas.h"
#include "Installation.h"
#include "common/Files.h"

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);

class Image : public Installation
{
protected:
    const CString path = WritePicture(L"red.bmp", {8, 4}, kRed);
    const std::unique_ptr<CImgBase> image = CreateImage(IMG_TYPE_GDIPLUS);
};

TEST_F(Image, StretchesToTheEdgeOrKeepsItsOwnSize)
{
    image->LoadFile(path);
    const Canvas canvas;
    EXPECT_TRUE(image->DrawAt(canvas, 10, 10, -1, 20));
    image->Draw(canvas, {58, 64, 90, 80});

    for (const CPoint inside : {CPoint(10, 10), {17, 29}, {58, 64}, {89, 79}})
        EXPECT_EQ(canvas.At(inside.x, inside.y), kRed) << inside.x << ", " << inside.y;
    for (const CPoint outside : {CPoint(18, 10), {10, 30}, {90, 79}, {89, 80}})
        EXPECT_EQ(canvas.At(outside.x, outside.y), kBlack) << outside.x << ", " << outside.y;
}

TEST_F(Image, WithoutAPictureDoesNothing)
{
    EXPECT_EQ(CreateImage(2), nullptr);
    EXPECT_FALSE(image->IsValid());
    EXPECT_EQ(image->GetType(), 0);
    EXPECT_FALSE(image->DrawAt(Canvas(), 0, 0));
    EXPECT_FALSE(image->SaveAsJpeg(PathOf(L"nothing.jpg")));
}

TEST_F(Image, MissingFileReplacesThePictureAndIsLogged)
{
    const CString missing = PathOf(CString::Format(L"100%%s-%u.png", GetTickCount()).GetString());
    image->LoadFile(path);
    EXPECT_TRUE(image->LoadFile(missing));
    EXPECT_FALSE(image->IsValid());
    EXPECT_EQ(image->GetWidth(), 0u);

    std::string logged;
    for (const FolderFileRecord& file : ScanFolderFiles(CString(GetExeFolder()) + L"Log\\").files)
        logged += ReadBytes(file.path.GetString());
    EXPECT_NE(logged.find("   LoadFile " + missing.ToAnsi() + " FAIL\r\n"), std::string::npos);
}

TEST_F(Image, OutlivesTheMemoryItCameFromAndSavesAsJpeg)
{
    std::string bytes = ReadBytes(path.GetString());
    EXPECT_TRUE(image->LoadMemory(bytes.data(), static_cast<UINT>(bytes.size())));
    bytes.assign(bytes.size(), '\0');

    ASSERT_TRUE(image->SaveAsJpeg(PathOf(L"copy.jpg")));
    EXPECT_TRUE(ReadBytes(root / L"copy.jpg").starts_with("\xFF\xD8"));
    image->LoadFile(PathOf(L"copy.jpg"));
    const Canvas canvas;
    image->DrawAt(canvas, 0, 0);
    EXPECT_GT(GetRValue(canvas.At(7, 3)), 250);

    CLSID encoder;
    EXPECT_EQ(image->GetEncoderClsid(L"IMAGE/JPEG", encoder), -1);
}

TEST_F(Image, IsSharedOnlyWhileSomebodyHoldsIt)
{
    std::shared_ptr<CImgBase> held = LoadSharedImage(path);
    EXPECT_EQ(LoadSharedImage(path), held);

    held.reset();
    WritePicture(L"red.bmp", {5, 5}, kRed);
    EXPECT_EQ(LoadSharedImage(path)->GetWidth(), 5u);
}
} // namespace
