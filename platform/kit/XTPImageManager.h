// Icons by command id and width, each in the four image states. Reference
// counted: its users take and drop references, and the last drop deletes it;
// XTPImageManager() is the process's shared one.
#pragma once

#include "platform/core/Size.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPImageManagerIcon.h"

#include <map>
#include <memory>

class CBitmap;

class CXTPImageManager {
public:
    CXTPImageManager();
    virtual ~CXTPImageManager();
    CXTPImageManager(const CXTPImageManager&) = delete;
    CXTPImageManager& operator=(const CXTPImageManager&) = delete;

    void InternalAddRef() { ++m_nRefs; }
    void InternalRelease();

    // The colour tool-bar bitmaps mark transparent pixels with.
    void SetMaskColor(COLORREF clrMask) { m_clrMask = clrMask; }
    COLORREF GetMaskColor() const { return m_clrMask; }

    // The tool-bar resource's images, one per button in order, under the
    // buttons' command ids; from its bitmap of the same id or from bmpIcons.
    BOOL SetIcons(UINT nIDResourceToolBar, XTPImageState imageState = xtpImageNormal);
    BOOL SetIcons(UINT nIDResourceToolBar, CBitmap& bmpIcons, XTPImageState imageState = xtpImageNormal);
    // nCount images of szIcon side by side, under pCommands (0 skips one),
    // or with pCommands NULL each under its index.
    BOOL SetIcons(CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon,
        XTPImageState imageState = xtpImageNormal);
    // A zero size takes the icon's own.
    BOOL SetIcon(HICON hIcon, UINT nIDCommand, CSize szIcon = CSize(0, 0), XTPImageState imageState = xtpImageNormal);

    // The command's icon of that width, else of the nearest width; NULL when it has none.
    CXTPImageManagerIcon* GetImage(UINT nCommand, int nWidth = 16) const;
    BOOL Lookup(UINT nCommand) const { return m_images.count(nCommand) != 0; }
    void RemoveIcon(UINT nCommand) { m_images.erase(nCommand); }
    void RemoveAll() { m_images.clear(); }

    // A PNG bitmap resource with an alpha channel.
    static BOOL IsAlphaBitmapResource(HMODULE hModule, LPCTSTR lpszResource);
    static BOOL IsAlphaBitmapResource(UINT nIDResource);

private:
    using CIconsByWidth = std::map<int, std::unique_ptr<CXTPImageManagerIcon>>;

    CXTPImageManagerIcon& IconOf(UINT nCommand, CSize szIcon);

    long m_nRefs = 1;
    COLORREF m_clrMask;
    std::map<UINT, CIconsByWidth> m_images;
};

// The process's shared image manager, never deleted.
CXTPImageManager* XTPImageManager();
