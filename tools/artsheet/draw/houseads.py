import math, random
from lib import *
# House ads: short promos of the maker's other games (fishing, cooking, space shooter, puzzle),
# each a full-screen backdrop with a few layers the game moves, a poster per game, and the frame
# every ad wears (badge, progress bar, seconds, corner button). Titles and words are Labels.
W,H=720,1280
def sparkle(x,y,r,c='#fff8c0'): return P(star(x,y,r,r*0.3,4,rot=0),c,3)
# --- fishing
d=lin('fs',0,0,0,H,[(0,'#8fdcff'),(0.45,'#dff6ff'),(0.46,'#3fa8e0'),(1,'#13508f')])
b=R(0,0,W,H,0,'url(#fs)',0)+C(560,260,80,'#fff1a0',6)+C(560,260,56,'#ffd23f',0)
for x,y,s in ((120,180,1),(300,120,0.7)): b+=G(P('M0 30 C0 10 30 0 46 14 C60 -6 100 0 100 26 C120 26 124 50 104 54 L0 54 C-18 54 -18 30 0 30 Z','#ffffff',5),f'translate({x} {y}) scale({s})')
for i in range(5): b+=pl(f'M{60+i*130} {760+i*70} q30 -16 60 0 t60 0',5,'#bfe8ff',op=0.7)
b+=E(360,1150,300,60,'#0d3a6a',0,op=0.5)
write('ads','fish_bg',W,H,b,d)
b=P('M20 150 L340 150 L300 220 L60 220 Z','#e8453c',6)+R(40,140,280,20,6,'#fff8ee',5)
b+=line(250,150,250,20,7,'#8a5636')+pl('M250 22 C300 40 330 120 340 200',3,'#ffffff')
b+=C(150,96,34,'#ffd7b0',6)+P('M112 90 C112 50 190 50 190 90 Z','#ffc21a',6)+R(116,126,68,30,10,'#4c8ed9',6)
b+=C(140,96,5,O,0)+C(164,96,5,O,0)+pl('M140 112 Q152 120 164 112',4,O)
write('ads','fish_boat',360,240,b)
b=P('M20 60 C40 20 110 10 140 60 C110 110 40 100 20 60 Z','#ff8a3d',6)+P('M20 60 L0 34 L0 86 Z','#ff8a3d',5)+C(116,52,8,'#ffffff',3)+C(118,52,4,O,0)
b+=pl('M70 36 Q80 60 70 84',4,'#d9642a')+sparkle(160,20,12)
write('ads','fish_fish',180,120,b)
b=P('M0 60 '+''.join(f'Q{50+i*100} {20 if i%2 else 100} {100+i*100} 60 ' for i in range(8))+'L800 160 L0 160 Z','#2f86cf',0)
b+=pl('M0 60 '+''.join(f'Q{50+i*100} {20 if i%2 else 100} {100+i*100} 60 ' for i in range(8)),6,'#dff6ff')
write('ads','fish_waves',800,160,b)
# --- cooking
d=lin('ks',0,0,0,H,[(0,'#fff4dc'),(0.62,'#ffe0b0'),(0.63,'#b86a3a'),(1,'#7a3e1e')])
b=R(0,0,W,H,0,'url(#ks)',0)
for r in range(8):
    for c in range(6): b+=R(20+c*120,40+r*100,100,80,10,'#ffffff',3,stroke='#f0caa0',op=0.6)
b+=R(0,790,W,40,0,'#e8a060',6)+R(80,900,560,260,24,'#5e5864',6)+C(240,940,36,'#3d3a42',5)+C(480,940,36,'#3d3a42',5)
write('ads','cook_bg',W,H,b,d)
b=line(250,120,370,70,22,O)+line(250,120,370,70,12,'#8a5636')+E(150,120,140,60,'#3d3a42',7)+E(150,110,116,42,'#6a6470',0)
b+=P('M80 110 C70 80 120 70 140 84 C170 66 220 90 210 116 C200 140 120 146 90 130 Z','#ffffff',4)+C(150,104,20,'#ffc21a',4)
write('ads','cook_pan',380,220,b)
b=E(100,40,90,30,'#f2b55a',6)+E(100,32,70,16,'#ffd98a',0)+P('M60 30 C80 22 120 22 140 30 L130 40 L70 40 Z','#7a3e1e',0,op=0.6)+R(70,4,60,14,7,'#fff8ee',4)
write('ads','cook_cake',200,80,b)
b=''
for x in (50,100,150): b+=pl(f'M{x} 250 C{x-30} 200 {x+30} 150 {x} 100 C{x-30} 60 {x+20} 30 {x} 10',10,'#ffffff',op=0.55)
write('ads','cook_steam',200,260,b)
# --- space shooter
d=lin('ss',0,0,0,H,[(0,'#120a3a'),(1,'#3a2a7a')])
b=R(0,0,W,H,0,'url(#ss)',0)+C(590,300,130,'#ff7ac0',7)+E(590,300,200,34,'none',6,stroke='#ffd23f',rot=-18)+C(550,260,30,'#ff9ad0',0,op=0.6)
random.seed(7)
for i in range(70): b+=C(random.uniform(0,W),random.uniform(0,H),random.uniform(1.5,4),'#fff8e0',0,op=random.uniform(0.4,1))
write('ads','space_bg',W,H,b,d)
b=P('M110 10 C160 60 170 160 150 230 L70 230 C50 160 60 60 110 10 Z','#fff8ee',7)+C(110,110,26,'#7fd3ff',6)+C(102,102,8,'#ffffff',0)
b+=P('M70 170 L20 260 L74 232 Z','#e8453c',6)+P('M150 170 L200 260 L146 232 Z','#e8453c',6)+P('M80 236 L140 236 L110 310 Z','#ffc21a',5)+P('M94 240 L126 240 L110 284 Z','#fff3a0',0)
write('ads','space_rocket',220,320,b)
b=P('M40 60 C50 20 120 10 150 50 C178 90 150 160 96 164 C40 168 10 110 40 60 Z','#9a7a62',7)
for x,y,r in ((70,70,16),(120,110,22),(90,130,10)): b+=C(x,y,r,'#7a5a44',4)
write('ads','space_meteor',180,180,b)
b=''
random.seed(11)
for i in range(26): b+=sparkle(random.uniform(10,W-10),random.uniform(10,390),random.uniform(4,10),random.choice(['#fff8c0','#bfe8ff','#ffc0e0']))
write('ads','space_stars',W,400,b)
# --- puzzle
d=lin('ps',0,0,0,H,[(0,'#fff4e0'),(1,'#f2d0a0')])
b=R(0,0,W,H,0,'url(#ps)',0)+R(100,300,520,820,30,'#ffffff',7,op=0.9)
for r in range(10):
    for c in range(6): b+=R(124+c*80,324+r*78,72,70,10,'#f4e6d0',0)
