import math, random
from lib import *
import hero
from ui import gear, coin
def wheel_of(name,size):
    w,h,f=hero.PIECES[name]; k=size/124
    return G(f(),f'scale({k:.4f})')
def dome(cx,cy,col,stripe=None,gold=False):
    b=P(f'M{cx-58} {cy+20} C{cx-60} {cy-40} {cx-20} {cy-56} {cx} {cy-56} C{cx+40} {cy-56} {cx+62} {cy-30} {cx+60} {cy+20} Z',col,6)
    if stripe: b+=P(f'M{cx-12} {cy-55} C{cx-4} {cy-56} {cx+8} {cy-56} {cx+14} {cy-55} L{cx+10} {cy+20} L{cx-10} {cy+20} Z',stripe,0)+P(f'M{cx-58} {cy+20} C{cx-60} {cy-40} {cx-20} {cy-56} {cx} {cy-56} C{cx+40} {cy-56} {cx+62} {cy-30} {cx+60} {cy+20} Z','none',6)
    for x in (-30,0,30): b+=R(cx+x-6,cy-40,12,24,6,'#2e2a30',3)
    b+=R(cx-62,cy+14,124,14,7,'#2e2a30',5)
    b+=E(cx-30,cy-36,16,7,'#ffffff',0,op=0.4,rot=-25)
    return b
def jacket_flat(col,shade,inner,trim,suit=False,w=130,h=130):
    b=P('M40 14 L90 14 L124 40 L112 70 L100 62 L100 124 L30 124 L30 62 L18 70 L6 40 Z',col,6)
    b+=P('M52 14 L65 54 L78 14 Z',inner,4)
    b+=P('M52 14 L44 22 L60 70 L65 54 Z',trim,4)+P('M78 14 L86 22 L70 70 L65 54 Z',trim,4)
    if suit: b+=P('M61 24 L69 24 L72 60 L65 70 L58 60 Z','#e8453c',3)
    else: b+=line(65,70,65,120,3,'#ffe08a')
    b+=R(30,110,70,14,0,shade,0,op=0.7)
    b+=P('M40 14 L90 14 L124 40 L112 70 L100 62 L100 124 L30 124 L30 62 L18 70 L6 40 Z','none',6)
    b+=E(40,36,12,6,'#ffffff',0,op=0.3,rot=-30)
    return b
PARTS=[]
def part(w,h):
    def d(f): PARTS.append((w,h,f)); return f
    return d
@part(110,80)
def _():  # taped cardboard grip cover
    b=P('M10 16 L96 8 L102 66 L14 72 Z','#c99a62',6)+line(20,26,90,20,3,'#a87a48',op=0.7)+line(22,52,92,46,3,'#a87a48',op=0.7)
    b+=P('M4 30 L106 50 L104 62 L2 42 Z','#e8e2c8',4,op=0.95)+P('M40 2 L56 2 L60 78 L44 78 Z','#e8e2c8',4,op=0.95)
    return b
@part(120,100)
def _():  # cardboard front plate
    b=P('M12 12 L106 6 L110 90 L10 94 Z','#c99a62',6)+P('M12 12 L106 6 L96 22 L20 26 Z','#e0b880',0)
    b+=pl('M30 46 C40 36 50 60 60 46 C70 34 80 58 92 46',5,'#6a4a2a')+pl('M34 70 L86 68',5,'#6a4a2a')
    b+=line(4,8,28,30,10,'#e8e2c8',op=0.95)
    return b
@part(80,130)
def _():  # spray can
    b=R(14,38,52,86,10,'#e8453c',6)+R(22,22,36,20,4,'#c9ced6',5)+R(32,8,16,16,3,'#2e2a30',4)
    b+=R(14,64,52,26,0,'#fff8ee',0)+P(star(40,77,10,4.5,5),'#e8453c',0)+R(14,38,52,86,10,'none',6)
    b+=E(26,58,5,14,'#ffffff',0,op=0.45)
    for x,y in ((58,10),(66,4),(70,16),(76,8)): b+=C(x,y,3,'#ff7a6a',0,op=0.8)
    return b
@part(130,70)
def _():  # goggles
    b=pl('M6 36 C20 30 110 30 124 36',12,O)+pl('M6 36 C20 30 110 30 124 36',6,'#2e2a30')
    b+=R(16,14,46,40,18,'#7fd3ff',6)+R(68,14,46,40,18,'#7fd3ff',6)+line(62,30,68,30,6,O)
    b+=E(30,26,8,5,'#ffffff',0,op=0.8,rot=-20)+E(82,26,8,5,'#ffffff',0,op=0.8,rot=-20)
    b+=R(16,14,46,40,18,'none',3,'#ffd23f')+R(68,14,46,40,18,'none',3,'#ffd23f')
    return b
