/*
 * Checks the font manager, the fonts it hands out and the settings that hold on to them. A face,
 * size and weight make a key, and the manager keeps the fonts by key in a cache of limited length.
 * A font's reference count tells the cache whether someone still holds it. GetFontMgr2 returns one
 * manager shared by the tests, so those that depend on the cache's content clear it first.
 */
#include "base/FontMgr2.h"

#include "platform/gdi/FontFamilies.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class FontMgr2Test : public CHeadlessDesktop {};

// Counts TrueType families through the pointer in lParam. Faces starting with '@' are the variants
// for vertical writing and are left out, as the manager leaves them out. Returning 1 keeps the
// enumeration going.
int CALLBACK CountTrueType(const LOGFONT* pFont, const TEXTMETRIC*, DWORD dwType, LPARAM lParam)
{
    if (dwType == TRUETYPE_FONTTYPE && pFont->lfFaceName[0] != '@')
        ++*reinterpret_cast<int*>(lParam);
    return 1;
}

} // namespace

TEST_F(FontMgr2Test, TheInstalledFacesAreTheMachinesTrueTypeFamiliesAndTheManagersOwn)
{
    CFontMgr2 mgr;
    mgr.Init();
    // This face is not installed, so it accounts for the one entry beyond the machine's own.
    mgr.SetTextFace("Zul Settings Face");
    mgr.SetDigitFace("@Vertical Face");
    CMapStringToString& faces = mgr.GetInstalledFaces();

    LOGFONT lf = {};
    // With this character set and an empty face name, the enumeration reports each family name
    // once.
    lf.lfCharSet = DEFAULT_CHARSET;
    int nTrueType = 0;
    ::EnumFontFamiliesEx(NULL, &lf, CountTrueType, reinterpret_cast<LPARAM>(&nTrueType), 0);
    EXPECT_GT(nTrueType, 0);
    CString strFace;
    EXPECT_TRUE(faces.Lookup("Zul Settings Face", strFace));
    EXPECT_FALSE(faces.Lookup("@Vertical Face", strFace));
    EXPECT_FALSE(faces.Lookup("System", strFace));
    EXPECT_TRUE(faces.Lookup("Arial", strFace));
    EXPECT_TRUE(faces.Lookup(mgr.GetDefaultFace(), strFace));
    // The manager's own faces beyond the machine's: the settings face alone here.
    EXPECT_EQ(faces.GetCount(), nTrueType + 1);
}

TEST_F(FontMgr2Test, SizesStepAlongTheTable)
{
    const struct {
        int size;
        int steps;
        // Steps past either end stop at the last size: 30 and three steps up gives 32, and 11 and
        // five down gives 10. A size that is not in the table, such as 17, gives 0.
        int stepped;
    } steps[] = {{30, 3, 32}, {11, -5, 10}, {16, 1, 18}, {17, 1, 0}, {0, 1, 0}, {-4, -1, 0}};
    for (const auto& c : steps)
        EXPECT_EQ(GetFontMgr2()->StepFontSize(c.size, c.steps), c.stepped) << c.size << " by " << c.steps;
    const struct {
        int size;
        BOOL up;
        // Unlike StepFontSize, this one gives 0 at the ends of the table, which is how
        // CanStepFontSize knows that no step is left.
        int next;
    } neighbours[] = {{32, TRUE, 0}, {10, FALSE, 0}, {10, TRUE, 11}, {18, FALSE, 16}, {17, TRUE, 0}};
    for (const auto& c : neighbours) {
        EXPECT_EQ(GetFontMgr2()->NextFontSize(c.size, c.up), c.next) << c.size;
        EXPECT_EQ(GetFontMgr2()->CanStepFontSize(c.size, c.up), c.next != 0) << c.size;
    }
}

