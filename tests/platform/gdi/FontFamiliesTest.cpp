/*
 * Checks EnumFontFamiliesEx, which reports font families to a callback. Enumerate hands a vector
 * through LPARAM to Collect, which checks each entry and appends it, and StopAtOnce counts its
 * calls the same way before ending the enumeration. An empty face name asks for all families, a
 * given one for its own family alone.
 */
#include "platform/gdi/FontFamilies.h"
#include "platform/gdi/GuiApplication.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct CFound {
    std::string strFace;
    DWORD dwType;
};

int CALLBACK Collect(const LOGFONT* pFont, const TEXTMETRIC* pMetrics, DWORD dwType, LPARAM lParam)
{
    EXPECT_EQ(pFont->lfCharSet, pMetrics->tmCharSet);
    // The TrueType bit in the metrics and the type argument must tell the same story.
    EXPECT_EQ((pMetrics->tmPitchAndFamily & TMPF_TRUETYPE) != 0, dwType == TRUETYPE_FONTTYPE);
    reinterpret_cast<std::vector<CFound>*>(lParam)->push_back({pFont->lfFaceName, dwType});
    return 1;
}

int CALLBACK StopAtOnce(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return 0;
}

std::vector<CFound> Enumerate(const char* pszFace)
{
    LOGFONT lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and its last byte is never written, so a longer name is cut but
    // stays terminated.
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    std::vector<CFound> found;
    // The result is the callback's last value; 1 is also expected when no family matches and
    // Collect does not run, as for "No Such Face".
    EXPECT_EQ(EnumFontFamiliesEx(NULL, &lf, Collect, reinterpret_cast<LPARAM>(&found), 0), 1);
    return found;
}

} // namespace

TEST(FontFamilies, EveryFamilyOnceWithTheWindowsFacesTheProgramNames)
{
    const std::vector<CFound> all = Enumerate("");
    std::map<std::string, DWORD> types;
    for (const CFound& found : all) {
        // Names are folded to lower case, so emplace also fails for two entries that differ only
        // in case.
        EXPECT_TRUE(types.emplace(QString::fromStdString(found.strFace).toLower().toStdString(), found.dwType).second)
            << found.strFace;
        EXPECT_FALSE(found.strFace.empty());
        EXPECT_NE(found.strFace[0], '@');
    }
    const struct {
        const char* pszFace;
        int nType;
    } expected[] = {{"新細明體", TRUETYPE_FONTTYPE}, {"arial", TRUETYPE_FONTTYPE}, {"system", RASTER_FONTTYPE}};
    for (const auto& face : expected) {
        ASSERT_TRUE(types.count(face.pszFace) != 0) << face.pszFace;
        EXPECT_EQ(types[face.pszFace], static_cast<DWORD>(face.nType)) << face.pszFace;
    }
    EXPECT_EQ(types.count("ms shell dlg"), 0u);

    // The machine's own families, as far as a LOGFONT can name them.
    ZulEnsureGuiApplication();
    for (const QString& family : QFontDatabase::families()) {
        // The size is in UTF-8 bytes, and a name needs one byte more for its terminator.
        if (!QFontDatabase::isPrivateFamily(family) && family.toUtf8().size() < LF_FACESIZE) {
            EXPECT_EQ(types.count(family.toLower().toStdString()), 1u) << family.toStdString();
        }
    }
}

TEST(FontFamilies, ANamedFaceGivesOnlyItsFamilyAndTheCallbackCanStop)
{
    const std::vector<CFound> arial = Enumerate("ARIAL");
    ASSERT_EQ(arial.size(), 1u);
    EXPECT_EQ(arial[0].strFace, "Arial");
    EXPECT_TRUE(Enumerate("No Such Face").empty());

    LOGFONT lf = {};
    int nCalls = 0;
    // The 0 from StopAtOnce must come back as the result, after a single call.
    EXPECT_EQ(EnumFontFamiliesEx(NULL, &lf, StopAtOnce, reinterpret_cast<LPARAM>(&nCalls), 0), 0);
    EXPECT_EQ(nCalls, 1);
}
