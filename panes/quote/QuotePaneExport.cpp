#include "panes/quote/QuotePaneWnd.h"

#include "outside/muTitle/MUTitleMgr.h"
#include "panes/SheetLinkExport.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {

// The K-bar and this field have no value a link can carry.
constexpr int kNonDDEFields[] = {253, 126};

} // namespace

CString CQuotePaneWnd::RemoveNonDDEFields(const CString& strFields)
{
    CString strResult;
    CString strToken;
    // Whole ids only, so that field 1126 keeps its digits; the separators stay.
    auto flush = [&]() {
        BOOL bDropped = FALSE;
        for (int nField : kNonDDEFields)
            bDropped |= !strToken.IsEmpty() && atoi(strToken) == nField;
        if (!bDropped)
            strResult += strToken;
        strToken.Empty();
    };
    for (int i = 0; i < strFields.GetLength(); ++i) {
        const char ch = strFields[i];
        if (ch == ',' || ch == ';') {
            flush();
            strResult += ch;
        } else {
            strToken += ch;
        }
    }
    flush();
    return strResult;
}

CString CQuotePaneWnd::GetExportSymbols(BOOL bAll)
{
    CString strSymbols;
    for (int nRow = bAll ? 0 : m_nCurRow; nRow < m_nRowCount && nRow >= 0; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (row.IsSymbolRow() && !row.strSymbol.IsEmpty())
            strSymbols += row.strSymbol + ",";
        if (!bAll)
            break;
    }
    return strSymbols;
}

void CQuotePaneWnd::OnExportToDDE(UINT nID)
{
    CQuoteModeData* pData = GetModeData();
    CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pData == NULL || pTitles == NULL)
        return;
    std::unique_ptr<CMUTitle> pTitle(pTitles->GetTitle(pData->m_strTitleListID));
    if (pTitle == NULL || pTitle->GetFieldList().IsEmpty())
        return;
    ExportSheetLinks(this, GetExportSymbols(nID == QUOTE_EXPORT_ALL_ID), RemoveNonDDEFields(pTitle->GetFieldList()));
}
