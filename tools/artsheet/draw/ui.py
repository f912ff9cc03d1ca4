import math, random
from lib import *
W='#fff8ee'
def coin(cx,cy,r,sw=5):
    b=C(cx,cy,r,'#f5a623',sw)+C(cx,cy,r*0.78,'#ffd23f',0)+C(cx,cy,r*0.78,'none',max(2,sw*0.5),'#e08a10')
    b+=P(star(cx,cy,r*0.48,r*0.22,5),'#fff3b0',max(2,sw*0.5),'#e08a10')
    b+=E(cx-r*0.4,cy-r*0.45,r*0.28,r*0.14,'#ffffff',0,op=0.6,rot=-35)
    return b
def ruby(cx,cy,r,sw=5):
    pts=lambda l:'M'+' L'.join(f'{cx+x*r:.1f} {cy+y*r:.1f}' for x,y in l)+' Z'
    b=P(pts([(-1,-0.35),(-0.55,-0.85),(0.55,-0.85),(1,-0.35),(0,1)]),'#e8304a',sw)
    b+=P(pts([(-1,-0.35),(1,-0.35),(0,1)]),'#c01e3a',0)
    b+=P(pts([(-0.55,-0.85),(0.55,-0.85),(0.35,-0.35),(-0.35,-0.35)]),'#ff7a8a',0)
    b+=P(pts([(-0.35,-0.35),(0.35,-0.35),(0,1)]),'#ff4a62',0)
    b+=P(pts([(-1,-0.35),(-0.55,-0.85),(0.55,-0.85),(1,-0.35),(0,1)]),'none',sw)
    b+=E(cx-r*0.45,cy-r*0.55,r*0.16,r*0.08,'#ffffff',0,op=0.8,rot=-20)
    return b
def heart(cx,cy,r,col='#ff4a5a',sw=5):
    d=f'M{cx} {cy+r*0.85} C{cx-r*1.3} {cy-r*0.1} {cx-r*0.9} {cy-r*1.05} {cx} {cy-r*0.45} C{cx+r*0.9} {cy-r*1.05} {cx+r*1.3} {cy-r*0.1} {cx} {cy+r*0.85} Z'
    return P(d,col,sw)+E(cx-r*0.5,cy-r*0.45,r*0.22,r*0.13,'#ffffff',0,op=0.6,rot=-35)
def shadow(cx,cy,rx,ry,op=0.28): return E(cx,cy,rx,ry,'#2a1a10',0,op=op)
ICONS={}
def icon(name):
    def d(f): ICONS[name]=f; return f
    return d
@icon('icon_speed')
def _():
    b=line(8,40,26,40,6,O)+line(4,56,22,56,6,O)+line(10,72,26,72,6,O)
    b+=R(48,6,16,12,4,'#c9ced6',5)+C(56,56,34,'#fff8ee',6)+C(56,56,27,'none',3,'#ffb230')
    b+=line(56,56,56,32,6,'#e8453c')+line(56,56,72,64,5,O)+C(56,56,5,O,0)
    b+=E(40,38,8,4,'#ffffff',0,op=0.8,rot=-40)
    return b
@icon('icon_power')
def _():
    b=line(24,48,72,48,10,O)+line(24,48,72,48,4,'#c9ced6')
    for x in (14,82): b+=R(x-8,22,16,52,6,'#e8453c',5)
    for x in (28,68): b+=R(x-6,30,12,36,5,'#ff7a5a',5)
    b+=E(12,30,3,6,'#ffffff',0,op=0.6)
    return b
@icon('icon_race')
def _():
    b=line(22,12,22,88,7,O)+line(22,12,22,88,3,'#c9ced6')
    b+=P('M24 14 C44 6 60 22 84 14 L84 54 C60 62 44 46 24 54 Z','#fff8ee',5)
    for i in range(4):
        for j in range(2):
            x=24+i*15; y=18+j*18+(i%2)*0
            if (i+j)%2==0: b+=R(x,y+(4 if i in (1,2) else 0),15,18,0,'#2e2a30',0)
    b+=P('M24 14 C44 6 60 22 84 14 L84 54 C60 62 44 46 24 54 Z','none',5)
    b+=C(22,10,6,'#ffd23f',4)
    return b
