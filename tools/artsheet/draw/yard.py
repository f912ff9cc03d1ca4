import math, random
from lib import *
TW=2398
def wrap(body,x,y=0):
    return ''.join(G(body,f'translate({x+k*TW:.1f} {y:.1f})') for k in (-1,0,1))
def periodic(h0,terms,W=TW,step=8):
    # y(x) = h0 + sum a*sin(2pi k x/W + p)
    def f(x): return h0+sum(a*math.sin(2*math.pi*k*x/W+p) for k,a,p in terms)
    return f
def band(f,bottom,step=10):
    pts=[f'{x} {f(x):.1f}' for x in range(0,TW+step,step)]
    return f'M0 {bottom} L'+' L'.join(pts)+f' L{TW} {bottom} Z'
def bandS(f,bottom,col,sw,stroke=O):
    return P(band(f,bottom),col,0)+pl(ridge(f),sw,stroke)
def ridge(f,step=10):
    return 'M'+' L'.join(f'{x} {f(x):.1f}' for x in range(0,TW+step,step))
def cloud(s,col='#ffffff',edge='#b8d8f0'):
    b=''
    parts=[(0,0,40),(-44,12,30),(44,10,32),(-20,-22,30),(22,-26,34)]
    for x,y,r in parts: b+=C(x*s,y*s,r*s+4,edge,0)
    for x,y,r in parts: b+=C(x*s,y*s,r*s,col,0)
    b+=E(-10*s,-30*s,16*s,7*s,'#ffffff',0,op=0.8)
    return b
def tree(s,leaf='#4cb050',dark='#3a8e40',trunk='#8a5636',o=O,sw=5):
    b=R(-8*s,0,16*s,60*s,4,trunk,sw,o)
    b+=C(0,-20*s,44*s,leaf,sw,o)+C(-26*s,6*s,28*s,leaf,sw,o)+C(28*s,4*s,30*s,leaf,sw,o)
    b+=C(0,-20*s,44*s,leaf,0)+C(-26*s,6*s,26*s,leaf,0)+C(28*s,4*s,28*s,leaf,0)
    b+=E(16*s,10*s,26*s,14*s,dark,0,op=0.5)+E(-14*s,-38*s,14*s,8*s,'#ffffff',0,op=0.25,rot=-30)
    return b
def house(w,h,wall,roof,o=O,sw=5):
    b=R(-w/2,-h,w,h,4,wall,sw,o)
    b+=P(f'M{-w/2-16} {-h+4} L{-w/2+10} {-h-h*0.55} L{w/2-10} {-h-h*0.55} L{w/2+16} {-h+4} Z',roof,sw,o)
    b+=P(f'M{-w/2-16} {-h+4} C{-w/4} {-h-6} {w/4} {-h-6} {w/2+16} {-h+4}','none',sw,o)
    b+=R(-w/2+14,-h+16,w*0.26,h*0.34,3,'#ffe9a0',sw*0.7,o)+R(w*0.08,-h*0.62,w*0.2,h*0.62,3,'#a8683a',sw*0.7,o)
    return b
def bg3():
    b=''
    f1=periodic(300,[(3,60,0.3),(5,40,1.1),(11,18,2.0),(2,30,0.7)])
    b+=bandS(f1,600,'#9aa8d8',5,'#6a78a8')
    f2=periodic(400,[(4,36,1.7),(7,24,0.2),(13,10,0.9)])
    b+=bandS(f2,600,'#8cc87a',5,'#5a9a58')
    f3=periodic(480,[(6,22,0.5),(9,14,2.2),(17,6,0.1)])
    b+=bandS(f3,600,'#6fb864',5,'#4a8a48')
    random.seed(3)
    for i in range(14):
        x=i*TW/14+random.uniform(-40,40); y=f3(x)
        b+=wrap(tree(0.45,'#5aa85a','#4a9050','#7a5a40','#4a7a48',3),x,y-14)
    for i,(x,y,s) in enumerate([(150,90,1.1),(700,140,0.8),(1150,60,1.3),(1650,120,0.9),(2100,80,1.0)]):
        b+=wrap(cloud(s),x,y)
    return b
