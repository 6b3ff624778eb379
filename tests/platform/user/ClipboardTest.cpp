#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

HGLOBAL Block(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

std::string TextIn(HANDLE block)
{
    auto text = static_cast<const char*>(GlobalLock(block));
    std::string copy = text != nullptr ? text : "";
    GlobalUnlock(block);
    return copy;
}

std::u16string WideIn(HANDLE block)
{
    auto text = static_cast<const char16_t*>(GlobalLock(block));
    std::u16string copy = text != nullptr ? text : u"";
    GlobalUnlock(block);
    return copy;
}

int g_destroyClipboard = 0;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROYCLIPBOARD)
        ++g_destroyClipboard;
    if (msg == WM_RENDERFORMAT) {
        const char late[] = "rendered late";
        SetClipboardData(static_cast<UINT>(wParam), Block(late, sizeof(late)));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class ClipboardTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "ZulClipboardTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_owner = CreateWindowEx(0, "ZulClipboardTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
            nullptr, nullptr);
        g_destroyClipboard = 0;
    }
    void TearDown() override
    {
        DestroyWindow(m_owner);
        UnregisterClass("ZulClipboardTest", nullptr);
        CHeadlessDesktop::TearDown();
    }
    void Put(UINT format, const void* bytes, size_t size)
    {
        ASSERT_TRUE(OpenClipboard(m_owner));
        ASSERT_TRUE(EmptyClipboard());
        ASSERT_NE(SetClipboardData(format, Block(bytes, size)), nullptr);
        ASSERT_TRUE(CloseClipboard());
    }

    HWND m_owner = nullptr;
};

TEST_F(ClipboardTest, CjkTextRoundTripsBothWays)
{
    const char utf8[] = "台積電 2330 漲停";
    Put(CF_TEXT, utf8, sizeof(utf8));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(TextIn(GetClipboardData(CF_TEXT)), utf8);
    EXPECT_EQ(WideIn(GetClipboardData(CF_UNICODETEXT)), u"台積電 2330 漲停");
    ASSERT_TRUE(CloseClipboard());

    const char16_t wide[] = u"恒生指數 HSI";
    Put(CF_UNICODETEXT, wide, sizeof(wide));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(TextIn(GetClipboardData(CF_TEXT)), "恒生指數 HSI");
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, SharedWithTheDesktopsClipboard)
{
    const char utf8[] = "加權指數";
    Put(CF_TEXT, utf8, sizeof(utf8));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), utf8);

    // Another program's text and a registered format of another instance come in.
    DWORD before = GetClipboardSequenceNumber();
    auto mime = new QMimeData;
    mime->setText(QString::fromUtf8("外部 text"));
    mime->setData(QStringLiteral("application/x-zulkor-format;name=zulKOR%20Rows"), QByteArray("\x01\x02", 2));
    QGuiApplication::clipboard()->setMimeData(mime);
    EXPECT_NE(GetClipboardSequenceNumber(), before);
    UINT rows = RegisterClipboardFormat("zulKOR Rows");
    EXPECT_TRUE(IsClipboardFormatAvailable(rows));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(TextIn(GetClipboardData(CF_TEXT)), "外部 text");
    EXPECT_EQ(GlobalSize(GetClipboardData(rows)), 2u);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, BitmapsTravelAsImages)
{
    HBITMAP bitmap = CreateBitmap(4, 3, 1, 32, nullptr);
    ASSERT_TRUE(OpenClipboard(m_owner));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4, 3));

    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE pasted = GetClipboardData(CF_BITMAP);
    BITMAP info = {};
    ASSERT_NE(GetObject(pasted, sizeof(info), &info), 0);
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 5);
    ASSERT_TRUE(CloseClipboard());
    // The clipboard owned the first bitmap and let it go when the content changed.
    EXPECT_EQ(GetObject(bitmap, sizeof(info), &info), 0);
}