TEST_F(FontMgr2Test, TheTypeAndSizeChooseFaceAndWeight)
{
    CFontMgr2& mgr = *GetFontMgr2();
    mgr.ClearCache();
    mgr.SetTextFace("Zul Text");
    mgr.SetDigitFace("Zul Digits");
    const struct {
        int type;
        int size;
        // A key is face, size and 1 for bold. Type 0 is normal at 16 and bold at 18, while types 1
        // and 2 use the digit face in bold even at 10. The null key marks size 0, which stands for
        // the screen font size.
        const char* key;
    } cases[] = {
        {0, 16, "Zul Text,16,0"},
        {0, 18, "Zul Text,18,1"},
        {1, 10, "Zul Digits,10,1"},
        {2, 10, "Zul Digits,10,1"},
        {5, 16, "Zul Text,16,0"},
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        CFontRef* pFont = nullptr;
        ASSERT_TRUE(mgr.GetTypedFontRef(c.type, c.size, &pFont)) << c.type;
        CString strKey;
        strKey.Format("Zul Text,%d,0", GetFontMgr2()->GetScreenFontSize());
        EXPECT_EQ(pFont->GetKey(), c.key != nullptr ? CString(c.key) : strKey) << c.type << "/" << c.size;
        LOGFONT lf = {};
        ASSERT_NE(pFont->GetFont()->GetLogFont(&lf), 0);
        EXPECT_EQ(lf.lfWeight, pFont->GetKey().Right(1) == "1" ? FW_BOLD : FW_NORMAL);
    }
    CFontRef* pFont = nullptr;
    // An empty face, a size of 0 and a missing output pointer are refused.
    EXPECT_FALSE(mgr.GetFontRefByFace("", 12, FALSE, &pFont));
    EXPECT_FALSE(mgr.GetFontRefByFace("Zul Text", 0, FALSE, &pFont));
    EXPECT_FALSE(mgr.GetTypedFontRef(0, 12, nullptr));

    const CString strLong(std::string(40, 'F').c_str());
    ASSERT_TRUE(mgr.GetFontRefByFace(strLong, 12, FALSE, &pFont));
    LOGFONT lf = {};
    ASSERT_NE(pFont->GetFont()->GetLogFont(&lf), 0);
    // LOGFONT has room for 32 characters including the closing zero, so 31 of the 40 are left.
    EXPECT_EQ(CString(lf.lfFaceName), strLong.Left(31));
    EXPECT_GT(pFont->GetHeight(), 0);
    EXPECT_GT(pFont->GetDigitWidth(), 0);
    EXPECT_GE(pFont->GetWideWidth(), pFont->GetDigitWidth());
    mgr.ClearCache();
}

// Past 50 fonts the oldest unheld one leaves the cache, a held one moves to
// the front instead; a font let go still draws, and asked for again it is
// the same font.
TEST_F(FontMgr2Test, TheCacheLetsGoOfTheOldestUnheldFontWithoutDeletingIt)
{
    CFontMgr2& mgr = *GetFontMgr2();
    mgr.ClearCache();
    // The pointer returned is not counted as a hold: the cache may let the font go until someone
    // calls AddRef.
    auto font = [&mgr](int n) {
        CFontRef* pFont = nullptr;
        CString strFace;
        strFace.Format("Face %d", n);
        EXPECT_TRUE(mgr.GetFontRefByFace(strFace, 12, FALSE, &pFont));
        return pFont;
    };
    CFontRef* pOldest = font(0);
    CFontRef* pSecond = font(1);
    for (int i = 2; i < 50; ++i)
        font(i);
    ASSERT_EQ(mgr.GetCacheSize(), 50);
    // This hold is what keeps font 0 in the cache when it becomes the oldest.
    pOldest->AddRef();
    // Font 50 is the 51st entry. The oldest, font 0, is held and moves to the front, so nothing
    // leaves this time.
    font(50);
    EXPECT_EQ(mgr.GetCacheSize(), 51) << "the held oldest font stays";
    // Now font 1 is the oldest and unheld; it leaves as font 51 comes in, and the count stays at
    // 51.
    font(51);
    EXPECT_EQ(mgr.GetCacheSize(), 51) << "the next one goes: the second font, now the tail";
    const CSize size = pSecond->CalcTextSize(nullptr, "123");
    EXPECT_GT(size.cx, 0) << "a font let go still measures and draws";
    EXPECT_EQ(font(1), pSecond);
    EXPECT_EQ(font(0), pOldest);
    pOldest->Release();
    mgr.ClearCache();
    EXPECT_EQ(mgr.GetCacheSize(), 0);
}

