/*
 * Fills the grid box with the members of a symbol group named in the document's URL query. Refresh
 * parses the query, reads the group into caption and ID pairs, and refills the grid when those
 * pairs differ from what it holds. Quote notifications about groups run Refresh again. MakeRequest
 * turns the kept query and a link back into request text.
 */
#include "pages/views/LinkViewWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/document/muDoc.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CLinkViewWnd, CGridBoxViewWnd)

namespace {
const WPARAM kGroupTypeChanged = 13;
const WPARAM kGroupChanged = 14;
const UINT kDefaultTitle = 47262;
const int kDefaultColumns = 4;

// Stops at the field size, so a fixed field filled to its last byte without a terminator is not
// read past its end.
CString Bounded(const char* pszText, size_t nSize)
{
    return CString(pszText, static_cast<int>(strnlen(pszText, nSize)));
}
} // namespace

BEGIN_MESSAGE_MAP(CLinkViewWnd, CGridBoxViewWnd)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify)
END_MESSAGE_MAP()

BOOL CLinkViewWnd::ParseQuery(const CString& strQuery, Query& query)
{
    // The query has the form kind,group?link kind,columns;suffix. "3,AB?5,6;x" gives group kind 3,
    // group AB, link kind 5, 6 columns and the suffix ";x", its semicolon included.
    query.nColumns = kDefaultColumns;
    // Searching from index 1 means a separator in first place is not found, so the part before it
    // cannot be empty.
    int nQuestion = strQuery.Find('?', 1);
    if (nQuestion <= 0)
        return FALSE;
    CString strGroup = strQuery.Left(nQuestion);
    CString strLink = strQuery.Mid(nQuestion + 1);
    if (!strLink.IsEmpty() && strLink[0] == ';')
        return FALSE;
    int nSemicolon = strLink.Find(';', 1);
    CString strSuffix;
    if (nSemicolon > 0) {
        strSuffix = strLink.Mid(nSemicolon);
        strLink = strLink.Left(nSemicolon);
    }
    int nComma = strGroup.Find(',', 1);
    if (nComma <= 0)
        return FALSE;
    query.nGroupKind = atoi(strGroup.Left(nComma));
    query.strGroup = strGroup.Mid(nComma + 1);
    query.strSuffix = strSuffix;
    nComma = strLink.Find(',', 1);
    if (nComma > 0) {
        query.nLinkKind = atoi(strLink.Left(nComma));
        query.nColumns = atoi(strLink.Mid(nComma + 1));
    } else {
        query.nLinkKind = atoi(strLink);
    }
    if (query.nColumns < 1)
        query.nColumns = kDefaultColumns;
    return TRUE;
}

BOOL CLinkViewWnd::ReadGroup(const CMUSymbolListMgr* pMgr, int nKind, const CString& strGroup, CString& strName,
    Entries& entries)
{
    // Cleared before the lookups, so a failed read leaves no entries of an earlier group.
    entries.clear();
    HANDLE hGroup = NULL;
    if (pMgr == NULL || !pMgr->GetGroupHandle(nKind, strGroup, &hGroup, FALSE) || hGroup == NULL)
        return FALSE;
    if (!pMgr->GetGroupName(nKind, strGroup, strName, FALSE))
        return FALSE;
    int nCount = pMgr->GetGroupCount(nKind, hGroup);
    for (int i = 0; i < nCount; ++i) {
        GroupInfo info = {};
        pMgr->GetGroupInfo(nKind, hGroup, i, &info);
        CString strCaption = Bounded(info.m_szName, sizeof(info.m_szName));
        CString strID = Bounded(info.m_szID, sizeof(info.m_szID));
        // A list named by its bare code is shown by the name of the index it follows.
        if (strCaption == strID) {
            const int nExch = CStockCatalog::GetExchID(strGroup);
            const CString strIndex = CStockCatalog::Instance().GetIndexName(strID, nExch > 0 ? nExch : -1);
            if (!strIndex.IsEmpty())
                strCaption = strIndex;
        }
        // Both halves are required because the grid refuses empty strings and pairs captions with
        // links by index; dropping one half would shift the rest.
        if (!strCaption.IsEmpty() && !strID.IsEmpty())
            entries.emplace_back(strCaption, strID);
    }
    return TRUE;
}

CString CLinkViewWnd::MakeRequest(const Query& query, const CString& strLink)
{
    // Kinds 3 and 5 pass unchanged and others go up by one: kind 1, group AB, link X and suffix
    // ";s" give "2,AB,X;s".
    int nKind = query.nGroupKind == 3 || query.nGroupKind == 5 ? query.nGroupKind : query.nGroupKind + 1;
    CString strText;
    strText.Format("%d,%s,%s", nKind, query.strGroup.GetString(), strLink.GetString());
    return strText + query.strSuffix;
}

BOOL CLinkViewWnd::HoldsSameEntries(const Entries& entries) const
{
    if (m_grid.GetCount() != static_cast<int>(entries.size()))
        return FALSE;
    Entries mine;
    for (int i = 0; i < m_grid.GetCount(); ++i) {
        // Declared inside the loop so that an item without a link compares as empty, not with the
        // link of the item before.
        CString strText;
        CString strLink;
        m_grid.GetItem(i, strText, strLink);
        mine.emplace_back(strText, strLink);
    }
    return SameEntries(mine, entries);
}

// Sorts its own copies, so order does not matter but repeats do: A, A, B differs from A, B, B.
BOOL CLinkViewWnd::SameEntries(Entries a, Entries b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

void CLinkViewWnd::Refresh()
{
    CmuDoc* pDoc = GetDocument();
    // Parsing works on a copy because a failed parse has already overwritten the column count.
    Query query = m_query;
    BOOL bNamed = ParseQuery(pDoc != NULL ? pDoc->GetUrlQuery() : CString(), query);
    int nSelection = 0;
    if (bNamed) {
        m_query = query;
        CString strName;
        Entries entries;
        CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
        if (ReadGroup(pMgr, m_query.nGroupKind, m_query.strGroup, strName, entries)) {
            // Unchanged entries end the refresh here, leaving title, selection, columns, fonts and
            // colours as they are.
            if (HoldsSameEntries(entries))
                return;
            m_grid.ClearTexts();
            m_grid.ClearLinks();
            m_grid.SetTitle(strName);
            for (const auto& entry : entries)
                m_grid.AddText(entry.first);
            for (const auto& entry : entries)
                m_grid.AddLink(entry.second);
        } else {
            m_grid.SetTitle(LoadResString(kDefaultTitle));
            m_grid.ClearTexts();
            m_grid.ClearLinks();
            nSelection = -1;
        }
    } else {
        // Without a usable query the items stay, and the grid goes back to 4 columns with the
        // first item selected.
        m_query.nColumns = kDefaultColumns;
    }
    // When the box does not accept the index, the grid is set directly to no selection, so no old
    // index outlives its items.
    if (!m_grid.SetSelection(nSelection))
        m_grid.GetGrid().SetSelection(-1);
    m_grid.SetColumns(m_query.nColumns);
    // Needs both the new items and the new column count, so it follows them.
    m_grid.RecalcRows();
    ApplyFonts();
    ApplyColors();
}

LRESULT CLinkViewWnd::OnQuoteNotify(WPARAM wParam, LPARAM)
{
    if (wParam == kGroupTypeChanged || wParam == kGroupChanged)
        Refresh();
    return 0;
}

