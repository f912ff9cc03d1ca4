# The PvP rival's own head and shirt (the rest of him is the hero's pieces), his marker on the
# race bar, the race popup's tier pictures and lock cover, and the duel picture of the PvP popup.
import math
from lib import *
import hero
from race import recolour, pal, shade
from ui3 import burst

RIVAL_HAIR='#2b2d4a'; RIVAL_SHIRT='#7a4ad0'
def rival_head():
    w,h,f=hero.PIECES['head']
    b=recolour(f(),{'hair':RIVAL_HAIR})
    # spiky crest and a red headband make him read as someone else at a glance
    b+=P('M40 40 L52 2 L70 30 L88 -4 L104 26 L124 0 L132 34 C110 22 70 22 40 40 Z',RIVAL_HAIR,6)
    b+=P('M22 74 C60 50 130 48 166 66 L164 84 C126 68 64 70 24 92 Z','#e8453c',5)
    b+=P('M22 80 L2 70 L6 96 Z','#e8453c',5)
    return b
def rival_torso():
    w,h,f=hero.PIECES['torso']
    b=recolour(f(),{'shirt':RIVAL_SHIRT,'shirt_s':shade(RIVAL_SHIRT,0.8)})
    # a lightning bolt over the hero's star
    b+=C(128,104,16,'#2b2d4a',4)+P('M132 88 L118 108 L128 108 L122 122 L138 100 L128 100 Z','#ffd23f',2)
    return b
write('hero','rival_head',180,180,rival_head())
write('hero','rival_torso',200,320,rival_torso())
# his marker on the bar: his head in a purple badge, the pin tip at the bottom
b=P('M32 62 L22 48 L42 48 Z','#7a4ad0',4)+C(32,30,26,'#7a4ad0',4)+G(rival_head(),'translate(32 32) scale(0.24) translate(-90 -90)')
write('ui','marker_rival',64,64,b)

# tier pictures of the race popup: a racer of the tier on a badge of the tier's colour
def badge(col):
    return R(4,6,88,88,22,'#2a1a10',0,op=0.25)+R(4,2,88,88,22,col,5)+R(12,8,72,20,10,'#ffffff',0,op=0.3)
def drawn(coll,name):
    # an SVG written by write(): its defs (on the first line) and its body
    first,rest=open(f'{ROOT}/{coll}/{name}.svg').read().split('\n',1)
    defs=first[first.index('<defs>')+6:first.index('</defs>')] if '<defs>' in first else ''
    return defs,rest.rsplit('\n</svg>',1)[0]
def tier(n,col,art,scale,dx,dy):
    defs,body=drawn('race',art)
    write('ui',f'race_tier_{n}',96,96,badge(col)+G(body,f'translate({dx} {dy}) scale({scale})'),defs)
tier(1,'#8fd06a','racer_1_1',0.19,14,6)
tier(2,'#7fb8ff','racer_2_1',0.19,14,6)
tier(3,'#c0a0e0','racer_3_1',0.19,14,6)
tier(4,'#30b8b0','racer_4_1',0.19,14,6)
tier(5,'#ff9a5a','racer_5_1',0.2,6,20)
tier(6,'#ffe27a','racer_6_1',0.19,14,6)

# the cover of a locked tier: dark, the padlock where the tier picture goes
lock=G(R(-22,-4,44,36,8,'#ffc21a',5)+pl('M-12 -4 L-12 -16 C-12 -32 12 -32 12 -16 L12 -4',7,O)+C(0,12,5,O,0),'translate(62 58)')
write('ui','race_lock',600,120,R(4,4,592,108,24,'#1a100a',0,op=0.6)+lock)

# the duel: the hero and the rival face to face over a burst, the VS badge between them
w,h,f=hero.PIECES['head']
d=lin('duel',0,0,0,360,[(0,'#7fd3ff'),(1,'#3f5fd0')])
b=R(4,4,552,352,40,'url(#duel)',6)
b+=P(burst(280,180,260,160,16),'#ffd23f',0,op=0.35)
b+=G(P('M10 160 C20 110 70 90 130 90 C190 90 240 110 250 160 L250 180 L10 180 Z',hero.SHIRT,6),'translate(20 176)')
b+=G(f()+hero.PIECES['face_ready'][2](),'translate(40 70) scale(1.2)')
b+=G(P('M10 160 C20 110 70 90 130 90 C190 90 240 110 250 160 L250 180 L10 180 Z',RIVAL_SHIRT,6),'translate(290 176)')
b+=G(rival_head()+hero.PIECES['face_ready'][2](),'translate(520 70) scale(-1.2 1.2)')
_,vs=drawn('ui','vs_badge')
b+=G(vs,'translate(205 200) scale(0.5)')
write('ui','pvp_duel',560,360,b,d)
