/*
 * Edits the signal filters held in the sheet's working copy. LoadData fills the controls from that
 * copy. The price and volume dialogs write their rows straight into it through RunFilterDlg, while
 * exchange ticks and the chosen symbol list stay in the page until SaveData. OnCommand sends
 * clicks to the dialogs and clears a filter whose box is unticked. SaveData first tests each
 * ticked box against what is set behind it, and only then writes.
 */
#include "modesettings/SignalFilterPage.h"

#include "base/AppContext.h"
#include "modesettings/ListItemHeight.h"
#include "modesettings/SignalFilterDlgs.h"
#include "modesettings/SignalModeSheet.h"
#include "modesettings/SignalStrategyPage.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockMgr.h"

#include <cstring>

namespace {

constexpr UINT kTemplate = 316;
constexpr int kPrice = 1181;
constexpr int kVolume = 1182;
constexpr int kByExch = 1183;
constexpr int kSymbolList = 1184;
constexpr int kExchanges = 1202;
constexpr int kListName = 1121;
constexpr int kPriceDlg = 1101;
constexpr int kVolumeDlg = 1102;
constexpr int kChooseList = 1103;
constexpr UINT kNoPriceFilter = 43527;
constexpr UINT kNoVolumeFilter = 43528;
constexpr UINT kNoExchange = 43512;

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

// The getter comes as a member pointer, so one loop serves both price and volume. A single
// non-zero slot is enough, and the search stops there.
bool AnySlot(const CSignalModeData* pData, int (CSignalModeData::*pGet)(int) const)
{
    for (int i = 0; i < CSignalModeData::SLOT_COUNT; ++i)
        if ((pData->*pGet)(i) != 0)
            return true;
    return false;
}

// The setters take the value first and the slot second, so (0, i) writes zero into slot i. Swapped
// arguments would still compile.
void ClearSlots(CSignalModeData* pData, void (CSignalModeData::*pSet)(int, int))
{
    for (int i = 0; i < CSignalModeData::SLOT_COUNT; ++i)
        (pData->*pSet)(0, i);
}

} // namespace

CSignalFilterPage::CSignalFilterPage() : CModePropertyPage(kTemplate), m_exchanges(m_listExch) {}

CSignalModeData* CSignalFilterPage::GetSheetData() const
{
    return CSignalModeSheet::GetSheetData(this);
}

// Builds a bit set by OR-ing one flag for each group whose name is recognised. Groups of kinds 1
// and 7 give SIGNAL_MARKET_TAIWAN | SIGNAL_MARKET_HK, repeated kinds change nothing, and other
// kinds add 0. Without a list manager the result is 0.
BYTE CSignalFilterPage::GetCatalogueMarkets()
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    BYTE byMarkets = 0;
    for (int i = 0; pMgr != NULL && i < pMgr->GetGroupCount(MU_GROUP_ALERT, NULL); ++i) {
        GroupInfo info = {};
        if (!pMgr->GetGroupInfo(MU_GROUP_ALERT, NULL, i, &info))
            continue;
        // The length is capped at the size of the field, so a name that fills the array with no
        // terminator is not read past its end.
        const int nMarket = wizpages::CAlertPicker::CategoryKindOf(
            CString(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName)))));
        byMarkets |= nMarket == 1 ? SIGNAL_MARKET_TAIWAN : nMarket == 7 ? SIGNAL_MARKET_HK
                   : nMarket == 8                       ? SIGNAL_MARKET_CHINA
                                                        : 0;
    }
    return byMarkets;
}

void CSignalFilterPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The controls are attached once. Later exchanges, such as the UpdateData call in SaveData,
    // stop here.
    if (m_listExch.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kPrice, m_btnPrice);
    DDX_Control(pDX, kVolume, m_btnVolume);
    DDX_Control(pDX, kByExch, m_btnByExch);
    DDX_Control(pDX, kSymbolList, m_btnSymbolList);
    DDX_Control(pDX, kExchanges, m_listExch);
    DDX_Control(pDX, kListName, m_editListName);
    DDX_Control(pDX, kPriceDlg, m_btnPriceDlg);
    DDX_Control(pDX, kVolumeDlg, m_btnVolumeDlg);
    DDX_Control(pDX, kChooseList, m_btnChooseList);
    FitItemHeight(m_listExch);
}

BOOL CSignalFilterPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // Must follow the base call, whose first data exchange attaches the controls that LoadData
    // fills.
    LoadData();
    return TRUE;
}

void CSignalFilterPage::LoadData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    m_byMarkets = GetCatalogueMarkets();
    SetCheck(kVolume, AnySlot(pData, &CSignalModeData::GetAvgVolFilter));
    // The flag is read back from the box just set, so the two agree when the page opens. After
    // that RunFilterDlg updates it.
    m_bAvgVolSet = IsChecked(kVolume);
    SetCheck(kPrice, AnySlot(pData, &CSignalModeData::GetPriceFilter));
    m_bPriceSet = IsChecked(kPrice);
    m_exchanges.Fill(pData);
    SetCheck(kByExch, pData->GetFilterByExch());
    SetCheck(kSymbolList, pData->GetSymbolList());
    const CListID* pList = pData->GetListID(1);
    // The page keeps its own list id, so a new choice reaches the working copy only in SaveData.
    m_listID.SetData(pList->GetType(), pList->GetID(), 1);
    SetDlgItemText(kListName, GetListName(m_listID.GetType(), m_listID.GetID()));
}

