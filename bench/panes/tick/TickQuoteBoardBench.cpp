// The quote board's share of the tick road: another symbol's trade and its
// own trade handed to the board without painting, and a whole board drawn
// into the pane's buffer for TSE.TW (display type 3) and 2330.TW (type 4),
// against the floor of the same captions and values written with plain
// DrawText into the same buffer.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickQuoteTexts.h"
#include "panes/tick/TickQuoteWnd.h"

#include "tests/panes/tick/BoardTestPane.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kWidth = 340;
const int kHeight = 320;

// One text of the floor: where the board put it and in which font.
struct CPlainText {
    CRect rc;
    CString strText;
    int nFont;
    UINT nFormat;
};

class CBenchBoard : public CTickQuoteWnd {
public:
    void ClearHits() { m_arrFieldArea.clear(); }
    // The captions of the laid-out cells and the values the last paint drew.
    std::vector<CPlainText> CollectTexts()
    {
        std::vector<CPlainText> texts;
        CStockKey* pKey = GetStockKey();
        int nType = 0;
        GetQDTType(pKey, &nType);
        auto captions = [&](const CTickQuoteCells::CCell* pCells, int nCount, const int* pFields) {
            for (int i = 0; i < nCount; ++i)
                texts.push_back({pCells[i].rcTitle, GetFieldTitle(pFields[i]), 0, DT_SINGLELINE | DT_VCENTER});
        };
        if (nType == 3) {
            const int nRow = GetTemplateRow(pKey);
            captions(m_cells.m_aUpperCell, m_aQDTCount[nRow][0], m_aQDTField[nRow]);
            captions(m_cells.m_aLowerCell, m_aQDTCount[nRow][1], m_aQDTField[nRow] + QDT_LOWER_FIRST);
        } else {
            int nCount = 0;
            const int* pFields = GetTemplate4Fields(pKey->GetSymbolType(), &nCount);
            captions(m_cells.m_aUpperCell, nCount, pFields);
        }
        for (const auto& [rc, nField] : m_arrFieldArea) {
            CString strText;
            FormatFieldValue(nField, strText);
            texts.push_back({rc, strText, 1, DT_RIGHT | DT_SINGLELINE | DT_VCENTER});
        }
        return texts;
    }
};

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

ZNSymbolNotify TradeRecord(const char* pszCode)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = MU_TICKLIST_TRADES;
    return record;
}

const char* SymbolOf(const benchmark::State& state)
{
    return state.range(0) == 3 ? "TSE.TW" : "2330.TW";
}

CBenchBoard* BoardOrSkip(benchmark::State& state, const char* pszSymbol)
{
    if (!Program().m_bReady) {
        state.SkipWithError("the main window or the market did not start");
        return nullptr;
    }
    CBenchBoard* pBoard = Program().OpenSubWindow<CBenchBoard>(pszSymbol, kWidth, kHeight);
    if (pBoard == nullptr)
        state.SkipWithError("the board was not made");
    return pBoard;
}

// Another symbol's trade, or the board's own: the newest minute counted
// again, the ratio values reloaded and the board invalidated; nothing is
// painted.
void BM_BoardTick(benchmark::State& state)
{
    CBenchBoard* pBoard = BoardOrSkip(state, "2330.TW");
    if (pBoard == nullptr)
        return;
    ZNSymbolNotify record = TradeRecord(state.range(0) != 0 ? "2330.TW" : "2317.TW");
    for (auto _ : state)
        pBoard->OnZNDataNotify(ZNS_SymbolTick, &record, FALSE);
    PumpPending();
}
BENCHMARK(BM_BoardTick)->ArgName("own")->Arg(0)->Arg(1);

void BM_BoardDrawAll(benchmark::State& state)
{
    CBenchBoard* pBoard = BoardOrSkip(state, SymbolOf(state));
    if (pBoard == nullptr)
        return;
    CDC* pDC = pBoard->GetBufferDC(kWidth, kHeight, FALSE);
    const CRect rcBoard(1, 1, kWidth - 1, kHeight - 1);
    for (auto _ : state) {
        pBoard->ClearHits();
        pBoard->DrawAll(pDC, rcBoard, CRect(0, 0, kWidth, kHeight));
    }
    state.counters["texts"] = static_cast<double>(pBoard->CollectTexts().size());
}
BENCHMARK(BM_BoardDrawAll)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// The floor: the same texts in the same places and fonts, one DrawText each.
void BM_PlainDrawTextFloor(benchmark::State& state)
{
    CBenchBoard* pBoard = BoardOrSkip(state, SymbolOf(state));
    if (pBoard == nullptr)
        return;
    CDC* pDC = pBoard->GetBufferDC(kWidth, kHeight, FALSE);
    pBoard->ClearHits();
    pBoard->DrawAll(pDC, CRect(1, 1, kWidth - 1, kHeight - 1), CRect(0, 0, kWidth, kHeight));
    const std::vector<CPlainText> texts = pBoard->CollectTexts();
    CFont* fonts[2] = {pBoard->GetModeData()->GetFont(0), pBoard->GetModeData()->GetFont(1)};
    for (auto _ : state) {
        for (const CPlainText& text : texts) {
            CRect rc = text.rc;
            CFont* pOld = pDC->SelectObject(fonts[text.nFont]);
            pDC->SetTextColor(RGB(255, 255, 255));
            pDC->DrawText(text.strText, &rc, text.nFormat);
            pDC->SelectObject(pOld);
        }
    }
    state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_PlainDrawTextFloor)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
