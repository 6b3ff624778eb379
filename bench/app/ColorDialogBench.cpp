// A 300-row colour group shown in the colour dialog's list, beside inserting
// 300 rows of seven plain items into the same list.
#include "base/ColorRowsDlg.h"
#include "base/SymbolColorDlg.h"

#include "platform/mfc.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

const int kRows = 300;

// Gives the timed loop a public way to ShowLines, passing row indices.
class CBenchColorDlg : public CSymbolColorDlg {
public:
    explicit CBenchColorDlg(CWnd* pParent) : CSymbolColorDlg(pParent, nullptr) {}
    void Show(const std::vector<int>& rows) { ShowLines(rows); }
};

struct CDialogFixture {
    CDialogFixture()
    {
        m_hPack = ::LoadLibrary("muVersion");
        // Set before the dialog is created, so that its template is looked up in this module.
        AfxSetResourceHandle(m_hPack);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        std::vector<ColorRow> rows(kRows);
        for (int i = 0; i < kRows; ++i) {
            rows[static_cast<size_t>(i)].strName.Format("欄位 %d", i);
            rows[static_cast<size_t>(i)].dwID = static_cast<DWORD>(i);
            // Red follows the row number and wraps at 256, so row 256 has the colours of row 0.
            for (DWORD& clr : rows[static_cast<size_t>(i)].colors)
                clr = RGB(i % 256, 64, 128);
        }
        m_pDlg = new CBenchColorDlg(&m_parent);
        m_pDlg->SetRows(kRows, rows.data());
        m_pDlg->Create(358, &m_parent);
        m_lines.resize(kRows);
        // Indices 0 to 299, so the group shown holds all the rows.
        std::iota(m_lines.begin(), m_lines.end(), 0);
    }
    HMODULE m_hPack = nullptr;
    CWnd m_parent;
    CBenchColorDlg* m_pDlg = nullptr;
    std::vector<int> m_lines;
};

CDialogFixture& Fixture()
{
    // Built on the first call and shared by both benchmarks, which fetch it before their loops, so
    // its set-up is not timed.
    static CDialogFixture s_fixture;
    return s_fixture;
}

void BM_ColorGroupShown(benchmark::State& state)
{
    CDialogFixture& fixture = Fixture();
    if (fixture.m_pDlg->GetSafeHwnd() == NULL) {
        state.SkipWithError("no dialog");
        return;
    }
    for (auto _ : state)
        fixture.m_pDlg->Show(fixture.m_lines);
    // Checked after the loop, outside the timing: a run that did not leave all 300 rows in the
    // list is reported as an error.
    if (fixture.m_pDlg->GetList().GetItemCount() != kRows)
        state.SkipWithError("rows missing");
}
BENCHMARK(BM_ColorGroupShown)->Unit(benchmark::kMillisecond);

void BM_PlainItemsFloor(benchmark::State& state)
{
    CDialogFixture& fixture = Fixture();
    CListCtrl& list = fixture.m_pDlg->GetList();
    for (auto _ : state) {
        // Emptied on each pass, or the list would grow by 300 rows every time; the deletion is
        // part of the measured time.
        list.DeleteAllItems();
        for (int i = 0; i < kRows; ++i) {
            const int nItem = list.InsertItem(i, "欄位");
            // The item's own text is column 0, so six more make seven: 300 inserts and 1800 text
            // calls a pass.
            for (int c = 1; c < 7; ++c)
                list.SetItemText(nItem, c, "16711680");
        }
    }
}
BENCHMARK(BM_PlainItemsFloor)->Unit(benchmark::kMillisecond);

} // namespace
