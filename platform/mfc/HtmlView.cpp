/*
 * Shows HTML, plain text and images in a scrolling window, with history, selection, copying, form
 * filling and printing. A navigation ends in StartFetch, which queues the page; the fetcher's
 * message leads to TakeAnswers, which passes a page to ShowAnswer and LoadHtml, and pictures and
 * style sheets to the engine. Names the document lacks collect in its m_missing, and
 * FetchResources asks for them after a layout, so a page fills in step by step. The engine holds
 * the shared state: source, document, scroll offset, selection, history and the serials of
 * requests under way. An answer whose serial is no longer held is dropped, so starting or stopping
 * a load must reset those serials.
 */
#include "platform/mfc/HtmlView.h"

#include "platform/mfc/HtmlForm.h"

#include "platform/controls/DialogCodes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiDC.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/HtmlDomDocument.h"
#include "platform/mfc/HtmlSanitize.h"
#include "platform/mfc/HtmlViewEngine.h"
#include "platform/mfc/PrintDialog.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBars.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_DYNCREATE(CHtmlView, CView)

namespace {

// Registered messages get their numbers at run time, so they cannot be case labels or clash with a
// derived view's WM_USER messages; the message map reads them through these variables.
const UINT WM_ZUL_HTML_FETCHED = RegisterWindowMessage("ZulHtmlViewFetched");
const UINT WM_ZUL_HTML_SCROLLBARS = RegisterWindowMessage("ZulHtmlViewScrollBars");
// The kind goes out with a request and comes back in its result, which is how TakeAnswers tells a
// page from something a page uses.
const int kPageKind = 0;
const int kResourceKind = 1;
// Pixels moved by an arrow key or a scroll bar's arrow; one wheel notch moves three of these.
const int kLineStep = 40;
// A press and release this close together is a click, not a selection.
const int kDragSlop = 3;
// Apart from the timers of the views built on this one.
const UINT_PTR kReloadTimer = 0x48524C44;

// The seconds of a page's <meta http-equiv="refresh" content="N">; 0 for none.
// A refresh that names another address is left alone.
int RefreshSeconds(const QString& strHtml)
{
    // The patterns are static so that they are compiled once, not for each page shown.
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression equiv(QStringLiteral("http-equiv\\s*=\\s*[\"']?refresh"),
        QRegularExpression::CaseInsensitiveOption);
    // Group 1 is the count and group 2 what follows a ';' or ','. For content="30; url=next.html"
    // they are "30" and "; url=next.html", and the url makes the loop pass the tag over;
    // content="5" leaves group 2 empty and gives 5.
    static const QRegularExpression content(QStringLiteral("content\\s*=\\s*[\"']?\\s*(\\d+)\\s*([;,][^\"'>]*)?[\"'>\\s/]"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = meta.globalMatch(strHtml); it.hasNext();) {
        const QString tag = it.next().captured(0);
        const QRegularExpressionMatch value = content.match(tag);
        // Both patterns search the whole tag, so the order of its attributes does not matter.
        if (!equiv.match(tag).hasMatch() || !value.hasMatch() || value.captured(2).contains(QLatin1String("url"), Qt::CaseInsensitive))
            continue;
        // The first tag that qualifies decides. A count too large for an int converts to 0, which
        // callers read as no refresh.
        return value.captured(1).toInt();
    }
    return 0;
}

// CString text is taken as UTF-8 throughout this view; the length is passed along, so a zero byte
// inside the text does not end it.
QString ToQ(const CString& str)
{
    return QString::fromUtf8(str.GetString(), str.GetLength());
}

CString FromQ(const QString& str)
{
    QByteArray bytes = str.toUtf8();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

// An empty address counts as blank too, so neither StartFetch nor Refresh ever queues a request
// without an address.
bool IsAboutBlank(const CString& strUrl)
{
    return strUrl.IsEmpty() || strUrl.CompareNoCase("about:blank") == 0;
}

enum class AnswerKind { Html, Plain, Image, Foreign };

// Parameters, blanks and case are dropped before comparing: "Text/HTML; charset=utf-8" becomes
// "text/html". An answer without a type is taken for HTML, so a caller that must tell the two
// apart checks for the empty type itself.
AnswerKind KindOf(const CString& strContentType)
{
    CString strType = strContentType;
    int nSemi = strType.Find(';');
    if (nSemi >= 0)
        strType = strType.Left(nSemi);
    strType.Trim();
    strType.MakeLower();
    if (strType.IsEmpty() || strType == "text/html" || strType == "application/xhtml+xml")
        return AnswerKind::Html;
    if (strType == "text/plain")
        return AnswerKind::Plain;
    if (strType.Left(6) == "image/")
        return AnswerKind::Image;
    return AnswerKind::Foreign;
}

// A header or footer band takes a sixteenth of the page, as the page
// set-up's margins leave about that for them.
int PrintBandHeight(const CSize& sizePage, const CString& strText)
{
    return strText.IsEmpty() ? 0 : sizePage.cy / 16;
}

// Bands and body must add up to the page. With a height of 3200 and both texts set, each band
// takes 200 and the body keeps 2800; with neither, the body has all 3200.
int PrintBodyHeight(const CSize& sizePage, const CString& strHeader, const CString& strFooter)
{
    return sizePage.cy - PrintBandHeight(sizePage, strHeader) - PrintBandHeight(sizePage, strFooter);
}

// The document's width fills the page's.
double PrintScale(const QTextDocument& doc, const CSize& sizePage)
{
    // A document that was given no width reports a negative one, so its laid-out size serves
    // instead. The floor of 1 keeps an empty document from dividing by zero. A page 4800 wide and
    // a document 800 wide give a scale of 6.
    return sizePage.cx / std::max(1.0, doc.textWidth() > 0 ? doc.textWidth() : doc.size().width());
}

// Puts the page number for &p, the page count for &P and a single ampersand for &&. On page 2 of
// 5, "Page &p of &P" becomes "Page 2 of 5". An ampersand before another character, or at the end
// of the text, is copied as it stands.
CString FillPageCodes(const CString& strText, int nPage, int nPages)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char c = strText[i];
        const char next = i + 1 < strText.GetLength() ? strText[i + 1] : '\0';
        if (c != '&' || (next != 'p' && next != 'P' && next != '&')) {
            strOut += c;
            continue;
        }
        CString strField = "&";
        if (next != '&')
            strField.Format("%d", next == 'p' ? nPage : nPages);
        strOut += strField;
        // Steps over the code's second character, so that "&&p" gives "&p" and its last two
        // characters are not read as a page code.
        ++i;
    }
    return strOut;
}

void DrawPrintBand(QPainter* pPainter, const QRect& band, const CString& strText, int nAlign)
{
    if (band.height() <= 0 || strText.IsEmpty())
        return;
    // The text is half as high as the band, at least one pixel as Qt wants a positive size, and is
    // shortened with an ellipsis when too wide. Font and pen stay changed on the painter; the
    // caller's save and restore undo that.
    QFont font = pPainter->font();
    font.setPixelSize(std::max(1, band.height() / 2));
    pPainter->setFont(font);
    pPainter->setPen(Qt::black);
    const QString text = QFontMetrics(font).elidedText(ToQ(strText), Qt::ElideRight, band.width());
    pPainter->drawText(band, nAlign | Qt::AlignVCenter, text);
}

} // namespace

