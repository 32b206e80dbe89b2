"""What drifts in the chapter's air."""

from baker.canvas import Canvas
from baker.colour import WHITE, rgb
from baker.geometry import arc
from baker.recipe import Output, recipe


@recipe
def leaves(out: Output) -> None:
    leaf = Canvas.centred(16, 16, 2)
    leaf.polygon(
        [(0, -4), *arc((0, -4), 10, 45, 85, 4), (0, 3), *arc((0, -4), 10, 95, 135, 4)], WHITE
    )
    leaf.line([(0, -4), (0.6, -7.5)], WHITE, 0.8)
    out.particles(
        "effects/ginkgo.plist",
        leaf,
        prewarm=True,
        rate=2.4,
        maxParticles=26,
        area=[300, 40],
        life=9,
        lifeVariance=1.5,
        angle=245,
        angleVariance=18,
        speed=48,
        speedVariance=12,
        startSize=13,
        startSizeVariance=4,
        endSize=13,
        startSpinVariance=180,
        endSpinVariance=540,
        startColor=rgb("#e8bc48"),
        endColor=rgb("#b88a2c"),
        fadeIn=0.1,
        fadeOut=0.1,
    )