@icon('icon_pvp')
def _():
    b=P('M48 4 L40 40 L56 40 L44 92 L70 34 L52 34 L62 4 Z','#ffd23f',4)
    b+=pl('M8 26 L20 64 L32 26',16,O)+pl('M8 26 L20 64 L32 26',8,'#3f7fd9')
    b+=pl('M88 30 C80 22 64 24 66 36 C68 48 88 46 88 60 C88 72 70 74 62 66',16,O)+pl('M88 30 C80 22 64 24 66 36 C68 48 88 46 88 60 C88 72 70 74 62 66',8,'#e8453c')
    return b
@icon('icon_info')
def _():
    b=R(8,16,80,64,10,'#fff8ee',5)+R(8,16,80,14,6,'#3f7fd9',0)+R(8,16,80,64,10,'none',5)
    b+=C(32,46,10,'#ffd2a6',4)+P('M16 72 C16 58 48 58 48 72 Z','#ffb230',4)
    b+=line(56,44,80,44,5,'#b9a58a')+line(56,56,80,56,5,'#b9a58a')+line(56,68,72,68,5,'#b9a58a')
    return b
@icon('icon_upgrade')
def _():
    b=P('M48 6 L86 46 L64 46 L64 88 L32 88 L32 46 L10 46 Z','#4cc75a',6)
    b+=P('M48 14 L74 42 L58 42 L58 82 L44 82 Z','#8ae88a',0,op=0.7)
    b+=P(star(80,16,10,4,4,rot=0),'#ffd23f',3)
    return b
def gear(cx,cy,r,col,n=8,sw=5,hole='#fff8ee'):
    pts=[]
    for i in range(n*4):
        a=math.radians(i*360/(n*4)); rr=r if (i%4) in (0,1) else r*0.78
        pts.append(f'{cx+rr*math.cos(a):.1f} {cy+rr*math.sin(a):.1f}')
    return P('M'+' L'.join(pts)+' Z',col,sw)+C(cx,cy,r*0.32,hole,sw)
@icon('icon_parts')
def _():
    b=gear(58,58,32,'#aab0ba')
    b+=G(P('M-6 -40 C-18 -40 -22 -26 -16 -18 L-8 -10 L-8 30 C-8 38 8 38 8 30 L8 -10 L16 -18 C22 -26 18 -40 6 -40 L6 -28 L-6 -28 Z','#ffb230',5),'translate(38 46) rotate(-40)')
    return b
@icon('icon_item')
def _():
    b=R(38,6,20,12,3,'#b07a4a',4)+R(40,16,16,14,0,'#dff4ff',4)
    b+=P('M40 28 L56 28 L56 36 C76 44 84 60 80 74 C76 88 60 92 48 92 C36 92 20 88 16 74 C12 60 20 44 40 36 Z','#dff4ff',5)
    b+=P('M18 64 C30 58 66 58 78 64 C80 80 68 88 48 88 C28 88 16 80 18 64 Z','#c040e0',0)
    b+=P('M40 28 L56 28 L56 36 C76 44 84 60 80 74 C76 88 60 92 48 92 C36 92 20 88 16 74 C12 60 20 44 40 36 Z','none',5)
    b+=C(40,72,5,'#ffffff',0,op=0.6)+C(58,66,3,'#ffffff',0,op=0.6)+E(30,50,4,8,'#ffffff',0,op=0.7,rot=30)
    return b
@icon('icon_parcel')
def _():
    b=P('M8 34 L48 18 L88 34 L88 76 L48 92 L8 76 Z','#d9a066',5)
    b+=P('M8 34 L48 50 L88 34','none',5)+line(48,50,48,92,5,O)
    b+=P('M48 50 L88 34 L88 76 L48 92 Z','#b87d45',0,op=0.8)
    b+=P('M8 34 L48 18 L88 34 L88 76 L48 92 L8 76 Z','none',5)
    b+=P('M26 27 L66 43 L66 58 L58 55 L58 46 L18 30 Z','#fff0c0',3)
    return b