BEGIN_MESSAGE_MAP(CHtmlView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEACTIVATE()
    ON_WM_GETDLGCODE()
    ON_WM_TIMER()
    ON_REGISTERED_MESSAGE(WM_ZUL_HTML_FETCHED, OnFetchDone)
    ON_REGISTERED_MESSAGE(WM_ZUL_HTML_SCROLLBARS, OnScrollBarsDue)
END_MESSAGE_MAP()

CHtmlView::CHtmlView()
    : m_pEngine(std::make_unique<CHtmlViewEngine>())
{
    // GetHtmlDocument passes this sink to the document it parses. Text that arrives through it
    // replaces the page's source and is laid out again.
    m_pEngine->m_pDomSink
        = std::make_shared<std::function<void(const CString&)>>([this](const CString& strHtml) { ReplaceSource(strHtml); });
}

CHtmlView::~CHtmlView()
{
    // A view whose window was never made gets no OnDestroy, so the fetcher is stopped here as
    // well.
    m_pEngine->m_fetcher.Stop();
}

BOOL CHtmlView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class chosen by a derived view is kept. The default one has no background brush, as
    // DrawPage fills the background itself.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, LoadCursor(NULL, IDC_ARROW));
    cs.style |= WS_VSCROLL | WS_HSCROLL;
    return CView::PreCreateWindow(cs);
}

int CHtmlView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A page may have been loaded before the window existed, when ScheduleScrollBars does nothing,
    // so the bars are set from it now.
    UpdateScrollBars();
    return 0;
}

void CHtmlView::OnDestroy()
{
    KillTimer(kReloadTimer);
    // Requests are queued with this window as the one to notify, so they are stopped while its
    // handle is still valid, before the base class handles the message.
    m_pEngine->m_fetcher.Stop();
    CView::OnDestroy();
}

void CHtmlView::Navigate(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
    LPVOID lpvPostData, DWORD dwPostDataLen)
{
    CString strUrl = lpszURL != NULL ? lpszURL : "";
    CString strHeaders = lpszHeaders != NULL ? lpszHeaders : "";
    CByteArray baPosted;
    if (lpvPostData != NULL && dwPostDataLen > 0) {
        baPosted.SetSize(static_cast<INT_PTR>(dwPostDataLen));
        // The posted data is copied, so the caller's buffer need not outlive this call, and the
        // hook below gets an array of its own to read or change.
        memcpy(baPosted.GetData(), lpvPostData, dwPostDataLen);
    }
    BOOL bCancel = FALSE;
    // The hook runs before anything of the present page is touched: on a cancel, its requests,
    // timer and address all stay. What the hook leaves in baPosted is what gets sent.
    OnBeforeNavigate2(strUrl, dwFlags, lpszTargetFrameName != NULL ? lpszTargetFrameName : "", baPosted, strHeaders,
        &bCancel);
    if (bCancel)
        return;
    StartFetch(strUrl, strHeaders, (dwFlags & navNoHistory) == 0,
        std::string(reinterpret_cast<const char*>(baPosted.GetData()), static_cast<size_t>(baPosted.GetSize())));
}

void CHtmlView::Navigate2(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
    LPVOID lpvPostData, DWORD dwPostDataLen)
{
    Navigate(lpszURL, dwFlags, lpszTargetFrameName, lpszHeaders, lpvPostData, dwPostDataLen);
}

// Refresh, GoBack and GoForward come here directly, without asking OnBeforeNavigate2, and pass
// FALSE for bHistory so that the history list stays as it is.
void CHtmlView::StartFetch(const CString& strUrl, const CString& strHeaders, BOOL bHistory, const std::string& body)
{
    CHtmlViewEngine& engine = *m_pEngine;
    engine.m_fetcher.CancelAll();
    engine.m_resourceFetches.clear();
    // Serial 0 means that no page is awaited. With it and the emptied map, an answer to an earlier
    // request that still turns up matches nothing in TakeAnswers.
    engine.m_nPageSerial = 0;
    // A reload still due for the page being left would otherwise interrupt the new one.
    if (m_hWnd != NULL)
        KillTimer(kReloadTimer);
    // The blank page needs no request: it is shown and both completion hooks have run before this
    // returns, and it gets no history entry.
    if (IsAboutBlank(strUrl)) {
        engine.m_strLocation = "about:blank";
        LoadHtml(CString(), CString());
        engine.m_strLocation = "about:blank";
        OnNavigateComplete2(engine.m_strLocation);
        OnDocumentComplete(engine.m_strLocation);
        return;
    }
    // Kept until the answer comes, as only ShowAnswer, once there is something to show, adds the
    // entry.
    engine.m_bPageHistory = bHistory != FALSE;
    // The address shows from the start, as the browser's address bar does.
    engine.m_strLocation = strUrl;
    // Without a window there is nothing to notify, so only the address is recorded; a Refresh once
    // the window exists fetches it.
    if (m_hWnd == NULL)
        return;
    engine.m_nPageSerial = engine.m_fetcher.Queue(m_hWnd, WM_ZUL_HTML_FETCHED, strUrl, strHeaders, kPageKind, body);
}

