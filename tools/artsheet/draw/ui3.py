import math, random
from lib import *
from ui import coin, ruby, shadow
from fx import rays
# result banners (text is a Label on the ribbon)
d=lin('rw',0,120,0,220,[(0,'#ff7a5a'),(1,'#d8283a')])
b=rays(320,70,50,70,14,'#fff3a0',0.6,0.12)
b+=P('M40 150 L110 150 L110 230 L40 230 L70 190 Z','#b92f2a',6)+P('M600 150 L530 150 L530 230 L600 230 L570 190 Z','#b92f2a',6)
b+=P('M90 120 C200 100 440 100 550 120 L550 210 C440 190 200 190 90 210 Z','url(#rw)',7)+R(120,124,300,10,5,'#ffffff',0,op=0.35)
for x,y,r in ((320,58,40),(236,78,26),(404,78,26)): b+=P(star(x,y,r,r*0.45,5),'#ffd23f',6)
write('ui','result_win',640,260,b,d)
d=lin('rl',0,120,0,220,[(0,'#aab0ba'),(1,'#6a6470')])
b=P('M40 150 L110 150 L110 230 L40 230 L70 190 Z','#5e5864',6)+P('M600 150 L530 150 L530 230 L600 230 L570 190 Z','#5e5864',6)
b+=P('M90 130 C200 120 440 120 550 130 L550 216 C440 206 200 206 90 216 Z','url(#rl)',7)
b+=P('M270 90 C250 90 244 70 262 62 C262 40 296 36 304 52 C318 36 350 46 344 66 C364 70 360 92 340 92 Z','#c9ced6',5)
for x in (282,312,338): b+=line(x,98,x-6,116,4,'#7fd3ff')
write('ui','result_lose',640,260,b,d)
def pile(item,n,seed):
    random.seed(seed); b=E(60,92,52,8,'#2a1a10',0,op=0.25)
    spots=[(30,78),(60,80),(90,78),(44,62),(76,62),(60,46)][:n]
    for x,y in spots: b+=item(x,y)
    return b
write('ui','gold_pile',120,100,pile(lambda x,y:coin(x,y,18,4),6,1))
write('ui','ruby_pile',120,100,pile(lambda x,y:ruby(x,y,17,4),6,2))
# delivery truck and the parcel waiting in the yard
b=E(200,196,180,8,'#2a1a10',0,op=0.25)
b+=R(20,40,240,130,10,'#fff8ee',6)+R(20,40,240,30,8,'#ffb230',0)+R(20,40,240,130,10,'none',6)
b+=P('M260 80 L330 80 L372 130 L372 170 L260 170 Z','#ffb230',6)+P('M272 92 L324 92 L354 128 L272 128 Z','#bfe8ff',5)
b+=G(P('M-30 -12 L0 -24 L30 -12 L30 18 L0 30 L-30 18 Z','#d9a066',4),'translate(140 110)')
b+=C(80,176,24,'#3d3a42',6)+C(80,176,9,'#c9ced6',3)+C(310,176,24,'#3d3a42',6)+C(310,176,9,'#c9ced6',3)+R(362,140,14,14,3,'#fff3a0',3)
write('yard','parcel_truck',400,210,b)
b=E(60,104,50,7,'#2a1a10',0,op=0.25)+P('M10 40 L60 24 L110 40 L110 96 L60 108 L10 96 Z','#d9a066',6)+P('M10 40 L60 56 L110 40','none',5)+line(60,56,60,108,5,O)
b+=P('M60 56 L110 40 L110 96 L60 108 Z','#b87d45',0,op=0.7)+P('M10 40 L60 24 L110 40 L110 96 L60 108 L10 96 Z','none',6)+P('M30 32 L80 48 L80 62 L72 60 L72 52 L22 36 Z','#fff0c0',3)
b+=P(star(100,16,12,5,4,rot=0),'#fff3b0',3)
write('yard','parcel',120,114,b)
# store icons of our other games: rounded app tiles with a picture
def app(bg1,bg2,pic,gid):
    d=lin(gid,0,0,0,96,[(0,bg1),(1,bg2)])
    return R(4,4,88,88,22,f'url(#{gid})',5)+R(14,10,50,8,4,'#ffffff',0,op=0.35)+pic,d
