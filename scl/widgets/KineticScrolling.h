#pragma once

// The touch-scrolling set-up of the library's scroll areas (scrollable forms,
// rich text views, touch lists).

class QObject;

namespace Vivor::scl {

// Overshoot modes of the kinetic scroller; only "always" lets the content
// overshoot its ends.
enum KineticOvershoot : int { koOvershootAlways = 2 };

// Grabs the touch gesture (touchOnly) or the left mouse button gesture on
// the target and tunes its scroller.
void enableKineticScrolling(QObject* target, bool touchOnly, int overshootMode);
void disableKineticScrolling(QObject* target);

} // namespace Vivor::scl
