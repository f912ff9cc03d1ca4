# The floating gift box over the yard.
from lib import *
from ui import shadow
b=shadow(80,150,58,8)
b+=R(22,66,116,78,12,'#e8453c',6)+R(30,74,40,8,4,'#ffffff',0,op=0.35)
b+=R(14,46,132,30,10,'#ff6a55',6)+R(22,52,50,7,3,'#ffffff',0,op=0.4)
b+=R(68,46,24,98,0,'#ffd23f',0)+R(68,46,24,98,0,'none',4)
b+=P('M80 46 C62 14 36 18 44 36 C50 46 66 46 80 46 Z','#ffd23f',6)
b+=P('M80 46 C98 14 124 18 116 36 C110 46 94 46 80 46 Z','#ffd23f',6)
b+=C(80,44,9,'#ffb230',5)
b+=P(star(134,30,11,5),'#fff2a0',4)
write('ui','gift_box',160,160,b)

# The "?" that opens a screen's help panel: a blue round button, the sign drawn as strokes.
b=shadow(44,50,36,34)+C(44,42,36,'#3f8fe0',6)+E(32,28,10,5,'#ffffff',0,op=0.5,rot=-35)
b+=pl('M31 34 C31 20 57 20 57 34 C57 44 44 44 44 53',9,'#ffffff')+C(44,64,5.5,'#ffffff',0)
write('ui','help_btn',88,88,b)
