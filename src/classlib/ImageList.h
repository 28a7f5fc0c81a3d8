#pragma once

#include "classlib/Geometry.h"

#include <memory>

// Owns one image list and stands in for its handle.
class CImageList
{
public:
    explicit CImageList(HIMAGELIST handle = nullptr) : m_handle(handle) {}
    CImageList(CSize image, UINT flags, int initial, int growBy)
        : m_handle(ImageList_Create(image.cx, image.cy, flags, initial, growBy))
    {
    }

    operator HIMAGELIST() const { return m_handle.get(); }

private:
    struct Deleter
    {
        void operator()(HIMAGELIST handle) const { ImageList_Destroy(handle); }
    };

    std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, Deleter> m_handle;
};
