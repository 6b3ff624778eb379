#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/ZULXML.h"
#include "panes/tick/BenchMarkWnd.h"
#include "panes/tick/TickHKWnd.h"
#include "panes/tick/HKPageWnd.h"
#include "panes/tick/TickBAChartWnd.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickKWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickOpenBAWnd.h"
#include "panes/tick/TickPVHChartWnd.h"
#include "quotedata/StockMgr.h"

namespace {

const UINT kTradeCommandIndex = 71;
const UINT kTradeCommand = 6231;
const UINT kOrderCommandIndex = 79;
const UINT kOrderCommand = 6244;
const UINT kWebPageIndex = 99;
const UINT kModulePageIndex = 999;
const UINT kOpenTradeCommand = 6122;
const UINT kSymbolPageCommand = 6478;
const int kWebPageUrl = 8;
const int kWebPageTypeItem = 110;
const int kWebPageSubTypeItem = 111;
const int kModuleLinkCommand = 50;
const int kModuleNumber = 16;
const UINT kNoModuleText = 35082;
const UINT kKindNotOfferedText = 42069;
const char kToDocSuffix[] = ";SetSymbolToDoc";

int KeyBoardType()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetKeyBoardType() : 0;
}

BOOL IsQuoteKey(CStockKey* pKey)
{
    return pKey != NULL && pKey->IsQuoteValid();
}

} // namespace

void CTickPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    auto* pTool = dynamic_cast<CToolPaneBase*>(GetDrawToolWnd());
    if (pTool != NULL && pTool->RelayToolKeyMessage(WM_KEYDOWN, nChar, nRepCnt, nFlags)) {
        if (CTickChildWnd* pChild = GetChild(GetLayoutChild(0)))
            if (pChild->GetSafeHwnd() != NULL)
                pChild->SendMessage(WM_KEYDOWN, nChar, 0);
        return;
    }
    SendToChildren(WM_KEYDOWN, nChar, 0);
    if (!OnSubWndChar(nChar))
        CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTickPaneWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    auto* pTool = dynamic_cast<CToolPaneBase*>(GetDrawToolWnd());
    if (pTool == NULL || !pTool->RelayToolKeyMessage(WM_KEYUP, nChar, nRepCnt, nFlags))
        CPaneWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CTickPaneWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    auto* pTool = dynamic_cast<CToolPaneBase*>(GetDrawToolWnd());
    if (pTool != NULL && !pTool->RelayToolKeyMessage(WM_CHAR, nChar, nRepCnt, nFlags)) {
        CToolMgr* pMgr = GetToolMgrOf(this);
        if (pMgr == NULL || pMgr->GetCurrentToolID() != 0)
            return;
    }
    CPaneWnd::OnChar(nChar, nRepCnt, nFlags);
}

BOOL CTickPaneWnd::OnSubWndChar(UINT nKey)
{
    if (nKey == VK_UP && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        ToggleSingleLayout();
        return TRUE;
    }
    if (nKey != VK_BACK && nKey != VK_SPACE && IsKindOf(RUNTIME_CLASS(CHKPageWnd)))
        return FALSE;
    // Keypad * typed in a sub-window comes as its character ('j' is its key code).
    if (nKey == '*')
        return StepTab(VK_MULTIPLY);
    if (nKey != VK_BACK && nKey != VK_SPACE)
        return FALSE;
    if (auto* pTool = dynamic_cast<CToolPaneBase*>(GetDrawToolWnd()))
        pTool->ReleaseTool();
    StepTab(nKey);
    return TRUE;
}

BOOL CTickPaneWnd::WantKeyMessage(MSG* pMsg)
{
    if (pMsg == NULL || pMsg->message != WM_CHAR)
        return FALSE;
    const int nType = KeyBoardType();
    return (nType == 0 && pMsg->wParam == ' ') || (nType == 1 && pMsg->wParam == '*');
}

int CTickPaneWnd::CountShownWindows()
{
    int nShown = 0;
    for (int nSlot = 0; nSlot < 3; ++nSlot) {
        CTickChildWnd* pChild = GetChild(GetLayoutChild(nSlot));
        if (pChild != NULL && pChild->GetSafeHwnd() != NULL)
            ++nShown;
    }
    if (nShown == 2 || nShown == 3)
        return nShown;
    CTickChildWnd* pFirst = GetChild(GetLayoutChild(0));
    const BOOL bChart = dynamic_cast<CTickChartWnd*>(pFirst) != NULL || dynamic_cast<CTickPVHChartWnd*>(pFirst) != NULL
        || dynamic_cast<CTickKWnd*>(pFirst) != NULL || dynamic_cast<CTickBAChartWnd*>(pFirst) != NULL
        || dynamic_cast<CTickOpenBAWnd*>(pFirst) != NULL || dynamic_cast<CBenchMarkWnd*>(pFirst) != NULL
        || dynamic_cast<CTickHKWnd*>(pFirst) != NULL;
    return bChart ? 0 : 1;
}

