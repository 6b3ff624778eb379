/*
 * Covers how a pane travels over the clipboard: as text in a length-prefixed block under the
 * clipboard's own format. The encoding is tested by itself first, then a whole copy and paste,
 * then a block that decodes but holds no pane.
 */
#include "pages/layout/PageClipboard.h"

#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(PageClipboard, ArchiveStringsCarryALengthOfOneThreeOrSevenBytes)
{
    // Lengths up to 254 take one byte. From 255 on, FF announces a 16-bit length, low byte first,
    // so 255 is FF FF 00. From 65534 on, FF FF FF announces a 32-bit one. Prefixes with zero bytes
    // need an explicit size, or the string would end at the first zero.
    struct Case {
        int nLength;
        std::string prefix;
    } const cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
    };
    for (const Case& c : cases) {
        const CString strText(std::string(static_cast<size_t>(c.nLength), 'a').c_str());
        const std::string block = CPageClipboard::EncodeArchiveString(strText);
        ASSERT_EQ(block.size(), c.prefix.size() + static_cast<size_t>(c.nLength)) << c.nLength;
        EXPECT_EQ(block.substr(0, c.prefix.size()), c.prefix) << c.nLength;
        CString strBack;
        EXPECT_TRUE(CPageClipboard::DecodeArchiveString(reinterpret_cast<const BYTE*>(block.data()), block.size(), strBack));
        EXPECT_EQ(strBack.GetLength(), c.nLength);
        // A block shorter than its length says does not read.
        EXPECT_FALSE(
            CPageClipboard::DecodeArchiveString(reinterpret_cast<const BYTE*>(block.data()), block.size() - 1, strBack));
    }
}

namespace {

class PageClipboardTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Opening the clipboard takes a window as its owner, so each test gets one.
        m_hOwner = zultest::CreatePlainWindow();
        ASSERT_NE(m_hOwner, nullptr);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hOwner);
        CHeadlessDesktop::TearDown();
    }
    CWnd* Owner() { return CWnd::FromHandle(m_hOwner); }

    HWND m_hOwner = nullptr;
};

CPaneItem* NewItem(int nMode, int nSyncID)
{
    auto* pItem = new CPaneItem;
    pItem->SetRect(CRect(0, 0, 100, 80));
    pItem->SetMode(nMode);
    pItem->SetSyncID(nSyncID);
    return pItem;
}

} // namespace

TEST_F(PageClipboardTest, APaneCopiedComesBackWithItsTabsAndFlags)
{
    CPaneLayout entry;
    // Two tabs with different modes and a second active tab, so swapped tabs or lost fields would
    // show after the paste.
    entry.m_pItems = new CPaneItemArray;
    entry.m_pItems->Add(NewItem(1, 2));
    entry.m_pItems->Add(NewItem(4, 2));
    entry.m_nActive = 1;
    entry.m_bMultiSync = TRUE;
    entry.m_bRotate = TRUE;
    entry.m_nRotateTime = 9;
    CPageClipboard clipboard;
    EXPECT_FALSE(clipboard.IsAvailable());
    ASSERT_TRUE(clipboard.Copy(&entry, Owner()));
    EXPECT_TRUE(clipboard.IsAvailable());

    CPaneLayout pasted;
    ASSERT_TRUE(clipboard.Paste(&pasted, Owner()));
    ASSERT_NE(pasted.m_pItems, nullptr);
    ASSERT_EQ(pasted.m_pItems->GetSize(), 2);
    EXPECT_EQ(pasted.m_pItems->GetAt(0)->GetMode(), 1);
    EXPECT_EQ(pasted.m_pItems->GetAt(1)->GetMode(), 4);
    EXPECT_EQ(pasted.m_pItems->GetAt(1)->GetSyncID(), 2);
    EXPECT_EQ(pasted.m_nActive, 1);
    EXPECT_TRUE(pasted.m_bMultiSync);
    EXPECT_TRUE(pasted.m_bRotate);
    EXPECT_EQ(pasted.m_nRotateTime, 9);
    // The block stays for further pastes.
    EXPECT_TRUE(clipboard.IsAvailable());
}

TEST_F(PageClipboardTest, ABlockThatIsNoPaneFailsAndLeavesTheClipboard)
{
    // The block is correctly encoded, so the paste gets past the length and fails on the content.
    const std::string block = CPageClipboard::EncodeArchiveString("not a pane");
    ASSERT_TRUE(::OpenClipboard(m_hOwner));
    ::EmptyClipboard();
    // The clipboard takes movable global memory. Once SetClipboardData succeeds the system owns
    // the block, so the test does not free it.
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, block.size());
    memcpy(::GlobalLock(hBlock), block.data(), block.size());
    ::GlobalUnlock(hBlock);
    ASSERT_NE(::SetClipboardData(CPageClipboard::GetFormat(), hBlock), nullptr);
    ::CloseClipboard();

    CPageClipboard clipboard;
    CPaneLayout pasted;
    muResetErrCode();
    EXPECT_FALSE(clipboard.Paste(&pasted, Owner()));
    EXPECT_EQ(muGetErrCode(), 20003u);
    // After the failed paste the block is no longer offered, unlike after a good one.
    EXPECT_FALSE(clipboard.IsAvailable());
}
