/*
 * Places, edits, hits and draws chart comments through the tool manager and the host window, with
 * scripted steps in place of a user at the dialog. A placement runs from a first corner to a
 * second one, which opens the dialog; the new record is already in the list and shows each change
 * until OK keeps it or Cancel removes it. The host maps bar n to x = 10 + 10 * n and row y to the
 * value 100 - y, and the expected anchors rest on that. Splitting and drawing are tested directly,
 * without a placement.
 */
#include "base/ModuleMgr.h"
#include "charts/tools/ToolRecord.h"
#include "tests/app/TestApp.h"
#include "base/Base64Text.h"
#include "base/ModalGuard.h"
#include "charts/tools/CommentDlg.h"
#include "charts/tools/CommentTool.h"
#include "outside/muCommon/muCommon.h"
#include "platform/user/ModalResponder.h"
#include "tests/charts/tools/LineHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>

namespace {

// The modal loops of one action: each time the comment dialog idles the next
// step acts on it (a step that ends nothing lets the next one run); a
// message box is answered OK and its text kept; with no step left the
// dialog is cut short.
class CDialogScript {
public:
    // The responder's function holds this object's address, so a script has to stay where it was
    // built. It works from construction to destruction, which is why tests with several scripts
    // give each its own block.
    explicit CDialogScript(std::deque<std::function<void(HWND)>> steps)
        : m_steps(std::move(steps)), m_responder([this](const CModalRequest& request, INT_PTR* result) {
              // Returning true answers the request with the result, so a message box never waits
              // for a user.
              if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                  m_boxes.push_back(request.text);
                  *result = IDOK;
                  return true;
              }
              // Ending a dialog that has no step left keeps a test from hanging in the modal loop.
              if (request.kind != ZUL_MODAL_DIALOG || m_steps.empty()) {
                  *result = IDABORT;
                  return true;
              }
              // Counts steps and not windows: a single dialog that takes two steps gives 2.
              ++m_nDialogs;
              // The step leaves the queue before it runs, because a step that opens another modal
              // window would come back into this function.
              auto step = std::move(m_steps.front());
              m_steps.pop_front();
              step(request.hwnd);
              // False lets the modal loop go on, so it handles the messages the step posted before
              // the next step is asked for.
              return false;
          })
    {
    }

    int m_nDialogs = 0;
    std::vector<CString> m_boxes;

private:
    std::deque<std::function<void(HWND)>> m_steps;
    // Declared last, so it is built after the steps its function uses and destroyed before them.
    CScopedModalResponder m_responder;
};

// Posted and not sent: the command runs in the dialog's own loop after the step has returned, so
// neither closing the dialog nor a message box happens inside the step.
void PostCommand(HWND hDlg, UINT nID)
{
    ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
}

CString ItemText(HWND hDlg, int nID)
{
    CString strText;
    CWnd::FromHandle(::GetDlgItem(hDlg, nID))->GetWindowText(strText);
    return strText;
}

// Typed over the text box's text, a line break as Enter.
void EnterText(HWND hDlg, LPCSTR pszText)
{
    // The whole text is selected first, so the first character replaces it. The edit control
    // stores Enter as two characters: "Gap\nfilled" typed here is read back as "Gap\r\nfilled".
    HWND hEdit = ::GetDlgItem(hDlg, CCommentDlg::IDC_TEXT);
    ::SetFocus(hEdit);
    ::SendMessage(hEdit, EM_SETSEL, 0, -1);
    for (const char* p = pszText; *p != 0; ++p)
        ::SendMessage(hEdit, WM_CHAR, *p == '\n' ? '\r' : static_cast<WPARAM>(*p), 0);
}

