// The icons and cursors of one resource that LoadImage shares (LR_SHARED, as
// LoadIcon asks): each size made at its first load, the same handle after,
// ended with the module.
#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <map>
#include <mutex>
#include <tuple>

class CSharedImages {
public:
    CSharedImages() = default;
    ~CSharedImages();
    CSharedImages(const CSharedImages&) = delete;
    CSharedImages& operator=(const CSharedImages&) = delete;

    // The shared image of the type, size and other flags given; MAKE makes
    // one when there is none yet (NULL, and nothing kept, when it fails).
    HICON Find(UINT type, int cx, int cy, UINT flags, const std::function<HICON()>& make);

private:
    std::mutex m_lock;
    std::map<std::tuple<UINT, int, int, UINT>, HICON> m_images;
};
