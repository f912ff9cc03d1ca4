import math, random
from lib import *
import hero
def circ(cx,cy,r): return f'M{cx-r} {cy} A{r} {r} 0 1 0 {cx+r} {cy} A{r} {r} 0 1 0 {cx-r} {cy} Z'
def ell(cx,cy,rx,ry): return f'M{cx-rx} {cy} A{rx} {ry} 0 1 0 {cx+rx} {cy} A{rx} {ry} 0 1 0 {cx-rx} {cy} Z'
def Lp(*pts): return 'M'+' L'.join(f'{x} {y}' for x,y in pts)
DAK=[Lp((76,4),(82,16)),Lp((90,2),(96,14))]
GL={
 # hangul
 '자':[Lp((10,20),(50,20)),'M42 20 Q30 56 8 80',Lp((30,48),(56,80)),Lp((74,6),(74,94)),Lp((74,50),(94,50))],
 '전':[Lp((8,12),(46,12)),'M40 12 Q28 38 8 52',Lp((26,30),(48,50)),Lp((74,4),(74,60)),Lp((54,32),(74,32)),Lp((18,66),(18,90),(88,90))],
 '거':[Lp((8,22),(52,22)),'M52 22 Q50 60 30 84',Lp((78,6),(78,94)),Lp((58,50),(78,50))],
 '대':[Lp((50,16),(12,16),(12,82),(52,82)),Lp((66,6),(66,94)),Lp((88,6),(88,94)),Lp((66,48),(88,48))],
 '마':['M10 20 L52 20 L52 80 L10 80 Z',Lp((74,6),(74,94)),Lp((74,50),(94,50))],
 '왕':[circ(28,20,13),Lp((28,34),(28,46)),Lp((4,48),(54,48)),Lp((74,2),(74,60)),Lp((74,30),(92,30)),circ(46,80,14)],
 # katakana
 'シ':[Lp((14,22),(28,34)),Lp((8,48),(22,60)),'M14 90 Q62 72 86 22'],
 'ジ':[Lp((12,24),(26,36)),Lp((6,50),(20,62)),'M12 90 Q58 74 80 30']+DAK,
 'テ':[Lp((22,12),(78,12)),Lp((8,40),(92,40)),'M52 40 Q52 74 28 92'],
 'ン':[Lp((14,22),(32,38)),'M14 88 Q62 72 88 24'],
 'ャ':['M12 52 L84 44 L70 64',Lp((38,28),(50,94))],
 'ダ':['M40 6 Q30 40 6 62','M38 22 L80 22 Q70 64 28 94',Lp((28,48),(62,62))]+DAK,
 'イ':['M76 6 Q54 42 8 60',Lp((54,36),(54,96))],
 'マ':['M8 20 L88 20 Q72 54 46 68',Lp((40,52),(72,90))],
 'オ':[Lp((8,32),(92,32)),'M62 6 L62 88 L46 80','M60 36 Q40 66 12 82'],
 'ウ':[Lp((50,2),(50,18)),Lp((14,22),(14,44)),Lp((14,22),(86,22)),'M86 22 Q84 66 38 94'],
 # latin
 'B':[Lp((14,8),(14,92)),'M14 8 L50 8 Q78 8 78 29 Q78 50 50 50 L14 50','M50 50 Q84 50 84 71 Q84 92 52 92 L14 92'],
 'I':[Lp((30,8),(30,92))],
 'K':[Lp((16,8),(16,92)),Lp((82,8),(18,60)),Lp((40,42),(86,92))],
 'E':[Lp((80,8),(18,8),(18,92),(82,92)),Lp((18,50),(68,50))],
 'O':[ell(50,50,36,42)],
 'V':[Lp((10,8),(50,92),(90,8))],
 'R':[Lp((16,92),(16,8)),'M16 8 L50 8 Q82 8 82 30 Q82 52 50 52 L16 52',Lp((50,52),(86,92))],
 'L':[Lp((18,8),(18,92),(80,92))],
 'D':[Lp((16,8),(16,92)),'M16 8 L42 8 Q88 8 88 50 Q88 92 42 92 L16 92'],
}
ADV={'I':60,'L':84}
def word(text,x,y,size,fill,tilt=5,small=()):
    b=''; cx=x
    for i,ch in enumerate(text):
        s=size/100*(0.62 if ch in small else 1); adv=ADV.get(ch,100)*s
        oy=y+(size-size*0.62)*1.0 if ch in small else y
        rot=tilt if i%2==0 else -tilt
        bob=(-4 if i%2 else 4)*size/100
        t=f'translate({cx:.1f} {oy+bob:.1f}) rotate({rot} {50*s:.1f} {50*s:.1f}) scale({s:.4f})'
        strokes=GL[ch]
        W=16 if ch not in small else 18
        layer=lambda w,c,op=None:''.join(pl(d,w/1,c,op=op) for d in strokes)
        b+=G(layer(W+30,'#ffffff'),t)
        b+=G(layer(W+16,O),t)
        b+=G(layer(W,fill),t)
        b+=G(''.join(pl(d,W*0.28,'#ffffff',op=0.55) for d in strokes),t+' translate(-3 -3)')
        cx+=adv+size*0.06
    return b,cx