// Builds the record of a comment whose corners are given by bar and pixel row. With nTop 10 the
// anchor gets the value 90, with nFirstBar 1 the date kFirstDate + 1. The corners are stored in
// the order given, so a reversed box is possible.
CToolRecord Comment(LPCSTR pszText, int nFirstBar, int nTop, int nLastBar, int nBottom)
{
    CToolRecord rec;
    rec.nToolID = 19;
    rec.strSubChart = "2";
    rec.nFrequency = 8;
    rec.anchors[0] = CToolAnchor{kFirstDate + nFirstBar, 0, static_cast<double>(100 - nTop), nFirstBar};
    rec.anchors[1] = CToolAnchor{kFirstDate + nLastBar, 0, static_cast<double>(100 - nBottom), nLastBar};
    rec.text = CToolTextStyle{0, 0, static_cast<int>(RGB(0, 0, 255)), pszText, 12};
    return rec;
}

// Works on an empty pane, unlike a fixture that stores a comment first. Saved gives the pane's
// records as the text they are stored in.
class CommentToolTest : public CToolHostTest {
protected:
    // The program's boxes go through the window layer, as start-up sets them.
    void SetUp() override
    {
        CToolHostTest::SetUp();
        zultest::InstallAppWindowCalls();
    }
    void TearDown() override
    {
        // The calls are taken out before the base class ends its part, the reverse of the order in
        // SetUp.
        muSetWindowCalls(NULL);
        CToolHostTest::TearDown();
    }
    CCommentTool* Tool() { return dynamic_cast<CCommentTool*>(m_pMgr->GetTool(19).get()); }
    CString Saved() const { return m_pHost->m_item.GetToolDataCommand(); }
};

} // namespace

TEST_F(CommentToolTest, ABoxOpensTheDialogThatPreviewsTheTextAndOkKeepsIt)
{
    m_pMgr->SetCurrentTool(19);
    CString strPrompt;
    std::vector<CToolRecord> previewed;
    BOOL bEditing = FALSE;
    BOOL bCapture = TRUE;
    CDialogScript script({
        [&](HWND hDlg) {
            // The first step looks at the dialog as it opened and then changes it. The posted Bold
            // is handled between the two steps, so the second step sees both the text and the
            // style on the chart.
            strPrompt = ItemText(hDlg, CCommentDlg::IDC_TEXT);
            bEditing = Tool()->IsEditing();
            bCapture = ::GetCapture() == m_pHost->GetSafeHwnd();
            previewed = Tools();
            EnterText(hDlg, "Gap\nfilled");
            PostCommand(hDlg, CCommentDlg::ID_BOLD);
        },
        [&](HWND hDlg) {
            previewed = Tools();
            PostCommand(hDlg, IDOK);
        },
    });
    Send(WM_LBUTTONDOWN, 30, 20);
    EXPECT_TRUE(m_pHost->IsToolCapturing());
    Send(WM_MOUSEMOVE, 90, 60);
    // The dialog runs inside this call, so both steps are over when Send returns.
    Send(WM_LBUTTONUP, 90, 60);

    EXPECT_EQ(script.m_nDialogs, 2);
    EXPECT_EQ(strPrompt, "請在此輸入註解的文字") << "a new comment opens on the prompt";
    EXPECT_TRUE(bEditing);
    EXPECT_FALSE(bCapture) << "the dialog takes the mouse";
    ASSERT_EQ(previewed.size(), 1u) << "the box is in the list while the dialog shows";
    EXPECT_EQ(previewed[0].text.strText, "Gap\r\nfilled");
    EXPECT_EQ(previewed[0].text.nStyle, 1);

    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_FALSE(Tool()->IsEditing());
    ASSERT_EQ(Tools().size(), 1u);
    const CToolRecord& rec = Tools()[0];
    EXPECT_EQ(rec.nToolID, 19);
    EXPECT_EQ(rec.strSubChart, "2");
    EXPECT_EQ(rec.nFrequency, 8);
    // x = 30 is bar 2 and y = 20 the value 80; the release at 90, 60 gives bar 8 and the value 40.
    EXPECT_EQ(rec.anchors[0], (CToolAnchor{kFirstDate + 2, 0, 80, 2}));
    EXPECT_EQ(rec.anchors[1], (CToolAnchor{kFirstDate + 8, 0, 40, 8}));
    EXPECT_EQ(rec.text, (CToolTextStyle{1, 0, 255, "Gap\r\nfilled", 12}));
    EXPECT_EQ(rec.style, CToolLineStyle()) << "a comment takes no line colours";
    // Symbol, tool, area and frequency of the record lead its saved form.
    EXPECT_NE(Saved().Find("[2330.TW]19:2:8:0:"), -1);
    // The text fields are style, alignment, colour, text and size, parted by question marks.
    // Base64 uses neither colons nor question marks, so a text containing them, or a line break,
    // cannot break up the record.
    EXPECT_NE(Saved().Find(":-1:1?0?255?" + EncodeBase64Text("Gap\r\nfilled") + "?12"), -1);

    // The page's text gives the same comment to a pane that opens it again.
    std::vector<CToolRecord> reopened;
    IModuleMgr::ParseToolData("2330.TW", Saved(), reopened);
    EXPECT_EQ(reopened, Tools());
}

