#include "pages/windows/PageRuleMgr.h"

#include "outside/muStock/StaticKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "pages/layout/PageLayout.h"
#include "pages/windows/PageRule.h"
#include "pages/windows/PageRuleView.h"

#include <cstdlib>

namespace {

const UINT WM_PANE_SYMBOL = 1537;
const UINT WM_PANE_LIST = 1538;
const UINT WM_PANE_PAGE_SYMBOL = 1549;
const int MODE_QUOTE_TABLE = 4;
const int MODE_QUICK_REPORT = 15;

BOOL IsRuleName(const CString& strName)
{
    static const char* const s_names[] = {"Com", "Warrant", "Warrant_HK", "Preferred", "SplitPage", "CB"};
    for (const char* pszName : s_names) {
        if (strName == pszName)
            return TRUE;
    }
    return FALSE;
}

CString ResString(UINT nID, LPCTSTR pszFallback)
{
    CString strText;
    if (!strText.LoadString(nID))
        strText = pszFallback;
    return strText;
}

// The pane index a reference names: the number after its first '-', or the
// whole reference.
int RefIndex(const CString& strRef)
{
    int nDash = strRef.Find('-');
    return std::atoi(nDash >= 0 ? strRef.Mid(nDash + 1) : strRef);
}

// The next number of a sort text, up to its ',' (the last up to ';'); a
// number cut short by the ';' leaves it for the last. -1 when it is empty.
int TakeNumber(CString& strRest, BOOL bLast)
{
    int nAt = strRest.Find(bLast ? ';' : ',');
    int nSemi = strRest.Find(';');
    int nNext = nAt + 1;
    if (!bLast && nSemi >= 0 && (nAt < 0 || nSemi < nAt)) {
        nAt = nSemi;
        nNext = nSemi;
    }
    CString strNumber = nAt >= 0 ? strRest.Left(nAt) : strRest;
    strRest = nAt >= 0 ? strRest.Mid(nNext) : CString();
    strNumber.Trim();
    return strNumber.IsEmpty() ? -1 : std::atoi(strNumber);
}

} // namespace

PageRuleMgr::~PageRuleMgr() = default;

CString PageRuleMgr::GetRelatedSymbol(const CString& strSymbol) const
{
    CString strRelated;
    CStaticKey::GetExtAttrField(strSymbol, 101, "V1", strRelated);
    return strRelated;
}

BOOL PageRuleMgr::LoadRules(CPageLayout* pPage, int nPageIndex)
{
    if (pPage == NULL)
        return FALSE;
    return ParseRules(pPage->GetPageRule(), nPageIndex);
}

BOOL PageRuleMgr::ParseRules(const CString& strRules, int nPageIndex)
{
    if (strRules.IsEmpty())
        return FALSE;
    m_strAllRules += strRules;
    CStringArray entries;
    ZNUtil_gfnSplit(strRules, ';', entries, 1);
    for (INT_PTR i = 0; i < entries.GetSize(); i++) {
        int nColon = entries[i].Find(':');
        if (nColon <= 0)
            continue;
        AddRule(entries[i].Left(nColon), entries[i].Mid(nColon + 1), nPageIndex);
    }
    return TRUE;
}

BOOL PageRuleMgr::AddRule(const CString& strName, const CString& strValue, int nPageIndex)
{
    if (strName.IsEmpty() || strValue.IsEmpty() || !IsRuleName(strName))
        return FALSE;
    auto pRule = std::make_shared<CPageRule>(strName, strValue);
    m_rules.push_back(pRule);
    if (strName == "Com") {
        CString strType = pRule->ParseGroups();
        if (!strType.IsEmpty()) {
            CString strKey;
            strKey.Format("%s|%d|%s", (LPCTSTR)strName, nPageIndex, (LPCTSTR)strType);
            m_comRules[static_cast<LPCTSTR>(strKey)] = pRule;
        }
    }
    return TRUE;
}

