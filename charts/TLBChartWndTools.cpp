// The inspector over the blocks: the rows describe a line, found by the end
// date and time key a tool point carries, else the newest shown.
#include "charts/TLBChartWnd.h"

#include "charts/TATLBObj.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

BOOL CTLBChartWnd::GetToolInspectValues(const CToolPoint* pAt, CInspectLines& groups)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_pTLBObj->GetLineCount() <= 0)
        return FALSE;
    CToolPoint cursor;
    CToolMgr* pMgr = GetToolMgr();
    const std::shared_ptr<CTool> pTool = pMgr != NULL ? pMgr->GetCurrentTool() : nullptr;
    if (pAt != NULL) {
        cursor = *pAt;
    } else if (const auto* pInspector = dynamic_cast<const CInspectorTool*>(pTool.get())) {
        cursor.nDate = pInspector->GetInspectedDate();
        cursor.nTime = pInspector->GetInspectedIndex();
    } else {
        int nClose = 0;
        if (!m_pTLBObj->GetInstantLineInfo(pKey, &nClose, &cursor.nDate, &cursor.nTime))
            return FALSE;
    }
    // The rows find the line by date and time; the position only selects it.
    cursor.nPos = std::max(cursor.nPos, 0);
    groups.clear();
    return m_pTLBObj->GetDataRowGroups(pKey, cursor, groups, GetChartType()) > 0;
}
