// The strategy trading view's legs kept in its layout section: the
// KeepOrder box and one "Order" section a leg, read back after the legs
// already there; the same legs in an orders file of the user's.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "base/FileUtil.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit/XTPPropExchangeEnumerator.h"
#include "platform/kit/XTPPropExchangeSection.h"
#include "platform/kit/XTPPropExchangeValues.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"
#include "platform/mfc/FileDialog.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <memory>

namespace {

// Both the layout and an orders file go through ExchangeLegs, so these two names form the format
// of each. Changing either one makes legs saved earlier unreadable.
constexpr char kOrdersSection[] = "Orders";
constexpr char kOrderSection[] = "Order";
constexpr char kOrdersFileRoot[] = "QvxOrdersFile";
constexpr char kOrdersFilter[] = "Orders Data(*.xml)|*.xml||";

} // namespace

// One routine serves both directions, with pPX telling which. The KeepOrder box is exchanged only
// when the window and the control exist; the legs have their own window test in ExchangeLegs.
void CViewStrategyDeal::ExchangeLayout(CXTPPropExchange* pPX)
{
    if (pPX == nullptr)
        return;
    ReadStrategyButtons(pPX);
    if (GetSafeHwnd() != nullptr && GetDlgItem(KEEP_ORDER_ID) != nullptr) {
        CXTPPropExchangeSection ui(pPX, "UserUI");
        // When storing, this is the value written. When loading, PX_DWord replaces it, with 0 if
        // the entry is absent, and the box is then set from the result.
        DWORD dwKeep = IsDlgButtonChecked(KEEP_ORDER_ID) == BST_CHECKED ? 1 : 0;
        PX_DWord(ui, "KeepOrder", dwKeep, 0);
        if (pPX->IsLoading())
            CheckDlgButton(KEEP_ORDER_ID, dwKeep != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    ExchangeLegs(pPX);
}

void CViewStrategyDeal::ExchangeLegs(CXTPPropExchange* pPX)
{
    CMutReportCtrl* pGrid = GetReport();
    if (pPX == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return;
    CXTPPropExchangeSection orders(pPX, kOrdersSection);
    CXTPReportRecords* pRecords = pGrid->GetRecords();
    if (pPX->IsStoring()) {
        // Empty the section first, or a save with fewer legs would leave "Order" sections of the
        // previous save behind.
        orders->EmptySection();
        CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
        POSITION pos = pEnum->GetPosition(static_cast<DWORD>(pRecords->GetCount()));
        for (int i = 0; i < pRecords->GetCount() && pos != NULL; ++i)
            if (CStockTradeRec* pRow = LegRow(pRecords->GetAt(i)); pRow != nullptr && pRow->GetOrder() != nullptr) {
                // A section is taken only for a row that has an order, so rows without one leave
                // no gap among the stored legs.
                CXTPPropExchangeSection item(pEnum->GetNext(pos));
                pRow->GetOrder()->DoPropExchange(item);
            }
        return;
    }
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        auto pOrder = std::make_unique<COrder>();
        pOrder->DoPropExchange(item);
        // IsDealedProd has 96 bytes written here, so the buffer can't be made smaller.
        BYTE record[96] = {};
        const int nKind = pOrder->GetLegKind();
        // Entries that aren't strategy legs of kind 1 or 2, or whose product isn't accepted, are
        // dropped here. The test comes before SubscribeSymbol, so a dropped entry takes no
        // subscription that would have to be given back.
        if ((nKind != 1 && nKind != 2) || (pOrder->m_dwFlags & MUT_OF_STRATEGY) == 0
            || !IsDealedProd(pOrder->GetSymbol(), record))
            continue;
        const int nHolds = SubscribeSymbol(pOrder->GetSymbol());
        AddLegRow(pOrder.get(), nHolds);
        // From here the order belongs to its row and is deleted by ReleaseLeg.
        pOrder.release();
    }
    pGrid->Populate();
}

// Returns an empty string when the user cancels or a folder can't be made; both callers then do
// nothing.
CString CViewStrategyDeal::BrowseOrdersFile(BOOL bOpen)
{
    // The user folder is the writable one: the program folder may be read-only.
    CString strUser;
    strUser.Format("%s\\User", (LPCTSTR)ZulWritableRootWindows());
    const CString strFolder = strUser + "\\Strategy";
    // The parent comes first because CreateDirectory makes just one level at a time.
    for (const CString& strPath : {strUser, strFolder})
        if (!IsDirectory(strPath) && !CreateDirectory(strPath, nullptr))
            return CString();
    const DWORD dwFlags = OFN_EXPLORER | OFN_NOREADONLYRETURN | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST;
    CFileDialog dlg(bOpen, "*.xml", nullptr, dwFlags, kOrdersFilter, this);
    // The dialog keeps this bare pointer, so strFolder has to live until DoModal returns.
    dlg.m_ofn.lpstrInitialDir = strFolder;
    return dlg.DoModal() == IDOK ? dlg.GetPathName() : CString();
}

// Legs from the file are added to those already in the grid; nothing is cleared here. FALSE means
// the file couldn't be read, and the grid is then unchanged.
BOOL CViewStrategyDeal::LoadOrdersFile(LPCTSTR lpszPath)
{
    m_bLoading = TRUE;
    CWaitCursor wait;
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), kOrdersFileRoot);
    const BOOL bRead = px.LoadFromFile(lpszPath) && px.OnBeforeExchange();
    if (bRead)
        ExchangeLegs(&px);
    m_bLoading = FALSE;
    return bRead;
}

BOOL CViewStrategyDeal::SaveOrdersFile(LPCTSTR lpszPath)
{
    CWaitCursor wait;
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), kOrdersFileRoot);
    // The exchange object has to be prepared before ExchangeLegs opens sections in it.
    if (!px.OnBeforeExchange())
        return FALSE;
    ExchangeLegs(&px);
    px.SetCompactMode(FALSE);
    return px.SaveToFile(lpszPath, TRUE);
}

void CViewStrategyDeal::OnLoadOrdersFile()
{
    const CString strPath = BrowseOrdersFile(TRUE);
    if (!strPath.IsEmpty())
        LoadOrdersFile(strPath);
}

void CViewStrategyDeal::OnSaveOrdersFile()
{
    const CString strPath = BrowseOrdersFile(FALSE);
    if (!strPath.IsEmpty())
        SaveOrdersFile(strPath);
}
