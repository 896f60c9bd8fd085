// SPDX-License-Identifier: GPL-3.0-or-later
// The window's light palette, one row per colour role, and the style that paints it.
#include "window/window_look.h"

#include <QApplication>
#include <QPalette>
#include <QRgb>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace calc {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

// The keypad's purple, navy, red and green captions and the black that "=" gives the input line
// read on these faces and bases only; a dark theme would hide them.
// clang-format off
constexpr RoleColours LightPalette[] = {
    {QPalette::WindowText,      0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button,          0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light,           0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight,        0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark,            0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text,            0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText,      0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText,      0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base,            0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window,          0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow,          0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight,       0xff308cc6, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link,            0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited,     0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole,          0xff000000, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText,     0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.6 added the accent that some styles draw checked and focused controls in: the
    // selection's blue, so that nothing takes the desktop's accent colour.
    {QPalette::Accent,          0xff308cc6, 0xff308cc6, 0xff919191},
#endif
};
// clang-format on
// A row for each role of the Qt the window is built with: a role that a later Qt adds stops
// the build here until it has its colours.
static_assert(std::size(LightPalette) == QPalette::NColorRoles);

constexpr bool RowsInRoleOrder() {
    for (std::size_t row = 0; row < std::size(LightPalette); ++row) {
        if (LightPalette[row].role != static_cast<QPalette::ColorRole>(row))
            return false;
    }
    return true;
}
static_assert(RowsInRoleOrder());

} // namespace

QPalette WindowPalette() {
    QPalette palette;
    // Every role of every group is set, so nothing falls through to the desktop's palette.
    for (const RoleColours &row : LightPalette) {
        palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.active));
        palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.inactive));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    return palette;
}

namespace {

// Styles such as a dark Adwaita paint their own faces whatever the palette says; Fusion paints
// with the palette, and is what the window looks like on a desktop without a theme.
QStyle *WindowStyle() {
    static QStyle *const style = [] {
        QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (fusion != nullptr)
            fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}

} // namespace

void ApplyWindowStyle(QWidget &window) {
    // An application already on Fusion paints the window as it should: no second style, and no
    // polishing every control anew at start-up.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return;
    QStyle *style = WindowStyle();
    if (style == nullptr)
        return;
    window.setStyle(style);
    for (QWidget *control : window.findChildren<QWidget *>())
        control->setStyle(style);
}

} // namespace calc