@icon('icon_gacha')
def _():
    b=R(18,60,60,30,6,'#e8453c',5)+C(48,40,32,'#dff4ff',5)
    b+=C(36,44,10,'#ffd23f',3)+C(58,50,9,'#4cc75a',3)+C(50,26,9,'#3f7fd9',3)+C(62,32,7,'#ff7ac0',3)
    b+=C(48,40,32,'none',5)+E(34,22,8,4,'#ffffff',0,op=0.8,rot=-35)
    b+=C(48,75,8,'#ffd23f',4)+line(44,75,52,75,3,O)
    return b
@icon('icon_ads')
def _():
    b=line(36,6,46,18,5,O)+line(62,6,52,18,5,O)
    b+=R(6,18,84,64,12,'#5e5864',5)+R(14,26,68,48,6,'#7fd3ff',4)
    b+=P('M40 36 L62 50 L40 64 Z','#ffffff',4)
    b+=line(24,88,36,82,5,O)+line(72,88,60,82,5,O)
    return b
@icon('icon_attend')
def _():
    b=R(8,14,80,76,10,'#fff8ee',5)+R(8,14,80,22,6,'#e8453c',0)+R(8,14,80,76,10,'none',5)+line(8,36,88,36,4,O)
    b+=R(24,6,8,18,4,'#c9ced6',4)+R(64,6,8,18,4,'#c9ced6',4)
    for i in range(3):
        for j in range(2): b+=R(18+i*22,44+j*20,14,12,3,'#f2dcc0',0)
    b+=pl('M30 64 L44 78 L72 46',12,O)+pl('M30 64 L44 78 L72 46',6,'#4cc75a')
    return b
@icon('icon_mission')
def _():
    b=P('M30 4 L46 40 L34 46 L18 10 Z','#3f7fd9',4)+P('M66 4 L50 40 L62 46 L78 10 Z','#e8453c',4)
    b+=C(48,62,28,'#ffc21a',5)+C(48,62,20,'#ffe27a',3,'#e08a10')+P(star(48,62,13,6,5),'#fff8ee',3,'#e08a10')
    b+=E(34,48,6,3,'#ffffff',0,op=0.7,rot=-40)
    return b
@icon('icon_settings')
def _(): return gear(48,48,40,'#aab0ba',n=8)+E(30,26,8,4,'#ffffff',0,op=0.5,rot=-40)
def arrows(col):
    b=''
    for r in (0,180):
        g=pl('M48 12 A36 36 0 0 1 84 48',14,O,cap='butt')+pl('M48 12 A36 36 0 0 1 84 48',7,col,cap='butt')
        g+=P('M72 46 L96 46 L84 64 Z',col,4)
        b+=G(g,f'rotate({r} 48 48)')
    return b
@icon('icon_auto')
def _(): return arrows('#4cc75a')+C(48,48,12,'#ffd23f',4)
@icon('icon_auto_off')
def _(): return arrows('#aab0ba')+C(48,48,12,'#c9ced6',4)
@icon('icon_rank')
def _():
    b=P('M22 10 L74 10 L70 44 C66 58 56 62 48 62 C40 62 30 58 26 44 Z','#ffc21a',5)
    b+=pl('M24 18 C8 18 8 40 28 42',5,O)+pl('M72 18 C88 18 88 40 68 42',5,O)
    b+=R(42,60,12,14,0,'#e08a10',4)+R(26,74,44,16,4,'#8a5636',5)
    b+=P(star(48,32,11,5,5),'#fff3b0',3,'#e08a10')+E(32,20,4,8,'#ffffff',0,op=0.7)
    return b
@icon('icon_friend')
def _():
    b=C(64,30,15,'#ffd2a6',5)+P('M40 86 C40 56 88 56 88 86 Z','#4cc75a',5)
    b+=P('M48 24 C50 10 78 10 80 24 C72 18 58 18 48 24 Z','#8a5636',3)
    b+=C(34,38,17,'#ffd2a6',5)+P('M6 90 C6 60 62 60 62 90 Z','#ffb230',5)
    b+=P('M17 32 C18 16 50 16 51 32 C42 24 26 24 17 32 Z','#4a2f1f',3)
    b+=C(30,40,2.5,O,0)+C(40,40,2.5,O,0)+C(60,32,2.5,O,0)+C(70,32,2.5,O,0)
    return b