fish=pl('M22 14 C40 18 60 30 70 50',5,'#8a5636')+line(70,50,70,62,2,'#ffffff')
fish+=P('M46 70 C54 58 74 58 82 70 C74 82 54 82 46 70 Z','#ff8a3d',4)+P('M46 70 L34 60 L34 80 Z','#ff8a3d',4)+C(72,68,3,O,0)
b,d=app('#7fd3ff','#2f7fe0',fish,'g1'); write('ui','icon_game_1',96,96,b,d)
pan=line(60,62,86,78,10,O)+line(60,62,86,78,5,'#5e5864')+C(42,52,28,'#3d3a42',5)
pan+=P('M26 54 C22 40 36 34 44 38 C54 30 64 42 60 54 C60 66 44 70 36 66 C28 66 26 60 26 54 Z','#ffffff',3)+C(44,52,9,'#ffc21a',3)
b,d=app('#ffe27a','#ff9a1a',pan,'g2'); write('ui','icon_game_2',96,96,b,d)
rk=G(P('M0 -30 C12 -18 14 4 10 20 L-10 20 C-14 4 -12 -18 0 -30 Z','#fff8ee',4)+C(0,-6,6,'#7fd3ff',3)+P('M-10 8 L-20 24 L-10 20 Z','#e8453c',3)+P('M10 8 L20 24 L10 20 Z','#e8453c',3)+P('M-7 22 L7 22 L0 38 Z','#ffc21a',3),'translate(48 46) rotate(30)')
for x,y in ((20,24),(74,20),(24,70),(80,64),(60,82)): rk+=C(x,y,2.5,'#fff8e0',0)
b,d=app('#3a2a7a','#120a3a',rk,'g3'); write('ui','icon_game_3',96,96,b,d)
bl=''
for (x,y,c) in ((18,54,'#e8453c'),(42,54,'#4cc75a'),(42,30,'#3f7fd9'),(66,54,'#ffc21a'),(66,30,'#ff7ac0'),(18,30,'#8a5ad0')):
    bl+=R(x,y,22,22,5,c,4)+R(x+4,y+3,10,4,2,'#ffffff',0,op=0.5)
b,d=app('#fff4e0','#f2d0a0',bl,'g4'); write('ui','icon_game_4',96,96,b,d)
# caption plates for big one-word moments (countdown, gold fever, sprint); the words are Labels
def burst(cx,cy,rx,ry,n):
    pts=[]
    for i in range(2*n):
        a=math.pi*i/n; r=1.0 if i%2==0 else 0.78
        pts.append(f'{cx+rx*r*math.cos(a):.1f} {cy+ry*r*math.sin(a):.1f}')
    return 'M'+' L'.join(pts)+' Z'
write('ui','burst_plate',320,200,P(burst(160,104,150,92,14),'#2a1a10',0,op=0.25)+P(burst(160,98,150,92,14),'#ffd23f',6)+P(burst(160,98,118,70,14),'#fff3a0',0)+E(110,58,30,10,'#ffffff',0,op=0.5,rot=-15))
d=lin('bf',0,10,0,110,[(0,'#ffe27a'),(1,'#ff9a1a')])
b=R(12,18,456,96,40,'#2a1a10',0,op=0.25)+R(10,10,460,96,40,'url(#bf)',6)+R(40,18,300,12,6,'#ffffff',0,op=0.45)
for x,y in ((30,24),(450,24),(20,96),(460,96)): b+=coin(x,y,18,4)
write('ui','banner_fever',480,120,b,d)
d=lin('bs',0,10,0,110,[(0,'#7fd3ff'),(1,'#2f62e0')])
b=R(12,18,456,96,40,'#2a1a10',0,op=0.25)+R(10,10,460,96,40,'url(#bs)',6)+R(40,18,300,12,6,'#ffffff',0,op=0.45)
for x,s in ((40,1),(440,-1)):
    b+=G(P('M6 -30 L-12 4 L0 4 L-6 30 L14 -6 L2 -6 L10 -30 Z','#ffd23f',4),f'translate({x} 58) scale({s} 1)')
