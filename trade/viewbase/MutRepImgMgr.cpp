/*
 * Creates the two shared image managers on demand and hands them out with counted references. Each
 * static pointer holds one reference of its own until ReleaseSharedReportManagers drops it.
 */
#include "trade/viewbase/MutRepImgMgr.h"

#include "trade/viewbase/MutRepPaintMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

CMutRepImgMgr* s_pSmall = NULL;
CMutRepImgMgr* s_pWide = NULL;

CMutRepImgMgr* MakeManager(UINT nBitmap, CSize szImage)
{
    auto* pManager = new CMutRepImgMgr;
    pManager->SetMaskColor(RGB(192, 192, 192));
    CBitmap bmp;
    if (bmp.LoadBitmap(nBitmap)) {
        BITMAP info {};
        bmp.GetBitmap(&info);
        // A 320-pixel bitmap of 16-pixel images gives 20; a partial image at the end is dropped.
        // If the bitmap does not load, the manager is returned without icons.
        int nCount = szImage.cx > 0 ? info.bmWidth / szImage.cx : 0;
        std::vector<UINT> ids(static_cast<size_t>(std::max(nCount, 0)));
        // Image i under id i; id 0 is the kit's skip mark, so image 0 has none.
        for (int i = 0; i < nCount; ++i)
            ids[static_cast<size_t>(i)] = static_cast<UINT>(i);
        if (nCount > 0)
            pManager->SetIcons(bmp, ids.data(), nCount, szImage);
    }
    return pManager;
}

}

CMutRepImgMgr* GetSharedImageManager(BOOL bSmall)
{
    CMutRepImgMgr*& pManager = bSmall ? s_pSmall : s_pWide;
    if (pManager == NULL)
        pManager = bSmall ? MakeManager(76, CSize(16, 16)) : MakeManager(74, CSize(32, 16));
    // The reference from new stays with the static pointer; this one is the caller's to release.
    pManager->InternalAddRef();
    return pManager;
}

void ReleaseSharedReportManagers()
{
    ReleaseSharedPaintManager();
    if (s_pSmall != NULL)
        std::exchange(s_pSmall, nullptr)->InternalRelease();
    if (s_pWide != NULL)
        std::exchange(s_pWide, nullptr)->InternalRelease();
}
