/*
 * Checks how the news bar's settings survive storage and comparison. They go through mode XML and
 * through the registry, and both ways are held against the same defaults and row limits.
 * Validation and the filter comparison are tested on plain objects. The registry test runs on a
 * temporary home folder, so nothing is read from or written to the user's own settings.
 */
#include "panes/news/NewsBarModeData.h"

#include "base/AppRegConfig.h"
#include "base/SysParam.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Turns the codes into standard strings, so that a whole list can be compared and printed by one
// expectation.
std::vector<std::string> Codes(const CStringArray& codes)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        out.emplace_back(static_cast<LPCTSTR>(codes[i]));
    return out;
}

class NewsBarRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The variables must be set before the paths are reset, and the paths reset before the
        // registry is opened, or the configuration would use folders worked out earlier.
        setenv("ZUL_HOME", m_folder.File("home").c_str(), 1);
        setenv("ZUL_SHARE", m_folder.File("share").c_str(), 1);
        ZulResetAppPaths();
        // The qualified name calls the base class's Init, with the root and path given here, even
        // if the derived class has its own.
        ASSERT_TRUE(m_config.CRegConfig::Init(HKEY_CURRENT_USER, "Software\\Zul\\Terminal\\1"));
    }
    // The configuration is closed while its folder is still the current one; then the paths are
    // reset so that later tests do not keep the temporary folder.
    void TearDown() override
    {
        m_config.Close();
        unsetenv("ZUL_HOME");
        unsetenv("ZUL_SHARE");
        ZulResetAppPaths();
    }

    // Declared before the configuration and therefore destroyed after it.
    zultest::CTempFolder m_folder;
    CAppRegConfig m_config;
};

} // namespace

TEST(NewsBarModeData, AttributesComeBackAsTheyWereWritten)
{
    ExpectWrittenBackAsStored<CNewsBarModeData>({
        "<Mode Init=\"1\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" FilterProvider=\"1\" FilterCat=\"1\" "
        "arProvider=\"SIM,CNA,\" arCat=\"A1,\" Rows=\"7\"/>",
        "<Mode Init=\"0\" FilterProvider=\"0\" FilterCat=\"0\" arProvider=\"\" arCat=\"\" Rows=\"3\"/>",
    });
}

TEST(NewsBarModeData, ABareModeTakesTheDefaultsAndABadValueChangesNothing)
{
    // The default font faces come from the system parameters, so they are given known names before
    // anything is loaded.
    GetSysParam()->SetFonts("TextFace", "DigitFace");
    CNewsBarModeData data;
    // Loaded with other values first, so the bare mode that follows has to reset the fields, not
    // merely leave a new object's defaults alone.
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\" FilterProvider=\"1\" arProvider=\"X,\" Rows=\"9\" FontSize=\"20\"/>"));
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\"/>"));
    EXPECT_EQ(data.GetFilterProvider(), 0);
    EXPECT_TRUE(Codes(data.GetProviders()).empty());
    EXPECT_EQ(data.GetRows(), 3);
    EXPECT_EQ(data.GetFontSize(), 0);
    EXPECT_EQ(data.GetTextFontFace(), "TextFace");

    ExpectUnreadableValuesChangeNothing<CNewsBarModeData>(
        "<Mode Init=\"1\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" FilterProvider=\"1\" FilterCat=\"0\" "
        "arProvider=\"SIM,\" arCat=\"\" Rows=\"5\"/>",
        {{"Rows", "many"}, {"FilterCat", "x"}, {"arProvider", "A\\"}});
}

TEST(NewsBarModeData, ValidateKeepsRowsBetweenThreeAndTen)
{
    // A row count out of range becomes 3, not the nearest limit: 11 gives 3 and not 10.
    for (const auto& c : std::vector<std::pair<int, int>>{{2, 3}, {3, 3}, {10, 10}, {11, 3}, {-1, 3}}) {
        CNewsBarModeData data;
        data.SetRows(c.first);
        data.Validate();
        EXPECT_EQ(data.GetRows(), c.second) << c.first;
    }
}

TEST(NewsBarModeData, FilterChangesAreSeenInEveryFilterPart)
{
    CNewsBarModeData base;
    CStringArray codes;
    codes.Add("SIM");
    base.SetProviders(codes);
    // Having nothing to compare with counts as a change.
    EXPECT_TRUE(base.IsFilterChanged(NULL));

    CNewsBarModeData same;
    same.CopyFrom(&base);
    // Rows and font size are no part of the filter, so differing here must not be reported.
    same.SetRows(8);
    same.SetFontSize(20);
    EXPECT_FALSE(base.IsFilterChanged(&same));

    // Each function changes one part alone. Codes are compared with case, so "sim" differs from
    // "SIM"; that change writes to element 0 and needs the provider added to base above.
    const std::vector<void (*)(CNewsBarModeData&)> changes = {
        [](CNewsBarModeData& d) { d.SetFilterCat(1); },
        [](CNewsBarModeData& d) { d.SetFilterProvider(1); },
        [](CNewsBarModeData& d) { d.GetProviders()[0] = "sim"; },
        [](CNewsBarModeData& d) { d.GetProviders().Add("CNA"); },
        [](CNewsBarModeData& d) { d.GetCategories().Add("A1"); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy for each change, so an earlier difference cannot hide one that goes
        // unnoticed.
        CNewsBarModeData other;
        other.CopyFrom(&base);
        changes[i](other);
        EXPECT_TRUE(base.IsFilterChanged(&other)) << i;
    }
}

TEST_F(NewsBarRegistryTest, TheRegistryJoinsTheCodesAndChecksTheRows)
{
    CNewsBarModeData data;
    CStringArray codes;
    codes.Add("SIM");
    codes.Add("CNA");
    data.SetProviders(codes);
    data.SetFilterProvider(1);
    data.SetRows(6);
    data.SetFontSize(18);
    data.SetTextFontFace("Face");
    ASSERT_TRUE(data.SaveToRegistry(&m_config));
    EXPECT_EQ(m_config.LoadString("Setting", "arProvider", "?"), "SIM,CNA");
    // An empty list is stored as an empty string; were the value not written at all, the default
    // "?" would come back.
    EXPECT_EQ(m_config.LoadString("Setting", "arCat", "?"), "");

    CNewsBarModeData read;
    ASSERT_TRUE(read.LoadFromRegistry(&m_config));
    EXPECT_FALSE(read.IsFilterChanged(&data));
    EXPECT_EQ(read.GetRows(), 6);
    EXPECT_EQ(read.GetFontSize(), 18);
    EXPECT_EQ(read.GetTextFontFace(), "Face");

    // Empty pieces are dropped on reading, so ",A,,B" gives two codes, and 11 rows fall back to 3
    // as in Validate.
    m_config.SaveString("Setting", "arProvider", ",A,,B");
    m_config.SaveInt("Setting", "Rows", 11);
    ASSERT_TRUE(read.LoadFromRegistry(&m_config));
    EXPECT_EQ(Codes(read.GetProviders()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(read.GetRows(), 3);

    EXPECT_FALSE(read.SaveToRegistry(NULL));
    EXPECT_FALSE(read.LoadFromRegistry(NULL));
    EXPECT_EQ(read.GetRows(), 3);
}
