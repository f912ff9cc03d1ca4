import math, random
from lib import *
from yard import cloud, tree
TW=400
def per(h0,terms):
    return lambda x: h0+sum(a*math.sin(2*math.pi*k*x/TW+p) for k,a,p in terms)
def fillband(f,bottom,col,sw=5,stroke=O,step=8):
    pts=' L'.join(f'{x} {f(x):.1f}' for x in range(0,TW+step,step))
    return P(f'M0 {bottom} L{pts} L{TW} {bottom} Z',col,0)+pl('M'+pts,sw,stroke)
def wrap(body,x,y=0): return ''.join(G(body,f'translate({x+k*TW} {y})') for k in (-1,0,1))
def track(top,asphalt,line_col,edge='#c9c2b4'):
    b=R(0,top,TW,300-top,0,asphalt,0)+R(0,top,TW,16,0,edge,0)+line(0,top,TW,top,5,O)+line(0,top+16,TW,top+16,4,O)
    b+=R(40,top+70,120,12,6,line_col,3)+R(240,top+70,120,12,6,line_col,3)
    return b
T={}
def tile(coll,name):
    def d(f): T[(coll,name)]=f; return f
    return d
@tile('race0','bg_ground_race1_1')
def _():  # race track with grass verge
    return track(60,'#8a5a4a','#fff4d0')+fillband(per(40,[(1,6,0.3),(3,4,1)]),62,'#5cb84a',5)
@tile('race0','bg_ground_race1_2')
def _():  # grandstand with a crowd
    b=R(0,120,TW,180,0,'#d9a066',0)+line(0,120,TW,120,5,O)
    for r in range(3):
        for i in range(10):
            x=i*40+20+(r%2)*20; y=150+r*44
            col=['#e8453c','#3f7fd9','#ffc21a','#4cc75a','#ff7ac0'][(i+r)%5]
            b+=wrap(C(0,0,13,'#ffd2a6',3)+P('M-16 30 C-16 14 16 14 16 30 Z',col,3),x,y)
    for i in range(5): b+=wrap(P('M0 0 L40 0 L20 30 Z',['#e8453c','#ffd23f','#3f7fd9','#4cc75a','#ff7ac0'][i],3),i*80,92)
    b+=line(0,92,TW,92,4,O)
    return b
@tile('race0','bg_ground_race2_3')
def _():  # far hills with trees
    b=fillband(per(150,[(1,30,0.4),(2,16,1.2)]),300,'#8cc87a',5,'#5a9a58')
    for x in (60,200,330): b+=wrap(tree(0.7),x,130)
    b+=wrap(cloud(0.7),120,50)
    return b
@tile('race0','bg_ground_race2_1')
def _():  # moon surface track
    b=R(0,60,TW,240,0,'#8b8792',0)+line(0,60,TW,60,5,O)
    for x,y,r in ((60,120,26),(220,180,18),(330,110,14),(150,250,30)): b+=wrap(E(0,0,r,r*0.45,'#6a6470',4,'#4a4650'),x,y)
    b+=R(40,160,120,10,5,'#ffd23f',3)+R(240,160,120,10,5,'#ffd23f',3)
    return b
@tile('race0','bg_ground_race2_2')
def _():  # cloud bank (spirit race middle)
    b=''
    for x,y,s in ((60,200,1.0),(200,170,1.2),(330,210,0.9)): b+=wrap(cloud(s,'#fff8ee','#ffe0a0'),x,y)
    b+=R(0,220,TW,80,0,'#fff8ee',0)
    return b
@tile('race1','bg_ground_race10_1')
def _():  # golden light road over clouds
    d=lin('lr',0,60,0,300,[(0,'#fffbe0'),(1,'#ffd27a')])
    b=R(0,60,TW,240,0,'url(#lr)',0)+line(0,60,TW,60,5,'#e0a040')
    for i in range(4): b+=P(star(50+i*100,180,14,5,4,rot=0),'#ffffff',0,op=0.9)
    return b,d
@tile('race1','bg_ground_race3_3')
def _():  # far craters and small planets
    b=fillband(per(200,[(1,14,0.2),(2,8,1.0)]),300,'#6a6470',5,'#4a4650')
    b+=wrap(C(0,0,26,'#ff9a5a',5)+E(0,0,40,8,'none',4,'#ffd27a',rot=-15),100,80)+wrap(C(0,0,14,'#7fd3ff',4),290,120)
    for x,y in ((30,30),(180,50),(250,20),(360,60)): b+=C(x,y,3,'#fff8e0',0)
    return b
@tile('race2','bg_ground_giant_line')
def _():  # giant stone track
    b=R(0,60,TW,240,0,'#b8a890',0)+line(0,60,TW,60,6,O)
    for i in range(4):
        x=i*100
        b+=wrap(R(6,80,88,90,10,'#c9bca4',5,'#8a7a64')+R(56,180,88,90,10,'#c9bca4',5,'#8a7a64'),x)
    b+=R(0,170,TW,14,0,'#ffffff',0,op=0.8)
    return b
@tile('race2','bg_ground_1')
def _():  # giant grass blades and mushrooms
    b=''
    for i in range(8):
        x=i*50+10; h=120+(i*37)%90
        b+=wrap(P(f'M-14 300 C-10 {300-h*0.6} 0 {300-h} 10 {300-h} C6 {300-h*0.6} 14 {300-h*0.3} 14 300 Z','#4cae48',4),x,0)
    b+=wrap(R(-10,220,20,80,6,'#fff4e0',4)+P('M-50 224 C-50 180 50 180 50 224 Z','#e8453c',5)+C(-20,206,7,'#ffffff',0)+C(14,200,6,'#ffffff',0),200,0)
    return b
@tile('race2','bg_ground_2')
def _():  # giant trees far away
    b=fillband(per(230,[(1,12,0.5)]),300,'#7cc46a',5)
    b+=wrap(tree(2.2),100,160)+wrap(tree(1.6,'#5aa85a'),300,190)
    return b
for (c,n),f in T.items():
    r=f()
    if isinstance(r,tuple): write(c,n,TW,300,r[0],r[1])
    else: write(c,n,TW,300,r)
# the starry universe backdrop (race tier 4)
random.seed(12)
d=lin('u',0,0,0,1280,[(0,'#0a0a2a'),(1,'#2a1a5a')])
b=R(0,0,720,1280,0,'url(#u)',0)
for i in range(120): b+=C(random.uniform(0,720),random.uniform(0,1280),random.uniform(1,3.2),'#fff8e0',0,op=round(random.uniform(0.4,1),2))
b+=C(560,240,90,'#ff9a5a',7)+E(560,240,140,26,'none',8,'#ffd27a',rot=-15)+C(140,700,50,'#7fd3ff',6)+E(126,684,18,10,'#ffffff',0,op=0.4)
write('race','universe',720,1280,b,d)