def bg2():
    b=''
    f=periodic(300,[(4,18,0.4),(9,8,1.3)])
    b+=bandS(f,420,'#7cc46a',6)
    # poles and wires (spacing divides the tile)
    n=11; sp=TW/n
    wires=''
    for i in range(n+1):
        x0=i*sp; x1=(i+1)*sp
        for dy in (0,14):
            wires+=pl(f'M{x0:.1f} {130+dy} Q{(x0+x1)/2:.1f} {170+dy} {x1:.1f} {130+dy}',3,'#4a3a30')
    b+=wires
    random.seed(5)
    items=[]
    for i in range(n):
        x=i*sp
        b+=wrap(R(-6,0,12,f(x)-120,2,'#8a6a50',4)+R(-26,0,52,8,2,'#8a6a50',4),x,122)
    roofs=['#e8603c','#3f7fd9','#4cb0a0','#d94a6a','#ffb230']
    walls=['#fff4e0','#ffe9c8','#f2f2f2','#ffeedd']
    xs=[120,420,760,1000,1320,1560,1900,2200]
    for j,x in enumerate(xs):
        w=random.choice([150,180,210]); h=random.choice([90,110,120])
        b+=wrap(house(w,h,walls[j%4],roofs[j%5]),x,f(x)+10)
    for j in range(12):
        x=j*TW/12+70+random.uniform(-20,20)
        b+=wrap(tree(random.uniform(0.8,1.1)),x,f(x)-40)
    return b
def bg1():
    b=''
    n=22; sp=TW/n
    f=periodic(150,[(2,6,0.2),(11,4,1.0)])
    # fence
    b+=R(0,120,TW,14,0,'#c98a4a',0)+R(0,176,TW,14,0,'#c98a4a',0)
    b+=line(0,120,TW,120,4,O)+line(0,134,TW,134,4,O)+line(0,176,TW,176,4,O)+line(0,190,TW,190,4,O)
    for i in range(n*2):
        x=i*sp/2+10
        b+=P(f'M{x-14} 220 L{x-14} 100 L{x} 84 L{x+14} 100 L{x+14} 220 Z','#f0c080',5)+line(x-6,104,x-6,200,3,'#ffffff',op=0.35)
    b+=bandS(f,260,'#5cb84a',6)
    random.seed(9)
    for i in range(16):
        x=i*TW/16+random.uniform(0,60); s=random.uniform(0.8,1.2)
        bush=C(-30*s,0,30*s,'#3f9a3e',5)+C(10*s,-14*s,36*s,'#4cae48',5)+C(44*s,2*s,26*s,'#3f9a3e',5)
        bush+=C(-30*s,0,28*s,'#3f9a3e',0)+C(10*s,-14*s,34*s,'#4cae48',0)+E(0,-32*s,14*s,6*s,'#ffffff',0,op=0.25)
        for k in range(3): bush+=C(random.uniform(-30,40)*s,random.uniform(-30,10)*s,5,random.choice(['#ff6a8a','#ffe04a','#ffffff']),2.5)
        b+=wrap(bush,x,f(x)+20)
    for i in range(40):
        x=i*TW/40+random.uniform(0,40)
        b+=wrap(pl('M-8 0 L-4 -14 L0 0 L4 -18 L8 0',3,'#2f7a30'),x,f(x)+60)
    return b
def verge():
    # the near layer's grass without the yard's fence and bushes: what a challenge place keeps
    f=periodic(150,[(2,6,0.2),(11,4,1.0)])
    b=bandS(f,260,'#5cb84a',6)
    random.seed(11)
    for i in range(40):
        x=i*TW/40+random.uniform(0,40)
        b+=wrap(pl('M-8 0 L-4 -14 L0 0 L4 -18 L8 0',3,'#2f7a30'),x,f(x)+40+random.uniform(0,60))
    for i in range(24):
        x=i*TW/24+random.uniform(0,60)
        b+=wrap(C(0,0,6,random.choice(['#ff6a8a','#ffe04a','#ffffff']),2.5),x,f(x)+30+random.uniform(0,70))
    return b
