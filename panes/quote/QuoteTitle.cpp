/*
 * Holds a quote pane's columns as a copy of a title from the title manager and answers which field
 * and name stand at a column and row. LoadFromHub finds the title and Assign copies it; the
 * lookups then read only the copied columns, though names still come from the manager.
 */
#include "panes/quote/QuoteTitle.h"

#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <memory>

BOOL CQuoteTitle::LoadFromHub(const CString& strTitleID, CQuoteTitle* pTitle)
{
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pMgr == NULL)
        return FALSE;
    // The title is owned here and deleted on return, so Assign has to copy what the pane needs. An
    // empty id skips the lookup and goes to the default title.
    std::unique_ptr<CMUTitle> pFound(strTitleID.IsEmpty() ? NULL : pMgr->GetTitle(strTitleID));
    if (pFound == NULL)
        pFound.reset(pMgr->GetDefault());
    if (pFound == NULL)
        return FALSE;
    pTitle->Assign(*pFound);
    return TRUE;
}

void CQuoteTitle::Assign(const CMUTitle& title)
{
    m_columns.clear();
    m_strID = title.GetID();
    m_nCycleTime = title.GetCycleTime();
    MUTitleField field;
    for (int i = 0; title.GetTitleField(i, &field); ++i)
        m_columns.push_back(field);
}

int CQuoteTitle::GetLineCount() const
{
    // A title with columns counts at least one line, even if no column holds a field.
    int nLines = m_columns.empty() ? 0 : 1;
    for (const MUTitleField& column : m_columns) {
        for (int nLine = 0; nLine < MU_TITLE_LINES; ++nLine) {
            if (column.m_nField[nLine] > 0)
                nLines = std::max(nLines, nLine + 1);
        }
    }
    return nLines;
}

int CQuoteTitle::GetField(int nCol, int nLine) const
{
    if (nCol < 0 || nCol >= GetColumnCount())
        return -1;
    const MUTitleField& column = m_columns[static_cast<size_t>(nCol)];
    // The row is clamped, then searched downwards: for a column with ids 5, 0, 0, rows 2, 1 and 0
    // all give 5. Ids of 0 or less count as empty.
    for (int n = std::clamp(nLine, 0, MU_TITLE_LINES - 1); n >= 0; --n) {
        if (column.m_nField[n] > 0)
            return column.m_nField[n];
    }
    return -1;
}

CString CQuoteTitle::GetName(int nCol, int nLine) const
{
    const int nField = GetField(nCol, nLine);
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (nField <= 0)
        return CString();
    // Without a manager the field number itself serves as the name.
    if (pMgr == NULL) {
        CString strName;
        strName.Format("%d", nField);
        return strName;
    }
    return pMgr->GetFieldName(nField);
}

BOOL CQuoteTitle::HasField(int nField) const
{
    for (const MUTitleField& column : m_columns) {
        if (std::find(std::begin(column.m_nField), std::end(column.m_nField), nField) != std::end(column.m_nField))
            return TRUE;
    }
    return FALSE;
}