@part(110,130)
def _():  # backpack
    b=pl('M34 30 C34 6 76 6 76 30',9,O)+pl('M34 30 C34 6 76 6 76 30',4,'#2f8a46')
    b+=R(14,26,82,98,22,'#3fae5a',6)+R(26,70,58,44,12,'#2f8a46',5)+line(26,56,84,56,4,'#ffd23f')
    b+=E(36,42,12,6,'#ffffff',0,op=0.3)
    return b
@part(160,100)
def _():  # shiny frame tube
    b=pl('M20 84 L70 16 L146 16 L110 84 Z',20,O)+pl('M20 84 L70 16 L146 16 L110 84 Z',11,'#2a8fe0')
    b+=pl('M70 16 L110 84',20,O)+pl('M70 16 L110 84',11,'#2a8fe0')+pl('M76 12 L140 12',3,'#bfe6ff')
    b+=P(star(138,70,12,5,4,rot=0),'#fff3b0',3)
    return b
@part(120,120)
def _(): return wheel_of('tire_1',120)
@part(130,100)
def _(): return dome(65,62,'#e8453c')
@part(90,90)
def _():  # bell
    b=R(38,70,14,14,3,'#aab0ba',4)+P('M14 66 C14 30 28 14 45 14 C62 14 76 30 76 66 Z','#ffc21a',6)
    b+=R(8,62,74,12,6,'#e0a010',5)+C(45,10,6,'#e0a010',4)+E(30,34,6,12,'#ffffff',0,op=0.5,rot=15)
    b+=pl('M68 80 L84 72',6,O)
    return b
@part(100,80)
def _():  # headlight
    d=rad('hl',70,40,40,[(0,'#fffbe0',0.9),(1,'#fff3a0',0)])
    b=P('M70 10 L98 0 L98 80 L70 70 Z','url(#hl)',0)
    b+=R(10,14,56,52,14,'#5e5864',6)+C(58,40,24,'#fff3a0',6)+C(54,34,7,'#ffffff',0)+line(26,66,22,78,8,O)
    return b,d
@part(120,120)
def _(): return wheel_of('tire_2',120)
@part(90,110)
def _():  # mirror
    b=pl('M45 104 C45 80 40 70 46 56',10,O)+pl('M45 104 C45 80 40 70 46 56',5,'#aab0ba')
    b+=E(46,34,34,28,'#2e2a30',6)+E(46,34,26,21,'#bfe8ff',0)+P('M30 26 L44 18 L34 44 Z','#ffffff',0,op=0.7)
    return b
@part(90,120)
def _():  # pennant
    b=line(20,116,20,10,7,O)+line(20,116,20,10,3,'#c9ced6')+C(20,8,6,'#ffd23f',3)
    b+=P('M22 14 L84 34 L22 56 Z','#4cc75a',5)+P(star(42,35,8,3.5,5),'#ffffff',0)
    return b
@part(130,100)
def _():  # basket
    b=P('M8 20 L122 20 L108 94 L22 94 Z','#d9a066',6)
    for i in range(1,6): b+=line(8+i*19,22,22+i*14.4,92,3,'#a87a48')
    for j in range(1,4): b+=line(10+j*3.5,20+j*18.5,120-j*3.5,20+j*18.5,3,'#a87a48')
    b+=R(4,12,122,14,7,'#c98a4a',5)
    b+=C(90,14,10,'#ff6a8a',3)+C(104,10,8,'#ffe04a',3)
    return b
@part(130,100)
def _(): return dome(65,62,'#fff8ee','#e8453c')
@part(130,130)
def _(): return jacket_flat('#4d7fc4','#3a63a0','#ffb230','#6f9ad6')
@part(140,140)
def _(): return wheel_of('tire_1',140)+C(70,70,44,'none',6,'#4cc75a')
@part(120,70)
def _():  # comfy saddle
    b=line(60,50,60,68,10,O)+line(60,50,60,68,5,'#aab0ba')
    b+=P('M6 24 C10 8 60 6 76 12 C96 18 116 18 116 30 C116 44 96 50 70 50 C40 50 4 44 6 24 Z','#8a5636',6)
    b+=pl('M20 30 C40 22 70 22 100 30',3,'#c98a4a')+E(40,16,14,5,'#ffffff',0,op=0.3)
    return b
@part(130,70)
def _():  # rear rack
    b=pl('M8 20 L122 20',10,O)+pl('M8 20 L122 20',5,'#aab0ba')
    b+=pl('M20 20 L40 62 M110 20 L90 62 M40 62 L90 62',8,O)+pl('M20 20 L40 62 M110 20 L90 62 M40 62 L90 62',4,'#aab0ba')
    b+=R(8,10,114,10,4,'#2e2a30',4)
    return b
