// The platform window showing one top-level HWND: a copy of its backing
// image, repainted from that copy on expose, and the source of its input.
// Main thread only. Internal to the Qt backend.
#pragma once

#include "platform/core/Types.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRasterWindow>
#include <QTimer>

#include <vector>

class CSurfaceWindow : public QRasterWindow {
public:
    CSurfaceWindow(HWND hwnd, const RECT& screenRect);

    HWND Handle() const { return m_hwnd; }
    // Null while the window is hidden: a window's copy is taken from its
    // backing image when it is first shown or drawn, and let go when it hides.
    const QImage& Pixels() const { return m_pixels; }

    // The HWND's screen rectangle and whether it is maximized; a new size
    // keeps the pixels that still fit. A window the platform maximized keeps
    // the platform's rectangle, which the window system is told of.
    void Place(const RECT& screenRect, bool maximized);
    // Copies the part FROM of SOURCE to AT.
    void Blit(QPoint at, const QImage& source, const QRect& from);
    // Shown only while the window system wants it and it has an area, as a
    // zero-sized Win32 window is shown but covers nothing.
    void Reveal(bool show, bool minimized);
    // Raises the window and asks the platform for the keyboard; the platform's
    // answer is not reported back as a platform activation.
    void Activate();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    POINT ScreenPoint(QPointF local) const;
    void Button(QMouseEvent* event, bool down);
    void Key(QKeyEvent* event, bool down);
    void StateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void ApplyVisibility();
    void EnsurePixels();
    void ExposureChanged();
    // The platform's geometry changes reach the window system a moment after
    // the first of a burst, except the answers to our own requests.
    void GeometryChanged();
    void ReportGeometry();

    const HWND m_hwnd;
    RECT m_rect;
    QImage m_pixels;
    bool m_wanted = false;
    bool m_minimized = false;
    // Hidden by the platform while minimized.
    bool m_iconified = false;
    // Geometries asked of the platform and not yet seen, oldest first.
    std::vector<QRect> m_requests;
    QElapsedTimer m_lastRequest;
    // The platform's geometry last told to the window system, until placed.
    QRect m_reported;
    QTimer m_settle;
};