BOOL CHtmlView::LoadHtml(const CString& strHtml, const CString& strBaseUrl)
{
    CHtmlViewEngine& engine = *m_pEngine;
    // The base address, the local mark and the emptied resources belong to the new page, so they
    // are set before SetPage lays it out. The local mark later decides in OnLButtonUp whether a
    // link may lead to a file.
    engine.m_doc.setBaseUrl(QUrl(ToQ(strBaseUrl)));
    engine.m_doc.m_bLocalPage = strBaseUrl.Left(5).CompareNoCase("file:") == 0;
    engine.m_doc.m_resources.clear();
    engine.m_nScrollX = engine.m_nScrollY = 0;
    CRect client(0, 0, 0, 0);
    if (m_hWnd != NULL)
        GetClientRect(&client);
    // Without a window the width is 0 here; OnSize lays the page out again once a real width is
    // known.
    engine.SetPage(ToQ(strHtml), false, ToQ(GetDefaultStyleSheet()), client.Width());
    engine.m_strTitle = FromQ(engine.m_doc.metaInformation(QTextDocument::DocumentTitle));
    // An empty base leaves the address alone, so callers that show an empty page set the address
    // themselves.
    if (!strBaseUrl.IsEmpty())
        engine.m_strLocation = strBaseUrl;
    FetchResources();
    ScheduleScrollBars();
    if (m_hWnd != NULL)
        Invalidate(FALSE);
    return TRUE;
}

