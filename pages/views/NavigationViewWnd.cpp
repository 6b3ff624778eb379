/*
 * Shows the nodes of one module's menu map as a grid of captions with links. RefreshList is the
 * centre: it parses the document's query, fetches the map, drops the nodes the trade type may not
 * see and fills the grid, or shows a placeholder when there is no map with nodes. Quote and login
 * notifications run it again.
 */
#include "pages/views/NavigationViewWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "pages/MenuSet.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "quotedata/StockMgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CNavigationViewWnd, CGridBoxViewWnd)

namespace {
const WPARAM kGroupTypeChanged = 13;
const WPARAM kGroupChanged = 14;
const int kLoginRecordType = 18;
const UINT kDefaultTitle = 47262;
// The trade module's workspace recolours its pages by this message alone.
const UINT kMsgWorkspaceColors = 0x60B;
} // namespace

BEGIN_MESSAGE_MAP(CNavigationViewWnd, CGridBoxViewWnd)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(kMsgWorkspaceColors, OnColorsChanged)
END_MESSAGE_MAP()

void CNavigationViewWnd::ParseQuery(const CString& strQuery, int& nModuleID, int& nColumns, CString& strSuffix)
{
    CString strText = strQuery;
    strSuffix.Empty();
    // "12,3;a=1" splits into "12,3" and the suffix ";a=1", which keeps its semicolon.
    int nSemicolon = strText.Find(';', 1);
    if (nSemicolon > 0) {
        strSuffix = strText.Mid(nSemicolon);
        strText = strText.Left(nSemicolon);
    }
    int nComma = strText.Find(',');
    // Zero columns means that the query gives no count; RefreshList then takes the map's.
    if (nComma <= 0) {
        nModuleID = atoi(strText);
        nColumns = 0;
    } else {
        nModuleID = atoi(strText.Left(nComma));
        nColumns = atoi(strText.Mid(nComma + 1));
    }
}

void CNavigationViewWnd::KeptNodes(const CMenuMap& map, int nTradeType, CStringArray& texts, CStringArray& links)
{
    texts.RemoveAll();
    links.RemoveAll();
    for (const CMenuNode& node : map.m_nodes) {
        // A flag of 0 lets everyone see the node; otherwise one shared bit is enough. Flag 6 fits
        // trade type 2 but not 1, and trade type 0 gets the unflagged nodes alone.
        if (node.m_nAccFlag != 0 && (node.m_nAccFlag & nTradeType) == 0)
            continue;
        texts.Add(node.m_strName);
        links.Add(node.m_strUrl);
    }
}

void CNavigationViewWnd::RefreshList()
{
    CmuDoc* pDoc = GetDocument();
    ParseQuery(pDoc != NULL ? pDoc->GetUrlQuery() : CString(), m_nModuleID, m_nColumns, m_strSuffix);
    CMenuMap map;
    BOOL bFound = FALSE;
    if (CZULXML* pXml = GetZULXML()) {
        CMenuSet* pSet = pXml->GetMenuSet(m_nModuleID);
        bFound = pSet != NULL && pSet->GetMap(m_nModuleID, map) && map.GetCount() > 0;
    }
    CString strTitle = bFound ? map.m_strName : CString();
    if (strTitle.IsEmpty())
        strTitle = LoadResString(kDefaultTitle);
    int nSelection = -1;
    if (bFound) {
        if (m_nColumns == 0)
            m_nColumns = map.m_nCol;
        CStringArray texts;
        CStringArray links;
        KeptNodes(map, GetAppContext() != NULL ? GetAppContext()->GetTradeType() : 0, texts, links);
        // Unchanged contents end the refresh here, so a repeated notification does not move the
        // user's selection.
        if (m_grid.IsSameContents(texts, links))
            return;
        m_grid.ClearTexts();
        m_grid.ClearLinks();
        m_grid.SetTitle(strTitle);
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            m_grid.AddText(texts[i]);
        for (INT_PTR i = 0; i < links.GetSize(); ++i)
            m_grid.AddLink(links[i]);
        nSelection = 0;
    } else {
        m_grid.SetTitle(strTitle);
        // The empty text selects the default placeholder caption.
        m_grid.ShowPlaceholder("");
    }
    // Columns and rows are settled after the captions are in and before an item is selected.
    m_grid.SetColumns(m_nColumns);
    m_grid.RecalcRows();
    if (nSelection >= 0)
        m_grid.SetSelection(nSelection);
    else
        m_grid.GetGrid().SetSelection(-1);
    ApplyFonts();
    ApplyColors();
}

LRESULT CNavigationViewWnd::OnQuoteNotify(WPARAM wParam, LPARAM)
{
    if (wParam == kGroupTypeChanged || wParam == kGroupChanged)
        RefreshList();
    return 0;
}

LRESULT CNavigationViewWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == NULL || wParam != MUS_NOTIFY_COMMAND || lParam == 0)
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    int nType = 0;
    // Copied bytewise, as the record gives no promise of alignment for an int.
    memcpy(&nType, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nType));
    const char* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    // The search for the terminator stops at the record's end, so text that fills it stays in
    // bounds.
    size_t nLength = strnlen(pszText, MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET);
    if (nType != kLoginRecordType || nLength == 0)
        return 0;
    CString strText(pszText, static_cast<int>(nLength));
    int nCode = 0;
    char szRest[64] = {};
    // The number alone suffices, as in "2"; the width 63 leaves room for the terminator in szRest.
    if (sscanf(strText, "%d %63s", &nCode, szRest) >= 1 && (nCode == 2 || nCode == 3))
        RefreshList();
    return 0;
}

