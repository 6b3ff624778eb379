#include "panes/reports/QuickReportRow.h"

#include "outside/muUtil/StrUtil.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "trade/viewbase/MutRecItemTextButtons.h"

namespace {
const UINT kCancelText = 51033;
const UINT kModifyText = 51034;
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
            AddItem(new CMutRecItemTextButtons2(pLinks, 26));
            continue;
        }
        CXTPReportRecordItem* pItem = AddItem(new CXTPReportRecordItemText(CString()));
        if (i == nCheck) {
            pItem->HasCheckbox(TRUE);
            pItem->SetEditable(TRUE);
        }
    }
    SyncLinks();
}

CString CQuickReportRow::LinkCaption(UINT nCmdID)
{
    return CStrUtil::LoadResourceString(nCmdID == QUICKREPORT_CMD_CANCEL ? kCancelText : kModifyText);
}

void CQuickReportRow::SyncLinks()
{
    auto* pLinks = m_nLinks >= 0 ? dynamic_cast<CMutRecItemTextButtons*>(GetItem(m_nLinks)) : nullptr;
    if (pLinks == nullptr || GetOrder() == nullptr)
        return;
    for (int i = 0; i < pLinks->GetLinks()->GetSize(); ++i) {
        CRowCmdText* pEntry = pLinks->GetEntry(i);
        const DWORD dwBit = pEntry->m_nCmdID == QUICKREPORT_CMD_CANCEL ? MUT_OA_CANCEL : MUT_OA_MODIFY;
        pEntry->m_bFramed = (GetOrder()->m_dwFlags2 & dwBit) != 0;
    }
}

CQuickReportRow::~CQuickReportRow()
{
    if (m_pProvider == nullptr)
        delete GetOrder();
}

COrder CQuickReportRow::OrderAt(int nRow) const
{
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
            pCheck->HasCheckbox((order.m_dwFlags2 & 1) != 0);
            pCheck->SetChecked(m_pProvider != nullptr ? m_pProvider->IsRowChecked(nRow) : pCheck->IsChecked());
        }
        pItemMetrics->strText.Empty();
        return;
    }
    const COrder order = OrderAt(nRow);
    pItemMetrics->strText = m_bMatches ? QuickMatchCellText(m_nKind, order, nItem) : QuickOrderCellText(m_nKind, order, nItem);
}
