#include "scl/widgets/FadeEffect.h"

#include <QAnimationGroup>
#include <QPropertyAnimation>

namespace Vivor::scl {

QtCustomGraphicsOpacityEffect* createFadeEffect(QAnimationGroup* group, double endOpacity, double startOpacity)
{
    auto* effect = new QtCustomGraphicsOpacityEffect;
    effect->setOpacity(startOpacity);

    // The effect is the animation's Qt parent only when no group takes it, so
    // that an effect deleted with its widget takes a pending fade along.
    auto* fade = new QPropertyAnimation(effect, QByteArrayLiteral("opacity"), group == nullptr ? effect : nullptr);
    fade->setDuration(fadeDurationMs);
    fade->setEasingCurve(QEasingCurve::InSine);
    fade->setStartValue(startOpacity);
    fade->setEndValue(endOpacity);
    if (group != nullptr)
        group->addAnimation(fade);
    else
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    return effect;
}

} // namespace Vivor::scl
