# The challenge places and their HUD: the speed place's time-trial course (grandstands, start
# gate and finish banner) and the power place's training ground as tiles of the middle layer,
# the result board, the give-up flag, the cool-down badge, checkpoint rows' lap badge.
import math, random
from lib import *
TW=2398
def wrap(body,x,y=0):
    return ''.join(G(body,f'translate({x+k*TW:.1f} {y:.1f})') for k in (-1,0,1))
def grass(y0,h):
    return R(0,y0,TW,h,0,'#7cc46a',0)+line(0,y0,TW,y0,6,O)
def crowd(x,y,w,rows,seed):
    random.seed(seed); b=''
    shirts=['#e8453c','#3f7fd9','#ffb230','#4cb0a0','#d94a6a','#8a5ad0','#ffffff']
    skins=['#ffd9b0','#f0b888','#c88a5a']
    for r in range(rows):
        yy=y+r*34
        n=int(w/30)
        for i in range(n):
            xx=x+14+i*30+(15 if r%2 else 0)
            if xx>x+w-12: continue
            b+=E(xx,yy+16,13,12,random.choice(shirts),3)
            b+=C(xx,yy,10,random.choice(skins),3)
            if random.random()<0.25: b+=line(xx+8,yy+6,xx+16,yy-18,4,O)+C(xx+16,yy-20,4,random.choice(shirts),2)
    return b
def stand(x,w):
    # a grandstand: roof, rows of the crowd, a front board
    b=R(x,120,w,190,10,'#d9d2c4',6)
    b+=P(f'M{x-20} 128 L{x+w/2} 70 L{x+w+20} 128 Z','#e8453c',6)
    for i in range(int(w/60)+1): b+=line(x+i*60,124,x+i*60,300,3,'#b8b0a0')
    b+=crowd(x+8,150,w-16,4,int(x))
    b+=R(x-6,268,w+12,46,6,'#3f7fd9',6)
    for i in range(int((w+12)/90)):
        b+=R(x+10+i*90,278,60,26,4,random.choice(['#ffe04a','#ffffff','#ffb230']),3)
    return b
def flags(x0,x1,y):
    b=pl(f'M{x0} {y} Q{(x0+x1)/2} {y+40} {x1} {y}',3,O)
    n=int((x1-x0)/40)
    cols=['#e8453c','#ffe04a','#3f7fd9','#4cb050']
    for i in range(1,n):
        t=i/n; xx=x0+(x1-x0)*t; yy=y+40*2*t*(1-t)*2*0.5*2
        b+=P(f'M{xx-10} {yy} L{xx+10} {yy} L{xx} {yy+22} Z',cols[i%4],2.5)
    return b
def gate(x):
    # start gate: two posts and a checkered band
    b=R(x-150,90,24,230,6,'#ffffff',6)+R(x+126,90,24,230,6,'#ffffff',6)
    for i in range(4):
        b+=R(x-148,110+i*50,20,22,0,'#e8453c',0)+R(x+128,110+i*50,20,22,0,'#e8453c',0)
    b+=R(x-170,50,340,60,10,'#ffffff',6)
    for i in range(16):
        for j in range(2):
            if (i+j)%2: b+=R(x-166+i*20.75,54+j*26,20.75,26,0,'#3a2a1f',0)
    b+=R(x-170,50,340,60,10,'none',6)
    return b
def course():
    b=grass(300,120)
    b+=stand(40,560)+stand(900,520)+stand(1700,560)
    b+=flags(600,900,92)+flags(1420,1700,92)
    b+=gate(1560)
    random.seed(4)
    for i in range(10):
        x=i*TW/10+30
        b+=wrap(P('M-14 60 L0 0 L14 60 Z','#ff8a2a',4)+R(-16,52,32,10,3,'#ffffff',3),x,330)
    return b
def rocks(x,y,s,seed):
    random.seed(seed); b=''
    for k in range(3):
        rx=x+k*40*s; ry=y-random.uniform(0,10)
        b+=P(f'M{rx-40*s} {ry} L{rx-26*s} {ry-44*s} L{rx+4*s} {ry-60*s} L{rx+38*s} {ry-30*s} L{rx+44*s} {ry} Z','#a89888',5)
        b+=line(rx-10*s,ry-44*s,rx+10*s,ry-20*s,3,'#807060')
    return b
