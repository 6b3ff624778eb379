/*
 * Fills and searches a map from command id to icon width to icon. The SetIcons overloads run into
 * each other: the first loads the bitmap, the second reads the tool bar's commands and image size,
 * and the last cuts the strip into icons with a masked image list. Icons enter the map through
 * IconOf, so states set for one command at one width share an entry. The mask colour takes effect
 * while a strip is cut, so it must be set before SetIcons.
 */
#include "platform/kit/XTPImageManager.h"

#include "platform/kit/XTPToolBarResource.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/ToolBar.h"
#include "platform/res/Resources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The resource handle's module is asked first, so its copy wins when both modules hold the
// resource.
HINSTANCE ModuleWith(LPCTSTR lpszName, LPCTSTR lpszType)
{
    for (HINSTANCE hInst : {AfxGetResourceHandle(), AfxGetInstanceHandle()})
        if (hInst != nullptr && ::FindResource(hInst, lpszName, lpszType) != nullptr)
            return hInst;
    return nullptr;
}

// The buttons' commands and the image size of a tool-bar resource.
BOOL ReadToolBar(UINT nIDResource, std::vector<UINT>& commands, CSize& szImage)
{
    if (!CXTPToolBarResource::Read(nIDResource, commands, szImage))
        return FALSE;
    // Separators have no image.
    commands.erase(std::remove(commands.begin(), commands.end(), 0u), commands.end());
    // Commands 101, 0, 102 have become 101, 102, in step with images 0 and 1 of the strip.
    return TRUE;
}

} // namespace

// Pure green counts as transparent until SetMaskColor says otherwise.
CXTPImageManager::CXTPImageManager()
    : m_clrMask(RGB(0, 0xFF, 0))
{
}

CXTPImageManager::~CXTPImageManager() = default;

void CXTPImageManager::InternalRelease()
{
    // The count starts at 1, so whoever creates a manager holds the first reference and drops it
    // here.
    if (--m_nRefs == 0)
        delete this;
}

CXTPImageManagerIcon& CXTPImageManager::IconOf(UINT nCommand, CSize szIcon)
{
    // Only the width is a key: a 16 by 24 icon set after a 16 by 16 one lands in the same entry,
    // whose height stays 16. The lookup leaves an empty pointer for a new width, filled at once
    // below.
    std::unique_ptr<CXTPImageManagerIcon>& pIcon = m_images[nCommand][szIcon.cx];
    if (!pIcon)
        pIcon = std::make_unique<CXTPImageManagerIcon>(nCommand, szIcon.cx, szIcon.cy);
    return *pIcon;
}

BOOL CXTPImageManager::SetIcons(UINT nIDResourceToolBar, XTPImageState imageState)
{
    CBitmap bmpIcons;
    if (!bmpIcons.LoadBitmap(nIDResourceToolBar)) {
        std::fprintf(stderr, "CXTPImageManager::SetIcons: no bitmap %u\n", nIDResourceToolBar);
        return FALSE;
    }
    return SetIcons(nIDResourceToolBar, bmpIcons, imageState);
}

BOOL CXTPImageManager::SetIcons(UINT nIDResourceToolBar, CBitmap& bmpIcons, XTPImageState imageState)
{
    std::vector<UINT> commands;
    CSize szImage;
    if (!ReadToolBar(nIDResourceToolBar, commands, szImage)) {
        std::fprintf(stderr, "CXTPImageManager::SetIcons: no tool bar %u\n", nIDResourceToolBar);
        return FALSE;
    }
    return SetIcons(bmpIcons, commands.data(), static_cast<int>(commands.size()), szImage, imageState);
}

BOOL CXTPImageManager::SetIcons(
    CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon, XTPImageState imageState)
{
    BITMAP bm = {};
    if (bmpIcons.GetSafeHandle() == nullptr || nCount <= 0 || szIcon.cx <= 0 ||
        szIcon.cy <= 0 || bmpIcons.GetBitmap(&bm) == 0)
        return FALSE;
    HIMAGELIST himl = ::ImageList_Create(szIcon.cx, szIcon.cy, ILC_COLOR32 | ILC_MASK, nCount, 0);
    if (himl == nullptr)
        return FALSE;
    // The call returns the index of the first image added, so in a new list 0 means success and -1
    // failure.
    BOOL bOk = ::ImageList_AddMasked(himl, bmpIcons, m_clrMask) == 0;
    // The bitmap's width decides how many images there are: a strip 64 wide cut at 16 holds 4, and
    // with 6 commands the last two get no icon.
    int nImages = bOk ? ::ImageList_GetImageCount(himl) : 0;
    for (int i = 0; i < nCount && i < nImages; ++i) {
        const UINT nCommand = pCommands != nullptr ? pCommands[i] : static_cast<UINT>(i);
        // Zero is skipped only in a given command list; without one, image 0 is stored under
        // command 0.
        if (pCommands != nullptr && nCommand == 0)
            continue;
        HICON hIcon = ::ImageList_GetIcon(himl, i, ILD_NORMAL);
        if (hIcon == nullptr) {
            // Icons stored before the failure stay in the map, so FALSE can mean a partly filled
            // set.
            bOk = FALSE;
            break;
        }
        // The entry keeps its own copy, so the handle from the image list is destroyed right
        // after.
        IconOf(nCommand, szIcon).SetIcon(hIcon, imageState);
        ::DestroyIcon(hIcon);
    }
    ::ImageList_Destroy(himl);
    return bOk;
}