// Types 1 and 6 are looked up as symbol lists and type 2 as a group. For a type not handled here
// the id itself is shown, so type 3 with id "abc" gives "abc".
CString CSignalFilterPage::GetListName(int nType, const CString& strID)
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    CString strName;
    if (pMgr == NULL)
        return strName;
    if (nType == 1 || nType == 6) {
        strName = pMgr->GetMUSymbolListName(strID, nType);
    } else if (nType == 2) {
        pMgr->GetGroupName(1, strID, strName, TRUE);
    } else if (nType == 0) {
        int nDefault = -1;
        MUSymbolListInfo info = {};
        if (pMgr->GetDefaultListIdx(&nDefault) && nDefault >= 0 && pMgr->GetMUSymbolListInfo(nDefault, &info, 1))
            strName = pMgr->GetMUSymbolListName(info.m_szID, 1);
    } else {
        strName = strID;
    }
    return strName;
}

// The box follows the list: ticking the first exchange turns it on, unticking the last turns it
// off.
void CSignalFilterPage::UpdateExchCheck()
{
    SetCheck(kByExch, m_exchanges.AnyTicked());
}

// Cancel leaves the copy, the flag and the box as they were. After OK the rows must be stored
// before AnySlot reads them back, and a dialog closed with no filtering row unticks the box.
void CSignalFilterPage::RunFilterDlg(
    CSignalFilterDlg& dlg, int nCheckID, int& bSet, int (CSignalModeData::*pGetFlag)(int) const)
{
    CSignalModeData* pData = GetSheetData();
    dlg.Init(pData, m_byMarkets);
    if (muDoModal(&dlg) != IDOK)
        return;
    dlg.Store(pData);
    bSet = AnySlot(pData, pGetFlag) ? 1 : 0;
    SetCheck(nCheckID, bSet);
}

void CSignalFilterPage::OnPriceFilter()
{
    CSignalPriceFilterDlg dlg(this);
    RunFilterDlg(dlg, kPrice, m_bPriceSet, &CSignalModeData::GetPriceFilter);
}

void CSignalFilterPage::OnVolumeFilter()
{
    CSignalVolumeFilterDlg dlg(this);
    RunFilterDlg(dlg, kVolume, m_bAvgVolSet, &CSignalModeData::GetAvgVolFilter);
}

void CSignalFilterPage::OnChooseList()
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    int nType = m_listID.GetType();
    CString strID = m_listID.GetID();
    // The type and id go in as the current choice and come back as the new one. They are locals,
    // so a cancelled dialog leaves m_listID alone.
    if (pMgr == NULL
        || !CMUSymbolListMgr::DoSelectUI(pMgr, g_pStockMgr->GetSymbolTableMgr(), m_hWnd, &nType, strID, 0, false))
        return;
    m_listID.SetData(nType, strID, 1);
    SetDlgItemText(kListName, GetListName(nType, strID));
    // Picking a list also switches the list filter on, so the user need not tick it separately.
    SetCheck(kSymbolList, TRUE);
}

BOOL CSignalFilterPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CSignalModeData* pData = GetSheetData();
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // For a control's notification lParam is its window handle. Zero means a menu or accelerator
    // command, which belongs to the base class.
    if (pData == NULL || lParam == 0)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kExchanges && nCode == CLBN_CHKCHANGE) {
        UpdateExchCheck();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kPrice:
        if (!IsChecked(kPrice))
            ClearSlots(pData, &CSignalModeData::SetPriceFilter);
        break;
    case kVolume:
        if (!IsChecked(kVolume))
            ClearSlots(pData, &CSignalModeData::SetAvgVolFilter);
        break;
    // Unticking drops all the exchanges. Ticking the box alone chooses none, and SaveData then
    // refuses until at least one is ticked.
    case kByExch:
        if (!IsChecked(kByExch))
            m_exchanges.UntickAll();
        break;
    case kPriceDlg:
        OnPriceFilter();
        break;
    case kVolumeDlg:
        OnVolumeFilter();
        break;
    case kChooseList:
        OnChooseList();
        break;
    default:
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CSignalFilterPage::SaveData()
{
    CSignalModeData* pData = GetSheetData();
    // A page that was never opened has no window and nothing to save, so it reports success and
    // does not hold up the sheet.
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    const BOOL bAnyTicked = m_exchanges.AnyTicked();
    if (IsChecked(kPrice) && !m_bPriceSet) {
        ShowMessageID(this, kNoPriceFilter, MB_OK);
        return FALSE;
    }
    if (IsChecked(kVolume) && !m_bAvgVolSet) {
        ShowMessageID(this, kNoVolumeFilter, MB_OK);
        return FALSE;
    }
    if (IsChecked(kByExch) && !bAnyTicked) {
        ShowMessageID(this, kNoExchange, MB_OK);
        return FALSE;
    }
    // The last test that can refuse. The exchange and list settings are written only below it, so
    // a refusal leaves them unchanged in the copy.
    if (!UpdateData(TRUE))
        return FALSE;
    pData->SetFilterByExch(IsChecked(kByExch));
    m_exchanges.Store(pData);
    pData->SetSymbolList(IsChecked(kSymbolList));
    pData->GetListID(1)->SetData(m_listID.GetType(), m_listID.GetID(), 1);
    return TRUE;
}
