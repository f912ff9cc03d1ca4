# The item screens and the yard's items: the item popup's slot and tint button, the draw
# screen's offers and stage, the catch popup's catches, the yard pieces, the booster exhaust.
import math
from lib import *
from ui import coin, ruby, shadow
from fx import rays

# --- item popup: one slot card (icon well at the top, text band, room for the button below)
d=lin('sl',0,0,0,204,[(0,'#fffaf2'),(1,'#ffe9c8')])
b=R(6,10,176,192,22,'#2a1a10',0,op=0.2)+R(4,4,178,194,22,'url(#sl)',5,'#d9a066')
b+=R(39,12,108,96,18,'#f4dcb4',4,'#d9a066')+R(48,18,60,8,4,'#ffffff',0,op=0.6)
write('ui','item_slot',186,204,b,d)

# --- a button drawn in light greys so a tint reads as its colour (grey: not ready, blue: go)
d=lin('tb',0,0,0,60,[(0,'#ffffff'),(1,'#d8dde4')])
b=R(6,10,156,48,18,'#2a1a10',0,op=0.3)+R(4,4,156,48,18,'url(#tb)',5,'#2a2a30')
b+=R(16,9,120,8,4,'#ffffff',0,op=0.8)
write('ui','btn_tint',164,60,b,d)

# --- draw screen: the stage the box stands on, with a glow and rays behind it
d=rad('st',240,200,220,[(0,'#fff3b0',0.95),(0.55,'#ffb6f0',0.45),(1,'#7a4ad0',0)])
b=C(240,200,220,'url(#st)',0)+rays(240,200,70,230,16,'#ffffff',0.35,0.07)
b+=E(240,352,150,26,'#5a2a9a',5,op=0.9)+E(240,346,150,24,'#9a6af0',5)+E(210,340,60,7,'#ffffff',0,op=0.35)
write('ui','gacha_stage',480,380,b,d)

# --- draw screen: the three offer cards (free for a video, one box, eleven boxes)
def card(name,c1,c2,rim,pic):
    d=lin('oc',0,0,0,300,[(0,c1),(1,c2)])
    b=R(8,12,180,284,26,'#2a1a10',0,op=0.25)+R(4,4,184,284,26,'url(#oc)',6,rim)
    b+=R(16,14,160,10,5,'#ffffff',0,op=0.35)+R(18,62,152,150,18,'#ffffff',0,op=0.25)+pic
    write('ui',name,192,296,b,d)
def box(cx,cy,s):
    g=R(-30,-6,60,42,5,'#7a4ad0',4)+R(-34,-16,68,15,4,'#9a6af0',4)+R(-6,-16,12,52,0,'#ffd23f',0)+R(-6,-16,12,52,0,'none',3)
    g+=pl('M-12 8 C-12 0 2 -2 2 6 C2 12 -4 13 -4 18',5,'#ffffff')+C(-4,27,2.6,'#ffffff',0)
    return G(g,f'translate({cx} {cy}) scale({s})')
tv=R(60,92,72,54,10,'#e8453c',5)+P('M86 106 L106 119 L86 132 Z','#ffffff',3)+line(80,146,72,158,5,O)+line(112,146,120,158,5,O)
card('gacha_offer_free','#9ae8ff','#3fa8e0','#1f6aa0',tv+box(96,186,0.8))
card('gacha_offer_one','#ffe27a','#ff9a1a','#b8661a',box(96,140,1.5))
many=''.join(box(x,y,0.85) for x,y in ((60,176),(96,176),(132,176),(78,140),(114,140),(96,104)))
card('gacha_offer_eleven','#d8b0ff','#8a5ad0','#5a2a9a',many+P(star(150,90,16,7,5),'#ffd23f',4))