TEST_F(CommentToolTest, CancelTakesTheNewBoxAwayAndOnePixelOpensNoDialog)
{
    m_pMgr->SetCurrentTool(19);
    {
        CDialogScript script({[](HWND hDlg) { PostCommand(hDlg, IDCANCEL); }});
        // The box was in the list while the dialog showed, so Cancel has to remove it and the
        // saved text becomes empty again.
        Drag(CPoint(30, 20), CPoint(90, 60));
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_TRUE(Tools().empty());
    EXPECT_TRUE(Saved().IsEmpty());
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    {
        CDialogScript script({});
        // Press and release on the same pixel make no box: nothing is stored and the capture ends
        // as well.
        Drag(CPoint(50, 50), CPoint(50, 50));
        EXPECT_EQ(script.m_nDialogs, 0);
    }
    EXPECT_TRUE(Tools().empty());
    EXPECT_FALSE(m_pHost->IsToolCapturing());
}

TEST_F(CommentToolTest, EnterPlacesTheCornersWhereTheCursorKeysTookThem)
{
    m_pMgr->SetCurrentTool(19);
    CDialogScript script({[](HWND hDlg) {
        EnterText(hDlg, "k");
        PostCommand(hDlg, IDOK);
    }});
    // The chart of the active pane takes the keys where the mouse is.
    m_pHost->EnableToolWnd(TRUE);
    CPoint ptCursor(30, 20);
    // SetCursorPos wants screen coordinates, while the corner is given in the host's client area.
    m_pHost->ClientToScreen(&ptCursor);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    Send(WM_MOUSEMOVE, 30, 20);
    Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(m_pHost->IsToolCapturing());
    // Each Right moves one bar, from bar 2 to bar 4. The second Enter sets the other corner and
    // opens the dialog, as the button's release does in a drag.
    Key(WM_KEYDOWN, VK_RIGHT);
    Key(WM_KEYDOWN, VK_RIGHT);
    Key(WM_KEYDOWN, VK_DOWN);
    Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(script.m_nDialogs, 1);
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].anchors[0].nDate, kFirstDate + 2);
    EXPECT_EQ(Tools()[0].anchors[1].nDate, kFirstDate + 4);
    // Only the direction is checked, so the test does not depend on how far one Down key moves.
    EXPECT_LT(Tools()[0].anchors[1].dValue, 80);
    EXPECT_EQ(Tools()[0].text.strText, "k");
}

TEST_F(CommentToolTest, OkOnThePromptAsksForATextAndTheDialogStays)
{
    m_pMgr->SetCurrentTool(19);
    CDialogScript script({
        [](HWND hDlg) { PostCommand(hDlg, IDOK); },
        [](HWND hDlg) {
            EnterText(hDlg, "B");
            PostCommand(hDlg, IDOK);
        },
    });
    Drag(CPoint(30, 20), CPoint(90, 60));
    // The message appears between the two steps, in answer to the posted OK. The script closes it
    // without counting it as a step.
    ASSERT_EQ(script.m_boxes.size(), 1u);
    EXPECT_EQ(script.m_boxes[0], "請輸入註解的文字。");
    EXPECT_EQ(script.m_nDialogs, 2);
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_EQ(Tools()[0].text.strText, "B");
}