for c,(x,y) in zip(('#e8453c','#4cc75a','#3f7fd9','#ffc21a','#ff7ac0','#8a5ad0'),((124,1026),(204,1026),(284,1026),(364,1026),(444,948),(524,1026))):
    b+=R(x,y,72,70,12,c,5)+R(x+8,y+6,30,10,5,'#ffffff',0,op=0.5)
write('ads','puzzle_bg',W,H,b,d)
b=''
for x,y in ((0,0),(80,0),(160,0),(80,80)): b+=R(x+4,y+4,72,72,12,'#3f7fd9',5)+R(x+12,y+10,30,10,5,'#ffffff',0,op=0.5)
write('ads','puzzle_piece',240,160,b)
b=''
for i,c in enumerate(('#e8453c','#4cc75a','#ffc21a','#ff7ac0','#8a5ad0','#4cc75a','#3f7fd9')): b+=R(8+i*84,24,76,76,12,c,5)+R(16+i*84,30,30,10,5,'#ffffff',0,op=0.5)
write('ads','puzzle_row',600,120,b)
write('ads','puzzle_sparkle',200,200,P(star(100,100,96,26,4,rot=0),'#fff3a0',5)+P(star(100,100,50,14,4,rot=45),'#ffffff',3))
# --- posters: each game's picture, still, with a burst for the "새 게임" headline (a Label)
def poster(name,bg,items,d):
    b=bg+items+P(star(360,1040,200,150,16,rot=0),'#ffd23f',7)+P(star(360,1040,160,122,16,rot=11),'#fff3a0',0)
    write('ads',name,W,H,b,d)
def use(svgbody): return svgbody
import re
def body(name):
    s=open(f'{ROOT}/ads/{name}.svg').read()
    inner=s.split('>',1)[1]
    defs=re.search(r'<defs>(.*?)</defs>',inner,re.S)
    inner=re.sub(r'<defs>.*?</defs>','',inner,flags=re.S).replace('</svg>','')
    return inner,(defs.group(1) if defs else '')
for i,(bg,parts) in enumerate((('fish_bg',(('fish_boat',180,560),('fish_fish',420,470),('fish_waves',-40,660))),
                               ('cook_bg',(('cook_pan',170,640),('cook_cake',260,470),('cook_steam',260,330))),
                               ('space_bg',(('space_rocket',250,440),('space_meteor',80,240),('space_stars',0,40))),
                               ('puzzle_bg',(('puzzle_piece',204,400),('puzzle_row',60,180),('puzzle_sparkle',480,260)))),1):
    b,d=body(bg); items=''
    for n,x,y in parts:
        ib,idf=body(n); items+=G(ib,f'translate({x} {y})'); d+=idf
    poster(f'poster_{i}',b,items,d)
# --- the frame every ad wears
write('ads','top_band',W,190,R(0,0,W,190,0,'#2a1a10',0,op=0.55)+R(0,184,W,6,0,'#ffd23f',0))
write('ads','badge',120,56,R(4,4,112,48,24,'#ffd23f',5)+R(16,10,50,10,5,'#ffffff',0,op=0.5))
write('ads','bar_bg',560,30,R(3,3,554,24,12,'#2a1a10',5,op=0.8))
d=lin('bf',0,0,0,30,[(0,'#ffe27a'),(1,'#ff9a1a')])
write('ads','bar_fill',560,30,R(6,6,548,18,9,'url(#bf)',0),d)
write('ads','seconds_disc',84,84,C(42,42,36,'#2a1a10',5,stroke='#ffd23f',op=0.9))
write('ads','close_plate',230,76,R(4,4,222,68,34,'#fff8ee',5)+R(20,12,100,12,6,'#ffffff',0,op=0.6))
# the ad popup's video button: drawn light so the game can tint it (blue when free, grey while
# cooling down); a play mark at its left
b=R(4,6,172,66,33,'#2a1a10',0,op=0.25)+R(4,2,172,64,32,'#ffffff',5)+R(18,10,90,12,6,'#ffffff',0,op=0.7)
b+=C(36,34,18,'#e8e8e8',4)+P('M30 24 L46 34 L30 44 Z','#ffffff',3)
write('ads','btn_video',180,74,b)
