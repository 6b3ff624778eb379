/*
 * Reads login notices as raw byte records and refreshes what they touch. OnLoginNotify tells login
 * states from command records and passes the latter to OnLoginSettingChange, where a kind number
 * picks the part to renew. The code map made by LoadShortcutCodeMap is the one ExecuteCommandText
 * looks typed codes up in.
 */
#include "charts/KChartPaneWnd.h"

#include "base/SysParam.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "quotedata/StockList.h"

#include <cstring>

// The login server's notices: the login state goes to the chart; a changed
// setting rebuilds what depends on it.

namespace {

constexpr int kCodeMapKind = 3;

} // namespace

void CKChartPaneWnd::LoadShortcutCodeMap()
{
    // The new map is loaded before it replaces the old one, so m_spCodeMap does not point to a map
    // that is still empty.
    auto spMap = std::make_shared<CShortcutCodeMap>();
    CSysParam* pParam = GetSysParam();
    spMap->Load(kCodeMapKind, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    m_spCodeMap = spMap;
}

LRESULT CKChartPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady() || lParam == 0)
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    if (wParam == MUS_NOTIFY_LOGIN) {
        int nState = 0;
        // The record is plain bytes and need not be aligned for an int, so the value is copied out
        // instead of read through a cast pointer.
        std::memcpy(&nState, pRecord, sizeof(nState));
        if (m_pChartWnd != NULL)
            m_pChartWnd->OnLoginStateChange(nState);
    } else if (wParam == MUS_NOTIFY_COMMAND) {
        OnLoginSettingChange(pRecord);
    }
    return 0;
}

void CKChartPaneWnd::OnLoginSettingChange(const BYTE* pRecord)
{
    int nKind = 0;
    std::memcpy(&nKind, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nKind));
    switch (nKind) {
    case 4:
        if (m_pSymbolList != NULL && !m_pSymbolList->IsUpToDate()) {
            // The ID is copied before RebuildSymbolList, which may change or drop the list, hence
            // the second null test. Mode data and page are touched only if the ID really differs,
            // so a mere refresh does not mark the page as modified.
            const CListID oldID = m_pSymbolList->GetListID();
            RebuildSymbolList();
            CKChartModeData* pData = GetKChartModeData();
            if (m_pSymbolList != NULL && pData != NULL && !(m_pSymbolList->GetListID() == oldID)) {
                pData->SetListID(m_pSymbolList->GetListID());
                pData->BindWatchListID();
                SetPageModified(1);
            }
        }
        break;
    case 12:
        LoadShortcutCodeMap();
        break;
    case 15: {
        // A text that does not end inside the record is passed on as none.
        const auto* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
        const size_t nMax = MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET;
        // The text stays inside the caller's record, so it is sent and not posted: the chart must
        // be done with the pointer before this call returns.
        if (m_pChartWnd != NULL && strnlen(pszText, nMax) < nMax)
            m_pChartWnd->SendMessage(WM_KCHART_CHART_TEXT, reinterpret_cast<WPARAM>(pszText));
        break;
    }
    case 25:
        if (m_pChartWnd != NULL)
            m_pChartWnd->Invalidate();
        Invalidate();
        break;
    case 26: {
        CRect rc;
        GetClientRect(&rc);
        RecalcPaneLayout(rc);
        break;
    }
    default:
        break;
    }
}
