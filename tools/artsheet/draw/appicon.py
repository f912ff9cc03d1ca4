import math
from lib import *
# The application icon: Zur's face, front on, in the middle of a bicycle wheel. Big shapes and
# thick outlines so it still reads at 16 px; the desktop entry and the window use it.
SKIN,HAIR='#ffd2a6','#4a2f1f'  # the hero's own
b=C(128,128,122,'#2f3542',0)                       # tyre
b+=C(128,128,104,'#9fd8ff',0)+C(128,128,104,'none',10,stroke='#e8453c')  # rim
for i in range(12):
    a=math.radians(i*30); b+=line(128+30*math.cos(a),128+30*math.sin(a),128+100*math.cos(a),128+100*math.sin(a),5,'#ffffff',op=0.9)
for i in range(16):
    a=math.radians(i*22.5); b+=R(128+113*math.cos(a)-5,128+113*math.sin(a)-5,10,10,3,'#1c2029',0)  # tread
b+=E(128,138,62,58,SKIN,8)                          # face
b+=P('M66 128 C62 84 92 62 128 62 C166 62 194 84 190 128 C176 112 160 106 146 112 C136 100 118 100 108 112 C94 106 78 112 66 128 Z',HAIR,8)
b+=C(106,140,9,O,0)+C(150,140,9,O,0)+C(103,137,3,'#ffffff',0)+C(147,137,3,'#ffffff',0)
b+=E(90,162,10,6,'#ff9a8a',0,op=0.8)+E(166,162,10,6,'#ff9a8a',0,op=0.8)
b+=pl('M108 170 Q128 188 148 170',7,O)
write('icon','zurbike',256,256,b)
