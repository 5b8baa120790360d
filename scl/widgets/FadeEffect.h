#pragma once

// The soft fade of views: an opacity effect whose "opacity" property an
// animation of 150 ms takes from a start to an end value. The view stacks
// use it to show and hide views.

#include <QGraphicsOpacityEffect>

class QAnimationGroup;

namespace Vivor::scl {

// An opacity effect of the library's own, so that a widget's fade can be
// told from any other effect it carries.
class QtCustomGraphicsOpacityEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT

public:
    using QGraphicsOpacityEffect::QGraphicsOpacityEffect;
};

// How long a fade takes.
constexpr int fadeDurationMs = 150;

// A new effect at the start opacity with its fade to the end opacity. With
// a group the fade joins it and runs when the group runs; without one it
// starts at once and deletes itself when done. The caller installs the
// effect with QWidget::setGraphicsEffect, which gives the widget its
// ownership.
QtCustomGraphicsOpacityEffect* createFadeEffect(QAnimationGroup* group, double endOpacity, double startOpacity);

} // namespace Vivor::scl
