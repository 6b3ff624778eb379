// A corner's share of a resizable window's growth: 0 keeps it where it was,
// 1 moves it as far as the window grew, each axis on its own.
#pragma once

struct CXTResizePoint {
    constexpr CXTResizePoint() = default;
    constexpr CXTResizePoint(double cx, double cy) : x(cx), y(cy) {}

    double x = 0;
    double y = 0;
};

inline constexpr CXTResizePoint XT_ANCHOR_TOPLEFT(0, 0);
inline constexpr CXTResizePoint XT_ANCHOR_TOPCENTER(0.5, 0);
inline constexpr CXTResizePoint XT_ANCHOR_TOPRIGHT(1, 0);
inline constexpr CXTResizePoint XT_ANCHOR_MIDDLELEFT(0, 0.5);
inline constexpr CXTResizePoint XT_ANCHOR_MIDDLECENTER(0.5, 0.5);
inline constexpr CXTResizePoint XT_ANCHOR_MIDDLERIGHT(1, 0.5);
inline constexpr CXTResizePoint XT_ANCHOR_BOTTOMLEFT(0, 1);
inline constexpr CXTResizePoint XT_ANCHOR_BOTTOMCENTER(0.5, 1);
inline constexpr CXTResizePoint XT_ANCHOR_BOTTOMRIGHT(1, 1);