BOOL CXTPImageManager::SetIcon(HICON hIcon, UINT nIDCommand, CSize szIcon, XTPImageState imageState)
{
    if (hIcon == nullptr)
        return FALSE;
    if (szIcon.cx <= 0 || szIcon.cy <= 0) {
        // GetIconInfo hands over new bitmaps that must be deleted here; the colour one supplies
        // the size.
        ICONINFO info = {};
        if (!::GetIconInfo(hIcon, &info))
            return FALSE;
        BITMAP bm = {};
        ::GetObject(info.hbmColor, sizeof(bm), &bm);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        szIcon = CSize(bm.bmWidth, bm.bmHeight);
    }
    IconOf(nIDCommand, szIcon).SetIcon(hIcon, imageState);
    return TRUE;
}

CXTPImageManagerIcon* CXTPImageManager::GetImage(UINT nCommand, int nWidth) const
{
    auto found = m_images.find(nCommand);
    if (found == m_images.end() || found->second.empty())
        return nullptr;
    const CIconsByWidth& icons = found->second;
    CXTPImageManagerIcon* pBest = nullptr;
    // Widths come in rising order and only a strictly closer one replaces the best, so a tie goes
    // to the narrower icon: with 16 and 32 stored, asking for 24 gives 16.
    for (const auto& [nIconWidth, pIcon] : icons)
        if (pBest == nullptr || std::abs(nIconWidth - nWidth) < std::abs(pBest->GetWidth() - nWidth))
            pBest = pIcon.get();
    return pBest;
}

BOOL CXTPImageManager::IsAlphaBitmapResource(HMODULE hModule, LPCTSTR lpszResource)
{
    HRSRC hRsrc = hModule != nullptr ? ::FindResource(hModule, lpszResource, RT_BITMAP) : nullptr;
    if (hRsrc == nullptr)
        return FALSE;
    const auto* pBytes = static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hRsrc)));
    DWORD cbData = ::SizeofResource(hModule, hRsrc);
    static const BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then IHDR: length, type, width, height, depth, colour type at 25.
    if (pBytes == nullptr || cbData < 33 || std::memcmp(pBytes, kSignature, sizeof(kSignature)) != 0)
        return FALSE;
    // Offset 25 is 8 for the signature, 4 for length, 4 for type, 4 for width, 4 for height and 1
    // for depth. Types 4 and 6 are grey and colour with alpha.
    BYTE nColourType = pBytes[25];
    if (nColourType == 4 || nColourType == 6)
        return TRUE;
    // A palette or grey image may still carry transparency in a tRNS chunk.
    for (DWORD at = 8; at + 8 <= cbData;) {
        // PNG stores lengths high byte first: 00 00 00 0D is 13.
        DWORD nLength = (DWORD(pBytes[at]) << 24) | (DWORD(pBytes[at + 1]) << 16) | (DWORD(pBytes[at + 2]) << 8) |
            DWORD(pBytes[at + 3]);
        if (std::memcmp(pBytes + at + 4, "tRNS", 4) == 0)
            return TRUE;
        // PNG puts tRNS before the image data, so the search can end at IDAT. A length beyond the
        // resource ends it too.
        if (std::memcmp(pBytes + at + 4, "IDAT", 4) == 0 || nLength > cbData)
            break;
        // The 12 covers length, type and checksum: from IHDR at 8 with length 13 the next chunk is
        // at 33.
        at += 12 + nLength;
    }
    return FALSE;
}

BOOL CXTPImageManager::IsAlphaBitmapResource(UINT nIDResource)
{
    LPCTSTR lpszName = MAKEINTRESOURCE(nIDResource);
    return IsAlphaBitmapResource(ModuleWith(lpszName, RT_BITMAP), lpszName);
}

CXTPImageManager* XTPImageManager()
{
    // The pointer keeps the starting reference, so users who pair their references never bring the
    // count to zero.
    static CXTPImageManager* s_pImageManager = new CXTPImageManager;
    return s_pImageManager;
}
