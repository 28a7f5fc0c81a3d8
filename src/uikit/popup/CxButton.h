#pragma once

#include "classlib/Controls.h"
#include "uikit/popup/Image.h"

#include <array>

// A push button that shows one of four pictures, with its caption on top. It knows that the mouse is over it
// by holding the capture.
class CCxButton : public CButton
{
public:
    // Full paths. Without the first two, the theme's pictures serve for all four. The button takes the size of the
    // normal picture.
    virtual void SetImages(const wchar_t* normal = nullptr, const wchar_t* pressed = nullptr,
                           const wchar_t* hover = nullptr, const wchar_t* disabled = nullptr);
    void SetText(const wchar_t* text);

protected:
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual CString GetCaption() const { return m_strCaption; }

    // The theme's pictures whose names begin so.
    void SetThemeImages(const wchar_t* stem);

    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool RouteMessage(Message& message) override;

private:
    enum Look
    {
        kNormal,
        kHover,
        kPressed,
        kDisabled,
        kLookCount
    };

    Look GetDrawState(UINT itemState) const;
    void DrawCaption(HDC dc, const CRect& client, Look look) const;
    void RefreshText() const;

    bool HasCapture() const;
    bool IsExposedAt(CPoint point) const;
    void BeginHover();
    void EndHover();

    LRESULT OnSetCursor();
    void OnMouseMove(UINT keys, CPoint point);
    void OnMouseGone(WPARAM, LPARAM);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnEnable(WPARAM enabled, LPARAM);
    void OnCaptureChanged(WPARAM, LPARAM);

    std::array<std::shared_ptr<CImgBase>, kLookCount> m_images;
    CString m_strCaption;
};

// The ordinary dialog button: until it is given a caption it shows its window text.
class CCxTextButton : public CCxButton
{
protected:
    CString GetCaption() const override;
};

// The same with the theme's wide pictures.
class CCxLongTextButton : public CCxTextButton
{
public:
    void SetImages(const wchar_t* normal = nullptr, const wchar_t* pressed = nullptr, const wchar_t* hover = nullptr,
                   const wchar_t* disabled = nullptr) override;
};