// Lays out the present source again, for a new style sheet or a changed source. Unlike LoadHtml it
// keeps the base address, the title and the resources already in the document.
void CHtmlView::Relayout()
{
    CHtmlViewEngine& engine = *m_pEngine;
    int nScrollY = engine.m_nScrollY;
    CRect client(0, 0, 0, 0);
    if (m_hWnd != NULL)
        GetClientRect(&client);
    engine.SetPage(engine.m_strSource, engine.m_bPlain, ToQ(GetDefaultStyleSheet()), client.Width());
    FetchResources();
    ScheduleScrollBars();
    // The new layout may be shorter or narrower than the old one; ScrollTo brings the offset back
    // within it.
    ScrollTo(engine.m_nScrollX, nScrollY);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

// The message is only a wake-up and its parameters are unused. TakeAnswers empties the whole
// queue, so a later message may find nothing left.
LRESULT CHtmlView::OnFetchDone(WPARAM, LPARAM)
{
    TakeAnswers();
    return 0;
}

void CHtmlView::TakeAnswers()
{
    CHtmlViewEngine& engine = *m_pEngine;
    CHtmlFetchResult result;
    // The flags gather what came in, so that several style sheets taken in one go cost one new
    // layout rather than one each.
    bool bResources = false;
    bool bStyleSheets = false;
    while (engine.m_fetcher.TakeResult(result)) {
        if (result.nKind == kPageKind && result.nSerial == engine.m_nPageSerial) {
            // Cleared before the page is shown, because a hook called from below may start another
            // navigation, whose serial must then stand.
            engine.m_nPageSerial = 0;
            if (!result.IsOk()) {
                // A failed address is shown as an empty page under that address. It enters no
                // history, and a derived view can put up its own message from OnNavigateError.
                engine.m_strLocation = result.strUrl;
                LoadHtml(CString(), CString());
                engine.m_strLocation = result.strUrl;
                OnNavigateError(result.strUrl, result.nStatus, result.strError);
                continue;
            }
            ShowAnswer(result.strFinalUrl, result.strContentType, result.body);
            continue;
        }
        auto found = engine.m_resourceFetches.find(result.nSerial);
        // An earlier page's answer ends here too, as its serial is not the awaited one and its
        // kind is not a resource.
        if (result.nKind != kResourceKind || found == engine.m_resourceFetches.end())
            continue;
        // The name is copied out first, since erasing the entry destroys it.
        QString strName = found->second;
        engine.m_resourceFetches.erase(found);
        if (!result.IsOk())
            continue;
        QByteArray bytes(result.body.data(), static_cast<qsizetype>(result.body.size()));
        // An answer without a type is tried as a picture, and ignored if it cannot be decoded. An
        // answer with any other type is taken as a style sheet.
        if (KindOf(result.strContentType) == AnswerKind::Image || result.strContentType.IsEmpty()) {
            QImage image;
            if (image.loadFromData(bytes)) {
                engine.AddImage(strName, image);
                bResources = true;
            }
        } else {
            engine.AddStyleSheet(strName, CHtmlViewEngine::Decode(result.body, result.strContentType));
            bStyleSheets = true;
        }
    }
    // A new style sheet changes the whole layout, and Relayout also redraws, so pictures that came
    // with it need no step of their own.
    if (bStyleSheets) {
        Relayout();
    } else if (bResources) {
        // Marking the full length dirty makes the layout measure the pictures again. That can
        // change the page's height, hence the scroll bars.
        engine.m_doc.markContentsDirty(0, engine.m_doc.characterCount());
        ScheduleScrollBars();
        Invalidate(FALSE);
    }
}

void CHtmlView::ShowAnswer(const CString& strUrl, const CString& strContentType, const std::string& body)
{
    CHtmlViewEngine& engine = *m_pEngine;
    AnswerKind kind = KindOf(strContentType);
    // What the view cannot show is left to the derived class: the old page stays up, and neither
    // the history nor the completion hooks are touched.
    if (kind == AnswerKind::Foreign) {
        OnForeignContent(strUrl, strContentType);
        return;
    }
    CString strHtml;
    if (kind == AnswerKind::Image) {
        // A picture is shown through a small page that names its address. Escaping keeps a quote
        // or ampersand in the address from ending or changing the attribute: "a.png?x=1&y=2" is
        // written with &amp;.
        QString strImg = QStringLiteral("<img src=\"%1\">").arg(ToQ(strUrl).toHtmlEscaped());
        strHtml = FromQ(strImg);
    } else {
        strHtml = FromQ(CHtmlViewEngine::Decode(body, strContentType));
    }
    if (kind == AnswerKind::Plain) {
        // Loading an empty page first resets base address, resources and scroll offset; SetPage
        // then puts in the text as plain, so that its '<' and '&' are not read as markup.
        LoadHtml(CString(), strUrl);
        engine.SetPage(ToQ(strHtml), true, ToQ(GetDefaultStyleSheet()), engine.m_doc.textWidth() > 0
                ? static_cast<int>(engine.m_doc.textWidth()) : -1);
        ScheduleScrollBars();
    } else {
        LoadHtml(strHtml, strUrl);
        // A page that asks to be loaded again every few seconds follows what
        // it shows, where the reader had scrolled to.
        const CPoint ptKept = engine.m_ptReloadScroll;
        // The offset serves one load. Cleared here, it cannot carry over to a page reached later
        // by a link.
        engine.m_ptReloadScroll = CPoint(0, 0);
        if (const int nSeconds = RefreshSeconds(ToQ(strHtml)); nSeconds > 0 && m_hWnd != NULL) {
            SetTimer(kReloadTimer, static_cast<UINT>(nSeconds) * 1000, NULL);
            ScrollTo(ptKept.x, ptKept.y);
        }
    }
    if (engine.m_bPageHistory) {
        // Entries after the present one go when a new page is shown. With A, B, C and the position
        // on B, showing D keeps A and B, adds D and moves the position to 2.
        engine.m_history.resize(static_cast<size_t>(engine.m_nHistoryPos + 1));
        engine.m_history.push_back(strUrl);
        engine.m_nHistoryPos = static_cast<int>(engine.m_history.size()) - 1;
    }
    // The history and title are settled before the hooks run, so a hook may ask for them or
    // navigate again.
    OnNavigateComplete2(strUrl);
    if (!engine.m_strTitle.IsEmpty())
        OnTitleChange(engine.m_strTitle);
    OnDocumentComplete(strUrl);
}

// Asks for what the last layout lacked. Without a window the names stay in m_missing, where a
// later call finds them.
void CHtmlView::FetchResources()
{
    CHtmlViewEngine& engine = *m_pEngine;
    if (m_hWnd == NULL)
        return;
    std::set<QString> missing;
    // Swapping empties the document's set, so names added from now on belong to the next round.
    missing.swap(engine.m_doc.m_missing);
    for (const QString& strName : missing) {
        // A name already under way is not asked for twice, as would happen when the page is laid
        // out again before its pictures arrive.
        bool bAsked = std::any_of(engine.m_resourceFetches.begin(), engine.m_resourceFetches.end(),
            [&](const auto& entry) { return entry.second == strName; });
        if (bAsked)
            continue;
        CString strUrl = FromQ(strName);
        UINT nSerial = engine.m_fetcher.Queue(m_hWnd, WM_ZUL_HTML_FETCHED, strUrl, GetRequestHeaders(strUrl), kResourceKind);
        engine.m_resourceFetches[nSerial] = strName;
    }
}

void CHtmlView::Refresh()
{
    CHtmlViewEngine& engine = *m_pEngine;
    // A page given as text has no address to fetch again.
    if (IsAboutBlank(engine.m_strLocation)) {
        Relayout();
        return;
    }
    StartFetch(engine.m_strLocation, GetRequestHeaders(engine.m_strLocation), FALSE);
}

void CHtmlView::OnTimer(UINT_PTR nIDEvent)
{
    // Timers of derived views pass through here and go on to the base class.
    if (nIDEvent != kReloadTimer) {
        CView::OnTimer(nIDEvent);
        return;
    }
    // A window timer repeats until it is killed. Each reload is a single shot, and the page that
    // comes back must ask for the next one itself.
    KillTimer(kReloadTimer);
    // Stored before the reload, since LoadHtml sets the offset to the top; ShowAnswer scrolls back
    // to it.
    m_pEngine->m_ptReloadScroll = GetScrollOffset();
    Refresh();
}

// The page on show stays as far as it has come; the cleared serials make TakeAnswers drop late
// answers.
void CHtmlView::Stop()
{
    m_pEngine->m_fetcher.CancelAll();
    m_pEngine->m_nPageSerial = 0;
    m_pEngine->m_resourceFetches.clear();
}

// The position moves at once, before the page arrives, so TRUE means that a load was started, not
// that it worked. The entries after it are kept, which is what lets GoForward return to them.
BOOL CHtmlView::GoBack()
{
    CHtmlViewEngine& engine = *m_pEngine;
    if (engine.m_nHistoryPos <= 0)
        return FALSE;
    --engine.m_nHistoryPos;
    CString strUrl = engine.m_history[static_cast<size_t>(engine.m_nHistoryPos)];
    StartFetch(strUrl, GetRequestHeaders(strUrl), FALSE);
    return TRUE;
}

BOOL CHtmlView::GoForward()
{
    CHtmlViewEngine& engine = *m_pEngine;
    if (engine.m_nHistoryPos + 1 >= static_cast<int>(engine.m_history.size()))
        return FALSE;
    ++engine.m_nHistoryPos;
    CString strUrl = engine.m_history[static_cast<size_t>(engine.m_nHistoryPos)];
    StartFetch(strUrl, GetRequestHeaders(strUrl), FALSE);
    return TRUE;
}

BOOL CHtmlView::GetBusy() const
{
    // The serial is cleared only when TakeAnswers picks the page up, so a page that has arrived
    // but is not yet shown still counts as busy.
    return m_pEngine->m_nPageSerial != 0 || m_pEngine->m_fetcher.IsBusy();
}

CString CHtmlView::GetLocationURL() const
{
    return m_pEngine->m_strLocation;
}

CString CHtmlView::GetLocationName() const
{
    return m_pEngine->m_strTitle.IsEmpty() ? GetLocationURL() : m_pEngine->m_strTitle;
}

BOOL CHtmlView::ExecWB(int nCmdID, int nCmdExecOpt)
{
    switch (nCmdID) {
    case OLECMDID_COPY:
        return Copy();
    case OLECMDID_SELECTALL:
        SelectAll();
        return TRUE;
    case OLECMDID_PRINT:
    case OLECMDID_PRINTPREVIEW: {
        CPrintDialog dialog(FALSE);
        // With the prompt option the user picks the printer, and closing the dialog ends the
        // command. Every other option takes the default printer without asking.
        if (nCmdExecOpt == OLECMDEXECOPT_PROMPTUSER ? dialog.DoModal() != IDOK : !dialog.GetDefaults())
            return FALSE;
        HDC hPrinter = dialog.GetPrinterDC();
        if (hPrinter == NULL)
            hPrinter = dialog.CreatePrinterDC();
        if (hPrinter == NULL)
            return FALSE;
        CDC dc;
        dc.Attach(hPrinter);
        CSize sizePage(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        BOOL bPrinted = FALSE;
        // EndDoc belongs to a StartDoc that worked, so it is called only inside this branch.
        if (dc.StartDoc(GetLocationName()) > 0) {
            bPrinted = PrintPages(&dc, sizePage) > 0;
            dc.EndDoc();
        }
        // The CDC would delete an attached handle in its destructor; detaching first leaves the
        // DeleteDC below as the only one.
        dc.Detach();
        DeleteDC(hPrinter);
        return bPrinted;
    }
    default:
        return FALSE;
    }
}

CString CHtmlView::GetSource() const
{
    return FromQ(m_pEngine->m_strSource);
}

IDispatch* CHtmlView::GetHtmlDocument() const
{
    // Each call parses the source as it is now, and the sink goes along so that changes can reach
    // the view.
    IHTMLDocument2* pDoc = ZulParseHtmlDocument(GetSource(), m_pEngine->m_pDomSink);
    return pDoc;
}

void CHtmlView::ReplaceSource(const CString& strHtml)
{
    m_pEngine->m_strSource = ToQ(strHtml);
    // Replacement text is always markup, even where a plain text page was on show.
    m_pEngine->m_bPlain = false;
    Relayout();
}

std::vector<std::vector<CString>> CHtmlView::GetFormInputNames() const
{
    return ZulHtmlFormInputNames(GetSource());
}

// Writes the values into the page's source, so they show in the view whether or not the form is
// sent. When the form cannot be filled, the page stays unchanged and nothing is sent.
BOOL CHtmlView::FillForm(int nForm, const std::vector<std::pair<CString, CString>>& values, BOOL bSubmit)
{
    CString strFilled;
    CHtmlFormSubmit submit;
    if (!ZulHtmlFillForm(GetSource(), nForm, values, strFilled, submit))
        return FALSE;
    ReplaceSource(strFilled);
    if (!bSubmit)
        return TRUE;
    // A form without an action goes to the page's own address; any other action is resolved
    // against the base address.
    const CString strAction = submit.strAction.IsEmpty() ? m_pEngine->m_strLocation
                                                         : FromQ(m_pEngine->m_doc.Resolve(QUrl(ToQ(submit.strAction))));
    if (submit.bPost) {
        Navigate(strAction, 0, NULL, "Content-Type: application/x-www-form-urlencoded\r\n",
            const_cast<char*>(submit.body.data()), static_cast<DWORD>(submit.body.size()));
        return TRUE;
    }
    // A form sent by address replaces the action's own query: "find?x=1" with the fields "q=a"
    // becomes "find?q=a".
    const int nQuery = strAction.Find('?');
    Navigate((nQuery >= 0 ? strAction.Left(nQuery) : strAction) + "?" + submit.body.c_str());
    return TRUE;
}

CString CHtmlView::GetBodyText() const
{
    return FromQ(m_pEngine->m_doc.toPlainText());
}

CString CHtmlView::GetElementText(const CString& strTag) const
{
    if (strTag.CompareNoCase("title") == 0)
        return m_pEngine->m_strTitle;
    // The name comes from the caller, so characters with a meaning in a pattern are made literal.
    QString strName = QRegularExpression::escape(ToQ(strTag));
    // Attributes must start with a blank, so "b" does not match "<body>". The shortest content is
    // taken, up to the first end tag of that name: for "div", "<div>a<div>b</div>c</div>" yields
    // "a<div>b". Only the first match in the page counts.
    QRegularExpression element(QStringLiteral("<%1(\\s[^>]*)?>(.*?)</%1\\s*>").arg(strName),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch match = element.match(m_pEngine->m_strSource);
    if (!match.hasMatch())
        return CString();
    // Qt's reader takes minutes over what the rebuild bounds.
    return FromQ(QTextDocumentFragment::fromHtml(ZulSanitizeHtml(match.captured(2))).toPlainText());
}

long CHtmlView::GetDocWidth() const
{
    return static_cast<long>(m_pEngine->m_doc.size().width());
}

long CHtmlView::GetDocHeight() const
{
    return static_cast<long>(m_pEngine->m_doc.size().height());
}

void CHtmlView::SelectAll()
{
    CHtmlViewEngine& engine = *m_pEngine;
    engine.m_selection = QTextCursor(&engine.m_doc);
    engine.m_selection.select(QTextCursor::Document);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CHtmlView::ClearSelection()
{
    // A cursor made without a document has no selection, so HasSelection turns false.
    m_pEngine->m_selection = QTextCursor();
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

BOOL CHtmlView::HasSelection() const
{
    return m_pEngine->m_selection.hasSelection();
}

CString CHtmlView::GetSelectedText() const
{
    QString strText = m_pEngine->m_selection.selectedText();
    // The engine marks paragraph ends with its own separator.
    strText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // A line break inside a paragraph comes as a separator of its own and would otherwise reach
    // the clipboard as an unfamiliar character.
    strText.replace(QChar::LineSeparator, QLatin1Char('\n'));
    strText.replace(QChar::Nbsp, QLatin1Char(' '));
    return FromQ(strText);
}

BOOL CHtmlView::Copy()
{
    if (!HasSelection() || m_hWnd == NULL)
        return FALSE;
    CString strText = GetSelectedText();
    // CF_TEXT ends at a zero byte, so one byte more than the text is allocated and copied.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(strText.GetLength()) + 1);
    if (hMem == NULL)
        return FALSE;
    memcpy(GlobalLock(hMem), strText.GetString(), static_cast<size_t>(strText.GetLength()) + 1);
    GlobalUnlock(hMem);
    if (!OpenClipboard(m_hWnd)) {
        GlobalFree(hMem);
        return FALSE;
    }
    EmptyClipboard();
    // Once the clipboard accepts the memory it owns it, so it is freed here only when that fails.
    BOOL bSet = SetClipboardData(CF_TEXT, hMem) != NULL;
    if (!bSet)
        GlobalFree(hMem);
    CloseClipboard();
    return bSet;
}

CPoint CHtmlView::GetScrollOffset() const
{
    return CPoint(m_pEngine->m_nScrollX, m_pEngine->m_nScrollY);
}

void CHtmlView::ScrollTo(int x, int y)
{
    CHtmlViewEngine& engine = *m_pEngine;
    CRect client(0, 0, 0, 0);
    if (m_hWnd != NULL)
        GetClientRect(&client);
    // The furthest offset leaves the last part of the page at the window's edge: a height of 1500
    // in a window of 600 allows 0 to 900. A page smaller than the window allows only 0, so callers
    // may pass offsets out of range.
    int nMaxX = std::max(0, static_cast<int>(GetDocWidth()) - client.Width());
    int nMaxY = std::max(0, static_cast<int>(GetDocHeight()) - client.Height());
    x = std::clamp(x, 0, nMaxX);
    y = std::clamp(y, 0, nMaxY);
    if (x == engine.m_nScrollX && y == engine.m_nScrollY)
        return;
    engine.m_nScrollX = x;
    engine.m_nScrollY = y;
    if (m_hWnd != NULL) {
        SetScrollPos(SB_HORZ, x, TRUE);
        SetScrollPos(SB_VERT, y, TRUE);
        Invalidate(FALSE);
    }
}

// Setting a bar can show or hide it, which resizes the client area and lays the page out again.
// Posting a message puts that off until the caller is done, and the flag folds several requests
// into one message.
void CHtmlView::ScheduleScrollBars()
{
    if (m_hWnd == NULL || m_bScrollBarsDue)
        return;
    m_bScrollBarsDue = TRUE;
    PostMessage(WM_ZUL_HTML_SCROLLBARS, 0, 0);
}

LRESULT CHtmlView::OnScrollBarsDue(WPARAM, LPARAM)
{
    // Lowered before the update, so that a change made during it can post a message again.
    m_bScrollBarsDue = FALSE;
    UpdateScrollBars();
    return 0;
}

void CHtmlView::UpdateScrollBars()
{
    if (m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its last value, so the furthest position is nMax - nPage + 1. For a
    // height of 1500 and a window of 600 that is 1499 - 600 + 1 = 900, the same limit ScrollTo
    // uses.
    info.nMax = static_cast<int>(GetDocHeight()) - 1;
    info.nPage = static_cast<UINT>(std::max(0, static_cast<int>(client.Height())));
    info.nPos = m_pEngine->m_nScrollY;
    SetScrollInfo(SB_VERT, &info, TRUE);
    // Pages wrap at the window's width; only a wide table or image scrolls sideways.
    info.nMax = static_cast<int>(GetDocWidth()) - 1;
    info.nPage = static_cast<UINT>(std::max(0, static_cast<int>(client.Width())));
    info.nPos = m_pEngine->m_nScrollX;
    SetScrollInfo(SB_HORZ, &info, TRUE);
}

void CHtmlView::SetFetchLimits(DWORD dwTimeoutMs, DWORD dwMaxBytes)
{
    m_pEngine->m_fetcher.SetLimits(dwTimeoutMs, dwMaxBytes);
}

void CHtmlView::SetTrustedCertificates(const CString& strPemFile)
{
    m_pEngine->m_fetcher.SetCAFile(strPemFile);
}

// The hooks below do nothing by default. Leaving the cancel flag as it is lets the navigation go
// ahead.
void CHtmlView::OnBeforeNavigate2(LPCTSTR, DWORD, LPCTSTR, CByteArray&, LPCTSTR, BOOL*)
{
}

void CHtmlView::OnNavigateComplete2(LPCTSTR)
{
}

void CHtmlView::OnDocumentComplete(LPCTSTR)
{
}

void CHtmlView::OnTitleChange(LPCTSTR)
{
}

void CHtmlView::OnStatusTextChange(LPCTSTR)
{
}

void CHtmlView::OnNavigateError(LPCTSTR, long, LPCTSTR)
{
}

void CHtmlView::OnLinkClicked(LPCTSTR lpszURL, LPCTSTR)
{
    // By default a link opens in this same view; a derived class that handles the link itself does
    // not call this one.
    Navigate(lpszURL, 0, NULL, GetRequestHeaders(lpszURL));
}

BOOL CHtmlView::OnLinkRightClicked(LPCTSTR, LPCTSTR)
{
    // FALSE lets OnRButtonUp pass the click to the base class; TRUE ends it there.
    return FALSE;
}

void CHtmlView::OnForeignContent(LPCTSTR, LPCTSTR)
{
}

CString CHtmlView::GetDefaultStyleSheet()
{
    // Asked for at each SetPage call, so a derived class can change its answer and then call
    // Relayout.
    return CString();
}

CString CHtmlView::GetRequestHeaders(LPCTSTR)
{
    return CString();
}

COLORREF CHtmlView::GetPageBackColor()
{
    return RGB(255, 255, 255);
}

void CHtmlView::DrawPage(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect client(0, 0, 0, 0);
    if (m_hWnd != NULL)
        GetClientRect(&client);
    // Without a window, or with an empty one, the area drawn is as large as the whole document.
    if (client.IsRectEmpty())
        client.SetRect(0, 0, static_cast<int>(GetDocWidth()), static_cast<int>(GetDocHeight()));
    int nTimes = nScale > 0 ? nScale : 1;
    // The scale enlarges the output, not the area shown: a client area of 800 by 600 at scale 2
    // fills 1600 by 1200 and shows the same part of the page.
    pDC->FillSolidRect(0, 0, client.Width() * nTimes, client.Height() * nTimes, GetPageBackColor());
    std::shared_ptr<CGdiDC> dc = ZulFindDC(pDC->GetSafeHdc());
    QPainter* pPainter = dc ? dc->Painter() : NULL;
    if (pPainter == NULL)
        return;
    const CHtmlViewEngine& engine = *m_pEngine;
    // The painter belongs to the device context, whose later drawing must not inherit this
    // transform and clip.
    pPainter->save();
    pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setRenderHint(QPainter::TextAntialiasing);
    QPoint origin = dc->ToImage(0, 0);
    pPainter->translate(origin);
    pPainter->scale(dc->ScaleX() * nTimes, dc->ScaleY() * nTimes);
    // The clip is set before the scroll offset is applied, so it covers the window's area rather
    // than the top of the document.
    pPainter->setClipRect(QRect(0, 0, client.Width(), client.Height()), Qt::IntersectClip);
    pPainter->translate(-engine.m_nScrollX, -engine.m_nScrollY);
    engine.Draw(pPainter, QRectF(engine.m_nScrollX, engine.m_nScrollY, client.Width(), client.Height()));
    pPainter->restore();
}

int CHtmlView::PrintPages(CDC* pDC, const CSize& sizePage)
{
    // The caller opens and closes the print job; this adds the pages and returns how many were
    // printed. A page that cannot be started ends the loop.
    std::shared_ptr<CGdiDC> dc = pDC != NULL ? ZulFindDC(pDC->GetSafeHdc()) : NULL;
    if (!dc || sizePage.cx <= 0 || sizePage.cy <= 0)
        return 0;
    const int nPages = GetPrintPageCount(sizePage);
    int nPrinted = 0;
    while (nPrinted < nPages && pDC->StartPage() > 0) {
        PrintPage(pDC, sizePage, nPrinted + 1, nPages);
        pDC->EndPage();
        ++nPrinted;
    }
    return nPrinted;
}

void CHtmlView::SetPrintHeaderFooter(const CString& strHeader, const CString& strFooter)
{
    // These change the body height, so they must be set before the pages are counted and stay the
    // same while they print.
    m_strPrintHeader = strHeader;
    m_strPrintFooter = strFooter;
}

int CHtmlView::GetPrintPageCount(const CSize& sizePage) const
{
    if (sizePage.cx <= 0 || sizePage.cy <= 0)
        return 0;
    const double dHeight = m_pEngine->m_doc.size().height();
    // The body height in document units. For a page of 4800 by 6400 and a document 800 wide and
    // 2000 high, the scale is 6: without bands 6400 / 6 holds 1066 units, so 2 pages; with both
    // bands 5600 / 6 holds 933, so 3. An empty document still prints one page.
    const double dPageHeight = PrintBodyHeight(sizePage, m_strPrintHeader, m_strPrintFooter)
        / PrintScale(m_pEngine->m_doc, sizePage);
    return std::max(1, static_cast<int>(std::ceil(dHeight / dPageHeight)));
}

void CHtmlView::PrintPage(CDC* pDC, const CSize& sizePage, int nPage, int nPages)
{
    std::shared_ptr<CGdiDC> dc = pDC != NULL ? ZulFindDC(pDC->GetSafeHdc()) : NULL;
    QPainter* pPainter = dc ? dc->Painter() : NULL;
    if (pPainter == NULL || sizePage.cx <= 0 || sizePage.cy <= 0 || nPage < 1)
        return;
    const CHtmlViewEngine& engine = *m_pEngine;
    const int nTop = PrintBandHeight(sizePage, m_strPrintHeader);
    const int nBottom = PrintBandHeight(sizePage, m_strPrintFooter);
    const int nBody = PrintBodyHeight(sizePage, m_strPrintHeader, m_strPrintFooter);
    const double dScale = PrintScale(engine.m_doc, sizePage);
    const double dPageHeight = nBody / dScale;
    // In document units, and worked out as in GetPrintPageCount, so that the pages join without
    // gap or overlap: at 933 units a page, page 3 starts near 1867.
    const double dTop = (nPage - 1) * dPageHeight;
    pPainter->save();
    pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    pPainter->translate(dc->ToImage(0, 0));
    // The bands are drawn before scaling, as their rectangles are in the printer's pixels.
    DrawPrintBand(pPainter, QRect(0, 0, sizePage.cx, nTop), FillPageCodes(m_strPrintHeader, nPage, nPages),
        Qt::AlignLeft);
    DrawPrintBand(pPainter, QRect(0, nTop + nBody, sizePage.cx, nBottom),
        FillPageCodes(m_strPrintFooter, nPage, nPages), Qt::AlignRight);
    pPainter->translate(0, nTop);
    // The body's last line would run on over the footer.
    pPainter->setClipRect(QRect(0, 0, sizePage.cx, nBody), Qt::IntersectClip);
    // From here on coordinates are the document's; moving up by dTop brings this page's part to
    // the top of the body.
    pPainter->scale(dScale, dScale);
    pPainter->translate(0, -dTop);
    engine.Draw(pPainter, QRectF(0, dTop, sizePage.cx / dScale, dPageHeight));
    pPainter->restore();
}

void CHtmlView::OnDraw(CDC* pDC)
{
    DrawPage(pDC, 1);
}

BOOL CHtmlView::OnEraseBkgnd(CDC*)
{
    // TRUE tells the system that the background is done; DrawPage fills it together with the page,
    // which avoids a flicker between the two.
    return TRUE;
}

void CHtmlView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A minimized window reports no width and keeps its layout. The comparison also ends the round
    // that starts when UpdateScrollBars shows or hides a bar and so resizes the window.
    if (cx <= 0 || static_cast<int>(m_pEngine->m_doc.textWidth()) == cx)
        return;
    m_pEngine->Layout(cx);
    // A page loaded before the window existed could not ask for its resources; this is where it
    // does.
    FetchResources();
    UpdateScrollBars();
    ScrollTo(m_pEngine->m_nScrollX, m_pEngine->m_nScrollY);
    Invalidate(FALSE);
}

void CHtmlView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    int y = m_pEngine->m_nScrollY;
    switch (nSBCode) {
    case SB_LINEUP: y -= kLineStep; break;
    case SB_LINEDOWN: y += kLineStep; break;
    case SB_PAGEUP: y -= client.Height(); break;
    case SB_PAGEDOWN: y += client.Height(); break;
    case SB_TOP: y = 0; break;
    // Past the furthest offset on purpose; ScrollTo limits it.
    case SB_BOTTOM: y = static_cast<int>(GetDocHeight()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: y = static_cast<int>(nPos); break;
    default: return;
    }
    ScrollTo(m_pEngine->m_nScrollX, y);
}

void CHtmlView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    int x = m_pEngine->m_nScrollX;
    switch (nSBCode) {
    case SB_LINELEFT: x -= kLineStep; break;
    case SB_LINERIGHT: x += kLineStep; break;
    case SB_PAGELEFT: x -= client.Width(); break;
    case SB_PAGERIGHT: x += client.Width(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: x = static_cast<int>(nPos); break;
    default: return;
    }
    ScrollTo(x, m_pEngine->m_nScrollY);
}

BOOL CHtmlView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One notch is a delta of 120: 120 * 40 / 120 * 3 moves 120 pixels. Multiplying first keeps
    // the small deltas of fine wheels: 30 moves 30 pixels instead of rounding to 0.
    ScrollTo(m_pEngine->m_nScrollX, m_pEngine->m_nScrollY - zDelta * kLineStep / WHEEL_DELTA * 3);
    return TRUE;
}

CPoint CHtmlView::ToDocument(CPoint point) const
{
    return CPoint(point.x + m_pEngine->m_nScrollX, point.y + m_pEngine->m_nScrollY);
}

void CHtmlView::OnLButtonDown(UINT, CPoint point)
{
    CHtmlViewEngine& engine = *m_pEngine;
    SetFocus();
    CPoint doc = ToDocument(point);
    // The press is kept twice: in window coordinates for telling a click from a drag, and as a
    // text position for the selection's fixed end.
    engine.m_ptDown = QPoint(point.x, point.y);
    engine.m_nDownPos = engine.PositionAt(QPointF(doc.x, doc.y));
    engine.m_bDragging = true;
    engine.m_bDragged = false;
    if (engine.m_selection.hasSelection()) {
        engine.m_selection = QTextCursor();
        Invalidate(FALSE);
    }
    // With the capture, moves and the release arrive even when the mouse has left the window.
    SetCapture();
}

void CHtmlView::OnMouseMove(UINT, CPoint point)
{
    CHtmlViewEngine& engine = *m_pEngine;
    if (!engine.m_bDragging || engine.m_nDownPos < 0)
        return;
    // A move from 100 to 103 still counts as a click; 104 starts a drag. Once started, a drag
    // stays one, even if the mouse comes back to where it began.
    if (!engine.m_bDragged && std::abs(point.x - engine.m_ptDown.x()) <= kDragSlop
        && std::abs(point.y - engine.m_ptDown.y()) <= kDragSlop)
        return;
    engine.m_bDragged = true;
    CPoint doc = ToDocument(point);
    int nPos = engine.PositionAt(QPointF(doc.x, doc.y));
    if (nPos < 0)
        return;
    engine.m_selection = QTextCursor(&engine.m_doc);
    // The first call sets the fixed end and the second moves the other, so dragging backwards
    // selects as well.
    engine.m_selection.setPosition(engine.m_nDownPos);
    engine.m_selection.setPosition(nPos, QTextCursor::KeepAnchor);
    Invalidate(FALSE);
}

void CHtmlView::OnLButtonUp(UINT, CPoint point)
{
    CHtmlViewEngine& engine = *m_pEngine;
    if (GetCapture() == this)
        ReleaseCapture();
    // Read before the flag is cleared. A release after a drag, or without a press in this view,
    // follows no link.
    bool bClick = engine.m_bDragging && !engine.m_bDragged;
    engine.m_bDragging = false;
    if (!bClick)
        return;
    CPoint doc = ToDocument(point);
    QString strHref;
    QString strText;
    if (!engine.LinkAt(QPointF(doc.x, doc.y), &strHref, &strText))
        return;
    CString strUrl = FromQ(engine.m_doc.Resolve(QUrl(strHref)));
    // A page from the network does not open the user's files.
    if (strUrl.Left(5).CompareNoCase("file:") == 0 && !engine.m_doc.m_bLocalPage)
        return;
    OnLinkClicked(strUrl, FromQ(strText));
}

void CHtmlView::OnRButtonUp(UINT nFlags, CPoint point)
{
    CPoint doc = ToDocument(point);
    QString strHref;
    QString strText;
    if (m_pEngine->LinkAt(QPointF(doc.x, doc.y), &strHref, &strText)
        && OnLinkRightClicked(FromQ(m_pEngine->m_doc.Resolve(QUrl(strHref))), FromQ(strText)))
        return;
    CView::OnRButtonUp(nFlags, point);
}

void CHtmlView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A negative state means that the key is held down.
    BOOL bControl = GetKeyState(VK_CONTROL) < 0;
    if (bControl && (nChar == 'C' || nChar == VK_INSERT)) {
        Copy();
        return;
    }
    if (bControl && nChar == 'A') {
        SelectAll();
        return;
    }
    switch (nChar) {
    case VK_UP: OnVScroll(SB_LINEUP, 0, NULL); return;
    case VK_DOWN: OnVScroll(SB_LINEDOWN, 0, NULL); return;
    case VK_PRIOR: OnVScroll(SB_PAGEUP, 0, NULL); return;
    case VK_NEXT:
    case VK_SPACE: OnVScroll(SB_PAGEDOWN, 0, NULL); return;
    case VK_HOME: OnVScroll(SB_TOP, 0, NULL); return;
    case VK_END: OnVScroll(SB_BOTTOM, 0, NULL); return;
    default: CView::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

BOOL CHtmlView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Only the page's own area gets the hand or the arrow; over the scroll bars and borders the
    // base class decides. TRUE keeps the cursor set here from being replaced.
    if (nHitTest == HTCLIENT) {
        CPoint point;
        GetCursorPos(&point);
        ScreenToClient(&point);
        CPoint doc = ToDocument(point);
        QString strHref;
        QString strText;
        bool bLink = m_pEngine->LinkAt(QPointF(doc.x, doc.y), &strHref, &strText);
        ::SetCursor(LoadCursor(NULL, bLink ? IDC_HAND : IDC_ARROW));
        return TRUE;
    }
    return CView::OnSetCursor(pWnd, nHitTest, message);
}

int CHtmlView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    // A view lent to another window (a control inside a page) leaves its
    // frame's active view alone.
    if (GetParent() != GetParentFrame())
        return static_cast<int>(Default());
    return CView::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

UINT CHtmlView::OnGetDlgCode()
{
    // Inside a dialog, arrow keys and characters would otherwise move between controls and not
    // reach OnKeyDown.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}
