/*
 * A 120-character text goes through FillToolTipText in the narrow and the wide structure; each
 * szText holds 80 characters, so 79 and the terminator remain.
 */
#include "pages/windows/ToolTipText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ToolTipTextTest, ALongTipShowsItsStartInEitherForm)
{
    const CString strLong(CString('a', 120));
    TOOLTIPTEXTA narrow = {};
    narrow.hdr.code = TTN_NEEDTEXTA;
    FillToolTipText(&narrow.hdr, strLong);
    EXPECT_EQ(std::strlen(narrow.szText), 79u);
    TOOLTIPTEXTW wide = {};
    wide.hdr.code = TTN_NEEDTEXTW;
    FillToolTipText(&wide.hdr, strLong);
    EXPECT_EQ(std::u16string(wide.szText).size(), 79u) << "a long text is cut, not left empty";
    // Refilling the same structure shows that a shorter text leaves no tail of the earlier one.
    FillToolTipText(&wide.hdr, "tip");
    EXPECT_EQ(std::u16string(wide.szText), u"tip");
}
