"""The flames that lick over a brazier."""

from baker.canvas import Canvas
from baker.colour import WHITE, rgb
from baker.recipe import Output, recipe


@recipe
def flame(out: Output) -> None:
    tongue = Canvas.centred(32, 32)
    tongue.glow((0, 0), 16, WHITE)
    tongue.glow((0, 0), 10, WHITE)
    out.particles(
        "effects/flame.plist",
        tongue,
        additive=True,
        prewarm=True,
        rate=34,
        maxParticles=40,
        area=[11, 2],
        life=0.75,
        lifeVariance=0.3,
        speed=34,
        speedVariance=14,
        angleVariance=10,
        gravity=[0, 50],
        startSize=24,
        startSizeVariance=6,
        endSize=3,
        aspect=1.5,
        startColor=rgb("#ffb040", 0.75),
        endColor=rgb("#e0400c", 0.4),
        fadeIn=0.15,
        fadeOut=0.4,
    )