TEST_F(FontMgr2Test, TheTextCacheSkipsEmptyTextsAndStartsOverPastItsLimit)
{
    CFontRef* pFont = nullptr;
    ASSERT_TRUE(GetFontMgr2()->GetTypedFontRef(0, 14, &pFont));
    EXPECT_EQ(pFont->CalcTextSizeCached(nullptr, ""), CSize(0, 0));
    EXPECT_EQ(pFont->GetCachedTextCount(), 0);
    const CSize size = pFont->CalcTextSizeCached(nullptr, "9999");
    EXPECT_EQ(size, pFont->CalcTextSize(nullptr, "9999"));
    // Stops at 3501 entries: "9999" from above and the numbers 0 to 3499.
    for (int i = 0; pFont->GetCachedTextCount() <= 3500; ++i) {
        CString str;
        str.Format("%d", i);
        pFont->CalcTextSizeCached(nullptr, str);
    }
    pFont->CalcTextSizeCached(nullptr, "new");
    // The first new text past the limit empties the cache and is then its only entry.
    EXPECT_EQ(pFont->GetCachedTextCount(), 1);
    GetFontMgr2()->ClearCache();
}

TEST_F(FontMgr2Test, ASettingHoldsItsFontsInSlotsAndSteps)
{
    GetFontMgr2()->ClearCache();
    {
        CFontSetting setting;
        setting.SetFontSize(16);
        CFontRef* pText = setting.GetFont(0, FALSE);
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(setting.GetFont(0, FALSE), pText);
        // The setting takes one reference when it first fetches a font; asking again answers from
        // its slot and adds none.
        EXPECT_EQ(pText->GetRefCount(), 1);
        CFontRef* pLarger = setting.GetLargerFont(2, 1, FALSE);
        ASSERT_NE(pLarger, nullptr);
        // Two steps up from 16 go over 18 to 20, and type 1 is bold.
        EXPECT_EQ(pLarger->GetKey().Right(5), ",20,1");
        {
            // A copy takes its own reference and gives it back when it is destroyed.
            CFontSetting copy(setting);
            EXPECT_EQ(pText->GetRefCount(), 2);
        }
        EXPECT_EQ(pText->GetRefCount(), 1);

        // 17 is not in the table, so there is no neighbour to step to, and a refused step leaves
        // the size alone.
        setting.SetFontSize(17);
        EXPECT_FALSE(setting.CanEnlargeFont());
        EXPECT_FALSE(setting.CanShrinkFont());
        EXPECT_FALSE(setting.EnlargeFont());
        EXPECT_EQ(setting.GetFontSize(), 17);
        CFontRef* pScreen = nullptr;
        ASSERT_TRUE(GetFontMgr2()->GetTypedFontRef(0, GetFontMgr2()->GetScreenFontSize(), &pScreen));
        // When no larger size can be found, the font of the screen size is used instead.
        EXPECT_EQ(setting.GetLargerFont(1, 0, FALSE), pScreen);

        // This font is not in the manager's cache, so the caller has to delete it.
        std::unique_ptr<CFontRef> pOwn(setting.GetSmallerFontUncached(1, 0, FALSE));
        ASSERT_NE(pOwn, nullptr);
        EXPECT_NE(pOwn.get(), pScreen) << "an uncached font is the caller's own";
        // The fonts go at exit while settings still hold them.
        GetFontMgr2()->ClearCache();
    }
    // Getting here is the check: the setting has released its fonts after the cache was cleared.
    SUCCEED();
}