# --- catch popup: a fish, a rotten shoe, a poop (160 x 160, on the ground)
b=shadow(80,146,56,8)+P('M30 84 C44 52 104 48 126 84 C104 120 44 116 30 84 Z','#5ab0ff',6)
b+=P('M30 84 L8 62 L12 84 L8 106 Z','#3f8ad9',5)+P('M70 58 C78 44 96 46 100 58 Z','#3f8ad9',4)
b+=C(106,78,6,'#ffffff',3)+C(107,78,3,O,0)+pl('M70 72 C76 80 76 90 70 98',4,'#3f8ad9')+E(56,70,14,5,'#ffffff',0,op=0.5,rot=-20)
for x,y in ((132,44),(146,60)): b+=C(x,y,5,'#bfe8ff',3)
write('ui','catch_fish',160,160,b)
b=shadow(80,146,60,8)+P('M20 126 L22 92 C22 72 40 66 56 70 L66 46 L92 44 L96 86 C118 90 140 100 142 120 L142 130 L20 130 Z','#8a6a3a',6)
b+=R(18,124,126,12,5,'#5a4630',5)+pl('M66 52 L90 52 M64 62 L92 62',4,'#c9b08a')+P('M40 96 C48 90 60 92 62 102','none',4)
for x,y in ((38,106),(110,108),(124,116)): b+=C(x,y,6,'#6a8a3a',0,op=0.8)
b+=pl('M60 30 C56 20 66 16 62 6',4,'#8aa05a')+pl('M84 30 C80 20 90 16 86 6',4,'#8aa05a')
write('ui','catch_shoes',160,160,b)
b=shadow(80,146,56,8)+P('M28 136 C14 136 14 112 34 110 C26 92 46 80 60 86 C56 66 74 54 90 62 C96 44 124 52 114 72 C136 74 140 98 124 106 C148 112 146 136 128 136 Z','#8a5636',6)
b+=E(56,116,8,10,'#ffffff',3)+E(96,116,8,10,'#ffffff',3)+C(57,118,3.5,O,0)+C(97,118,3.5,O,0)
b+=pl('M66 128 C72 134 82 134 88 128',4,O)+E(72,78,10,4,'#ffffff',0,op=0.35,rot=-20)
for i,x in enumerate((44,80,116)): b+=pl(f'M{x} 40 C{x-6} 30 {x+6} 22 {x} 12',3,'#a0b070',op=0.8)
write('ui','catch_shit',160,160,b)

# --- yard: the cat on a piece of fence, the T-shirt on a clothes line
b=shadow(110,196,100,8)
for x in (22,66,110,154,198):
    b+=P(f'M{x-16} 196 L{x-16} 110 L{x} 92 L{x+16} 110 L{x+16} 196 Z','#f3d6a4',5)
b+=R(4,124,212,16,4,'#e0b078',5)+R(4,166,212,16,4,'#e0b078',5)
cat=pl('M44 34 C64 30 70 4 58 -6',10,O)+pl('M44 34 C64 30 70 4 58 -6',5,'#ffb230')
cat+=P('M-30 40 C-34 8 -20 -12 0 -12 C20 -12 34 8 30 40 Z','#ffb230',5)
cat+=P('M-26 -40 L-22 -62 L-8 -48 Z','#ffb230',4)+P('M26 -40 L22 -62 L8 -48 Z','#ffb230',4)+E(0,-36,30,25,'#ffb230',5)
cat+=pl('M-14 -38 Q-10 -42 -6 -38',3,O)+pl('M6 -38 Q10 -42 14 -38',3,O)+P('M-3 -30 L3 -30 L0 -27 Z','#ff7a8a',2)
cat+=line(-30,-30,-16,-29,2,O)+line(30,-30,16,-29,2,O)+E(-10,18,8,14,'#fff4e0',0)+line(-4,-56,-2,-48,3,'#e8902a')+line(4,-56,2,-48,3,'#e8902a')
b+=G(cat,'translate(120 84)')
write('yard','yard_cat',220,200,b)
b=shadow(120,196,110,8)+R(14,30,10,166,4,'#a8683a',5)+R(216,30,10,166,4,'#a8683a',5)
b+=pl('M19 40 C80 58 160 58 221 40',3,'#5e5864')
b+=G(P('M-26 0 L26 0 L48 16 L38 32 L30 26 L30 70 L-30 70 L-30 26 L-38 32 L-48 16 Z','#e8453c',5)
     +P('M-10 0 C-6 8 6 8 10 0 Z','#fff4e0',3)+C(0,36,10,'#fff4e0',3)+P(star(0,36,7,3,5),'#e8453c',0),'translate(120 56)')
for x in (100,140): b+=R(x-3,48,6,14,2,'#ffd23f',2)
b+=G(P('M-14 0 L14 0 L16 30 L-16 30 Z','#3f7fd9',4),'translate(58 52) rotate(8)')+G(P('M-14 0 L14 0 L16 30 L-16 30 Z','#4cc75a',4),'translate(184 52) rotate(-8)')
write('yard','yard_cloth',240,200,b)

# --- the booster's exhaust: a blue flame blowing back (to the left), its root at the right edge
d=lin('ex',100,0,0,0,[(0,'#ffffff'),(0.3,'#7fd3ff'),(1,'#3f7fd9',0)])
b=P('M100 20 C80 6 40 2 2 20 C40 38 80 34 100 20 Z','url(#ex)',0)
b+=P('M100 20 C88 12 66 10 46 20 C66 30 88 28 100 20 Z','#ffffff',0,op=0.8)
write('fx','booster_exhaust',100,40,b,d)
