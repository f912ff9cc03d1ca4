import math, random
from lib import *
from ui import coin
def rays(cx,cy,r1,r2,n,col,op,w=0.09):
    b=''
    for i in range(n):
        a=2*math.pi*i/n
        p=[(cx+r1*math.cos(a-w),cy+r1*math.sin(a-w)),(cx+r2*math.cos(a),cy+r2*math.sin(a)),(cx+r1*math.cos(a+w),cy+r1*math.sin(a+w))]
        b+=P('M'+' L'.join(f'{x:.1f} {y:.1f}' for x,y in p)+' Z',col,0,op=op)
    return b
def main():
    # sprint lines: streaks converging to the left, open in the middle
    random.seed(4); b=''
    for i in range(46):
        y=random.uniform(0,400); L=random.uniform(120,360); x=random.choice([random.uniform(-40,160),random.uniform(400,640)])
        if 130<y<270 and 180<x<480: continue
        w=random.uniform(3,9)
        b+=line(x,y,x+L,y,w,random.choice(['#ffffff','#fff3b0','#bfe8ff']),op=round(random.uniform(0.5,0.9),2))
    write('fx','sprint_lines',720,400,b)
    d=rad('fg',300,300,300,[(0,'#fff3a0',0.85),(0.45,'#ffc21a',0.45),(1,'#ff8a1a',0)])
    write('fx','fever_glow',600,600,C(300,300,300,'url(#fg)',0)+rays(300,300,60,290,16,'#fff8c0',0.35),d)
    write('fx','coin',64,64,coin(32,32,26))
    d=rad('bc',100,100,100,[(0,'#fff3a0',0.8),(1,'#fff3a0',0)])
    write('fx','big_coin',200,200,C(100,100,100,'url(#bc)',0)+rays(100,100,50,98,12,'#fff8c0',0.5)+coin(100,100,58,7),d)
    b=C(80,80,70,'#ffffff',0,op=0.25)+R(46,30,68,104,20,'#3f7fd9',6)+R(46,30,68,26,14,'#2f62b0',0)+R(46,30,68,104,20,'none',6)
    b+=P('M88 48 L62 90 L80 90 L70 122 L100 78 L82 78 L94 48 Z','#ffd23f',4)+E(60,58,6,16,'#ffffff',0,op=0.4)
    b+=P(star(124,30,14,6,4,rot=0),'#fff3b0',3)+P(star(34,124,10,4,4,rot=0),'#fff3b0',3)
    write('fx','booster',160,160,b)
    b=''
    for x,y,r in ((20,40,16),(40,30,20),(60,38,16),(34,46,14),(52,48,12)): b+=C(x,y,r,'#e8dcc8',4,'#b8a890')
    for x,y,r in ((20,40,16),(40,30,20),(60,38,16),(34,46,14),(52,48,12)): b+=C(x,y,r-2,'#f4ecdc',0)
    b+=E(36,24,8,4,'#ffffff',0,op=0.8)
    write('fx','dust',80,60,b)
    write('fx','pop',160,160,rays(80,80,20,78,10,'#ffd23f',0.9,0.16)+P(star(80,80,44,22,8),'#fff3b0',5)+C(80,80,14,'#ffffff',0))
    write('fx','sparkle',60,60,P(star(30,30,28,6,4,rot=0),'#fffbe0',3,'#ffc21a'))
    b=P('M30 36 C14 50 10 94 50 94 C90 94 86 50 70 36 Z','#d9a066',6)+P('M34 36 L66 36 L74 20 L60 26 L50 12 L40 26 L26 20 Z','#d9a066',5)
    b+=line(32,38,68,38,6,'#e8453c')+C(50,66,16,'#ffd23f',4)+line(50,56,50,76,4,'#e08a10')+E(30,56,5,10,'#ffffff',0,op=0.35)
    write('fx','money_bag',100,100,b)
    d=lin('sl',0,0,300,0,[(0,'#ffffff',0),(1,'#ffffff',0.9)])
    write('fx','speed_line',300,24,R(0,6,300,12,6,'url(#sl)',0),d)
    write('fx','arrow',120,80,P('M6 28 L70 28 L70 8 L114 40 L70 72 L70 52 L6 52 Z','#ffd23f',6)+R(14,32,50,6,3,'#ffffff',0,op=0.5))

if __name__=="__main__": main()
