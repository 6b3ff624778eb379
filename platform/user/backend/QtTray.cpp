#include "platform/user/backend/QtTray.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/TrayIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSystemTrayIcon>

#include <vector>

namespace {

// The icon's colour pixels, its mask making the transparent ones clear.
QIcon IconOf(HICON icon)
{
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info) || info.hbmColor == nullptr)
        return QIcon();
    BITMAP bm = {};
    GetObject(info.hbmColor, sizeof(bm), &bm);
    QImage image;
    if (bm.bmWidth > 0 && bm.bmHeight > 0) {
        BITMAPINFO header = {};
        header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        header.bmiHeader.biWidth = bm.bmWidth;
        header.bmiHeader.biHeight = -bm.bmHeight;
        header.bmiHeader.biPlanes = 1;
        header.bmiHeader.biBitCount = 32;
        std::vector<DWORD> colour(static_cast<size_t>(bm.bmWidth) * static_cast<size_t>(bm.bmHeight));
        std::vector<DWORD> mask(colour.size(), 0);
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bm.bmHeight), colour.data(), &header, DIB_RGB_COLORS);
        if (info.hbmMask != nullptr)
            GetDIBits(screen, info.hbmMask, 0, static_cast<UINT>(bm.bmHeight), mask.data(), &header, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        image = QImage(bm.bmWidth, bm.bmHeight, QImage::Format_ARGB32);
        for (int y = 0; y < bm.bmHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < bm.bmWidth; ++x) {
                size_t at = static_cast<size_t>(y) * static_cast<size_t>(bm.bmWidth) + static_cast<size_t>(x);
                bool clear = (mask[at] & 0xFFFFFF) != 0;
                row[x] = clear ? 0u : (colour[at] | 0xFF000000u);
            }
        }
    }
    DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        DeleteObject(info.hbmMask);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QSystemTrayIcon::MessageIcon BalloonIconOf(DWORD infoFlags)
{
    switch (infoFlags & NIIF_ICON_MASK) {
    case NIIF_INFO:
        return QSystemTrayIcon::Information;
    case NIIF_WARNING:
        return QSystemTrayIcon::Warning;
    case NIIF_ERROR:
        return QSystemTrayIcon::Critical;
    default:
        return QSystemTrayIcon::NoIcon;
    }
}

} // namespace

CQtTray::CQtTray() = default;

CQtTray::~CQtTray() = default;

void CQtTray::Set(const CBackendTrayIcon& icon)
{
    auto key = std::make_pair(icon.hwnd, icon.id);
    std::unique_ptr<QSystemTrayIcon>& tray = m_icons[key];
    if (tray == nullptr) {
        tray = std::make_unique<QSystemTrayIcon>();
        HWND hwnd = icon.hwnd;
        UINT id = icon.id;
        // A click reaches the icon's window as the press and release Windows reports.
        QObject::connect(tray.get(), &QSystemTrayIcon::activated, tray.get(),
            [hwnd, id](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    ZulTrayIconEvent(hwnd, id, WM_LBUTTONDOWN);
                    ZulTrayIconEvent(hwnd, id, WM_LBUTTONUP);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    ZulTrayIconEvent(hwnd, id, WM_LBUTTONDBLCLK);
                    break;
                case QSystemTrayIcon::Context:
                    ZulTrayIconEvent(hwnd, id, WM_RBUTTONDOWN);
                    ZulTrayIconEvent(hwnd, id, WM_RBUTTONUP);
                    break;
                case QSystemTrayIcon::MiddleClick:
                    ZulTrayIconEvent(hwnd, id, WM_MBUTTONUP);
                    break;
                default:
                    break;
                }
            });
        QObject::connect(tray.get(), &QSystemTrayIcon::messageClicked, tray.get(),
            [hwnd, id] { ZulTrayIconEvent(hwnd, id, NIN_BALLOONUSERCLICK); });
    }
    tray->setIcon(IconOf(icon.icon));
    tray->setToolTip(QString::fromUtf8(icon.tip.c_str()));
    tray->setVisible(!icon.hidden);
}

void CQtTray::Remove(HWND hwnd, UINT id)
{
    m_icons.erase(std::make_pair(hwnd, id));
}

bool CQtTray::Rect(HWND hwnd, UINT id, RECT& rect) const
{
    auto it = m_icons.find(std::make_pair(hwnd, id));
    if (it == m_icons.end() || !it->second->isVisible())
        return false;
    QRect geometry = it->second->geometry();
    if (geometry.isEmpty())
        return false;
    rect = RECT{geometry.left(), geometry.top(), geometry.right() + 1, geometry.bottom() + 1};
    return true;
}

void CQtTray::ShowBalloon(HWND hwnd, UINT id, const std::string& title, const std::string& text, DWORD infoFlags,
    UINT timeoutMs)
{
    auto it = m_icons.find(std::make_pair(hwnd, id));
    if (it == m_icons.end() || text.empty())
        return;
    it->second->showMessage(QString::fromUtf8(title.c_str()), QString::fromUtf8(text.c_str()), BalloonIconOf(infoFlags),
        static_cast<int>(timeoutMs));
}
