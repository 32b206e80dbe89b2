"""The two faces in which the running game sets its text."""

from pathlib import Path

from baker.recipe import Output, recipe

FACES = {
    "fonts/default.otf": "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf",
    "fonts/cjk.ttf": "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
}


@recipe
def fonts(out: Output) -> None:
    for name, source in FACES.items():
        out.file(name, Path(source).read_bytes())