TEST_F(CommentToolTest, ASecondModalDialogCancelsTheNewBox)
{
    m_pMgr->SetCurrentTool(19);
    // Held during the drag, it stands for a dialog open elsewhere. The tool then shows a message
    // instead of its own dialog and takes the new box back out.
    CModalGuard other;
    CDialogScript script({});
    Drag(CPoint(30, 20), CPoint(90, 60));
    EXPECT_EQ(script.m_nDialogs, 0);
    EXPECT_EQ(script.m_boxes.size(), 1u) << "the guard says another dialog is open";
    EXPECT_TRUE(Tools().empty());
    EXPECT_FALSE(m_pHost->IsToolCapturing());
}

// A result of -1 is MFC's sign that a dialog could not be created. It is not handled like Cancel:
// the record stays in the list and in the saved text, with an empty comment.
TEST_F(CommentToolTest, ADialogThatCannotRunLeavesTheEmptyCommentAndEndsThePlacement)
{
    m_pMgr->SetCurrentTool(19);
    {
        CScopedModalResponder failing([](const CModalRequest&, INT_PTR* result) {
            *result = -1;
            return true;
        });
        Drag(CPoint(30, 20), CPoint(90, 60));
    }
    EXPECT_FALSE(m_pHost->IsToolCapturing());
    EXPECT_FALSE(Tool()->IsEditing());
    ASSERT_EQ(Tools().size(), 1u);
    EXPECT_TRUE(Tools()[0].text.strText.IsEmpty());
    EXPECT_NE(Saved().Find("[2330.TW]19:"), -1);
    ::SetCursor(NULL);
    // The cursor was cleared just before, so one set by the tool would show up in GetCursor.
    EXPECT_TRUE(Tool()->OnSetCursor(m_pHost, HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), nullptr) << "no tool cursor once the dialog failed";
}

