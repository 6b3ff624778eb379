/*
 * Checks the kit's buffered and pen device contexts by reading pixels back from a small memory
 * surface. The objects under test live in inner scopes, because their effect on the target comes
 * when they are destroyed: a buffer copies itself out, a pen is put back. The assertions after a
 * scope therefore see the finished result, those inside it the state before.
 */
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFill = RGB(225, 245, 255);
const COLORREF kInk = RGB(0, 0, 255);

// A white 100 x 100 surface standing in for a window's DC.
class XTPBufferDCTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hDC = ::CreateCompatibleDC(nullptr);
        m_hBitmap = ::CreateBitmap(100, 100, 1, 32, nullptr);
        // A new memory DC holds a 1 x 1 bitmap, so drawing needs this one selected; the old one is
        // kept for TearDown, as a bitmap still selected into a DC cannot be deleted.
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        ::PatBlt(m_hDC, 0, 0, 100, 100, WHITENESS);
    }
    void TearDown() override
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
        CHeadlessDesktop::TearDown();
    }

    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

} // namespace

TEST_F(XTPBufferDCTest, MemDCDrawsInTheTargetsCoordinatesAndCopiesOutWhenItGoes)
{
    // The right and bottom edges are exclusive: (59, 49) is the last pixel filled and (60, 50)
    // stays white.
    const CRect rcPart(10, 20, 60, 50);
    {
        CXTMemDC dc(CDC::FromHandle(m_hDC), rcPart, kFill);
        dc.SetPixel(15, 25, kInk);
        // Nothing reaches the target before the buffer goes.
        EXPECT_EQ(::GetPixel(m_hDC, 15, 25), kWhite);
        // A caller may move the buffer's origin, as scrolled views do.
        dc.SetViewportOrg(0, -10);
        // With the origin at -10, y 40 lands on 40 - 10 = 30, which is where the target is read
        // below.
        dc.SetPixel(30, 40, kInk);
    }
    EXPECT_EQ(::GetPixel(m_hDC, 15, 25), kInk);
    EXPECT_EQ(::GetPixel(m_hDC, 30, 30), kInk);
    EXPECT_EQ(::GetPixel(m_hDC, 10, 20), kFill);
    EXPECT_EQ(::GetPixel(m_hDC, 59, 49), kFill);
    EXPECT_EQ(::GetPixel(m_hDC, 60, 50), kWhite);
    EXPECT_EQ(::GetPixel(m_hDC, 5, 5), kWhite);
}

TEST_F(XTPBufferDCTest, DiscardedBuffersLeaveTheTargetAndSnapshotsStartFromIt)
{
    ::SetPixel(m_hDC, 12, 12, kInk);
    {
        CXTMemDC dc(CDC::FromHandle(m_hDC), CRect(0, 0, 100, 100), kFill);
        // The buffer was filled with kFill when made; (0, 0) still white shows that the fill was
        // dropped too.
        dc.Discard();
    }
    EXPECT_EQ(::GetPixel(m_hDC, 0, 0), kWhite);
    {
        CXTPBufferDC dc(m_hDC, CRect(10, 10, 20, 20));
        // The buffer starts with the target's pixels, so the ones not drawn on go back unchanged.
        dc.TakeSnapshot();
        EXPECT_EQ(dc.GetPixel(12, 12), kInk);
        dc.SetPixel(11, 11, kFill);
    }
    EXPECT_EQ(::GetPixel(m_hDC, 12, 12), kInk);
    EXPECT_EQ(::GetPixel(m_hDC, 11, 11), kFill);
}

TEST_F(XTPBufferDCTest, PenDCSelectsItsPenForItsLifeAndGivesTheOldOneBack)
{
    HGDIOBJ hBefore = ::GetCurrentObject(m_hDC, OBJ_PEN);
    {
        CXTPPenDC pen(m_hDC, RGB(255, 0, 0));
        EXPECT_EQ(pen.GetColor(), RGB(255, 0, 0));
        ::MoveToEx(m_hDC, 0, 5, nullptr);
        ::LineTo(m_hDC, 10, 5);
        // Swaps the pen while the object lives: the line at y 5 stays red and the one at y 6 takes
        // the new colour.
        pen.Color(kInk);
        ::MoveToEx(m_hDC, 0, 6, nullptr);
        ::LineTo(m_hDC, 10, 6);
    }
    EXPECT_EQ(::GetCurrentObject(m_hDC, OBJ_PEN), hBefore);
    EXPECT_EQ(::GetPixel(m_hDC, 3, 5), RGB(255, 0, 0));
    EXPECT_EQ(::GetPixel(m_hDC, 3, 6), kInk);
}
