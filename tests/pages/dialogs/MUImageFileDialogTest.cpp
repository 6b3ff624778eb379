/*
 * Checks the suffix rule on a table of names: a.BMP already ends in .bmp and stays, while
 * a.bmp.png gets a second .bmp behind its .png.
 */
#include "pages/dialogs/MUImageFileDialog.h"

#include <gtest/gtest.h>

TEST(MUImageFileDialog, PicturesEndInBmpWhateverTheCase)
{
    struct Case {
        const char* pszPath;
        const char* pszSaved;
    } const cases[] = {
        {"a.bmp", "a.bmp"},
        {"a.BMP", "a.BMP"},
        {"a", "a.bmp"},
        {"a.bmp.png", "a.bmp.png.bmp"},
        {"", ".bmp"},
    };
    for (const Case& c : cases) {
        CString strPath = c.pszPath;
        AppendExtension(strPath, ".bmp");
        EXPECT_STREQ(strPath, c.pszSaved) << c.pszPath;
    }
}
