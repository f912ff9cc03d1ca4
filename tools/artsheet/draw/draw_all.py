# Rewrites every SVG under assets/art from these scripts (the art's source). Each script draws
# one collection by hand-placed shapes; composites (poses, racers, portraits, the start-up and
# ending pictures) are built from the hero's pieces, so redraw all after changing a piece.
#   python3 tools/artsheet/draw/draw_all.py
import os, runpy, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ORDER = ['hero', 'ui', 'portraits', 'yard', 'props', 'parts', 'fx', 'logo', 'extra', 'items', 'power',
         'race', 'track', 'ui2', 'ui3', 'houseads', 'parts_ui',
         'rival', 'itemsui', 'meta', 'challenges']
for name in ORDER:
    runpy.run_path(os.path.join(HERE, name + '.py'), run_name='__main__')
    print('drew', name)
