#include "platform/res/SharedImages.h"

#include "platform/gdi/SharedIcons.h"

CSharedImages::~CSharedImages()
{
    for (const auto& image : m_images)
        ZulEndSharedIcon(image.second);
}

HICON CSharedImages::Find(UINT type, int cx, int cy, UINT flags, const std::function<HICON()>& make)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto key = std::make_tuple(type, cx, cy, flags);
    auto known = m_images.find(key);
    if (known != m_images.end())
        return known->second;
    HICON made = make();
    if (made == nullptr)
        return nullptr;
    HICON shared = ZulShareIcon(made);
    m_images.emplace(key, shared);
    return shared;
}
