/*
 * Adds page-script calls to the fixed-page view, passing symbol links and addresses on to the base
 * view's helpers once the control has been given this view as its script interface.
 */
#include "html/FixViewExWnd.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "quotedata/StockMgr.h"

#include <memory>

IMPLEMENT_DYNCREATE(CFixViewExWnd, CFixViewWnd)

namespace {
const int kBillType = 31;
const int kBillLink = 31;
const int kBillListLink = 32;
} // namespace

BOOL CFixViewExWnd::CreateContent()
{
    if (!CFixViewWnd::CreateContent())
        return FALSE;
    GetHtmlCtrl()->SetHtmlExternal(this);
    return TRUE;
}

int CFixViewExWnd::LinkKindOf(int nSymbolType, int nSubType)
{
    if (nSymbolType != kBillType)
        return 0;
    // Sub type 1 gives 31 and 0 gives 32; another sub type gives 0, on which PostLink sends
    // nothing.
    return nSubType == 1 ? kBillLink : nSubType == 0 ? kBillListLink : 0;
}

void CFixViewExWnd::PostLink(const CString& str, char)
{
    CStockKey* pKey = NULL;
    if (g_pStockMgr == NULL || str.IsEmpty() || !g_pStockMgr->CreateStockKey(str, &pKey, 1) || pKey == NULL)
        return;
    // The created key is needed just to read its types, and is deleted on return.
    const std::unique_ptr<CStockKey> key(pKey);
    const int nKind = LinkKindOf(key->GetSymbolType(), key->GetSubType());
    if (nKind != 0)
        PostMainFrameLink(nKind, str);
}

void CFixViewExWnd::IsActiveView(BOOL* pActive)
{
    if (pActive != NULL)
        *pActive = IsInActiveFrame();
}

void CFixViewExWnd::ClearHtmlData(const CString& strA, const CString& strB, const CString& strC)
{
    ZNClearHtmlData(strA, strB, strC);
}

void CFixViewExWnd::OpenSymbolUrl(const CString& strUrl)
{
    if (!strUrl.IsEmpty())
        OpenExpandedUrl(strUrl);
}
