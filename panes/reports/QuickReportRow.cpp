/*
 * Draws and sorts the rows of the order and fill lists in two modes, chosen by whether the row has
 * a provider. With one, a single row stands for each display row: GetItemMetrics asks the provider
 * for that row's order at draw time, and no text is kept in the cells. Without one, the row owns
 * its order and SyncLinks writes the texts into the cells, where Compare can sort them. SyncLinks
 * must run again when that order changes, or the sort texts and link frames go stale.
 */
#include "panes/reports/QuickReportRow.h"

#include "outside/muUtil/StrUtil.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "panes/reports/QuickReportProviders.h"
#include "trade/viewbase/MutRecItemTextButtons.h"

#include <cstdlib>

namespace {
const UINT kCancelText = 51033;
const UINT kModifyText = 51034;
const UINT kDetailText = 51027;

// A cell of a row with its own order: it holds the shown text so that a
// header click sorts the rows, figures by value and empty cells first.
class CQuickReportCell : public CXTPReportRecordItemText {
public:
    int Compare(CXTPReportColumn*, CXTPReportRecordItem* pItem) override
    {
        auto* pOther = dynamic_cast<CQuickReportCell*>(pItem);
        // A cell of another class, such as the link cell, gives no sort value, so this one counts
        // as the greater.
        if (pOther == nullptr)
            return 1;
        const CQuickReportSortValue mine = SortValue(), other = pOther->SortValue();
        return mine < other ? -1 : other < mine ? 1 : 0;
    }

private:
    CQuickReportSortValue SortValue() const
    {
        // A thousands comma would stop strtod early. "1,250.5" becomes the number 1250.5, while
        // "09:30:00" stops at the colon and stays text, which its fixed width keeps in time order.
        CString strPlain = m_strText;
        strPlain.Remove(',');
        if (strPlain.IsEmpty())
            return {};
        char* pEnd = nullptr;
        const double dValue = std::strtod(strPlain.GetString(), &pEnd);
        if (pEnd != nullptr && *pEnd == '\0')
            return {2, CString(), dValue};
        return {1, m_strText, 0};
    }
};
}

CQuickReportRow::CQuickReportRow(
    int nKind, BOOL bMatches, int nColumns, int nCheck, int nLinks, CQuickReportProvider* pProvider, COrder* pOrder)
    : m_nKind(nKind), m_bMatches(bMatches), m_nCheck(nCheck), m_nLinks(nLinks), m_pProvider(pProvider)
{
    SetOrder(pOrder);
    for (int i = 0; i < nColumns; ++i) {
        if (i == nLinks) {
            auto* pLinks = new CRowCmdLinkArray;
            pLinks->Add(new CRowCmdText(QUICKREPORT_CMD_CANCEL, LinkCaption(QUICKREPORT_CMD_CANCEL), TRUE));
            pLinks->Add(new CRowCmdText(QUICKREPORT_CMD_MODIFYPRICE, LinkCaption(QUICKREPORT_CMD_MODIFYPRICE), TRUE));
            pLinks->Add(new CRowCmdText(QUICKREPORT_CMD_DETAIL, LinkCaption(QUICKREPORT_CMD_DETAIL), TRUE));
            AddItem(new CMutRecItemTextButtons2(pLinks, 26));
            continue;
        }
        CXTPReportRecordItem* pItem = AddItem(new CQuickReportCell);
        if (i == nCheck) {
            pItem->HasCheckbox(TRUE);
            pItem->SetEditable(TRUE);
        }
    }
    // Reads the order and the finished cells, so it has to come last.
    SyncLinks();
}

CString CQuickReportRow::LinkCaption(UINT nCmdID)
{
    return CStrUtil::LoadResourceString(
        nCmdID == QUICKREPORT_CMD_CANCEL ? kCancelText : nCmdID == QUICKREPORT_CMD_DETAIL ? kDetailText : kModifyText);
}

BOOL CQuickReportRow::IsLinkEnabled(UINT nCmdID, DWORD dwActions)
{
    switch (nCmdID) {
    case QUICKREPORT_CMD_CANCEL:
        return (dwActions & MUT_OA_CANCEL) != 0;
    case QUICKREPORT_CMD_DETAIL:
        return TRUE;
    // Any other command follows MUT_OA_MODIFY, so changing the price and changing the quantity are
    // offered together.
    default:
        return (dwActions & MUT_OA_MODIFY) != 0;
    }
}

void CQuickReportRow::SyncLinks()
{
    // A provider's template stores no texts, since one order's texts would stand for all rows. The
    // check cell stays without text, and the link cell fails the cast.
    for (int i = 0; m_pProvider == nullptr && GetOrder() != nullptr && i < GetItemCount(); ++i)
        if (auto* pCell = dynamic_cast<CQuickReportCell*>(GetItem(i)); pCell != nullptr && i != m_nCheck)
            pCell->SetValue(m_bMatches ? QuickMatchCellText(m_nKind, *GetOrder(), i) : QuickOrderCellText(m_nKind, *GetOrder(), i));
    auto* pLinks = m_nLinks >= 0 ? dynamic_cast<CMutRecItemTextButtons*>(GetItem(m_nLinks)) : nullptr;
    if (pLinks == nullptr || GetOrder() == nullptr)
        return;
    for (int i = 0; i < pLinks->GetLinks()->GetSize(); ++i) {
        CRowCmdText* pEntry = pLinks->GetEntry(i);
        pEntry->m_bFramed = IsLinkEnabled(pEntry->m_nCmdID, GetOrder()->m_dwFlags2);
    }
}

CQuickReportRow::~CQuickReportRow()
{
    // With a provider the row does not own an order, so only a row without one deletes it.
    if (m_pProvider == nullptr)
        delete GetOrder();
}

COrder CQuickReportRow::OrderAt(int nRow) const
{
    // nRow counts only with a provider; a row with its own order gives a copy of that order for
    // any nRow, or an empty order.
    if (m_pProvider != nullptr)
        return m_pProvider->GetOrder(nRow);
    return GetOrder() != nullptr ? *GetOrder() : COrder();
}

void CQuickReportRow::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CStockTradeRec::GetItemMetrics(pDrawArgs, pItemMetrics);
    if (pDrawArgs == nullptr || pDrawArgs->pRow == nullptr || pDrawArgs->pColumn == nullptr || pItemMetrics == nullptr)
        return;
    const int nItem = pDrawArgs->pColumn->GetItemIndex();
    const int nRow = pDrawArgs->pRow->GetIndex();
    if (nItem == m_nLinks)
        return;
    if (nItem == m_nCheck) {
        if (CXTPReportRecordItem* pCheck = GetItem(nItem)) {
            const COrder order = OrderAt(nRow);
            // The template's one check item serves each display row, so box and check are set at
            // every draw; otherwise a row would show the state of the row drawn before it. A row
            // with its own order keeps its own check.
            pCheck->HasCheckbox((order.m_dwFlags2 & 1) != 0);
            pCheck->SetChecked(m_pProvider != nullptr ? m_pProvider->IsRowChecked(nRow) : pCheck->IsChecked());
        }
        pItemMetrics->strText.Empty();
        return;
    }
    const COrder order = OrderAt(nRow);
    pItemMetrics->strText = m_bMatches ? QuickMatchCellText(m_nKind, order, nItem) : QuickOrderCellText(m_nKind, order, nItem);
}