def centred(text,cy,size,fill,W=640,small=()):
    # measure
    tot=sum(ADV.get(ch,100)*size/100*(0.62 if ch in small else 1)+size*0.06 for ch in text)-size*0.06
    b,_=word(text,(W-tot)/2,cy-size/2,size,fill,small=small)
    return b
def deco(W,H):
    # a small wheel badge behind the words
    w,h,f=hero.PIECES['tire_3']
    return G(f(),f'translate({W-150} {H-140}) scale(1.0)')
def title(l1,l2,s1,s2,small=()):
    d=lin('t1',0,0,0,360,[(0,'#fff3a0'),(1,'#ffb020')])+lin('t2',0,0,0,360,[(0,'#ff9a5a'),(1,'#e8303a')])
    b=''
    b+=centred(l1,20+s1/2+10,s1,'url(#t1)',small=small)
    b+=centred(l2,360-20-s2/2-10,s2,'url(#t2)',small=small)
    return b,d
b,d=title('자전거','대마왕',130,150); write('logo','title_kor',640,360,b,d)
b,d=title('ジテンシャ','ダイマオウ',104,112,small=('ャ',)); write('logo','title_jap',640,360,b,d)
b,d=title('BIKE','OVERLORD',130,70); write('logo','title_eng',640,360,b,d)
# background
d=lin('s',0,0,0,1280,[(0,'#4aa8ff'),(0.55,'#9fd8ff'),(1,'#e8f7ff')])+rad('sun',140,120,340,[(0,'#fff8c0',0.95),(0.3,'#fff3a0',0.5),(1,'#fff3a0',0)])
b=R(0,0,720,1280,0,'url(#s)',0)+C(140,120,340,'url(#sun)',0)
for i in range(12):
    a=math.radians(i*30+8)
    b+=P(f'M140 120 L{140+1500*math.cos(a-0.07):.0f} {120+1500*math.sin(a-0.07):.0f} L{140+1500*math.cos(a+0.07):.0f} {120+1500*math.sin(a+0.07):.0f} Z','#ffffff',0,op=0.12)
from yard import cloud, tree
for x,y,s in ((560,160,1.2),(120,520,0.9),(620,600,0.8)): b+=G(cloud(s),f'translate({x} {y})')
b+=P('M0 900 C200 850 420 880 720 840 L720 1280 L0 1280 Z','#8cc87a',0)+pl('M0 900 C200 850 420 880 720 840',6,'#5a9a58')
b+=P('M0 980 C240 950 480 960 720 940 L720 1280 L0 1280 Z','#6fb864',0)+pl('M0 980 C240 950 480 960 720 940',6,'#4a8a48')
for x in (60,660): b+=G(tree(1.2),f'translate({x} 930)')
b+=R(0,1100,720,180,0,'#6a6470',0)+line(0,1100,720,1100,6,O)+R(0,1080,720,22,0,'#c9c2b4',0)+line(0,1080,720,1080,6,O)
for i in range(4): b+=R(40+i*190,1180,110,12,6,'#fff4d0',3)
fig=hero.figure(k=2,torso=-10,face='face_win',arms='up',cycle='cycle_basic_3',tire='tire_3',helmet='helmet_4')
b+=E(370,1112,200,16,'#2a1a10',0,op=0.25)
b+=G(fig,'translate(360 1116) scale(1.55) translate(-180 -445)')
write('logo','background',720,1280,b,d)
