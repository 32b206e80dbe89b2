"""The particles of the chapter: glowworms, embers, rain, and the light of a new fire."""

from baker.canvas import Canvas
from baker.colour import WHITE, rgb
from baker.recipe import Output, recipe

GLOWWORMS = "effects/glowworms.plist"
EMBERS = "effects/embers.plist"
FIRELIGHT = "effects/firelight.plist"
DRIPS = "effects/well_rain.plist"


SPARK_SIDE = 64  # texels; the glow fades to nothing at the edge
# Where the firelight has faded below a level, it is cut: a quarter of its texels, with no light
# to give, would cost as much to draw as any others.
FIRELIGHT_SIDE = 56


def _spark(core: float, side: int = SPARK_SIDE) -> Canvas:
    """A glow, cut to a square of `side`, round a bright core."""
    spark = Canvas.centred(side, side)
    spark.glow((0, 0), SPARK_SIDE / 2, WHITE.alpha(0.6))
    spark.circle((0, 0), core, WHITE)
    return spark


@recipe
def particles(out: Output) -> None:
    drifting = {"additive": True, "prewarm": True, "fadeIn": 0.3, "fadeOut": 0.4}
    out.particles(
        GLOWWORMS,
        _spark(4),
        **drifting,
        rate=5,
        area=[170, 90],
        life=4.5,
        lifeVariance=1.5,
        speed=12,
        speedVariance=8,
        angleVariance=180,
        tangentialAccelerationVariance=8,
        startSize=22,
        startSizeVariance=9,
        startColor=rgb("#d6f57e"),
    )
    out.particles(
        EMBERS,
        _spark(6),
        **drifting,
        rate=4,
        area=[320, 60],
        life=5,
        lifeVariance=2,
        speed=26,
        speedVariance=14,
        angleVariance=30,
        startSize=9,
        startSizeVariance=4,
        startColor=rgb("#ffc060", 0.9),
        endColor=rgb("#ff6020", 0.7),
    )
    out.particles(
        DRIPS,
        _spark(14),
        prewarm=True,
        rate=36,
        area=[60, 4],
        life=0.95,
        angle=-88,
        speed=640,
        speedVariance=40,
        startSize=3,
        aspect=12,
        startColor=rgb("#c6dcec", 0.45),
    )
    shown = FIRELIGHT_SIDE / SPARK_SIDE  # of the glow's whole width
    out.particles(
        FIRELIGHT,
        _spark(0, FIRELIGHT_SIDE),
        additive=True,
        rate=2.5,
        life=1,
        lifeVariance=0.15,
        fadeIn=0.4,
        fadeOut=0.5,
        startSize=400 * shown,
        startSizeVariance=30 * shown,
        startColor=rgb("#ff9a38", 0.62),
    )
