/*
 * Checks how font pages in a wizard treat a stored face or size that their lists do not hold, both
 * in what they show and in what finishing writes back. The fixture swaps the font manager's shared
 * table of installed faces for a few known ones and puts the saved entries back afterwards. A
 * table of pages is crossed with a table of cases: each round starts the wizard, plants face and
 * size in the mode's copy, reloads the pages, walks to the last one, reads the lists and finishes.
 * The copy is then compared with the expected values.
 */
#include "panes/AdvModeData.h"
#include "panes/BarModeData.h"
#include "panes/level2/BidAskModeData.h"

#include "base/TextUtil.h"
#include "base/FontMgr2.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The font pages of the index bar, the advance/decline chart and the
// bid/ask pane, over three installed faces: the default text face, the
// digit face of string 36022 and "Noto Sans CJK TC".
class ModeFontPageTest : public CWizardSheetFixture {
protected:
    void SetUp() override
    {
        CWizardSheetFixture::SetUp();
        // This is a reference to the font manager's own map, so the edits below change what it
        // reports as installed until TearDown undoes them.
        CMapStringToString& faces = GetFontMgr2()->GetInstalledFaces();
        for (POSITION pos = faces.GetStartPosition(); pos != NULL;) {
            CString strKey, strFace;
            faces.GetNextAssoc(pos, strKey, strFace);
            m_savedFaces.emplace_back(strKey, strFace);
        }
        // The entries have to be copied out before this, since TearDown has no other source to
        // restore them from.
        faces.RemoveAll();
        // Each face is stored under its own name. Should two of the names be equal, the second
        // SetAt overwrites the first and the map just holds fewer entries.
        for (const CString& strFace : {GetFontMgr2()->GetDefaultFace(), LoadResString(36022), CString("Noto Sans CJK TC")})
            faces.SetAt(strFace, strFace);
    }
    void TearDown() override
    {
        CMapStringToString& faces = GetFontMgr2()->GetInstalledFaces();
        faces.RemoveAll();
        for (const auto& [strKey, strFace] : m_savedFaces)
            faces.SetAt(strKey, strFace);
        CWizardSheetFixture::TearDown();
    }
    // Gives the text of the selected list entry, or an empty string when nothing is selected,
    // because CB_GETCURSEL then returns -1 and the buffer stays zeroed.
    CString Shown(int nID) const
    {
        HWND hCombo = ::GetDlgItem(Page(), nID);
        const int nItem = static_cast<int>(::SendMessage(hCombo, CB_GETCURSEL, 0, 0));
        char szText[128] = {};
        if (nItem >= 0)
            ::SendMessage(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(szText));
        return szText;
    }

    std::vector<std::pair<CString, CString>> m_savedFaces;
};

} // namespace

// An empty face and one no longer installed show and save the fallback; a
// face that only begins an installed one shows that one and stays itself;
// a size the list lacks shows the first entry and stays.
TEST_F(ModeFontPageTest, EachModesFontPageFallsBackAsTheFacesAllow)
{
    // With an empty default face, the fallback could not be told from the empty face that some
    // cases plant.
    ASSERT_FALSE(GetFontMgr2()->GetDefaultFace().IsEmpty());
    const CString strText = GetFontMgr2()->GetDefaultFace();
    const CString strDigit = LoadResString(36022);
    // nIndex counts from 0 while GetModeData counts from 1, so index 6 is mode 7. nSize, nText,
    // nDigit and nTitle are control ids, and 1244 is the digit list on two of the pages but the
    // size list on the third. pShowTitle casts to the concrete type to reach its getter.
    struct FontPage {
        int nIndex;
        int nLastPage;
        int nSize;
        int nText;
        int nDigit;
        int nTitle;
        int (*pShowTitle)(CModeData*);
    } const pages[] = {
        {1, 2, 1243, 1242, 1244, 1182, [](CModeData* p) { return dynamic_cast<CBarModeData*>(p)->GetShowTitle(); }},
        {2, 2, 1243, 1242, 1244, 1182, [](CModeData* p) { return dynamic_cast<CAdvModeData*>(p)->GetShowTitle(); }},
        {6, 4, 1244, 1245, 1246, 1184, [](CModeData* p) { return dynamic_cast<CBidAskModeData*>(p)->GetShowTitle(); }},
    };
    // A nSizeShown of -1 asks only for a selection beyond the first entry; 0 or more asks for
    // exactly that entry.
    struct Case {
        const char* pszFace;
        int nSize;
        CString strTextShown;
        CString strDigitShown;
        CString strTextSaved;
        CString strDigitSaved;
        int nSizeShown;
    } const cases[] = {
        {"", 12, strText, strDigit, strText, strDigit, -1},
        {"Gone Face", 12, strText, strDigit, strText, strDigit, -1},
        {"Noto Sans", 12, "Noto Sans CJK TC", "Noto Sans CJK TC", "Noto Sans", "Noto Sans", -1},
        {"", 99, strText, strDigit, strText, strDigit, 0},
    };
    for (const FontPage& p : pages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << p.nIndex + 1 << ", face '" << c.pszFace << "', size " << c.nSize);
            StartOn(p.nIndex, true);
            CModeData* pCopy = m_pSheet->GetModeData(p.nIndex + 1);
            pCopy->SetTextFontFace(c.pszFace);
            pCopy->SetDigitFontFace(c.pszFace);
            pCopy->SetFontSize(c.nSize);
            // The copy was changed after the wizard was started, so its pages are loaded again to
            // work from the planted values.
            for (CModePropertyPage* pPage : m_pPage->GetModePages(p.nIndex))
                m_pSheet->LoadPage(pPage);
            CString strTextShown, strDigitShown;
            // -2 differs from the -1 of an empty selection, so a callback that never read the list
            // can be told apart.
            int nSizeShown = -2;
            bool bNextShown = true;
            const INT_PTR nResult = Run([&](HWND) {
                Step(p.nLastPage);
                strTextShown = Shown(p.nText);
                strDigitShown = Shown(p.nDigit);
                nSizeShown = static_cast<int>(::SendMessage(::GetDlgItem(Page(), p.nSize), CB_GETCURSEL, 0, 0));
                bNextShown = Visible(ID_WIZNEXT);
                // The title box is cleared as a witness: GetShowTitle giving 0 at the end shows
                // that Finish stored this page too.
                SetButton(p.nTitle, false);
                Press(ID_WIZFINISH);
            });
            EXPECT_EQ(nResult, ID_WIZFINISH);
            EXPECT_FALSE(bNextShown) << "the mode's last page";
            EXPECT_EQ(strTextShown, c.strTextShown);
            EXPECT_EQ(strDigitShown, c.strDigitShown);
            if (c.nSizeShown >= 0) {
                EXPECT_EQ(nSizeShown, c.nSizeShown);
            } else {
                EXPECT_GT(nSizeShown, 0);
            }
            // The prefix case differs from the others here: "Noto Sans" shows as "Noto Sans CJK
            // TC" but is saved unchanged, while "Gone Face" is replaced by the fallback. Size 99
            // shows entry 0 and is still 99 in the copy.
            EXPECT_EQ(pCopy->GetTextFontFace(), c.strTextSaved);
            EXPECT_EQ(pCopy->GetDigitFontFace(), c.strDigitSaved);
            EXPECT_EQ(pCopy->GetFontSize(), c.nSize);
            EXPECT_EQ(p.pShowTitle(pCopy), 0);
        }
    }
}
