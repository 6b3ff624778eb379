/*
 * Checks the face list of CFontMgr2 against the TrueType families that Windows itself enumerates,
 * plus a face set by the user of the manager.
 */
#include "app/util/FontMgr2.h"

#include "platform/gdi/FontFamilies.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class FontMgr2Test : public CHeadlessDesktop {};

// Counts TrueType families through the pointer in lParam, leaving out names with @, which mark
// vertical variants. Returning 1 keeps the enumeration going.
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
    mgr.SetTextFace("Zul Settings Face");
    mgr.SetDigitFace("@Vertical Face");
    CMapStringToString& faces = mgr.GetInstalledFaces();

    LOGFONT lf = {};
    // With this character set and an empty face name, the enumeration covers all families.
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