@icon('icon_review')
def _(): return P(star(48,50,42,19,5),'#ffc21a',6)+P(star(48,50,26,12,5),'#ffe27a',0)+E(34,30,6,3,'#ffffff',0,op=0.8,rot=-30)
@icon('icon_more')
def _():
    cols=['#e8453c','#3f7fd9','#4cc75a','#ffc21a']
    return ''.join(R(10+(i%2)*40,10+(i//2)*40,34,34,9,cols[i],5) for i in range(4))
@icon('icon_video')
def _(): return R(6,18,84,60,18,'#e8453c',5)+P('M38 34 L62 48 L38 62 Z','#ffffff',4)+E(24,28,8,3,'#ffffff',0,op=0.5)
@icon('icon_exit')
def _():
    b=R(16,8,50,82,6,'#b07a4a',5)+P('M16 8 L50 18 L50 94 L16 90 Z','#8a5636',5)+C(42,54,4,'#ffd23f',2)
    b+=pl('M60 48 L90 48',10,O)+pl('M60 48 L90 48',5,'#4cc75a')+P('M80 34 L94 48 L80 62 Z','#4cc75a',4)
    return b

def glove():
    # white glove pointing down: outlines of every piece first, then the fills, so it reads as one hand
    parts=[('line',52,62,52,118,24),('line',30,44,16,72,18),('c',70,84,12),('c',84,76,12),('c',94,62,11)]
    g=R(28,2,64,22,8,'#ffb230',6)+R(22,16,76,64,26,O,0)
    for q in parts:
        g+=line(*q[1:5],q[5]+12,O) if q[0]=='line' else C(q[1],q[2],q[3]+6,O,0)
    g+=R(28,22,64,52,20,'#ffffff',0)
    for q in parts:
        g+=line(*q[1:5],q[5],'#ffffff') if q[0]=='line' else C(q[1],q[2],q[3],'#ffffff',0)
    g+=line(44,30,44,56,4,'#d8dde6')+line(60,30,60,52,4,'#d8dde6')+E(40,96,5,12,'#ffffff',0)+line(46,112,58,112,3,'#d8dde6')
    return g
def up_icon(name,body): write('ui',name,80,80,G(body,'scale(0.8333)'))
def main():
    for n,f in ICONS.items(): write('ui',n,96,96,f())
    write('ui','icon_gold',64,64,coin(32,32,26))
    write('ui','icon_ruby',64,64,ruby(32,34,26))
    write('ui','icon_hp',48,48,heart(24,25,18,sw=4))
    write('ui','icon_exp',48,48,P(star(24,25,20,9,5),'#5ac8ff',4)+E(17,15,4,2,'#ffffff',0,op=0.8,rot=-30))
    write('ui','icon_lap',48,48,line(10,6,10,44,5,O)+P('M12 8 L40 12 L32 20 L40 28 L12 28 Z','#e8453c',4))
    # gauges
    def gback(w,h):
        return R(3,3,w-6,h-6,(h-6)/2,'#4a3a30',5)+R(8,8,w-16,h-16,(h-16)/2,'#2a1f1a',0)
    def gfill(name,w,h,c1,c2,hi):
        d=lin('f',0,0,0,h,[(0,c1),(1,c2)])
        write('ui',name,w,h,R(0,0,w,h,h/2,'url(#f)',0)+R(h/3,h*0.16,w-h*0.66,h*0.24,h*0.12,hi,0,op=0.55),d)
    write('ui','gauge_back',420,44,gback(420,44))
    gfill('gauge_hp_fill',408,32,'#ff7a6a','#d8283a','#ffd0c8')
    gfill('gauge_exp_fill',408,32,'#7fd3ff','#2f7fe0','#e0f6ff')
    write('ui','gauge_lap_back',600,40,gback(600,40))
    gfill('gauge_lap_fill',588,28,'#9af06a','#30a040','#e8ffd0')
    write('ui','gauge_fever_back',300,36,gback(300,36))
    gfill('gauge_fever_fill',288,24,'#ffe27a','#ff8a1a','#fff8d0')
    # buttons
    def rbtn(name,pressed):
        dy=6 if pressed else 0
        d=lin('g',0,10,0,130,[(0,'#fff3c8' if not pressed else '#f2d890'),(1,'#ffc14a' if not pressed else '#e89a2a')])
        b=(shadow(70,76,62,60) if not pressed else '')+C(70,64+dy,60,'#c77a1e',6)+C(70,60+dy,56,'url(#g)',0)
        b+=E(48,34+dy,20,10,'#ffffff',0,op=0.5 if not pressed else 0.2,rot=-35)
        write('ui',name,140,140,b,d)
    rbtn('btn_round',False); rbtn('btn_round_pressed',True)
    def hud(name,pressed):
        dy=5 if pressed else 0
        d=lin('g',0,0,0,150,[(0,'#fff8e0' if not pressed else '#f0dca8'),(1,'#ffd27a' if not pressed else '#e8b050')])
        b=(R(8,14,116,130,26,'#2a1a10',0,op=0.28) if not pressed else '')
        b+=R(6,6+dy,118,132,26,'#c77a1e',6)+R(9,6+dy,112,122,24,'url(#g)',0)
        b+=R(14,102+dy,102,28,14,'#8a4e1e',0,op=0.85)
        b+=E(34,24+dy,16,7,'#ffffff',0,op=0.6 if not pressed else 0.25,rot=-25)
        write('ui',name,130,150,b,d)
    hud('btn_hud',False); hud('btn_hud_pressed',True)
    def wbtn(name,pressed,c1,c2,rim,icon_=''):
        dy=6 if pressed else 0
        d=lin('g',0,0,0,100,[(0,c1),(1,c2)])
        b=(R(8,14,266,82,30,'#2a1a10',0,op=0.28) if not pressed else '')
        b+=R(5,6+dy,270,84,30,rim,6)+R(8,6+dy,264,76,28,'url(#g)',0)
        b+=R(24,14+dy,180,14,7,'#ffffff',0,op=0.35 if not pressed else 0.15)+icon_
        write('ui',name,280,100,b,d)
    wbtn('btn_wide',False,'#ffd66a','#ff9a2a','#b8661a')
    wbtn('btn_wide_pressed',True,'#f2b850','#e0801a','#b8661a')
    def buy(name,c1,c2,rim,ic):
        d=lin('g',0,0,0,64,[(0,c1),(1,c2)])
        b=R(6,10,190,52,20,'#2a1a10',0,op=0.28)+R(4,4,192,52,20,rim,6)+R(7,4,186,47,18,'url(#g)',0)
        b+=R(60,9,120,8,4,'#ffffff',0,op=0.35)+C(34,30,20,'#ffffff',0,op=0.25)+ic
        write('ui',name,200,64,b,d)
    buy('btn_gold','#8ae86a','#2fa84a','#1f7a34',coin(34,30,17,3.5))
    buy('btn_ruby','#b08aff','#6a3fd0','#4a2a9a',ruby(34,32,16,3.5))
    write('ui','badge',40,40,C(20,20,16,'#e8304a',4)+line(20,11,20,22,5,'#ffffff')+C(20,29,2.8,'#ffffff',0))
    write('ui','message_box',600,110,R(6,10,588,94,34,'#1a100a',0,op=0.3)+R(4,4,592,96,34,'#2a1f1a',5,'#ffd27a',op=0.88)+R(4,4,592,96,34,'none',5,'#ffd27a'))
    d=lin('p',0,0,0,820,[(0,'#fff8ec'),(1,'#ffe9c8')])
    b=R(14,26,618,790,44,'#2a1a10',0,op=0.3)+R(8,8,624,796,44,'#c77a1e',8)+R(22,22,596,768,34,'url(#p)',0)
    b+=R(22,22,596,110,34,'#ffb230',0)+R(22,100,596,32,0,'#ffb230',0)+line(22,132,618,132,4,'#c77a1e')
    b+=R(40,32,300,12,6,'#ffffff',0,op=0.4)
    write('ui','popup_panel',640,820,b,d)
    b=P('M20 20 L500 20 L480 45 L500 70 L20 70 L40 45 Z','#e8453c',5)+P('M8 30 L40 30 L40 80 L8 80 L24 55 Z','#b92f2a',5)
    b+=P('M512 30 L480 30 L480 80 L512 80 L496 55 Z','#b92f2a',5)+P('M40 20 L480 20 L480 70 L40 70 Z','#e8453c',5)+R(60,26,380,8,4,'#ffffff',0,op=0.35)
    write('ui','popup_title',520,90,b)
    write('ui','backdrop',720,1280,R(0,0,720,1280,0,'#000000',0,op=0.55))
    write('ui','backdrop_dark',720,1280,R(0,0,720,1280,0,'#000000',0,op=0.8))
    write('ui','close_btn',88,88,shadow(44,50,36,34)+C(44,42,36,'#e8453c',6)+E(32,28,10,5,'#ffffff',0,op=0.5,rot=-35)+line(31,29,57,55,9,'#ffffff')+line(57,29,31,55,9,'#ffffff'))
    d=lin('t',0,0,0,300,[(0,'#ffffff'),(1,'#fff0dc')])
    b=R(12,22,660,270,40,'#2a1a10',0,op=0.3)+R(8,12,664,272,40,'url(#t)',7)+R(34,24,260,10,5,'#ffffff',0,op=0.9)
    write('ui','talk_box',680,300,b,d)
    write('ui','name_plate',200,56,R(4,4,192,48,24,'#ffb230',5)+R(20,10,120,8,4,'#ffffff',0,op=0.4))
    # tap sign: hand with ripples
    b=C(128,100,60,'none',7,'#ffffff',op=0.5)+C(128,100,36,'none',7,'#ffffff',op=0.9)
    b+=G(glove(),'translate(180 236) rotate(180)')
    write('ui','tap_sign',240,240,b)
    b=''
    for i in range(8):
        a=math.radians(i*45); b+=C(100+62*math.cos(a),100+62*math.sin(a),8+i*1.6,'#ffb230',4,op=0.35+i*0.08)
    write('ui','loading_sign',200,200,b)
    write('ui','tuto_pointer',120,140,G(glove(),'translate(8 0)'))
    # upgrade popup
    b=R(6,10,608,106,28,'#2a1a10',0,op=0.2)+R(4,4,612,104,28,'#fffaf2',5,'#d9a066')+C(66,56,44,'#ffe9c8',5,'#d9a066')
    write('ui','upgrade_line',620,120,b)
    sp=P('M54 4 L20 52 L44 52 L34 92 L76 38 L52 38 L64 4 Z','#ffd23f',5)
    up_icon('icon_up_speed',C(48,48,44,'#3f7fd9',5)+sp)
    up_icon('icon_up_hp',C(48,48,44,'#ffe0e0',5)+heart(48,52,30))
    up_icon('icon_up_recover',C(48,48,44,'#e0ffe0',5)+heart(48,54,26,'#ff6a7a')+R(62,6,14,38,4,'#4cc75a',4)+R(50,18,38,14,4,'#4cc75a',4)+R(64,8,10,34,3,'#4cc75a',0))
    hg=P('M26 12 L70 12 L70 20 C70 36 54 42 54 48 C54 54 70 60 70 76 L70 84 L26 84 L26 76 C26 60 42 54 42 48 C42 42 26 36 26 20 Z','#dff4ff',5)
    hg+=P('M32 78 C32 68 48 62 48 56 C48 62 64 68 64 78 Z','#ffc21a',0)+line(20,12,76,12,7,O)+line(20,84,76,84,7,O)
    up_icon('icon_up_sprint_time',C(48,48,44,'#fff0c8',5)+hg)
    pc=C(30,30,11,'none',8,O)+C(30,30,11,'none',4,'#ffffff')+C(66,66,11,'none',8,O)+C(66,66,11,'none',4,'#ffffff')+line(70,18,26,78,10,O)+line(70,18,26,78,5,'#ffffff')
    up_icon('icon_up_sprint_rate',C(48,48,44,'#e8453c',5)+pc)
    # HUD money bar
    write('ui','money_bar',300,64,R(4,8,292,50,25,'#1a100a',0,op=0.3)+R(4,4,292,52,26,'#2a1f1a',5,'#ffd27a',op=0.85)+R(4,4,292,52,26,'none',5,'#ffd27a'))
if __name__=="__main__": main()