TEST_F(CommentToolTest, ADoubleClickEditsAPlacedCommentAndCancelDropsThePreview)
{
    // The line runs from x = 110, y = 10 to x = 170, y = 90, well to the right of the comment,
    // which covers x 20 to 70 and y 10 to 50.
    CToolRecord line;
    line.nToolID = 1;
    line.strSubChart = "2";
    line.nFrequency = 8;
    line.anchors[0] = CToolAnchor{kFirstDate + 10, 0, 90, 10};
    line.anchors[1] = CToolAnchor{kFirstDate + 16, 0, 10, 16};
    m_pHost->m_item.AddTool(Comment("old", 1, 10, 6, 50));
    m_pHost->m_item.AddTool(line);
    const CString strSaved = Saved();
    // Tool 19 is not the current tool from here on, so the edit has to start from the comment
    // under the mouse.
    m_pMgr->SetCurrentTool(0);

    CString strShown;
    CString strPreview;
    {
        CDialogScript script({[&](HWND hDlg) {
            strShown = ItemText(hDlg, CCommentDlg::IDC_TEXT);
            EnterText(hDlg, "new");
            // Typing previews at once, within the same step; only posted commands wait for the
            // loop.
            strPreview = Tools()[0].text.strText;
            PostCommand(hDlg, IDCANCEL);
        }});
        m_pHost->SetFocus();
        Send(WM_LBUTTONDBLCLK, 40, 30);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    EXPECT_EQ(strShown, "old") << "an edit opens on the comment's own text";
    EXPECT_EQ(strPreview, "new");
    EXPECT_EQ(Tools()[0], Comment("old", 1, 10, 6, 50));
    // The saved text is compared too, so a cancelled preview may leave no trace in either place.
    EXPECT_EQ(Saved(), strSaved);

    {
        CDialogScript script({[&](HWND hDlg) {
            EnterText(hDlg, "new");
            // Posted messages keep their order, so the alignment is applied before OK closes the
            // dialog.
            PostCommand(hDlg, CCommentDlg::ID_ALIGN_RIGHT);
            PostCommand(hDlg, IDOK);
        }});
        m_pHost->SetFocus();
        Send(WM_LBUTTONDBLCLK, 40, 30);
        EXPECT_EQ(script.m_nDialogs, 1);
    }
    ASSERT_EQ(Tools().size(), 2u);
    // The expected record differs from the old one only in text and alignment; anchors, colour and
    // size must come through the edit unchanged.
    CToolRecord edited = Comment("new", 1, 10, 6, 50);
    edited.text.nAlign = 2;
    EXPECT_EQ(Tools()[0], edited);
    EXPECT_EQ(Tools()[1], line);
    EXPECT_NE(Saved().Find(EncodeBase64Text("new")), -1);

    CDialogScript none({});
    m_pHost->SetFocus();
    // 140, 50 is the middle of the line and 180, 90 lies beyond both records.
    Send(WM_LBUTTONDBLCLK, 140, 50);
    Send(WM_LBUTTONDBLCLK, 180, 90);
    EXPECT_EQ(none.m_nDialogs, 0) << "a line or empty space opens nothing";
}

TEST_F(CommentToolTest, TheBoxIsHitInsideItsRightAndBottomEdgesOutside)
{
    // Bars 1 to 6 and rows 10 to 50 cover x 20 to 70. The left and top edges belong to the box,
    // the right and bottom ones do not: x = 69 hits, x = 70 misses. The last case gives the
    // corners in reverse and must still be hit.
    struct Case {
        CToolRecord rec;
        CPoint pt;
        BOOL bHit;
    } cases[] = {
        {Comment("a", 1, 10, 6, 50), CPoint(20, 10), TRUE},
        {Comment("a", 1, 10, 6, 50), CPoint(69, 49), TRUE},
        {Comment("a", 1, 10, 6, 50), CPoint(70, 30), FALSE},
        {Comment("a", 1, 10, 6, 50), CPoint(40, 50), FALSE},
        {Comment("a", 6, 50, 1, 10), CPoint(40, 30), TRUE},
    };
    for (Case& c : cases)
        EXPECT_EQ(Tool()->HitTestRecord(m_pHost, &c.pt, &c.rec, FALSE, TRUE), c.bHit)
            << c.pt.x << "," << c.pt.y << " over bars " << c.rec.anchors[0].nBarIndex << "-"
            << c.rec.anchors[1].nBarIndex;
    CToolRecord other = Comment("a", 1, 10, 6, 50);
    // The pane's frequency is 8, so a record of frequency 3 is missed unless the fourth argument
    // is TRUE.
    other.nFrequency = 3;
    CPoint pt(40, 30);
    EXPECT_FALSE(Tool()->HitTestRecord(m_pHost, &pt, &other, FALSE, TRUE));
    EXPECT_TRUE(Tool()->HitTestRecord(m_pHost, &pt, &other, TRUE, TRUE));
}

TEST(CommentToolLines, TheTextSplitsAtEverySeparator)
{
    struct Case {
        const char* pszText;
        int nCount;
        std::vector<CString> lines;
    } cases[] = {
        {"", -1, {"kept"}},
        {"one", 1, {"one"}},
        {"one\ntwo", 2, {"one", "two"}},
        {"one\n", 2, {"one", ""}},
        {"\n\nx", 3, {"", "", "x"}},
    };
    for (const Case& c : cases) {
        CStringArray lines;
        // An empty text returns -1 and leaves the array alone, so this entry survives. Any other
        // text replaces it. A separator at the end adds an empty last line: "one\n" gives 2.
        lines.Add("kept");
        EXPECT_EQ(CCommentTool::SplitLines(c.pszText, lines, "\n"), c.nCount) << c.pszText;
        ASSERT_EQ(lines.GetSize(), static_cast<INT_PTR>(c.lines.size())) << c.pszText;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines[static_cast<INT_PTR>(i)], c.lines[i]) << c.pszText;
    }
}

