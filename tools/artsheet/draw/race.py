import math, random
from lib import *
import hero
from yard import cloud, tree, periodic
BASE={'#ffd2a6':'skin','#f0b084':'skin_s','#4a2f1f':'hair','#ffb230':'shirt','#e8902a':'shirt_s','#3f7fd9':'shorts','#2f62b0':'shorts_s','#e8453c':'shoe'}
def recolour(svgtext,pal):
    # one pass so a new colour never gets replaced again
    import re
    def rep(m):
        c=m.group(0).lower()
        key=BASE.get(c)
        return pal.get(key,c) if key else c
    return re.sub(r'#[0-9a-fA-F]{6}',rep,svgtext)
def racer(name,pal,glow=None,**kw):
    body=hero.figure(tire=None,**kw)
    body=recolour(body,pal)
    defs=''
    if glow:
        defs=rad('gl',180,250,240,[(0,glow,0.7),(1,glow,0)])
        body=C(180,250,240,'url(#gl)',0)+body
    write('race',name,360,460,body,defs)
def shade(c,f):
    c=c.lstrip('#'); r,g,b=(int(c[i:i+2],16) for i in (0,2,4))
    return '#%02x%02x%02x'%tuple(max(0,min(255,int(v*f))) for v in (r,g,b))
def pal(shirt,shorts,hair,skin='#ffd2a6',shoe='#e8453c'):
    return {'skin':skin,'skin_s':shade(skin,0.9),'hair':hair,'shirt':shirt,'shirt_s':shade(shirt,0.85),'shorts':shorts,'shorts_s':shade(shorts,0.8),'shoe':shoe}
T1=[('#4cc75a','#5e5864','#1f1a18'),('#ff7ac0','#3f7fd9','#8a5636'),('#8a5ad0','#2e2a30','#e0b040'),('#30b8b0','#e8453c','#3a2a1f'),('#e8453c','#2f62b0','#5a3424')]
for i,(sh,so,ha) in enumerate(T1):
    racer(f'racer_1_{i+1}',pal(sh,so,ha),k=(i*2)%12,face='face_normal',cycle=['cycle_basic','cycle_basic_2'][i%2])
T2=[('#ffffff','#2e2a30','#1f1a18'),('#ffc21a','#2e2a30','#3a2a1f'),('#4cc75a','#ffffff','#8a5636'),('#e8453c','#2e2a30','#1f1a18'),('#3f7fd9','#ffffff','#e0b040')]
for i,(sh,so,ha) in enumerate(T2):
    racer(f'racer_2_{i+1}',pal(sh,so,ha,shoe='#2e2a30'),k=(i*3)%12,torso=-12,face='face_ready',cycle='cycle_basic_3',helmet=['helmet_2','helmet_3'][i%2])
for i,(sk,sh) in enumerate((('#9ad07a','#8a5636'),('#c0a0e0','#4a6a3a'))):
    racer(f'racer_3_{i+1}',pal(sh,'#6a4a2a','#3a5a2a',skin=sk,shoe='#5a3a1a'),k=i*5,face='face_ready',cycle='cycle_basic_2')
T4=[('#7fe0ff','#8a5ad0'),('#c0ff7a','#3f7fd9'),('#ffa0e0','#30b8b0'),('#a0a0ff','#ffc21a'),('#90f0c0','#e8453c')]
for i,(sk,sh) in enumerate(T4):
    racer(f'racer_4_{i+1}',pal(sh,'#2e2a30','#2e2a30',skin=sk,shoe='#ffc21a'),k=(i*2+1)%12,face='face_win' if i%2 else 'face_normal',cycle='cycle_basic_3',extra_head='antenna')
# each spirit glows in its own colour, so the five tell apart at a glance
T6=[('#fff3b0','#ffe27a','#fff3a0'),('#ffc0e0','#ff8ac0','#ff9ad0'),('#bfe8ff','#7fc8ff','#8fd8ff'),
    ('#c8ffc0','#8ae07a','#a0f0a0'),('#e0c8ff','#b08aff','#c8a0ff')]
for i,(sh,so,gl) in enumerate(T6):
    racer(f'racer_6_{i+1}',pal(sh,so,'#fffbe0',skin='#fff8e8',shoe='#ffd23f'),glow=gl,k=(i*2)%12,face='face_win',cycle='cycle_basic_3',extra_head='crown' if i==0 else None)
# tier 5: rocket racers (no wheels): a pilot in a bubble on a sideways rocket
def rocket_racer(col,stripe):
    b=P('M40 150 C40 120 60 100 120 100 L300 100 C350 100 390 126 400 150 C390 174 350 200 300 200 L120 200 C60 200 40 180 40 150 Z',col,7)
    b+=R(40,142,320,14,0,stripe,0)+P('M40 150 C40 120 60 100 120 100 L300 100 C350 100 390 126 400 150 C390 174 350 200 300 200 L120 200 C60 200 40 180 40 150 Z','none',7)
    b+=P('M90 100 L60 50 L130 100 Z',stripe,6)+P('M90 200 L60 250 L130 200 Z',stripe,6)+R(20,120,30,60,8,'#5e5864',6)
    w,h,f=hero.PIECES['head']
    b+=C(250,80,62,'#bfe8ff',6,op=0.9)+G(f()+hero.PIECES['face_ready'][2](),'translate(250 84) scale(0.6) translate(-90 -90)')+C(250,80,62,'none',6)+E(226,46,16,8,'#ffffff',0,op=0.7,rot=-30)
    return b
for i,(c,s) in enumerate((('#e8453c','#fff8ee'),('#3f7fd9','#ffd23f'),('#ffc21a','#e8453c'),('#4cc75a','#fff8ee'),('#8a5ad0','#ff7ac0'))):
    write('race',f'racer_5_{i+1}',420,280,rocket_racer(c,s))
# flame for the rocket racers, pointing left
fl=P('M116 20 L116 100 C70 104 30 84 4 60 C30 36 70 16 116 20 Z','#ff6a1a',5)+P('M116 34 L116 86 C84 88 56 76 36 60 C56 44 84 32 116 34 Z','#ffc21a',0)+P('M116 46 L116 74 C100 74 84 68 74 60 C84 52 100 46 116 46 Z','#fffbe0',0)
write('race','racer_flame',120,120,fl)
# the three school friends on their own bikes (wheels drawn in; they ride behind the hero)
FRIENDS=[(pal('#3f7fd9','#2e2a30','#1f1a18'),'friend_glasses','cycle_basic_2'),
         (pal('#4cc75a','#5e5864','#e8603c',skin='#f8c89c'),'friend_hair','cycle_basic'),
         (pal('#e8453c','#2f62b0','#3a2a1f',skin='#ffdcb8'),'friend_cap','cycle_basic_3')]
for i,(p_,over,cyc) in enumerate(FRIENDS):
    body=recolour(hero.figure(k=(i*4)%12,face='face_win',cycle=cyc,tire='tire_basic',extra_head=over),p_)
    write('hero',f'friend_bike_{i+1}',360,460,body)