write('ui','banner_sprint',480,120,b,d)
# race position bar (-325..325) with pins for the racers
b=R(4,10,672,28,14,'#2a1f1a',5)+R(12,16,656,16,8,'#4a3a30',0)
for x in (15,665): b+=R(x-4,4,8,40,3,'#fff8ee',3)
b+=G(''.join(R(i*8,(j)*10,8,10,0,'#2e2a30' if (i+j)%2 else '#ffffff',0) for i in range(2) for j in range(4)),'translate(657 4)')
write('ui','where_bar',680,48,b)
for n,c in enumerate(('#e8453c','#3f7fd9','#4cc75a','#ffc21a','#8a5ad0'),1):
    write('ui',f'marker_racer_{n}',40,52,P('M20 50 C12 36 4 28 4 20 C4 10 11 4 20 4 C29 4 36 10 36 20 C36 28 28 36 20 50 Z',c,4)+C(20,20,7,'#ffffff',0)+E(14,12,4,2,'#ffffff',0,op=0.6,rot=-30))
# "VS" badge for the player-versus-player screen, letters drawn as strokes
b=P(burst(150,104,140,92,12),'#2a1a10',0,op=0.25)+P(burst(150,98,140,92,12),'#ffd23f',6)
for d_,c in (('M62 52 L96 146 L130 52','#3f7fd9'),('M236 62 C222 46 180 48 180 72 C180 98 236 96 236 124 C236 150 190 154 172 134','#e8453c')):
    b+=pl(d_,34,'#ffffff')+pl(d_,24,O)+pl(d_,14,c)
write('ui','vs_badge',300,200,b)
# small dark plate for a caption under a HUD button
write('ui','caption_plate',160,40,R(3,6,154,32,16,'#1a100a',0,op=0.3)+R(3,3,154,32,16,'#2a1f1a',4,'#ffd27a',op=0.88)+R(3,3,154,32,16,'none',4,'#ffd27a'))
# language badges for the settings popup (kor / jap / eng), rounded flags
def flag(body,gid):
    return R(4,4,112,76,14,'#ffffff',0)+body+R(4,4,112,76,14,'none',5)
# Korea: taegeuk in the middle, four trigrams in the corners
tg=G(P('M-20 0 A20 20 0 0 1 20 0 A10 10 0 0 1 0 0 A10 10 0 0 0 -20 0 Z','#d8283a',0)+P('M-20 0 A20 20 0 0 0 20 0 A10 10 0 0 1 0 0 A10 10 0 0 0 -20 0 Z','#2f4fb0',0),'translate(60 42) rotate(33)')
def tri(cx,cy,rot,pattern):
    g=''
    for i,p_ in enumerate(pattern):
        y=-8+i*8
        g+=R(-12,y-2.5,24,5,0,'#2a1f1a',0) if p_=='1' else R(-12,y-2.5,10,5,0,'#2a1f1a',0)+R(2,y-2.5,10,5,0,'#2a1f1a',0)
    return G(g,f'translate({cx} {cy}) rotate({rot})')
kor=tg+tri(26,20,-57,'111')+tri(94,64,-57,'000')+tri(94,20,57,'010')+tri(26,64,57,'101')
write('ui','lang_kor',120,84,flag(kor,'k'))
write('ui','lang_jap',120,84,flag(C(60,42,22,'#d8283a',0),'j'))
uk=R(4,4,112,76,14,'#2f4fb0',0)
uk+=pl('M12 9 L108 75 M108 9 L12 75',14,'#ffffff',cap='butt')+pl('M12 9 L108 75 M108 9 L12 75',5,'#d8283a',cap='butt')
uk+=R(4,32,112,20,0,'#ffffff',0)+R(50,4,20,76,0,'#ffffff',0)+R(4,36,112,12,0,'#d8283a',0)+R(54,4,12,76,0,'#d8283a',0)
write('ui','lang_eng',120,84,flag(uk,'e'))
