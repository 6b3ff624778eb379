/*
 * Tests document templates together with the documents, views and frames they create: opening,
 * titling, saving, closing, view updates and command routing. The fixture writes and loads a
 * resource pack, creates the application and its main frame, then registers a multi-document
 * template; teardown closes the documents before any of that goes. Command handlers append to a
 * shared log, which shows who took a command, and a shared count of living documents shows whether
 * one was destroyed. Closing the last frame of a modified document asks a modal question, so a
 * responder must be in place first.
 */
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_QUOTE = 129;
constexpr UINT IDR_TICKER = 130;
constexpr UINT ID_VIEW_ONLY = 32771;
constexpr UINT ID_DOC_ONLY = 32772;
constexpr UINT ID_CHILD_ONLY = 32773;
constexpr UINT ID_FRAME_ONLY = 32774;
constexpr UINT ID_APP_ONLY = 32775;
// Mapped in both the document and the view, to show which one is asked first.
constexpr UINT ID_VIEW_AND_DOC = 32776;

// A template's id picks both its menu and its string. The string is split at line breaks: window
// title, document name, then the name offered for a new file. 129 leaves the title empty and names
// its documents Quote, while 130 has all three.
const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    128 "行情視窗"
    129 "\nQuote\nQuote"
    130 "報價\nTicker\nTicker"
END
130 MENU
BEGIN
    POPUP "檔案(&F)"
    BEGIN
        MENUITEM "開啟", 57601
    END
END
128 MENU
BEGIN
    POPUP "檔案(&F)"
    BEGIN
        MENUITEM "開新檔案", 57600
    END
END
129 MENU
BEGIN
    POPUP "報價(&Q)"
    BEGIN
        MENUITEM "更新", 32771
    END
    POPUP "視窗(&W)"
    BEGIN
        MENUITEM "重疊顯示", 57650
    END
END
)rc";

// Shared by all the handlers below; SetUp empties it, and the routing test does so again before
// each command.
std::vector<std::string> g_log;
// Not reset between tests, so compare it only with a value taken earlier in the same test.
int g_docsAlive = 0;

