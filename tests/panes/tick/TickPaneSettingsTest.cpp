/*
 * Applies edited settings to an open tick pane, as its settings sheet would, and checks the work
 * this sets off. A test copies the pane's settings, changes the copy and hands both to
 * ApplyTickModeData, which merges the copy into the pane's own. Counters for relayouts and for the
 * board's font changes tell the costly work from a plain change of value. Further tests cover
 * rotation, watch lists, a refused symbol and the temporary single layout.
 */
#include "panes/tick/TickPaneWnd.h"

#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A pane counting its relayouts.
class CSettingsTickPane : public CTestTickPane {
public:
    void DrawLayout(CDC* pDC, int nLayout) override
    {
        ++m_nLayouts;
        CTestTickPane::DrawLayout(pDC, nLayout);
    }
    int m_nLayouts = 0;
};

class TickPaneSettingsTest : public CTickPaneHubDesktop {
protected:
};

} // namespace

// One setting changed in the sheet's copy: what the merge sets off.
TEST_F(TickPaneSettingsTest, EachChangedSettingSetsOffItsOwnWork)
{
    struct Case {
        const char* pszWhat;
        std::function<void(CTickModeData&)> change;
        BOOL bRelayout;
        int nBoardFonts;
    };
    // The two-setting row guards against one change hiding another: the scale alone needs no
    // relayout, but together with a new font size the relayout and the font change must still
    // happen.
    const Case kCases[] = {
        {"ShowSymbolID", [](CTickModeData& d) { d.SetShowSymbolID(!d.GetShowSymbolID()); }, FALSE, 0},
        {"ShowTitle", [](CTickModeData& d) { d.SetShowTitle(!d.GetShowTitle()); }, TRUE, 0},
        {"FontSize", [](CTickModeData& d) { d.SetFontSize(d.GetFontSize() + 2); }, TRUE, 1},
        {"FontSize and YScale",
            [](CTickModeData& d) {
                d.SetFontSize(d.GetFontSize() + 2);
                d.SetYScale(3);
            },
            TRUE, 1},
        {"YScale", [](CTickModeData& d) { d.SetYScale(3); }, FALSE, 0},
        {"Percent under scale 1", [](CTickModeData& d) { d.SetPercent(9); }, FALSE, 0},
    };
    for (const Case& c : kCases) {
        // The merge writes into the pane's settings, so a pane used twice would carry one case's
        // change into the next.
        auto* pPane = Open<CSettingsTickPane>("2330.TW", 4);
        ASSERT_NE(pPane, nullptr);
        CTickModeData edited(pPane->m_data);
        c.change(edited);
        // Opening the pane has already laid it out, so the counters are cleared just before the
        // merge.
        pPane->m_nLayouts = 0;
        pPane->GetBoard()->m_nFontChanges = 0;
        EXPECT_TRUE(pPane->ApplyTickModeData(&pPane->m_data, &edited));
        // Relayouts are checked only as some or none, whereas the board's font must change exactly
        // as often as the case says.
        EXPECT_EQ(pPane->m_nLayouts > 0, c.bRelayout) << c.pszWhat;
        EXPECT_EQ(pPane->GetBoard()->m_nFontChanges, c.nBoardFonts) << c.pszWhat;
        EXPECT_EQ(pPane->m_data.GetShowSymbolID(), edited.GetShowSymbolID()) << c.pszWhat;
        EXPECT_EQ(pPane->m_data.GetFontSize(), edited.GetFontSize()) << c.pszWhat;
        EXPECT_EQ(pPane->m_data.GetYScale(), edited.GetYScale()) << c.pszWhat;
        EXPECT_EQ(pPane->m_data.GetPercent(), edited.GetPercent()) << c.pszWhat;
        pPane->DestroyWindow();
        // The fixture still points to the destroyed pane, so the pointer is cleared before the
        // next case opens another.
        m_pPane = nullptr;
    }
}

TEST_F(TickPaneSettingsTest, RotationTheWatchListAndARefusedSymbol)
{
    auto* pPane = Open<CSettingsTickPane>("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    // Kind rotation starts with the merge.
    CTickModeData rotate(pPane->m_data);
    rotate.SetRotate(TRUE);
    pPane->ApplyTickModeData(&pPane->m_data, &rotate);
    EXPECT_TRUE(pPane->IsRotatingKinds());

    // A new watch list is loaded; the same one again changes nothing.
    CTickModeData listed(pPane->m_data);
    listed.SetListID(CListID(5, "2330.TW,2317.TW"));
    pPane->ApplyTickModeData(&pPane->m_data, &listed);
    CObject* pList = pPane->GetActiveSymbolList();
    ASSERT_NE(pList, nullptr);
    CTickModeData same(pPane->m_data);
    pPane->ApplyTickModeData(&pPane->m_data, &same);
    // The same pointer shows that the list was kept and not loaded again.
    EXPECT_EQ(pPane->GetActiveSymbolList(), pList);

    // A symbol the settings refuse leaves the pane on its own.
    CTickModeData other(pPane->m_data);
    // The copy is asked to take an unknown symbol. After the merge both the settings and the
    // loaded key must still name the old one.
    other.CheckSymbol("NOSUCH.TW", TRUE, FALSE);
    pPane->ApplyTickModeData(&pPane->m_data, &other);
    CString strSymbol;
    pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, "2330.TW");
    CString strShown;
    pPane->GetStockKey()->GetID(strShown, 0);
    EXPECT_EQ(strShown, "2330.TW");
}

// The sheet opened while Ctrl+Up shows the single window: OK goes back to
// the saved layout and keeps it.
TEST_F(TickPaneSettingsTest, TheSheetUnderTheSingleLayoutReturnsToTheSavedOne)
{
    auto* pPane = Open<CSettingsTickPane>("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->ToggleSingleLayout();
    ASSERT_EQ(pPane->m_data.GetCurrentLayout(), 1);
    // The copy is taken while the single layout is in force, so it carries the override too. The
    // merge must clear that and not save layout 1 over the saved 4.
    CTickModeData edited(pPane->m_data);
    pPane->ApplyTickModeData(&pPane->m_data, &edited);
    EXPECT_EQ(pPane->m_data.GetLayoutOverride(), 0);
    EXPECT_EQ(pPane->m_data.GetCurrentLayout(), 4);
    EXPECT_EQ(pPane->m_data.GetLayout(), 4);
}