BOOL PageRuleMgr::ApplySymbolRules(CListID* pID, IPageRuleView* pView, const CString& strText)
{
    BOOL bAny = FALSE;
    for (const auto& pRule : m_rules) {
        if (pRule->GetName() == "Com")
            continue;
        bAny = TRUE;
        CStringArray refs;
        ZNUtil_gfnSplit(pRule->GetValue(), ',', refs, 1);
        ApplyRule(pID, pView, pRule->GetName(), refs, strText);
    }
    return bAny;
}

BOOL PageRuleMgr::ApplyRule(CListID* pID, IPageRuleView* pView, const CString& strName, const CStringArray& refs,
                            const CString& strText)
{
    if (pView == NULL || strName.IsEmpty() || refs.GetSize() == 0)
        return FALSE;
    auto ref = [&](INT_PTR i) { return i < refs.GetSize() ? refs[i] : CString(); };
    if (strName == "Warrant" || strName == "Warrant_HK" || strName == "Preferred") {
        if (pID != NULL && pID->GetType() != 5)
            return TRUE;
        if (strText.Find("SymbolListChange") >= 0) {
            int nColon = strText.Find(':');
            CString strList = nColon >= 0 ? strText.Mid(nColon + 1) : CString();
            int nDash = ref(0).Find('-');
            CString strIndex = nDash >= 0 ? ref(0).Mid(nDash + 1) : CString();
            if (!strIndex.IsEmpty())
                ApplyListChange(strList, std::atoi(strIndex), pView, strName == "Preferred" ? 35094 : 35091);
        } else if (strText.Find("sort") >= 0) {
            ApplySort(pID, strText, ref(0), pView);
        } else {
            SendSymbolToPane(ref(1), strText, pView);
            SendSymbolToPane(ref(2), GetRelatedSymbol(strText), pView);
        }
    } else if (strName == "SplitPage") {
        SendSymbolToPane(ref(0), strText, pView);
        SendSymbolToPane(ref(1), strText, pView);
    } else if (strName.CompareNoCase("CB") == 0) {
        CString strRelated = GetRelatedSymbol(strText);
        for (INT_PTR i = 0; i < refs.GetSize(); i++)
            SendSymbolToPane(refs[i], refs[i].Find("Base") >= 0 ? strRelated : strText, pView);
    }
    return TRUE;
}

IPageRuleFrame* PageRuleMgr::FrameOf(const CString& strRef, IPageRuleView* pView)
{
    if (strRef.IsEmpty() || pView == NULL)
        return NULL;
    return pView->GetPaneFrame(RefIndex(strRef));
}

void PageRuleMgr::SendSymbolToPane(const CString& strRef, const CString& strSymbol, IPageRuleView* pView)
{
    IPageRuleFrame* pFrame = FrameOf(strRef, pView);
    // A symbol without a related one leaves the pane as it is.
    if (pFrame == NULL || strSymbol.IsEmpty())
        return;
    int nActive = pFrame->GetActiveTab();
    if (pFrame->GetTabMode(nActive) == MODE_QUICK_REPORT) {
        HWND hWnd = pFrame->GetTabWnd(nActive);
        if (hWnd != NULL)
            ::SendMessage(hWnd, WM_PANE_PAGE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
        return;
    }
    pFrame->ApplySymbol(strSymbol);
}

void PageRuleMgr::ApplyListChange(const CString& strList, int nPane, IPageRuleView* pView, UINT nNoticeID)
{
    IPageRuleFrame* pFrame = pView->GetPaneFrame(nPane);
    if (pFrame == NULL)
        return;
    CString strNoList = ResString(62902, "(none)");
    CListID id;
    if (strList != strNoList)
        id.SetData(5, strList, TRUE);
    if (!pFrame->HasNoticeWnd()) {
        HWND hActive = pFrame->GetTabWnd(pFrame->GetActiveTab());
        if (hActive != NULL)
            ::SendMessage(hActive, WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), 0);
        return;
    }
    if (strList.IsEmpty())
        pFrame->ShowNotice(ResString(nNoticeID, nNoticeID == 35094 ? "Choose a list of preferred shares."
                                                                   : "Choose a list of warrants."));
    else if (strList == strNoList)
        pFrame->ShowNotice(ResString(62903, "The list holds no symbols."));
    else
        pFrame->HideNotice();
    for (int nTab = 0; nTab < pFrame->GetTabCount(); nTab++) {
        HWND hWnd = pFrame->GetTabWnd(nTab);
        if (hWnd != NULL && pFrame->IsTabReady(nTab))
            ::SendMessage(hWnd, WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), 0);
        else
            pFrame->KeepListText(nTab, strList);
    }
}

