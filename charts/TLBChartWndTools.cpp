// The inspector over the blocks: the rows describe a line, found by the end
// date and time key a tool point carries.
#include "charts/TLBChartWnd.h"

#include "app/util/ColorSet.h"
#include "charts/TATLBObj.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

namespace {

constexpr int COLOR_TEXT = 21;
constexpr int STR_CHANGE = 41064;
constexpr int STR_STATE = 47375;

} // namespace

BOOL CTLBChartWnd::GetToolInspectValues(const CToolPoint* pAt, CInspectLines& groups)
{
    CStockKey* pKey = GetStockKey();
    const std::shared_ptr<CTADataSeries> pMain = m_pTLBObj->GetMainDataSet();
    const MUHistData* pBlocks = pMain ? pMain->GetBars() : NULL;
    // The chart object's records are the blocks, one a line, from line 0 on.
    const int nLines = pMain ? std::min(m_pTLBObj->GetLineCount(), pMain->GetLength()) : 0;
    if (pKey == NULL || pBlocks == NULL || nLines <= 0)
        return FALSE;
    int nDate = -1;
    int nTime = 0;
    CToolMgr* pMgr = GetToolMgr();
    const std::shared_ptr<CTool> pTool = pMgr != NULL ? pMgr->GetCurrentTool() : nullptr;
    if (pAt != NULL) {
        nDate = pAt->nDate;
        nTime = pAt->nTime;
    } else if (const auto* pInspector = dynamic_cast<const CInspectorTool*>(pTool.get())) {
        nDate = pInspector->GetInspectedDate();
        nTime = pInspector->GetInspectedIndex();
    }
    const int nLine = nDate >= 0
        ? CTAObj::FindBarIndex(m_pTLBObj->GetFrequency(pKey), nDate, nTime, pBlocks, nLines)
        : nLines - 1;
    if (nLine < 0)
        return FALSE;
    const TLBLine& line = m_pTLBObj->GetLines()[static_cast<size_t>(nLine)];
    MUHistData bar = {};
    bar.lDate = line.nEndTradeDate >= 1 ? line.nEndTradeDate : line.nEndDate;
    bar.lTime = line.nEndTime;
    bar.lOpen = line.lOpen;
    bar.lHigh = line.lHigh;
    bar.lLow = line.lLow;
    bar.lClose = line.lClose;
    bar.dVolume = line.dVolume;
    CColorSet* pColors = GetChartColorSet();
    const COLORREF crText = pColors != NULL ? pColors->GetColor(COLOR_TEXT) : RGB(255, 255, 255);
    groups.assign(1, {});
    std::vector<CInspectItem>& rows = groups.front();
    for (const auto& [strLabel, strValue] : PanelValues(*m_pTLBObj, pKey, bar))
        rows.push_back({strLabel, strValue, crText, CString()});
    CString strChange = "--";
    const int nPrevClose = nLine > 0 ? m_pTLBObj->GetLines()[static_cast<size_t>(nLine - 1)].lClose : 0;
    if (nPrevClose > 0 && line.lClose > 0)
        pKey->GetPriceChangeString(line.lClose - nPrevClose, strChange);
    rows.push_back({CStrUtil::LoadResourceString(STR_CHANGE), strChange, crText, CString()});
    rows.push_back({CStrUtil::LoadResourceString(STR_STATE), m_pTLBObj->GetLineStateText(nLine),
        m_pTLBObj->GetLineColor(nLine), CString()});
    return TRUE;
}