BOOL CTickPaneWnd::OnHotKey(UINT nKey, int* pHandled)
{
    if (pHandled != NULL)
        *pHandled = 1;
    if (KeyBoardType() != 1)
        return FALSE;
    const int nShown = CountShownWindows();
    switch (nKey) {
    case VK_PRIOR:
    case VK_NEXT:
        // A single board or table pages itself.
        if (nShown == 1)
            return FALSE;
        StepSymbol(nKey == VK_PRIOR ? TICK_PREV_SYMBOL_ID : TICK_NEXT_SYMBOL_ID, TRUE);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (nShown == 1)
            StepSymbol(nKey == VK_UP ? TICK_PREV_SYMBOL_ID : TICK_NEXT_SYMBOL_ID, TRUE);
        return nShown != 2 && nShown != 3;
    case VK_END: ExecuteShortcutCode("/98"); return TRUE;
    case VK_HOME: ExecuteShortcutCode("/99"); return TRUE;
    case VK_INSERT: OpenSymbolPage(kSymbolPageCommand); return TRUE;
    case VK_MULTIPLY: StepTab(VK_MULTIPLY); return TRUE;
    case VK_ADD:
    case VK_SUBTRACT:
        if (pHandled != NULL)
            *pHandled = 0;
        return FALSE;
    default: return FALSE;
    }
}

BOOL CTickPaneWnd::ExecuteCommandText(CString* pText)
{
    return pText != NULL && ExecuteShortcutCode(*pText);
}

BOOL CTickPaneWnd::IsModuleSymbol(int nType, int nSubType)
{
    return nType == 16 && (nSubType == 2 || nSubType == 201 || nSubType == 203 || nSubType == 204);
}

BOOL CTickPaneWnd::ExecuteShortcutCode(const CString& strCode)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    UINT nIndex = 0;
    if (pMain == NULL || m_pShortcutMap == NULL || !m_pShortcutMap->Lookup(strCode, &nIndex))
        return FALSE;
    if (nIndex == kTradeCommandIndex || nIndex == kOrderCommandIndex) {
        pMain->SendMessage(WM_COMMAND, nIndex == kTradeCommandIndex ? kTradeCommand : kOrderCommand, 0);
        return TRUE;
    }
    CString strLink;
    if (nIndex == kWebPageIndex) {
        if (!IsQuoteKey(m_pStockKey) || !GetActiveSymbolLink(&strLink) || strLink.IsEmpty())
            return TRUE;
        CString strID;
        m_pStockKey->GetID(strID, 0);
        int nFirst = 0;
        long nSecond = 0;
        if (g_pStockMgr != NULL) {
            g_pStockMgr->LookUpSymbolInt(kWebPageTypeItem, strID, "", nFirst);
            g_pStockMgr->LookUpSymbolValue(kWebPageSubTypeItem, strID, "", nSecond);
        }
        strLink += kToDocSuffix;
        CZULXML* pXml = GetZULXML();
        CString strFormat;
        if (pXml != NULL && pXml->GetUrlItem(kWebPageUrl, strFormat)) {
            CString strUrl;
            strUrl.Format(strFormat.GetString(), strLink.GetString(), nFirst, static_cast<int>(nSecond));
            pMain->OpenExpandedUrl(strUrl);
        }
        return TRUE;
    }
    if (nIndex == kModulePageIndex) {
        if (!IsQuoteKey(m_pStockKey))
            return TRUE;
        if (!IsModuleSymbol(m_pStockKey->GetSymbolType(), m_pStockKey->GetSubType())) {
            ShowMessageStr(this, LoadResString(kNoModuleText), 0);
            return TRUE;
        }
        if (GetActiveSymbolLink(&strLink) && !strLink.IsEmpty()) {
            strLink += kToDocSuffix;
            pMain->SetMenuSymbol(strLink);
            CString strModule;
            strModule.Format("module://%d?", kModuleNumber);
            pMain->PostLinkCommand(kModuleLinkCommand, strModule + strLink);
        }
        return TRUE;
    }
    if (IndexOfPaneKind(static_cast<int>(nIndex)) >= 0)
        SetSubchartKind(static_cast<int>(nIndex));
    else if (!IsFixedKindOfLayout(nIndex))
        ShowMessageStr(this, LoadResString(kKindNotOfferedText), 0);
    return TRUE;
}

BOOL CTickPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One page a turn, however many notches it held.
    if (zDelta == 0 || zDelta % WHEEL_DELTA != 0)
        return FALSE;
    SendToChildren(WM_VSCROLL, zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return TRUE;
}

void CTickPaneWnd::OnVScroll(UINT, UINT, CScrollBar*) {}

void CTickPaneWnd::OnOpenTradeCommand()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kOpenTradeCommand, 0);
}

void CTickPaneWnd::OnGroupIconMenu()
{
    if (m_vecGroupTags.empty() || (m_vecGroupTags.size() == 1 && m_vecGroupTags.front().strCode.IsEmpty())
        || m_btnGroupIcon.GetSafeHwnd() == NULL)
        return;
    CRect rcButton;
    m_btnGroupIcon.GetWindowRect(&rcButton);
    CMenu menu;
    if (rcButton.IsRectEmpty() || !menu.CreatePopupMenu())
        return;
    int nBase = 0;
    for (const CGroupTag& tag : m_vecGroupTags) {
        for (size_t j = 0; j < tag.items.size(); ++j) {
            CString strName = tag.items[j].second;
            if (strName.IsEmpty())
                continue;
            strName.Replace("&", "&&");
            const UINT nID = static_cast<UINT>(nBase + static_cast<int>(j) + 1);
            if (nID <= TICK_GROUP_ITEM_LAST)
                menu.AppendMenu(MF_STRING, nID, strName);
        }
        nBase = tag.nLastItem + 1;
    }
    CXTPCommandBars::TrackPopupMenu(&menu, TPM_RIGHTBUTTON, rcButton.right, rcButton.bottom, this);
}
