// The animation timer (`Timer2`): the next picture in the animation box after 10 to 110 ms.
#include "player/playercore.h"

#include <cmath>

void PlayerCore::animationTick() {
    const double r = m_random();
    // Rounded to the nearest integer, halves to the even neighbour.
    animationTimer.setInterval(static_cast<int>(std::nearbyint(r * 100 + 10)));
    ++m_animationFrame;
    if (m_animationFrame > 4)
        m_animationFrame = 0;
    m_view.setAnimationFrame(m_animationFrame);
}
