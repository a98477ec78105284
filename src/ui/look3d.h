// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's 3D look: raised or sunken frames drawn on a window's surface around each of its
// controls, and a frame around its client area. A control whose dynamic property "tag" reads
// "NO3D" (in any letter case) is left alone.
//
// Draw3DLook prepares the controls and records the look on the window; the window's paintEvent
// calls Paint3DLook, so the frames survive the window being covered and uncovered.

class QPainter;
class QRegion;
class QWidget;

namespace zendrix::ui {

constexpr char kTagProperty[] = "tag";
constexpr char kNo3DTag[] = "NO3D";

void TagNo3D(QWidget* control);
bool IsTaggedNo3D(const QWidget* control);

// style 0 = sunken, any other = raised; width in pixels, held to 1..3.
void Draw3DLook(QWidget* window, int style, int width);
// A window drawn at a scale paints its frames that much wider.
void Paint3DLook(QPainter& painter, const QWidget* window, const QRegion& area, double scale = 1.0);

// There is no 3D control library on this platform: systems that draw their own 3D look (version
// 3.90 and later, which every system here reports) need none, so registering does nothing.
void Ctl3D_Start();
void Ctl3D_Stop();
bool Ctl3DRegistered();

}  // namespace zendrix::ui