def training():
    b=''
    f=lambda x: 250+28*math.sin(2*math.pi*3*x/TW+0.4)+12*math.sin(2*math.pi*7*x/TW)
    pts=' L'.join(f'{x} {f(x):.1f}' for x in range(0,TW+10,10))
    b+=P(f'M0 420 L{pts} L{TW} 420 Z','#c9a46a',0)+pl('M'+pts,6,O)
    for i in range(7): b+=wrap(rocks(0,0,1.2,i),i*TW/7+80,f(i*TW/7+80)+30)
    b+=grass(310,110)
    # tyres stacked, weights, a banner
    for i in range(5):
        x=i*TW/5+200
        t=''.join(E(0,-k*26,40,14,'#3a3a40',5)+E(0,-k*26,22,7,'#6a6a70',0) for k in range(3))
        b+=wrap(t,x,330)
        w=R(-50,-10,100,10,4,'#8a8a90',4)+C(-50,-5,20,'#3a3a40',5)+C(50,-5,20,'#3a3a40',5)
        b+=wrap(w,x+230,336)
    return b
def earth():
    d=lin('ea',0,0,0,200,[(0,'#8a5a3a'),(1,'#6a4430')])
    return R(0,0,200,200,0,'url(#ea)',0),d
def result_board():
    b=R(8,8,544,234,34,'#2a1a10',0,op=0.25)
    b+=R(4,4,544,226,30,'#fff4dc',7)+R(22,22,508,190,20,'#ffe4b0',0)
    b+=line(60,125,500,125,3,'#e8c890')
    return b
def flag_white():
    b=line(26,86,26,12,8,O)+C(26,12,6,'#ffd050',4)
    b+=P('M30 16 C50 8 62 26 84 18 L84 54 C62 62 50 44 30 52 Z','#ffffff',6)
    return b
def cooldown_badge():
    b=C(36,38,30,'#2a1a10',0,op=0.25)+C(36,34,30,'#e8453c',6)+C(36,34,22,'none',3,'#ffb0a0')
    for i in range(12):
        a=math.radians(i*30); b+=line(36+18*math.cos(a),34+18*math.sin(a),36+21*math.cos(a),34+21*math.sin(a),2,'#ffd0c8')
    return b
def lap_badge():
    # checkpoint rows: the lap's length
    b=C(40,42,34,'#2a1a10',0,op=0.25)+C(40,38,34,'#4cb050',6)
    b+=line(30,62,30,16,6,O)+P('M32 16 L60 24 L32 34 Z','#e8453c',4)
    return b
def cho_speed():
    # super speed: a pale wind cone the hero drags behind him, streaks rushing out of it
    d=lin('cs',0,0,660,0,[(0,'#bfe8ff',0),(0.75,'#bfe8ff',0.4),(1,'#ffffff',0.7)])
    d+=lin('cl',0,0,660,0,[(0,'#ffffff',0),(0.6,'#ffffff',0.55),(1,'#ffffff',0.95)])
    b=P('M600 40 C640 80 650 200 600 240 C460 220 260 168 0 146 L0 134 C260 112 460 60 600 40 Z','url(#cs)',0)
    random.seed(27)
    for i in range(16):
        t=i/15; y=50+t*180+random.uniform(-5,5)
        bow=1-abs(t-0.5)*2
        x1=560+70*bow+random.uniform(-20,10); L=random.uniform(220,520)*(0.6+0.4*bow); w=random.uniform(3,8)
        b+=R(x1-L,y-w/2,L,w,w/2,'url(#cl)',0)
    for x,y,r in ((610,70,9),(636,150,7),(600,214,8),(520,110,5),(540,186,5)):
        b+=P(star(x,y,r*2,r*0.45,4,rot=0),'#ffffff',0,op=0.85)
    return b,d
if __name__=='__main__':
    write('challenge','course',TW,420,course())
    write('challenge','training',TW,420,training())
    b,d=earth(); write('challenge','earth',200,200,b,d)
    write('ui','result_board',560,250,result_board())
    write('ui','icon_flag_white',96,96,flag_white())
    write('ui','cooldown_badge',72,72,cooldown_badge())
    write('ui','icon_checkpoint',80,80,lap_badge())
    b,d=cho_speed(); write('fx','cho_speed',660,280,b,d)
