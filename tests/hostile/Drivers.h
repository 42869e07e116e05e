// The two ways of maltreating the control. Each works in rounds that have a form and a seed of their
// own, and prints how far into the control it has got.
#pragma once

namespace vexo::hostile {

// Random calls, input and paints, under event handlers that pull the ground away.
void DriveAtRandom(int steps, unsigned seed);
// Damages saved templates, and loads and paints each.
void LoadDamagedTemplates(int count, unsigned seed);

}  // namespace vexo::hostile