def road():
    b=R(0,0,TW,24,0,'#c9c2b4',0)+line(0,2,TW,2,5,O)+line(0,24,TW,24,4,O)
    for i in range(22): b+=line(i*TW/22+20,13,i*TW/22+40,13,3,'#a89e8c')
    b+=R(0,24,TW,126,0,'#6a6470',0)
    b+=R(0,24,TW,10,0,'#5a5460',0)
    for i in range(11): b+=R(i*TW/11+40,82,110,12,6,'#fff4d0',3)
    random.seed(2)
    for i in range(60): b+=wrap(C(0,0,random.uniform(1.5,3),'#5a5460',0),random.uniform(0,TW),random.uniform(40,140))
    b+=R(0,150,TW,30,0,'#5cb84a',0)+line(0,150,TW,150,5,O)
    return b
def ground():
    # grass under the road, then soil; details only near the top, plain deeper down where the
    # zoomed-out cameras see a lot of it
    d=lin('gr',0,0,0,300,[(0,'#5cb84a'),(1,'#4a9e40')])+lin('so',0,240,0,1400,[(0,'#a8744a'),(0.5,'#8a5a3a'),(1,'#6a4430')])
    b=R(0,0,TW,1400,0,'url(#so)',0)
    edge=periodic(260,[(7,12,0.3),(13,6,1.1)])
    pts=' L'.join(f'{x} {edge(x):.1f}' for x in range(0,TW+10,10))
    b+=P(f'M0 0 L{pts} L{TW} 0 Z','url(#gr)',0)+pl('M'+pts,6,'#6a4430')
    random.seed(21)
    for i in range(60):
        x=random.uniform(0,TW); y=random.uniform(20,220)
        b+=wrap(pl('M-8 0 L-4 -12 L0 0 L4 -15 L8 0',3,'#2f7a30',op=0.7),x,y)
    for i in range(24):
        x=random.uniform(0,TW); y=random.uniform(30,210); c=random.choice(['#ff6a8a','#ffe04a','#ffffff'])
        b+=wrap(''.join(C(4*math.cos(a),4*math.sin(a),3,c,0) for a in (0,2.1,4.2))+C(0,0,2,'#ffc21a',0),x,y)
    for i in range(30):
        x=random.uniform(0,TW); y=random.uniform(320,560)
        b+=wrap(E(0,0,random.uniform(8,18),random.uniform(5,10),'#b8a890',3,'#6a4430'),x,y)
    return b,d
def sprint_bg():
    random.seed(11); b=''
    cols=['#ffffff','#fff3b0','#ffd27a','#bfe8ff']
    for i in range(110):
        x=random.uniform(0,TW); y=random.uniform(10,590); L=random.uniform(160,640); w=random.uniform(6,18)
        b+=wrap(line(0,0,L,0,w,random.choice(cols),op=round(random.uniform(0.35,0.85),2)),x,y)
    return b
def sky():
    d=lin('s',0,0,0,1280,[(0,'#5ab8ff'),(0.6,'#a8dcff'),(1,'#e8f7ff')])+rad('sun',120,140,260,[(0,'#fff8c0',0.9),(0.3,'#fff3a0',0.45),(1,'#fff3a0',0)])
    b=R(0,0,720,1280,0,'url(#s)',0)+C(120,140,260,'url(#sun)',0)+C(120,140,58,'#fff3a0',0)+C(120,140,46,'#fffbe0',0)
    return b,d
def house_big():
    b=E(280,506,250,14,'#2a1a10',0,op=0.25)
    b+=R(60,240,440,260,10,'#fff4e0',7)
    b+=R(60,240,120,260,0,'#f2dcc0',0,op=0.6)
    b+=P('M30 250 L120 110 L440 110 L530 250 Z','#e8603c',7)
    for i in range(6): b+=pl(f'M{50+i*8} {226-i*22} L{510-i*8} {226-i*22}',4,'#b8402a',op=0.6)
    b+=P('M30 250 C180 232 380 232 530 250','none',7)
    b+=R(380,56,44,84,4,'#a8683a',6)+R(372,48,60,16,4,'#8a5636',6)
    b+=C(400,30,14,'#ffffff',0,op=0.7)+C(420,10,10,'#ffffff',0,op=0.5)
    b+=R(96,290,130,100,8,'#7fd3ff',6)+line(161,290,161,390,5,O)+line(96,340,226,340,5,O)+E(120,306,14,7,'#ffffff',0,op=0.6,rot=-30)
    b+=R(94,388,134,14,4,'#c98a4a',5)
    b+=C(118,410,14,'#ff6a8a',4)+C(144,414,12,'#ffe04a',4)+C(170,410,14,'#ff6a8a',4)+C(196,414,12,'#ffe04a',4)
    b+=R(300,320,110,180,8,'#a8683a',6)+R(312,334,86,70,6,'#c98a4a',0)+C(388,420,7,'#ffd23f',4)
    b+=R(280,300,150,24,6,'#c98a4a',6)
    b+=R(436,300,44,60,6,'#ffe9a0',5)
    b+=E(140,150,60,16,'#ffffff',0,op=0.25,rot=-12)
    return b
