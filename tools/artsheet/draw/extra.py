import math, random
from lib import *
import hero
from fx import rays
from ui import coin
# wheel blur: faint arcs to lay over a fast wheel
b=''
for r,op in ((50,0.5),(40,0.35),(30,0.3)):
    for a0 in (20,200):
        a1=math.radians(a0); a2=math.radians(a0+120)
        b+=pl(f'M{62+r*math.cos(a1):.1f} {62+r*math.sin(a1):.1f} A{r} {r} 0 0 1 {62+r*math.cos(a2):.1f} {62+r*math.sin(a2):.1f}',6,'#ffffff',op=op)
write('fx','wheel_blur',124,124,b)
write('fx','sweat',40,50,P('M20 4 C28 18 34 28 34 34 C34 42 28 46 20 46 C12 46 6 42 6 34 C6 28 12 18 20 4 Z','#7fd3ff',4)+E(15,32,3,6,'#ffffff',0,op=0.8))
# lap marker: the hero's head in a round badge
w,h,f=hero.PIECES['head']
write('ui','lap_marker',64,64,C(32,32,28,'#ffb230',4)+G(f(),'translate(32 33) scale(0.25) translate(-90 -90)'))
# ending picture
d=lin('n',0,0,0,1280,[(0,'#2a1f5a'),(0.5,'#7a3f8a'),(1,'#ff9a5a')])
b=R(0,0,720,1280,0,'url(#n)',0)
random.seed(8)
for i in range(40): b+=C(random.uniform(0,720),random.uniform(0,600),random.uniform(1.5,3.5),'#fff8e0',0,op=round(random.uniform(0.4,1),2))
for (x,y,c) in ((160,220,'#ffd23f'),(560,180,'#ff7ac0'),(380,360,'#7fd3ff'),(620,460,'#4cc75a')):
    for i in range(14):
        a=2*math.pi*i/14
        b+=line(x+24*math.cos(a),y+24*math.sin(a),x+80*math.cos(a),y+80*math.sin(a),6,c,op=0.9)
        b+=C(x+92*math.cos(a),y+92*math.sin(a),5,c,0)
b+=rays(360,930,80,760,18,'#fff3a0',0.12,0.07)
b+=P('M0 1040 C240 1010 480 1010 720 1040 L720 1280 L0 1280 Z','#5a3a6a',0)
# podium
b+=R(210,930,300,180,14,'#ffc21a',7)+R(210,930,300,40,10,'#ffe27a',0)+R(210,930,300,180,14,'none',7)
b+=P(star(360,1030,40,18,5),'#fff8ee',5)
b+=R(40,1010,170,100,12,'#c9ced6',7)+R(510,1030,170,80,12,'#d99a5a',7)
fig=hero.figure(k=2,face='face_win',arms='up',cycle='cycle_basic_3',tire='tire_3',helmet='crown',jacket='jacket_3',bag=False)
b+=G(fig,'translate(360 930) scale(1.5) translate(-180 -445)')
for i in range(60):
    x=random.uniform(0,720); y=random.uniform(0,1000); c=random.choice(['#ffd23f','#ff7ac0','#7fd3ff','#4cc75a','#ffffff'])
    b+=G(R(-6,-3,12,6,2,c,0),f'translate({x:.0f} {y:.0f}) rotate({random.uniform(0,180):.0f})')
for x,y in ((90,1160),(630,1170),(300,1200),(470,1150)): b+=coin(x,y,22,4)
write('ui','ending',720,1280,b,d)
