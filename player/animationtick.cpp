// The animation timer Timer2: the next picture in Picture8 after 10 to 110 ms.
#include "player/playercore.h"

#include <cmath>

void PlayerCore::animationTick() {
    const double r = m_random();
    // Rounded to the nearest integer, halves to the even neighbour.
    Timer2.setInterval(static_cast<int>(std::nearbyint(r * 100 + 10)));
    ++m_animframe;
    if (m_animframe > 4)
        m_animframe = 0;
    m_view.setAnimationFrame(m_animframe);
}