def stand(tier):
    b=E(160,170,150,9,'#2a1a10',0,op=0.25)
    metal=['#aab0ba','#e8453c','#3f7fd9','#ffc21a'][tier]
    if tier>=1:
        b+=R(26,30,12,140,4,'#8a6a50',5)+R(282,30,12,140,4,'#8a6a50',5)
        b+=P('M10 40 L160 6 L310 40 Z',['','#4cb050','#e8453c','#ffc21a'][tier],6)
    if tier>=2:
        for x in (60,110,160,210,260): b+=P(f'M{x} 40 L{x+14} 40 L{x+7} 56 Z',['#ffd23f','#3f7fd9','#4cb050'][x//50%3],3)
    b+=R(40,150,240,14,6,metal,5)
    for i in range(5):
        x=64+i*48
        b+=pl(f'M{x-14} 152 L{x-14} 110 C{x-14} 92 {x+14} 92 {x+14} 110 L{x+14} 152',9,O)+pl(f'M{x-14} 152 L{x-14} 110 C{x-14} 92 {x+14} 92 {x+14} 110 L{x+14} 152',4,metal)
    if tier==3:
        b+=P(star(160,76,22,10,5),'#fff3b0',4,'#e08a10')
        for x,y in ((70,70),(250,70)): b+=C(x,y,6,'#fffbe0',3)
    return b
def mart_sign():
    b=R(30,70,10,40,2,'#8a5636',4)+R(280,70,10,40,2,'#8a5636',4)
    b+=R(8,8,304,76,12,'#2f7a50',6)+R(18,16,284,60,8,'#fff4e0',4)
    b+=R(24,20,120,8,4,'#ffffff',0,op=0.6)
    return b
def train():
    b=''
    for i,x in enumerate((20,320,610)):
        w=270 if i else 280
        if i==0:
            b+=P(f'M{x+40} 40 L{x+w} 40 L{x+w} 170 L{x} 170 L{x} 100 C{x} 60 {x+14} 40 {x+40} 40 Z','#3f7fd9',6)
            b+=P(f'M{x+12} 70 L{x+60} 70 L{x+60} 110 L{x+4} 110 Z','#bfe8ff',5)
        else:
            b+=R(x,40,w,130,14,'#3f7fd9',6)
        b+=R(x+2,120,w-4,16,0,'#ffffff',0)+R(x+2,144,w-4,6,0,'#ffd23f',0)
        for k in range(3 if i else 2):
            wx=x+(100 if i==0 else 30)+k*80
            b+=R(wx,58,56,44,8,'#bfe8ff',5)
        for wx in (x+50,x+w-50): b+=C(wx,176,18,'#5e5864',5)+C(wx,176,6,'#c9ced6',3)
        b+=R(x+10,46,w-30,6,3,'#ffffff',0,op=0.35)
    b+=R(296,130,28,12,3,'#5e5864',4)+R(586,130,28,12,3,'#5e5864',4)
    b+=line(0,196,900,196,5,'#8a6a50')
    b+=C(24,150,8,'#fff3a0',3)
    return b
def tractor():
    b=E(150,210,130,8,'#2a1a10',0,op=0.25)
    b+=P('M40 150 L40 100 L130 100 L150 60 L220 60 L230 130 L270 130 L275 160 L40 160 Z','#e8453c',6)
    b+=P('M150 66 L214 66 L220 118 L140 118 Z','#bfe8ff',5)+line(182,66,184,118,4,O)
    b+=R(60,70,16,34,3,'#5e5864',5)+C(68,56,8,'#c9ced6',0,op=0.6)
    b+=C(180,160,50,'#3d3a42',6)+C(180,160,26,'#ffd23f',5)+C(180,160,8,O,0)
    b+=C(70,176,30,'#3d3a42',6)+C(70,176,14,'#ffd23f',4)
    for i in range(10): b+=G(R(-5,-52,10,10,2,'#2e2a30',0),f'translate(180 160) rotate({i*36})')
    b+=C(262,136,7,'#fff3a0',3)+E(90,110,24,6,'#ffffff',0,op=0.3)
    return b
def sheep():
    b=''
    for x,y,r in ((60,70,26),(90,56,28),(122,60,26),(140,80,22),(100,90,28),(66,92,22)): b+=C(x,y,r+4,O,0)
    for x,y,r in ((60,70,26),(90,56,28),(122,60,26),(140,80,22),(100,90,28),(66,92,22)): b+=C(x,y,r,'#ffffff',0)
    b+=line(76,110,74,128,8,O)+line(118,110,120,128,8,O)
    b+=E(160,66,22,18,'#3a2a1f',0)+E(150,52,10,6,'#3a2a1f',0,rot=-30)
    b+=C(166,62,4,'#ffffff',0)+C(167,62,2,O,0)+E(90,44,14,6,'#ffffff',0,op=0.9)
    b+=E(172,76,4,2.5,'#ff8a8a',0)
    return b
def nach_base():
    # signboard on a post; the dial sits at the canvas centre (the needle's pivot), the top stays empty
    b=E(100,392,50,6,'#2a1a10',0,op=0.25)+R(88,270,24,122,6,'#8a5636',6)+R(76,382,48,12,4,'#6a4026',5)
    b+=R(8,108,184,184,28,'#2f7a50',7)+R(18,116,164,12,6,'#ffffff',0,op=0.25)
    d=C(80,80,72,'#c98a4a',7)+C(80,80,60,'#fff4e0',5)
    for i in range(8):
        a=math.radians(i*45); r1=60; r2=50 if i%2 else 44
        d+=line(80+r1*math.cos(a),80+r1*math.sin(a),80+r2*math.cos(a),80+r2*math.sin(a),4,O)
    d+=P('M80 24 L86 36 L74 36 Z','#e8453c',3)+E(54,46,16,8,'#ffffff',0,op=0.4,rot=-40)
    return b+G(d,'translate(20 120)')
def nach_needle():
    b=P('M80 26 L92 80 L68 80 Z','#e8453c',4)+P('M80 134 L92 80 L68 80 Z','#fff8ee',4)+C(80,80,9,'#ffd23f',4)
    return b
def yumuls():
    d=rad('y',90,110,100,[(0,'#d8fff0',0.9),(1,'#a0ffe0',0)])
    b=C(90,110,100,'url(#y)',0)
    b+=P('M70 30 L110 30 L106 48 C150 70 150 150 120 190 L60 190 C30 150 30 70 74 48 Z','#8ed8c0',6)
    b+=R(60,186,60,16,4,'#6ab8a0',5)+R(66,22,48,12,4,'#6ab8a0',5)
    b+=pl('M60 110 C80 96 100 124 120 110',4,'#4a9880')+pl('M56 140 C80 126 100 154 124 140',4,'#4a9880')
    b+=C(90,86,9,'#ffffff',3,'#4a9880')+E(66,72,8,20,'#ffffff',0,op=0.45,rot=15)
    return b,d
def wang():
    b=E(100,252,70,7,'#2a1a10',0,op=0.25)
    b+=P('M30 250 C30 170 50 130 100 130 C150 130 170 170 170 250 Z','#d8283a',6)
    b+=P('M86 140 L114 140 L110 250 L90 250 Z','#ffd23f',4)
    b+=C(100,92,46,'#ffd2a6',6)
    b+=P('M62 58 L70 24 L86 44 L100 16 L114 44 L130 24 L138 58 Z','#ffc21a',5)+C(100,40,5,'#e8304a',2)
    b+=P('M70 110 C80 140 120 140 130 110 C120 122 80 122 70 110 Z','#ffffff',4)
    b+=pl('M80 88 Q86 82 92 88',4,O)+pl('M108 88 Q114 82 120 88',4,O)+pl('M92 104 Q100 110 108 104',4,O)
    b+=line(44,170,20,120,16,O)+line(44,170,20,120,9,'#d8283a')+C(20,116,10,'#ffd2a6',4)
    b+=line(20,116,20,40,5,'#8a5636')+P('M20 40 L62 50 L20 66 Z','#ffd23f',4)
    return b
def light():
    d=rad('l',150,150,150,[(0,'#fffbe0',1),(0.35,'#fff3a0',0.6),(1,'#fff3a0',0)])
    return C(150,150,150,'url(#l)',0),d
def start_post():
    b=E(60,314,40,5,'#2a1a10',0,op=0.25)+R(52,40,16,274,4,'#fff8ee',5)
    for i in range(5): b+=R(54,60+i*50,12,24,0,'#e8453c',0)
    b+=R(52,40,16,274,4,'none',5)
    b+=R(8,10,104,60,8,'#fff8ee',5)
    for i in range(6):
        for j in range(3):
            if (i+j)%2==0: b+=R(12+i*16,14+j*17.3,16,17.3,0,'#2e2a30',0)
    b+=R(8,10,104,60,8,'none',5)+C(60,6,8,'#ffd23f',4)
    return b
def rocket():
    b=P('M130 14 C180 60 196 150 190 330 L70 330 C64 150 80 60 130 14 Z','#fff8ee',7)
    b+=P('M130 14 C150 32 164 56 172 80 L88 80 C96 56 110 32 130 14 Z','#e8453c',6)
    b+=P('M70 250 L20 360 L20 420 L72 380 Z','#e8453c',6)+P('M190 250 L240 360 L240 420 L188 380 Z','#e8453c',6)
    b+=P('M76 330 L184 330 L170 380 L90 380 Z','#5e5864',6)
    b+=C(130,170,30,'#7fd3ff',7)+C(130,170,20,'#bfe8ff',0)+E(120,160,8,5,'#ffffff',0,op=0.8,rot=-30)
    b+=R(124,230,12,90,6,'#e8453c',0)+P('M120 250 L140 250 L140 300 L120 300 Z','#e8453c',0)
    b+=E(100,110,10,40,'#ffffff',0,op=0.5,rot=5)
    return b
def flame(big):
    c1,c2,c3=('#ff6a1a','#ffc21a','#fffbe0') if not big else ('#3f7fd9','#7fd3ff','#ffffff')
    h=120 if not big else 190
    b=P(f'M20 4 L100 4 C104 {h*0.5} 80 {h*0.8} 60 {h} C40 {h*0.8} 16 {h*0.5} 20 4 Z',c1,5,op=0.95)
    b+=P(f'M36 4 L84 4 C86 {h*0.4} 74 {h*0.6} 60 {h*0.8} C46 {h*0.6} 34 {h*0.4} 36 4 Z',c2,0)
    b+=P(f'M48 4 L72 4 C72 {h*0.3} 66 {h*0.4} 60 {h*0.55} C54 {h*0.4} 48 {h*0.3} 48 4 Z',c3,0)
    return b
def main():
    write('yard','bg_3',TW,600,bg3())
    write('yard','bg_2',TW,420,bg2())
    write('yard','bg_1',TW,260,bg1())
    write('yard','bg_1_verge',TW,260,verge())
    write('yard','road',TW,180,road())
    b,d=ground(); write('yard','ground',TW,1400,b,d)
    write('yard','sprint_bg',TW,600,sprint_bg())
    b,d=sky(); write('yard','sky',720,1280,b,d)
    write('yard','house',560,520,house_big())
    for t,n in enumerate(['stand_basic','stand_1','stand_2','stand_3']): write('yard',n,320,180,stand(t))
    write('yard','mart_sign',320,110,mart_sign())
    write('yard','train',900,200,train())
    write('yard','tractor',300,220,tractor())
    write('yard','sky_sheep',200,140,sheep())
    write('yard','nachimpan_base',200,400,nach_base())
    write('yard','nachimpan_needle',160,160,nach_needle())
    b,d=yumuls(); write('yard','yumuls',180,220,b,d)
    write('yard','wang',200,260,wang())
    b,d=light(); write('yard','light',300,300,b,d)
    write('yard','start_post',120,320,start_post())
    write('yard','rocket',260,520,rocket())
    write('yard','rocket_flame_1',120,200,flame(False))
    write('yard','rocket_flame_2',120,200,flame(True))

if __name__=="__main__": main()