void PageRuleMgr::ApplySort(CListID* pID, const CString& strText, const CString& strRef, IPageRuleView* pView)
{
    IPageRuleFrame* pFrame = FrameOf(strRef, pView);
    if (pFrame == NULL || strText.IsEmpty() || strText.Find("sort:") < 0)
        return;
    CString strRest = strText;
    strRest.Replace("sort:", "");
    int nComma = strRest.Find(',');
    CString strSymbol = nComma >= 0 ? strRest.Left(nComma) : strRest;
    strRest = nComma >= 0 ? strRest.Mid(nComma + 1) : CString();
    int nScreenStart = TakeNumber(strRest, FALSE);
    int nSortColumn = TakeNumber(strRest, FALSE);
    int nAscending = TakeNumber(strRest, TRUE);
    strRest.Replace("Idxs:", "");
    CStringArray parts;
    ZNUtil_gfnSplit(strRest, ',', parts, 1);
    CUIntArray indices;
    for (INT_PTR i = 0; i < parts.GetSize(); i++)
        indices.Add(static_cast<UINT>(std::atoi(parts[i])));
    for (int nTab = 0; nTab < pFrame->GetTabCount(); nTab++) {
        HWND hWnd = pFrame->GetTabWnd(nTab);
        if (hWnd != NULL && pFrame->IsTabReady(nTab))
            ::SendMessage(hWnd, WM_PANE_LIST, reinterpret_cast<WPARAM>(pID),
                reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText)));
        else if (indices.GetSize() > 0 && pFrame->GetTabMode(nTab) == MODE_QUOTE_TABLE)
            pFrame->KeepSort(nTab, strSymbol, indices, nScreenStart, nSortColumn, nAscending);
    }
}

BOOL PageRuleMgr::FindComEntry(const CString& strName, int nType, IPageRuleView* pView, HWND hPaneWnd,
                               CStringArray& group)
{
    group.RemoveAll();
    if (pView == NULL || hPaneWnd == NULL)
        return FALSE;
    int nPageIndex = -1;
    IPageRuleFrame* pFrame = pView->GetFrameOf(hPaneWnd, nPageIndex);
    if (pFrame == NULL || nPageIndex < 0)
        return FALSE;
    int nNumber = pFrame->GetPaneNumber();
    for (int i = 0; nNumber == -1 && i < pView->GetPaneFrameCount(); i++) {
        if (pView->GetPaneFrame(i) == pFrame)
            nNumber = i;
    }
    int nTab = -1;
    for (int i = 0; nTab == -1 && i < pFrame->GetTabCount(); i++) {
        if (pFrame->GetTabWnd(i) == hPaneWnd)
            nTab = i;
    }
    if (nNumber == -1 || nTab == -1)
        return FALSE;
    CString strKey;
    strKey.Format("%s|%d|%d", (LPCTSTR)strName, nPageIndex, nType);
    auto it = m_comRules.find(static_cast<LPCTSTR>(strKey));
    return it != m_comRules.end() && it->second->FindGroup(nNumber, nTab, group);
}
