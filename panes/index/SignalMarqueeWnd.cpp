#include "panes/index/SignalMarqueeWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/signal/SignalUIDataManager.h"

#include <new>

namespace {

const int kLines = 50;

} // namespace

CString CSignalMarqueeWnd::FormatLine(CSignalItem& item) const
{
    CString message = item.m_strAlertName;
    if (m_pManager != nullptr)
        m_pManager->FormatMessage(&item, message);
    const CString name = item.m_strName.IsEmpty() ? item.m_strSymbol : item.m_strName;
    CStockKey key;
    if (item.m_strPrice.IsEmpty() && key.Setup(item.m_strSymbol, 0, nullptr, "", 1, FALSE))
        key.GetPriceString(item.m_nPrice, item.m_strPrice, 0);
    CString line;
    line.Format("%s %s %s %s", (LPCTSTR)item.m_strTime, (LPCTSTR)name, (LPCTSTR)item.m_strPrice, (LPCTSTR)message);
    return line;
}

BOOL CSignalMarqueeWnd::CreateItems(CMarqueeItemArray& arr, int nCount)
{
    if (!CMarqueeWnd::CreateItems(arr, nCount))
        return FALSE;
    // The base sizes the row; each slot then takes a signal item.
    for (int i = 0; i < arr.GetSize(); ++i) {
        delete arr[i];
        arr[i] = new (std::nothrow) CSignalMarqueeItem;
        if (arr[i] == NULL) {
            DeleteItems(arr);
            return FALSE;
        }
    }
    return TRUE;
}

void CSignalMarqueeWnd::FillFromManager(CMarqueeItemArray& arr, int nCount)
{
    if (m_pManager == nullptr)
        return;
    std::vector<SignalItemPtr> signals;
    for (int i = 0; i < nCount; ++i) {
        SignalItemPtr pItem = m_pManager->GetNextMarqueeItem();
        if (!pItem || (!signals.empty() && pItem == signals.front()))
            break;
        signals.push_back(pItem);
    }
    CMarqueeItemArray added;
    if (signals.empty() || !CreateItems(added, static_cast<int>(signals.size())))
        return;
    for (size_t i = 0; i < signals.size(); ++i)
        static_cast<CSignalMarqueeItem*>(added[static_cast<int>(i)])->SetSignal(signals[i], FormatLine(*signals[i]));
    arr.Append(added);
}

BOOL CSignalMarqueeWnd::InitItems(CMarqueeItemArray& arr)
{
    DeleteItems(arr);
    arr.RemoveAll();
    FillFromManager(arr, kLines);
    return TRUE;
}

void CSignalMarqueeWnd::AppendItems(CMarqueeItemArray& arr)
{
    FillFromManager(arr, kLines);
}

void CSignalMarqueeWnd::Reload()
{
    InitItems(m_arRows[0]);
    m_nRowCount = 1;
    MeasureRow(0);
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CSignalMarqueeWnd::RemeasureLines()
{
    MeasureRow(0);
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CSignalMarqueeWnd::ApplySpeed(int nSpeed)
{
    SetSpeed(nSpeed <= 1 ? 0 : nSpeed == 2 ? 3 : 6);
}

void CSignalMarqueeWnd::DrawBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}