namespace {

// A 200 x 100 white canvas that says where anything was drawn.
class CCanvas {
public:
    CCanvas()
    {
        m_dc.CreateCompatibleDC(nullptr);
        // Made with 32 bits a pixel because a new memory DC starts with a monochrome bitmap of one
        // pixel.
        m_bitmap.CreateBitmap(200, 100, 1, 32, nullptr);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    }
    // The bitmap has to be selected out before it is deleted, and as a member it goes before the
    // DC does.
    ~CCanvas() { m_dc.SelectObject(m_pOld); }
    // The inked pixels' bounds; empty when nothing was drawn.
    CRect Inked()
    {
        // Starts inside out, so the first inked pixel sets all four sides. Right and bottom are
        // one past the last pixel: ink on pixel 5, 7 alone gives 5, 7, 6, 8.
        CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (m_dc.GetPixel(x, y) != RGB(255, 255, 255))
                    rc = CRect(std::min<int>(rc.left, x), std::min<int>(rc.top, y), std::max<int>(rc.right, x + 1),
                        std::max<int>(rc.bottom, y + 1));
        return rc.left == INT_MAX ? CRect() : rc;
    }

    CDC m_dc;

private:
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

} // namespace

TEST_F(CommentToolTest, AStoredCommentDrawsItsTextInsideTheBoxAndTheArea)
{
    // Bars 1 to 16 make a box from x = 20 to 170. Left and right text must stay in its own half,
    // and the clipped case ends at row 30 with the area though the box goes on to 90. The wrapped
    // box is 30 wide, and its minimum height of 30 asks for more than one line.
    struct Case {
        const char* pszName;
        CToolRecord rec;
        CRect rcArea;
        CRect rcInside;
        int nMinHeight;
    } cases[] = {
        {"left", Comment("Hi", 1, 10, 16, 90), CRect(0, 0, 200, 100), CRect(20, 10, 100, 90), 1},
        {"right", [] {
             CToolRecord rec = Comment("Hi", 1, 10, 16, 90);
             rec.text.nAlign = 2;
             return rec;
         }(), CRect(0, 0, 200, 100), CRect(100, 10, 170, 90), 1},
        {"clipped", Comment("Hi\nHi\nHi", 1, 10, 16, 90), CRect(0, 0, 200, 30), CRect(20, 10, 170, 30), 1},
        {"wrapped", Comment("Wrap me around", 1, 10, 4, 90), CRect(0, 0, 200, 100), CRect(20, 10, 50, 90), 30},
    };
    for (Case& c : cases) {
        CCanvas canvas;
        ASSERT_TRUE(Tool()->DrawComment(m_pHost, &canvas.m_dc, 10 + 10 * c.rec.anchors[0].nBarIndex, 10,
            10 + 10 * c.rec.anchors[1].nBarIndex, 90, c.rcArea, &c.rec, FALSE));
        const CRect rc = canvas.Inked();
        // Needed beside the union check, which an empty canvas would pass because UnionRect
        // ignores an empty rectangle.
        EXPECT_GE(rc.Height(), c.nMinHeight) << c.pszName;
        CRect rcUnion;
        rcUnion.UnionRect(&rc, &c.rcInside);
        // The union equals the allowed rectangle only if no ink lies outside it.
        EXPECT_EQ(rcUnion, c.rcInside) << c.pszName << ": ink at " << rc.left << "," << rc.top << "-" << rc.right
                                       << "," << rc.bottom;
    }
    CToolRecord rec;
    // Each of the two small boxes gets a canvas of its own, so ink from one cannot be taken for
    // the other's.
    CCanvas narrow;
    rec = Comment("W", 1, 10, 1, 90);
    // Three pixels wide, from 20 to 23; the box below is three pixels high, from 10 to 13.
    Tool()->DrawComment(m_pHost, &narrow.m_dc, 20, 10, 23, 90, CRect(0, 0, 200, 100), &rec, FALSE);
    EXPECT_TRUE(narrow.Inked().IsRectEmpty()) << "a box narrower than a character shows nothing";
    CCanvas low;
    rec = Comment("W", 1, 10, 6, 13);
    Tool()->DrawComment(m_pHost, &low.m_dc, 20, 10, 70, 13, CRect(0, 0, 200, 100), &rec, FALSE);
    EXPECT_TRUE(low.Inked().IsRectEmpty()) << "a box lower than a line shows nothing";
}
