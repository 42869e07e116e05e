// Input as a fast user, a remote desktop or a macro tool gives it: many strokes in one SendInput, all in
// the queue before the first is worked.
#pragma once

#include "framework/Geometry.h"
#include "tests/hostile/Chance.h"

namespace vexo::hostile {

// What the control, its editor, its menus and a message box each take.
inline constexpr int kKeys[] = {VK_DOWN,  VK_DOWN, VK_UP,     VK_LEFT,     VK_RIGHT,    VK_HOME, VK_END,
                                VK_PRIOR, VK_NEXT, VK_RETURN, VK_SPACE,    VK_ESCAPE,   VK_TAB,  VK_F2,
                                VK_F4,    VK_F5,   VK_ADD,    VK_SUBTRACT, VK_MULTIPLY, VK_BACK, VK_APPS,
                                'A',      'F',     'K',       '1'};

// Clicks, double clicks, drags, wheel turns, keys, keys under held modifiers and typed characters, at
// points of the screen chosen among the targets. Every key it holds it lets go of; a button it may not.
void SendBurst(Chance& chance, std::span<const Point> targets);

}  // namespace vexo::hostile
