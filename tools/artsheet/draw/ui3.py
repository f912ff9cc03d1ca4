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