@part(70,50)
def _(): return R(6,6,58,38,10,'#e8304a',5)+R(14,12,20,26,4,'#ff7a8a',0)+R(36,12,20,26,4,'#c01e3a',0)+E(18,14,6,3,'#ffffff',0,op=0.8)
@part(70,70)
def _():  # rear lamp
    d=rad('rl',35,35,34,[(0,'#ff6a6a',0.8),(1,'#ff6a6a',0)])
    return C(35,35,34,'url(#rl)',0)+R(16,14,38,42,10,'#5e5864',5)+R(22,20,26,30,7,'#ff3a3a',0)+E(28,26,5,3,'#ffffff',0,op=0.8),d
@part(110,70)
def _():  # mudguard tip
    b=pl('M8 60 C20 20 60 8 102 16',18,O)+pl('M8 60 C20 20 60 8 102 16',10,'#fff4e0')
    b+=R(70,20,20,14,4,'#e8304a',4)
    return b
@part(130,130)
def _(): return jacket_flat('#6b3f26','#4e2c1a','#ffb230','#8a5636')
@part(140,100)
def _():  # aero helmet
    b=P('M8 60 C20 20 60 10 96 12 C124 14 136 36 134 64 C100 70 50 74 14 80 C8 74 6 68 8 60 Z','#ffc21a',6)
    b+=P('M84 44 C104 40 128 42 134 54 L132 72 C116 68 100 68 82 70 Z','#ff6a2a',5)+E(40,28,20,7,'#ffffff',0,op=0.45,rot=-10)
    b+=P('M8 60 C30 54 60 52 80 52 L82 70 C50 72 30 76 14 80 C8 74 6 68 8 60 Z','#2e2a30',0,op=0.8)
    return b
@part(120,110)
def _():  # cargo box
    b=R(10,20,100,82,10,'#ffb230',6)+R(10,20,100,22,8,'#e8902a',0)+R(10,20,100,82,10,'none',6)
    b+=R(46,10,28,16,4,'#5e5864',4)+P(star(60,70,16,7,5),'#fff8ee',4)+line(10,42,110,42,4,O)
    return b
@part(90,200)
def _():  # tall flag
    b=line(20,196,20,8,7,O)+line(20,196,20,8,3,'#c9ced6')+C(20,8,7,'#ffd23f',3)
    b+=P('M22 14 C44 6 60 26 86 16 L86 66 C60 76 44 56 22 64 Z','#ff8a1a',5)
    b+=P(star(52,40,12,5,5),'#fff3b0',3,'#e06a10')
    return b
@part(80,130)
def _():  # suspension spring
    b=R(28,4,24,22,5,'#5e5864',5)+R(28,104,24,22,5,'#5e5864',5)+line(40,22,40,108,10,O)+line(40,22,40,108,5,'#aab0ba')
    d='M18 28 '+' '.join(f'L62 {34+i*14} L18 {41+i*14}' for i in range(5))
    b+=pl(d,10,O)+pl(d,5,'#e8453c')
    return b
@part(110,110)
def _():
    b=gear(55,55,48,'#aab0ba',n=12,hole='#5e5864')+gear(55,55,32,'#c9ced6',n=9,hole='#5e5864')+gear(55,55,18,'#e0e4ea',n=6,hole='#5e5864')
    return b
@part(140,140)
def _(): return wheel_of('tire_3',140)
@part(130,140)
def _(): return jacket_flat('#2b2a33','#1c1b22','#fff8ee','#3e3d48',suit=True)
@part(150,90)
def _():  # jet booster
    b=P('M4 30 L30 20 L30 70 L4 60 Z','#ff8a1a',4)+P('M2 38 L20 34 L20 56 L2 52 Z','#fff3a0',0)
    b+=R(28,14,96,62,24,'#c9ced6',6)+R(28,14,24,62,6,'#5e5864',5)+P('M124 22 L146 30 L146 60 L124 68 Z','#e8453c',5)
    b+=line(60,22,60,68,4,O,op=0.5)+line(90,22,90,68,4,O,op=0.5)+E(76,26,22,4,'#ffffff',0,op=0.6)
    return b
@part(150,120)
def _():  # engine
    b=R(20,30,110,70,10,'#5e5864',6)
    for i in range(5): b+=R(30+i*20,12,14,24,3,'#aab0ba',4)
    b+=C(50,68,20,'#aab0ba',5)+C(50,68,8,'#2e2a30',3)+R(84,52,36,30,6,'#e8453c',5)
    b+=pl('M120 86 C140 90 146 104 138 114',10,O)+pl('M120 86 C140 90 146 104 138 114',5,'#c9ced6')
    b+=E(40,40,16,4,'#ffffff',0,op=0.35)
    return b
# drawn large for comfort, written at 0.6 so the landed parts sit on the bicycle as accessories
K=0.6
for i,(w,h,f) in enumerate(PARTS):
    r=f()
    body,defs=r if isinstance(r,tuple) else (r,'')
    write('parts',f'bupum_{i+1:02d}',round(w*K),round(h*K),G(body,f'scale({K})'),defs)