TEST_F(ClipboardTest, RegisteredFormatsAndEnumeration)
{
    UINT rows = RegisterClipboardFormat("zulKOR Quote Rows");
    EXPECT_GE(rows, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("ZULKOR quote rows"), rows) << "names compare without case";
    char name[64];
    EXPECT_EQ(GetClipboardFormatName(rows, name, sizeof(name)), 17);
    EXPECT_STREQ(name, "zulKOR Quote Rows");
    EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof(name)), 0);

    const BYTE record[] = {1, 0, 2, 0, 0xFF};
    ASSERT_TRUE(OpenClipboard(m_owner));
    ASSERT_TRUE(EmptyClipboard());
    SetClipboardData(rows, Block(record, sizeof(record)));
    const char text[] = "2330";
    SetClipboardData(CF_TEXT, Block(text, sizeof(text)));
    std::vector<UINT> formats;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format))
        formats.push_back(format);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    std::vector<UINT> expected = {rows, CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT};
    EXPECT_EQ(formats, expected);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_EQ(CountClipboardFormats(), 4);
    UINT priority[] = {CF_BITMAP, rows};
    EXPECT_EQ(GetPriorityClipboardFormat(priority, 2), static_cast<int>(rows));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(rows);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(GlobalSize(data), sizeof(record));
    EXPECT_EQ(std::memcmp(GlobalLock(data), record, sizeof(record)), 0);
    GlobalUnlock(data);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, OpenCloseRulesAndOwnership)
{
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    HGLOBAL refused = GlobalAlloc(GMEM_MOVEABLE, 1);
    EXPECT_EQ(SetClipboardData(CF_TEXT, refused), nullptr);
    GlobalFree(refused);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_FALSE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(m_owner));
    EXPECT_EQ(GetOpenClipboardWindow(), m_owner);
    BOOL otherThreadOpened = TRUE;
    std::thread other([&otherThreadOpened] { otherThreadOpened = OpenClipboard(nullptr); });
    other.join();
    EXPECT_FALSE(otherThreadOpened) << "one thread at a time";
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardOwner(), m_owner);
    // Delayed rendering: the owner is asked when someone wants the data.
    UINT late = RegisterClipboardFormat("zulKOR Late");
    SetClipboardData(late, nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(TextIn(GetClipboardData(late)), "rendered late");
    // Emptying tells the previous owner it lost the clipboard.
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(g_destroyClipboard, 1);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(CountClipboardFormats(), 0);
}

TEST_F(ClipboardTest, GlobalMemoryCalls)
{
    HGLOBAL fixed = GlobalAlloc(GPTR, 16);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(static_cast<BYTE*>(fixed)[15], 0) << "GPTR's handle is its zeroed memory";
    EXPECT_EQ(GlobalLock(fixed), fixed);
    EXPECT_EQ(GlobalSize(fixed), 16u);

    HGLOBAL moveable = GlobalAlloc(GHND, 4);
    ASSERT_NE(GlobalLock(moveable), nullptr);
    ASSERT_NE(GlobalLock(moveable), nullptr);
    EXPECT_EQ(GlobalFlags(moveable) & GMEM_LOCKCOUNT, 2u);
    EXPECT_TRUE(GlobalUnlock(moveable));
    EXPECT_FALSE(GlobalUnlock(moveable));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_FALSE(GlobalUnlock(moveable));
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));

    HGLOBAL grown = GlobalReAlloc(moveable, 64, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(GlobalSize(grown), 64u);
    EXPECT_EQ(static_cast<BYTE*>(GlobalLock(grown))[63], 0);
    GlobalUnlock(grown);

    EXPECT_EQ(GlobalFree(fixed), nullptr);
    EXPECT_EQ(GlobalFree(grown), nullptr);
    // A freed handle is refused, never touched.
    EXPECT_EQ(GlobalFree(grown), grown);
    EXPECT_EQ(GlobalSize(grown), 0u);
    EXPECT_EQ(GlobalLock(grown), nullptr);
    EXPECT_EQ(GlobalFlags(grown), static_cast<UINT>(GMEM_INVALID_HANDLE));
}

} // namespace