class CQuoteDoc : public CDocument {
    // Templates create their objects from a runtime class, which requires this macro and a default
    // constructor.
    DECLARE_DYNCREATE(CQuoteDoc)
public:
    CQuoteDoc() { ++g_docsAlive; }
    ~CQuoteDoc() override { --g_docsAlive; }
    void Serialize(CArchive& ar) override
    {
        // Storing writes the tag first and then the text; loading must read them in the same
        // order.
        if (ar.IsStoring()) {
            ar << CString("quote") << m_text;
            return;
        }
        CString magic;
        ar >> magic;
        // A wrong tag throws, which is how the framework learns that the file cannot be opened.
        if (magic != "quote")
            AfxThrowArchiveException(CArchiveException::badIndex);
        ar >> m_text;
    }
    // The framework calls this before a document object is filled again. A single-document
    // template keeps one object for file after file, so old text would otherwise linger.
    void DeleteContents() override { m_text.Empty(); }
    CString m_text;

protected:
    afx_msg void OnDocOnly() { g_log.push_back("doc only"); }
    afx_msg void OnViewAndDoc() { g_log.push_back("doc view-and-doc"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CQuoteDoc, CDocument)

BEGIN_MESSAGE_MAP(CQuoteDoc, CDocument)
    ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
    ON_COMMAND(ID_VIEW_AND_DOC, OnViewAndDoc)
END_MESSAGE_MAP()

class CQuoteView : public CView {
    DECLARE_DYNCREATE(CQuoteView)
public:
    // Pure virtual in CView, so it needs a body even with nothing to draw.
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++m_initialUpdates;
        // The base class calls OnUpdate from here, so a new view already holds one hint of 0
        // before a test sends any.
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        // Keeps hints in order of arrival, so a missing, doubled or misdirected update shows up in
        // a comparison.
        m_hints.push_back(lHint);
        CView::OnUpdate(pSender, lHint, pHint);
    }
    int m_initialUpdates = 0;
    std::vector<LPARAM> m_hints;

protected:
    afx_msg void OnViewOnly() { g_log.push_back("view only"); }
    afx_msg void OnViewAndDoc() { g_log.push_back("view view-and-doc"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CQuoteView, CView)

BEGIN_MESSAGE_MAP(CQuoteView, CView)
    ON_COMMAND(ID_VIEW_ONLY, OnViewOnly)
    ON_COMMAND(ID_VIEW_AND_DOC, OnViewAndDoc)
END_MESSAGE_MAP()

class CQuoteChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CQuoteChild)
protected:
    afx_msg void OnChildOnly() { g_log.push_back("child only"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CQuoteChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CQuoteChild, CMDIChildWnd)
    ON_COMMAND(ID_CHILD_ONLY, OnChildOnly)
END_MESSAGE_MAP()

class CQuoteMainFrame : public CMDIFrameWnd {
protected:
    afx_msg void OnFrameOnly() { g_log.push_back("frame only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuoteMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
END_MESSAGE_MAP()

class CQuoteApp : public CWinApp {
public:
    CQuoteApp() : CWinApp("ZulDocTest") {}

protected:
    afx_msg void OnAppOnly() { g_log.push_back("app only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuoteApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

std::string Text(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return std::string(text.GetString());
}

// The cast is unchecked and relies on the templates in these tests creating only CQuoteView. Gives
// null for a document without views.
CQuoteView* FirstView(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    return pos != nullptr ? static_cast<CQuoteView*>(pDoc->GetNextView(pos)) : nullptr;
}

int ViewCount(CDocument* pDoc)
{
    int n = 0;
    // GetNextView advances the position by reference, so the call in the loop header is the step;
    // its result is not needed.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr; pDoc->GetNextView(pos))
        ++n;
    return n;
}

class DocTemplateTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement, before LoadLibrary looks for it.
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        // Must be set before LoadLibrary, which is given only the bare name of the pack.
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // LoadFrame and the template find their menus and strings through this handle, so it has
        // to be set first.
        AfxSetResourceHandle(m_hPack);
        g_log.clear();
        m_app = std::make_unique<CQuoteApp>();
        m_pFrame = new CQuoteMainFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME));
        // Kept apart from the object because the frame deletes itself with its window; a handle
        // can still be tested with IsWindow afterwards.
        m_hFrame = m_pFrame->m_hWnd;
        m_pFrame->ShowWindow(SW_SHOW);
        m_app->m_pMainWnd = m_pFrame;
        m_pTemplate = new CMultiDocTemplate(
            IDR_QUOTE, RUNTIME_CLASS(CQuoteDoc), RUNTIME_CLASS(CQuoteChild), RUNTIME_CLASS(CQuoteView));
        // The application owns the template from here on and deletes it, so no test may.
        m_app->AddDocTemplate(m_pTemplate);
    }
    void TearDown() override
    {
        {
            // Whatever a test left open goes without asking.
            CScopedModalResponder responder([](const CModalRequest&, INT_PTR* result) {
                *result = IDNO;
                return true;
            });
            m_app->CloseAllDocuments(FALSE);
        }
        // Not as the main window: its going would leave a quit for the next test.
        m_app->m_pMainWnd = nullptr;
        if (::IsWindow(m_hFrame))
            ::DestroyWindow(m_hFrame);
        // Goes before the pack is freed, as the application takes its templates and their menus
        // with it.
        m_app.reset();
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }
    std::string WriteQuoteFile(const char* name, const std::string& text)
    {
        std::string path = m_folder.File(name);
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // Must keep the layout that CQuoteDoc::Serialize reads: tag, then text.
        ar << CString("quote") << CString(text.c_str());
        // The archive buffers its data and flushes on Close, so it has to be closed before the
        // file.
        ar.Close();
        file.Close();
        return path;
    }
    std::string ReadQuoteFile(const std::string& path)
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CString magic, text;
        // The tag is read only to get past it; just the text is returned.
        ar >> magic >> text;
        return std::string(text.GetString());
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    std::unique_ptr<CQuoteApp> m_app;
    CQuoteMainFrame* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
    CMultiDocTemplate* m_pTemplate = nullptr;
};

TEST_F(DocTemplateTest, NewDocumentsOpenInChildFramesWithTheirViewAndTheUntitledCounter)
{
    // A null path asks for a new, untitled document.
    auto* pFirst = static_cast<CQuoteDoc*>(m_pTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(pFirst, nullptr);
    auto* pSecond = static_cast<CQuoteDoc*>(m_pTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(pSecond, nullptr);
    // Titles are the name from string 129 plus the template's running count.
    EXPECT_EQ(pFirst->GetTitle(), CString("Quote1"));
    EXPECT_EQ(pSecond->GetTitle(), CString("Quote2"));
    EXPECT_EQ(pSecond->GetDocTemplate(), m_pTemplate);
    EXPECT_FALSE(pSecond->IsModified());

    ASSERT_EQ(ViewCount(pSecond), 1);
    CQuoteView* pView = FirstView(pSecond);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_EQ(pView->GetDocument(), pSecond);
    // Creating the frame and showing the document must together give exactly one initial update,
    // not two.
    EXPECT_EQ(pView->m_initialUpdates, 1);
    EXPECT_EQ(::GetDlgCtrlID(pView->m_hWnd), AFX_IDW_PANE_FIRST);
    auto* pChild = DYNAMIC_DOWNCAST(CQuoteChild, pView->GetParentFrame());
    ASSERT_NE(pChild, nullptr);
    // An MDI child hangs under the client window, not directly under the main frame.
    EXPECT_EQ(::GetParent(pChild->m_hWnd), m_pFrame->m_hWndMDIClient);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pChild);
    EXPECT_EQ(pChild->GetActiveView(), pView);
    EXPECT_EQ(pChild->GetActiveDocument(), pSecond);
    // The child is titled with its document, and the frame shows the template's menu.
    EXPECT_EQ(Text(pChild), "Quote2");
    EXPECT_EQ(::GetMenu(m_hFrame), m_pTemplate->m_hMenuShared);

    pSecond->SetTitle("TSE");
    EXPECT_EQ(Text(pChild), "TSE");

    std::vector<CDocument*> docs;
    for (POSITION pos = m_pTemplate->GetFirstDocPosition(); pos != nullptr;)
        docs.push_back(m_pTemplate->GetNextDoc(pos));
    EXPECT_EQ(docs, (std::vector<CDocument*>{pFirst, pSecond}));

    // The counter goes on from where it was.
    m_app->OnFileNew();
    // This test has only the one template registered, so OnFileNew needs no choice between types;
    // the new document stands last in the list.
    POSITION pos = m_pTemplate->GetFirstDocPosition();
    CDocument* pLast = nullptr;
    while (pos != nullptr)
        pLast = m_pTemplate->GetNextDoc(pos);
    EXPECT_EQ(pLast->GetTitle(), CString("Quote3"));
}

TEST_F(DocTemplateTest, OpeningAFileReadsItAndTitlesWithItsNameAndABadFileLeavesNothingOpen)
{
    std::string path = WriteQuoteFile("2330.qte", "TSMC");
    auto* pDoc = static_cast<CQuoteDoc*>(m_app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_text, CString("TSMC"));
    EXPECT_EQ(pDoc->GetPathName(), CString(path.c_str()));
    EXPECT_EQ(pDoc->GetTitle(), CString("2330.qte"));
    EXPECT_FALSE(pDoc->IsModified());
    // Opened again, the same document comes back.
    EXPECT_EQ(m_app->OpenDocumentFile(path.c_str()), pDoc);

    // Plain text cannot yield the stored tag, so loading ends in an exception.
    std::ofstream(m_folder.File("bad.qte"), std::ios::binary) << "not a quote file";
    // Counted with the first document open. A failed open has to destroy the document it made, so
    // the number must come back to this.
    int alive = g_docsAlive;
    EXPECT_EQ(m_pTemplate->OpenDocumentFile(m_folder.File("bad.qte").c_str()), nullptr);
    EXPECT_EQ(m_pTemplate->OpenDocumentFile(m_folder.File("missing.qte").c_str()), nullptr);
    EXPECT_EQ(g_docsAlive, alive);
    // No empty child frame may be left in front of the first document.
    EXPECT_EQ(m_pFrame->MDIGetActive(), FirstView(pDoc)->GetParentFrame());
}

TEST_F(DocTemplateTest, ClosingAskedAboutUnsavedChangesYesSavesNoDiscardsCancelKeepsItOpen)
{
    struct Case {
        INT_PTR answer;
        bool bClosed;
        // The text expected in the file afterwards; only Yes may change it.
        const char* saved;
    } cases[] = {
        {IDCANCEL, false, "TSMC"},
        {IDNO, true, "TSMC"},
        {IDYES, true, "UMC"},
    };
    for (const Case& c : cases) {
        // Written anew for each case, since the Yes case leaves the edited text on disk.
        std::string path = WriteQuoteFile("2330.qte", "TSMC");
        auto* pDoc = static_cast<CQuoteDoc*>(m_pTemplate->OpenDocumentFile(path.c_str()));
        ASSERT_NE(pDoc, nullptr);
        pDoc->m_text = "UMC";
        pDoc->SetModifiedFlag();
        CFrameWnd* pChild = FirstView(pDoc)->GetParentFrame();
        // Handle and path are kept because the close may delete the frame and the document; both
        // pointers are used again only in the case that stays open.
        HWND hChild = pChild->m_hWnd;
        std::vector<std::string> asked;
        {
            CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
                EXPECT_EQ(request.kind, static_cast<UINT>(ZUL_MODAL_MESSAGEBOX));
                asked.push_back(std::string(request.text.GetString()));
                *result = c.answer;
                return true;
            });
            // Yes and No must lower the count by one, Cancel must leave it alone.
            int alive = g_docsAlive;
            pChild->SendMessage(WM_CLOSE);
            EXPECT_EQ(g_docsAlive, c.bClosed ? alive - 1 : alive) << c.answer;
        }
        ASSERT_EQ(asked.size(), 1u) << c.answer;
        EXPECT_NE(asked[0].find("2330.qte"), std::string::npos) << asked[0];
        EXPECT_EQ(::IsWindow(hChild) != FALSE, !c.bClosed) << c.answer;
        EXPECT_EQ(ReadQuoteFile(path), c.saved) << c.answer;
        if (!c.bClosed) {
            EXPECT_TRUE(pDoc->IsModified());
            EXPECT_EQ(pDoc->m_text, CString("UMC"));
            // Cancel left the document open, so it is closed by hand; without clearing the flag,
            // this would ask again with no responder in place.
            pDoc->SetModifiedFlag(FALSE);
            pDoc->OnCloseDocument();
        }
    }

    // An untitled document has no name to save to: Yes fails and keeps it open, unchanged.
    auto* pNew = static_cast<CQuoteDoc*>(m_pTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(pNew, nullptr);
    pNew->SetModifiedFlag();
    HWND hChild = FirstView(pNew)->GetParentFrame()->m_hWnd;
    CScopedModalResponder responder([](const CModalRequest&, INT_PTR* result) {
        *result = IDYES;
        return true;
    });
    ::SendMessage(hChild, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(hChild));
    // The document is still open and modified here; the responder in TearDown answers No and drops
    // it.
    EXPECT_TRUE(pNew->IsModified());
}

TEST_F(DocTemplateTest, UpdateAllViewsReachesEveryViewButTheSenderAndASecondFrameClosesWithoutAsking)
{
    auto* pDoc = static_cast<CQuoteDoc*>(m_pTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(pDoc, nullptr);
    CQuoteView* pFirst = FirstView(pDoc);
    // A second frame on the same document brings a second view, so the document now has two.
    CFrameWnd* pFrame = m_pTemplate->CreateNewFrame(pDoc, pFirst->GetParentFrame());
    ASSERT_NE(pFrame, nullptr);
    // Creating a frame does not yet send the new view its initial update; this call does.
    m_pTemplate->InitialUpdateFrame(pFrame, pDoc);
    ASSERT_EQ(ViewCount(pDoc), 2);
    POSITION pos = pDoc->GetFirstViewPosition();
    // Steps over the first view, so that the next call returns the second.
    pDoc->GetNextView(pos);
    auto* pSecond = static_cast<CQuoteView*>(pDoc->GetNextView(pos));
    // Drops the 0 hints left by the initial updates.
    pFirst->m_hints.clear();
    pSecond->m_hints.clear();

    // The sender is taken to be up to date already and is skipped, so 7 reaches only the second
    // view; a null sender skips nobody, so 8 reaches both.
    pDoc->UpdateAllViews(pFirst, 7);
    EXPECT_TRUE(pFirst->m_hints.empty());
    EXPECT_EQ(pSecond->m_hints, (std::vector<LPARAM>{7}));
    pDoc->UpdateAllViews(nullptr, 8);
    EXPECT_EQ(pFirst->m_hints, (std::vector<LPARAM>{8}));
    EXPECT_EQ(pSecond->m_hints, (std::vector<LPARAM>{7, 8}));

    // The document stays with its other frame, and nobody is asked.
    pDoc->SetModifiedFlag();
    int asked = 0;
    // Cancel would keep the frame open, so a question asked by mistake fails on both the count and
    // the views.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        ++asked;
        *result = IDCANCEL;
        return true;
    });
    int alive = g_docsAlive;
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(g_docsAlive, alive);
    EXPECT_EQ(ViewCount(pDoc), 1);
    EXPECT_EQ(FirstView(pDoc), pFirst);
    // The change was only a flag for this test; cleared, it raises no question later.
    pDoc->SetModifiedFlag(FALSE);
}

TEST_F(DocTemplateTest, AnUnhandledCommandClimbsViewDocumentFrameApplication)
{
    // Routing needs an active child: without an open document there would be no view, document or
    // child frame to climb through.
    ASSERT_NE(m_pTemplate->OpenDocumentFile(nullptr), nullptr);
    struct Case {
        UINT id;
        const char* handler;
    } cases[] = {
        {ID_VIEW_ONLY, "view only"},
        {ID_VIEW_AND_DOC, "view view-and-doc"},
        {ID_DOC_ONLY, "doc only"},
        {ID_CHILD_ONLY, "child only"},
        {ID_FRAME_ONLY, "frame only"},
        {ID_APP_ONLY, "app only"},
    };
    // Each command has one handler except ID_VIEW_AND_DOC, which the view takes before its
    // document is reached. Comparing the whole log also proves that routing stops at the first
    // handler.
    for (const Case& c : cases) {
        g_log.clear();
        // Sent to the main frame, as a menu would do; the frame passes it to the active child
        // first and tries its own map only afterwards.
        m_pFrame->SendMessage(WM_COMMAND, c.id);
        EXPECT_EQ(g_log, (std::vector<std::string>{c.handler})) << c.id;
    }
}

TEST_F(DocTemplateTest, ASingleDocumentTemplateReusesItsDocumentAndFrame)
{
    // Uses CFrameWnd, so the document gets a top-level frame of its own outside the MDI main
    // window.
    auto* pSingle = new CSingleDocTemplate(
        IDR_TICKER, RUNTIME_CLASS(CQuoteDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(CQuoteView));
    m_app->AddDocTemplate(pSingle);
    auto* pDoc = static_cast<CQuoteDoc*>(pSingle->OpenDocumentFile(nullptr));
    ASSERT_NE(pDoc, nullptr);
    CFrameWnd* pFrame = FirstView(pDoc)->GetParentFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetActiveDocument(), pDoc);
    // String 130 supplies both halves: its window title, then its document name. No counter is
    // added, since this template holds one document at a time.
    EXPECT_EQ(Text(pFrame), "報價 - Ticker");

    std::string path = WriteQuoteFile("2317.qte", "Hon Hai");
    // The same object comes back, refilled from the file, so pointers taken earlier stay valid.
    EXPECT_EQ(pSingle->OpenDocumentFile(path.c_str()), pDoc);
    EXPECT_EQ(pDoc->m_text, CString("Hon Hai"));
    EXPECT_EQ(FirstView(pDoc)->GetParentFrame(), pFrame);
    EXPECT_EQ(Text(pFrame), "報價 - 2317.qte");

    // Unsaved changes asked about and kept: nothing else opens.
    pDoc->SetModifiedFlag();
    {
        CScopedModalResponder responder([](const CModalRequest&, INT_PTR* result) {
            *result = IDCANCEL;
            return true;
        });
        // Null here means that the open was called off; the checks below show that the old
        // document is untouched.
        EXPECT_EQ(pSingle->OpenDocumentFile(nullptr), nullptr);
    }
    EXPECT_EQ(pDoc->GetTitle(), CString("2317.qte"));
    EXPECT_EQ(pDoc->m_text, CString("Hon Hai"));

    // Otherwise the close below would ask, with no responder left to answer.
    pDoc->SetModifiedFlag(FALSE);
    HWND hFrame = pFrame->m_hWnd;
    int alive = g_docsAlive;
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hFrame));
    // This was the document's only frame, so closing it ends the document too and empties the
    // template's list.
    EXPECT_EQ(g_docsAlive, alive - 1);
    EXPECT_EQ(pSingle->GetFirstDocPosition(), nullptr);
}

} // namespace
